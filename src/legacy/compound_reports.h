#pragma once
// The reports of the compound model: the compound list, the coal emission
// factors by plant, the national emissions by unit type, and the listings
// of concentrations and emissions. Each writes the report buffer up to its
// end marker; the caller shows the viewer. A report that names the selected
// compound writes nothing when none is selected and returns the message
// that says so.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/error_log.h"
#include "database/report_buffer.h"
#include "legacy/compound_model.h"
#include "legacy/compound_registry.h"
#include "legacy/fuel_data_loaders.h"
#include "legacy/options_lines.h"

namespace legacy {

// The main window's lists that the reports read, item by item.
struct ReportLists {
    std::vector<std::string> compounds;  // List1
    std::vector<std::string> devices;    // List2
    int plant_count = 0;                 // entries of the plant list List3
    std::vector<std::string> pm_names;   // List6
    std::vector<std::string> so2_names;  // List7
};

// What the compound reports read.
struct CompoundReportInput {
    const CompoundRegistry& registry;
    const CompoundModel& model;
    const ConcentrationRanges& concrange;
    const ReportLists& lists;
    const OptionsInForce& options;
    int selcompound = 0;
    std::string date;  // mm-dd-yyyy
};

inline constexpr std::string_view no_compound_selected =
    "No compound is selected. Select a compound in the compound list first.";

inline constexpr std::string_view unitcon_message =
    "This compound is not present in the original fuel data base.  It may originate as a product of combustion.  "
    "The estimated combustion emissions are based upon measured stack emissions rather than measured fuel "
    "concentrations and control devices. ";

// The particulate row of a particulate code (6, 7, 12, 21 and 1 give 2, 3,
// 4, 5 and 1; others 0) and the SO2 row of a scrubber code (5 and 25 give 1
// and 2; others 0).
[[nodiscard]] int particulate_row(int pmcode);
[[nodiscard]] int so2_row(int scrubcode);

// "List of compounds".
void cmdcompdnumb(database::ReportBuffer& report, const CompoundReportInput& in);
// "Plant coal emission factors": a line for each plant-list position whose
// unit row gives a coal emission above 0.
[[nodiscard]] std::optional<std::string> cmdplantemisfacts(database::ReportBuffer& report,
                                                           const CompoundReportInput& in);
// "Summary units and controls": a line for each unit type (device, fuel,
// particulate row, SO2 row) with a summed emission above 0; the national
// unit count adds the counts of all types visited. The type tables are as
// large as the lists they are listed by; a unit whose device entry lies
// outside the device list is left out of the types with an error-log line.
[[nodiscard]] std::optional<std::string> cmdsummunits(database::ReportBuffer& report, const CompoundReportInput& in,
                                                      database::ErrorLog& log);
// "compounds in oil and gas": title block and headings only.
void cmdconcs(database::ReportBuffer& report, const CompoundReportInput& in);
// "Analysis of combustion data": the highest concentration of each compound
// in the coal, oil and gas slots. It does not empty the buffer first.
void cmdemisdataq(database::ReportBuffer& report, const CompoundReportInput& in);
// "compounds in combustion gas": the numbered compound list.
void cmdwasteconc(database::ReportBuffer& report, const CompoundReportInput& in);
// "compound concentrations in fuel": title block and headings only.
[[nodiscard]] std::optional<std::string> cmdwastedes(database::ReportBuffer& report, const CompoundReportInput& in);

}  // namespace legacy
