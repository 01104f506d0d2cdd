/*
 * Builds a plain-text summary of one unit and prints the evaluation window with that text in
 * Label17. The text is put together from the unit's record and the owner, operator and plant
 * records its numbers point to. Printing changes the window's height for the time of the print
 * only, while the label's height and caption stay changed.
 */
#include "evaluation/short_form.h"

#include <cstddef>

namespace evaluation {
namespace {

// A field of a record whole, or as many blanks for a record outside its table.
template <class Record, std::size_t N>
std::string field_of(const Record* record, database::Text<N> Record::*field) {
    // N blanks keep the line as long as a real record would make it.
    return record != nullptr ? (record->*field).str() : std::string(N, ' ');
}

}  // namespace

std::string short_form_text(const database::Tables& t, int unit) {
    using database::plantrec;
    if (unit < 1) unit = 1;
    const database::unitcrec* u = t.unitc.find(unit);
    // Without a unit record the index is -1 for the plant, owner and operator alike, so their
    // fields print blank and the form keeps its eleven lines.
    const int p = u != nullptr ? u->plantno : -1;
    const plantrec* plant = t.plant.find(p);
    const std::string indent(10, ' ');
    std::string text;
    auto line = [&text](const std::string& s) { text += s + "\n"; };
    line("Existing Plant evaluation SHORT FORM ");
    line("Plant specifications ");
    line("    OWNER:  " + field_of(t.owner.find(u != nullptr ? u->ownerno : -1), &database::ownerrec::name));
    line(" OPERATOR:  " + field_of(t.operator_.find(u != nullptr ? u->operatorno : -1), &database::operatorrec::name));
    line("PLANT NAME: " + field_of(plant, &plantrec::name) + "  " + field_of(u, &database::unitcrec::boilerid));
    line(" pf code " + field_of(t.idplant.find(p), &database::idplantrec::pfcode));
    line(indent + field_of(plant, &plantrec::street1));
    line(indent + field_of(plant, &plantrec::street2));
    line(indent + field_of(plant, &plantrec::street3));
    line(indent + field_of(plant, &plantrec::state) + "  " + field_of(plant, &plantrec::street6));
    line(indent + field_of(plant, &plantrec::street5));
    return text;
}

void cmdprintform_Click(EvaluationContext& c, platform::Printer& printer) {
    Form1_form& f = c.form;
    printer.scale_left = (printer.width() - f.width) / 2;
    f.Label17.height = kShortFormHeight;
    // The window's own unit: the main window may have picked another since.
    f.Label17.caption = short_form_text(c.tables, c.state.unit);
    // Must come before print_form, which prints the window at its current height: 6000 + 7755 +
    // 1000 = 14755.
    f.height = f.Label17.height + kFormHeight + 1000;
    platform::PrintStatus failed = c.host.print_form(f, printer);
    // Restored before the message box, so a failed print also shows the window at its usual size.
    f.height = kFormHeight;
    if (failed && !failed->cancelled) c.host.msgbox("printer error");
}

}  // namespace evaluation
