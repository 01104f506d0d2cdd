// A quarterly mercury analysis export, read after the unit export of the
// fixtures so that its plant codes can be found.
#include "database/analysis_import.h"
#include "database/unit_import.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::write("hg1Qdatashort.txt", fuzz::text(data, size));
    auto tables = fuzz::fresh_tables();
    database::RegistryState registry;
    auto log = fuzz::fresh_log();
    fuzz::guarded([&] {
        (void)database::processunits(*tables, registry, QUENTAR_FIXTURES "/imports/partIIExport.txt", *log);
        const std::size_t from = log->lines().size();
        const auto r = database::processHg(*tables, registry, path, *log);
        fuzz::check_lines(r, *log, from, path, 1);
        fuzz::check_round_trip(*tables, {database::WorkingFile::meas});
    });
    return 0;
}
