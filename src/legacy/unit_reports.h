#pragma once
// The legacy unit reports of the older multi-compound data model: the
// monthly plant details, the plant specifications heading, the unit
// description forms and the default data base of field definitions. Each
// writes the report buffer up to its end marker; the caller shows the viewer.

#include <string>
#include <string_view>
#include <vector>

#include "database/error_log.h"
#include "database/report_buffer.h"
#include "database/tables.h"
#include "legacy/options_lines.h"
#include "platform/io_error.h"
#include "platform/progress.h"

namespace legacy {

inline constexpr std::string_view overall_caption = "calculating for compounds";

// "details of plants by month": for plants 1 to 100, unit places 1 to 21,
// months 4 to 6 and fuel slots 1 to 4, a line for each slot with a burn
// above 0. The progress display shows "calculating for compounds" with the
// bar at 100 x the unit place / the number of compounds; with no compounds
// it moves once per plant instead (the plant's share of the 100 plants). A
// unit number outside the unit table is left out with an error-log line.
void cmdoverall(database::ReportBuffer& report, const database::Tables& tables, int compound_count,
                platform::Progress& progress, database::ErrorLog& log);

// "Plants specs report": the title, the option lines, the column heading,
// and a blank line for each entry of the plant list.
void cmdplantspecs(database::ReportBuffer& report, const OptionsInForce& options, int plant_count);

// "Unit description forms": two title lines, then the numbered entries of
// the device list; the buffer's earlier lines beyond are not emptied.
void cmddetailed(database::ReportBuffer& report, const std::vector<std::string>& devices, std::string_view date);

// "show default data base": the field definitions 1 to 450 of the file, as
// far as it goes, without those named "new data", each with its numbers,
// its field list and, when not blank, its last text. A file that cannot be
// read (a missing one among them) writes nothing and gives its error.
[[nodiscard]] platform::IoStatus cmddefdatabase(database::ReportBuffer& report, const std::string& fielddefs,
                                                std::string_view date);

}  // namespace legacy
