#pragma once
// Readings of one emission test run shared by the bin listings: species
// totals, the O2 correction, the run's factor for a translation row, and the
// texts a listing line shows for it.

#include <optional>
#include <string>

#include "database/error_log.h"
#include "database/registry.h"
#include "database/test_import.h"
#include "factors/table_types.h"

namespace factors {

// Where a command reads the three test summaries again before it works on the
// runs: the raw-data folder the user chose (or the current one in a batch
// update), with the registry state and error log of the import.
struct TestSource {
    std::string datadir;
    database::RegistryState& registry;
    database::ErrorLog& log;
};

// Reads the test runs again from the source; without one (the folder dialog
// was cancelled) the runs in memory stay and there is no import result.
[[nodiscard]] std::optional<database::MakeEFResult> reload_tests(database::Tables& tables,
                                                                 const std::optional<TestSource>& source);

// How the runs of a translation row give a factor.
enum class TestLine { coal_to_stack = 0, across_control = 1, last_control = 2 };

// The kind of a stored testline code; none for codes above 2.
[[nodiscard]] std::optional<TestLine> test_line(int code);

// True when a translation row of this kind takes part for the run in the
// factor listing: a last-control row for any run, an across-control row for
// a control test, a coal-to-stack row for a boiler test.
[[nodiscard]] bool row_applies(TestLine line, const database::testrec& run);

[[nodiscard]] double inlet_total(const database::testrec& run);
[[nodiscard]] double outlet_total(const database::testrec& run);

// (21 - o2in) / (21 - o2out), the factor by which every outlet-to-inlet ratio
// of a control test is multiplied; none for an outlet O2 of 21, and the run
// is then left out.
[[nodiscard]] std::optional<double> o2_correction(const database::testrec& run);

// The fuel number of a test run's coal; coal gas, stored as 62, reads as 0.
[[nodiscard]] int test_fuel_number(const database::testrec& run);

// The test site or translation name without trailing blanks.
[[nodiscard]] std::string site_of(const database::testrec& run);
[[nodiscard]] std::string name_of(const database::binindexrec& row);

// The run id read as a number, in sign-blank form (" 12"); a run id that
// does not start with a number is shown as its own text after the blank.
[[nodiscard]] std::string run_text(const database::testrec& run);

// "  " + boiler/NOx + "  " + particulate + "  " + SO2 category name of the
// tested unit (each without trailing blanks) + "  " + the short name of the
// row's fuel. A unit or category outside its table gives an empty name.
[[nodiscard]] std::string unit_description(const database::Tables& tables, const database::binindexrec& row);

// The factor and exit fractions that one translation row gives run k:
// across a control (not a boiler test), the O2-corrected outlet over inlet;
// for the last control of a series the same, outlet and inlet both above 0;
// coal to stack (a boiler test), the stack mercury of the last run with the
// same site and run id over the mercury in the coal. No value where the row
// does not apply to the run or the run gives no factor; the fractions are
// absent where the outlet total is 0.
struct Fractions {
    double part = 0;
    double oxid = 0;
    double elem = 0;
};
struct RunFactor {
    double emf = 0;
    std::optional<Fractions> fractions;
};
[[nodiscard]] std::optional<RunFactor> run_factor(const TestTable& test, int count, int k, TestLine line);

}  // namespace factors
