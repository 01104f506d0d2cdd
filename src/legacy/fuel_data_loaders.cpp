/*
 * Turns fixed-column fuel data lines into compound registrations and concentration ranges. A load
 * reads the whole file, checks that the compound file is usable, clears the registry's write
 * outcome and then hands the lines one by one to a visit that answers whether to go on. Combustion
 * values are first gathered per compound and folded into the ranges after the last visited line,
 * while trace data goes straight to the registry. The number the registry returns links the two
 * steps, so a compound is registered before its value is kept.
 */
#include "legacy/fuel_data_loaders.h"

#include <algorithm>
#include <vector>

#include "legacy/fixed_columns.h"

namespace legacy {
namespace {

// The rightmost column a loader reads is 74, so a cut at 250 costs no value; it shows only in the
// log and in the noted count.
constexpr std::size_t line_buffer = 250;
constexpr int values_per_compound = 30;
constexpr int reset_compounds = 150;
constexpr double reset_lowest = 5000;

// Visits the data lines (every line after the heading) through the buffer,
// each with its line number, while the visit returns true; a cut line is
// logged and counted as noted.
template <class Visit>
void each_data_line(const std::vector<std::string_view>& lines, const std::string& file, database::ImportResult& result,
                    database::ErrorLog& log, Visit&& visit) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int file_line = static_cast<int>(i) + 1;
        ++result.lines;
        const BufferedLine buffered = buffered_line(lines[i], line_buffer);
        if (buffered.cut) {
            ++result.noted;
            log.errorlog(database::line_problem(
                file, file_line, "longer than " + std::to_string(line_buffer) + " characters; read up to there"));
        }
        // The line that ends the loop is already counted in result.lines; the lines after it are
        // neither counted nor visited.
        if (!visit(buffered.text, file_line)) return;
    }
}

}  // namespace

int fuel_slot(int nk) {
    if (nk == 48) return 1;
    if (nk == 47) return 2;
    return 0;
}

std::optional<std::string> choose_data_set_file(platform::CommonDialog& dialog, platform::Host& host,
                                                std::string_view datadir) {
    dialog.request.init_dir = std::string(datadir);
    dialog.request.filter = "Data set files (*.PRN) ";
    dialog.request.file_name = "*.PRN";
    dialog.request.flags = 0;
    dialog.request.filter_index = 2;
    // The preset name holds a star itself, so confirming the dialog without picking a file counts
    // as no choice.
    if (!dialog.show_open(host) || dialog.request.file_name.find('*') != std::string::npos) return std::nullopt;
    return dialog.request.file_name;
}

void transloilc(CompoundRegistry& registry, platform::ListBox& List1, std::string_view line, int k,
                database::ErrorLog& log) {
    // The concentration of fuel code 46 goes into the same single write as
    // a new name's record.
    if (k == 46) {
        const auto conc = static_cast<Single>(column_number(line, 49, 54));
        (void)store_compound(registry, List1, column_text(line, 17, 36), log,
                             [conc](compoundrec& c) { c.gasconc = conc; });
    } else {
        (void)addcompound(registry, List1, column_text(line, 17, 36), log);
    }
}

CombustionValue transcombfile(CompoundRegistry& registry, platform::ListBox& List1, std::string_view line,
                              database::ErrorLog& log) {
    CombustionValue v;
    v.conc1 = column_number(line, 61, 74);
    v.compn = addcompound(registry, List1, column_text(line, 21, 60), log);
    return v;
}

database::ImportResult coalfileload(CompoundRegistry& registry, platform::ListBox& List1,
                                    ConcentrationRanges& concrange, const std::string& file, int nk,
                                    platform::Progress& progress, database::ErrorLog& log) {
    database::ImportResult result;
    const auto lines = database::read_export(file, log, result);
    if (!lines || !compound_file_usable(registry, result, log)) return result;
    registry.writes = {};
    const int s = fuel_slot(nk);
    // The reset waits until the file has been read and the registry found usable, so a refused
    // load keeps the old ranges. The highest values are not reset and carry over from earlier
    // loads.
    for (int c = 1; c <= reset_compounds; ++c) concrange(c, s, 0) = reset_lowest;
    progress.do_events();

    std::vector<std::vector<double>> conclist(compound_limit + 1);
    each_data_line(lines->lines, file, result, log, [&](const std::string& line, int file_line) {
        const CombustionValue v = transcombfile(registry, List1, line, log);
        // Asked before the number is tested, because a line can end the load and still have a
        // compound number; its value is then handled before the loop stops.
        const bool stop = stopped_by_failure(registry, file, file_line);
        if (v.compn <= 0) {
            if (!stop) database::skip_line(result, log, file, file_line, "the compound could not be registered");
            return !stop;
        }
        auto& values = conclist[static_cast<std::size_t>(v.compn)];
        if (static_cast<int>(values.size()) == values_per_compound) {
            database::skip_line(result, log, file, file_line,
                                "more than " + std::to_string(values_per_compound) + " values of one compound");
        } else {
            values.push_back(v.conc1);
            ++result.stored;
        }
        return !stop;
    });

    const int count = std::min(List1.list_count(), compound_limit);
    for (int c = 1; c <= count; ++c) {
        for (double v : conclist[static_cast<std::size_t>(c)]) {
            // From 5000 and 0, the values 12, 0 and 7 bring the lowest to 12 and then 7, and the
            // highest to 12; zero and negative values change neither.
            if (v > 0 && v < concrange(c, s, 0)) concrange(c, s, 0) = v;
            if (v > concrange(c, s, 1)) concrange(c, s, 1) = v;
        }
    }
    return result;
}

database::ImportResult cmdupdatetraceoil(CompoundRegistry& registry, platform::ListBox& List1, const std::string& file,
                                         database::ErrorLog& log) {
    database::ImportResult result;
    const auto lines = database::read_export(file, log, result);
    if (!lines || !compound_file_usable(registry, result, log)) return result;
    registry.writes = {};
    each_data_line(lines->lines, file, result, log, [&](const std::string& line, int file_line) {
        transloilc(registry, List1, line, 49, log);
        const bool stop = stopped_by_failure(registry, file, file_line);
        // The line that ends the load counts only if its record was saved; other lines count
        // whether or not their name was new.
        if (!stop || registry.writes.failed_record_saved) ++result.stored;
        return !stop;
    });
    return result;
}

database::ImportResult cmdupdcoal(const std::string& file, database::ErrorLog& log) {
    database::ImportResult result;
    const auto lines = database::read_export(file, log, result);
    if (lines) each_data_line(lines->lines, file, result, log, [](const std::string&, int) { return true; });
    return result;
}

}  // namespace legacy
