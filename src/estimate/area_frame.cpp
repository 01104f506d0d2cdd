/*
 * Carries the user's choice from the area frame's list boxes to the area report. Opening refills
 * the substitute lists, clicks on regions mark states, and confirming packs the states and the two
 * substitutes into one selection. The regions themselves are not passed on; they count only
 * through the states they marked.
 */
#include "estimate/area_frame.h"

#include "platform/strings.h"

namespace estimate {

namespace {

void copy_items(const platform::ListBox& from, platform::ListBox& to) {
    to.clear();
    for (int i = 0; i < from.list_count(); ++i) to.add_item(from.list(i));
}

// The category a substitute list's pick names: its place, 0 for "no spec."
// or no pick.
int substitute(const platform::ListBox& list) { return list.list_index() > 0 ? list.list_index() : 0; }

}  // namespace

void AreaFrame::open() {
    copy_items(List6, List15);
    copy_items(List7, List16);
    Frame4.visible = true;
}

void AreaFrame::List13_Click() {
    for (int i = 0; i < List12.list_count(); ++i) List12.set_selected(i, false);
    for (int k = 0; k < List13.list_count(); ++k) {
        if (!List13.selected(k)) continue;
        // Two characters of code and the four of "   (" put the region at position 7. In "AL   (
        // 4)" it reads as 4, which item k = 3 selects.
        for (int i = 0; i < List12.list_count(); ++i)
            if (platform::val(platform::mid(List12.list(i), 7, 3)) == k + 1) List12.set_selected(i, true);
    }
}

void AreaFrame::Command16_Click() {
    for (int k = 0; k < List13.list_count(); ++k) List13.set_selected(k, true);
}

void AreaFrame::Command17_Click() {
    for (int i = 0; i < List12.list_count(); ++i) List12.set_selected(i, false);
    for (int k = 0; k < List13.list_count(); ++k) List13.set_selected(k, false);
}

AreaSelection AreaFrame::take_selection() {
    Frame4.visible = false;
    AreaSelection s;
    for (int i = 0; i < List12.list_count(); ++i) {
        s.state_items.push_back(List12.list(i));
        s.selected.push_back(List12.selected(i));
    }
    s.pm_substitute = substitute(List15);
    s.so2_substitute = substitute(List16);
    return s;
}

}  // namespace estimate
