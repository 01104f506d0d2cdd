#include "factors/table_types.h"

namespace factors {

database::emfactorrec emfactor_row(const EmfactorTable& emfactor, int category, int group) {
    if (!EmfactorTable::in_bounds(category, group)) return {};
    return emfactor(category, group);
}

}  // namespace factors
