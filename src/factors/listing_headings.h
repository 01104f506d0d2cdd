#pragma once
// The headings that the bin listings share: the device-type heading that
// opens every bin, the species heads and the line of the unity bin. The
// lines are 140 columns wide, written through the report column writer.

#include "database/column_line.h"
#include "database/report_buffer.h"

namespace factors {

// The width of a bin listing's lines.
inline constexpr int kListingWidth = 140;

// Appends the first two heading lines of a bin listing: an empty line and
// "Emission control device type " with the bin in sign-blank form at column 4.
void add_device_type_heading(database::ReportBuffer& report, int bin);

// The species heads " Part.", " Oxid." and "Element." at 100, 110 and 120.
void put_species_heads(database::ColumnLine& line);

// The one line that the unity bin lists: "no specified controls" and the
// species heads.
[[nodiscard]] database::ColumnLine no_controls_line();

}  // namespace factors
