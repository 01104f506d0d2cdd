// The unit export partIIExport.txt, both passes.
#include "database/unit_import.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::write("partIIExport.txt", fuzz::text(data, size));
    auto tables = fuzz::fresh_tables();
    database::RegistryState registry;
    auto log = fuzz::fresh_log();
    fuzz::guarded([&] {
        const auto first = database::processunits(*tables, registry, path, *log);
        // The 2 stands for the header lines: a file of 10 lines must be reported as 8 lines read.
        fuzz::check_lines(first, *log, 0, path, 2);
        // Both passes write to one log. If the first leaves 3 entries, the second is checked from
        // index 3 on, so the first pass's skipped lines are not counted against it.
        const std::size_t from = log->lines().size();
        const auto second = database::processunits2(*tables, registry, path, *log);
        fuzz::check_lines(second, *log, from, path, 2);
        using database::WorkingFile;
        // Saved and reloaded once, after both passes have filled the tables.
        fuzz::check_round_trip(*tables, {WorkingFile::idplant, WorkingFile::idunit, WorkingFile::unit,
                                         WorkingFile::plant, WorkingFile::owner, WorkingFile::operator_,
                                         WorkingFile::boiler, WorkingFile::pm, WorkingFile::scrub, WorkingFile::nox});
    });
    return 0;
}
