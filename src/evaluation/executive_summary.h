#pragma once
// The executive summary and the table of contents of the long evaluation
// report. The report run of the calculation writes them last, when the
// report's sections already stand in the buffer, into the block of lines
// that the long report keeps free at the top of the report for them.

#include "database/report_buffer.h"
#include "evaluation/emission_table.h"
#include "evaluation/evaluation_window.h"

namespace evaluation {

struct EvaluationContext;

// Whether the report lists fuel box `slot`: its text does not begin with the
// four capitals "NONE" ("none" or " NONE" is listed).
[[nodiscard]] bool listed_fuel(const Form1_form& form, int slot);
[[nodiscard]] int listed_fuel_rows(const Form1_form& form);

// The head " Type of fuel  dry tons/month  Mercury conc (ppmw)" and one row
// for each listed fuel: in 100 columns the fuel box text from column 2, the
// tons box text from 30 and the ppm box text from 50, each as typed, a later
// one overwriting the end of a longer earlier one.
void add_fuel_table(database::ReportBuffer& report, const Form1_form& form);

// The lines that the summary and contents take with `fuel_rows` fuels
// listed: 12 + rows of summary, 11 of air emissions and 41 of contents.
[[nodiscard]] constexpr int summary_lines(int fuel_rows) { return 64 + fuel_rows; }

// The last step of the report run (reportflag 1): sums the evaluated
// species of the four slots into emissiontable column 1, slot 4, and writes
// the summary of the proposed system, its fuels, its air emissions and the
// contents from line 4 on; the line count stays as it was, so the report
// goes on behind its own last line. The lines go only into the block that
// the long report keeps free (EvaluationState::summary_block): without one
// large enough, no summary is written rather than one over the report's own
// lines. Outside the report run nothing is written.
void executive_summary(EvaluationContext& c, EmissionTable& emissiontable);

}  // namespace evaluation
