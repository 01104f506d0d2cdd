/*
 * Clicks the hidden listing items of the main window one after another in a single started
 * program. Because the items share one report buffer, one set of options and one viewer, the loop
 * spoils the buffer and the flag before each click and checks afterwards that the item has put
 * them right.
 */
#include "program/database_listings_menu.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "program/startup.h"
#include "program_folder.h"

namespace {

// Each hidden item writes its report over the one in the buffer, closes its
// pages, leaves reportflag 0 and the progress display hidden, shows the
// viewer, and asks nothing.
TEST(DatabaseListingsMenu, EachHiddenItemWritesItsReport) {
    programtest::SmallStart s;
    program::Main(s.p);
    ui::frmplants_form& w = s.p.frmplants;
    // Two listings open with the same title, so their expected heads run on into the column line,
    // "Hg" against "NUMBER", to tell them apart.
    const std::vector<std::pair<platform::MenuItem*, std::string>> heads{
        {&w.cmdflowsheet, "\n  Estimate of Emission Modification Factors for Unit\n"},
        {&w.cmddatascan, "\n  A LISTING OF FUEL NAMES WITH NUMBERS\n\n  Hg "},
        {&w.cmdlistofunits, "\n\nNATIONAL POWER PLANT UNITS\n"},
        {&w.cmdnames, "\n  A LISTING OF FUEL NAMES WITH NUMBERS\n\n NUMBER "},
        {&w.cmdunitspecsplus, "\n\nNATIONAL COAL FIRED POWER PLANT DATA BASE...  MERCURY\n"},
        {&w.cmdsupport, "\n\nSupporting files\n"},
    };
    for (const auto& [item, head] : heads) {
        SCOPED_TRACE(item->caption);
        EXPECT_FALSE(item->visible);
        // Leftovers for the click to clear: without them, a report added to the old one or a flag
        // left at 1 would go unnoticed.
        s.p.report.start_titled(1);
        s.p.report.addline(std::string_view("an earlier report"));
        s.p.options.reportflag = 1;
        item->click();
        const std::string text = s.p.report.to_text();
        EXPECT_EQ(text.find("an earlier report"), std::string::npos);
        EXPECT_NE(text.find(head), std::string::npos) << text.substr(0, 200);
        EXPECT_GT(s.p.report.page_count(), 0);
        EXPECT_EQ(s.p.options.reportflag, 0);
        EXPECT_FALSE(w.Label19.visible);
        EXPECT_TRUE(s.p.frmDisplay.visible());
    }
    EXPECT_TRUE(s.run.host.message_boxes.empty());
}

}  // namespace
