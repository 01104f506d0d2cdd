/*
 * Turns a choice in one of the four project option lists into an option value. The handlers differ
 * only in the list, the option and the values they give to pick, which matches entries to values
 * by position.
 */
#include "program/project_options.h"

#include <cstdint>
#include <initializer_list>

namespace program {
namespace {

// Sets the option to the value of the first selected entry.
void pick(const platform::ListBox& list, std::int16_t& option, std::initializer_list<std::int16_t> values) {
    // Entry i stands for value i, so the values must keep the order in which frmplants_Load adds
    // the entries.
    int i = 0;
    for (std::int16_t value : values) {
        if (list.selected(i++)) {
            option = value;
            return;
        }
    }
}

}  // namespace

void attach_project_options(Program& p) {
    ui::frmplants_form& w = p.frmplants;
    w.List8.Click = [&p] { List8_Click(p.frmplants, p.options); };
    w.List9.Click = [&p] { List9_Click(p.frmplants, p.options); };
    w.List10.Click = [&p] { List10_Click(p.frmplants, p.options); };
    w.List11.Click = [&p] { List11_Click(p.frmplants, p.options); };
}

// The 2010 preset selects entries 3, 2, 0 and 0, giving database 2010, calcmode 3, emisset 1 and
// concset 1.
void List8_Click(const ui::frmplants_form& w, database::Options& o) { pick(w.List8, o.database, {90, 94, 97, 2010}); }
void List9_Click(const ui::frmplants_form& w, database::Options& o) { pick(w.List9, o.calcmode, {1, 2, 3}); }
void List10_Click(const ui::frmplants_form& w, database::Options& o) { pick(w.List10, o.emisset, {1, 2}); }
void List11_Click(const ui::frmplants_form& w, database::Options& o) { pick(w.List11, o.concset, {1, 2}); }

}  // namespace program
