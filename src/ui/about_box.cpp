/*
 * Lays out the About box in two stages: the constructor nests the six labels in Picture1, and
 * design() sets sizes, colours and texts. The label positions count from the corner of the picture
 * box, not of the window.
 */
#include "ui/about_box.h"

#include <string>

#include "platform/colour.h"

namespace ui {

frmabout_form::frmabout_form() : Form("frmabout") {
    platform::contain(Picture1, {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6});
}

void frmabout_form::design() {
    caption = "About Quentar";
    border_style = 3;
    max_button = false;
    min_button = false;
    // The client area is 4200 x 3015.
    width = 4200 + frame_width;
    height = 3015 + frame_height;
    back_colour = platform::rgb(224, 224, 224);

    const platform::Colour grey = platform::rgb(192, 192, 192);
    // The box ends at 4095 across and 2895 down, which leaves margins of 105 and 120 in the client
    // area.
    Picture1.move(120, 120, 3975, 2775);
    Picture1.back_colour = grey;

    Label1.move(1440, 0, 2175, 375);
    Label1.caption = "Quentar";
    Label1.font = platform::Font{"Tahoma", 14.25};
    Label2.move(1200, 480, 2535, 855);
    Label2.alignment = 2;
    Label2.word_wrap = true;
    Label2.caption =
        "A computer program for estimating mercury air emissions from coal combustion at the  electric "
        "utilities in the United States.";
    Label3.move(360, 1320, 3495, 375);
    Label3.caption = "The Quentar project team";
    Label3.font = platform::Font{"Times New Roman", 14.25};
    Label4.move(720, 1680, 2295, 255);
    Label4.alignment = 2;
    Label4.caption = "Version " + std::string(program_version) + " 5/10/2001";
    Label5.move(600, 1920, 2415, 495);
    Label5.alignment = 2;
    Label5.word_wrap = true;
    Label5.caption = "Prepared for the Varnholt";
    // As wide as Picture1, so that a progress text is centred across the whole box.
    Label6.move(0, 2400, 3975, 255);
    Label6.alignment = 2;
    Label6.fore_colour = platform::rgb(255, 0, 0);

    // A new label needs an entry here and in the constructor's list, or it keeps its own
    // background and stays outside the picture box.
    for (platform::Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6}) label->back_colour = grey;
}

}  // namespace ui
