#pragma once
// The two control sets of the evaluation window, each a button that steps
// the evaluation configuration's particulate, SO2 and NOx boxes through
// ready-made alternatives and recalculates once: control set 1 the matching
// sets (the configurations of tested units that burned one of the window's
// fuels in a boiler of its boiler type, one per bin), control set 2 the
// built-in control suggestions. Both tables and their cycle positions live
// for the whole run of the program, in the evaluation state.

#include <array>
#include <string_view>

#include "database/tables.h"

namespace evaluation {

struct EvaluationContext;

// One matching set: a bin and the configuration of the tested unit behind it.
// A row is in use by its flag alone, since bin 0 is a real bin.
struct MatchSet {
    bool used = false;
    int bin = 0;
    int boiler_type = 0;  // 0 to 4, as in the boiler-type box
    int pm = 0;           // particulate category
    int so2 = 0;          // SO2 category
    int nox = 0;          // NOx index 0 to 5, as in the NOx box
    friend bool operator==(const MatchSet&, const MatchSet&) = default;
};

// The matching sets of control set 1, rows 1 to 30 (row 0 is not used), and
// the row applied last (0: none since the table was emptied).
struct MatchSets {
    static constexpr int kRows = 30;
    int position = 0;
    std::array<MatchSet, kRows + 1> rows{};

    void clear() { *this = MatchSets{}; }
    // The highest row in use; 0 when none is.
    [[nodiscard]] int count() const;
};

// Collects the matching sets of the fuels (the list indexes of the four fuel
// boxes) and the boiler type: for each fuel box in order that holds a fuel
// other than "NONE", every test run in table order whose bin is not 90,
// whose stored fuel number equals the box's fuelto and whose tested unit has
// the boiler type gives a row, unless a row before the one it would take
// already has its bin. Rows fill from 1; once 30 are filled each further run
// whose bin none of rows 1 to 29 holds replaces row 30. The rows after
// the last one written are emptied, so no set of an earlier collection stays
// behind. The position is left as it was.
void collect_matchsets(const database::Tables& tables, const std::array<int, 4>& fuel_indexes, int boiler_type,
                       MatchSets& matchsets);

// One control suggestion: particulate category, SO2 category, NOx index.
struct Suggestion {
    int pm = 0;
    int so2 = 0;
    int nox = 0;
    friend bool operator==(const Suggestion&, const Suggestion&) = default;
};

// The control suggestions as text, rows 1 to 12: particulate category in
// characters 1 to 3, SO2 category in 4 to 6, NOx index in 7 to 9.
inline constexpr std::array<std::string_view, 12> suggestrows{"  2  1  1 ", " 15  5  1 ", " 15 10  1 ", "  2  1  2 ",
                                                              " 15  5  2 ", " 15 10  2 ", "  2  1  0 ", " 15  5  0 ",
                                                              " 15 10  0 ", "  1  1  1 ", "  1  1  2 ", "  1  1  0 "};

// The control suggestions of control set 2 by suggestion 1 to 12 and boiler
// type 0 to 3 (there are none for COAL GAS), and the suggestion applied last
// (0: none since the last reset; the table is built on the next click).
struct Suggestions {
    static constexpr int kRows = 12;
    static constexpr int kBoilerTypes = 4;
    int position = 0;
    std::array<std::array<Suggestion, kBoilerTypes>, kRows + 1> table{};
};

// Builds the table from suggestrows: an FBC boiler (type 3) takes SO2
// category 2 where a row has 1; SO2 category 5 goes with particulate
// category 2, and 10 with 1.
void build_suggestions(Suggestions& suggestions);

// The number of suggestions offered for a boiler type: 9 for FBC, 12 for
// the others; 0 for COAL GAS and for a box with nothing selected.
[[nodiscard]] int suggestion_count(int boiler_type);

// The number of suggestions for the evaluation boiler-type box's choice; for
// COAL GAS, which has none, it also says so in a message box.
[[nodiscard]] int offered_suggestions(EvaluationContext& c);

// Control set 1 ("matching bins"), button element `index`: collects the
// matching sets afresh, applies the next row (row 1 after the last row in
// use, or when none is) to the particulate, SO2 and NOx boxes, captions the
// button "Matching bins  p[ bin]" and recalculates once with the bin
// warnings held back.
void Command2_Click(EvaluationContext& c, int index);

// Control set 2 ("Suggestion"), button element `index`: applies the next
// suggestion of the boiler type shown (1 again after the last), captions the
// button "Suggestion  p" and recalculates once with the bin warnings held
// back. With COAL GAS, which has no suggestions, it says so and changes
// nothing.
void Command4_Click(EvaluationContext& c, int index);

// What control set 2 says for COAL GAS.
inline constexpr std::string_view no_coal_gas_suggestions =
    "There are no control suggestions for the boiler type COAL GAS.";

}  // namespace evaluation
