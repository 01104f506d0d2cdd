#include "database/analysis_import.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/strings.h"

namespace database {

namespace {

constexpr int kHeaderLines = 1;
constexpr int kColumns = 19;
constexpr std::array<std::string_view, 4> kFiles = {"hg1Qdatashort.txt", "hg2Qdatashort.txt", "hg3Qdatashort.txt",
                                                    "hg4Qdatashort.txt"};

}  // namespace

ImportResult processHg(Tables& tables, RegistryState& registry, const std::string& path, ErrorLog& log,
                       platform::Progress& progress) {
    ImportResult result;
    auto lines = read_export(path, log, result);
    if (!lines) return result;
    show_reading(progress, path);
    int n = tables.meas_count();
    const PlantCodeIndex plants(tables);
    EveryEleventhLine bar;
    for (std::size_t i = kHeaderLines; i < lines->size(); ++i) {
        const int file_line = static_cast<int>(i) + 1;
        ++result.lines;
        // The row the line would take.
        if (bar.next()) progress.set((n + 1) / 500.0);
        SplitLine f = splittabs((*lines)[i]);
        if (platform::rtrim(f[1]).empty()) continue;

        FieldCheck check(f);
        check.columns(kColumns);
        const auto date = check.date(4);
        const double col14 = check.number(14);
        const double col16 = check.number(16);
        const double mercury = check.number(17);
        const double col19 = check.number(19);
        if (check.ok() && n >= kAnalyses)
            check.fail("the analysis table is full (" + std::to_string(kAnalyses) + " rows)");
        if (!check.ok()) {
            skip_line(result, log, path, file_line, check.problem());
            continue;
        }
        ++n;
        const int a = getcode(tables, registry, CodeKind::fuel, std::string_view(f[10]));
        const int b = getcode(tables, registry, CodeKind::fuel, std::string_view(f[11]));
        auto& row = tables.meas(n);
        row.month = static_cast<std::int16_t>(date ? date->month : 0);
        row.year = static_cast<std::int16_t>(date ? date->year : 0);
        row.plantno = static_cast<std::int16_t>(plants.find(f[2]));
        row.fuel = static_cast<std::int16_t>(100 * std::min(a, b) + std::max(a, b));
        if (row.plantno == 0)
            log.errorlog("missing pf code for line " + platform::str(static_cast<std::int32_t>(n)) + "  in file " +
                         path);
        const bool nondetect = f[18].find('X') != std::string::npos;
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

AnalysisImportResult cmdreadhganalysis(Tables& tables, RegistryState& registry, std::string_view datadir,
                                       ErrorLog& log, platform::Progress& progress) {
    AnalysisImportResult result;
    tables.set_meas_count(0);
    for (std::size_t q = 0; q < kFiles.size(); ++q)
        result.quarters[q] = processHg(tables, registry, export_path(datadir, kFiles[q]), log, progress);
    result.rows = tables.meas_count();
    // Rows an earlier import left above the new count are cleared.
    for (int r = result.rows + 1; r <= kAnalyses; ++r) tables.meas(r) = {};
    return result;
}

}  // namespace database
