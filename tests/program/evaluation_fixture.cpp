/*
 * Builds the two-unit state from which the evaluation window's tests start. The base constructor
 * runs the program's start-up, fills the tables and puts a recording double in place of the
 * calculation; OpenEvaluation then opens the window on unit 1. Each run lands in one record, which
 * take_runs hands over and empties.
 */
#include "evaluation_fixture.h"

#include "evaluation/calculation.h"

namespace programtest {
namespace {

// Sets one month's fuel slot of a unit.
void burn(database::Tables& t, int unit, int month, int slot, int code, float tons, float ppm) {
    database::unitcoalrec& use = t.unitcoal(unit, month);
    use.fuel[slot] = static_cast<database::Integer>(code);
    use.burn[slot] = tons;
    use.conc[slot] = ppm;
}

}  // namespace

EvaluationStart::EvaluationStart() {
    program::Main(p);
    database::Tables& t = p.tables;
    t.set_unit_count(2);
    t.idunit(1).plantno = 2;
    t.idunit(1).unitname = "1";
    t.unitc(1).plantno = 2;
    t.unitc(1).boilerid = "UNIT ONE";
    t.unitc(1).boiler = 1;
    t.unitc(1).pm = 4;
    t.unitc(1).so2 = 3;
    t.plant(2).fuelno = {0, 203, 999, 203, 308, 205, 206, 0, 0, 0, 0};
    // Fuel 203 burns in all twelve months, 12 * 1234.5 = 14814 tons; the others burn in one month
    // each. Burn slots differ from plant slots: 205 has plant slot 5 but burn slot 3.
    for (int month = 1; month <= 12; ++month) burn(t, 1, month, 1, 203, 1234.5f, 0.0512f);
    burn(t, 1, 1, 2, 999, 100, 0.2f);
    burn(t, 1, 2, 2, 308, 240, 0.1f);
    burn(t, 1, 3, 3, 205, 12, 1);
    burn(t, 1, 4, 4, 206, 50, 1);

    t.idunit(2).plantno = 3;
    t.idunit(2).unitname = "2";
    t.unitc(2).plantno = 3;
    t.unitc(2).boilerid = "GASIFIER";
    t.unitc(2).boiler = 22;
    t.unitc(2).pm = 5;
    t.unitc(2).so2 = 2;
    t.plant(3).fuelno[1] = 102;
    burn(t, 2, 1, 1, 102, 600, 0.05f);

    // The double keeps a pointer to this fixture, so its runs are recorded in the object
    // constructed here.
    p.evaluation.calculation = [this](evaluation::EvaluationContext& c) {
        runs.push_back({c.state.warnstate, c.form.Label12.caption});
    };
}

void EvaluationStart::open_calculating() {
    p.evaluation.calculation = evaluation::compute;
    p.selection.selunit = 1;
    // State 2 holds while the window opens; it has to be set before the click and put back to 0
    // after it.
    p.evaluation.warnstate = 2;
    p.frmplants.cmdunitwindow.click();
    p.evaluation.warnstate = 0;
}

OpenEvaluation::OpenEvaluation() {
    p.selection.selunit = 1;
    p.frmplants.cmdunitwindow.click();
    take_runs();
}

std::vector<CalculationRun> EvaluationStart::take_runs() {
    std::vector<CalculationRun> taken;
    taken.swap(runs);
    return taken;
}

}  // namespace programtest
