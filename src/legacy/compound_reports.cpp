/*
 * Builds the compound reports as lines of fixed columns in a report buffer, taking names and
 * numbers from the registry, the main window's lists and the emission model. Reports about one
 * compound check the selection first and return a message before they touch the buffer. The two
 * emission-factor tables share a heading and field positions; the concentration listings open a
 * title block, close it and end with a page mark. The summary by unit type works in two passes: it
 * tallies each plant's emissions in cells, then prints the cells that hold any.
 */
#include "legacy/compound_reports.h"

#include <algorithm>

#include "database/column_line.h"
#include "database/number_formats.h"
#include "legacy/report_lines.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace legacy {
namespace {

constexpr int body_width = 80;
constexpr std::string_view rule = "________________________________________ ";
constexpr std::string_view national_summary = "NATIONAL SUMMARY OF SELECTED COMPOUND";
using Columns = std::array<int, 6>;

// An index outside the list gives an empty text, so a code without a list entry leaves its column
// blank instead of reading past the end.
std::string item(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : std::string();
}

// The compounds a report lists: the list's entries that the registry holds.
int listed_compounds(const CompoundReportInput& in) {
    // The list may be longer than the table, so the smaller bound keeps every loop over compounds
    // inside both: a list of 310 entries gives 300.
    return std::min(static_cast<int>(in.lists.compounds.size()), compound_limit);
}

// Must hold before selected_name is called, since that indexes the registry with selcompound
// unchecked.
bool compound_selected(const CompoundReportInput& in) {
    return in.selcompound >= 1 && in.selcompound <= listed_compounds(in);
}

std::string selected_name(const CompoundReportInput& in) { return in.registry.compound(in.selcompound).compname.str(); }

// Pairs the i-th start column with the i-th text, so both arrays must keep the same order; a
// column without text still needs an entry.
void columns(database::ReportBuffer& report, const Columns& c, const std::array<std::string_view, 6>& texts) {
    std::array<ColumnText, 6> pairs;
    for (std::size_t i = 0; i < 6; ++i) pairs[i] = {c[i], texts[i]};
    printcolumns(report, pairs);
}

void end_report(database::ReportBuffer& report) { report.addline("#"); }

// The page mark has to come before the "#" line, because that line ends the report.
void end_concentration_report(database::ReportBuffer& report) {
    report.addline("@NEW PAGE");
    end_report(report);
}

// The heading of the two emission-factor tables.
void factor_table_heading(database::ReportBuffer& report, std::string_view title, std::string_view first_column,
                          const CompoundReportInput& in) {
    // Serves both tables because their rows start the shared fields at the same columns: 1, 5, 15,
    // 33, 47 and 61.
    report.start_after_empty_line();
    report.addline(title);
    report.addline(" COMPOUND: " + selected_name(in));
    printoptions(report, in.options);
    report.addline("");
    report.addline(std::string(first_column) +
                   " UNIT     PART. CONTROL      SCRUBBER        Mg/yr.    emis fact    NO.");
    report.addline("___ ________  _____________     ___________     ________    ________   ____");
    report.addline("");
}

// Shared by the heading and the rows below it, so a column moved here moves in both.
constexpr Columns concentration_columns{1, 6, 40, 52, 64, 78};

void combustion_heading(database::ReportBuffer& report) {
    columns(report, concentration_columns, {"No.", "COMPOUND", "     COAL", "     OIL", "     GAS", ""});
    report.addline("___ ______________________________    (pounds per trillion B.T.U.)");
}

// A concentration listing of its title block and two heading lines only.
void heading_only_report(database::ReportBuffer& report, const CompoundReportInput& in, std::string_view title,
                         const Columns& c, const std::array<std::string_view, 6>& heading,
                         const std::array<std::string_view, 6>& rules) {
    open_concentration_report(report, title, in.options.options.concset, in.date, true);
    report.addline("  ");
    columns(report, c, heading);
    columns(report, c, rules);
    report.addline("  ");
    close_title_block(report);
    end_concentration_report(report);
}

}  // namespace

// The result is an index into List6. An unknown code gives row 0, so such a unit is reported under
// that list's first entry.
int particulate_row(int pmcode) {
    switch (pmcode) {
        case 6: return 2;
        case 7: return 3;
        case 12: return 4;
        case 21: return 5;
        case 1: return 1;
        default: return 0;
    }
}

// Works as particulate_row does, but indexes List7.
int so2_row(int scrubcode) {
    if (scrubcode == 5) return 1;
    if (scrubcode == 25) return 2;
    return 0;
}

void cmdcompdnumb(database::ReportBuffer& report, const CompoundReportInput& in) {
    report.start_after_empty_line();
    report.addline("LISTING OF ALL COMPOUNDS");
    printoptions(report, in.options);
    report.addline("");
    report.addline(" NUMBER      COMPOUND");
    report.addline("            _________________________  ");
    report.addline("");
    for (int i = 1; i <= listed_compounds(in); ++i) {
        // The narrowing loses nothing, as listed_compounds never exceeds 300.
        const std::string number = platform::str(static_cast<std::int16_t>(i));
        const std::string name = in.registry.compound(i).compname.str();
        database::add(report, database::ColumnLine(body_width).put(1, number).put(10, name));
    }
    report.addline(rule);
    report.addline(" ");
    end_report(report);
}

std::optional<std::string> cmdplantemisfacts(database::ReportBuffer& report, const CompoundReportInput& in) {
    if (!compound_selected(in)) return std::string(no_compound_selected);
    const int c = in.selcompound;
    factor_table_heading(report, "COAL EMISSION MODIFICATION FACTORS BY PLANT", "NUM", in);
    int counted = 0;
    for (int p = 1; p <= in.lists.plant_count; ++p) {
        const CompoundEmission e = compoundemis(in.model, p, c);
        // Written as a negated comparison so that a NaN emission is skipped too, along with zero
        // and negative ones.
        if (!(e.coal > 0)) continue;
        const compunitrec& u = in.model.compunit(p);  // a coal emission comes only from a real row
        database::add(report, database::ColumnLine(body_width)
                                  .put(1, platform::format(p, "####"))
                                  .put(5, item(in.lists.devices, u.devindex))
                                  .put(15, item(in.lists.pm_names, particulate_row(u.pmcode)))
                                  .put(33, item(in.lists.so2_names, so2_row(u.scrubcode)))
                                  .put(47, database::fmtfixed(e.coal / 1000, 2, 5))
                                  .put(61, platform::format(e.coalfactor, "#.#####"))
                                  .put(71, platform::format(u.coalrow2, "###"))
                                  .put(75, platform::format(u.coalrow3, "###")));
        // Counts printed rows only, so the closing line agrees with the table above it.
        ++counted;
    }
    report.addline(rule);
    database::add(report,
                  database::ColumnLine(body_width).put(2, national_summary).put(70, database::fmtfixed(counted, 4, 0)));
    report.addline(" ");
    end_report(report);
    return std::nullopt;
}

std::optional<std::string> cmdsummunits(database::ReportBuffer& report, const CompoundReportInput& in,
                                        database::ErrorLog& log) {
    if (!compound_selected(in)) return std::string(no_compound_selected);
    const int c = in.selcompound;
    factor_table_heading(report, "NATIONAL EMISSIONS BY UNIT TYPE", "FUEL", in);

    const ReportLists& lists = in.lists;
    // The unit-type tallies hold at least the working tables' own bounds,
    // device entries 0 to 26, particulate rows 0 to 6 and SO2 rows 0 to 25,
    // and grow to lists that are longer (the main window's particulate list
    // holds 21 entries).
    const int devices = std::max(27, static_cast<int>(lists.devices.size()));
    // The larger of the fixed bound and the list size is used, so both the rows that
    // particulate_row can give (up to 5) and the list positions visited when printing stay inside
    // the cells.
    const int pm_rows = std::max(7, static_cast<int>(lists.pm_names.size()));
    const int so2_rows = std::max(26, static_cast<int>(lists.so2_names.size()));
    // One cell per device, particulate row, SO2 row and fuel. The factor is that of the last unit
    // with a positive emission, not an average.
    struct Cell {
        int count = 0;
        double sum = 0;
        double factor = 0;
    };
    // The smallest table has 27 * 7 * 26 * 4 = 19656 cells. Fuels are numbered from 1 to 3, so
    // slot 0 of each group of four stays unused.
    std::vector<Cell> cells(static_cast<std::size_t>(devices * pm_rows * so2_rows * 4));
    // Flattens the four indexes with the fuel varying fastest. With 7 and 26 rows, d=2, r=3, q=1,
    // f=1 gives ((2 * 7 + 3) * 26 + 1) * 4 + 1 = 1773.
    const auto cell = [&](int d, int r, int q, int f) -> Cell& {
        return cells[static_cast<std::size_t>(((d * pm_rows + r) * so2_rows + q) * 4 + f)];
    };

    double total = 0;
    double heat = 0;
    for (int p = 1; p <= lists.plant_count; ++p) {
        const CompoundEmission e = compoundemis(in.model, p, c);
        // A plant-list position beyond the unit table gets a default record instead of an access
        // out of bounds.
        const compunitrec u = in.model.compunit.in_bounds(p) ? in.model.compunit(p) : compunitrec{};
        // The totals are taken before the device check, so a unit left out of the types below
        // still counts in the national emission and heat.
        total += e.coal + e.oil + e.gas;
        // Casting the first term makes the whole sum run in double.
        heat += static_cast<double>(u.coalheat) + u.oilheat + u.gasheat;
        const int d = u.devindex;
        // Only the device needs a check before indexing; the two row functions return values that
        // always fit their bounds.
        if (d < 0 || d >= devices) {
            log.errorlog("unit row " + std::to_string(p) + " left out of the unit types: device entry " +
                         std::to_string(d) + " is not in the device list");
            continue;
        }
        const int r = particulate_row(u.pmcode);
        const int q = so2_row(u.scrubcode);
        const std::array<std::pair<double, double>, 3> fuels{
            {{e.coal, e.coalfactor}, {e.oil, e.oilfactor}, {e.gas, e.gasfactor}}};
        for (int f = 1; f <= 3; ++f) {
            Cell& x = cell(d, r, q, f);
            const auto [emission, factor] = fuels[static_cast<std::size_t>(f - 1)];
            // Counting is per fuel: a unit with positive coal and oil emissions but no gas adds 1
            // to two cells, and so 2 to the unit count.
            if (emission > 0) {
                x.factor = factor;
                ++x.count;
            }
            x.sum += emission;
        }
    }

    static constexpr std::array<std::string_view, 4> fuel_names{"", "COAL", "OIL ", "GAS "};
    int unit_count = 0;
    // The nesting sets the order of the printed lines: by device, then fuel, particulate row and
    // SO2 row.
    for (int d = 1; d <= static_cast<int>(lists.devices.size()) - 1; ++d) {
        for (int f = 1; f <= 3; ++f) {
            for (int r = 0; r < static_cast<int>(lists.pm_names.size()); ++r) {
                for (int q = 0; q < static_cast<int>(lists.so2_names.size()); ++q) {
                    const Cell& x = cell(d, r, q, f);
                    unit_count += x.count;
                    if (!(x.sum > 0)) continue;
                    // The fuel is cut to two letters, giving CO, OI and GA.
                    database::add(report, database::ColumnLine(body_width)
                                              .put(1, fuel_names[static_cast<std::size_t>(f)].substr(0, 2))
                                              .put(5, item(lists.devices, d))
                                              .put(15, item(lists.pm_names, r))
                                              .put(33, item(lists.so2_names, q))
                                              .put(47, database::fmtfixed(x.sum / 1000, 2, 5))
                                              .put(61, platform::format(x.factor, "#.#####"))
                                              .put(70, database::fmtfixed(x.count, 4, 0)));
                }
            }
        }
    }

    report.addline(rule);
    database::ColumnLine summary(body_width);
    summary.put(2, national_summary).put(42, database::fmtfixed(total / 1000, 2, 5));
    // Without heat there is nothing to divide by, and the column stays blank. A total of 50 over a
    // heat of 20000000000 gives 1000000000 * 50 / 20000000000 = 2.5.
    if (heat > 0) summary.put(56, platform::format(1000000000 * total / heat, "##.######"));
    summary.put(70, database::fmtfixed(unit_count, 4, 0));
    database::add(report, summary);
    report.addline(" ");
    end_report(report);
    return std::nullopt;
}

void cmdconcs(database::ReportBuffer& report, const CompoundReportInput& in) {
    heading_only_report(report, in, "  A LISTING OF CONCENTRATIONS IN OIL AND GAS", {1, 5, 45, 60, 75, 78},
                        {"No.", "COMPOUND", "OIL", "GAS", "", " "},
                        {"___", "_____________________", "(ppmw)", "(ppmv)", " ", ""});
}

void cmdemisdataq(database::ReportBuffer& report, const CompoundReportInput& in) {
    open_concentration_report(report, "  A LISTING OF CONCENTRATIONS AND RANGES IN OIL AND GAS",
                              in.options.options.concset, in.date, false);
    report.addline("  ");
    combustion_heading(report);
    printoptions(report, in.options);
    report.addline("  ");
    close_title_block(report);
    for (int i = 1; i <= listed_compounds(in); ++i) {
        // Slots 0, 1 and 2 belong under the COAL, OIL and GAS headings, in that order.
        const std::string h0 = database::fmtfixed(in.concrange(i, 0, 1), 3, 6);
        const std::string h1 = database::fmtfixed(in.concrange(i, 1, 1), 3, 6);
        const std::string h2 = database::fmtfixed(in.concrange(i, 2, 1), 3, 6);
        columns(report, concentration_columns, {"", "   High....", h0, h1, h2, ""});
    }
    end_concentration_report(report);
}

void cmdwasteconc(database::ReportBuffer& report, const CompoundReportInput& in) {
    open_concentration_report(report, "  A LISTING OF EMISSIONS IN COMBUSTION STACKS", in.options.options.concset,
                              in.date, true);
    report.addline("  ");
    combustion_heading(report);
    report.addline("  ");
    close_title_block(report);
    for (int i = 1; i <= listed_compounds(in); ++i) {
        const std::string number = database::fmtfixed(i, 3, 0);
        // Compound numbers start at 1 but the list at 0, so compound 1 is item 0. The name comes
        // from the list here, not from the registry as in cmdcompdnumb.
        columns(report, concentration_columns,
                {number, in.lists.compounds[static_cast<std::size_t>(i - 1)], "", "", "", ""});
    }
    end_concentration_report(report);
}

std::optional<std::string> cmdwastedes(database::ReportBuffer& report, const CompoundReportInput& in) {
    // Has to come before the title is built, which reads the selected compound's name.
    if (!compound_selected(in)) return std::string(no_compound_selected);
    heading_only_report(report, in, "  A LISTING OF FUEL SOURCES OF " + selected_name(in), {1, 10, 20, 30, 50, 60},
                        {"No.", "STATE", "RANK", "FACTOR", "", " "}, {"___", "_____", "____", "(ppmw)", " ", ""});
    return std::nullopt;
}

}  // namespace legacy
