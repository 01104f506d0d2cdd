#pragma once
// The plant and unit picked in the main window, which the unit reports and
// the evaluation window read, and where the plant search stands.

namespace ui {

// From start-up until the first pick the plant is 1 and the unit 0.
struct Selection {
    int selplant = 1;   // the plant's place in the plant list plus 1
    int selunitno = 0;  // the unit's place in its plant, 1 to 35
    int selunit = 0;    // the unitc index of the unit
    // The plant-list place, counted from 1, of the last entry the search
    // reached; 0 means before the first entry.
    int searchpos = 0;
};

}  // namespace ui
