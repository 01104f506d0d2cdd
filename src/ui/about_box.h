#pragma once
// The About box frmabout: the program's title, a one-sentence description,
// the version and whom the program was prepared for. Start-up shows it as the
// splash and writes its progress texts into the status line Label6; later
// Help notes > "About" shows it again. Its Load handler, which sets the
// printer font, is attached by the program state.

#include <string_view>

#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture_box.h"

namespace ui {

// The program's version, as the About box and the command line's --version give it.
inline constexpr std::string_view program_version = "3.0.0";

class frmabout_form : public platform::Form {
public:
    frmabout_form();

    platform::PictureBox Picture1{*this, "Picture1"};  // holds the labels
    platform::Label Label1{*this, "Label1"};
    platform::Label Label2{*this, "Label2"};
    platform::Label Label3{*this, "Label3"};
    platform::Label Label4{*this, "Label4"};
    platform::Label Label5{*this, "Label5"};
    platform::Label Label6{*this, "Label6"};  // the status line, empty as designed

protected:
    void design() override;
};

}  // namespace ui
