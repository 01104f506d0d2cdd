/*
 * Checks the drawing of plant units at three levels: shape strings run by DRAW, whole symbols
 * drawn by drawunit, and the main window's picture, lists and labels filled by showplant and
 * emptied by clearscr. The lower levels are compared with literal drawing text. The showplant
 * tests build their expected picture with drawunit itself, so they prove which symbols appear,
 * where and in what order, but not their shapes. The Drawing fixture supplies a loaded window and
 * tables with three prepared units.
 */
#include "ui/unit_drawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/colour.h"

namespace {

// The drawing of one call on a fresh surface, as text.
template <class Draw>
std::string drawn(Draw draw) {
    platform::Canvas canvas;
    // This must be the same colour that Drawing gives Picture1, because the showplant tests
    // compare the two drawings as text, colours included.
    canvas.fore_colour = platform::vbBlack;
    draw(canvas);
    return canvas.drawing().to_text();
}

TEST(DRAW, ReadsWholeRecordsOfALetterAndTwoNumbers) {
    // A record is seven characters: a letter and two numbers of three characters, multiplied by
    // the scale, here 10. From (100, 200), "L  1 -1" draws to (110, 190), so y grows downwards. In
    // "L-.4.05" the numbers are -.4 and .05, which gives (96, 200.5). After "B  3  4" the origin
    // is (30, 40), "M  1  1" moves to (40, 50) and "L  1  0" draws on to (50, 50). A letter
    // without a meaning, such as X, is passed over without moving the current point.
    struct Row {
        int line;
        std::string shape;
        std::string expected;
    } rows[] = {
        {__LINE__, "L  1 -1", "line 100,200 110,190 &H000000\n"},
        // The fifteenth character does not make a record.
        {__LINE__, "L  1  0L  0  1L", "line 100,200 110,200 &H000000\nline 110,200 110,210 &H000000\n"},
        // Numbers with a sign, a point, inner blanks or none at all.
        {__LINE__, "L-.4.05L 1   0L  0-05L",
         "line 100,200 96,200.5 &H000000\nline 96,200.5 106,200.5 &H000000\n"
         "line 106,200.5 106,150.5 &H000000\n"},
        // M moves from the origin, not from the current point.
        {__LINE__, "L  5  5M  1  0L  0  1", "line 100,200 150,250 &H000000\nline 110,200 110,210 &H000000\n"},
        // B sets the origin; the following M counts from it.
        {__LINE__, "B  3  4M  1  1L  1  0", "line 40,50 50,50 &H000000\n"},
        {__LINE__, "E  2  3", "box 100,200 120,230 &HFFFFFF\n"},
        {__LINE__, "A  0  0",
         "line 100,200 90,230 &H000000\nline 90,230 100,220 &H000000\n"
         "line 100,220 110,230 &H000000\nline 110,230 100,200 &H000000\n"},
        {__LINE__, "A  3  0",
         "line 100,200 130,210 &H000000\nline 130,210 120,200 &H000000\n"
         "line 120,200 130,190 &H000000\nline 130,190 100,200 &H000000\n"},
        {__LINE__, "A  4  0", ""},  // no such direction
        {__LINE__, "C  2  0", "circle 100,200 r20 &H000000\n"},
        {__LINE__, "C  2  5", "circle 100,200 r20 &H000000 from 0.001 to 1.570796\nline 120,200 116,194 &H000000\n"},
        {__LINE__, "C  2  8", "circle 100,200 r20 &H000000 from 3.141592 to 6.283184 aspect 0.5\n"},
        {__LINE__, "C  2 10", "circle 100,200 r20 &H000000 aspect 2\n"},
        {__LINE__, "C  2  9", ""},  // no circle kind 9
        {__LINE__, "X  1  1L  1  0", "line 100,200 110,200 &H000000\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(drawn([&](platform::Canvas& c) {
                      // DRAW takes the origin by reference and a B record overwrites it, so each
                      // row needs a fresh one; otherwise the row with B would shift those after
                      // it.
                      double x0 = 100, y0 = 200;
                      ui::DRAW(c, 10, x0, y0, row.shape);
                  }),
                  row.expected);
    }
}

TEST(DRAW, BChangesTheCallersOrigin) {
    platform::Canvas c;
    double x0 = 100, y0 = 200;
    ui::DRAW(c, 10, x0, y0, "L  1  0B  7  8");
    // B sets the origin to its numbers times the scale, 7 * 10 and 8 * 10, regardless of the old
    // origin.
    EXPECT_EQ(x0, 70);
    EXPECT_EQ(y0, 80);
}

TEST(Drawunit, DrawsTheBoilersTwoStringsFromOneOriginAndNothingForOtherCodes) {
    const std::string boiler = drawn([](platform::Canvas& c) { ui::drawunit(c, ui::boiler_symbol, 2800, 2500); });
    // Both strings start with the same two records from (2800, 2500).
    EXPECT_EQ(boiler.find("line 2800,2500 2768,2500"), 0u);
    // Searching from position 1 skips the match at the start. A second match shows that the second
    // string begins at the unit's origin again and not where the first one ended.
    EXPECT_NE(boiler.find("line 2800,2500 2768,2500", 1), std::string::npos);
    EXPECT_EQ(drawn([](platform::Canvas& c) { ui::drawunit(c, 0, 100, 100); }), "");
    EXPECT_EQ(drawn([](platform::Canvas& c) { ui::drawunit(c, 105, 100, 100); }), "");
    // The stack: scale 120, four lines up, across, down and back.
    EXPECT_EQ(drawn([](platform::Canvas& c) { ui::drawunit(c, ui::stack_symbol, 8000, 2500); }),
              "line 8000,2500 8240,940 &H000000\nline 8240,940 8480,940 &H000000\n"
              "line 8480,940 8720,2500 &H000000\nline 8720,2500 8000,2500 &H000000\n");
}

// The main window loaded with its configuration lists filled as start-up
// fills them: 18 fuels, "no spec." and 25, 20 and 11 categories.
struct Drawing {
    // Members are initialised in the order declared, so each pointer must stand before the
    // reference bound to its object.
    std::unique_ptr<ui::frmplants_form> form = std::make_unique<ui::frmplants_form>();
    ui::frmplants_form& w = *form;
    std::unique_ptr<database::Tables> tables = std::make_unique<database::Tables>();
    database::Tables& t = *tables;

    Drawing() {
        w.load();
        w.Picture1.font = platform::Font{"Times New Roman", 8};
        w.Picture1.fore_colour = platform::vbBlack;
        // Fuel n is entry n - 1 here, whereas in the three lists below "no spec." takes entry 0
        // and category n is entry n.
        for (int i = 1; i <= 18; ++i) w.List4.add_item("fuel " + std::to_string(i));
        for (auto [list, n] : {std::pair{&w.List5, 25}, std::pair{&w.List6, 20}, std::pair{&w.List7, 11}}) {
            list->add_item("no spec.");
            for (int i = 1; i <= n; ++i) list->add_item("category " + std::to_string(i));
        }
        // Unit 1 has no controls. Unit 2 has the last category of List7 and of List6, which tests
        // the upper end of both lists. Unit 3 has only coal flags.
        t.unitc(1).description = "TANGENTIAL";
        t.unitc(2).so2 = 11;
        t.unitc(2).pm = 20;
        t.unitc(2).boiler = 1;
        t.unitc(3).subbituminous = 1;
        t.unitc(3).anthracite = 1;
        t.unitc(3).bituminous = 1;
        t.unitc(3).lignite = 1;
    }
    // The List4 entries selected.
    std::vector<int> fuels() const {
        // These are entry indexes, one less than the fuel numbers.
        std::vector<int> on;
        for (int i = 0; i < w.List4.list_count(); ++i)
            if (w.List4.selected(i)) on.push_back(i);
        return on;
    }
};

TEST(Showplant, DrawsPileBoilerAndStackAloneForAUnitWithoutControls) {
    Drawing d;
    ui::showplant(d.w, d.t, 1);
    std::string expected = drawn([](platform::Canvas& c) {
        ui::drawunit(c, ui::fuel_pile, 100, 2500);
        ui::drawunit(c, ui::boiler_symbol, 2800, 2500);
        ui::drawunit(c, ui::stack_symbol, 8000, 2500);
    });
    EXPECT_EQ(d.w.Picture1.drawing().to_text(), expected);
    EXPECT_EQ(d.w.List6.list_index(), 0);  // "no spec."
    EXPECT_EQ(d.w.List7.list_index(), 0);
    EXPECT_EQ(d.w.List6.list(0), "no spec.");
    EXPECT_TRUE(d.w.Label11.visible);
    // Only the first ten characters are compared, the length of "TANGENTIAL", so text after the
    // description does not matter here.
    EXPECT_EQ(d.w.Label11.caption.substr(0, 10), "TANGENTIAL");
    EXPECT_EQ(d.w.Label17.caption, " 1");
}

TEST(Showplant, DrawsTheSo2AndParticulateControlsFirstWhereTheUnitHasThem) {
    Drawing d;
    ui::showplant(d.w, d.t, 2);
    std::string expected = drawn([](platform::Canvas& c) {
        ui::drawunit(c, ui::so2_control_symbol, 7200, 2500);
        ui::drawunit(c, ui::particulate_symbol, 5000, 2500);
        ui::drawunit(c, ui::fuel_pile, 100, 2500);
        ui::drawunit(c, ui::boiler_symbol, 2800, 2500);
        ui::drawunit(c, ui::stack_symbol, 8000, 2500);
    });
    EXPECT_EQ(d.w.Picture1.drawing().to_text(), expected);
    // The particulate control opens with a line 5 x 80 twips up.
    EXPECT_NE(expected.find("line 5000,2500 5000,2100 &H000000\nline 5000,2100 5640,2100"), std::string::npos);
    EXPECT_EQ(d.w.List7.list_index(), 11);
    EXPECT_EQ(d.w.List6.list_index(), 20);
    EXPECT_EQ(d.w.List5.list_index(), 1);
    EXPECT_EQ(d.w.Label17.caption, " 2");
}

TEST(Showplant, SelectsTheFuelsOfTheMonthlyCodesLeavingOutNone) {
    Drawing d;
    // 304 in one month, 202 in another: fuels 3 and 4, not 2 ("NONE").
    d.t.unitcoal(1, 3).fuel[1] = 304;
    d.t.unitcoal(1, 3).burn[1] = 10;
    d.t.unitcoal(1, 7).fuel[2] = 202;
    ui::showplant(d.w, d.t, 1);
    EXPECT_EQ(d.fuels(), (std::vector<int>{2, 3}));

    // Nothing burned at all: entry 1 stands alone.
    ui::showplant(d.w, d.t, 2);
    EXPECT_EQ(d.fuels(), (std::vector<int>{1}));
}

TEST(Showplant, TheCoalFlagsSelectTheEntriesOfTheirOwnFuels) {
    Drawing d;
    // Bituminous fuel 3, subbituminous 4, lignite 5, anthracite 10.
    ui::showplant(d.w, d.t, 3);
    // Entry 1 is "NONE", selected because unit 3 has no monthly fuel; the flags add fuels 3, 4, 5
    // and 10 as entries 2, 3, 4 and 9.
    EXPECT_EQ(d.fuels(), (std::vector<int>{1, 2, 3, 4, 9}));
}

TEST(Showplant, ACodePartWithoutAnEntryIsLeftOutAndTheRestShown) {
    Drawing d;
    // A burn without a code (part 0) and a part beyond the 18 entries.
    d.t.unitcoal(1, 1).burn[1] = 5;
    d.t.unitcoal(1, 2).fuel[1] = 9903;
    d.t.unitc(1).pm = 99;
    ui::showplant(d.w, d.t, 1);
    EXPECT_EQ(d.fuels(), (std::vector<int>{2}));  // fuel 3 of 9903
    // Category 99 is beyond the last entry, 20, so nothing is selected, which a list reports as
    // -1. The label below is still filled, so the bad code did not stop the rest.
    EXPECT_EQ(d.w.List6.list_index(), -1);
    EXPECT_EQ(d.w.Label17.caption, " 1");
}

TEST(Clearscr, LeavesOnlyTheFourListCaptions) {
    Drawing d;
    // Drawing a unit with both controls first gives clearscr something to remove; the whole
    // drawing is compared, so one line left over would fail the test.
    ui::showplant(d.w, d.t, 2);
    ui::clearscr(d.w);
    EXPECT_EQ(d.w.Picture1.drawing().to_text(),
              "text 170,2800 \"Fuel type\" Times New Roman 8 &H000000\n"
              "text 2690,2800 \"Boiler type\" Times New Roman 8 &H000000\n"
              "text 5090,2800 \"Particulate control\" Times New Roman 8 &H000000\n"
              "text 7130,2800 \"SO2 control\" Times New Roman 8 &H000000\n");
}

}  // namespace
