#pragma once
// The lists of the year's emissions by area: one line for each state of the
// state list or each region 1 to 10 with its short tons of mercury and their
// species, and the list of every plant beside the total of its state.

#include <string>
#include <vector>

#include "estimate/plant_emissions.h"
#include "estimate/report_context.h"
#include "estimate/unit_estimate.h"

namespace estimate {

enum class AreaKind { state, region };

// Writes the state list (54 lines: positions 1 to 54 of the state list) or
// the region list (10 lines) into the buffer, closed with the end marker.
// A unit counts in the area of the last state code that contains its
// plant's state; a unit whose state no code contains counts nowhere. In the
// region list a state whose region is not 1 to 10 counts in the national
// totals only. The region list shows the progress display with its own
// caption; the state list keeps the caption the display has, so its caller
// shows the display. The caller hides the area frame and shows the viewer.
void area_list(Estimator& estimator, const std::vector<std::string>& state_items, AreaKind kind,
               const ReportContext& context);

// Writes the list of plants 1 to the plant count with their state, their
// tons and their state's, latitude, longitude, the state's count of unit
// fuels and the plant code, closed with the end marker; stores each plant's
// tons and state position in columns 0 and 4 of the plant emissions.
void plant_list(Estimator& estimator, const std::vector<std::string>& state_items, const ReportContext& context,
                PlantEmissions& plantemissions);

}  // namespace estimate
