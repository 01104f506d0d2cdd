/*
 * Turns a lookup that can miss into a row returned by value, so callers have no pointer to test.
 */
#include "factors/table_types.h"

namespace factors {

database::emfactorrec emfactor_row(const EmfactorTable& emfactor, int category, int group) {
    const database::emfactorrec* row = emfactor.find(category, group);
    return row != nullptr ? *row : database::emfactorrec{};
}

}  // namespace factors
