// database2/coal suppliers.txt below the application folder.
#include "database/bin_table_import.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reader is handed only the app/ folder and finds database2/ below it, so the file has to
    // lie at this place; the path itself serves only the messages of check_lines.
    const std::string path = fuzz::write("app/database2/coal suppliers.txt", fuzz::text(data, size));
    auto tables = fuzz::fresh_tables();
    auto log = fuzz::fresh_log();
    fuzz::guarded([&] {
        const auto r = database::cmdloadsupplier(*tables, fuzz::folder() + "app/", *log);
        fuzz::check_lines(r, *log, 0, path, -1);
        // The count reported must be the one the table keeps, and must not pass its capacity.
        fuzz::check(r.suppliers == tables->coalsupply_count() && r.suppliers <= database::kSuppliers,
                    "supplier count " + std::to_string(r.suppliers));
        fuzz::check_round_trip(*tables, {database::WorkingFile::coalsupply});
    });
    return 0;
}
