#pragma once
// The unit control evaluation window Form1: the summary of results, the fuel
// inputs, the existing and evaluation configurations, the buttons of the
// control sets, the hidden coal-supplier list, the advanced-inputs frame,
// the bar display and the menus. This is the layout only; the handlers live
// in evaluation.h and are attached by the program state. Places are twips
// inside the control's frame, or on the form where a control lies on it.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/common_dialog.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/picture_box.h"
#include "platform/shape.h"
#include "platform/text_box.h"
#include "platform/timer_control.h"

namespace evaluation {

// The fuel code of each fuel-box position; position 1 (202) is "NONE".
inline constexpr std::array<std::int16_t, 18> fuel_box_codes{102, 202, 203, 204, 205, 206, 207, 208, 209,
                                                             210, 211, 212, 213, 403, 304, 407, 307, 308};
inline constexpr int kNoneFuelCode = 202;
inline constexpr int kNoneFuelNumber = 2;  // the fuel number of "NONE" (its position + 1)

// The evaluation boiler-type box (index 0 to 4) and NOx box (index 0 to 5).
inline constexpr std::array<std::string_view, 5> boiler_type_names{"CONV/PC", "CYCLONE", "STOKER", "FBC", "COAL GAS"};
inline constexpr std::array<std::string_view, 6> nox_names{"NOX",   "NOX/SCR",   "NOX/SNCR",
                                                           "NONOX", "NONOX/SCR", "NONOX/SNCR"};
inline constexpr int kCoalGas = 4;

// The tips of the two totals, Label3(16) and Label3(17).
inline constexpr std::string_view overall_reduction_tip =
    "This number is the reduction of the emissions from the existing configuration, not the uncontrolled "
    "emissions.";
inline constexpr std::string_view fraction_emitted_tip =
    "This number is the fraction of the mercury that is in the fuel that is emitted from the stack. It is "
    "related to the overall control of mercury.";

// The background of the result cells until the calculation colours them.
inline constexpr platform::Colour result_grey = 0xE0E0E0;    // red, green, blue 224, 224, 224
inline constexpr platform::Colour result_yellow = 0xC0FFFF;  // 255, 255, 192

class Form1_form : public platform::Form {
public:
    Form1_form();

    // The summary of results.
    platform::Frame Frame2{*this, "Frame2"};
    platform::ControlArray<platform::Label> Label11{*this, "Label11", 4};  // "fuel 1" .. "fuel 4"
    // Row heads: 3 uncontrolled, 0 existing, 1 evaluation, 2 percent reduction.
    platform::ControlArray<platform::Label> Label2{*this, "Label2", 4};
    // Result cells: 4 i + r for fuel i (r 0 uncontrolled, 1 existing,
    // 2 evaluation, 3 percent reduction); 16 the overall reduction, 17 the
    // fraction of the fuels' mercury emitted.
    platform::ControlArray<platform::Label> Label3{*this, "Label3", 18};
    platform::Label Label4{*this, "Label4"};
    platform::Label Label5{*this, "Label5"};
    platform::Label Label25{*this, "Label25"};

    // The fuel inputs.
    platform::Frame Frame1{*this, "Frame1"};
    platform::Label Label7{*this, "Label7"};
    platform::Label Label8{*this, "Label8"};
    platform::ControlArray<platform::Label> Label9{*this, "Label9", 2};
    platform::ControlArray<platform::ComboBox> Combo2{*this, "Combo2", 4};  // fuel boxes
    platform::ControlArray<platform::Label> Label10{*this, "Label10", 4};
    platform::ControlArray<platform::TextBox> Text2{*this, "Text2", 4};  // tons per month
    platform::ControlArray<platform::Label> Label1{*this, "Label1", 4};
    platform::ControlArray<platform::TextBox> Text1{*this, "Text1", 4};  // ppm

    // The configurations.
    platform::Frame Frame3{*this, "Frame3"};
    platform::ControlArray<platform::Label> Label6{*this, "Label6", 2};
    // Existing: boiler/NOx, particulate, SO2 category; element 3 is hidden and never filled.
    platform::ControlArray<platform::ComboBox> Combo1{*this, "Combo1", 4};
    // Evaluation: boiler type, particulate, SO2 category, NOx index.
    platform::ControlArray<platform::ComboBox> Combo3{*this, "Combo3", 4};
    platform::CommandButton Command1{*this, "Command1"};
    platform::CommandButton Command3{*this, "Command3"};
    platform::CommandButton Command11{*this, "Command11"};
    platform::Frame Frame6{*this, "Frame6"};
    platform::ControlArray<platform::CommandButton> Command2{*this, "Command2", 1, 1};
    platform::ControlArray<platform::CommandButton> Command9{*this, "Command9", 1, 1};
    platform::Frame Frame5{*this, "Frame5"};
    platform::ControlArray<platform::CommandButton> Command4{*this, "Command4", 1, 1};
    platform::ControlArray<platform::CommandButton> Command8{*this, "Command8", 1, 1};

    // On the form, right of the frames.
    platform::CommandButton Command5{*this, "Command5"};
    platform::CommandButton Command6{*this, "Command6"};
    platform::CommandButton Command7{*this, "Command7"};
    platform::CommandButton Command10{*this, "Command10"};
    platform::Label Label15{*this, "Label15"};
    platform::ControlArray<platform::Label> Label14{*this, "Label14", 4};  // bin of each fuel
    platform::Label Label24{*this, "Label24"};
    platform::ControlArray<platform::Label> Label26{*this, "Label26", 4};  // factor of each fuel
    // The recalculation gate, "N" or "Y".
    platform::Label Label12{*this, "Label12"};
    // The coal-supplier pick list; each item carries its supplier record.
    platform::ListBox List1{*this, "List1"};

    // The advanced-inputs frame, a placeholder that nothing reads.
    platform::Frame Frame4{*this, "Frame4"};
    platform::ControlArray<platform::Label> Label27{*this, "Label27", 7};
    platform::ControlArray<platform::TextBox> Text3{*this, "Text3", 7};
    platform::CommandButton Command12{*this, "Command12"};

    // The bar display and the timer that hides it: the heading, the axis
    // labels "100", "50" and "0", the plot frame Shape1 and the legend (the
    // blue square Shape2 "% removed", the red square Shape3 "% remaining all
    // fuels" and "fuels", which Scan 2 shows).
    platform::PictureBox Picture1{*this, "Picture1"};
    platform::Label Label18{*this, "Label18"};
    platform::Label Label19{*this, "Label19"};
    platform::ControlArray<platform::Label> Label20{*this, "Label20", 2};
    platform::Label Label21{*this, "Label21"};
    platform::Label Label22{*this, "Label22"};
    platform::Label Label23{*this, "Label23"};
    platform::Shape Shape1{*this, "Shape1"};
    platform::Shape Shape2{*this, "Shape2"};
    platform::Shape Shape3{*this, "Shape3"};
    platform::TimerControl Timer1{*this, "Timer1"};

    // The short-form text, below the visible area.
    platform::Label Label17{*this, "Label17"};
    platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    platform::MenuItem cmdfile{*this, "cmdfile", "file"};
    platform::MenuItem cmdload{cmdfile, "cmdload", "Load a previous evaluation"};
    platform::MenuItem cmdsave{cmdfile, "cmdsave", "Save your evaluation"};
    platform::MenuItem cmdloadefacts{cmdfile, "cmdloadefacts", "load emis factors"};
    platform::MenuItem cmdbinassignments{cmdfile, "cmdbinassignments", "scan bin assignments"};
    platform::MenuItem cmdclose{cmdfile, "cmdclose", "Close this evalutation form"};
    platform::MenuItem cmdview{*this, "cmdview", "view"};
    platform::MenuItem cmdprintform{cmdview, "cmdprintform", "print this form"};
    platform::MenuItem cmdreport{cmdview, "cmdreport", "view the report"};

protected:
    void design() override;
};

// The captions that name a state as the design gives them, for the state
// the window starts in: the amounts in kg/yr (the button offers
// "report as lb/yr."), the bin method shown and the warnings on.
void design_state_captions(Form1_form& form);

}  // namespace evaluation
