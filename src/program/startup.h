#pragma once
// Start-up: the start procedure Main, which shows the About box as a splash,
// loads the working files with progress texts, fills the main window's lists
// and shows it; the main window's Load event with author, which hides the
// maintainer menus, and loadinitial, which reads states.prn with its folder
// search. Nothing here writes a working file, except that a save an earlier
// run left half-done is finished or undone before anything is read.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/program.h"
#include "ui/main_window.h"

namespace program {

// The splash texts of the start-up, in the order Main shows them; the last
// is followed by the analysis row count as " 123".
inline constexpr std::string_view splash_working_files = "Please wait... updating working files....";
inline constexpr std::string_view splash_unit_data = "Please wait... updating unit data....";
inline constexpr std::string_view splash_plant_data = "Please wait... updating plant data....";
inline constexpr std::string_view splash_hg_data = "Please wait... updating Hg measurement data....";
inline constexpr std::string_view splash_hg_done = "Please wait... updated Hg measurement data....";

// The start-up's one message about a save of the working files that an
// earlier run left half-done: finished, undone, or neither (followed by the
// step that failed and recovery_failed_end). folder_in_use_end follows
// "The program folder " and the folder when another copy of the program
// holds the folder's lock for the whole wait; nothing is repaired then.
inline constexpr std::string_view recovery_finished =
    "A save of the working files was interrupted when the program last ran. Every new file had been written "
    "whole, so the save was finished: the working files hold the set that was being saved.";
inline constexpr std::string_view recovery_undone =
    "A save of the working files was interrupted when the program last ran, before every new file had been "
    "written whole, so it was undone: the working files hold the set they held before that save.";
inline constexpr std::string_view recovery_failed =
    "A save of the working files was interrupted when the program last ran, and it could not be finished or "
    "undone: ";
inline constexpr std::string_view recovery_failed_end =
    ". The working files are loaded as they are and may hold new files beside old ones; the next start-up of the "
    "program tries again.";
inline constexpr std::string_view folder_in_use_end =
    " is in use by another copy of the program, which is loading or saving the working files. They are loaded as "
    "they are now, and a save that the other copy left half-done is not repaired.";

// Attaches the main window's Load and Unload: Load runs frmplants_Load;
// closing the main window ends the program at once, saving nothing.
void attach_startup(Program& program);

// The start procedure. Sets programdir to the application folder (with a
// separator appended when missing) and datadir to the same, loads the 22
// working files into the tables while it holds the program folder's lock
// (having first finished or undone a save that an earlier run left
// half-done, which one message tells after the main window shows), fills the fuel, plant and category lists,
// shows the main window and hides the splash, which stays loaded. Pending
// events are processed after each splash text and after fueluse.dat, six
// times in all. A working file that is cut short or garbled leaves out what
// it cannot hold; start-up goes on and then names the file in a message box
// (a missing file loads as empty without a message). When loadinitial ends
// the program, Main returns at once: no further file is read and no window
// is shown.
void Main(Program& program);

// The main window's Load event: author (then show_maintainer_items on a
// maintainers' start), the option defaults that stay in force, loadinitial, the drawing surface and the option lists.
void frmplants_Load(Program& program);

// Hides the 43 maintainer menu items, the button Command2 and the labels
// Label5 and Label11; nothing shows them again (but the unit display shows
// Label11).
void author(ui::frmplants_form& frmplants);

// The menu items that author hides, top menus among them.
[[nodiscard]] std::vector<platform::MenuItem*> author_menus(ui::frmplants_form& frmplants);

// The maintainers' start, after author: shows every menu item that author
// hid, the top menus "Mact floor evaluation" and "Controls", and the button
// "Evaluate new unit controls". What the design disables stays disabled
// ("Units", "Load emission factor data", "Edit wastes set" show greyed);
// what the design hides on its own stays hidden, Label5 and Label11 (the
// import status) among them.
void show_maintainer_items(ui::frmplants_form& frmplants);

// Sets the project options and their copies, hides Check1(1), shows datadir
// in Label6(0), reads states.prn from datadir into the state list List12
// (none selected) and fills the region list List13 with regions 1 to 10.
// When states.prn cannot be opened it sets datadir in turn to the five
// fallback folders and tries again; the sixth failure shows
// "STARTUP DIRECTORY PROBLEM " followed by the folders searched and ends the
// program. programdir does not change; statesdir becomes the folder where
// the file was read.
void loadinitial(Program& program);

// The bytes of states.prn in the folder (its name matched without regard to
// case), or no value when it is not there or cannot be read; `why` then
// gains the reason for a file that is there but cannot be read (a FIFO, a
// device, a file beyond any real size).
[[nodiscard]] std::optional<std::string> read_states(std::string_view folder, std::string& why);

// A state-list item from one field of states.prn: characters 1 to 2 (the
// code), "   (", the region number of characters 4 to 6 in fmtfixed with two
// places, ")". So "AK  10" gives "AK   ( 10)" and a field without a region
// number "XX   (   *)".
[[nodiscard]] std::string state_item(std::string_view record);

}  // namespace program
