/*
 * Checks a host that takes the answers to message boxes, dialogs and print jobs from lists the
 * test fills, and records the requests it gets. A test queues answers, makes the calls, then
 * checks both the results and the records. Answers are used up in call order. When a list is
 * empty, a message box answers its first button, the font and printer dialogs count as cancelled,
 * and printing succeeds.
 */
#include "platform/scripted_host.h"

#include <gtest/gtest.h>

#include "platform/common_dialog.h"
#include "sample_form.h"

namespace {

using platform::ScriptedHost;
using platformtest::SampleForm;

TEST(ScriptedHost, MessageBoxesTakeTheDefaultTitleAndAnswerFromTheScript) {
    ScriptedHost host;
    host.message_box_answers = {platform::vbCancel};
    EXPECT_EQ(host.msgbox("This will end your work session!\n Have you saved your work?",
                          platform::vbOKCancel | platform::vbQuestion | platform::vbDefaultButton2, "Quentar Exit"),
              platform::vbCancel);
    // An empty script answers the first button.
    EXPECT_EQ(host.msgbox("This project is focused primarily on Mercury"), platform::vbOK);
    EXPECT_EQ(host.msgbox("Unlock?", platform::vbYesNo), platform::vbYes);
    // Stops the test here if a record is absent, since the indexing below would read past the end.
    ASSERT_EQ(host.message_boxes.size(), 3u);
    EXPECT_EQ(host.message_boxes[0].title, "Quentar Exit");
    EXPECT_EQ(host.message_boxes[0].icon(), platform::vbQuestion);
    EXPECT_EQ(host.message_boxes[0].default_answer(), platform::vbCancel);
    // The second call gave no title, so the record holds the default one instead of an empty
    // string.
    EXPECT_EQ(host.message_boxes[1].title, "Quentar");
    EXPECT_EQ(host.message_boxes[1].prompt, "This project is focused primarily on Mercury");
}

TEST(ScriptedHost, TheButtonSetsAndTheirDefaults) {
    struct Row {
        int line;
        platform::MsgBoxStyle style;
        std::vector<platform::MsgBoxResult> buttons;
        platform::MsgBoxResult default_answer;
    };
    using namespace platform;
    // One style value combines the button set, the icon and the number of the default button. With
    // `vbYesNo | vbDefaultButton2` the set is Yes, No and the second is the default, so No;
    // without a default flag it is the first.
    const Row rows[] = {
        {__LINE__, vbOKOnly, {vbOK}, vbOK},
        {__LINE__, vbOKCancel | vbDefaultButton2, {vbOK, vbCancel}, vbCancel},
        {__LINE__, vbAbortRetryIgnore | vbDefaultButton3, {vbAbort, vbRetry, vbIgnore}, vbIgnore},
        {__LINE__, vbYesNoCancel | vbExclamation, {vbYes, vbNo, vbCancel}, vbYes},
        {__LINE__, vbYesNo | vbDefaultButton2, {vbYes, vbNo}, vbNo},
        {__LINE__, vbRetryCancel | vbCritical, {vbRetry, vbCancel}, vbRetry},
        {__LINE__, vbOKOnly | vbDefaultButton3, {vbOK}, vbOK},  // a default beyond the set
    };
    for (const Row& row : rows) {
        // All rows fail at the same source line, so the trace names the line of the row itself.
        SCOPED_TRACE(row.line);
        MessageBoxRequest r{"x", row.style, "t"};
        EXPECT_EQ(r.buttons(), row.buttons);
        EXPECT_EQ(r.default_answer(), row.default_answer);
    }
}

TEST(ScriptedHost, TheFileDialogsAreAskedWhatTheControlHolds) {
    ScriptedHost host;
    SampleForm f;
    f.load();
    platform::CommonDialog& dialog = f.CommonDialog1;
    dialog.request = {"Open a set", "*.txt", "Data set files (*.txt)|*.txt", 2, 0x2, "/data/", "txt"};
    // Both dialogs are cancelled, so `request` stays as set and can be compared with both records
    // afterwards. A chosen name would be written into it.
    host.file_answers = {std::nullopt, std::nullopt};
    EXPECT_FALSE(dialog.show_open(host));
    EXPECT_FALSE(dialog.show_save(host));
    ASSERT_EQ(host.file_dialogs.size(), 2u);
    EXPECT_EQ(host.file_dialogs[0], dialog.request);
    EXPECT_EQ(host.file_dialogs[1], dialog.request);
}

TEST(ScriptedHost, ACancelledDialogLeavesThePresetName) {
    ScriptedHost host;
    SampleForm f;
    platform::CommonDialog& dialog = f.CommonDialog1;
    f.load();
    dialog.request.file_name = "*.hlp";
    dialog.request.filter = "Help files (*.hlp) ";
    dialog.request.filter_index = 2;
    // Open and save draw from the same list: the open takes the cancel, the save takes the path.
    host.file_answers = {std::nullopt, std::string("/data/region.hlp")};
    EXPECT_FALSE(dialog.show_open(host));
    EXPECT_EQ(dialog.request.file_name, "*.hlp");
    EXPECT_TRUE(dialog.show_save(host));
    EXPECT_EQ(dialog.request.file_name, "/data/region.hlp");
    ASSERT_EQ(host.file_dialogs.size(), 2u);
    // The filter reaches the host as given, with its trailing blank, and so does an index of 2
    // beside a filter without any bar.
    EXPECT_EQ(host.file_dialogs[0].filter, "Help files (*.hlp) ");
    EXPECT_EQ(host.file_dialogs[0].filter_index, 2);

    dialog.font = platform::Font{"Courier New", 8};
    // No font answer is queued yet, so this counts as a cancel and the font set above must
    // survive.
    EXPECT_FALSE(dialog.show_font(host));
    EXPECT_EQ(dialog.font.name, "Courier New");
    host.font_answers = {platform::Font{"Arial", 10, true}};
    EXPECT_TRUE(dialog.show_font(host));
    EXPECT_EQ(dialog.font, (platform::Font{"Arial", 10, true}));

    host.printer_setup_answers = {platform::PrinterSettings{platform::vbPRORLandscape, 3}};
    EXPECT_TRUE(dialog.show_printer(host));
    EXPECT_EQ(dialog.orientation, platform::vbPRORLandscape);
    EXPECT_EQ(dialog.copies, 3);
    // The only printer answer went to the call before, so this one is cancelled and the 3 copies
    // stay.
    EXPECT_FALSE(dialog.show_printer(host));
    EXPECT_EQ(dialog.copies, 3);
}

TEST(ScriptedHost, RecordsWherePendingEventsAreProcessed) {
    ScriptedHost host;
    SampleForm f;
    f.show();
    std::vector<std::string> captions_seen;
    // Runs inside `do_events`, so it sees the caption as it stands at that moment. This shows that
    // each step was set before the window got its chance to draw.
    host.on_do_events = [&] { captions_seen.push_back(f.Label1.caption); };
    // A long run that shows its progress and lets the window draw it.
    for (const char* step : {"reading units", "reading plants"}) {
        f.Label1.caption = step;
        host.do_events();
    }
    host.set_mouse_pointer(f, platform::vbHourglass);
    (void)host.msgbox("done");
    host.set_mouse_pointer(f, platform::vbArrow);
    EXPECT_EQ(host.do_events_count, 2);
    EXPECT_EQ(captions_seen, (std::vector<std::string>{"reading units", "reading plants"}));
    // One log holds calls of every kind, which shows their order across kinds: the message box
    // comes between the two pointer changes. Showing the form and setting captions add no line.
    EXPECT_EQ(host.calls_text(),
              "do_events\n"
              "do_events\n"
              "mouse_pointer frmsample 11\n"
              "msgbox \"done\"\n"
              "mouse_pointer frmsample 1\n");
    EXPECT_EQ(f.mouse_pointer, platform::vbArrow);
}

TEST(ScriptedHost, PrintsRecordsAndFixedServices) {
    ScriptedHost host;
    SampleForm f;
    f.show();
    platform::Printer printer;
    printer.print("line");
    // An empty status means the job went through; a status with a value carries the reason for the
    // failure.
    ASSERT_FALSE(host.print(printer.end_doc()));
    host.print_answers = {platform::PrintError{"no printer"}};
    printer.print("again");
    platform::PrintStatus failed = host.print(printer.end_doc());
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->reason, "no printer");
    // Two jobs were sent, but the refused one is not kept among the printed ones.
    ASSERT_EQ(host.printed.size(), 1u);
    EXPECT_EQ(host.printed[0].pages.size(), 1u);
    printer.scale_left = 780;
    ASSERT_FALSE(host.print_form(f, printer));
    ASSERT_EQ(host.printed_forms.size(), 1u);
    // The 27 characters end within the width, after the first three digits of 4920, so the rest of
    // the form's text may change without breaking this test.
    EXPECT_EQ(host.printed_forms[0].substr(0, 27), "form frmsample \"Sample\" 492");

    // The host's clock is fixed, so the date does not depend on the day the test runs.
    EXPECT_EQ(date_text(host.now()), "07-04-1999");
    // Two runs of the same script draw the same numbers.
    ScriptedHost other;
    host.randomize();
    other.randomize();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(host.rnd(), other.rnd());

    EXPECT_TRUE(host.start_program("acrord32", {"c:\\quentar\\quentar.pdf"}));
    host.programs_start = false;
    EXPECT_FALSE(host.start_program("missing", {}));
    // The record is a single list, the program name first and its arguments after it.
    EXPECT_EQ(host.started[0], (std::vector<std::string>{"acrord32", "c:\\quentar\\quentar.pdf"}));

    host.keep_on_top(f);
    EXPECT_TRUE(f.topmost);
    EXPECT_FALSE(host.ended());
    // Only marks the host as ended and returns, so a test can go on and check the mark.
    host.end();
    EXPECT_TRUE(host.ended());
}

}  // namespace
