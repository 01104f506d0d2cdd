/*
 * Turns clicks on the plant and unit lists, and typed search text, into the plant and unit kept in
 * Selection. A plant click sets selplant, takes the unit in place 1 and ends in Label16_Click,
 * which refills the unit list. A unit click then replaces selunitno and selunit and shows the unit
 * through showplant. Unit ids are looked up by unit_of, where 0 means none. The search keeps a
 * position of its own, searchpos, counted from 1, and marks its match by setting the index of
 * List3.
 */
#include "ui/plant_selection.h"

#include <cstdint>
#include <string>

#include "platform/message_box.h"
#include "platform/strings.h"
#include "ui/unit_drawing.h"

namespace ui {
namespace {

constexpr int places = 35;  // unit places of a plant

// units(k) of the plant, 0 for a plant or place outside the tables.
int unit_of(const database::Tables& t, int plant, int place) {
    if (!decltype(t.idplant)::in_bounds(plant) || place < 1 || place > places) return 0;
    return t.idplant(plant).units[static_cast<std::size_t>(place)];
}

std::string number_caption(int n) { return platform::str(static_cast<std::int32_t>(n)); }

// A plant without units: no unit id, no number and no configuration.
void show_no_unit(frmplants_form& w) {
    w.Label16.caption.clear();
    w.Label17.caption.clear();
    w.Picture1.cls();
    for (platform::ListBox* list : {&w.List4, &w.List5, &w.List6, &w.List7})
        for (int i = 0; i < list->list_count(); ++i) list->set_selected(i, false);
}

bool has_unit(const database::Tables& t, int u) { return u > 0 && decltype(t.unitc)::in_bounds(u); }

}  // namespace

void cmdpowsel_Click(frmplants_form& w, platform::Host& host) {
    if (w.List3.list_count() > 0)
        w.List3.visible = true;
    else
        host.msgbox(
            "You have no plants in your list for this project!\n Try adding compounds or loading a compound list.",
            platform::vbOKOnly | platform::vbQuestion, "Problem with request....");
    clearscr(w);
}

void List3_Click(frmplants_form& w, Selection& s, const database::Tables& t, platform::Host& host) {
    s.selplant = 1;
    const int picked = w.List3.list_index();
    if (picked >= 0) {
        s.selplant = picked + 1;
        w.Label2.caption = w.List3.list(picked);
        w.Label18.caption = number_caption(s.selplant);
        s.selunitno = 1;
        s.selunit = unit_of(t, s.selplant, 1);
        host.do_events();
        if (has_unit(t, s.selunit)) {
            w.Label16.caption = t.unitc(s.selunit).boilerid.str();
            showplant(w, t, s.selunit);
        } else {
            show_no_unit(w);
        }
        // This wipes whatever showplant has just put on the drawing surface. Label16_Click, called
        // below, shows the unit again when the plant has exactly one; otherwise the surface stays
        // bare for the choice in List14.
        clearscr(w);
    }
    w.List3.visible = false;
    w.List14.visible = false;
    Label16_Click(w, s, t);
}

void Label16_Click(frmplants_form& w, const Selection& s, const database::Tables& t) {
    w.List14.clear();
    for (int k = 1; k <= places; ++k) {
        const int u = unit_of(t, s.selplant, k);
        if (has_unit(t, u)) w.List14.add_item(t.unitc(u).boilerid.str());
    }
    const int n = w.List14.list_count();
    // One row is 280 high and the list stops growing at eight: 3 units give 840, while 8 or more
    // give 2240.
    w.List14.height = n > 8 ? 2240 : 280 * n;
    if (n > 1) w.List14.visible = true;
    if (n == 1 && has_unit(t, s.selunit))
        showplant(w, t, s.selunit);
    else
        clearscr(w);
}

void List14_Click(frmplants_form& w, Selection& s, const database::Tables& t) {
    s.selunitno = 1;
    for (int j = 0; j < w.List14.list_count(); ++j)
        if (w.List14.selected(j)) {
            // Item j is taken as place j + 1. That holds only if the plant's units fill the places
            // from 1 without a gap, because Label16_Click leaves empty places out.
            s.selunitno = j + 1;
            break;
        }
    w.List14.visible = false;
    w.Label16.caption = w.List14.list(s.selunitno - 1);
    s.selunit = unit_of(t, s.selplant, s.selunitno);
    w.Label17.caption = number_caption(s.selunit);
    showplant(w, t, s.selunit);
}

void search(frmplants_form& w, Selection& s, std::string_view aa, int direct) {
    const std::string wanted = platform::ucase(aa);
    const int entries = w.List3.list_count();
    auto matches = [&](int pos) { return platform::instr(platform::ucase(w.List3.list(pos - 1)), wanted) > 0; };
    bool found = false;
    if (direct == 1) {
        while (!found && s.searchpos < entries) {
            ++s.searchpos;
            found = matches(s.searchpos);
        }
    } else {
        // Going back may end at 0, before the first plant, so that the next forward search tests
        // plant 1. Going forward stops at the last entry: with 5 plants searchpos stays 5, and the
        // next step back tests plant 4.
        while (!found && s.searchpos > 0) {
            --s.searchpos;
            found = s.searchpos >= 1 && matches(s.searchpos);
        }
    }
    if (found) {
        w.Label18.caption = number_caption(s.searchpos);
        w.List3.set_list_index(s.searchpos - 1);
    } else {
        w.Label18.caption = s.searchpos == 0 ? "NONE Start" : "NONE End.";
    }
}

void Text5_Change(frmplants_form& w, Selection& s) {
    // Position 0 makes the search begin with plant 1, so an edited text finds its first match even
    // if an earlier search had gone further down.
    s.searchpos = 0;
    search(w, s, platform::rtrim(w.Text5.text()), 1);
}

void Command8_Click(frmplants_form& w, Selection& s) { search(w, s, platform::rtrim(w.Text5.text()), 1); }

void Command3_Click(frmplants_form& w, Selection& s) { search(w, s, w.Text5.text(), 0); }

void Label3_Click(platform::Host& host) {
    host.msgbox("This project is focused primarily on Mercury air emissions from coal and supplemental fuels.");
}

void List1_Click(frmplants_form& w) {
    int p = 1;
    for (int i = 0; i < w.List1.list_count(); ++i)
        if (w.List1.selected(i)) {
            p = i + 1;
            break;
        }
    w.Label3.caption = w.List1.list(p - 1);
}

}  // namespace ui
