#pragma once
// The explanation of a fuel's bin: a mouse press on the fuel's bin label
// writes a short report that says how the bin was assigned and lists the
// bin's test data, the test runs for the left button and the speciation and
// removal for the right one. The caller shows the viewer.

#include "evaluation/evaluation.h"

namespace evaluation {

// Replaces the report with the explanation of the bin that the label
// shows, for the left or the right button, and returns true: "NA" asks for a
// fuel; otherwise the label's colour says whether the bin rests on a tested
// unit of the configuration (the button face) or is the closest match, and
// the bin (the number the caption starts with, 0 when none; 90 lists nothing
// and says so) is listed by printbinnumber (left) or binremoval (right). Any
// other button leaves the report alone and returns false.
[[nodiscard]] bool explain_bin(database::ReportBuffer& report, database::Tables& tables,
                               factors::FactorState& factor_state, const platform::Label& label, int button);

// Label14(index) MouseDown: the explanation of fuel index's bin; false, with
// nothing written, for an index outside 0 to 3.
[[nodiscard]] bool Label14_MouseDown(EvaluationContext& c, int index, int button);

}  // namespace evaluation
