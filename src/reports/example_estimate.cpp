/*
 * Builds a text report for one unit by appending lines to the buffer in the report context.
 * cmdflowsheet resolves the unit and its plant, writes the title and ownership lines, then hands
 * the unit's boiler, pm and so2 category numbers to the section writers. Each section scans the
 * test table once, keeps the runs of its test type and category, and closes with factors looked up
 * in the stored factor table, not recomputed from the listed runs. The sections share nothing but
 * the buffer and the tables, so the order of the calls is the order of the printed text.
 */
#include "reports/example_estimate.h"

#include <array>
#include <cstddef>
#include <string>

#include "database/column_line.h"
#include "estimate/report_numbers.h"
#include "factors/table_types.h"
#include "platform/datetime.h"
#include "platform/format.h"
#include "reports/unit_specifications.h"

namespace reports {

namespace {

using database::ColumnLine;

constexpr const char* kRule = "_________________________________________  ";
constexpr const char* kValue = "##.#####";
constexpr const char* kFraction = "#.#####";

// The three species factors of a category at columns 50, 60, 70 or 90, 100, 110.
void put_species(ColumnLine& line, int first, const database::emfactorrec& r) {
    line.put(first, platform::format(r.efpart, kFraction));
    line.put(first + 10, platform::format(r.efoxid, kFraction));
    line.put(first + 20, platform::format(r.efelem, kFraction));
}

// Lists the runs of testtype 1 whose unittype equals boiler, each as outlet amounts and as shares
// of their sum. The average line at the end is written whether or not a run was found.
void add_boiler_section(database::ReportBuffer& report, const database::Tables& t, int boiler) {
    report.addline(" Test data for boiler type__________");
    report.addline(" test      run     Hg part   Hg ox.  Hg elem.  fractions");
    int written = 0;
    for (int k = 1; k <= t.test_count(); ++k) {
        const database::testrec& run = t.test(k);
        if (run.testtype != 1 || run.unittype != boiler) continue;
        const std::array<float, 3> out{run.hgpartout, run.hgoxout, run.hgelemout};
        ColumnLine line(80);
        line.put(2, run.testsite.view()).put(12, run.runid.view());
        for (std::size_t s = 0; s < 3; ++s) line.put(20 + 10 * static_cast<int>(s), platform::format(out[s], kValue));
        // Outlet amounts of 2, 3 and 5 add up to 10 and give the fractions 0.2, 0.3 and 0.5. The
        // sum is the divisor, so a run without a positive sum is dropped here, before its line
        // reaches the report or counts in written.
        const float sum = out[0] + out[1] + out[2];
        if (!(sum > 0)) continue;
        for (std::size_t s = 0; s < 3; ++s)
            line.put(50 + 10 * static_cast<int>(s), platform::format(out[s] / sum, kFraction));
        add(report, line);
        ++written;
    }
    if (written == 0) {
        report.addline("There were no reported tests for this unit. average for others used.");
        for (int r = 1; r <= database::kCategories; ++r) {
            const database::emfactorrec& category = t.emfactor(r, factors::kBoilerGroup);
            if (!(category.ntests > 0)) continue;
            ColumnLine line(80);
            line.put(3, category.efname.view());
            put_species(line, 50, category);
            add(report, line);
        }
    }
    report.addline(kRule);
    ColumnLine averages(74);
    averages.put(1, " average factors for mercury speciation");
    put_species(averages, 50, factors::emfactor_row(t.emfactor, boiler, factors::kBoilerGroup));
    add(report, averages);
    report.addline("");
}

// What sets one control section apart. category is used twice: it is matched against the unittype
// of the runs and, together with group, picks the row of stored factors, so group must belong to
// the same kind of control as testtype.
struct ControlSection {
    const char* heading;
    int testtype;
    int category;
    int group;
};

void add_control_section(database::ReportBuffer& report, const database::Tables& t, const ControlSection& section) {
    report.addline(section.heading);
    report.addline(
        "                   __________inlet data_____     _________outlet data______    flow      "
        "Emission Modification Factors");
    report.addline(
        " test      run     Hg part.  Hg ox.   Hg elem.   Hg part.  Hg ox.   Hg elem.   ratio     "
        "Hg part.  Hg ox.   Hg elem");
    for (int k = 1; k <= t.test_count(); ++k) {
        const database::testrec& run = t.test(k);
        if (run.testtype != section.testtype || run.unittype != section.category) continue;
        const std::array<float, 3> in{run.hgpartin, run.hgoxin, run.hgelemin};
        const std::array<float, 3> out{run.hgpartout, run.hgoxout, run.hgelemout};
        // Each inlet amount divides its own species' factor, so a single 0 leaves out the whole
        // run and not just one column.
        if (in[0] == 0 || in[1] == 0 || in[2] == 0) continue;
        ColumnLine line(120);
        line.put(2, run.testsite.view()).put(12, run.runid.view());
        for (std::size_t s = 0; s < 3; ++s) {
            const int offset = 10 * static_cast<int>(s);
            line.put(20 + offset, platform::format(in[s], kValue));
            line.put(50 + offset, platform::format(out[s], kValue));
        }
        // An outlet O2 of 21 percent gives no ratio: the ratio and the
        // factors stay blank.
        if (run.o2out != 21) {
            // Scales outlet amounts to the inlet's oxygen level. With O2 of 3 percent in and 6
            // percent out the ratio is 18 / 15 = 1.2, and a species going from 5 to 2 gets the
            // factor 1.2 * 2 / 5 = 0.48.
            const float ratio = (21 - run.o2in) / (21 - run.o2out);
            line.put(80, platform::format(ratio, kFraction));
            for (std::size_t s = 0; s < 3; ++s)
                line.put(90 + 10 * static_cast<int>(s), platform::format(ratio * out[s] / in[s], kFraction));
        }
        add(report, line);
    }
    report.addline(kRule);
    ColumnLine averages(128);
    averages.put(1, " average factors for unit control emission modification factor");
    put_species(averages, 90, factors::emfactor_row(t.emfactor, section.category, section.group));
    add(report, averages);
}

}  // namespace

bool cmdflowsheet(const database::Tables& t, int selunit, const estimate::ReportContext& context) {
    const int u = reported_unit(selunit);
    const database::unitcrec& unit = t.unitc(u);
    const int p = unit.plantno;
    const database::plantrec* plant = t.plant.find(p);
    const database::idplantrec* idplant = t.idplant.find(p);
    // Both plant records are dereferenced further down. The check stands before the first write to
    // the buffer, so a refused unit leaves the buffer as it was.
    if (plant == nullptr || idplant == nullptr) {
        context.host.msgbox(missing_plant_message(u));
        return false;
    }
    database::ReportBuffer& report = context.report;
    report.start_with_title_block(2);
    report.set_line(1, "  Estimate of Emission Modification Factors for Unit");
    report.set_line(
        2, "  Data base record " + estimate::number_text(u) + "    " + platform::date_text(context.host.now()));

    // Unlike the plant, a missing owner or operator does not stop the report: its line is printed
    // with an empty name.
    const database::ownerrec* owner = t.owner.find(unit.ownerno);
    const database::operatorrec* op = t.operator_.find(unit.operatorno);
    report.addline("");
    report.addline(" The unit owner data____________________________");
    report.addline("The owner is " + (owner != nullptr ? owner->name.str() : std::string()));
    report.addline("The operator is " + (op != nullptr ? op->name.str() : std::string()));
    report.addline("The plant is " + plant->name.str());
    report.addline("pf code " + idplant->pfcode.str());
    add_model_characteristics(report, t, unit);
    report.addline("");

    add_boiler_section(report, t, unit.boiler);
    add_control_section(report, t, {" Test data for particulate control__________", 3, unit.pm, factors::kPmGroup});
    report.addline("");
    add_control_section(report, t, {" Test data for SO2 control__________", 2, unit.so2, factors::kSo2Group});

    report.addline("@NEW PAGE");
    report.addline("#");
    return true;
}

}  // namespace reports
