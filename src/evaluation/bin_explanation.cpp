/*
 * Writes a short explanation of the bin shown on a label, taking its facts from the label itself:
 * the caption gives the bin and the background colour tells how it was matched. The mouse button
 * selects which of two listings follows. The returned flag tells the caller whether a report was
 * written.
 */
#include "evaluation/bin_explanation.h"

#include "factors/bin_listing.h"
#include "factors/bin_removal.h"
#include "platform/convert.h"
#include "platform/input.h"
#include "platform/strings.h"

namespace evaluation {

bool explain_bin(database::ReportBuffer& report, database::Tables& tables, factors::FactorState& factor_state,
                 const platform::Label& label, int button) {
    // Tested before the report is restarted, so other buttons leave its present text intact.
    if (button != platform::vbLeftButton && button != platform::vbRightButton) return false;
    report.start_after_empty_line();
    // Must come before the number is read: "NA" holds no digits and would otherwise pass as bin 0.
    if (label.caption == "NA") {
        report.addline(" You have not identified a fuel for evaluation.");
        report.addline(" Please identify a fuel, amount burned, and mercury content.");
    } else {
        report.addline("This display presents the bin that is assigned for the fuel.");
        // The calculation paints the label in the button face when a tested
        // unit of exactly this configuration and fuel lies in the bin.
        report.addline(label.back_colour == platform::vbButtonFace
                           ? "   This bin assignment is based upon previous manual evaluation of configurations."
                           : "   This bin is not an exact match with previous assignments, but is the closest match");
        report.addline(" ");
        int bin = platform::clng(platform::val(label.caption)).value;
        // Tested ahead of the button, so both buttons give the same message and neither listing is
        // called for this value.
        if (bin == factors::kNoBin)
            report.addline("No automatic identification of applicable bin configuration for this fuel in this unit.");
        else if (button == platform::vbLeftButton)
            factors::printbinnumber(report, tables, factor_state, bin);
        else
            factors::binremoval(report, tables, bin);
    }
    // Marks the last line written, so it has to follow all the text.
    report.pagemark(report.linecount);
    return true;
}

bool Label14_MouseDown(EvaluationContext& c, int index, int button) {
    // The index is checked against the label array's own bounds before the array is accessed.
    if (index < c.form.Label14.lbound() || index > c.form.Label14.ubound()) return false;
    return explain_bin(c.report, c.tables, c.factor_state, c.form.Label14[index], button);
}

}  // namespace evaluation
