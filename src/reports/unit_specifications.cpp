/*
 * Writes one unit's listing into the report buffer of the context, section by section. The unit
 * record gives the plant index, and that index picks the plant record and filters the measurement
 * table; the monthly burn is looked up by unit and month. The listing either stands alone, with
 * title and page end, or continues a report already begun, as reportvariant says on entry. That
 * option is used up by the call, so a caller that wants a further listing appended must set
 * summary again.
 */
#include "reports/unit_specifications.h"

#include <cstdint>
#include <string>

#include "database/column_line.h"
#include "database/registry.h"
#include "estimate/report_numbers.h"
#include "factors/unit_description.h"
#include "platform/datetime.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace reports {

using database::ColumnLine;

// The size 2000 is written out here and must agree with the unit table, which cmdlinedes indexes
// with the result without a further test. Selections of 0, -3 and one past the bound all give unit
// 1.
int reported_unit(int selunit) {
    return selunit <= 0 || !database::BoundedTable<int, 2000>::in_bounds(selunit) ? 1 : selunit;
}

std::string missing_plant_message(int unit) { return "Unit" + estimate::number_text(unit) + " has no plant record."; }

bool cmdlinedes(const database::Tables& t, database::Options& options, int selunit,
                const estimate::ReportContext& context) {
    // The variant must be read before the next line overwrites it. The reset stands ahead of the
    // plant check, so a refused unit leaves the option at full as well.
    const bool appended = options.reportvariant == database::ReportVariant::summary;
    options.reportvariant = database::ReportVariant::full;
    const int u = reported_unit(selunit);
    const database::unitcrec& unit = t.unitc(u);
    const int p = unit.plantno;
    if (!t.plant.in_bounds(p) || !t.idplant.in_bounds(p)) {
        context.host.msgbox(missing_plant_message(u));
        return false;
    }
    const database::plantrec& plant = t.plant(p);
    database::ReportBuffer& report = context.report;

    if (!appended) {
        report.start_with_title_block(3);
        report.set_line(1, "  A LISTING OF UNIT SPECIFICATIONS");
        report.set_line(2, "  Unit " + estimate::number_text(u) + "   " + platform::rtrim(plant.name.view()) + "  " +
                               platform::rtrim(unit.boilerid.view()) + "    " +
                               platform::date_text(context.host.now()));
    }

    report.addline("");
    factors::add_unit_identification(report, t, unit);
    report.addline("");
    report.addline("__Specified Unit Characteristics");
    factors::add_specified_characteristics(report, t, unit);
    report.addline("");
    add_model_characteristics(report, t, unit);
    report.addline("");

    report.addline(" COAL BURN DATA BY MONTH ");
    report.addline("");
    report.addline("  month          dry tons      type of fuel       ");
    for (int m = 1; m <= database::kMonths; ++m) {
        const database::unitcoalrec& month = t.unitcoal(u, m);
        // This listing includes slot 0, while the match with mercury further down starts at slot
        // 1. A slot is printed when either its burn or its fuel is set, so a half-filled slot
        // still shows.
        for (std::size_t s = 0; s <= 4; ++s)
            if (month.burn[s] > 0 || month.fuel[s] > 0)
                report.addline("   " + estimate::number_text(m) + "          " + platform::str(month.burn[s]) +
                               "     " + database::fuelname(t, month.fuel[s]));
    }

    report.addline("");
    report.addline("______Reported mercury measurements at plant___ ");
    report.addline(" Plant  Month     mercury (ppmw)          fuel ");
    bool non_detect = false;
    for (int j = 1; j <= t.meas_count(); ++j) {
        const database::measrec& a = t.meas(j);
        if (a.plantno != p) continue;
        std::string mark = platform::space(8);
        if (a.ndflag == 1) {
            // A flagged record holds half the accuracy limit, so doubling it gives back the limit:
            // a stored 0.04 is listed as the measurement, with 0.08 in the parenthesis.
            mark = "*(" + platform::format(2 * a.mercury, "#.###") + ")";
            non_detect = true;
        }
        report.addline("   " + platform::str(a.plantno) + "  " + platform::str(a.month) + "        " +
                       platform::format(a.mercury, "##.###") + mark + database::fuelname(t, a.fuel));
    }
    if (non_detect)
        for (const char* line : {"________________________________________",
                                 "* The test method was not able to accurately measure the mercury.",
                                 "    One half the accuracy limit was used as the measurement.",
                                 "    The accuracy limit is reported in parenthesis.", ""})
            report.addline(line);

    report.addline(" ______Plant mercury testing summary________");
    report.addline(" Month     average mercury     fuel tested");
    report.addline("            (ppmw) ");
    for (int m = 1; m <= database::kMonths; ++m)
        for (std::size_t k = 1; k <= database::kPlantFuelSlots; ++k) {
            int c = plant.fuelno[k];
            if (c <= 0) continue;
            ColumnLine line(25);
            line.put(2, estimate::number_text(m));
            float hg = plant.mercury[static_cast<std::size_t>(m)][k];
            // Row 0 of the mercury table stands in for a month without a value above 0. A fuel in
            // use thus gets a line in each month, and "(avg)" tells which figures are not the
            // month's own.
            line.put(13, hg > 0 ? platform::format(hg, "##.###") + platform::space(6)
                                : platform::format(plant.mercury[0][k], "##.#000") + " (avg)");
            report.addline(line.text() + database::fuelname(t, c));
        }

    report.addline("");
    report.addline("______Match with burn rate at unit___________ ");
    report.addline(" Month   burnrate      mercury      fuel type");
    report.addline("         (tons)        (ppmw)");
    double hg_tons = 0;
    for (int m = 1; m <= database::kMonths; ++m) {
        const database::unitcoalrec& month = t.unitcoal(u, m);
        for (std::size_t s = 1; s <= 4; ++s) {
            int c = month.fuel[s];
            if (c <= 0) continue;
            ColumnLine line(38);
            line.put(2, estimate::number_text(m));
            // A negative count marks a concentration that is an average. The label starts at
            // column 31 because a concentration below 100 takes at most six characters from column
            // 25.
            if (month.count[s] < 0) line.put(31, "(avg.)");
            line.put(10, platform::format(month.burn[s], "######.##"));
            line.put(25, platform::format(month.conc[s], "##.###"));
            report.addline(line.text() + database::fuelname(t, c));
            // Parts per million by weight times tons, divided by a million, gives tons of mercury:
            // 50000 tons at 0.1 ppmw add 0.005. Averaged concentrations count like measured ones,
            // and the cast keeps the product in double.
            hg_tons += static_cast<double>(month.burn[s]) * month.conc[s] / 1000000.0;
        }
    }
    report.addline("__________________________");
    report.addline(" Total mercury (tons) " + platform::format(hg_tons, "##.####"));

    // An appended listing leaves out the end marker because the caller's report goes on. False
    // therefore means that there is no report of its own to show, here as well as after a refusal.
    if (appended) return false;
    report.addline("#");
    return true;
}

void add_model_characteristics(database::ReportBuffer& report, const database::Tables& t,
                               const database::unitcrec& unit) {
    report.addline("__Model Unit Characteristics");
    factors::add_model_categories(report, t, unit);
}

}  // namespace reports
