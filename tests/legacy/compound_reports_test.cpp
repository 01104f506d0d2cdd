/*
 * Compares the printed reports on compounds with text written out in the tests, mostly whole and
 * down to the blanks. A Reports object holds what a report draws on: registry, units and factors,
 * concentration ranges, name lists and options. A test fills these, packs them with input() and
 * passes them to a command that writes into the report buffer. The fixture must be loaded before a
 * report can name its compounds and devices.
 */
#include "legacy/compound_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legacy_fixture.h"
#include "support/temp_dir.h"

namespace {

struct Reports {
    testsupport::TempDir dir;
    legacytest::ListsForm form;
    legacy::CompoundRegistry registry;
    legacy::CompoundModel model;
    legacy::ConcentrationRanges concrange;
    legacy::ReportLists lists;
    legacy::OptionsInForce options;
    database::ErrorLog log{dir.folder()};
    database::ReportBuffer report;
    int selcompound = 0;

    // ESP and Wet FGD are entry 1 of their lists and Baghouse is entry 2, counted from 0; the
    // expected plant row relies on these positions.
    Reports() {
        registry.programdir = dir.folder();
        lists.pm_names = {"no spec.", "ESP", "Baghouse"};
        lists.so2_names = {"no spec.", "Wet FGD"};
    }
    // The names are copied once the import has filled the list boxes, so a compound added to List1
    // later would not reach the reports.
    void load_fixture() {
        dir.write("EMISDATA.prn", legacytest::fixture("EMISDATA.prn"));
        (void)legacy::cmdemisf(registry, form.List1, form.List2, log);
        lists.compounds = legacytest::items(form.List1);
        lists.devices = legacytest::items(form.List2);
    }
    // The date is fixed, so the expected headings are the same on any day.
    legacy::CompoundReportInput input() const {
        return {registry, model, concrange, lists, options, selcompound, "07-04-1999"};
    }
};

const std::string option_lines =
    "     Database 90;  1990 plant data base used for calculations.\n"
    "     Emis set 1;  1990 emission control data base was used.\n"
    "     Calc mode 1;  1990 calculation procedure was used.\n"
    "     The log mean emission modification factor was used for calculations.\n"
    "     Conc set: 1 1990 combustion concentration set was used.\n"
    "     The median combustion concentration was used for calculations.\n";

TEST(CompoundReports, EmptyRegistryGivesHeadingsAndRulesOnly) {
    Reports r;
    legacy::cmdcompdnumb(r.report, r.input());
    EXPECT_EQ(r.report.to_text(), "0>\n\nLISTING OF ALL COMPOUNDS\n" + option_lines +
                                      "\n NUMBER      COMPOUND\n            _________________________\n\n"
                                      "________________________________________\n\n");

    // This report goes into the buffer the last one filled. The text below has no line of the
    // first, so a report command starts the buffer afresh.
    legacy::cmdwasteconc(r.report, r.input());
    EXPECT_EQ(r.report.to_text(),
              "61\n  A LISTING OF EMISSIONS IN COMBUSTION STACKS\n     Concentration set  1    07-04-1999\n\n"
              "No.  COMPOUND" +
                  std::string(26, ' ') + "     COAL   " + "     OIL    " + "     GAS       \n" +
                  "___ ______________________________    (pounds per trillion B.T.U.)\n\n@NEW PAGE\n");
    // Two title lines, a blank, two lines of column heads and another blank make 6.
    EXPECT_EQ(r.report.title_lines(), 6);
}

TEST(CompoundReports, FixtureRegistry) {
    Reports r;
    r.load_fixture();
    legacy::cmdcompdnumb(r.report, r.input());
    EXPECT_EQ(r.report.to_text(), "0B\n\nLISTING OF ALL COMPOUNDS\n" + option_lines +
                                      "\n NUMBER      COMPOUND\n            _________________________\n\n"
                                      " 1       Arsenic\n 2       Mercury\n 3       arsenic\n 4       Lead\n"
                                      "________________________________________\n\n");

    // The indexes are compound, fuel and bound. Fuel 0 prints under COAL and fuel 2 under GAS, so
    // 12.5 lands in the first row's first column and 0.25 in the fourth row's last.
    r.concrange(1, 0, 1) = 12.5;
    r.concrange(4, 2, 1) = 0.25;
    legacy::cmdemisdataq(r.report, r.input());
    const std::string heading =
        "  A LISTING OF CONCENTRATIONS AND RANGES IN OIL AND GAS\n     Concentration set  1    07-04-1999\n\n"
        "No.  COMPOUND" +
        std::string(26, ' ') + "     COAL   " + "     OIL    " + "     GAS       \n" +
        "___ ______________________________    (pounds per trillion B.T.U.)\n" + option_lines + "\n";
    const std::string high = std::string(8, ' ') + "High....";
    // A slot no combustion file filled shows the text fmtfixed gives for 0.
    EXPECT_EQ(r.report.to_text(), "<5\n" + heading + high + std::string(25, ' ') +
                                      "12.5         *           *           \n" + high + std::string(26, ' ') +
                                      "*           *           *           \n" + high + std::string(26, ' ') +
                                      "*           *           *           \n" + high + std::string(26, ' ') +
                                      "*           *           0.25        \n" + "@NEW PAGE\n");
}

TEST(CompoundReports, TitleBlockOfTenOrMoreLinesGivesAValidPageIndex) {
    Reports r;
    r.load_fixture();
    // The first 30 of the 50 states have their flag set. The state lines lift the title block from
    // one digit to two.
    for (int i = 0; i < 50; ++i) r.options.states.push_back({"S" + std::to_string(i % 10) + "   (1)", i < 30});
    legacy::cmdemisdataq(r.report, r.input());
    const int titles = r.report.title_lines();
    EXPECT_EQ(titles, 15);  // 2 title, 3 heading, 6 option and 3 state lines, and a blank
    ASSERT_EQ(r.report.page_count(), 1);
    EXPECT_EQ(r.report.pagelines(1), (database::PageLines{titles + 1, r.report.linecount}));
    EXPECT_EQ(r.report.line(titles), "");
    EXPECT_EQ(r.report.line(titles + 1).substr(0, 16), "        High....");
}

TEST(CompoundReports, NamedCompoundIsNeededWhereAReportNamesOne) {
    Reports r;
    r.load_fixture();
    // Stands for an earlier report. selcompound is still 0, so each command has to refuse before
    // it clears the buffer, or this line would be gone.
    r.report.addline("kept");
    const auto in = r.input();
    EXPECT_EQ(legacy::cmdplantemisfacts(r.report, in), std::string(legacy::no_compound_selected));
    EXPECT_EQ(legacy::cmdsummunits(r.report, in, r.log), std::string(legacy::no_compound_selected));
    EXPECT_EQ(legacy::cmdwastedes(r.report, in), std::string(legacy::no_compound_selected));
    EXPECT_EQ(r.report.to_text(), "\nkept\n");
}

TEST(CompoundReports, PlantEmissionFactorsListUnitRowsWithCoal) {
    Reports r;
    r.load_fixture();
    r.selcompound = 2;
    r.lists.plant_count = 9;  // positions past the five unit rows read as empty units
    // Unit row 3 multiplies sets 1, 2 and 2: 0.5 * 1 * 1 = 0.5, printed as .5. With 20000 burned
    // the row shows 20000 * 0.5 * 9.08e-8 = 9.080e-4.
    r.model.compfactor(1).value[2] = 0.5f;
    r.model.compfactor(2).value[2] = 1;
    // Code 6 leads to Baghouse and code 5 to Wet FGD, so the codes are not list positions;
    // devindex 2 is one and finds ESP. The other rows burn no coal and are not listed.
    r.model.compunit(3) = {
        .coalburn = 20000, .devindex = 2, .pmcode = 6, .scrubcode = 5, .coalrow1 = 1, .coalrow2 = 2, .coalrow3 = 2};
    ASSERT_EQ(legacy::cmdplantemisfacts(r.report, r.input()), std::nullopt);
    EXPECT_EQ(r.report.to_text(), "0A\n\nCOAL EMISSION MODIFICATION FACTORS BY PLANT\n COMPOUND: Mercury\n" +
                                      option_lines +
                                      "\nNUM UNIT     PART. CONTROL      SCRUBBER        Mg/yr.    emis fact    NO.\n"
                                      "___ ________  _____________     ___________     ________    ________   ____\n\n"
                                      "3   ESP       Baghouse          Wet FGD         9.080e-4    .5        2   2\n"
                                      "________________________________________\n"
                                      " NATIONAL SUMMARY OF SELECTED COMPOUND                                   1\n\n");
}

TEST(CompoundReports, UnitTypesReadNoCellPastTheirTables) {
    Reports r;
    r.load_fixture();
    r.selcompound = 1;
    r.lists.plant_count = 4;
    // A device list of 41 entries and particulate and SO2 lists longer than the
    // legacy tables of 27 devices, 7 and 26 rows.
    r.lists.devices.clear();
    for (int d = 0; d <= 40; ++d) r.lists.devices.push_back("D" + std::to_string(d));
    r.lists.pm_names.assign(21, "pm");
    // One name that differs from the rest shows which entry code 21 reads: the one at index 5.
    r.lists.pm_names[5] = "Hot ESP";
    r.lists.so2_names.assign(30, "so2");
    // The units leave their factor sets at 0, so the factor is set 0 taken three times, 1 * 1 * 1
    // = 1, and 1000 burned prints as 9.080e-5.
    r.model.compfactor(0).value[1] = 1;
    r.model.compunit(1) = {.coalburn = 1000, .devindex = 40, .pmcode = 21, .scrubcode = 25, .coalheat = 500};
    r.model.compunit(2) = {.coalburn = 1000, .devindex = 41, .coalheat = 500};  // no such device entry
    ASSERT_EQ(legacy::cmdsummunits(r.report, r.input(), r.log), std::nullopt);
    const std::string text = r.report.to_text();
    EXPECT_NE(text.find("CO  D40       Hot ESP           so2             9.080e-5    1.           1\n"),
              std::string::npos)
        << text;
    // 1.816e-4 is twice 9.080e-5: unit row 2 is left out of the types but still counts in the
    // summary.
    EXPECT_NE(text.find(" NATIONAL SUMMARY OF SELECTED COMPOUND     1.816e-4    181600.           1\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(
        legacytest::log_lines(r.log),
        (std::vector<std::string>{"unit row 2 left out of the unit types: device entry 41 is not in the device list"}));
}

}  // namespace
