/*
 * Maps each kind of name list to its last index and to the lookup of a single name, so that a
 * listing can loop over any section without knowing which table holds it. The two switches must
 * cover the same sources.
 */
#include "reports/name_sections.h"

#include "factors/table_types.h"

namespace reports {

int last_index(const database::Tables& t, NameSource source) {
    switch (source) {
        case NameSource::boiler_categories:
        case NameSource::so2_categories:
        case NameSource::pm_categories: return database::kCategories;
        case NameSource::boilers: return database::kReportedNames;
        case NameSource::noxs: return database::name_count(t.noxs);
        case NameSource::pms: return database::name_count(t.pms);
        case NameSource::scrubs: return database::name_count(t.scrubs);
    }
    // Reached only with a value outside the enumeration. A last index of 0 makes a loop that
    // starts at 1 do nothing. Leaving out a default case lets compilers warn when a new source is
    // not handled.
    return 0;
}

std::string section_name(const database::Tables& t, NameSource source, int i) {
    switch (source) {
        case NameSource::boiler_categories: return t.emfactor(i, factors::kBoilerGroup).efname.str();
        case NameSource::so2_categories: return t.emfactor(i, factors::kSo2Group).efname.str();
        case NameSource::pm_categories: return t.emfactor(i, factors::kPmGroup).efname.str();
        case NameSource::boilers: return t.boilers(i);
        case NameSource::noxs: return t.noxs(i);
        case NameSource::pms: return t.pms(i);
        case NameSource::scrubs: return t.scrubs(i);
    }
    return {};
}

}  // namespace reports
