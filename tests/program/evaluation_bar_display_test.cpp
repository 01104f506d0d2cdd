// The bar display of the evaluation window: what Scan 1 and Scan 2 draw in
// Picture1 from the fractions the calculation leaves, and how the timer and
// a click hide it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "evaluation_fixture.h"
#include "support/tested_sites.h"

namespace {

// The window set up on unit 1 (CONV/PC, fuel numbers 3, "NONE", 18 and 5)
// with the tested sites in the database, whose matching sets are bins 7, 0
// and 12. The calculation double leaves the emitted fraction by the
// particulate box (2: .25, 8: .5, 15: 1, others .75) and fuel cells in
// which fuel 1 emits a quarter, fuel 4 three quarters and fuels 2 and 3
// have no mercury (empty and 0).
struct Shown : programtest::OpenEvaluation {
    int runs = 0;
    Shown() {
        testsupport::add_tested_sites(p.tables);
        run.host.watch(f);
        p.evaluation.calculation = [this](evaluation::EvaluationContext& c) {
            ++runs;
            int pm = c.form.Combo3[1].list_index();
            c.form.Label3[17].caption = pm == 2 ? ".25" : pm == 8 ? ".5" : pm == 15 ? "1" : ".75";
            const char* cells[16] = {"10", "", "2.5", "", "", "", "", "", "0", "", "", "", "4", "", "3", ""};
            for (int k = 0; k < 16; ++k) c.form.Label3[k].caption = cells[k];
        };
    }
    // The lines of the drawing that contain the text.
    [[nodiscard]] std::string lines_with(const std::string& text) const {
        std::istringstream in(f.Picture1.drawing().to_text());
        std::string out;
        for (std::string line; std::getline(in, line);)
            if (line.find(text) != std::string::npos) out += line + "\n";
        return out;
    }
};

// Frame 480, 360, 8175 x 1335: bottom 1695, half height 1027.5; three sets
// in slots of 2725 twips.
TEST(BarDisplay, Scan1DrawsOneBarPerMatchingSet) {
    Shown s;
    s.f.Command9[1].click();
    EXPECT_EQ(s.f.Picture1.drawing().to_text(),
              "line 480,1027.5 8655,1027.5 &H008000\n"
              "box 1842.5,1695 1942.5,1361.25 &H0000C8 fill &H0000C8\n"
              "box 1842.5,360 1942.5,1361.25 &HC80000 fill &HC80000\n"
              "text 1792.5,1795 \" 1\" MS Sans Serif 8.25 &H8000000D\n"
              "box 4567.5,1695 4667.5,1027.5 &H0000C8 fill &H0000C8\n"
              "box 4567.5,360 4667.5,1027.5 &HC80000 fill &HC80000\n"
              "text 4517.5,1795 \" 2\" MS Sans Serif 8.25 &H8000000D\n"
              "box 7292.5,1695 7392.5,360 &H0000C8 fill &H0000C8\n"
              "box 7292.5,360 7392.5,360 &HC80000 fill &HC80000\n"
              "text 7242.5,1795 \" 3\" MS Sans Serif 8.25 &H8000000D\n");
    EXPECT_TRUE(s.f.Picture1.visible);
    EXPECT_FALSE(s.f.Label22.visible);
    EXPECT_EQ(s.f.Label18.caption, "Graphical Display of Control Suggestions (control set 1) ");
    // One calculation per set and one for the final advance, which leaves
    // the window on set 1.
    EXPECT_EQ(s.runs, 4);
    EXPECT_EQ(s.f.Command2[1].caption, "Matching bins  1[ 7]");
}

TEST(BarDisplay, Scan1WithoutASetShowsTheFrameAlone) {
    Shown s;
    s.f.Combo3[0].click_item(2);  // a stoker: no tested unit
    s.f.Command9[1].click();
    EXPECT_EQ(s.f.Picture1.drawing().to_text(), "line 480,1027.5 8655,1027.5 &H008000\n");
    EXPECT_TRUE(s.f.Picture1.visible);
}

// Twelve suggestions: bar i at 480 + i x 8175 / 12 - 500. Fuel k's line
// stands 100 + 30 k right of its bar.
TEST(BarDisplay, Scan2DrawsTheSuggestionsWithTheFuelLines) {
    Shown s;
    s.f.Command8[1].click();
    EXPECT_TRUE(s.f.Label22.visible);
    EXPECT_EQ(s.f.Label18.caption, "Graphical Display of Control Suggestions (control set 2) ");
    EXPECT_EQ(s.runs, 12);
    EXPECT_EQ(s.f.Command4[1].caption, "Suggestion  12");
    // Suggestion 12 (particulate 1) emits .75.
    EXPECT_EQ(s.lines_with(" 8155,"),
              "box 8155,1695 8255,693.75 &H0000C8 fill &H0000C8\n"
              "box 8155,360 8255,693.75 &HC80000 fill &HC80000\n");
    EXPECT_EQ(s.lines_with("\" 12\""), "text 8105,1795 \" 12\" MS Sans Serif 8.25 &H8000000D\n");
    // Only fuels 1 and 4 have mercury: a quarter and three quarters of the frame.
    EXPECT_EQ(s.lines_with("line 8285,"), "line 8285,1695 8285,1361.25 &H800000\n");
    EXPECT_EQ(s.lines_with("line 8315,"), "");
    EXPECT_EQ(s.lines_with("line 8345,"), "");
    EXPECT_EQ(s.lines_with("line 8375,"), "line 8375,1695 8375,693.75 &H000080\n");
    // The colour ticks beside "fuels" (left 8160, top 60, height 255).
    EXPECT_EQ(s.lines_with(",315 "),
              "line 8040,60 8040,315 &H800000\n"
              "line 8070,60 8070,315 &H008000\n"
              "line 8100,60 8100,315 &H808000\n"
              "line 8130,60 8130,315 &H000080\n");
    EXPECT_EQ(s.f.Picture1.draw_width, 1);
}

TEST(BarDisplay, Scan2OfAnFbcBoilerDrawsNineBars) {
    Shown s;
    s.f.Combo3[0].click_item(3);
    s.runs = 0;
    s.f.Command8[1].click();
    EXPECT_EQ(s.runs, 9);
    EXPECT_EQ(s.f.Command4[1].caption, "Suggestion  9");
    EXPECT_EQ(s.lines_with("\" 10\""), "");
    // Bar 9 at the frame's right: 480 + 8175 - 500.
    EXPECT_NE(s.lines_with("box 8155,1695"), "");
}

TEST(BarDisplay, TheTimerHidesTheDisplayAfterTenOrTwentySecondsFromTheLastScan) {
    Shown s;
    struct Row {
        int line;
        platform::CommandButton& scan;
        int interval;
    };
    const Row rows[] = {{__LINE__, s.f.Command9[1], 10000}, {__LINE__, s.f.Command8[1], 20000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        row.scan.click();
        EXPECT_EQ(s.f.Timer1.interval(), row.interval);
        s.run.host.advance(row.interval - 1);
        EXPECT_TRUE(s.f.Picture1.visible);
        s.run.host.advance(1);
        EXPECT_FALSE(s.f.Picture1.visible);
        EXPECT_FALSE(s.f.Timer1.running());
        // The drawing stays until the next scan.
        EXPECT_FALSE(s.f.Picture1.drawing().items.empty());
    }

    // A new scan on show restarts the count with its own interval.
    s.f.Command9[1].click();
    s.run.host.advance(8000);
    s.f.Command8[1].click();
    s.run.host.advance(19999);
    EXPECT_TRUE(s.f.Picture1.visible);
}

TEST(BarDisplay, AClickHidesTheDisplayAndTheLaterTickOnlyStopsTheTimer) {
    Shown s;
    s.f.Command8[1].click();
    s.f.Picture1.click();
    EXPECT_FALSE(s.f.Picture1.visible);
    EXPECT_TRUE(s.f.Timer1.running());
    s.run.host.advance(20000);
    EXPECT_FALSE(s.f.Picture1.visible);
    EXPECT_FALSE(s.f.Timer1.running());
}

TEST(BarDisplay, TheMethodButtonDrawsADisplayOnShowAgainWithItsScan) {
    Shown s;
    s.f.Command9[1].click();
    const std::string scan1 = s.f.Picture1.drawing().to_text();
    s.f.Command8[1].click();
    s.runs = 0;
    s.f.Command6.click();
    EXPECT_EQ(s.runs, 1 + 12);
    EXPECT_TRUE(s.f.Label22.visible);

    s.f.Command9[1].click();
    s.run.host.advance(6000);
    s.runs = 0;
    s.f.Command6.click();
    EXPECT_EQ(s.runs, 1 + 4);
    EXPECT_EQ(s.f.Picture1.drawing().to_text(), scan1);
    s.run.host.advance(6000);  // the redraw restarted the count
    EXPECT_TRUE(s.f.Picture1.visible);

    // A hidden display is left alone.
    s.f.Picture1.click();
    s.runs = 0;
    s.f.Command6.click();
    EXPECT_EQ(s.runs, 1);
    EXPECT_FALSE(s.f.Picture1.visible);
}

}  // namespace
