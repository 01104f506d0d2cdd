// The emission test summaries (boiler, particulate and SO2 control): the
// first byte picks the type the summary is read as (0 finds it from the
// first line), the rest is the file.
#include "database/test_import.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int type = data[0] % 4;
    const std::string path = fuzz::write("boilertest.txt", fuzz::text(data + 1, size - 1));
    auto tables = fuzz::fresh_tables();
    database::RegistryState registry;
    auto log = fuzz::fresh_log();
    fuzz::guarded([&] {
        const auto r = database::processtests(*tables, registry, type, path, *log);
        // A summary whose type is not recognised is not read at all.
        if (r.testtype != 0) fuzz::check_lines(r, *log, 0, path, 2);
        fuzz::check(tables->test_count() <= database::kTestRuns, "run count past the table");
        fuzz::check_round_trip(*tables, {database::WorkingFile::test});
    });
    return 0;
}
