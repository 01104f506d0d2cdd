#pragma once
// The report viewer of the run: its handlers on the run's report buffer,
// printer and host, and the one call with which every report handler shows
// the report it has written.

#include "program/program.h"

namespace program {

// Attaches the viewer's paging, search, printing and saving.
void attach_viewer(Program& program);

// Shows the viewer on the report in the buffer, once the writer has closed
// it with the end marker: a viewer that was closed loads on page 1; an open
// one draws the new report at the page it holds (the last page of a shorter
// report) and comes to the front, its caption kept.
void show_viewer(Program& program);

}  // namespace program
