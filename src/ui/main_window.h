/*
 * Declares the window as one class whose controls are public members, so that handlers reach them
 * directly, as in w.List3. Each control gets its owner and its name in its initialiser: the form
 * for ordinary controls and top-level menus, the parent menu for a menu entry. The class adds no
 * state of its own beyond the controls; the chosen plant and unit are kept in Selection. The
 * constructor does the nesting, design() sets places and starting values, and clearscr refreshes
 * the drawing surface between selections.
 */
#pragma once
// The main window frmplants: plant and unit choice, the drawing surface of the
// unit picture with the configuration lists, the progress display, the option
// frames, the area frame and the whole menu bar. This is the layout only; the
// handlers are attached by the program state (program.h), which owns the
// window. Places are twips inside Picture1 unless a control lies on the form.

#include "platform/check_box.h"
#include "platform/command_button.h"
#include "platform/common_dialog.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/option_button.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"

namespace ui {

// Members are built in the order written, and a menu entry takes its menu as an argument, so a
// menu such as cmdfile has to stand above its entries. A control inside a frame is still given the
// form here; contain nests it later, in the constructor. A new control therefore needs an entry
// there too, unless it is meant to lie on the form.
class frmplants_form : public platform::Form {
public:
    frmplants_form();

    // The drawing surface; it holds every control below up to Frame7.
    platform::PictureBox Picture1{*this, "Picture1"};
    // Starts as a prompt and then shows the entry picked in List3. It is for display; the plant
    // itself is held as selplant in Selection.
    platform::Label Label2{*this, "Label2"};
    // Shows the boiler id of the chosen unit, and is emptied for a plant without units. Its click
    // handler rebuilds List14, and List3_Click calls that same handler after a plant is picked, so
    // both ways fill the unit list alike.
    platform::Label Label16{*this, "Label16"};
    // List1_Click writes the entry picked in List1 here, while a click on the label itself only
    // opens a message box.
    platform::Label Label3{*this, "Label3"};
    // Has two writers. List3_Click puts the plant number here; search puts the position of its
    // match, or "NONE Start" or "NONE End." when it finds nothing. The text is therefore not
    // always a number, and code that needs the plant has to use selplant.
    platform::Label Label18{*this, "Label18"};
    // After a pick in List14 this shows selunit, the index into the unit table, and not the place
    // within the plant. If the second unit of a plant is stored as unit 140, the label shows 140
    // and not 2.
    platform::Label Label17{*this, "Label17"};
    // A change of this text starts the search again from the top of List3. Command3 and Command8
    // then step backwards and forwards from the position last reached.
    platform::TextBox Text5{*this, "Text5"};
    platform::CommandButton Command3{*this, "Command3"};
    platform::CommandButton Command8{*this, "Command8"};
    // The order of the items carries meaning: List3_Click takes the index plus 1 as the plant
    // number, and search selects the position minus 1. Item 41 is plant 42. Sorting the list or
    // leaving a plant out would make a click choose the wrong plant.
    platform::ListBox List3{*this, "List3"};    // plant k is item k - 1
    // Label16_Click rebuilds this list from the plant's unit places and opens it for two or more
    // units; a single unit is shown without asking. List14_Click and List3_Click hide it again.
    platform::ListBox List14{*this, "List14"};  // the units of the chosen plant
    // This list and the next three show a unit's configuration as selected rows. Their places also
    // decide where clearscr prints its captions. show_no_unit clears the selection in all four, so
    // that the configuration of an earlier unit does not stay on view.
    platform::ListBox List4{*this, "List4"};    // fuels 1 to 13 and the five blends
    platform::ListBox List5{*this, "List5"};    // "no spec." and boiler/NOx categories 1 to 25
    platform::ListBox List6{*this, "List6"};    // "no spec." and particulate categories 1 to 20
    platform::ListBox List7{*this, "List7"};    // "no spec." and SO2 categories 1 to 11
    platform::Label Label15{*this, "Label15"};
    platform::Label Label11{*this, "Label11"};
    platform::Label Label9{*this, "Label9"};
    // With a count of 1 the valid index is 0 alone. Raising the count is not enough to add a
    // label, because design() sets place and caption for Label6[0] only.
    platform::ControlArray<platform::Label> Label6{*this, "Label6", 1};  // Label6(0) shows datadir
    platform::Label Label19{*this, "Label19"};                           // progress label
    platform::Label Label22{*this, "Label22"};                           // progress bar
    platform::Label Label5{*this, "Label5"};
    platform::CommandButton Command23{*this, "Command23"};
    platform::ListBox List2{*this, "List2"};

    // The area frame of the area reports.
    platform::Frame Frame4{*this, "Frame4"};
    // design() lets this list and List13 take several rows at once, so code that reads them has to
    // test every row with selected() and cannot rely on a single list index.
    platform::ListBox List12{*this, "List12"};  // states, from states.prn
    platform::ListBox List13{*this, "List13"};  // regions 1 to 10
    platform::ListBox List15{*this, "List15"};
    platform::ListBox List16{*this, "List16"};
    platform::CommandButton Command16{*this, "Command16"};
    platform::CommandButton Command17{*this, "Command17"};
    platform::CommandButton Command18{*this, "Command18"};

    // The project options frame, never shown.
    platform::Frame Frame2{*this, "Frame2"};
    platform::ListBox List8{*this, "List8"};
    platform::ListBox List9{*this, "List9"};
    platform::ListBox List10{*this, "List10"};
    platform::ListBox List11{*this, "List11"};
    platform::Frame Frame3{*this, "Frame3"};
    platform::OptionButton Option1{*this, "Option1"};
    platform::OptionButton Option2{*this, "Option2"};
    platform::Frame Frame5{*this, "Frame5"};
    platform::OptionButton Option3{*this, "Option3"};
    platform::OptionButton Option4{*this, "Option4"};
    platform::Frame Frame6{*this, "Frame6"};
    platform::OptionButton Option5{*this, "Option5"};
    platform::OptionButton Option6{*this, "Option6"};
    platform::CommandButton Command1{*this, "Command1"};
    platform::CommandButton Command5{*this, "Command5"};
    platform::CommandButton Command9{*this, "Command9"};
    platform::CommandButton Command21{*this, "Command21"};

    // The calculation options frame.
    platform::Frame Frame12{*this, "Frame12"};
    platform::CommandButton Command22{*this, "Command22"};
    platform::Frame Frame13{*this, "Frame13"};
    platform::Frame Frame14{*this, "Frame14"};
    platform::Frame Frame15{*this, "Frame15"};
    platform::Frame Frame16{*this, "Frame16"};
    platform::Frame Frame17{*this, "Frame17"};
    // Check1(0) lies in Frame17, Check1(1) on the form; both stay checked.
    platform::ControlArray<platform::CheckBox> Check1{*this, "Check1", 2};

    // On the form, outside the drawing surface.
    platform::ListBox List1{*this, "List1"};
    // Belongs to the form although it covers the lower right corner of Picture1. Hiding or moving
    // Picture1 does not take this button along, as it does the controls nested in the picture.
    platform::CommandButton Command2{*this, "Command2"};
    // The file dialog of the raw-data imports.
    platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    // The regulatory requirements frame, placed beyond the window's right edge.
    platform::Frame Frame7{*this, "Frame7"};
    // Holds the size limit as text, "25" at the start. Code that needs the number has to convert
    // it and be ready for an empty or non-numeric entry.
    platform::TextBox Text6{*this, "Text6"};
    platform::Label Label12{*this, "Label12"};
    platform::Label Label13{*this, "Label13"};
    platform::Frame Frame8{*this, "Frame8"};
    platform::OptionButton Option7{*this, "Option7"};
    platform::OptionButton Option8{*this, "Option8"};
    platform::Frame Frame9{*this, "Frame9"};
    // The order Option10, Option9, Option11 is that on the screen, with tops of 240, 500 and 760.
    // The number says nothing about the place: Option10 is the wet scrubber and Option9, below it,
    // the dry one.
    platform::OptionButton Option10{*this, "Option10"};
    platform::OptionButton Option9{*this, "Option9"};
    platform::OptionButton Option11{*this, "Option11"};
    platform::Frame Frame10{*this, "Frame10"};
    platform::OptionButton Option12{*this, "Option12"};
    platform::Frame Frame11{*this, "Frame11"};
    platform::OptionButton Option13{*this, "Option13"};
    platform::OptionButton Option14{*this, "Option14"};
    platform::CommandButton Command19{*this, "Command19"};
    platform::CommandButton Command20{*this, "Command20"};
    platform::Label Label14{*this, "Label14"};

    // The menu bar, in menu order.
    platform::MenuItem cmdfile{*this, "cmdfile", "File"};
    // The first argument decides which menu an entry belongs to. Moving the line into another
    // block is therefore not enough to move the entry; the argument has to change with it.
    platform::MenuItem cmdupdateall{cmdfile, "cmdupdateall", "Load and process set from all data files "};
    platform::MenuItem cmdupdateplant{cmdfile, "cmdupdateplant", "update plant information from data file"};
    platform::MenuItem cmdreadhganalysis{cmdfile, "cmdreadhganalysis", "read mercury analysis data"};
    platform::MenuItem cmdfuelusageexport{cmdfile, "cmdfuelusageexport", "load fuelusage export"};
    platform::MenuItem cmdotherfuel{cmdfile, "cmdotherfuel", "update other fuel names"};
    // A caption of "-" makes a separator line and not an entry to click. It is still a member with
    // a name of its own.
    platform::MenuItem cmdbreak76{cmdfile, "cmdbreak76", "-"};
    platform::MenuItem cmdmakeEF{cmdfile, "cmdmakeEF", "Load and process test data to EF"};
    platform::MenuItem cmdbreak77{cmdfile, "cmdbreak77", "-"};
    platform::MenuItem cmdsaveallupdate{cmdfile, "cmdsaveallupdate", "Save update of processed files in set"};
    platform::MenuItem cmdsavecoalanalysis{cmdfile, "cmdsavecoalanalysis", "save coal analysis working file"};
    platform::MenuItem cmdloadsupplier{cmdfile, "cmdloadsupplier", "load supplier mercury info."};
    platform::MenuItem cmdload{cmdfile, "cmdload", "Calculation options"};
    // One of the entries that design() both hides and disables. The member is still needed,
    // because design() takes its address.
    platform::MenuItem cmdregopt{cmdfile, "cmdregopt", "Region options"};
    platform::MenuItem cmdloadbin{cmdfile, "cmdloadbin", "load bin information"};
    platform::MenuItem cmdbin1{cmdfile, "cmdbin1", "Bin characterization"};
    platform::MenuItem cmdbin2{cmdfile, "cmdbin2", "Test bin characterization"};
    platform::MenuItem cmdregalts{cmdfile, "cmdregalts", "Regulatory alternatives"};
    platform::MenuItem cmdbreak45{cmdfile, "cmdbreak45", "-"};
    platform::MenuItem cmdemisf{cmdfile, "cmdemisf", "Load emission factor data"};
    platform::MenuItem cmdb1{cmdfile, "cmdb1", "-"};
    platform::MenuItem cmderase{cmdfile, "cmderase", "Erase all data"};
    platform::MenuItem cmdbreak3{cmdfile, "cmdbreak3", "-"};
    platform::MenuItem cmdexit{cmdfile, "cmdexit", "Exit"};

    platform::MenuItem cmdview{*this, "cmdview", "View"};
    platform::MenuItem cmdoverall{cmdview, "cmdoverall", "details of plants by month"};
    platform::MenuItem cmdactslusum{cmdview, "cmdactslusum", "National Emissions of Mercury"};
    platform::MenuItem cmdstatelist{cmdview, "cmdstatelist", "List of mercury emissions by state"};
    platform::MenuItem cmdlistplant{cmdview, "cmdlistplant", "List by state and plant"};
    platform::MenuItem cmdregionlist{cmdview, "cmdregionlist", "List by region"};
    platform::MenuItem cmdunitspecreport{cmdview, "cmdunitspecreport", "Unit speciated emissions"};
    platform::MenuItem cmdnatunitrept{cmdview, "cmdnatunitrept", "National Unit summary report"};
    platform::MenuItem cmdnatsummary{cmdview, "cmdnatsummary", "Summary of National Emissions"};
    platform::MenuItem cmdsummunits{cmdview, "cmdsummunits", "Summary units and controls"};
    platform::MenuItem cmdplantemisfacts{cmdview, "cmdplantemisfacts", "Plant coal emission factors"};
    platform::MenuItem cmdcompdplantsumms{cmdview, "cmdcompdplantsumms", "compound plant summary"};
    platform::MenuItem cmdus{cmdview, "cmdus", "summary by unit types"};
    platform::MenuItem cmdbreak7{cmdview, "cmdbreak7", "-"};
    platform::MenuItem cmdreportbyregion{cmdview, "cmdreportbyregion", "Report by region"};
    platform::MenuItem cmdreportbystate{cmdview, "cmdreportbystate", "Report by state"};
    platform::MenuItem cmdcontrols{cmdview, "cmdcontrols", "Emissions of units by state and region"};
    platform::MenuItem cmdcompdnumb{cmdview, "cmdcompdnumb", "List of compounds"};
    platform::MenuItem cmdmercuryloading{cmdview, "cmdmercuryloading", "Mercury loading at units"};
    platform::MenuItem cmdunitcon{cmdview, "cmdunitcon", "compound emission factors"};
    platform::MenuItem cmdwastedes{cmdview, "cmdwastedes", "compound concentrations in fuel"};
    platform::MenuItem cmdconcs{cmdview, "cmdconcs", "compounds in oil and gas"};
    platform::MenuItem cmdwasteconc{cmdview, "cmdwasteconc", "compounds in combustion gas"};
    platform::MenuItem cmddetailed{cmdview, "cmddetailed", "Unit description forms"};
    platform::MenuItem cmdbreak6{cmdview, "cmdbreak6", "-"};
    platform::MenuItem cmdunitspecsplus{cmdview, "cmdunitspecsplus", "unit specifications with plants"};
    platform::MenuItem cmddatascan{cmdview, "cmddatascan", "Unit data scan summary"};
    platform::MenuItem cmdplantspecs{cmdview, "cmdplantspecs", "Plants specs report"};
    platform::MenuItem cmdsupport{cmdview, "cmdsupport", "supporting files"};
    platform::MenuItem cmddioxin1{cmdview, "cmddioxin1", "dioxin report 1"};
    platform::MenuItem cmdbreak4{cmdview, "cmdbreak4", "-"};
    platform::MenuItem cmdlinedes{cmdview, "cmdlinedes", "unit specifications"};
    platform::MenuItem cmdnames{cmdview, "cmdnames", "names of input data"};
    platform::MenuItem cmddetcalc{cmdview, "cmddetcalc", "Detailed calculation details"};
    platform::MenuItem cmdemissfactorrept{cmdview, "cmdemissfactorrept", "Emission factor report"};
    platform::MenuItem cmdefsummary{cmdview, "cmdefsummary", "Emission factor summary"};
    platform::MenuItem cmdtotalremovalreport{cmdview, "cmdtotalremovalreport", "total removal test report"};
    platform::MenuItem cmdunittype{cmdview, "cmdunittype", "unit type report"};
    platform::MenuItem cmdlistofunits{cmdview, "cmdlistofunits", "list of units"};
    platform::MenuItem cmdflowsheet{cmdview, "cmdflowsheet", "example calculation of EF"};
    platform::MenuItem cmdbreakk1{cmdview, "cmdbreakk1", "-"};
    platform::MenuItem cmdemisdataq{cmdview, "cmdemisdataq", "Analysis of combustion data"};
    platform::MenuItem statesgraph{cmdview, "statesgraph", "Graph of states"};
    platform::MenuItem cmdemisdata{cmdview, "cmdemisdata", "Graph emission data"};

    // Hidden in design() and its entry cmdallunit with it, but neither is disabled there, so
    // making the menu visible is enough to bring both back.
    platform::MenuItem cmdmacts{*this, "cmdmacts", "Mact floor evaluation"};
    platform::MenuItem cmdallunit{cmdmacts, "cmdallunit", "All unit MACT"};

    platform::MenuItem cmdunitcontrolm{*this, "cmdunitcontrolm", "Unit control evaluation"};
    platform::MenuItem cmdunitwindow{cmdunitcontrolm, "cmdunitwindow", "Existing Unit window"};
    platform::MenuItem cmdnewunit{cmdunitcontrolm, "cmdnewunit", "New Unit window"};

    platform::MenuItem cmdpow2{*this, "cmdpow2", "Update"};
    platform::MenuItem cmdupdateconc{cmdpow2, "cmdupdateconc", "Update concentration data/QA"};
    platform::MenuItem cmdplantinfo{cmdpow2, "cmdplantinfo", "Update plant information"};
    platform::MenuItem cmdbincalcs{cmdpow2, "cmdbincalcs", "Bin calculations"};
    platform::MenuItem cmdupdatebininfo{cmdpow2, "cmdupdatebininfo", "Bin information"};
    platform::MenuItem cmdupdateef{cmdpow2, "cmdupdateef", "update emission factors/QA"};
    platform::MenuItem cmdmercury_conc{cmdpow2, "cmdmercury_conc", "mercury-gas conc. /QA"};
    platform::MenuItem cmdworkunit{cmdpow2, "cmdworkunit", "Burn data QA"};
    platform::MenuItem cmdrbreak{cmdpow2, "cmdrbreak", "-"};
    platform::MenuItem cmdburncorrelation{cmdpow2, "cmdburncorrelation", "%particulate corr. by boiler"};
    platform::MenuItem cmdemissionfactorset{cmdpow2, "cmdemissionfactorset", "now average ef"};
    platform::MenuItem cmdupdcoal{cmdpow2, "cmdupdcoal", "update coal data"};
    platform::MenuItem cmdupdatetraceoil{cmdpow2, "cmdupdatetraceoil", "update oil data"};
    platform::MenuItem cmdupgas{cmdpow2, "cmdupgas", "update gas data"};
    platform::MenuItem cmdtracegas{cmdpow2, "cmdtracegas", "update trace in gas"};
    platform::MenuItem cmdcoalcomb{cmdpow2, "cmdcoalcomb", "update coal combustion"};
    platform::MenuItem cmdoilcomb{cmdpow2, "cmdoilcomb", "update oil combust"};
    platform::MenuItem cmdcompdtype{cmdpow2, "cmdcompdtype", "update compound type"};
    platform::MenuItem cmdgascomb{cmdpow2, "cmdgascomb", "update gas combustion"};

    // Starts hidden and disabled as a whole. Setting both flags back does not free everything:
    // cmddefdatabase, cmdedit3, cmdeditemiss and cmdtankdisp are also disabled one by one and have
    // to be enabled the same way.
    platform::MenuItem cmdunits{*this, "cmdunits", "Units"};
    platform::MenuItem cmddataquals{cmdunits, "cmddataquals", "Data quality check"};
    platform::MenuItem cmdberajt{cmdunits, "cmdberajt", "-"};
    platform::MenuItem cmddefdatabase{cmdunits, "cmddefdatabase", "show default data base"};
    platform::MenuItem cmdedit3{cmdunits, "cmdedit3", "Edit default data base"};
    platform::MenuItem cmdeditemiss{cmdunits, "cmdeditemiss", "edit emission factors"};
    platform::MenuItem cmdtankdisp{cmdunits, "cmdtankdisp", "edit coal characteristics"};

    // Hidden but not disabled, while its entries are disabled but not hidden. Only the separators
    // cmd9 and cmd10 are left as they are, so showing the menu alone gives a list of greyed
    // entries.
    platform::MenuItem cmdwaste{*this, "cmdwaste", "Controls"};
    platform::MenuItem cmdselcompd{cmdwaste, "cmdselcompd", "Select compound in list"};
    platform::MenuItem cmdseld{cmdwaste, "cmdseld", "Select control device"};
    // cmdpowsel_Click makes List3 visible when it holds plants and shows a message when it is
    // empty. It does not choose a plant; that is left to List3_Click.
    platform::MenuItem cmdpowsel{cmdwaste, "cmdpowsel", "select power unit"};
    platform::MenuItem cmd9{cmdwaste, "cmd9", "-"};
    platform::MenuItem cmdeditwaste{cmdwaste, "cmdeditwaste", "Edit wastes set"};
    platform::MenuItem cmddata1{cmdwaste, "cmddata1", "Data set 1"};
    platform::MenuItem cmddata2{cmdwaste, "cmddata2", "Data set 2"};
    // The spelling cnddata3 is used for the member, for its name string and in design(), so a
    // rename has to change all three together.
    platform::MenuItem cnddata3{cmdwaste, "cnddata3", "Data set 3"};
    platform::MenuItem cmdcontrolls{cmdwaste, "cmdcontrolls", "Data set controls"};
    platform::MenuItem cmd10{cmdwaste, "cmd10", "-"};
    platform::MenuItem cmdeditprop{cmdwaste, "cmdeditprop", "Edit selected unit properties"};

    platform::MenuItem cmdhelpwiz{*this, "cmdhelpwiz", "Help notes"};
    platform::MenuItem cmdoldcaseh{cmdhelpwiz, "cmdoldcaseh", "Calculate National Emissions"};
    platform::MenuItem cmdpipe{cmdhelpwiz, "cmdpipe", "Calculating emissions from a region"};
    platform::MenuItem cmdnewcaseh{cmdhelpwiz, "cmdnewcaseh", "Review information for an individual plant"};
    platform::MenuItem cmdlistbystatee{cmdhelpwiz, "cmdlistbystatee", "List of emissions by state"};
    platform::MenuItem cmdhint{cmdhelpwiz, "cmdhint", "Summary of calculations"};
    platform::MenuItem cmdtrouble{cmdhelpwiz, "cmdtrouble", "Troubleshooting"};
    platform::MenuItem cmdgret{cmdhelpwiz, "cmdgret", "-"};
    platform::MenuItem cmdcalcmethods{cmdhelpwiz, "cmdcalcmethods", "calculation methods"};
    platform::MenuItem cmdcontact{cmdhelpwiz, "cmdcontact", "Contact"};
    platform::MenuItem cmdabout{cmdhelpwiz, "cmdabout", "About"};

    platform::MenuItem cmdreturn{*this, "cmdreturn", "Return"};

protected:
    // Protected, so handlers cannot call it on the window; it runs through the base class. A
    // virtual call made while Form is still being constructed would not reach this version, and
    // the controls it sets would not exist yet.
    void design() override;
};

// Clears the drawing surface, the unit drawing with it, and prints the
// captions of the four configuration lists 50 twips right of and 200 above
// each list's top left corner: "Fuel type", "Boiler type",
// "Particulate control" and "SO2 control".
void clearscr(frmplants_form& frmplants);

}  // namespace ui
