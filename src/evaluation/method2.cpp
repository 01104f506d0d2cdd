/*
 * Turns the choices in the window's boxes into four device numbers and passes one table through
 * device capture, speciation and the final factor, in that order.
 */
#include "evaluation/method2.h"

#include "evaluation/evaluation.h"
#include "factors/bins.h"
#include "factors/method2.h"

namespace evaluation {

double method2(EvaluationContext& c, int j, double cef) {
    if (j < 0 || j > 3) return 1;
    Form1_form& f = c.form;
    int boiler = 0;
    int nox = 0;
    int so2 = 0;
    int pm = 0;
    if (cef == -1) {
        // One existing box holds boiler and NOx together, so both are derived from its position;
        // the evaluation has a box for each.
        int category = f.Combo1[0].list_index();
        boiler = factors::boilertype(category, 0);
        nox = factors::noxtype(category, 0);
        so2 = f.Combo1[2].list_index();
        pm = f.Combo1[1].list_index();
    } else {
        boiler = f.Combo3[0].list_index();
        nox = f.Combo3[3].list_index();
        so2 = f.Combo3[2].list_index();
        pm = f.Combo3[1].list_index();
    }
    // Fuel numbers start at 1, so box position 1 becomes 2.
    int fuel = f.Combo2[j].list_index() + 1;
    if (fuel == kNoneFuelNumber) return 0;
    factors::Method2Table table;
    const factors::Method2Report out{c.report, c.options.reportflag == 1};
    factors::method2control(out, c.tables.partfactors2, fuel, boiler, nox, so2, pm, table);
    (void)factors::method2speciation(out, c.tables.partfactors1, fuel, boiler, nox, so2, pm, table, j);
    return factors::method2_emf(table, j);
}

}  // namespace evaluation
