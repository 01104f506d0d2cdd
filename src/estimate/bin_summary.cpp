/*
 * Walks the census of unit types and turns each populated cell into a line with its bin, factor
 * and emitted mercury, adding the lines up to national totals. The configuration table leads from
 * a cell to its bin. A configuration that is not there is entered during the walk, so the report
 * changes that table as well as reading it. The nesting of the loops (fuel, boiler, particulate,
 * SO2) fixes both the row numbers and the order in which empty rows are taken.
 */
#include "estimate/bin_summary.h"

#include <optional>
#include <utility>

#include "database/column_line.h"
#include "database/registry.h"
#include "estimate/report_numbers.h"
#include "factors/bins.h"
#include "platform/format.h"

namespace estimate {

namespace {

using database::ColumnLine;

constexpr int kConfigurationRows = 300;
constexpr double kKgPerShortTon = 907.1;

// The SO2 code is not looked at: a row with the other three at 0 counts as empty whatever its
// unitso2 holds.
bool is_empty_row(const database::binindexrec& r) { return r.unitfuel == 0 && r.unitpm == 0 && r.unitboiler == 0; }

// The first row that holds the configuration; failing that, the first empty
// row (noted on the way) takes it.
std::optional<int> matching_row(database::Tables& t, int fuel, int boiler, int pm, int so2) {
    std::optional<int> empty;
    for (int i = 1; i <= kConfigurationRows; ++i) {
        const database::binindexrec& r = t.binindex(i);
        if (is_empty_row(r)) {
            // The search goes on after an empty row, since a match may stand further down and the
            // configuration would otherwise be entered twice. With row 41 empty and a match in row
            // 57, the answer is 57 and row 41 stays empty.
            if (!empty) empty = i;
            continue;
        }
        if (r.unitboiler == boiler && r.unitfuel == fuel && r.unitpm == pm && r.unitso2 == so2) return i;
    }
    // The new row is not returned, so the caller leaves this cell out for now. When there is no
    // empty row either, nothing is stored and the answer is the same.
    if (empty) factors::add_configuration_row(t.binindex, *empty, fuel, boiler, pm, so2);
    return std::nullopt;
}

const char* const kMethodology[] = {
    "  This summary presents the plants organized by type of unit and by the type",
    "  of fuel that is burned.  The first column is the bin number that represents",
    "  the type of unit and fuel.  The second column is the number of units in the data base",
    "  that are represented by that bin.  The third column is the total mercury input to these  ",
    "  units based upon coal burned and mercury analysis. The next two columns indicate codes    ",
    "  identifying the emission modification factor and the mercury emitted to the atmosphere.  The remaining ",
    "  columns indicate the identification of the emission modification factor and the characteristics of the bin.",
};

void add_total(database::ReportBuffer& report, const char* label, double kg) {
    report.addline(std::string(label) + platform::format(kg, "########") + "kg (" +
                   platform::format(kg / kKgPerShortTon, "###.##") + " tons)");
}

}  // namespace

BinSummaryTotals national_bin_summary(database::Tables& t, bool truncate_at_1, const ReportContext& context) {
    database::ReportBuffer& report = context.report;
    context.progress.caption("calculating unit type data ");
    context.progress.set(0);
    report.start_with_title_block(2);
    report.addline("            Summary of National Mercury Emissions ");
    report.addline("                     methodology June 20, 2001");
    for (const char* line : kMethodology) report.addline(line);
    report.addline(" ");
    ColumnLine heading(120);
    heading.put(2, "Number").put(8, " kg Hg in").put(22, "emf").put(32, "kg Hg stack").put(45, "control");
    add(report, heading);

    BinSummaryTotals s;
    int r = 0;
    // The census tables are read through const references: a read through
    // a non-const one would count as a write and make the next census clear
    // the whole of them.
    const auto& bincount = std::as_const(t).bincount;
    const auto& binmercury = std::as_const(t).binmercury;
    for (int f = 1; f <= database::kCensusFuelSlots; ++f) {
        context.progress.set(2.0 * f);
        // Here f is just a slot of the census; the cell with zeros in all other places holds the
        // fuel code that the slot stands for. Configurations and fuel names go by that code, the
        // census tables by f.
        const int c = bincount(f, 0, 0, 0, 0);
        for (int b = 1; b <= database::kCensusBoilers; ++b)
            for (int p = 1; p <= database::kCensusPms; ++p)
                for (int so2 = 1; so2 <= database::kCensusSo2s; ++so2) {
                    const int units = bincount(f, b, p, so2, 0);
                    if (units <= 0) continue;
                    // Counted before the row is looked up, so a cell that is left out leaves a
                    // gap: if the third populated cell has no row, the lines are numbered 1, 2, 4.
                    ++r;
                    std::optional<int> row = matching_row(t, c, b, p, so2);
                    if (!row) continue;
                    const int bin = t.binindex(*row).unitcode;
                    // The matching row supplies only the bin number, which is itself a row index.
                    // If row 12 has unitcode 7, the name comes from row 7 and the factor is looked
                    // up for 7.
                    const database::binindexrec& entry = t.binindex(bin);
                    const double factor = factors::listed_factor(t.binindex, bin, truncate_at_1);
                    const double kg = binmercury(f, b, p, so2);
                    ColumnLine line(140);
                    line.put(1, platform::format(r, "###"));
                    line.put(4, number_text(units));
                    line.put(9, platform::format(kg, "########.###"));
                    line.put(22, platform::format(factor, "#.####"));
                    line.put(32, platform::format(kg * factor, "########.###"));
                    line.put(45, number_text(bin) + " " + entry.Code.str());
                    line.put(55, database::fuelshortname(c));
                    // The second index selects the kind of category: 0 boiler, 2 particulate
                    // control, 1 SO2 control.
                    line.put(70, t.emfactor(b, 0).efname.str());
                    line.put(85, t.emfactor(p, 2).efname.str());
                    line.put(96, t.emfactor(so2, 1).efname.str());
                    add(report, line);
                    s.kg_in += kg;
                    s.kg_out += kg * factor;
                }
    }
    report.addline("__________________________________________________");
    add_total(report, "Total national mercury in coal ", s.kg_in);
    add_total(report, "Total national mercury emissions ", s.kg_out);
    report.addline("#");
    return s;
}

}  // namespace estimate
