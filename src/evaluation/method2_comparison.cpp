/*
 * Writes section 6.4 of the report: for each fuel box it works out how much of the furnace's
 * mercury passes the evaluated devices, species by species, and from that ratio a range for the
 * removal. The device and speciation routines fill a table whose values are copied to column 2 of
 * the emission table. The amount leaving the furnace is read from column 3 and has to be there
 * already. Within column 2, a fuel's slot holds its species shares in entries 1 to 3 and its total
 * to the stack in entry 0.
 */
#include "evaluation/method2_comparison.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "database/column_line.h"
#include "database/number_formats.h"
#include "evaluation/evaluation.h"
#include "evaluation/uncertainty.h"
#include "factors/method2.h"
#include "platform/format.h"

namespace evaluation {
namespace {

// The residual variance of method 2 against the 80 test reports, as a
// fraction of the factor, its degrees of freedom and the t value at 90%.
constexpr double kVarianceShare = 0.0369;
// A double, so that (kDegrees + 1) / kDegrees gives 78/77, about 1.013; in integers the quotient
// would be 1.
constexpr double kDegrees = 77;
constexpr double kT = 1.66;

// The fuel numbers whose slot ends after the speciation.
constexpr int kNoneFuel = 2;
// The number is the box position plus 1, so this is position 12, code 213 in fuel_box_codes.
constexpr int kUncombinedFuel = 13;

// Each row: a label of 24 characters, then 100 columns.
constexpr int kLabelWidth = 24;

void labelled(database::ReportBuffer& report, std::string_view label,
              std::initializer_list<std::pair<int, std::string_view>> fields) {
    database::add_labelled(report, label, 100, fields);
}

}  // namespace

// For an emf of 0.4 the variance is 0.0369 * 0.4 = 0.01476 and sd is 0.1215; h is 1.66 * 0.1215 *
// 1.0065, about 0.203, so the removal of 0.6 ranges from 0.803 down to 0.397. The variance is held
// at 0 or above, since the root of a negative value is not a number.
RemovalRange method2_removal_range(double emf) {
    const double sd = std::sqrt(std::max(0.0, kVarianceShare * emf));
    const double h = kT * sd * std::sqrt((kDegrees + 1) / kDegrees);
    return {sd, (1 - emf) + h, (1 - emf) - h};
}

void method2_comparison(EvaluationContext& c, EmissionTable& emissiontable) {
    Form1_form& f = c.form;
    database::ReportBuffer& report = c.report;
    auto add = [&](std::string_view line) { report.addline(line); };
    using database::fmtvalue;

    add("@NEW PAGE");
    add("    6.4 Alternative method of estimating emission modification factors (method 2)");
    add("");
    const int type = f.Combo3[0].list_index();
    const int nox = f.Combo3[3].list_index();
    const int so2 = f.Combo3[2].list_index();
    const int pm = f.Combo3[1].list_index();
    const std::string word = c.state.unit_word();
    // The explanation lines are switched on without looking at reportflag, unlike in method2, so
    // each call of this function writes to the report.
    const factors::Method2Report out{report, true};
    factors::Method2Table table;
    auto& column = emissiontable[2];

    for (int i = 0; i < 4; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const std::string text = f.Combo2[i].text();
        add("  ");
        if (i > 0) add("@NEW PAGE");
        if (listed_fuel(text)) add("       6.4." + std::to_string(i + 1) + " for the fuel " + text);
        add(std::string(72, '_'));
        int n = f.Combo2[i].list_index() + 1;
        // For the fuel "NONE" the two routines take back the lines from the
        // underline on, and the one before it.
        add("         a. Estimate of fraction removed for each species");
        factors::method2control(out, c.tables.partfactors2, n, type, nox, so2, pm, table);
        add(" ");
        add("         b. Estimate of speciation for fuel and Furnace/boiler");
        (void)factors::method2speciation(out, c.tables.partfactors1, n, type, nox, so2, pm, table, i);
        // Slot 4 takes the removed fractions and is overwritten for each fuel, so after the loop
        // it holds those of the last pass. The copy comes before the test below, so skipped fuels
        // get their shares too, but their entry 0 is left as it was.
        for (int k = 1; k <= 3; ++k) {
            column[4][static_cast<std::size_t>(k)] = table(2, factors::kControlSlot, k);
            column[slot][static_cast<std::size_t>(k)] = table(2, i, k);
        }

        const double u = emissiontable[3][slot][0];
        // Parts c and d divide by u, so a fuel with no mercury stops here. Written as !(u > 0),
        // the test also stops a value that is not a number.
        if (n == kNoneFuel || n == kUncombinedFuel || !(u > 0)) continue;
        add(" ");
        add("         c. Combined factors a+b for control effectiveness");
        add("                    Method 2 for the fuel " + text);
        add("                   Hg from Furnace/boiler    EMF             Hg to stack");
        add("                         (" + word + ")          stack/furnace       (" + word + ")");
        constexpr std::string_view labels[] = {" particulate bound Hg   ", " oxidized Hg            ",
                                               " Elemental Hg           "};
        double s = 0;
        for (int k = 1; k <= 3; ++k) {
            // With a share of 0.5, a removed fraction of 0.9 and u = 20, the row shows 10 from the
            // furnace, 0.1 passing and 1 to the stack.
            const double share = column[slot][static_cast<std::size_t>(k)];
            const double passes = 1 - column[4][static_cast<std::size_t>(k)];
            labelled(report, labels[k - 1],
                     {{1, fmtvalue(share * u)}, {19, fmtvalue(passes)}, {38, fmtvalue(passes * share * u)}});
            s += share * u * passes;
        }
        column[slot][0] = s;
        const std::string blank(kLabelWidth, ' ');
        labelled(report, blank, {{1, "___________"}, {19, "___________"}, {38, "___________"}});
        labelled(report, " Total Hg               ", {{1, fmtvalue(u)}, {38, fmtvalue(s)}});
        labelled(report, blank, {{38, "-----------"}});
        labelled(report, " Percent reduction      ", {{38, fmtvalue(100 * ((u - s) / u))}});

        // The unit cancels out in this ratio, so the range is the same in kg and lb. With u = 10
        // and s = 4.8 the emf is 0.48, and the percent reduction above is 52.
        const double emf = s / u;
        const RemovalRange range = method2_removal_range(emf);
        add(" ");
        add("         d. Confidence limits for method 2 emission modification factors");
        add("  The uncertainty in this predicted reduction in mercury is estimated by the ");
        add("  difference in the predicted mercury removal and the reported mercury measurements in the ");
        add("  80 test reports.  The square of the residuals divided by (n-1) is 1.96/77, or");
        add("  0.025, and the variance is estimated as 0.025.  The standard deviation is estimated");
        add("  as the square root of the variance, or 0.15.  The variance is 3.69% of the mean ");
        add("  emission modification factor.");
        add("  From a fraction removal of " + fmtvalue((u - s) / u) + " the standard deviation is estimated as " +
            fmtvalue(range.sd));
        add(" ");
        add("For the purpose of estimating the variability of the emission modification factor, a normal ");
        add("distribution is assumed.  The t-value for this degree of freedom at 90% confidence is 1.66");
        add("The 90% confidence range of the removal is " + platform::format(range.upper, "0.0000") + " to " +
            platform::format(range.lower, "0.0000"));
        add("  ");
        add("  ");
    }
}

}  // namespace evaluation
