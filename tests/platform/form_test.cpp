/*
 * Exercises a form's life cycle through a sample form: loading on first use, showing, hiding,
 * unloading and loading again, then its measurements, name lookup and text description. Each test
 * builds its own SampleForm, which starts unloaded, and drives it by touching controls or calling
 * the form directly. What happened is read back from the form's recorded events or from handlers
 * that append to local vectors, so the order of calls in a test decides the expected list.
 * Handlers and controls outlast an unload, while control properties return to their design values
 * at the next load.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

#include "platform/model_text.h"
#include "sample_form.h"

namespace {

using platformtest::SampleForm;

TEST(Form, FirstUseOfAControlLoadsTheFormOnceWithoutDesignEvents) {
    SampleForm f;
    EXPECT_FALSE(f.loaded());
    f.List1.clear();  // the first use, as a start procedure's first statement
    EXPECT_TRUE(f.loaded());
    // Loading and showing are separate states: using a control loads the form but leaves it
    // hidden.
    EXPECT_FALSE(f.visible());
    // The design set the text box to "0" and turned an option on: no event.
    EXPECT_EQ(f.events, std::vector<std::string>{"Load"});
    EXPECT_EQ(f.Text1.text(), "0");
    f.load();
    f.show();
    // Neither an explicit load nor a show repeats Load while the form is still loaded.
    EXPECT_EQ(f.events, std::vector<std::string>{"Load"});
}

TEST(Form, DrawingOnAnUnloadedFormLoadsIt) {
    SampleForm f;
    f.print("Data Display");
    EXPECT_TRUE(f.loaded());
    EXPECT_EQ(f.drawing().items.size(), 1u);
}

TEST(Form, ShowRaisesResizeOnceAfterEachLoadAndActivateOnEachAppearance) {
    SampleForm f;
    std::vector<std::string> seen;
    f.Resize = [&] { seen.push_back("Resize"); };
    f.Activate = [&] { seen.push_back("Activate"); };
    f.show();
    f.show();  // already visible: only brought to the front
    f.hide();
    f.show();
    // The second show adds no event because the form is already on screen. The show after hide
    // adds Activate alone, since the form stayed loaded and Resize belongs to the first show after
    // a load.
    EXPECT_EQ(seen, (std::vector<std::string>{"Resize", "Activate", "Activate"}));
    EXPECT_EQ(f.front_requests(), 1);
    ASSERT_TRUE(f.unload());
    f.show();
    // Three events came before the unload; the new load adds Resize at index 3 and then Activate,
    // making five.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[3], "Resize");
}

TEST(Form, ReloadPutsEveryControlBackToItsDesign) {
    SampleForm f;
    f.show();
    f.Text1.set_text("12");
    f.Label1.caption = "changed";
    f.List1.add_item("a");
    f.cmdopen.visible = false;
    f.Picture1.line(0, 0, 10, 10);
    ASSERT_TRUE(f.unload());
    EXPECT_FALSE(f.loaded());
    f.show();
    EXPECT_EQ(f.Text1.text(), "0");
    EXPECT_EQ(f.Label1.caption, "Label1");
    EXPECT_EQ(f.List1.list_count(), 0);
    EXPECT_TRUE(f.cmdopen.visible);
    EXPECT_EQ(f.cmdopen.caption, "Open");
    EXPECT_TRUE(f.Picture1.drawing().items.empty());
    // The handlers survive the reload.
    f.Text1.set_text("5");
    EXPECT_EQ(f.events.back(), "Text1.Change 5");
}

TEST(Form, ContainersOutliveEveryLoadAndTheFormFontReachesEveryControlWithText) {
    SampleForm f;
    f.load();
    EXPECT_EQ(f.Text1.left, 1440);
    EXPECT_EQ(f.Text1.height, 285);
    const platform::Font arial{"Arial", 10};
    f.use_font(arial);
    EXPECT_EQ(f.font, arial);
    // The list is typed as base pointers because the controls have different classes; one element
    // stands for the Option1 array.
    for (const platform::Appearance* look : std::initializer_list<const platform::Appearance*>{
             &f.Label1, &f.Text1, &f.Command1, &f.List1, &f.Combo1, &f.Frame1, &f.Option1[1], &f.Check1, &f.Picture1})
        EXPECT_EQ(look->font, arial);

    ASSERT_TRUE(f.unload());
    f.load();
    EXPECT_NE(f.Label1.font, arial);  // a load puts the design back
    // The option buttons must still point to this form's own Frame1 after a second load.
    for (const auto& option : f.Option1) EXPECT_EQ(option.container, &f.Frame1);
}

TEST(Form, QueryUnloadOrUnloadMayCancel) {
    SampleForm f;
    f.show();
    std::vector<int> modes;
    // The handlers capture these flags by reference, so clearing one changes the answer at the
    // next unload attempt.
    int refuse_query = 1;
    int refuse_unload = 1;
    f.QueryUnload = [&](int& cancel, int mode) {
        modes.push_back(mode);
        cancel = refuse_query;
    };
    f.Unload = [&](int& cancel) { cancel = refuse_unload; };
    EXPECT_FALSE(f.unload(platform::vbFormControlMenu));
    refuse_query = 0;
    EXPECT_FALSE(f.unload());
    EXPECT_TRUE(f.loaded());
    EXPECT_TRUE(f.visible());
    refuse_unload = 0;
    EXPECT_TRUE(f.unload());
    EXPECT_FALSE(f.loaded());
    // QueryUnload is asked on each of the three attempts, including the one that Unload then
    // refuses; unload() without an argument reports vbFormCode.
    EXPECT_EQ(modes, (std::vector<int>{platform::vbFormControlMenu, platform::vbFormCode, platform::vbFormCode}));
}

TEST(Form, ScaleSizeLeavesOutBorderCaptionAndAVisibleMenuBar) {
    SampleForm f;
    f.load();
    EXPECT_EQ(f.scale_width(), 4920 - 120);
    // With the menu bar showing, 3600 - 390 - 285 leaves 2925; hiding the only top-level menu
    // gives its 285 back, for 3210.
    EXPECT_EQ(f.scale_height(), 3600 - 390 - 285);
    f.cmdfile.visible = false;
    EXPECT_EQ(f.scale_height(), 3600 - 390);
}

TEST(Form, FindsControlsByNameAndIndex) {
    SampleForm f;
    EXPECT_EQ(f.find("Option1", 1), &f.Option1[1]);
    EXPECT_EQ(f.find("Text1"), &f.Text1);
    // A control array's name alone matches no control; an index is needed to pick an element.
    EXPECT_EQ(f.find("Option1"), nullptr);
    EXPECT_THROW((void)f.Option1[2], std::out_of_range);
    EXPECT_EQ(f.Option1[1].full_name(), "Option1(1)");
}

TEST(Form, DescribePrintsTheVisibleState) {
    SampleForm f;
    f.show();
    f.Command1.visible = false;
    f.Frame1.visible = false;  // its option buttons go with it
    f.cmdopen.enabled = false;
    // The description prints colours as blue, green, red in hex, so 128, 64, 0 reads &H004080.
    f.Label1.fore_colour = platform::rgb(128, 64, 0);
    f.Label1.border_style = 1;
    f.List1.add_item("alpha");
    f.List1.add_item("beta");
    (void)f.List1.set_list_index(1);
    f.Combo1.add_item("x");
    (void)f.Combo1.set_list_index(0);
    f.Check1.caption = "Truncate";
    (void)f.Check1.set_value(1);
    f.Check1.enabled = false;
    f.Text1.tool_tip = "tons";
    f.Picture1.line(0, 0, 100, 50);
    f.caption = "Sample \"1\"";
    // Command1, Frame1 and the option buttons inside it are missing because hidden controls are
    // skipped, while disabled ones stay with a mark. Quotes within a caption are printed
    // unescaped, and an asterisk marks the selected list row.
    const char* expected =
        "form frmsample \"Sample \"1\"\" 4920x3600\n"
        "menu cmdfile \"File\"\n"
        "  item cmdopen \"Open\" disabled\n"
        "  item cmdbreak \"-\"\n"
        "  item cmdexit \"Exit\"\n"
        "label Label1 \"Label1\" 120,120 1215x255 fore &H004080 border\n"
        "text Text1 \"0\" 1440,120 1215x285 tip \"tons\"\n"
        "list List1 0,0 0x0\n"
        "    \"alpha\"\n"
        "  * \"beta\"\n"
        "list List2 0,0 0x0 multi\n"
        "combo Combo1 \"x\" 0,0 0x0\n"
        "  * \"x\"\n"
        "check Check1 \"Truncate\" 0,0 0x0 checked disabled\n"
        "picture Picture1 0,0 0x0\n"
        "  | line 0,0 100,50 &H80000012\n"
        "shape Shape1 rectangle 0,0 0x0 border &H80000008\n";
    EXPECT_EQ(platform::describe(f), expected);
    f.hide();
    EXPECT_EQ(platform::describe(f), "form frmsample hidden\n");
}

}  // namespace
