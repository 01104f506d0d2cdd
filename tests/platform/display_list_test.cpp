/*
 * Checks what a picture box records when it is drawn on. Each call adds an item that keeps the
 * colours, widths and fonts in force at that moment, and to_text writes the items out in order.
 * Calls also move the current point, from which the next line or text goes on, so their order
 * matters.
 */
#include "platform/display_list.h"

#include <gtest/gtest.h>

#include "platform/picture_box.h"
#include "sample_form.h"

namespace {

using platformtest::SampleForm;

TEST(DisplayList, APictureBoxKeepsWhatIsDrawnUntilCls) {
    SampleForm f;
    platform::PictureBox& p = f.Picture1;
    p.line(100, 2500, 180, 2420);  // loads the form, as drawing does
    EXPECT_TRUE(f.loaded());
    // The line above was drawn before a colour was set and shows the default one. It also left the
    // current point at its end, 180,2420, where line_to starts.
    p.fore_colour = platform::vbBlack;
    p.line_to(260, 2500);
    p.box(0, 0, 80, 40, platform::vbWhite, platform::BoxFill::outline);
    p.fill_style = 0;
    p.fill_colour = platform::rgb(0, 0, 200);
    // A filled box uses its own colour inside and ignores fill_colour. Colours print as blue,
    // green, red, so rgb(200, 0, 0) reads &H0000C8.
    p.box(10, 10, 110, 20, platform::rgb(200, 0, 0), platform::BoxFill::filled);
    p.box(10, 10, 110, 20, platform::vbBlack, platform::BoxFill::outline);  // solid fill style: fill colour
    // Fill style 1 turns filling off again, so the circles have no fill.
    p.fill_style = 1;
    p.draw_width = 2;
    p.circle(500, 600, 40);
    p.circle(500, 600, 40, std::nullopt, 0.01, 3.141592);
    p.circle(500, 600, 40, platform::qbcolor(2), -1.570796, 1.570796, 0.5);
    // A circle leaves the current point at its centre.
    EXPECT_EQ(p.current_x, 500);
    const char* expected =
        "line 100,2500 180,2420 &H80000012\n"
        "line 180,2420 260,2500 &H000000\n"
        "box 0,0 80,40 &HFFFFFF\n"
        "box 10,10 110,20 &H0000C8 fill &H0000C8\n"
        "box 10,10 110,20 &H000000 fill &HC80000\n"
        "circle 500,600 r40 &H000000 width 2\n"
        "circle 500,600 r40 &H000000 width 2 from 0.01 to 3.141592\n"
        "circle 500,600 r40 &H008000 width 2 from -1.570796 to 1.570796 aspect 0.5\n";
    EXPECT_EQ(p.drawing().to_text(), expected);
    int revision = p.drawing().revision;
    p.cls();
    EXPECT_TRUE(p.drawing().items.empty());
    // Clearing raises the revision as well, so a change is visible to code that compares
    // revisions.
    EXPECT_GT(p.drawing().revision, revision);
    EXPECT_EQ(p.current_x, 0);
    EXPECT_EQ(p.current_y, 0);
}

TEST(DisplayList, PrintPlacesTextAtTheCurrentPointAndMovesDownALine) {
    SampleForm f;
    platform::PictureBox& p = f.Picture1;
    f.load();
    p.font = platform::Font{"Times New Roman", 8};
    p.fore_colour = platform::vbBlack;
    p.current_x = 170;
    p.current_y = 2800;
    p.print("Fuel type");
    EXPECT_EQ(p.current_x, 0);
    EXPECT_EQ(p.current_y, 2800 + p.text_height());
    // Runs printed with print_on continue their line, in their own colours.
    p.font = platform::Font{"Courier New", 9};
    // The font must be set before the width is asked for. A character of Courier New 9 is 108
    // wide, so the text starts at 216; its height of 2977 is 2800 plus the 177 of the Times New
    // Roman line above.
    p.current_x = 2 * p.text_width("x");
    p.print_on("a piece ");
    p.fore_colour = platform::rgb(192, 0, 0);
    p.font.bold = true;
    p.print_on("Hit");
    p.font.bold = false;
    p.fore_colour = platform::vbBlack;
    // This print ends the line and moves down by 204, from 2977 to 3181, where the x below starts.
    p.print(" rest");
    p.current_x = 300;  // a run from a point set anew starts afresh
    p.print_on("x");
    p.print_on("y");
    EXPECT_EQ(p.current_x, 300 + 2 * p.text_width("x"));
    const char* expected =
        "text 170,2800 \"Fuel type\" Times New Roman 8 &H000000\n"
        "text 216,2977 \"a piece \" Courier New 9 &H000000\n"
        "text + \"Hit\" Courier New 9 bold &H0000C0\n"
        "text + \" rest\" Courier New 9 &H000000\n"
        "text 300,3181 \"x\" Courier New 9 &H000000\n"
        "text + \"y\" Courier New 9 &H000000\n";
    EXPECT_EQ(p.drawing().to_text(), expected);
}

TEST(DisplayList, LineHeightsFollowTheFaceAndSize) {
    struct Row {
        int line;
        platform::Font font;
        double height;
    };
    const Row rows[] = {
        {__LINE__, {"Courier New", 8}, 181},     {__LINE__, {"courier new", 9}, 204},  // names match in any case
        {__LINE__, {"Times New Roman", 8}, 177}, {__LINE__, {"MS Sans Serif", 8.25}, 195},
        {__LINE__, {"Wingdings", 10}, 230},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(platform::text_height(row.font), row.height);
    }
    // Three characters of 108 each.
    EXPECT_EQ(platform::text_width({"Courier New", 9}, "abc"), 324);
}

}  // namespace
