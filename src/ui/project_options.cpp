/*
 * Turns the choice in each of four option lists into the number kept for it in the options.
 */
#include "ui/project_options.h"

#include <cstdint>
#include <initializer_list>

namespace ui {
namespace {

// Sets the option to the value of the first selected entry.
void pick(const platform::ListBox& list, std::int16_t& option, std::initializer_list<std::int16_t> values) {
    // Entry i, counted from 0, stands for the value in place i, so both orders must agree: entry 3
    // of List8 gives 2010. With nothing selected the option keeps its value.
    int i = 0;
    for (std::int16_t value : values) {
        if (list.selected(i++)) {
            option = value;
            return;
        }
    }
}

}  // namespace

void List8_Click(const frmplants_form& w, database::Options& o) { pick(w.List8, o.database, {90, 94, 97, 2010}); }
void List9_Click(const frmplants_form& w, database::Options& o) { pick(w.List9, o.calcmode, {1, 2, 3}); }
void List10_Click(const frmplants_form& w, database::Options& o) { pick(w.List10, o.emisset, {1, 2}); }
void List11_Click(const frmplants_form& w, database::Options& o) { pick(w.List11, o.concset, {1, 2}); }

}  // namespace ui
