/*
 * Steps the evaluation boxes through ready-made control alternatives, one per button click, and
 * recalculates. A click looks up the next row of its table in the evaluation state, going back to
 * row 1 at the end, sets the three control boxes and captions the button. Both click handlers keep
 * one order: hold the warnings, close the gate in Label12, set the boxes, open the gate,
 * calculate, release the warnings. While the gate is closed a call of calculates returns at once,
 * so no run sees the boxes half set.
 */
#include "evaluation/control_sets.h"

#include <algorithm>
#include <string>

#include "evaluation/bin_matching.h"
#include "evaluation/evaluation.h"
#include "factors/bins.h"
#include "platform/strings.h"

namespace evaluation {
namespace {

// A number of a row text, characters start to start + 2.
int field(std::string_view row, int start) { return static_cast<int>(platform::val(row.substr(start - 1, 3))); }

}  // namespace

int MatchSets::count() const {
    for (int p = kRows; p >= 1; --p)
        if (rows[p].used) return p;
    return 0;
}

void collect_matchsets(const database::Tables& tables, const std::array<int, 4>& fuel_indexes, int boiler_type,
                       MatchSets& matchsets) {
    const std::vector<TestedRun> runs = tested_runs(tables);
    int written = 0;
    for (int index : fuel_indexes) {
        // A box with nothing selected holds no fuel, as "NONE" does.
        if (index < 0) continue;
        int fuel = fuelto(index + 1);
        if (fuel == kNoneFuelNumber) continue;
        for (const TestedRun& run : runs) {
            if (run.bin == factors::kNoBin || run.fuel != fuel || run.boiler_type != boiler_type) continue;
            // Row n is the next to write; once all are filled it is the last
            // row, which each new bin replaces, so only the rows before it
            // hold their bins.
            int n = std::min(written + 1, MatchSets::kRows);
            auto first = matchsets.rows.begin() + 1;
            // With 5 rows written, n is 6 and rows 1 to 5 are searched. A bin found there keeps
            // the configuration of the run that came first in table order.
            if (std::any_of(first, first + (n - 1), [&](const MatchSet& m) { return m.bin == run.bin; })) continue;
            matchsets.rows[n] = {true, run.bin, run.boiler_type, run.pm, run.so2, run.nox};
            written = n;
        }
    }
    for (int p = written + 1; p <= MatchSets::kRows; ++p) matchsets.rows[p] = MatchSet{};
}

void build_suggestions(Suggestions& suggestions) {
    for (int b = 0; b < Suggestions::kBoilerTypes; ++b)
        for (int i = 1; i <= Suggestions::kRows; ++i) {
            std::string_view row = suggestrows[static_cast<std::size_t>(i - 1)];
            Suggestion s{field(row, 1), field(row, 4), field(row, 7)};
            if (b == 3 && s.so2 == 1) s.so2 = 2;
            // Row 2, " 15  5  1 ", reads as 15, 5, 1 and is stored as particulate 2, SO2 5, NOx 1;
            // row 3 becomes 1, 10, 1. The 15 never reaches the table, since the rows that have it
            // hold SO2 5 or 10.
            if (s.so2 == 5) s.pm = 2;
            if (s.so2 == 10) s.pm = 1;
            suggestions.table[static_cast<std::size_t>(i)][static_cast<std::size_t>(b)] = s;
        }
}

int suggestion_count(int boiler_type) {
    if (boiler_type < 0 || boiler_type >= Suggestions::kBoilerTypes) return 0;
    return boiler_type == 3 ? 9 : Suggestions::kRows;
}

void Command2_Click(EvaluationContext& c, int index) {
    Form1_form& f = c.form;
    EvaluationState& s = c.state;
    hold_warnings(s);
    f.Label12.caption = "N";
    std::array<int, 4> fuels{};
    for (int k = 0; k < 4; ++k) fuels[static_cast<std::size_t>(k)] = f.Combo2[k].list_index();
    MatchSets& sets = s.matchsets;
    collect_matchsets(c.tables, fuels, f.Combo3[0].list_index(), sets);
    int p = sets.position + 1;
    // Rows fill without gaps, so an unused row marks the end: with three in use the clicks give 1,
    // 2, 3, 1. A collection that has become shorter since the last click wraps here too.
    if (p > MatchSets::kRows || !sets.rows[p].used) p = 1;
    sets.position = p;
    const MatchSet& row = sets.rows[p];
    f.Combo3[1].set_list_index(row.pm);
    f.Combo3[2].set_list_index(row.so2);
    f.Combo3[3].set_list_index(row.nox);
    f.Command2[index].caption = "Matching bins " + platform::str(p) + "[" + platform::str(row.bin) + "]";
    f.Label12.caption = "Y";
    calculates(c);
    release_warnings(s);
}

int offered_suggestions(EvaluationContext& c) {
    const int b = c.form.Combo3[0].list_index();
    const int offered = suggestion_count(b);
    // The table has no suggestions for COAL GAS.
    if (offered == 0 && b == kCoalGas) c.host.msgbox(std::string(no_coal_gas_suggestions));
    return offered;
}

void Command4_Click(EvaluationContext& c, int index) {
    Form1_form& f = c.form;
    EvaluationState& s = c.state;
    const int offered = offered_suggestions(c);
    if (offered == 0) return;
    const int b = f.Combo3[0].list_index();
    hold_warnings(s);
    f.Label12.caption = "N";
    Suggestions& table = s.suggestions;
    int p = table.position;
    if (p == 0) build_suggestions(table);
    ++p;
    // The position is shared by the boiler types: after suggestion 10 of another type, FBC with
    // its 9 starts at 1, because 11 is past its end.
    if (p > offered) p = 1;
    f.Command4[index].caption = "Suggestion " + platform::str(p);
    const Suggestion& pick = table.table[static_cast<std::size_t>(p)][static_cast<std::size_t>(b)];
    f.Combo3[3].set_list_index(pick.nox);
    f.Combo3[1].set_list_index(pick.pm);
    f.Combo3[2].set_list_index(pick.so2);
    table.position = p;
    f.Label12.caption = "Y";
    c.host.do_events();
    calculates(c);
    release_warnings(s);
}

}  // namespace evaluation
