#pragma once
// The evaluation window's two texts for the report viewer: the long report
// of an evaluation ("view the report"), whose sections 3.0 to 6.4 and
// executive summary the calculation writes in its report run, and the terms
// and definitions (the button "I need help understanding these terms."),
// read from definitions.txt in the program folder. The handlers that show
// the viewer with its caption live with the window's wiring.

#include <string_view>

#include "database/report_buffer.h"

namespace evaluation {

struct EvaluationContext;

inline constexpr std::string_view long_report_caption = "Long Form Report of the Evaluation of Controls....";
inline constexpr std::string_view definitions_caption = "Terms and Definitions........";
inline constexpr std::string_view definitions_file = "definitions.txt";

// The last line of the block, from line 3, that the long report keeps free
// for the executive summary: line 70, or the summary's last line where the
// summary of `fuel_rows` fuels needs more, so it never reaches the report's
// own lines.
[[nodiscard]] int reserved_block_end(int fuel_rows);

// "view the report": the long report of the window's own unit
// (EvaluationState::unit, whatever the main window picks meanwhile), with
// two title lines. It keeps the block for the summary free, writes section
// 1.0 (an existing unit only: its owner, operator, plant and
// characteristics) and section 2.0 (the fuels listed), runs the calculation
// with reportflag 1, writes section 7.0 (the counts of units with the
// evaluated SO2 control, particulate control and both) and closes the pages.
// reportflag is 0 again at its end.
void cmdreport_Click(EvaluationContext& c);

// Appends each line of the text (ending at CR, LF or CR LF) through addline,
// so "@NEW PAGE", "Tab(n)" and "#" act as in any report; gives the number
// of lines read.
int add_definitions(database::ReportBuffer& report, std::string_view text);

// The button "I need help understanding these terms.": the title
// "  A Listing of Important Terms and Their Definitions" and an empty second
// title line, every line of definitions.txt in the program folder (its name
// found in any case), a page break and the end marker. A file that cannot be
// read gives one line that says so in its place.
void Command3_Click(EvaluationContext& c);

}  // namespace evaluation
