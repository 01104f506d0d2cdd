/*
 * Fills the mercury analysis table from four quarterly tab-separated exports. cmdreadhganalysis
 * sets the row count to 0 and runs processHg once per file; each run starts from the count the one
 * before left, so the quarters stand one after another. A line is checked as a whole before it
 * takes a row, and the new count goes into the tables once the file has been read.
 */
#include "database/analysis_import.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/digits.h"
#include "platform/strings.h"

namespace database {

namespace {

constexpr int kHeaderLines = 1;
constexpr std::array<std::string_view, 4> kFiles = {"hg1Qdatashort.txt", "hg2Qdatashort.txt", "hg3Qdatashort.txt",
                                                    "hg4Qdatashort.txt"};

// The row number as the log line writes it, with its sign blank (" 12"),
// written from its last digit back: a line of the log costs little more
// than its copy.
struct RowNumberText {
    std::array<char, 16> chars;
    // An index rather than a pointer, so it still holds after the struct is copied. The view below
    // points into chars and lasts only as long as this object.
    std::size_t start;
    operator std::string_view() const {  // NOLINT: a text part of a log line
        return {chars.data() + start, chars.size() - start};
    }
};

RowNumberText row_number_text(int n) {
    RowNumberText t;
    // Negating as unsigned keeps the most negative int in range, where -n would overflow.
    unsigned magnitude = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    char* p = t.chars.data() + t.chars.size();
    auto put_pair = [&](unsigned v) { std::memcpy(p -= 2, &platform::kDigitPairs[v * 2], 2); };
    // Two digits a turn from the right: 1205 puts "05" and leaves 12 for the pair below, giving "
    // 1205"; 7 skips the loop and goes in as one digit.
    for (; magnitude >= 100; magnitude /= 100) put_pair(magnitude % 100);
    if (magnitude >= 10)
        put_pair(magnitude);
    else
        *--p = static_cast<char>('0' + magnitude);
    *--p = n < 0 ? '-' : ' ';
    t.start = static_cast<std::size_t>(p - t.chars.data());
    return t;
}

}  // namespace

ImportResult processHg(Tables& tables, RegistryState& registry, const std::string& path, ErrorLog& log,
                       platform::Progress& progress) {
    ImportResult result;
    const std::optional<platform::ReadBuffer> bytes = read_export_bytes(path, log, result);
    if (!bytes) return result;
    show_reading(progress, path);
    int n = tables.meas_count();
    const PlantCodeIndex plants(tables);
    NameIndex fuels(tables, CodeKind::fuel);
    EveryEleventhLine bar;
    TabbedLines lines(bytes->text());
    SplitLine f;
    for (int file_line = 1; lines.next(f); ++file_line) {
        if (file_line <= kHeaderLines) continue;
        ++result.lines;
        // The row the line would take.
        if (bar.next()) progress.set((n + 1) / 500.0);
        // Such a line still counts in result.lines, but it skips the field checks, so none of its
        // columns is noted in the log.
        if (f[1].find_first_not_of(' ') == std::string_view::npos) continue;

        FieldCheck check(f);
        const ExportDate date = check.date_or_zero(4);
        const double col14 = check.unread_number(14);
        const double col16 = check.unread_number(16);
        const double mercury = check.number(17);
        const double col19 = check.unread_number(19);
        if (check.ok() && n >= kAnalyses)
            check.fail("the analysis table is full (" + std::to_string(kAnalyses) + " rows)");
        if (!check.ok()) {
            skip_line(result, log, path, file_line, check.problem());
            continue;
        }
        // A line left out never gets here, so it uses no row number and the rows stay without
        // gaps.
        ++n;
        note_line(result, log, path, file_line, check);
        const int a = fuels.code(registry, f[10]);
        const int b = fuels.code(registry, f[11]);
        auto& row = tables.meas(n);
        row.month = static_cast<std::int16_t>(date.month);
        row.year = static_cast<std::int16_t>(date.year);
        row.plantno = static_cast<std::int16_t>(plants.find(f[2]));
        // The smaller code goes first, so the order of the two columns does not matter: 7 and 3
        // give 307, as do 3 and 7.
        row.fuel = static_cast<std::int16_t>(100 * std::min(a, b) + std::max(a, b));
        if (row.plantno == 0) log.errorlog({"missing pf code for line ", row_number_text(n), "  in file ", path});
        // One mark governs both values: with an X, a mercury of 0.08 is stored as 0.04, column 19
        // is halved too and both flags become 1.
        const bool nondetect = f[18].find('X') != std::string_view::npos;
        row.col14 = static_cast<float>(col14);
        row.col16 = static_cast<float>(col16);
        row.mercury = static_cast<float>(nondetect ? mercury / 2 : mercury);
        row.ndflag = nondetect ? 1 : 0;
        row.col19 = static_cast<float>(nondetect ? col19 / 2 : col19);
        row.ndflag19 = nondetect ? 1 : 0;
        ++result.stored;
    }
    tables.set_meas_count(n);
    progress.done();
    return result;
}

AnalysisImportResult cmdreadhganalysis(Tables& tables, RegistryState& registry, std::string_view datadir, ErrorLog& log,
                                       platform::Progress& progress) {
    AnalysisImportResult result;
    tables.set_meas_count(0);
    // A quarter that cannot be read returns before set_meas_count, so the next one goes on from
    // the same row.
    for (std::size_t q = 0; q < kFiles.size(); ++q)
        result.quarters[q] = processHg(tables, registry, export_path(datadir, kFiles[q]), log, progress);
    result.rows = tables.meas_count();
    // Rows an earlier import left above the new count are cleared.
    for (int r = result.rows + 1; r <= kAnalyses; ++r) tables.meas(r) = {};
    return result;
}

}  // namespace database
