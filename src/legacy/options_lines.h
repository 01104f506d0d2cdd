#pragma once
// The lines that state the project options in force under a hidden
// report's heading, and the column writer of the hidden reports.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "database/options.h"
#include "database/report_buffer.h"

namespace legacy {

// One item of the state list: its text begins with the two-letter code.
struct StateChoice {
    std::string item;
    bool selected = false;
};

// The option buttons of the regulatory requirements frame.
struct Upgrades {
    bool Option7 = false;   // "Upgrade to baghouse"
    bool Option9 = false;   // "Dry scrubber"
    bool Option10 = false;  // "Wet scrubber"
    bool Option12 = false;  // "ESP particulate control"
    bool Option13 = false;  // "Change all to option"
};

// What the options lines read.
struct OptionsInForce {
    database::Options options;
    std::vector<StateChoice> states;
    Upgrades upgrades;
};

// Appends the plant data base, emission set and calculation mode lines, the
// factor averaging line, the concentration set line (concset 1 or 2 only)
// and the median or average line (concmedian 1 or 0 only), then the lines
// of printstates and printupgrades. An option value without a text of its
// own leaves its line ending in "; ".
void printoptions(database::ReportBuffer& report, const OptionsInForce& in);

// Nothing when every state is selected (or the list is empty); otherwise
// " States used in the calculations" and lines of three blanks followed by
// "XX; " per selected state, a new line after 21 codes and at the list's
// last item.
void printstates(database::ReportBuffer& report, const std::vector<StateChoice>& states);

// Nothing when none of Option7, 9, 10 and 12 is on; otherwise one line of
// the texts of the buttons that are on, Option13 included.
void printupgrades(database::ReportBuffer& report, const Upgrades& upgrades);

// Writes one line of up to six texts at columns and stores it unchanged (not
// right-trimmed, no Tab( directive) as report line linecount + 1. The line
// is as long as the largest column (the first pair holding it) plus the
// length of that pair's text; the texts, without their trailing blanks, of
// the pairs up to that one are written in order from their columns, each
// cut at the line's end; pairs after it are left out. With no column above
// 0 the line is empty; a text at a column below 1 is left out.
using ColumnText = std::pair<int, std::string_view>;
void printcolumns(database::ReportBuffer& report, const std::array<ColumnText, 6>& pairs);

}  // namespace legacy
