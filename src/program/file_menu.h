#pragma once
// The commands of the main window's File menu that start-up brings along:
// the save of the working files, the erase of the tables and Exit.

#include "program/program.h"

namespace program {

// Attaches the save, the erase, Exit and the hidden Return.
void attach_file_menu(Program& program);

// "Save update of processed files in set": writes the working files into
// programdir, each one atomically. When a file cannot be written the save
// stops there and a message box names it; that file and the ones after it
// keep their old contents whole.
void cmdsaveallupdate_Click(Program& program);

// "Erase all data": empties the tables that the imports refill, in memory
// only; the lists of the main window keep what they show.
void cmderase_Click(Program& program);

// "Exit" (and the hidden "Return"): asks "This will end your work session!"
// with OK and Cancel, Cancel the default; OK ends the program without
// saving, Cancel changes nothing.
void cmdreturn_Click(Program& program);

}  // namespace program
