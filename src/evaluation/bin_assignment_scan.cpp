/*
 * Compares two ways of giving a census cell its bin: the bin stored in its configuration row and
 * the bin that scoring finds now. The scan visits the census by fuel slot, boiler, particulate
 * control and SO2 control, and builds a line for each cell that holds units. The line reaches the
 * report only if the two bins differ or the fuel could not be scored. The click handler supplies
 * the fuel codes from the window's fuel box and shares its match table with the scoring.
 */
#include "evaluation/bin_assignment_scan.h"

#include <optional>
#include <vector>

#include "database/column_line.h"
#include "database/number_formats.h"
#include "database/registry.h"
#include "estimate/report_numbers.h"
#include "factors/bins.h"
#include "platform/format.h"

namespace evaluation {
namespace {

using database::ColumnLine;

// The fuel number (position from 1) of the last entry carrying the code.
std::optional<int> fuel_number(std::span<const int> items, int code) {
    std::optional<int> position;
    // There is no early exit, so the last of several equal codes wins: for items 308, 101, 308 the
    // code 308 gives 3.
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k] == code) position = static_cast<int>(k) + 1;
    return position;
}

}  // namespace

void bin_assignment_scan(database::ReportBuffer& report, const database::Tables& t, const BinTable& bintable,
                         BinMatches& binmatches, std::span<const int> fuel_box_items) {
    report.start_after_empty_line();
    ColumnLine heading(120);
    heading.put(2, "Number").put(8, "___").put(12, "bin asgn").put(22, "bin find").put(35, "control type");
    add(report, heading);

    int n = 0;
    // The boiler type and NOx index of the last cell scored stay for a
    // category that boilertype or noxtype does not map.
    int bt = 0;
    int nx = 0;
    for (int a = 1; a <= database::kCensusListedFuelSlots; ++a) {
        // The element with zeros in the other indices holds the slot's fuel code; the counts of
        // units start at index 1.
        const int code = t.bincount(a, 0, 0, 0, 0);
        for (int b = 1; b <= database::kCensusBoilers; ++b)
            for (int c = 1; c <= database::kCensusPms; ++c)
                for (int d = 1; d <= database::kCensusSo2s; ++d) {
                    const int units = t.bincount(a, b, c, d, 0);
                    if (units <= 0) continue;
                    // Counted before the row lookup, so a cell without a row uses up a number and
                    // the numbers in the listing can have gaps.
                    ++n;
                    ColumnLine line(140);
                    line.put(1, platform::format(n, "###"));
                    line.put(4, estimate::number_text(units));
                    // The row lookup takes the SO2 index d before the particulate index c, the
                    // reverse of the census order; scanbins below does the same.
                    std::optional<int> row = factors::configuration_row(t.binindex, code, b, d, c);
                    if (!row) continue;
                    const int assigned = t.binindex(*row).unitcode;
                    // Only the scoring and the printed name use the replaced code; the row above
                    // was looked up with the census code itself.
                    const int named = code == 608 || code == 108 ? 308 : code;
                    line.put(12, database::fmtvalue(assigned));
                    std::optional<int> fuel = fuel_number(fuel_box_items, named);
                    std::optional<int> found;
                    if (fuel) {
                        // The previous value is passed in as the fallback, so the result for an
                        // unmapped category depends on the order of the loops.
                        bt = factors::boilertype(b, bt);
                        nx = factors::noxtype(b, nx);
                        found = scanbins(bintable, binmatches, *fuel, bt, nx, d, c);
                        line.put(22, database::fmtvalue(*found));
                    } else {
                        // Scoring such a cell with another cell's fuel would
                        // report a bin found for a fuel it does not burn.
                        line.put(17, "fuel not in list");
                    }
                    line.put(35, database::fuelname(t, named));
                    // The second index picks the kind of category: 0 for boilers, 2 for
                    // particulate controls and 1 for SO2 controls.
                    line.put(65, t.emfactor(b, 0).efname.str());
                    line.put(85, t.emfactor(c, 2).efname.str());
                    line.put(100, t.emfactor(d, 1).efname.str());
                    // An empty result also lists the cell, and testing it first keeps the
                    // comparison from reading a value that is not there.
                    if (!found || *found != assigned) add(report, line);
                }
    }
    report.addline("#");
}

void cmdbinassignments_Click(EvaluationContext& c) {
    const platform::ComboBox& box = c.form.Combo2[0];
    std::vector<int> codes;
    // The box order must be kept, because a code's position becomes the fuel number used in the
    // scoring.
    for (int k = 0; k < box.list_count(); ++k) codes.push_back(box.item_data(k));
    bin_assignment_scan(c.report, c.tables, c.state.bintable, c.state.binmatches, codes);
}

}  // namespace evaluation
