/*
 * Turns stored emission test records into the figures and texts of a listing. The main path is
 * run_factor, which picks a method by row kind and test type, sums the species with inlet_total
 * and outlet_total, and divides outlet by inlet or stack by coal. The other functions are small
 * conversions that keep no state between calls. Because reload_tests hands the tables to the
 * import, a run number taken before it may mean another run afterwards.
 */
#include "factors/test_runs.h"

#include <cctype>
#include <string>

#include "database/registry.h"
#include "platform/strings.h"

namespace factors {

namespace {

// The total must not be 0, so run_factor calls this only for a total above 0. Species of 1, 2 and
// 1 with a total of 4 give 0.25, 0.5 and 0.25.
Fractions exit_fractions(const database::testrec& run, double total) {
    return {run.hgpartout / total, run.hgoxout / total, run.hgelemout / total};
}

// A name field that was never written holds NULs; it reads as an empty name
// so that no NUL reaches the report.
std::string category_name(const database::Tables& tables, int category, int group) {
    std::string name = emfactor_row(tables.emfactor, category, group).efname.str();
    std::erase(name, '\0');
    return platform::rtrim(name);
}

}  // namespace

std::optional<database::MakeEFResult> reload_tests(database::Tables& tables, const std::optional<TestSource>& source) {
    if (!source) return std::nullopt;
    return database::cmdmakeEF(tables, source->registry, source->datadir, source->log);
}

std::optional<TestLine> test_line(int code) {
    // The range test comes before the cast, so a stored -1 or 3 never becomes a TestLine that the
    // switches have no case for.
    if (code < 0 || code > 2) return std::nullopt;
    return static_cast<TestLine>(code);
}

// True does not promise a factor: a last-control row applies to a boiler test here, yet run_factor
// gives no value for that pair.
bool row_applies(TestLine line, const database::testrec& run) {
    switch (line) {
        case TestLine::last_control: return true;
        case TestLine::across_control: return run.testtype != 1;
        case TestLine::coal_to_stack: return run.testtype == 1;
    }
    return false;
}

double inlet_total(const database::testrec& run) {
    return static_cast<double>(run.hgpartin) + run.hgoxin + run.hgelemin;
}

double outlet_total(const database::testrec& run) {
    return static_cast<double>(run.hgpartout) + run.hgoxout + run.hgelemout;
}

std::optional<double> o2_correction(const database::testrec& run) {
    // An inlet O2 of 3 and an outlet O2 of 6 give 18 / 15 = 1.2; the zero test keeps the division
    // defined.
    double below = 21.0 - run.o2out;
    if (below == 0) return std::nullopt;
    return (21.0 - run.o2in) / below;
}

int test_fuel_number(const database::testrec& run) { return run.fuelnumber == 62 ? 0 : run.fuelnumber; }

std::string site_of(const database::testrec& run) { return platform::rtrim(run.testsite.view()); }

std::string name_of(const database::binindexrec& row) { return platform::rtrim(row.testname.view()); }

std::string run_text(const database::testrec& run) {
    std::string id = platform::trim(run.runid.view());
    std::size_t i = (!id.empty() && (id[0] == '-' || id[0] == '+')) ? 1 : 0;
    // Only the first character after an optional sign decides: "12A" is read as a number, while
    // "A12", a lone "-" and an empty id keep their text.
    bool numeric = i < id.size() && (std::isdigit(static_cast<unsigned char>(id[i])) || id[i] == '.');
    if (!numeric) return " " + id;
    return platform::str(platform::val(id));
}

std::string unit_description(const database::Tables& tables, const database::binindexrec& row) {
    const database::unitcrec* found = tables.unitc.find(row.testunit);
    const database::unitcrec unit = found != nullptr ? *found : database::unitcrec{};
    return "  " + category_name(tables, unit.boiler, kBoilerGroup) + "  " + category_name(tables, unit.pm, kPmGroup) +
           "  " + category_name(tables, unit.so2, kSo2Group) + "  " + database::fuelshortname(row.testfuel);
}

std::optional<RunFactor> run_factor(const TestTable& test, int count, int k, TestLine line) {
    const database::testrec& run = test(k);
    const bool boiler_test = run.testtype == 1;
    switch (line) {
        case TestLine::last_control:
        case TestLine::across_control: {
            if (boiler_test) return std::nullopt;
            double in = inlet_total(run);
            double out = outlet_total(run);
            std::optional<double> c = o2_correction(run);
            if (in <= 0 || !c) return std::nullopt;
            // With an outlet total of 0 an across-control row still gives a factor of 0, without
            // fractions, but a last-control row gives none.
            if (line == TestLine::last_control && out <= 0) return std::nullopt;
            RunFactor r{*c * out / in, std::nullopt};
            if (out > 0) r.fractions = exit_fractions(run, out);
            return r;
        }
        case TestLine::coal_to_stack: {
            if (!boiler_test) return std::nullopt;
            double hgin = static_cast<double>(run.hgcoal) * run.burnrate / 1000;
            // The stack outlet is that of the last run of the same site and
            // run id, so a control test loaded after the boiler test gives the
            // outlet of the whole train.
            const std::string site = site_of(run);
            // Starting from k leaves the run its own outlet when no other run matches; each later
            // match replaces j, so the highest matching number up to count wins.
            int j = k;
            for (int other = 1; other <= count; ++other)
                if (test(other).runid == run.runid && site_of(test(other)) == site) j = other;
            if (hgin <= 0) return std::nullopt;
            double out = outlet_total(test(j));
            // With hgcoal 0.2 and burnrate 5000, hgin is 1; a gasrate of 200000 and an outlet
            // total of 2 then give 0.4.
            RunFactor r{static_cast<double>(test(j).gasrate) * out / 1000000 / hgin, std::nullopt};
            if (out > 0) r.fractions = exit_fractions(test(j), out);
            return r;
        }
    }
    return std::nullopt;
}

}  // namespace factors
