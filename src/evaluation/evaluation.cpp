/*
 * Runs the evaluation window: it fills the boxes from the database or a set file, reacts to the
 * window's controls and starts the calculation. Handlers change boxes and state in the context,
 * then call calculates, which runs the stored calculation unless the gate, the caption of Label12,
 * is "N". Loading closes the gate while it sets the boxes and opens it before the final run. The
 * second shared switch is warnstate: 1 holds the warnings for a run, 2 keeps them off until it is
 * set anew. The lists must be filled before a unit or set is loaded, as both select by list
 * position.
 */
#include "evaluation/evaluation.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "database/number_formats.h"
#include "evaluation/bar_display.h"
#include "evaluation/calculation.h"
#include "evaluation/method2_import.h"
#include "evaluation/set_file.h"
#include "factors/bin_samples.h"
#include "platform/format.h"
#include "platform/input.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/strings.h"
#include "platform/text_input.h"

namespace evaluation {
namespace {

// Recalculates with the warnings suppressed: warnstate 1 during the run and
// 0 after it, unless the warnings are switched off (2).
void recalculate_quietly(EvaluationContext& c) {
    hold_warnings(c.state);
    calculates(c);
    release_warnings(c.state);
}

// Only appends, so the caller must have cleared the target; Form1_Load does this for the boxes
// before it copies into them.
void copy_items(const platform::ListControl& from, platform::ListControl& to) {
    for (int n = 0; n < from.list_count(); ++n) to.add_item(from.list(n));
}

// The position of the fuel box item that carries the code; "NONE" when none does.
int fuel_position(int code) {
    // The result is a list position, not a code. It fits the box only while fuel_box_codes keeps
    // the order of the items copied from List4.
    auto it = std::find(fuel_box_codes.begin(), fuel_box_codes.end(), code);
    return it == fuel_box_codes.end() ? 1 : static_cast<int>(it - fuel_box_codes.begin());
}

// Takes a double quote out of a numeric box; true when there was one (the
// text then changed again, and that change did the box's work).
bool refuse_quotes(platform::TextBox& box) {
    if (box.text().find('"') == std::string::npos) return false;
    std::string text = box.text();
    std::erase(text, '"');
    box.set_text(text);
    return true;
}

void show_supplier_list(EvaluationContext& c, int index) {
    platform::ListBox& list = c.form.List1;
    // Remembers which fuel asked for help, so that List1_Click can put the chosen mercury value
    // into the same fuel's ppm box.
    c.state.hgbox = index;
    list.clear();
    int fueltype = c.form.Combo2[index].list_index() + 1;
    // Records 1 to 1000, whatever the table's count.
    for (int r = 1; r <= 1000; ++r) {
        const database::coalsupplyrec& s = c.tables.coalsupply(r);
        if (s.fueltype != fueltype) continue;
        list.add_item(platform::rtrim(s.name1.view()) + "\\" + platform::rtrim(s.name2.view()) + "\\" +
                      platform::rtrim(s.name3.view()) + "  (" + database::fmtvalue(s.mercury) + ")");
        // The list skips records of other fuel types, so a list position says nothing about the
        // record. The record number travels with the item, and List1_Click reads it back from
        // there.
        list.set_item_data(list.new_index(), r);
    }
    if (list.list_count() == 0) {
        c.host.msgbox("The data for this fuel is missing.  No assistance is available for this fuel.");
        return;
    }
    list.visible = true;
}

// Presets the window's file dialog for set files in the folder.
void preset_set_file_dialog(platform::CommonDialog& dialog, const std::string& folder) {
    dialog.request.filter = "Evaluation set files (*.eva) ";
    // The asterisk doubles as a marker: the save and load handlers take a name that still holds
    // one as no file chosen, and stop.
    dialog.request.file_name = "*.eva";
    dialog.request.flags = 0;
    dialog.request.filter_index = 2;
    dialog.request.init_dir = folder;
}

// The folder of a chosen file, with its separator.
std::string folder_of(const std::string& path) {
    return platform::ensure_trailing_separator(std::filesystem::path(path).parent_path().string());
}

void set_pointer(EvaluationContext& c, int pointer) { c.host.set_mouse_pointer(c.form, pointer); }

// The captions that name a state after the set-up, which puts the display
// unit and the method shown back to kg/yr and the bin method: those go back
// to the design's; the warnings caption follows warnstate, which outlives
// the window.
void show_state_captions(Form1_form& f, const EvaluationState& s) {
    design_state_captions(f);
    f.Command10.caption = s.warnstate == 2 ? "Warning off" : "Warning on";
}

}  // namespace

EvaluationState::EvaluationState() : calculation(compute) {}

// Switched-off warnings (2) pass through hold and release unchanged. The pair keeps no count, so
// it does not nest: a release inside another hold ends that hold as well, and warnstate is then 0.
void hold_warnings(EvaluationState& s) {
    if (s.warnstate < 2) s.warnstate = 1;
}

void release_warnings(EvaluationState& s) {
    if (s.warnstate < 2) s.warnstate = 0;
}

void calculates(EvaluationContext& c) {
    platform::Label& gate = c.form.Label12;
    // The gate is also the guard against re-entry: it is closed during a run, so a handler set off
    // by the run's own writes to the window comes back here without starting a second one. A
    // caller that closed the gate itself must set it to "Y" before it calls.
    if (gate.caption == "N") return;
    gate.caption = "N";
    // The gate opens again however the run ends: a run stopped by bad data
    // must not leave the window unable to calculate.
    struct Reopen {
        platform::Label& gate;
        ~Reopen() { gate.caption = "Y"; }
    } reopen{gate};
    if (c.state.calculation) c.state.calculation(c);
}

// Only the first value depends on the fuel. Boiler type, particulate, SO2 and NOx come from the
// four Combo3 boxes, which all fuels share. The fuel index runs from 0 to 3.
EvaluatedConfiguration evaluated_configuration(const Form1_form& form, int fuel) {
    return {form.Combo2[fuel].list_index(), form.Combo3[0].list_index(), form.Combo3[1].list_index(),
            form.Combo3[2].list_index(), form.Combo3[3].list_index()};
}

// Sets up the window in a fixed order: gate closed, lists emptied and filled, layout, unit loaded,
// captions, then the gate opened for one run. It can run again on a window in use, as
// cmdload_Click does, because it clears the boxes before it fills them. newunit is read but not
// changed, so it must be set beforehand.
void Form1_Load(EvaluationContext& c) {
    Form1_form& f = c.form;
    EvaluationState& s = c.state;
    f.cmdloadefacts.visible = false;
    s.methodshown = 1;
    s.unitfactor = 1.0f;
    hold_warnings(s);
    f.Label12.caption = "N";
    for (int k = 0; k < 4; ++k) {
        f.Combo1[k].clear();
        f.Combo2[k].clear();
        f.Combo3[k].clear();
    }
    // The test-run factors of every bin, for the uncertainty of the calculation.
    factors::binsamples(c.tables, c.factor_state.efsamples);
    for (platform::ComboBox& box : f.Combo2) {
        copy_items(c.frmplants.List4, box);
        // The code at position n belongs to the item copied to position n, which is why
        // fuel_position may answer with an index into the same array.
        for (int n = 0; n < static_cast<int>(fuel_box_codes.size()); ++n) box.set_item_data(n, fuel_box_codes[n]);
    }
    layout(c);
    copy_items(c.frmplants.List5, f.Combo1[0]);
    copy_items(c.frmplants.List6, f.Combo1[1]);
    copy_items(c.frmplants.List6, f.Combo3[1]);
    copy_items(c.frmplants.List7, f.Combo1[2]);
    copy_items(c.frmplants.List7, f.Combo3[2]);
    // The existing configuration has one boiler box, filled from List5, while the evaluated one
    // splits boiler type and NOx control into two boxes with lists of their own. The particulate
    // and SO2 boxes of both sides share a list, so one index means the same choice on either side.
    for (std::string_view name : boiler_type_names) f.Combo3[0].add_item(name);
    for (std::string_view name : nox_names) f.Combo3[3].add_item(name);
    fill_bintable(s.bintable);
    // Unit numbers start at 1, so a context without a selection shows the first unit.
    if (c.selunit < 1) c.selunit = 1;
    s.unit = c.selunit;
    loadunit(c, s.unit);
    f.caption = unit_caption(c.tables, s.unit);
    show_state_captions(f, s);
    c.host.do_events();
    // Opened only after the pending events have been handled, so that those still find the gate
    // closed and the window is calculated with every box in place.
    f.Label12.caption = "Y";
    calculates(c);
}

// Shows a unit's configuration on both sides, then up to four of its plant's fuels with their
// average use. A unit number outside the table changes nothing, and a plant number outside its
// table leaves the four fuels at "NONE". The gate is left as it is, so the caller closes it
// beforehand to avoid runs on partly loaded boxes.
void loadunit(EvaluationContext& c, int nn) {
    Form1_form& f = c.form;
    const database::Tables& t = c.tables;
    if (!decltype(t.unitc)::in_bounds(nn)) return;
    const database::unitcrec& unit = t.unitc(nn);
    f.Combo1[2].set_list_index(unit.so2);
    f.Combo3[2].set_list_index(unit.so2);
    f.Combo1[1].set_list_index(unit.pm);
    f.Combo3[1].set_list_index(unit.pm);
    f.Combo1[0].set_list_index(unit.boiler);
    // The existing box takes the unit's boiler code as it is; the evaluated side needs it split
    // into a boiler type and a NOx index. Both sides therefore start from the same configuration.
    f.Combo3[0].set_list_index(factors::boilertype(unit.boiler, 0));
    f.Combo3[3].set_list_index(factors::noxtype(unit.boiler, 0));
    // Position 1 is "NONE". Setting all four first means that boxes beyond the last fuel found do
    // not keep the fuel of an earlier unit.
    for (platform::ComboBox& box : f.Combo2) box.set_list_index(1);

    int p = t.idunit(nn).plantno;
    if (!decltype(t.plant)::in_bounds(p)) return;
    int rows = 0;
    std::vector<int> loaded;
    for (int k = 1; k <= 10 && rows < 4; ++k) {
        int code = t.plant(p).fuelno[k];
        // An empty slot is no fuel, and a code in two slots is one fuel:
        // loading it twice would count its burn twice.
        if (code <= 0 || std::find(loaded.begin(), loaded.end(), code) != loaded.end()) continue;
        float tons = 0;
        double hg = 0;
        for (int month = 1; month <= database::kMonths; ++month) {
            const database::unitcoalrec& use = t.unitcoal(nn, month);
            for (int slot = 1; slot <= 4; ++slot) {
                if (use.fuel[slot] != code) continue;
                tons += use.burn[slot];
                // Weights the concentration by the tons burned: 100 tons at 0.1 and 300 tons at
                // 0.2 give 10 + 60 = 70, and 70 / 400 is 0.175, where a plain mean would give
                // 0.15.
                hg += static_cast<double>(use.burn[slot]) * use.conc[slot];
            }
        }
        // A plant fuel that this unit did not burn takes no box, and the division by tons below
        // never meets a zero.
        if (tons <= 0) continue;
        loaded.push_back(code);
        f.Combo2[rows].set_list_index(fuel_position(code));
        // The average is over twelve months even if the fuel was burned in fewer: 1200 tons burned
        // in two months show as 100 tons a month, in step with a calculation that counts a year as
        // twelve months.
        f.Text2[rows].set_text(platform::str(static_cast<float>(tons / 12)));
        f.Text1[rows].set_text(platform::format(hg / tons, "##.####"));
        ++rows;
    }
}

void layout(EvaluationContext& c) {
    Form1_form& f = c.form;
    bool fresh = c.state.newunit == 1;
    // This position must be set first, since Label5 and, for a new unit, Label25 are placed
    // relative to it below.
    f.Label3[17].top = fresh ? f.Label3[14].top : f.Label3[15].top;
    for (platform::Control* control : std::initializer_list<platform::Control*>{
             &f.Label2[0], &f.Label2[2], &f.Label6[0], &f.Label3[1], &f.Label3[5], &f.Label3[9], &f.Label3[13],
             &f.Label3[3], &f.Label3[7], &f.Label3[11], &f.Label3[15], &f.Label3[16], &f.Label4, &f.Combo1[0],
             &f.Combo1[1], &f.Combo1[2], &f.Command1})
        control->visible = !fresh;
    f.Combo1[3].visible = false;  // never filled
    f.Label5.top = f.Label3[17].top - 250;
    // The removal reads beside the overall reduction of an existing unit;
    // for a new unit, whose head of the emitted fraction takes that place,
    // it reads on one line below the fraction, in the empty reduction row.
    if (fresh)
        f.Label25.move(f.Label3[17].left, f.Label3[15].top, f.Label3[17].width, 255);
    else
        f.Label25.move(6000, 840, 795, 390);
}

// Leaves out what it cannot look up: an unknown unit gives only the heading, an unknown plant the
// heading and the boiler identification.
std::string unit_caption(const database::Tables& tables, int unit) {
    std::string caption = "Unit Control Evaluation ";
    if (!decltype(tables.unitc)::in_bounds(unit)) return caption;
    const database::unitcrec& u = tables.unitc(unit);
    if (decltype(tables.plant)::in_bounds(u.plantno)) caption += tables.plant(u.plantno).name.str();
    return caption + "  " + u.boilerid.str();
}

void Combo2_Click(EvaluationContext& c, int) { recalculate_quietly(c); }

void Text1_Change(EvaluationContext& c, int index) {
    if (refuse_quotes(c.form.Text1[index])) return;
    recalculate_quietly(c);
}

void Text2_Change(EvaluationContext& c, int index) {
    if (refuse_quotes(c.form.Text2[index])) return;
    recalculate_quietly(c);
}

void Combo3_Click(EvaluationContext& c, int index) {
    Form1_form& f = c.form;
    // The matching sets of control set 1 start again after a change of the
    // boiler type.
    if (index == 0) c.state.matchsets.clear();
    // Tested on a click in any of the four boxes, so with COAL GAS chosen a control picked in
    // another box goes straight back to the first entry.
    if (f.Combo3[0].list_index() == kCoalGas) {
        f.Combo3[1].set_list_index(0);
        f.Combo3[2].set_list_index(0);
        f.Combo3[3].set_list_index(0);
    }
    // Unlike the fuel, ppm and tons boxes, a configuration change does not hold the warnings back.
    calculates(c);
}

void Combo3_DblClick(EvaluationContext& c, int) { calculates(c); }

void Command5_Click(EvaluationContext& c) {
    Form1_form& f = c.form;
    // The caption names the unit in force.
    bool pounds = f.Command5.caption != "lb/yr";
    std::string unit = pounds ? "lb/yr" : "kg/yr";
    f.Command5.caption = unit;
    f.Label2[3].caption = "Uncontrolled Hg      " + unit;
    f.Label2[0].caption = "Existing emissions   " + unit;
    f.Label2[1].caption = "Evaluation emissions " + unit;
    // The factor scales the calculation's results, not the inputs: 10 kg a year shows as 22.046 lb
    // a year after the switch.
    c.state.unitfactor = pounds ? 2.2046f : 1.0f;
    f.Label12.caption = "Y";
    calculates(c);
}

void Command6_Click(EvaluationContext& c) {
    Form1_form& f = c.form;
    // The caption is the state that is tested, and it names the method on show rather than the one
    // a click leads to. It must therefore change together with methodshown, where 1 is the bin
    // method and 0 is method 2.
    if (f.Command6.caption == "Method 2 Shown") {
        f.Command6.caption = "Bin Method Shown";
        c.state.methodshown = 1;
    } else {
        f.Command6.caption = "Method 2 Shown";
        c.state.methodshown = 0;
    }
    recalculate_quietly(c);
    if (!f.Picture1.visible) return;
    // A bar display on show is drawn again for the method now shown.
    c.host.do_events();
    redraw_bar_display(c);
}

void Command7_Click(EvaluationContext& c) { calculates(c); }

void Command10_Click(EvaluationContext& c) {
    Form1_form& f = c.form;
    if (f.Command10.caption == "Warning on") {
        f.Command10.caption = "Warning off";
        // The value 2 outlasts every hold and release, so the warnings stay off through later runs
        // until this button is clicked again or a set file is loaded.
        c.state.warnstate = 2;
    } else {
        f.Command10.caption = "Warning on";
        c.state.warnstate = 0;
    }
}

void Command1_Click(EvaluationContext& c) {
    auto answer = c.host.msgbox(
        "You will not customarily change the existing configuration of a unit.  If you are evaluating a new unit, "
        "the existing configuration is not important, only the new configuration.  Because of the possibility of "
        "an error in the existing configuration data base, you may now edit the existing configuration.  Please "
        "report errors to the Varnholt.",
        platform::vbOKCancel, "Unlock current controls?");
    if (answer != platform::vbOK) return;
    // Only three boxes are unlocked, as the fourth of the existing configuration is never filled
    // and stays hidden.
    for (int k = 0; k < 3; ++k) c.form.Combo1[k].enabled = true;
}

void Command11_Click(EvaluationContext& c) {
    auto answer = c.host.msgbox(
        "This advanced input form may require inputs that may not be available.\n"
        "In addition, the advanced methods of calculation are not available now.",
        platform::vbOKCancel, "Advanced Input Form?");
    if (answer != platform::vbOK) return;
    static constexpr std::array<std::pair<const char*, const char*>, 7> rows{{
        {"Ash content (% by weight)", "3"},
        {"Chlorine content (ppm)", "1000"},
        {"Gas temperature (C)", "200"},
        {"Chlorine content (ppm)", "3"},
        {"Chlorine content (ppm)", "3"},
        {"Chlorine content (ppm)", "3"},
        {"Chlorine content (ppm)", "3"},
    }};
    Form1_form& f = c.form;
    // Every opening of the form writes the presets again, so values typed in an earlier opening
    // are replaced.
    for (int i = 0; i < 7; ++i) {
        f.Label27[i].caption = rows[i].first;
        f.Label27[i].back_style = 0;
        f.Text3[i].set_text(rows[i].second);
    }
    f.Frame4.visible = true;
}

void Command12_Click(EvaluationContext& c) { c.form.Frame4.visible = false; }

void Text1_KeyDown(EvaluationContext& c, int index, int key_code) {
    if (key_code == platform::vbKeyF1) show_supplier_list(c, index);
}

void List1_Click(EvaluationContext& c) {
    platform::ListBox& list = c.form.List1;
    int item = list.list_index();
    if (item < 0) return;
    int r = list.item_data(item);
    if (!decltype(c.tables.coalsupply)::in_bounds(r)) return;
    const database::coalsupplyrec& s = c.tables.coalsupply(r);
    using database::fmtvalue;
    c.host.msgbox(list.list(item) + "\nThe mercury is " + fmtvalue(s.mercury) + "\nThe ash is " + fmtvalue(s.ash) +
                  "\nthe sulfur is " + fmtvalue(s.sulfur) + "\nthe chlorine is " + fmtvalue(s.chlorine) +
                  "\nthe type is " + fmtvalue(s.fueltype) + "\nthe BTU/lb is " + fmtvalue(s.btu));
    // hgbox still holds the fuel for which the list was opened. The new text counts as a change of
    // the ppm box, whose handler recalculates.
    c.form.Text1[c.state.hgbox].set_text(platform::str(s.mercury));
    list.visible = false;
}

void cmdsave_Click(EvaluationContext& c) {
    Form1_form& f = c.form;
    // A set file quotes the ppm and tons texts and has no escape: a double
    // quote in one would move every later field.
    for (int i = 0; i < 4; ++i)
        for (const auto& [box, name] : {std::pair{&f.Text1[i], "ppm Hg"}, std::pair{&f.Text2[i], "tons/month"}})
            if (box->text().find('"') != std::string::npos) {
                c.host.msgbox("Your evaluation was not saved: the " + std::string(name) + " box of fuel " +
                              std::to_string(i + 1) +
                              " holds a double quote, which an evaluation set file cannot keep. Take it out and "
                              "save again.");
                return;
            }
    preset_set_file_dialog(f.CommonDialog1, c.folders.programdir);
    if (!f.CommonDialog1.show_save(c.host) || f.CommonDialog1.request.file_name.find('*') != std::string::npos) return;
    const std::string path = f.CommonDialog1.request.file_name;
    c.folders.datadir = folder_of(path);
    set_pointer(c, platform::vbHourglass);
    EvaluationSet set;
    set.unit = c.state.unit;
    set.newunit = c.state.newunit;
    // A row pairs two unrelated things, because there are four of each: fuel i with its texts, and
    // configuration box i. Row 0 thus carries the boiler type beside the first fuel, and row 3 the
    // NOx index beside the fourth.
    for (int i = 0; i < 4; ++i)
        set.rows[i] = {f.Combo2[i].list_index(), f.Text1[i].text(), f.Text2[i].text(), f.Combo3[i].list_index()};
    platform::IoStatus saved = platform::atomic_save(path, set_file_text(set));
    set_pointer(c, platform::vbDefault);
    // A status that holds something reports trouble, and an empty one is plain success, which
    // shows no message. If the file had already been replaced when the trouble came, the set is on
    // disk and is reported as saved, with the detail added.
    if (saved && saved->replaced)
        c.host.msgbox("Your file was saved. " + saved->message() + ".");
    else if (saved)
        c.host.msgbox("There was a problem saving your file. " + saved->message());
}

void cmdload_Click(EvaluationContext& c) {
    Form1_form& f = c.form;
    preset_set_file_dialog(f.CommonDialog1, c.folders.programdir);
    if (!f.CommonDialog1.show_open(c.host) || f.CommonDialog1.request.file_name.find('*') != std::string::npos) return;
    const std::string path = f.CommonDialog1.request.file_name;
    // The whole file is read and checked before anything changes, so a bad
    // file leaves the window, its gate and its warnings as they were.
    std::optional<std::string> bytes = platform::read_text_file(path);
    if (!bytes) {
        c.host.msgbox(path + ": the file cannot be read.");
        return;
    }
    SetFileLimits limits;
    // The limits come from the same lists that fill the boxes, so an index that passes can be
    // selected. The configuration counts follow the order of the Combo3 boxes: boiler type,
    // particulate, SO2, NOx.
    limits.units = c.tables.unit_count();
    limits.fuels = c.frmplants.List4.list_count();
    limits.configurations = {static_cast<int>(boiler_type_names.size()), c.frmplants.List6.list_count(),
                             c.frmplants.List7.list_count(), static_cast<int>(nox_names.size())};
    SetFileRead read = read_set_file(*bytes, limits);
    if (!read.set) {
        c.host.msgbox(path + "\n" + read.error);
        return;
    }
    const EvaluationSet& set = *read.set;

    f.Label12.caption = "N";
    c.folders.datadir = folder_of(path);
    set_pointer(c, platform::vbHourglass);
    // Form1_Load takes the unit from selunit and the layout from newunit, so both must be set
    // before it is called.
    c.selunit = set.unit;
    c.state.newunit = set.newunit;
    // A value of 1 would not last, because the text and fuel handlers release it to 0 when the
    // boxes change; 2 keeps the warnings quiet for the whole load.
    c.state.warnstate = 2;
    Form1_Load(c);
    c.host.do_events();
    // Form1_Load ended with the gate open and a run on the unit's own data. It is closed again so
    // that the set's values go in without a run for each box.
    f.Label12.caption = "N";
    loadunit(c, c.state.unit);
    f.caption = c.state.newunit == 1 ? "Unit Control Evaluation " + path : unit_caption(c.tables, c.state.unit);
    c.host.do_events();
    // These values replace the fuels and the evaluated configuration that loadunit took from the
    // database. The existing configuration stays as the database has it, since a set does not hold
    // one.
    for (int i = 0; i < 4; ++i) {
        const SetFileRow& row = set.rows[i];
        f.Combo2[i].set_list_index(row.fuel);
        f.Text1[i].set_text(row.ppm);
        f.Text2[i].set_text(row.tons);
        f.Combo3[i].set_list_index(row.configuration);
    }
    f.Label12.caption = "Y";
    calculates(c);
    set_pointer(c, platform::vbDefault);
    // Loading a set leaves the warnings on, even if they were off before. The captions are written
    // once more because Form1_Load wrote "Warning off" while the value was still 2.
    c.state.warnstate = 0;
    show_state_captions(f, c.state);
}

void cmdloadefacts_Click(EvaluationContext& c) {
    set_pointer(c, platform::vbHourglass);
    const std::string& programdir = c.folders.programdir;
    std::optional<std::string> path = platform::find_file_case_insensitive(programdir, partfactors_text);
    // A file that is not found and one that cannot be read both end as an empty text and share one
    // message. Nothing is written then, because read.tables stays empty.
    std::optional<std::string> text = path ? platform::read_text_file(*path) : std::nullopt;
    Method2Read read;
    if (!text) {
        read.error = "The method-2 factor file " + std::string(partfactors_text) +
                     " cannot be read in the program folder " + programdir + ". No method-2 factor was changed.";
    } else {
        read = read_partfactors(*text, {c.tables.partfactors1, c.tables.partfactors2});
    }
    if (read.tables) {
        // The tables in memory follow what the files hold: the new ones
        // whenever the files were replaced, even if not yet flushed.
        constexpr std::string_view what = "method-2 working files";
        platform::SetSaveResult saved = write_method2_files(programdir, *read.tables, *c.files);
        // Memory changes only in the first two outcomes, where the new files are in place. In the
        // others the tables keep the factors they had, and the user gets a message.
        switch (saved.outcome) {
            case platform::SetOutcome::not_flushed:
                read.error = platform::not_flushed_message(what, saved);
                [[fallthrough]];
            case platform::SetOutcome::saved:
                c.tables.partfactors1 = read.tables->partfactors1;
                c.tables.partfactors2 = read.tables->partfactors2;
                break;
            case platform::SetOutcome::kept_old:
            case platform::SetOutcome::folder_busy:
                read.error = "The method-2 working files could not be saved: " + saved.error->message() +
                             "\nBoth keep their old contents.";
                break;
            case platform::SetOutcome::needs_repair: read.error = platform::repair_message(what, saved); break;
        }
    }
    set_pointer(c, platform::vbArrow);
    // An import without trouble ends silently. The window is not recalculated here, so the figures
    // on show remain until the next run.
    if (!read.error.empty()) c.host.msgbox(read.error);
}

}  // namespace evaluation
