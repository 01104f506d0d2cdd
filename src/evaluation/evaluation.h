#pragma once
// The evaluation window at work: the state its handlers share with the
// calculation, the one place through which every handler runs the
// calculation (calculates, with its gate), the set-up that fills the window
// for a unit, and the handlers of its inputs. The program state owns the
// window and this state and attaches the handlers to the window's events.

#include <functional>

#include "database/options.h"
#include "database/report_buffer.h"
#include "database/tables.h"
#include "evaluation/bin_matching.h"
#include "evaluation/bin_table.h"
#include "evaluation/control_sets.h"
#include "evaluation/evaluation_window.h"
#include "factors/bins.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "ui/main_window.h"

namespace evaluation {

struct EvaluationContext;

// The body of one calculation run, between the gates.
using CalculationStep = std::function<void(EvaluationContext&)>;

// The state of the window that its handlers and the calculation share.
struct EvaluationState {
    // 1: a new unit (the existing-configuration elements hidden); 0 an
    // existing unit. The openers and a set file set it.
    int newunit = 0;
    // The unit the window holds, from its set-up or a set file; it stays
    // whatever the main window picks meanwhile.
    int unit = 0;
    // Bin warnings of the calculation: 0 shown, 1 suppressed while a handler
    // recalculates, 2 switched off. It outlives the window.
    int warnstate = 0;
    int methodshown = 1;      // 1 the bin method shown, 0 method 2
    float unitfactor = 1.0f;  // 1 kg/yr, 2.2046 lb/yr
    // The display unit the reports and tips name: "kg/yr" or "lb/yr".
    [[nodiscard]] const char* unit_word() const { return unitfactor > 2 ? "lb/yr" : "kg/yr"; }
    int hgbox = 0;  // the ppm box that asked for the supplier list
    // The last line of the block (from line 3) that the long report keeps
    // free at the top of the report for the executive summary and contents
    // of its report run; 0 while none is kept.
    int summary_block = 0;
    BinTable bintable;
    BinMatches binmatches;
    // The matching sets of control set 1 and the control suggestions of
    // control set 2 with their cycle positions. Like the rest of this state
    // they outlive the window: closing and opening it keeps them.
    MatchSets matchsets;
    Suggestions suggestions;
    // What calculates runs between its gates; the evaluation calculation
    // (calculation.h) unless a caller puts another in.
    CalculationStep calculation;

    EvaluationState();
};

// Everything the window's handlers and its calculation reach: the window,
// its state, the main window's lists it copies, the unit database and the
// rest of the run's state. The program state holds one for its window.
struct EvaluationContext {
    Form1_form& form;
    EvaluationState& state;
    ui::frmplants_form& frmplants;
    database::Tables& tables;
    database::Options& options;
    database::Folders& folders;
    factors::FactorState& factor_state;
    database::ReportBuffer& report;
    platform::Host& host;
    // The unit selected in the main window (selunit); the set-up raises a
    // value below 1 to 1 and a set file replaces it.
    int& selunit;
    // Where the method-2 import saves its working files.
    platform::FileSystem* files = &platform::local_files();
};

// The evaluation calculation behind its gate: returns at once while the
// gate Form1.Label12 reads "N"; otherwise sets it to "N", runs the state's
// calculation and sets it to "Y".
void calculates(EvaluationContext& c);

// The bin warnings held back while a handler recalculates (warnstate 1) and
// shown again after it (0); warnings switched off (2) stay off.
void hold_warnings(EvaluationState& s);
void release_warnings(EvaluationState& s);

// What checkbinnumbermatch compares for fuel box `fuel` (0 to 3): its list
// index and the positions of the four evaluation boxes.
[[nodiscard]] EvaluatedConfiguration evaluated_configuration(const Form1_form& form, int fuel);

// The window's set-up (its Load): lists, layout for newunit, bin table, the
// unit selected (raised to 1), caption, and one calculation at its end: the
// gate holds "N" until then, so the box changes of the set-up calculate
// nothing.
void Form1_Load(EvaluationContext& c);

// Fills the configuration and fuel boxes from the unit database: the
// unit's categories, then up to four fuels of its plant's fuel slots with a
// year's burn, each code once, with tons per month (the year's burn over 12)
// and ppm (mercury-weighted mean). A unit outside the table fills no fuel.
void loadunit(EvaluationContext& c, int nn);

// The layout of the mode: a new unit hides the existing row and the
// existing configuration and moves the emitted fraction onto the evaluation
// row; an existing unit shows them and puts the fraction on the reduction row.
void layout(EvaluationContext& c);

// "Unit Control Evaluation " with the plant name and the unit id of the
// unit, each field whole (untrimmed), two blanks apart.
[[nodiscard]] std::string unit_caption(const database::Tables& tables, int unit);

// Input handlers. The box handlers recalculate with the warnings suppressed
// (warnstate 1 during the run, 0 after, unless it is 2).
void Combo2_Click(EvaluationContext& c, int index);
// A double quote typed into a ppm or tons box is taken out again, so a set
// file always reads back what it stored.
void Text1_Change(EvaluationContext& c, int index);
void Text2_Change(EvaluationContext& c, int index);
// The evaluation boxes: a click on the boiler-type box empties the matching
// sets; "COAL GAS" as boiler type puts particulate, SO2 and NOx back to
// position 0; each box changed runs this handler in turn.
void Combo3_Click(EvaluationContext& c, int index);
void Combo3_DblClick(EvaluationContext& c, int index);
void Command5_Click(EvaluationContext& c);  // kg/yr or lb/yr
// Bin method or method 2 shown; a bar display on show is drawn again.
void Command6_Click(EvaluationContext& c);
void Command7_Click(EvaluationContext& c);   // hidden "update"
void Command10_Click(EvaluationContext& c);  // warnings off and on
void Command1_Click(EvaluationContext& c);   // unlock the existing configuration
void Command11_Click(EvaluationContext& c);  // the advanced-inputs frame
void Command12_Click(EvaluationContext& c);
// F1 in ppm box `index` opens the supplier list of that box's fuel.
void Text1_KeyDown(EvaluationContext& c, int index, int key_code);
void List1_Click(EvaluationContext& c);

// "Save your evaluation": writes the window's unit, mode and inputs to the
// set file chosen in the dialog and sets datadir to its folder. A failure
// says "There was a problem saving your file. " and why; an older file of
// that name stays whole. A file replaced whose folder could not be flushed
// says it was saved and what failed. Nothing is recalculated.
void cmdsave_Click(EvaluationContext& c);
// "Load a previous evaluation": reads and checks the whole file chosen,
// then sets datadir to its folder, takes its unit (as selunit as well) and
// mode, sets the window up again with the warnings off, fills the boxes from
// its rows behind the closed gate and recalculates once with the warnings
// on. A file that cannot be read or is refused shows why and changes nothing.
void cmdload_Click(EvaluationContext& c);
// "load emis factors": imports database2\partfactors.txt into the method-2
// tables and writes both method-2 working files at once. A missing or
// refused text, or a file that cannot be written, shows one message and
// leaves both tables and both files as they were. Nothing is recalculated.
void cmdloadefacts_Click(EvaluationContext& c);

}  // namespace evaluation
