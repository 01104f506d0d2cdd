#include "ui/about_box.h"

#include "platform/colour.h"

namespace ui {
namespace {

void place(platform::Label& label, platform::Control& container, int left, int top, int width, int height) {
    label.container = &container;
    label.left = left;
    label.top = top;
    label.width = width;
    label.height = height;
}

}  // namespace

frmabout_form::frmabout_form() : Form("frmabout") {}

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
    Picture1.left = 120;
    Picture1.top = 120;
    Picture1.width = 3975;
    Picture1.height = 2775;
    Picture1.back_colour = grey;

    place(Label1, Picture1, 1440, 0, 2175, 375);
    Label1.caption = "Quentar";
    Label1.font = platform::Font{"Tahoma", 14.25};
    place(Label2, Picture1, 1200, 480, 2535, 855);
    Label2.alignment = 2;
    Label2.word_wrap = true;
    Label2.caption =
        "A computer program for estimating mercury air emissions from coal combustion at the  electric "
        "utilities in the United States.";
    place(Label3, Picture1, 360, 1320, 3495, 375);
    Label3.caption = "The Quentar project team";
    Label3.font = platform::Font{"Times New Roman", 14.25};
    place(Label4, Picture1, 720, 1680, 2295, 255);
    Label4.alignment = 2;
    Label4.caption = "Version 3.0.0 5/10/2001";
    place(Label5, Picture1, 600, 1920, 2415, 495);
    Label5.alignment = 2;
    Label5.word_wrap = true;
    Label5.caption = "Prepared for the Varnholt";
    place(Label6, Picture1, 0, 2400, 3975, 255);
    Label6.alignment = 2;
    Label6.fore_colour = platform::rgb(255, 0, 0);

    for (platform::Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6}) label->back_colour = grey;
}

}  // namespace ui
