/*
 * Checks how printed text gathers into pages until end_doc hands over the document and starts the
 * printer afresh for the next one, with page numbers back at 1.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

namespace {

using platform::Printer;

TEST(Printer, PagesTakeTheOrientationInForceWhenTheyStart) {
    Printer printer;
    printer.font = platform::Font{"Courier New", 8};
    printer.current_y = 0.07 * printer.height();
    printer.print("     Title");
    EXPECT_EQ(printer.page(), 1);
    printer.new_page();
    EXPECT_EQ(printer.current_y, 0);
    // Set after the break but before anything is printed, so it still applies to page 2. The
    // height is then 12240 instead of 15840, and 0.07 of it gives 856.8 instead of 1108.8.
    printer.orientation = platform::vbPRORLandscape;
    printer.current_y = 0.07 * printer.height();
    printer.print("     Wide");
    printer.new_page();  // an empty page between two breaks still prints
    // This break completes the empty page 3; nothing follows it, so there is no page 4.
    printer.new_page();
    platform::PrintDocument doc = printer.end_doc();
    const char* expected =
        "page 1 portrait 12240x15840\n"
        "text 0,1108.8000000000002 \"     Title\" Courier New 8 &H000000\n"
        "page 2 landscape 15840x12240\n"
        "text 0,856.8000000000001 \"     Wide\" Courier New 8 &H000000\n"
        "page 3 landscape 15840x12240\n";
    EXPECT_EQ(doc.to_text(), expected);
    EXPECT_EQ(printer.orientation, platform::vbPRORLandscape);  // the settings last
    EXPECT_EQ(printer.page(), 1);
}

TEST(Printer, EndDocAfterNothingPrintedGivesNoPage) {
    Printer printer;
    EXPECT_TRUE(printer.end_doc().pages.empty());
    printer.print("x");
    printer.copies = 2;
    platform::PrintDocument doc = printer.end_doc();
    EXPECT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.copies, 2);
    EXPECT_TRUE(printer.end_doc().pages.empty());
}

}  // namespace
