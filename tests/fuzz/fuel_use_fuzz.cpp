// The fuel use export, read after the unit export of the fixtures so that
// its plants and units can be found.
#include "database/fuel_use_import.h"
#include "database/unit_import.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::write("fuelusageexport.txt", fuzz::text(data, size));
    auto tables = fuzz::fresh_tables();
    database::RegistryState registry;
    auto log = fuzz::fresh_log();
    fuzz::guarded([&] {
        const std::string units = QUENTAR_FIXTURES "/imports/partIIExport.txt";
        (void)database::processunits(*tables, registry, units, *log);
        (void)database::processunits2(*tables, registry, units, *log, database::SkippedLines::quiet);
        const std::size_t from = log->lines().size();
        const auto r = database::processcoal(*tables, registry, path, *log);
        fuzz::check_lines(r, *log, from, path, 1);
        fuzz::check_round_trip(*tables, {database::WorkingFile::unit, database::WorkingFile::fueluse});
    });
    return 0;
}
