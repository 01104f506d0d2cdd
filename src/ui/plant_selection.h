#pragma once
// Picking a plant and a unit in the main window: the plant label and list,
// the unit label and list, the plant search with "<" and ">", and the two
// message clicks of the window. A pick shows the unit (unit_drawing.h).
//
// The unit shown by the labels Label16 and Label17 is always the selected
// unit selunit, which the reports and the evaluation window take: a click on
// the unit label never makes another unit the selected one. A plant without
// units shows no unit id and no unit; a plant with one unit shows it drawn
// at once, as a plant with more does once a unit is picked from List14.

#include <string_view>

#include "database/tables.h"
#include "platform/host.h"
#include "ui/main_window.h"
#include "ui/selection.h"

namespace ui {

// Label2 Click (the handling of "select power unit"): shows the plant list,
// or, when it is empty, says "You have no plants in your list for this
// project!"; then clearscr.
void cmdpowsel_Click(frmplants_form& frmplants, platform::Host& host);

// List3 Click: the selected entry i becomes plant i + 1 (plant 1 when none
// is selected) with its first unit; shows the plant name and number, draws
// the unit, hides both lists and runs the Label16 click handling.
void List3_Click(frmplants_form& frmplants, Selection& selection, const database::Tables& tables, platform::Host& host);

// Label16 Click: fills List14 with the ids of the plant's units (2240 twips
// high from nine entries on, else 280 a unit) and shows it when the plant
// has two or more; with exactly one unit that unit is drawn, otherwise the
// surface keeps only the list captions.
void Label16_Click(frmplants_form& frmplants, const Selection& selection, const database::Tables& tables);

// List14 Click: the selected entry j becomes the unit in place j + 1; hides
// the list, shows the unit's id and number and draws it.
void List14_Click(frmplants_form& frmplants, Selection& selection, const database::Tables& tables);

// The search: looks for aa, in any letter case, within the plant names from
// the entry after searchpos on (direct 1) or from the one before it back to
// the first (any other direct). A match shows its place in Label18 and
// selects the entry, which picks the plant. Without one Label18 shows
// "NONE Start" (searchpos 0) or "NONE End." and searchpos stays at the end
// the search reached.
void search(frmplants_form& frmplants, Selection& selection, std::string_view aa, int direct);

// Text5 Change: a new search from the first plant, forwards, for the text
// without its trailing blanks.
void Text5_Change(frmplants_form& frmplants, Selection& selection);
// ">": forwards from searchpos, for the text without its trailing blanks.
void Command8_Click(frmplants_form& frmplants, Selection& selection);
// "<": backwards from searchpos, for the text as it stands.
void Command3_Click(frmplants_form& frmplants, Selection& selection);

// Label3 Click: the project's focus message.
void Label3_Click(platform::Host& host);
// List1 Click: the first selected compound (the first when none is) into
// Label3.
void List1_Click(frmplants_form& frmplants);

}  // namespace ui
