/*
 * Builds the shared headings of the bin listings as fixed-width column lines. The device-type
 * heading goes straight to the report, while the species heads are written into a line that the
 * caller appends.
 */
#include "factors/listing_headings.h"

#include <cstdint>
#include <string>

#include "platform/strings.h"

namespace factors {

void add_device_type_heading(database::ReportBuffer& report, int bin) {
    report.addline("");
    database::ColumnLine line(kListingWidth);
    // The sign blank follows the text's own blank, so a bin of 5 appears after two blanks.
    line.put(4, "Emission control device type " + platform::str(static_cast<std::int32_t>(bin)));
    add(report, line);
}

void put_species_heads(database::ColumnLine& line) { line.put(100, " Part.").put(110, " Oxid.").put(120, "Element."); }

database::ColumnLine no_controls_line() {
    database::ColumnLine line(kListingWidth);
    line.put(2, "no specified controls");
    put_species_heads(line);
    return line;
}

}  // namespace factors
