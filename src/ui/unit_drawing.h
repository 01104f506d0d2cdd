#pragma once
// The drawing of the selected unit on the main window's surface Picture1: a
// fuel pile, the boiler, the particulate and SO2 controls where the unit has
// them, and the stack, each a shape string of seven-character records that
// DRAW interprets; and the configuration lists List4 to List7, which show the
// unit's fuels and categories for display only.

#include <string_view>

#include "database/tables.h"
#include "platform/display_list.h"
#include "ui/main_window.h"

namespace ui {

// The equipment codes of drawunit.
inline constexpr int fuel_pile = 100;
inline constexpr int boiler_symbol = 101;
inline constexpr int so2_control_symbol = 102;
inline constexpr int particulate_symbol = 103;
inline constexpr int stack_symbol = 104;

// Shows unit nn: clears the surface, draws the SO2 control at (7200, 2500)
// and the particulate control at (5000, 2500) when the unit has them, then
// the fuel pile at (100, 2500), the boiler at (2800, 2500) and the stack at
// (8000, 2500); selects the unit's SO2, particulate and boiler/NOx category
// in List7, List6 and List5 and its fuels in List4; shows its description in
// Label11 and its number in Label17.
//
// List4 entry n - 1 stands for fuel number n, and the coal flags select the
// entry of their own fuel: lignite fuel 5, bituminous 3, subbituminous 4,
// anthracite 10. Each part of a monthly fuel code with burn or a code above 0
// selects its fuel's entry, fuel 2 ("NONE") and 13 left out; when no part
// selects one, entry 1 is selected. A category or a code part without an
// entry in its list is not shown and the rest of the unit is; a unit number
// outside the unit table shows nothing but the cleared surface.
void showplant(frmplants_form& frmplants, const database::Tables& tables, int nn);

// Draws the symbol of code n (100 to 104) with its origin at (X, Y); any
// other code draws nothing.
void drawunit(platform::Canvas& drawpicture, int n, double X, double Y);

// Interprets the shape string AB at scale SCL from the origin (x0, y0). Each
// record is a letter and two numbers of three characters, read by Val and
// multiplied by SCL: "B" sets the origin (the caller's x0 and y0 with it),
// "M" moves to the origin plus the offset, "L" draws a line from the current
// point by the offset, "E" a white box from the current point, "A" an
// arrowhead pointing up, right, down or left for a first number of 0 to 3,
// "C" a circle figure of kind 0 to 8 or 10 (the second number) with the
// first number as radius. Other letters, arrow directions and circle kinds,
// and the characters after the last whole record, are skipped.
void DRAW(platform::Canvas& drawpicture, double SCL, double& x0, double& y0, std::string_view AB);

// A line in the surface's fore colour.
void linev(platform::Canvas& drawpicture, double x1, double Y1, double x2, double y2);

// A full circle when xx1, xx2 and xx3 are all 0; else the figure from angle
// xx1 to xx2 (radians) with the aspect xx3, or with the surface's own aspect
// when xx3 is 0.
void circlev(platform::Canvas& drawpicture, double x1, double Y1, double xx, double xx1, double xx2, double xx3);

}  // namespace ui
