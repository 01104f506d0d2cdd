/*
 * Writes into lines that already lie at the top of the report, after the later sections are in
 * place. The line counter is moved back to 3, the summary is appended with the usual calls, and
 * the counter is put back. The text comes from the evaluation boxes, the uncontrolled result cells
 * and the species amounts in the emission table, which the calculation must have filled
 * beforehand. The fuel rows printed and the room checked rest on one test of the box text, so both
 * agree on the number of lines.
 */
#include "evaluation/executive_summary.h"

#include <array>
#include <string>
#include <string_view>

#include "database/column_line.h"
#include "database/number_formats.h"
#include "evaluation/evaluation.h"
#include "evaluation/uncertainty.h"
#include "platform/datetime.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace evaluation {
namespace {

constexpr std::string_view rule = "___________________________________________________________________";

// These 34 entries, with the two rules and the five lines between them, make the 41 contents lines
// counted in summary_lines. A line added or removed here needs the same change to the 64 there, or
// the room check in executive_summary no longer matches what is written.
constexpr std::array<std::string_view, 34> contents{
    " EXECUTIVE SUMMARY....................... (above)",
    " 1.0 UNIT CHARACTERIZATION DATA PROVIDED BY THE PLANT",
    " 2.0 THE COAL BURN DATA INPUT FOR CHARACTERIZATION",
    " 3.0 EVALUATION OF CURRENT FURNACE/BOILER MERCURY CONTROLS",
    "    3.1 Fuel 1",
    "       3.1.1 Summary of fuel 1 current control performance",
    "       3.1.2 Emission control device background bin information",
    "       3.1.3 Confidence limit discussion for control device performance",
    "    3.2 Fuel 2 ...if used.  Similar to fuel 1.",
    " 4.0  EVALUATION OF PROPOSED (Future) FURNACE/BOILER MERCURY CONTROLS",
    "    4.1 Fuel 1",
    "       4.1.1 Summary of fuel 1 future control performance",
    "       4.1.2 Summary of fuel 1 control evaluation",
    "       4.1.3 Emission control device background bin information",
    "       4.1.4 Confidence limit discussion for control device performance",
    "    4.2 fuel 2 ...if used.  Similar to fuel 1.",
    " 5.0 SUMMARY OF THE ESTIMATED EFFECTIVENESS OF THE CONTROLS",
    "    5.1. Speciated comparison of current and proposed controls for fuel 1",
    "    5.2. Speciated comparison of current and proposed controls for fuel 2",
    "    5.3. Speciated comparison of current and proposed controls for fuel 3",
    "    5.4. Speciated comparison of current and proposed controls for fuel 4",
    "    5.5. All Fuel Speciated comparison",
    " 6.0  EVALUATION OF UNCERTAINTY IN THE ESTIMATED EFFECTIVENESS OF THE CONTROLS",
    "    6.1 Introductory Discussion ",
    "    6.2 Bin method estimate of confidence limits",
    "    6.3 Bin method confidence limits with bin selection uncertainty",
    "    6.4 Alternative method of estimating emission modification factors (method 2)",
    "      6.4.1 Fuel 1",
    "         a. Estimate of fraction removed for each species",
    "         b. Estimate of speciation for fuel and Furnace/boiler",
    "         c. Combined factors a+b for control effectiveness",
    "         d. Confidence limits for method 2 emission modification factors",
    "      6.4.2 Fuel 2....if used.  Similar to fuel 1.",
    " 7.0 IDENTIFICATION OF EXISTING UNITS WITH SIMILAR CONTROLS  ",
};

// A label followed by 100 columns with one entry written in them.
void add_row(database::ReportBuffer& report, std::string_view label, int column, std::string_view entry) {
    database::add_labelled(report, label, 100, {{column, entry}});
}

}  // namespace

// The inner call passes the box text and so picks the overload for a string; it does not call
// itself.
bool listed_fuel(const Form1_form& form, int slot) { return listed_fuel(form.Combo2[slot].text()); }

// Counts boxes, not distinct fuels: the same fuel in two boxes gives two rows, as in
// add_fuel_table.
int listed_fuel_rows(const Form1_form& form) {
    int rows = 0;
    for (int i = 0; i < 4; ++i) rows += listed_fuel(form, i) ? 1 : 0;
    return rows;
}

void add_fuel_table(database::ReportBuffer& report, const Form1_form& form) {
    report.addline(" Type of fuel                 dry tons/month      Mercury conc (ppmw)   ");
    for (int i = 0; i < 4; ++i) {
        // A skipped box leaves no blank row, so fuels in boxes 0 and 2 stand on adjacent lines.
        if (!listed_fuel(form, i)) continue;
        database::ColumnLine line(100);
        line.put(2, form.Combo2[i].text()).put(30, form.Text2[i].text()).put(50, form.Text1[i].text());
        database::add(report, line);
    }
}

void executive_summary(EvaluationContext& c, EmissionTable& emissiontable) {
    if (c.options.reportflag != 1) return;
    const Form1_form& f = c.form;
    // Two listed fuels need 3 + 66 = 69 lines, which fit a block ending at 70; four need 71. The 0
    // that cmdreport_Click leaves in summary_block fails this test for every fuel count.
    if (c.state.summary_block < 3 + summary_lines(listed_fuel_rows(f))) return;
    database::ReportBuffer& report = c.report;
    const int kept = report.linecount;
    report.linecount = 3;

    report.addline("EXECUTIVE SUMMARY       " + platform::date_text(c.host.now()));
    report.addline(std::string(rule) + " ");
    report.addline("The following proposed system was evaluated. ");
    report.addline("   Furnace/boiler type:  " + f.Combo3[0].text());
    report.addline("   Furnace/boiler NOx control:  " + f.Combo3[3].text());
    report.addline("   Furnace/boiler particulate control:  " + f.Combo3[1].text());
    report.addline("   Furnace/boiler sulfur control:  " + f.Combo3[2].text());
    report.addlines({" ", "The following coal data were used in the evaluation. ", " "});
    add_fuel_table(report, f);
    report.addline("   ");

    const std::string word = c.state.unit_word();
    double hgtotal = 0;
    // Cells 0, 4, 8 and 12 are the uncontrolled amounts of the four fuels. The total is read back
    // from the displayed captions, so it carries their rounding and their unit.
    for (int i = 0; i < 4; ++i) hgtotal += platform::val(f.Label3[4 * i].caption);
    report.addline("The total mercury in the fuels is " + platform::format(hgtotal, "####.####") + " " + word + ".");
    report.addlines({" ", "Summary of Air Emissions from the Evaluated Unit.",
                     "                                    Hg air emissions   "});
    report.addline("                                      (" + word + ")       ");
    // A reference into the table, so the sums remain there after the return. Slot 4 lies outside
    // the loop over fuels 0 to 3 and is cleared first, so a second run does not add to the first.
    // All four slots are added, whether or not their fuel is listed.
    auto& sums = emissiontable[1][4];
    double e = 0;
    for (std::size_t s = 1; s <= 3; ++s) {
        sums[s] = 0;
        for (std::size_t i = 0; i < 4; ++i) sums[s] += emissiontable[1][i][s];
        e += sums[s];
    }
    using database::fmtvalue;
    add_row(report, " Particulate bound Hg   ", 13, fmtvalue(sums[1]));
    add_row(report, " Oxidized Hg      ", 19, fmtvalue(sums[2]));
    add_row(report, " Elemental Hg     ", 19, fmtvalue(sums[3]));
    add_row(report, "                  ", 19, "___________");
    add_row(report, " Total Hg         ", 19, fmtvalue(e));
    // With 10 in the fuels and 2.5 emitted the entry is 100 * (10 - 2.5) / 10 = 75, which needs
    // both amounts in the same unit. Without mercury in the fuels the label stands alone, since
    // the division would be by zero.
    add_row(report, "System Percent Control ", 9, hgtotal > 0 ? fmtvalue(100 * (hgtotal - e) / hgtotal) : "");

    report.addline(std::string(rule) + " ");
    report.addlines({" ", " ", "@NEW PAGE", " ", "  Report TABLE OF CONTENTS"});
    report.addline(rule);
    for (std::string_view line : contents) report.addline(line);

    // Section 7.0 is appended after this; with the counter left at the end of the contents it
    // would overwrite the report's earlier sections.
    report.linecount = kept;
}

}  // namespace evaluation
