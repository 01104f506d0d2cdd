// The bin table's three raw tables: the first byte picks the one the input
// stands in for (efsummary.txt, translation table.txt or translation table
// 2.txt), the others are the fixtures' own.
#include <array>
#include <fstream>
#include <sstream>

#include "database/bin_table_import.h"
#include "harness.h"

namespace {

std::string fixture(const std::string& name) {
    std::ifstream in(QUENTAR_FIXTURES "/imports/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

constexpr std::array<const char*, 3> kFiles{"efsummary.txt", "translation table.txt", "translation table 2.txt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte is the selector, so an empty input has nothing to pick a table with and is
    // passed over before data[0] is read.
    if (size == 0) return 0;
    // A first byte of 7 gives 7 % 3 = 1, so the rest of the input stands in for translation
    // table.txt.
    const std::size_t which = data[0] % kFiles.size();
    // All three files are written anew for each input, because the folder lasts as long as the
    // process and would otherwise still hold the table that an earlier input replaced.
    for (std::size_t k = 0; k < kFiles.size(); ++k)
        fuzz::write(std::string("bins/") + kFiles[k], k == which ? fuzz::text(data + 1, size - 1) : fixture(kFiles[k]));
    auto tables = fuzz::fresh_tables();
    auto log = fuzz::fresh_log();
    fuzz::guarded([&] {
        const auto r = database::cmdloadbin(*tables, fuzz::folder() + "bins/", *log);
        // The order must match kFiles, since k picks both the result and the name shown with a
        // failed check.
        const std::array<const database::ImportResult*, 3> parts{&r.efsummary, &r.translation, &r.translation2};
        int skipped = 0;
        int noted = 0;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const auto& p = *parts[k];
            fuzz::check(!p.file_error, std::string(kFiles[k]) + " was not read");
            fuzz::check(p.stored + p.skipped <= p.lines && p.noted <= p.lines, std::string(kFiles[k]) + ": counts");
            skipped += p.skipped;
            noted += p.noted;
        }
        // The three reads share one log, so its entries are compared with the sums over the
        // tables; fuzz::check_lines would hold one table's count against the entries of all three.
        fuzz::check(fuzz::log_lines_starting(*log, 0, "skipped line ") == skipped, "skipped lines not all logged");
        fuzz::check(fuzz::log_lines_starting(*log, 0, "line ") == noted, "noted lines not all logged");
        fuzz::check_round_trip(*tables, {database::WorkingFile::bins});
    });
    return 0;
}
