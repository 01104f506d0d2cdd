#pragma once
// The area frame of the main window ("Select the area for emissions"): the
// state list, the region list whose selection selects the states of its
// regions, the buttons ALL, NONE and OK, and the two lists whose pick puts
// one particulate or SO2 category in place of every unit's own.

#include "estimate/area_report.h"
#include "platform/frame.h"
#include "platform/list_box.h"

namespace estimate {

// The frame's controls, as the main window holds them.
struct AreaFrame {
    platform::Frame& Frame4;
    platform::ListBox& List12;       // states: code, "   (", region in three characters, ")"
    platform::ListBox& List13;       // "Region" and 1 to 10; item k is region k + 1
    platform::ListBox& List15;       // particulate substitute
    platform::ListBox& List16;       // SO2 substitute
    const platform::ListBox& List6;  // "no spec." and the particulate categories
    const platform::ListBox& List7;  // "no spec." and the SO2 categories

    // "Report by region" and "Report by state": refills the substitute lists
    // from the category lists (so none is picked) and shows the frame; the
    // picked states and regions stay.
    void open();
    // A change of the region list's selection: clears the states, then
    // selects every state whose region is that of a selected region item.
    void List13_Click();
    // "ALL": selects every region, one after the other.
    void Command16_Click();
    // "NONE": clears every state, then every region.
    void Command17_Click();
    // "OK" before the report: hides the frame and gives the choice made.
    [[nodiscard]] AreaSelection take_selection();
};

}  // namespace estimate
