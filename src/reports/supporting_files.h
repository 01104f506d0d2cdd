#pragma once
// The supporting files reference: a fixed text for maintainers on which
// routine reads which raw input file into which tables, how the bin table is
// filled, which spreadsheets the raw files came from, which tables the area
// reports fill, which working files the program writes and which help notes
// exist. It reads no data.

#include "database/report_buffer.h"

namespace reports {

// Writes the text into the buffer from line 2 (line 1 stays empty), closed
// with the end marker; the caller shows the viewer.
void cmdsupport(database::ReportBuffer& report);

}  // namespace reports
