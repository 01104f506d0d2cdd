/*
 * Checks the place, size and visibility of the progress label and bar, first through
 * ui::progressbar and then through ProgressDisplay. The two treat 0 differently: progressbar(w, 0)
 * places and shows both controls and leaves the bar's width, while set(0) only empties the bar.
 */
#include "ui/progress.h"

#include <gtest/gtest.h>

#include "platform/scripted_host.h"

namespace {

TEST(Progressbar, PlacesSizesAndHidesTheLabelAndTheBar) {
    ui::frmplants_form w;
    w.load();
    ASSERT_EQ(w.Picture1.width, 9135);
    ASSERT_EQ(w.Picture1.height, 6015);

    ui::progressbar(w, 0);
    EXPECT_TRUE(w.Label19.visible);
    EXPECT_TRUE(w.Label22.visible);
    // The label goes to a fifth of the surface, 9135 / 5 = 1827 and 6015 / 5 = 1203; the bar lies
    // 50 to the right and 200 below.
    EXPECT_EQ(w.Label19.left, 1827);
    EXPECT_EQ(w.Label19.top, 1203);
    EXPECT_EQ(w.Label22.left, 1877);
    EXPECT_EQ(w.Label22.top, 1403);
    EXPECT_EQ(w.Label22.width, 975);  // showing keeps the bar's width

    struct Row {
        int line;
        double p;
        int width;
    };
    // The bar is 33 twips wide per percent, so 50 gives 1650. At -0.5 the width is 0 but, unlike
    // at -1, the bar stays visible.
    const Row rows[] = {
        {__LINE__, 50, 1650},
        {__LINE__, 99, 3267},  // a finished percentage
        {__LINE__, 0.5, 17},   // 16.5 twips round up
        {__LINE__, -0.5, 0},   // would be negative
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        ui::progressbar(w, row.p);
        EXPECT_EQ(w.Label22.width, row.width);
        EXPECT_TRUE(w.Label22.visible);
    }

    for (double hide : {-1.0, -3.0}) {
        // Shown again first, so that each hide has something to hide.
        ui::progressbar(w, 0);
        ui::progressbar(w, hide);
        EXPECT_FALSE(w.Label19.visible);
        EXPECT_FALSE(w.Label22.visible);
    }

    // A surface of another size places the display by its own size.
    w.Picture1.width = 5000;
    w.Picture1.height = 2000;
    ui::progressbar(w, 0);
    EXPECT_EQ(w.Label19.left, 1000);
    EXPECT_EQ(w.Label19.top, 400);
    EXPECT_EQ(w.Label22.left, 1050);
    EXPECT_EQ(w.Label22.top, 600);
}

TEST(ProgressDisplay, CaptionShowsSetSizesAndDoneHides) {
    platform::ScriptedHost host;
    ui::frmplants_form w;
    w.load();
    ui::ProgressDisplay display(w, host);

    display.caption("reading partIIExport.txt");
    EXPECT_EQ(w.Label19.caption, "reading partIIExport.txt");
    EXPECT_TRUE(w.Label19.visible);
    EXPECT_TRUE(w.Label22.visible);
    EXPECT_EQ(w.Label22.left, 1877);

    display.set(50);
    EXPECT_EQ(w.Label22.width, 1650);
    // 0 empties the bar; it neither places nor shows the display again.
    w.Label22.left = 0;
    // Had set(0) placed the bar again, left would be 1877.
    display.set(0);
    EXPECT_EQ(w.Label22.width, 0);
    EXPECT_EQ(w.Label22.left, 0);

    display.do_events();
    EXPECT_EQ(host.do_events_count, 1);
    display.done();
    EXPECT_FALSE(w.Label19.visible);
    EXPECT_FALSE(w.Label22.visible);
}

}  // namespace
