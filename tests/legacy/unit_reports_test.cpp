/*
 * Compares the full text of four reports with what they should print: the monthly burn of plants,
 * the plant specifications, the list of devices and the default data base. Tables are filled in
 * memory or written as a small fielddef.dat, a command function writes into a ReportBuffer, and
 * to_text gives the result as one string. Beside the text, the tests look at the side effects:
 * progress values, log lines, page bounds and the status returned when a file is missing.
 */
#include "legacy/unit_reports.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "legacy_fixture.h"
#include "support/temp_dir.h"

namespace {

using legacytest::Bytes;

// Keeps the caption and every value the bar is set to.
class RecordedProgress : public platform::Progress {
public:
    std::vector<std::string> captions;
    std::vector<double> values;
    void caption(std::string_view text) override { captions.emplace_back(text); }
    void set(double value) override { values.push_back(value); }
    void done() override {}
    void do_events() override {}
};

const std::string overall_heading =
    "\nINDIVIDUAL MERCURY ESTIMATES BY MONTHS\n\n"
    "    PLANT               UNIT      month fuel type   COAL         MERCURY        emissions\n"
    "_________________________________                   (tons)        (ppmw)          (gm)\n\n";

TEST(Cmdoverall, ListsTheBurnOfMonthsFourToSix) {
    testsupport::TempDir dir;
    // The log lives in the temporary folder, so the folder is declared first and is destroyed
    // last.
    database::ErrorLog log(dir.folder());
    auto tables = std::make_unique<database::Tables>();
    tables->idplant(7).pfcode = "PF0007";
    // Units are reached by number: place 1 of plant 7 points to entry 12 of the unit table. The
    // bad number in place 2 is logged and skipped without stopping the report. Plant 101 points to
    // the same unit, so its lines would appear a second time if it were listed.
    tables->idplant(7).units[1] = 12;
    tables->idplant(7).units[2] = 3000;  // outside the unit table
    tables->idplant(101).units[1] = 12;  // plants above 100 are not listed
    tables->unitc(12).boilerid = "BOILER-1 LONG NAME";
    database::unitcoalrec& may = tables->unitcoal(12, 5);
    may.fuel[1] = 102;
    may.burn[1] = 1000;
    may.conc[1] = 0.1f;
    may.fuel[2] = 103;                     // no burn: no line
    tables->unitcoal(12, 3).burn[1] = 50;  // March is not listed
    // Fuel place 4 is filled while 1 to 3 are empty, which shows that an empty place does not end
    // the search. Its concentration is 0, so the last two columns print a bare point. For May the
    // emission is 1000 x 0.1 = 100.
    tables->unitcoal(12, 6).burn[4] = 2.5f;

    database::ReportBuffer report;
    RecordedProgress progress;
    legacy::cmdoverall(report, *tables, 0, progress, log);
    // A fuel code of 0 in "###" shows no digit.
    EXPECT_EQ(report.to_text(), "09\n" + overall_heading +
                                    " 7  PF0007              BOILER-1 LON   5    102  1000.     .1        100.\n"
                                    " 7  PF0007              BOILER-1 LON   6         2.5       .         .\n"
                                    "________________________________________\n");
    EXPECT_EQ(legacytest::log_lines(log),
              (std::vector<std::string>{"details of plants by month: plant 7 unit 3000 is outside the unit table"}));
    // With no compounds the progress moves once per plant.
    EXPECT_EQ(progress.captions, (std::vector<std::string>{"calculating for compounds"}));
    // One value is set for each plant from 1 to 100, so index 6 belongs to plant 7.
    ASSERT_EQ(progress.values.size(), 100u);
    EXPECT_EQ(progress.values[6], 7);
    EXPECT_EQ(progress.values.back(), 100);

    RecordedProgress per_unit;
    legacy::cmdoverall(report, *tables, 3, per_unit, log);
    // With compounds there is one step per unit place: 100 plants x 21 places = 2100. Step 21 of 3
    // compounds gives 21 x 100 / 3 = 700.
    ASSERT_EQ(per_unit.values.size(), 2100u);
    EXPECT_DOUBLE_EQ(per_unit.values[20], 700);  // unit place 21 of 3 compounds
}

TEST(Cmdplantspecs, OptionLinesHeadingAndABlankLinePerPlant) {
    database::ReportBuffer report;
    legacy::OptionsInForce options;
    options.options.concmedian = 2;
    options.options.concset = 0;
    // The 2 is the number of plants. The state list is empty and no upgrade is on, so neither adds
    // lines between the options and the heading.
    legacy::cmdplantspecs(report, options, 2);
    EXPECT_EQ(report.to_text(),
              "0:\n\nPLANT SPECIFICATIONS\n"
              "     Database 90;  1990 plant data base used for calculations.\n"
              "     Emis set 1;  1990 emission control data base was used.\n"
              "     Calc mode 1;  1990 calculation procedure was used.\n"
              "     The log mean emission modification factor was used for calculations.\n"
              "PLANT NAME                latitude   longitude  coal_con   oil_con    gas_con\n\n\n\n");
}

TEST(Cmddetailed, NumberedDevicesAndAPageBreakOnAPageOfItsOwn) {
    database::ReportBuffer report;
    report.start_untitled();
    for (int i = 0; i < 9; ++i) report.addline("old line");
    // The old lines must be gone from the result, so the command starts the report anew. Device 0
    // gets a star in place of its number, and the blanks that pad ESP are trimmed.
    legacy::cmddetailed(report, {"No Controls", "ESP                 "}, "07-04-1999");
    EXPECT_EQ(report.to_text(),
              "231\n         SPECIFIED UNIT PROPERTIES  07-04-1999\n\n"
              "    *      No Controls\n    1      ESP\n\n@NEW PAGE\n");
    EXPECT_EQ(report.pagelines(2), (database::PageLines{6, 6}));
}

TEST(Cmddefdatabase, SkipsNewDataAndBlankLastTexts) {
    testsupport::TempDir dir;
    const auto def = [](std::string_view name, float n, std::string_view list, std::string_view last) {
        return Bytes{}.text(name, 40).f32(n).f32(2).f32(0.5f).text(list, 60).text(last, 60).b;
    };
    // The number printed is the record's place in the file, so OWNER stays 3 although record 2 is
    // skipped. A blank list still takes an empty line, as under OWNER, whereas a blank last text
    // takes none, as under PLANT NAME.
    dir.write("fielddef.dat",
              def("PLANT NAME", 1, "  1  2", "") + def("new data", 0, "", "x") + def("OWNER", 25, "", "note"));
    database::ReportBuffer report;
    // The status is empty, and so false, on success; on failure it holds the error.
    EXPECT_FALSE(legacy::cmddefdatabase(report, dir.folder() + "fielddef.dat", "07-04-1999"));
    EXPECT_EQ(report.to_text(),
              "36\n         DEFAULT DATA BASE OF UNIT PROPERTIES  07-04-1999\n\n\n"
              " 1 PLANT NAME" +
                  std::string(30, ' ') +
                  "   1   2   .5\n       1  2\n"
                  " 3 OWNER" +
                  std::string(35, ' ') + "   25   2   .5\n\n     note\n@NEW PAGE\n");
}

TEST(Cmddefdatabase, WithoutItsFileWritesNothingAndSaysWhy) {
    testsupport::TempDir dir;
    database::ReportBuffer report;
    report.addline("the report before");
    const platform::IoStatus error = legacy::cmddefdatabase(report, dir.folder() + "fielddef.dat", "07-04-1999");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(), dir.folder() + "fielddef.dat: cannot be opened: No such file or directory");
    // The file is opened before the report is cleared, so a failure leaves the earlier report in
    // place.
    EXPECT_EQ(report.line(1), "the report before");
}

}  // namespace
