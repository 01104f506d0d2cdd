/*
 * Makes a list of the main window visible and records the choice in ListChoice; the compound and
 * device items share one helper, which answers an empty list with a message box instead.
 */
#include "legacy/hidden_items.h"

namespace legacy {
namespace {

void show_list(platform::ListBox& list, ListChoice& choice, platform::Host& host, std::string_view empty_message) {
    if (list.list_count() == 0) {
        host.msgbox(empty_message, platform::vbQuestion | platform::vbDefaultButton2, problem_title);
        return;
    }
    list.visible = true;
    choice.selunit = 2;
}

}  // namespace

void cmdeditprop(platform::ListBox& List3, ListChoice& choice) {
    // Unlike the other two items, this one shows its list even when it is empty.
    List3.visible = true;
    choice.selunit = 1;
}

void cmdselcompd(platform::ListBox& List1, ListChoice& choice, platform::Host& host) {
    show_list(List1, choice, host, no_compounds_message);
}

void cmdseld(platform::ListBox& List2, ListChoice& choice, platform::Host& host) {
    show_list(List2, choice, host, no_devices_message);
}

}  // namespace legacy
