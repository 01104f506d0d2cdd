/*
 * Builds two separate reports in the context's one report buffer, each starting it anew and
 * closing it with the end marker. The long report is put together in order: a block of empty
 * lines, the plant and fuel sections, what the calculation appends while reportflag is 1, and last
 * the counts of similar units. The end of the block is handed over in summary_block, because the
 * summary is written from within the calculation and has to know its room. The other report copies
 * a text file line by line.
 */
#include "evaluation/long_report.h"

#include <algorithm>
#include <optional>
#include <string>

#include "database/tables.h"
#include "evaluation/evaluation.h"
#include "evaluation/executive_summary.h"
#include "factors/unit_description.h"
#include "platform/format.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/text_input.h"

namespace evaluation {
namespace {

// A number that names no unit in the table does not stop the section: it is then written from a
// default record.
void unit_section(database::ReportBuffer& report, const database::Tables& t, int u) {
    // Element 0 holds the unit count, not a unit.
    const database::unitcrec unit = u >= 1 && decltype(t.unitc)::in_bounds(u) ? t.unitc(u) : database::unitcrec{};
    report.addlines({"@NEW PAGE", "1.0 UNIT CHARACTERIZATION DATA PROVIDED BY THE PLANT",
                     "   This section presents data provided by the plant, ",
                     "together with how the data were used to model the plant.", "  "});
    factors::add_unit_identification(report, t, unit);
    report.addlines({" ", "__Unit Characteristics Specified by the Plant"});
    factors::add_specified_characteristics(report, t, unit);
    report.addlines({" ", "__Unit Characteristics for Modeling "});
    factors::add_model_categories(report, t, unit);
}

void fuel_section(database::ReportBuffer& report, const Form1_form& f) {
    report.addlines({"@NEW PAGE", "2.0 THE COAL BURN DATA INPUT FOR CHARACTERIZATION",
                     "   This section presents the fuel types, amounts, and mercury content",
                     "that are the basis of the emission estimation procedures.  These data",
                     "may differ from the reported data in the base year of 1999.", " "});
    add_fuel_table(report, f);
    report.addline("   ");
}

void similar_units_section(database::ReportBuffer& report, const database::Tables& t, const Form1_form& f) {
    report.addlines({"@NEW PAGE", "7.0 IDENTIFICATION OF EXISTING UNITS WITH SIMILAR CONTROLS",
                     "   The purpose of this section is to identify existing units or previous units",
                     "that have controls that are similar to the emission control set that is under", "evaluation.",
                     "  "});
    // List positions are compared directly with the category numbers in the unit records, so
    // position n of each box has to stand for category n.
    const int s = f.Combo3[2].list_index();
    const int p = f.Combo3[1].list_index();
    int ns = 0;
    int np = 0;
    int nb = 0;
    // The count is capped at the table size, so a larger stored count cannot lead the loop past
    // the last element.
    const int units = std::min(t.unit_count(), static_cast<int>(database::kUnits));
    for (int k = 1; k <= units; ++k) {
        const database::unitcrec& unit = t.unitc(k);
        ns += unit.so2 == s ? 1 : 0;
        np += unit.pm == p ? 1 : 0;
        // A unit that matches both is counted in all three numbers. With (so2, pm) of (2, 1), (2,
        // 3) and (0, 1) against s = 2 and p = 1, ns is 2, np is 2 and nb is 1. The evaluated unit
        // itself counts too if its record matches.
        nb += unit.so2 == s && unit.pm == p ? 1 : 0;
    }
    report.addline("For the scrubber control of " + platform::rtrim(f.Combo3[2].text()) + ", there are " +
                   platform::format(ns, "###") + " units that have similar controls. ");
    report.addline("For the particulate control of " + platform::rtrim(f.Combo3[1].text()) + ", there are " +
                   platform::format(np, "###") + " units that have similar controls. ");
    report.addline("For both the scrubber control and the particulate control together, there are " +
                   platform::format(nb, "##0") + " units ");
    report.addlines({"that have similar controls. ", " "});
}

}  // namespace

int reserved_block_end(int fuel_rows) { return std::max(70, 3 + summary_lines(fuel_rows)); }

void cmdreport_Click(EvaluationContext& c) {
    database::ReportBuffer& report = c.report;
    const Form1_form& f = c.form;
    report.start_with_title_block(2);
    report.set_line(1, "An Evaluation of a Control Alternative for an Electric Utility Furnace");
    // The block stays empty until the report run of the calculation writes
    // the executive summary into it.
    const int block = reserved_block_end(listed_fuel_rows(f));
    for (int k = 2; k <= block; ++k) report.set_line(k, {});
    report.linecount = block;

    if (c.state.newunit != 1) unit_section(report, c.tables, c.state.unit);
    fuel_section(report, f);

    // However the report ends, later runs of the calculation are ordinary
    // recalculations again, which write nothing into a report.
    struct EndReportRun {
        EvaluationContext& c;
        // Runs on a normal return, after section 7.0 and the end marker, and also when an
        // exception leaves the function, so the flag cannot stay set.
        ~EndReportRun() {
            c.options.reportflag = 0;
            c.state.summary_block = 0;
        }
    } end_report_run{c};
    c.options.reportflag = 1;
    // Needed before calculates as much as the flag is: with summary_block at 0 executive_summary
    // would return without writing.
    c.state.summary_block = block;
    calculates(c);
    similar_units_section(report, c.tables, f);
    report.addline("#");
}

int add_definitions(database::ReportBuffer& report, std::string_view text) {
    // The views point into the caller's text, which must stay alive and unchanged until the loop
    // is done.
    const std::vector<std::string_view> lines = platform::split_line_views(text);
    for (std::string_view line : lines) report.addline(line);
    return static_cast<int>(lines.size());
}

void Command3_Click(EvaluationContext& c) {
    database::ReportBuffer& report = c.report;
    report.start_with_title_block(2);
    report.set_line(1, "  A Listing of Important Terms and Their Definitions");
    const std::string& folder = c.folders.programdir;
    std::optional<std::string> path = platform::find_file_case_insensitive(folder, definitions_file);
    std::optional<std::string> text = path ? platform::read_text_file(*path) : std::nullopt;
    // A file that is not found and one that cannot be read both end in the message below. An empty
    // file counts as read and gives no message.
    if (text)
        (void)add_definitions(report, *text);
    else
        report.addline("The terms and definitions (" + std::string(definitions_file) +
                       ") cannot be read in the program folder " + folder + ".");
    report.addline("@NEW PAGE");
    report.addline("#");
}

}  // namespace evaluation
