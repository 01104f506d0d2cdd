#pragma once
// The lists of the project options frame, which no user sees: the main
// window's Load selects entry 0 of List11 once, which sets concset.

#include "database/options.h"
#include "program/program.h"
#include "ui/main_window.h"

namespace program {

// Attaches the four list handlers below.
void attach_project_options(Program& program);

// Each sets its option from the first selected entry and leaves it alone
// when none is: List8 database 90, 94, 97, 2010; List9 calcmode 1 to 3;
// List10 emisset 1, 2; List11 concset 1, 2.
void List8_Click(const ui::frmplants_form& frmplants, database::Options& options);
void List9_Click(const ui::frmplants_form& frmplants, database::Options& options);
void List10_Click(const ui::frmplants_form& frmplants, database::Options& options);
void List11_Click(const ui::frmplants_form& frmplants, database::Options& options);

}  // namespace program
