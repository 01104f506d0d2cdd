#pragma once
// The unit-type census: the units of the database counted by fuel, boiler/NOx
// category, particulate and SO2 control category and capacity class, with the
// kg of mercury in the fuel each cell's units burned in the year; and its
// three-section report (the census table, the units with their cell numbers,
// the cells with their bins and emitted mercury). While it lists the cells it
// adds a unit-configuration row to the bin table for each cell that no row
// matches; the row names bin 90, so no later lookup gives another bin or
// factor than before the census.

#include <functional>
#include <string_view>

#include "database/error_log.h"
#include "database/report_buffer.h"
#include "database/tables.h"
#include "platform/progress.h"

namespace factors {

// Writes the main window's caption line, which the census sets once its
// counting is done.
using CaptionLine = std::function<void(std::string_view)>;

// The NOx text of a boiler/NOx name: "SCR", "SNCR", "NONOX" or "NOX", the
// first that the name contains, else two blanks.
[[nodiscard]] std::string_view nox_text(std::string_view name);

// The capacity class of a unit: 1 up to 100 MW, 2 up to 600 MW, 3 above.
[[nodiscard]] int capacity_class(float mw);

// "unit type report": rebuilds bincount (all planes) and binmercury from the
// units, their plants' fuel slots and their monthly fuel use, writes the
// report into the buffer (the caller shows the viewer) and adds the
// unit-configuration rows. A unit counts once for every fuel code of its
// plant; its mercury only for the fuel it burned. Cells with a category 0
// and census fuel slots 26 to 50 are counted but not listed. What the
// tables cannot hold is left out with an error-log line: a unit whose plant
// or category lies outside the census, a 51st fuel code, a cell for which no
// unit-configuration row is free. A unit whose three categories are all 0 is
// counted in its capacity plane only, since plane 0 of that cell holds the
// slot's fuel code. Fuel use is listed for codes 1 to 1000 (a higher code
// still counts in its cell), bituminous use for every unit that burned it.
// The progress display shows "calculating unit type data " and moves per
// unit and per census fuel slot; it is done at the end.
void cmdunittype(database::ReportBuffer& report, database::Tables& tables, database::ErrorLog& log,
                 platform::Progress& progress, const CaptionLine& caption_line);

}  // namespace factors
