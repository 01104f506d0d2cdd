// A per-bin factor file (tavrel factors.txt), read over the bin table of the
// fixtures.
#include "database/bin_table_import.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::write("tavrel factors.txt", fuzz::text(data, size));
    auto tables = fuzz::fresh_tables();
    auto log = fuzz::fresh_log();
    fuzz::guarded([&] {
        (void)database::cmdloadbin(*tables, QUENTAR_FIXTURES "/imports/", *log);
        const std::size_t from = log->lines().size();
        const auto r = database::read_bin_factors(*tables, path, *log);
        fuzz::check_lines(r, *log, from, path, -1);
        fuzz::check_round_trip(*tables, {database::WorkingFile::bins});
    });
    return 0;
}
