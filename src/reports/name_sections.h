#pragma once
// The numbered names of the unit database as the maintainer listings show
// them: the model categories of each group and the lists of names the plants
// specified, in the order both the names listing and the data scan summary
// write them.

#include <array>
#include <string>

#include "database/tables.h"

namespace reports {

inline constexpr const char* kFuelNamesTitle = "  A LISTING OF FUEL NAMES WITH NUMBERS";

enum class NameSource { boiler_categories, so2_categories, pm_categories, boilers, noxs, pms, scrubs };

struct NameSection {
    NameSource source;
    const char* title;
    // The column heading of the names listing and of the data scan summary.
    const char* names_heading;
    const char* scan_heading;
};

inline constexpr std::array<NameSection, 7> kNameSections{{
    {NameSource::boiler_categories, "  A LISTING OF BOILER NAMES WITH NUMBERS",
     " NUMBER       BOILER AND NOX CONTROL NAME__________________",
     " NUMBER       BOILER AND NOX CONTROL NAME           MW Total"},
    {NameSource::so2_categories, "  A LISTING OF SO2 CONTROLS WITH NUMBERS",
     " NUMBER       SO2 CONTROLS NAME__________________", " NUMBER       SO2 CONTROLS NAME__________________"},
    {NameSource::pm_categories, "  A LISTING OF PARTICULATE CONTROLS WITH NUMBERS",
     " NUMBER       PARTICULATE CONTROLS NAME__________________",
     " NUMBER       PARTICULATE CONTROLS NAME__________________"},
    {NameSource::boilers, "  A LISTING OF SPECIFIED BOILERS", " NUMBER       BOILER'S NAMES__________________",
     " NUMBER       BOILER'S NAMES__________________"},
    {NameSource::noxs, "  A LISTING OF SPECIFIED NOX CONTROLS", " NUMBER       NOX CONTROLS NAME__________________",
     " NUMBER       NOX CONTROLS NAME                  MegaWatt "},
    {NameSource::pms, "  A LISTING OF SPECIFIED PARTICULATE CONTROLS",
     " NUMBER       PARTICULATE CONTROLS NAME__________________",
     " NUMBER       PARTICULATE CONTROLS NAME__________________"},
    {NameSource::scrubs, "  A LISTING OF SPECIFIED SCRUBBER CONTROLS",
     " NUMBER       SCRUBBER CONTROLS NAME__________________",
     " NUMBER       SCRUBBER CONTROLS NAME__________________"},
}};

// The last index a section lists: 30 for each category group, 300 for the
// specified boilers, the count in element 0 for the other name lists.
[[nodiscard]] int last_index(const database::Tables& tables, NameSource source);

// Name i of a section: a category's whole 25-character name, or the name
// as specified.
[[nodiscard]] std::string section_name(const database::Tables& tables, NameSource source, int i);

}  // namespace reports
