#pragma once
// The printed short form: "print this form" prints the evaluation window's
// image with a short plant form in Label17, which lies below the window's
// visible area; the window grows to show the label while it prints and
// shrinks back afterwards.

#include <string>

#include "database/tables.h"
#include "evaluation/evaluation.h"
#include "platform/printer.h"

namespace evaluation {

// The outer height of the window, to which it returns after printing.
inline constexpr int kFormHeight = 7755;
// Label17's height while it holds the short form.
inline constexpr int kShortFormHeight = 6000;

// The short form of the unit: eleven lines, each ending with a line feed,
// naming the unit's owner, operator, plant and unit id, pf code and plant
// address, each record field whole with its trailing blanks. A unit below 1
// stands for unit 1; a record index outside its table gives a blank field.
[[nodiscard]] std::string short_form_text(const database::Tables& tables, int unit);

// "print this form": centres the image on the printer's page (scale_left),
// puts the short form of the window's own unit into Label17, lets the
// window grow to show it, prints the window's image and sets the window's
// outer height back to 7755, also when the print fails, which says "printer
// error". A print the user cancelled says nothing. Label17 keeps its text.
void cmdprintform_Click(EvaluationContext& c, platform::Printer& printer);

}  // namespace evaluation
