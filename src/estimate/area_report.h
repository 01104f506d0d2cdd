#pragma once
// The selected-area report: one line per unit and fuel burned in the states
// picked in the area frame, then the totals of the selection in tons of fuel,
// kg and short tons of mercury a year and their species.

#include <string>
#include <vector>

#include "estimate/report_context.h"
#include "estimate/unit_estimate.h"

namespace estimate {

// The choice made in the area frame.
struct AreaSelection {
    std::vector<std::string> state_items;  // the state list's items, in order
    std::vector<bool> selected;            // which of them are selected
    int pm_substitute = 0;                 // a particulate category to compute every unit with; 0 none
    int so2_substitute = 0;                // an SO2 category likewise
};

// Writes the report into the buffer, closed with the end marker; the caller
// shows the viewer. A unit takes the last of 55 state positions whose code
// contains its plant's state; a position beyond the end of the state list
// has the code of two blanks, which a plant without a state matches, and is
// never selected. Units of unselected or unmatched states get no line.
void area_report(Estimator& estimator, const AreaSelection& selection, const ReportContext& context);

}  // namespace estimate
