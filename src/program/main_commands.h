#pragma once
// The commands of the main window's own menus and option frames: the
// calculation options frame, the method cycle, the calculation-methods
// document, the contact message, the regulatory requirements frame, the
// project options frame with its presets, and the two data checks of the
// Update menu. Most of them are hidden or disabled at every start and stay
// as maintainer functions.

#include "program/program.h"

namespace program {

// Attaches the commands below to their menu items and buttons.
void attach_main_commands(Program& program);

// "Calculation options": shows Frame12.
void cmdload_Click(Program& program);
// Its "OK": the factor derivation (as "update emission factors/QA" runs
// it), then SETFUELCORRELATION when calcmethod is 1; hides Frame12.
void Command22_Click(Program& program);

// "%particulate corr. by boiler": calcmethod 2 becomes 5 ("%part. corr. by
// boiler"), 1 becomes 2 ("%part. correlation 2"), 5 becomes 1 ("%part. corr.
// by fuel", then SETFUELCORRELATION); any other value, 100 among them,
// changes nothing.
void cmdburncorrelation_Click(Program& program);

// "calculation methods": starts the document reader on the document. When
// the document is not there or the reader cannot be started, two message
// boxes say what is needed and how to open the document by hand.
void cmdcalcmethods_Click(Program& program);
// "Contact": whom to ask, titled "Comments and Questions".
void cmdcontact_Click(Program& program);

// "Regulatory alternatives": moves Frame7 to left 100 and shows it.
void cmdregalts_Click(Program& program);
// Its "OK": the monthly burn check, then hides Frame7.
void Command19_Click(Program& program);
// Its "Reset": the design choices back ("Use existing" controls, "Upgrade
// only if no scrubber") and Label15 "Actual Plant Specifications" in dark red.
void Command20_Click(Program& program);
// "Upgrade to baghouse": hides the project options frame.
void Option7_Click(Program& program);

// The project options "OK": hides Frame2, takes eflogmean, concmedian and
// gasestimate from the option buttons; with the emission set unchanged it
// runs the factor derivation when the log-mean choice is unchanged too (the
// data base always differs from its never-set copy) and otherwise stores
// the new choice; a changed emission set is only stored. With "Estimate
// missing data" on, estimatemissing runs for each compound of List1.
void Command1_Click(Program& program);
// The presets "1990", "1994" and "2010": the design option buttons on, then
// an entry of List8 to List11 each, in that order, each raising its list's
// Click: entries 0, 0, 0, 0; 1, 1, 1, 1; and 3, 2, 0, 0.
void Command5_Click(Program& program);   // "1990"
void Command9_Click(Program& program);   // "1994"
void Command21_Click(Program& program);  // "2010"

// "mercury-gas conc. /QA": the mercury balance of the boiler test runs,
// shown in the viewer.
void cmdmercury_conc_Click(Program& program);
// "Burn data QA": shows "Checking monthly burn rates" in Label9, which
// stays, and runs the monthly burn check, shown in the viewer.
void cmdworkunit_Click(Program& program);

}  // namespace program
