#pragma once
// The menu items of the older data model that only show a list of the main
// window, or say that it is empty.

#include <string_view>

#include "platform/host.h"
#include "platform/list_box.h"

namespace legacy {

inline constexpr std::string_view problem_title = "Problem with request....";
inline constexpr std::string_view no_compounds_message =
    "You have no compounds in your list for this project!\n Try adding compounds or loading a compound list.";
inline constexpr std::string_view no_devices_message =
    "You have no control devices in your list for this project!\n Try adding compounds or loading a compound list.";

// Which hidden list the items last showed: 1 the plant list, 2 the compound
// or the device list. It is kept apart from the selected unit, which these
// items never change.
struct ListChoice {
    int selunit = 0;
};

// "Edit selected unit properties": shows the plant list; choice 1.
void cmdeditprop(platform::ListBox& List3, ListChoice& choice);
// "Select compound in list": shows the compound list (choice 2), or says
// that it is empty and changes nothing.
void cmdselcompd(platform::ListBox& List1, ListChoice& choice, platform::Host& host);
// "Select control device": the same with the device list.
void cmdseld(platform::ListBox& List2, ListChoice& choice, platform::Host& host);

}  // namespace legacy
