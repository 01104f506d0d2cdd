#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "database/registry.h"
#include "evaluation/calculation.h"
#include "factors/bins.h"
#include "platform/strings.h"
#include "program/startup.h"
#include "program_folder.h"
#include "support/report_text.h"

namespace {

// The program on the sample program folder that the build lays out.
struct Sample {
    programtest::StartedProgram run{QUENTAR_PROGRAM_FOLDER};
    program::Program& p = *run.program;
    evaluation::Form1_form& f = p.Form1;

    Sample() { program::Main(p); }

    [[nodiscard]] int fuel_code(int i) const { return f.Combo2[i].item_data(f.Combo2[i].list_index()); }

    // The bin warnings the last run owes: one for each slot that needed a
    // closest match, in slot order, naming its fuel and the bin it got.
    [[nodiscard]] std::string owed_warnings() const {
        std::string owed;
        for (int i = 0; i < 4; ++i) {
            const evaluation::BinMatch& best = p.evaluation.binmatches.ranks[i + 1][1];
            if (best.row == 0) continue;
            owed += "There is no exact bin match in the manual bin assignments for your selections for fuel " +
                    database::fuelname(p.tables, fuel_code(i)) +
                    "  When there is no match, no control can be assessed for this fuel in that unit. I have "
                    "selected the closest match to your Furnace/boiler characterization as bin  " +
                    std::to_string(best.bin) + "|";
        }
        return owed;
    }

    // Whether slot i evaluates the unit's own configuration on a bin that a
    // row of the unit configurations gives the existing configuration.
    [[nodiscard]] bool unchanged_with_own_bin(int unit, int i) {
        const database::unitcrec& u = p.tables.unitc(unit);
        const int type = factors::boilertype(u.boiler, 0);
        const int nox = factors::noxtype(u.boiler, 0);
        const bool unchanged = f.Combo3[0].list_index() == type && f.Combo3[3].list_index() == nox &&
                               f.Combo3[1].list_index() == u.pm && f.Combo3[2].list_index() == u.so2 &&
                               evaluation::evaluated_category(type, nox, u.boiler) == u.boiler;
        const factors::UnitBin own = factors::unitbinfactor(p.tables.binindex, p.tables.emfactor, {100, true}, 1.0,
                                                            fuel_code(i), u.boiler, u.so2, u.pm, 0);
        return unchanged && own.bin.value_or(factors::kNoBin) != factors::kNoBin;
    }
};

// Every unit of ten sample plants, opened in the evaluation window as the
// user opens it (the set-up's calculation shows the bin warnings), then
// evaluated once more in a report run. The plants hold boiler/NOx categories
// 2 to 20 and 22 (COAL GAS), a bin found only by closest match, closest
// bins with a tested unit of the configuration, and units burning two fuels.
//
// Each run ends with the gate open, and its only messages are the bin
// warnings it owes. A slot whose unit's configuration stands unchanged in the
// evaluation boxes, on a bin of its own, emits the same with the evaluated
// configuration as with the existing one, in both runs: the report run's bin
// listings rewrite the factors in between, and one run uses one factor per
// bin. (Categories that the boiler type and NOx boxes cannot express, such
// as 18, and COAL GAS, whose boiler type clears the other evaluation boxes,
// evaluate another configuration.)
TEST(EvaluationOnTheSample, TenPlantsRunToTheirEndWithOnlyTheBinWarnings) {
    Sample s;
    program::Program& p = s.p;
    int units = 0;
    int warned = 0;
    int held = 0;
    auto check = [&](int unit, const char* run, const std::string& owed) {
        SCOPED_TRACE(testing::Message() << "unit " << unit << ", " << run);
        EXPECT_EQ(s.f.Label12.caption, "Y");
        EXPECT_EQ(programtest::prompts(s.run.host), owed);
        if (!owed.empty()) ++warned;
        for (int i = 0; i < 4; ++i) {
            const int code = s.fuel_code(i);
            if (code == evaluation::kNoneFuelCode || !s.unchanged_with_own_bin(unit, i)) continue;
            EXPECT_EQ(s.f.Label3[4 * i + 2].caption, s.f.Label3[4 * i + 1].caption) << "slot " << i;
            ++held;
        }
        s.run.host.message_boxes.clear();
    };
    for (int plant : {2, 3, 4, 5, 6, 7, 8, 9, 11, 34}) {
        for (int place = 1; place <= 35; ++place) {
            const int unit = p.tables.idplant(plant).units[static_cast<std::size_t>(place)];
            if (unit <= 0) continue;
            ++units;
            s.f.cmdclose.click();
            p.selection.selunit = unit;
            p.frmplants.cmdunitwindow.click();
            ASSERT_TRUE(s.f.loaded());
            ASSERT_EQ(p.evaluation.warnstate, 0);
            // The report run evaluates the same boxes, so it owes the same
            // warnings; its uncertainty section scans the closest bins of
            // every slot, so binmatches no longer tells them afterwards.
            const std::string owed = s.owed_warnings();
            check(unit, "set-up", owed);

            p.report.start_untitled();
            p.options.reportflag = 1;
            evaluation::calculates(p.evaluation_context);
            p.options.reportflag = 0;
            const std::vector<std::string> lines = testsupport::buffer_lines(p.report, 0, p.report.linecount);
            const auto end = lines.end();
            EXPECT_NE(std::find(lines.begin(), end, "5.0  SUMMARY OF THE ESTIMATED EFFECTIVENESS OF THE CONTROLS"), end)
                << "unit " << unit;
            check(unit, "report run", owed);
        }
    }
    EXPECT_EQ(units, 25);
    EXPECT_GT(warned, 0);
    EXPECT_GT(held, 0);
}

}  // namespace
