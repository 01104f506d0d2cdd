#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/column_line.h"
#include "database/number_formats.h"
#include "evaluation/calculation.h"
#include "evaluation/method2_comparison.h"
#include "evaluation/uncertainty.h"
#include "evaluation_fixture.h"
#include "platform/strings.h"
#include "support/report_text.h"
#include "support/unit_database.h"

namespace {

// Fuel-box positions; position p is fuel number p + 1.
constexpr int none = 1;
constexpr int coal203 = 2;
constexpr int coal213 = 12;  // fuel number 13

// The window open on unit 1 (category 1, particulate 4, SO2 3) with the
// real calculation. Fuel 203 under CONV/PC with NOx control finds bin 7 with
// particulate 2 and SO2 3, the configuration evaluated here unless a test
// says otherwise. Bin 7 has three test runs (factors .4, .5 and .6) and bin
// 43, its third closest, one (.3). For method 2 the baghouse (device 5,
// which particulate 2 without SO2 control selects) captures .9, .5 and .2,
// the hot-side ESP (device 2, the unit's particulate 4) .6 of each species,
// and the speciation row that every search falls back on splits the
// furnace's mercury .3, .4, .3.
struct Uncertainty : programtest::EvaluationStart {
    evaluation::Form1_form& f = p.Form1;
    evaluation::EvaluationContext& c = p.evaluation_context;

    Uncertainty() {
        open_calculating();
        p.evaluation.warnstate = 2;
        f.Combo2[0].set_list(coal203, "Bituminous");
        f.Combo2[2].set_list(coal213, "Coal 213");

        database::Tables& t = p.tables;
        database::binindexrec& config = t.binindex(101);
        config.unitcode = 7;
        config.unitfuel = 203;
        config.unitboiler = 1;
        config.unitpm = 2;
        config.unitso2 = 3;
        testsupport::UnitDatabase db(t);
        db.bin(7, .5f, {.2f, .3f, .5f}).bin(43, .3f, {.2f, .3f, .5f});
        db.translation(1, "SITE SEVEN", 7, 1, 203, 1).translation(2, "SITE FORTY THREE", 43, 1, 203, 1);
        // Across the control: the outlet over the inlet of 4.
        db.run(3, "SITE SEVEN", "1", {1, 1, 2}, {.4f, .4f, .8f});
        db.run(3, "SITE SEVEN", "2", {1, 1, 2}, {.5f, .5f, 1});
        db.run(3, "SITE SEVEN", "3", {1, 1, 2}, {.6f, .6f, 1.2f});
        db.run(3, "SITE FORTY THREE", "1", {1, 1, 2}, {.3f, .3f, .6f});

        device(5, .9f, .5f, .2f);
        device(2, .6f, .6f, .6f);
        t.partfactors1(32) = {0, 0, 0, 0, .3f, .4f, .3f};
        select({coal203, none, none, none}, {".1", "", "", ""}, {"100", "0", "0", "0"});
        evaluate(0, 0, 2, 3);
    }

    void device(int d, float part, float oxid, float elem) {
        database::partfactors2rec& r = p.tables.partfactors2(d);
        r.effpart = part;
        r.effoxid = oxid;
        r.effelem = elem;
    }

    // Fills the fuel boxes behind the closed gate.
    void select(std::array<int, 4> fuels, std::array<const char*, 4> ppm, std::array<const char*, 4> tons) {
        f.Label12.caption = "N";
        for (int i = 0; i < 4; ++i) {
            const auto k = static_cast<std::size_t>(i);
            f.Combo2[i].set_list_index(fuels[k]);
            f.Text1[i].set_text(ppm[k]);
            f.Text2[i].set_text(tons[k]);
        }
        f.Label12.caption = "Y";
    }

    // The evaluated configuration: boiler type, NOx index, particulate and
    // SO2 category.
    void evaluate(int type, int nox, int pm, int so2) {
        f.Label12.caption = "N";
        f.Combo3[0].set_list_index(type);
        f.Combo3[3].set_list_index(nox);
        f.Combo3[1].set_list_index(pm);
        f.Combo3[2].set_list_index(so2);
        f.Label12.caption = "Y";
    }

    // One report run of the calculation into an empty report.
    std::vector<std::string> report_run() {
        p.report.start_untitled();
        p.options.reportflag = 1;
        evaluation::calculates(c);
        p.options.reportflag = 0;
        return testsupport::buffer_lines(p.report, 1, p.report.linecount);
    }

    int randomizes() const {
        return static_cast<int>(std::count(run.host.calls.begin(), run.host.calls.end(), "randomize"));
    }
};

// The lines of a report from the first that equals `from` up to the one
// before the first after it that equals `to` (the end when none does).
std::vector<std::string> between(const std::vector<std::string>& lines, std::string_view from, std::string_view to) {
    auto begin = std::find(lines.begin(), lines.end(), from);
    auto end = std::find(begin == lines.end() ? begin : begin + 1, lines.end(), to);
    return {begin, end};
}

// A factor or rate row of sections 6.2 and 6.3.
std::string row(std::string_view label, double mean, double high, double low) {
    database::ColumnLine line(100);
    line.put(5, label)
        .put(35, database::fmtvalue(mean))
        .put(50, database::fmtvalue(high))
        .put(65, database::fmtvalue(low));
    return platform::rtrim(line.text());
}

constexpr const char* six_three = "   6.3 Bin method confidence limits with bin selection uncertainty";
constexpr const char* six_four = "    6.4 Alternative method of estimating emission modification factors (method 2)";

TEST(UncertaintySections, SelectionWeights) {
    struct Row {
        int line;
        float desirability;
        int rank;
        float weight;
    };
    const Row rows[] = {
        {__LINE__, 1.0f, 1, 3.0f},  {__LINE__, 0.9f, 2, 1.8f},
        {__LINE__, 0.5f, 3, 0.5f},  {__LINE__, 0.3f, 4, 0.15f},  // 0.3 held as a single is not above 0.3
        {__LINE__, 0.1f, 5, 0.05f}, {__LINE__, 0.8f, 2, 0.8f},   // nor is 0.8 above 0.8
        {__LINE__, 0.8f, 1, 1.2f},  {__LINE__, 0.0f, 1, 0.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_FLOAT_EQ(evaluation::selection_weight(r.desirability, r.rank), r.weight);
    }
}

// Sections 6.0 to 6.4 on two fuels, the second of fuel number 13, with
// NONE between them and after them: the bin-method factors as the listings
// would leave them, the closest bins of fuel 203 (bin 7 exactly, and the
// third closest, bin 43, with a run of its own) simulated with the seeded
// generator, and the worked method-2 case on the first fuel: fractions .3,
// .4, .3 captured .9, .5, .2 at 10 kg/yr give 4.7 to the stack, 53 %
// removed, a deviation of (0.0369 x 0.47)^0.5 = .1317 and a removal range
// of .53 +/- 1.66 x .1317 x (78 / 77)^0.5.
TEST(UncertaintySections, GoldenSectionsSixToSixFour) {
    Uncertainty w;
    w.select({coal203, none, coal213, none}, {".1", "", ".1", ""}, {"100", "0", "100", "0"});
    evaluation::RangeTable range{};
    range[0] = {10, .5, .8372, .1628};
    range[2] = {2, .25, .4, .1};
    evaluation::EmissionTable amounts{};
    amounts[3][0][0] = 10;
    amounts[3][2][0] = 2;
    w.p.report.start_untitled();
    w.p.options.reportflag = 1;
    evaluation::uncertainty(w.c, range);
    evaluation::method2_comparison(w.c, amounts);
    const char* listing = R"(@NEW PAGE
6.0  EVALUATION OF UNCERTAINTY IN THE ESTIMATED EFFECTIVENESS OF THE CONTROLS

   6.1 Introductory Discussion
     The estimated control effectiveness by the bin method may have some uncertainty,
   depending upon the test conditions and the operation of the unit that was tested.
   The performance of the control device may depend on the partitioning of the Hg
   on the particulate fraction, and this partitioning depends on factors such as
   amount of particulate, the temperature, the residence time, and the type of the
   coal.  The inclusion of minor supplemental fuels such as petroleum coke, can alter
   the partitioning on the particulate.
     One alternative method for evaluating the uncertainty in estimated performance
   of this selected control system is to perform an alternative evaluation, again
   based upon the bin method.  The speciation exiting the furnace/boiler is estimated
   based upon the test data, and then the performance of the controls are
   estimated using separate emission modification factors for each species.


   6.2 Bin method estimate of confidence limits
       As a review of the bin method evaluations of the estimate of the uncertainty in the
   emission modification factors, the following table is presented, with 90% of estimates
   of emission modification factors expected to fall within the high-low range.

                                emission modification factors (outlet/inlet)
      fuel                        mean value        high           low
    Bituminous                      0.5            0.8372         0.1628
    Coal 213                        0.25           0.4            .1

                              _______________emission rates  kg/yr.________________
      fuel                        mean value        high           low
    Bituminous                      5.             8.372          1.628
    Coal 213                        0.5            0.8            0.2

    TOTAL ALL FUELS  kg/yr.         5.5            9.172          1.828

    OVERALL % AIR EMISSIONS        45.8333        76.4333        15.2333
    OVERALL % REMOVED              54.1667        23.5667        84.7667
@NEW PAGE
   6.3 Bin method confidence limits with bin selection uncertainty
      In order to estimate of the effects of both uncertainty in the bin number and the
   uncertainty in the selection of the bins, the following table presents estimates of
   the probability that selected individual bins correctly match the evaluation
   specifications.  The top 5 matching bins are presented, and their total probability
   is assumed to equal 1.  Some bins may appear twice due to matches with different
   types of units within the bins.


 For the fuel Bituminous
   _______________bin matches in order of desirability___________________
      bin selection        desirability       probability     emis factor
         7                      1.               0.4478        .5
         7                      0.9              0.2687        .5
         43                     0.7              0.1045        .3
         44                     0.7              0.1045        0
         15                     0.5              0.0746        0
   ______________________________________________________________________


 For the fuel Coal 213
   _______________bin matches in order of desirability___________________
      bin selection        desirability       probability     emis factor
         7                      0.1              0.2778        .5
         15                     0.1              0.1852        0
         43                     0.1              0.1852        .3
         44                     0.1              0.1852        0
         7                      0.09             0.1667        .5
   ______________________________________________________________________

                              ______emission modification factors_______
      fuel                        mean value        high           low
    Bituminous                      0.3871         0.6564         .
    Coal 213                        0.2727         0.6192         .

                              _______________emission rates  kg/yr.________________
      fuel                        mean value        high           low
    Bituminous                      3.8709         6.564          .
    Coal 213                        0.5453         1.2384         .

    TOTAL ALL FUELS                 4.4163         7.8024         .
    OVERALL % REMOVAL              63.1977        34.98         100.
@NEW PAGE
    6.4 Alternative method of estimating emission modification factors (method 2)


       6.4.1 for the fuel Bituminous
________________________________________________________________________
         a. Estimate of fraction removed for each species
 The Particulate Control Device is Baghouse
   particulate    90.%
   oxidized       50.%
   elemental      20.%
 The Combined emission modification factor (outlet/inlet) is
   particulate    0.1
   oxidized       0.5
   elemental      0.8

         b. Estimate of speciation for fuel and Furnace/boiler
Second method of estimation of control effectiveness.
  mercury speciation by furnace and fuel
  speciation bin:  32
  The estimated partitioning of the mercury for this fuel is
    particulate    30.%
    oxidized       40.%
    elemental      30.%

         c. Combined factors a+b for control effectiveness
                    Method 2 for the fuel Bituminous
                   Hg from Furnace/boiler    EMF             Hg to stack
                         (kg/yr)          stack/furnace       (kg/yr)
 particulate bound Hg     3.                0.1                0.3
 oxidized Hg              4.                0.5                2.
 Elemental Hg             3.                0.8                2.4
                        ___________       ___________        ___________
 Total Hg                10.                                   4.7
                                                             -----------
 Percent reduction                                            53.

         d. Confidence limits for method 2 emission modification factors
  The uncertainty in this predicted reduction in mercury is estimated by the
  difference in the predicted mercury removal and the reported mercury measurements in the
  80 test reports.  The square of the residuals divided by (n-1) is 1.96/77, or
  0.025, and the variance is estimated as 0.025.  The standard deviation is estimated
  as the square root of the variance, or 0.15.  The variance is 3.69% of the mean
  emission modification factor.
  From a fraction removal of   0.53 the standard deviation is estimated as   0.1317

For the purpose of estimating the variability of the emission modification factor, a normal
distribution is assumed.  The t-value for this degree of freedom at 90% confidence is 1.66
The 90% confidence range of the removal is 0.7500 to 0.3100




@NEW PAGE
       6.4.3 for the fuel Coal 213
________________________________________________________________________
         a. Estimate of fraction removed for each species
 The Particulate Control Device is Baghouse
   particulate    90.%
   oxidized       50.%
   elemental      20.%
 The Combined emission modification factor (outlet/inlet) is
   particulate    0.1
   oxidized       0.5
   elemental      0.8

         b. Estimate of speciation for fuel and Furnace/boiler
Second method of estimation of control effectiveness.
  mercury speciation by furnace and fuel
  speciation bin:  32
  The estimated partitioning of the mercury for this fuel is
    particulate    30.%
    oxidized       40.%
    elemental      30.%

)";
    EXPECT_EQ(w.p.report.to_text(), testsupport::report_text("01N7N=NF1F", testsupport::lines_of(listing)));
}

}  // namespace

namespace {

// The three numbers of a factor or rate row.
struct Numbers {
    double mean, high, low;
};
Numbers numbers(const std::string& line) {
    auto at = [&](std::size_t column) { return platform::val(line.substr(std::min(line.size(), column - 1), 15)); };
    return {at(35), at(50), at(65)};
}

// Each report run seeds the generator once, a run outside the report
// never; two programs on the same seed give the same section 6.3.
TEST(UncertaintySections, TheMonteCarloRangeIsSeededOncePerReportRun) {
    Uncertainty w;
    evaluation::calculates(w.c);
    EXPECT_EQ(w.randomizes(), 0);
    const std::vector<std::string> first = between(w.report_run(), six_three, "@NEW PAGE");
    EXPECT_EQ(w.randomizes(), 1);
    (void)w.report_run();
    EXPECT_EQ(w.randomizes(), 2);
    Uncertainty other;
    EXPECT_EQ(between(other.report_run(), six_three, "@NEW PAGE"), first);

    auto factors = std::find(first.begin(), first.end(),
                             "                              ______emission modification factors_______");
    ASSERT_LT(factors + 2, first.end());
    ASSERT_EQ(factors[2].substr(0, 14), "    Bituminous");
    const Numbers n = numbers(factors[2]);
    // Bin 7 (.4 to .6) is drawn 72 % of the time, bin 43 (.3) 10 %, and
    // bins without runs give 0.
    EXPECT_GT(n.mean, .3);
    EXPECT_LT(n.mean, .5);
    EXPECT_GE(n.high, n.mean);
    EXPECT_GE(n.mean, n.low);
}

// The bin-method limits come from the evaluated bin's runs: .4, .5 and .6
// have the mean .5 and the deviation .1, so .5 +/- 2.92 x .1 x (4 / 3)^0.5.
TEST(UncertaintySections, TheBinMethodLimitsComeFromTheBinsRuns) {
    Uncertainty w;
    const std::vector<std::string> lines = w.report_run();
    const std::vector<std::string> six_two =
        between(lines, "   6.2 Bin method estimate of confidence limits", "@NEW PAGE");
    ASSERT_GT(six_two.size(), 7u);
    EXPECT_EQ(six_two[7], row("Bituminous", .5, .8372, .1628));
}

// A configuration without any control stands for the unity bin: its
// factor is 1 in both ranges, and nothing is removed.
TEST(UncertaintySections, NoControlGivesTheUnityBinInBothRanges) {
    Uncertainty w;
    w.evaluate(0, 0, 0, 0);
    const std::vector<std::string> lines = w.report_run();
    const std::vector<std::string> six_two =
        between(lines, "   6.2 Bin method estimate of confidence limits", "@NEW PAGE");
    ASSERT_GT(six_two.size(), 7u);
    EXPECT_EQ(six_two[7], row("Bituminous", 1, 1, 1));
    const std::vector<std::string> six = between(lines, six_three, "@NEW PAGE");
    auto table =
        std::find(six.begin(), six.end(), "      bin selection        desirability       probability     emis factor");
    ASSERT_LT(table + 4, six.end());
    EXPECT_EQ(table[1], "         45                     1.               1.            1");
    EXPECT_EQ(table[2], "   ______________________________________________________________________");
    EXPECT_NE(std::find(six.begin(), six.end(), row("Bituminous", 1, 1, 1)), six.end());
    EXPECT_NE(std::find(six.begin(), six.end(), row("OVERALL % REMOVAL", 0, 0, 0)), six.end());
}

// With method 2 shown the cells take the fraction method 2 gives for each
// configuration: .4 with the unit's hot-side ESP, .47 with the baghouse.
TEST(UncertaintySections, TheCellsShowMethodTwoWhenItIsShown) {
    Uncertainty w;
    w.p.evaluation.methodshown = 0;
    evaluation::calculates(w.c);
    EXPECT_EQ(w.f.Label15.caption, "M 2");
    EXPECT_FALSE(w.f.Label14[0].visible);
    EXPECT_EQ(w.f.Label3[0].caption + " | " + w.f.Label3[1].caption + " | " + w.f.Label3[2].caption,
              ".1089 | .0436 | .0512");
    EXPECT_EQ(w.f.Label26[0].caption, "0.47  (53.0%)");
    EXPECT_EQ(w.f.Label26[0].back_colour, platform::vbButtonFace);
    w.p.evaluation.methodshown = 1;
    evaluation::calculates(w.c);
    EXPECT_EQ(w.f.Label3[2].caption, ".0545");  // bin 7's .5
}

// Four slots of the fuel "NONE": each but the first leaves one blank line.
TEST(UncertaintySections, MethodTwoOfFuelNoneLeavesOneBlankLine) {
    Uncertainty w;
    w.select({none, none, none, none}, {"", "", "", ""}, {"", "", "", ""});
    evaluation::EmissionTable amounts{};
    w.p.report.start_untitled();
    evaluation::method2_comparison(w.c, amounts);
    EXPECT_EQ(w.p.report.to_text(), testsupport::report_text("01411", {"@NEW PAGE", six_four, "", "", "", ""}));
}

}  // namespace
