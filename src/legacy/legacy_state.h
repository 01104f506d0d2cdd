#pragma once
// The state of the hidden compound and data-set features for one run of the
// program: the compound registry and emission factors, the concentration
// ranges, the compound model's units and factor sets, the selected
// compound, the record editor with its window, and the hidden list choice.
// All of it starts empty; nothing reads it at start-up.

#include "legacy/compound_model.h"
#include "legacy/compound_registry.h"
#include "legacy/fuel_data_loaders.h"
#include "legacy/hidden_items.h"
#include "legacy/record_editor.h"

namespace legacy {

struct LegacyState {
    CompoundRegistry registry;
    ConcentrationRanges concrange;
    CompoundModel model;
    // The compound the compound reports name; no operation sets it, so it
    // stays 0 (none) unless a caller does.
    int selcompound = 0;
    ListChoice list_choice;
    RecordEditor editor;
    frmedit_form frmedit;
};

}  // namespace legacy
