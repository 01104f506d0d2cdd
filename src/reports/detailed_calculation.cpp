/*
 * Builds the full calculation report of one unit, from its plant's address down to the yearly
 * mercury total of each fuel. cmddetcalc checks the plant index, then writes the location, a
 * derivation for each plant fuel, the unit's reported data and finally one fuel use block per
 * plant fuel. The derivations have to come before the fuel use, because listing a bin can store a
 * new factor that the later lookups pick up. The report therefore changes the bin table, and it
 * also sets fields of the caller's options.
 */
#include "reports/detailed_calculation.h"

#include <array>
#include <cstdint>
#include <string>

#include "database/column_line.h"
#include "database/registry.h"
#include "estimate/report_numbers.h"
#include "factors/bin_listing.h"
#include "factors/unit_description.h"
#include "platform/datetime.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "reports/unit_specifications.h"

namespace reports {

namespace {

using database::ColumnLine;

// Reads both plant tables at p without a check of its own, so the caller must have made sure that
// p lies inside the two of them. The loop writes a line for each address field, including the
// empty ones.
void add_location(database::ReportBuffer& report, const database::Tables& t, const database::unitcrec& unit, int p) {
    const database::plantrec& plant = t.plant(p);
    for (const std::string& line :
         {std::string(" The unit plant location data___________________"), plant.name.str(),
          "pf code " + t.idplant(p).pfcode.str(), plant.street1.str(), plant.street2.str(), plant.street3.str(),
          plant.state.str(), plant.street5.str(), plant.street6.str(), std::string(),
          std::string("__Specified Unit Characteristics"), "  The name of the unit is " + unit.boilerid.str()})
        report.addline(line);
    factors::add_specified_characteristics(report, t, unit);
    report.addline("");
    add_model_characteristics(report, t, unit);
    for (const char* line :
         {"", "__Special Model Considerations",
          "The emission modification factors for this unit is derived from emission modification factor "
          "determinations for similar units.",
          "This is based upon the following reference:",
          "   Study of Hazardous Air Pollutant Emissions from Electric Utility Steam",
          "   Generating Units -- Analysis of 1999 ICR Data", ""})
        report.addline(line);
}

// Writes one month's block from values the caller has worked out: t is the tons burned, h the
// mercury content in ppmw, kin the inlet loading in kg and f the emission factor. It adds nothing
// to a sum, so the totals stay with add_fuel_use.
void add_month(database::ReportBuffer& report, const std::string& fuel, int m, float t, float h, double kin, double f) {
    report.addline("");
    report.addline("Month summary__________ fuel: " + fuel);
    report.addline("  month       amount        Hg          Hg loading");
    report.addline("              (tons)      (ppmw)    amount* Hg/10^6, tons");
    // The product is taken in double and serves both figures of the row. For 50000 tons at 0.1
    // ppmw it is 5000, which gives 0.005 tons of mercury and 0.00124 * 5000 = 6.2 g/hr.
    double th = static_cast<double>(t) * h;
    ColumnLine line(62);
    line.put(2, estimate::number_text(m));
    line.put(13, platform::format(t, "######.##"));
    line.put(28, platform::format(h, "#.####"));
    line.put(42,
             platform::format(th / 1000000.0, "#.####") + " (" + platform::format(0.00124 * th, "##.###") + " g/hr)");
    add(report, line);
    report.addline("The total loading in kg equals Hg loading*907.2, or " + platform::format(kin, "###.####"));
    report.addline("___The total Hg loading in kg is treated as one species.");
    report.addline(" mercury type    inlet loading  x  emis factor  =    exit loading");
    ColumnLine exit(80);
    exit.put(2, "Hg total");
    exit.put(17, platform::format(kin, "######.##"));
    // The factor is narrowed to float for its printed text only; the exit loading beside it is
    // computed from the unrounded double.
    exit.put(35, platform::str(static_cast<float>(f)));
    exit.put(53, platform::format(f * kin, "######.##"));
    add(report, exit);
    report.addline("The factors are based upon total Mercury.");
}

// Writes the page of one fuel: k is the fuel's slot at the plant and is only printed, while c is
// the fuel code that the unit's monthly slots are matched against.
void add_fuel_use(database::ReportBuffer& report, estimate::Estimator& estimator, bool truncate_at_1, int u, int k,
                  int c) {
    const database::Tables& t = estimator.tables();
    const std::string fuel = database::fuelname(t, c);
    report.addline("@NEW PAGE");
    // Looked up again instead of being handed over from the derivation section, because the
    // listing of the bin may have stored a new factor since then.
    estimate::FuelEstimate e = estimator.lookup(u, c, estimator.categories_of(u));
    float stored = t.binindex(e.bin).efactor;
    // The notice looks at the factor stored in the bin and changes no value; the months below are
    // multiplied by e.factor, as the lookup gave it.
    if (stored > 1 && truncate_at_1) {
        report.addline("The emission modification factor for this bin is " + platform::format(stored, "##.###"));
        report.addline("The emission modification factor for this bin used for estimation of mercury release is 1.0");
    }
    report.addline("==Fuel Use at the Unit by Month ======================================");
    report.addline(" Fuel number " + estimate::number_text(k) + " at the plant is " + fuel);

    // Thirteen elements let the month number 1 to 12 be the index, with element 0 unused. Months
    // in which the fuel was not burned keep their 0 and still get a row in the summary.
    std::array<double, 13> tons{}, kg{};
    double year_tons = 0, year_kg = 0;
    // Slots are the outer loop, so the month blocks are in calendar order only within one slot: a
    // fuel in slot 2 in January and slot 1 in February shows February first.
    for (std::size_t s = 1; s <= 4; ++s)
        for (int m = 1; m <= database::kMonths; ++m) {
            const database::unitcoalrec& month = t.unitcoal(u, m);
            if (month.fuel[s] != c) continue;
            float tm = month.burn[s];
            float h = month.conc[s];
            tons[static_cast<std::size_t>(m)] = tm;
            year_tons += tm;
            // Mercury going in, in kg. Multiplying it by the emission factor gives what comes out:
            // 4 kg at a factor of 0.5 add 2 kg to the year.
            double kin = estimate::kKgPerTonPpm * tm * h;
            add_month(report, fuel, m, tm, h, kin, e.factor);
            double kout = e.factor * kin;
            year_kg += kout;
            kg[static_cast<std::size_t>(m)] = kout;
        }

    report.addline("");
    report.addline("Summary for the fuel in the unit:" + fuel);
    report.addline("month       tons burned        kg Hg emissions");
    report.addline("______________________________________________");
    // Chosen once from the year's total so that the twelve rows share one number format; the year
    // row below has a pattern of its own.
    const char* pattern = estimate::kg_pattern(year_kg);
    for (int m = 1; m <= database::kMonths; ++m) {
        ColumnLine line(50);
        line.put(4, platform::format(m, "##"));
        line.put(14, platform::format(tons[static_cast<std::size_t>(m)], "#######.#"));
        line.put(34, platform::format(kg[static_cast<std::size_t>(m)], pattern));
        add(report, line);
    }
    report.addline("______________________________________________");
    ColumnLine year(50);
    year.put(4, "year");
    year.put(14, platform::format(year_tons, "#########"));
    year.put(34, platform::format(year_kg, "#####.#####"));
    add(report, year);
}

}  // namespace

bool cmddetcalc(estimate::Estimator& estimator, factors::FactorState& factor_state, database::Options& options,
                bool truncate_at_1, int selunit, const estimate::ReportContext& context) {
    database::Tables& t = estimator.tables();
    // The selection goes through reported_unit first, so everything below uses the unit number it
    // gives and not selunit itself.
    const int u = reported_unit(selunit);
    const database::unitcrec& unit = t.unitc(u);
    const int p = unit.plantno;
    // Both tables are checked because the report reads both at p. The check stands before the
    // first write, so a refused unit leaves the buffer and the options as they were.
    if (!t.plant.in_bounds(p) || !t.idplant.in_bounds(p)) {
        context.host.msgbox(missing_plant_message(u));
        return false;
    }
    database::ReportBuffer& report = context.report;
    report.start_with_title_block(3);
    report.set_line(1, "  A DETAILED CALCULATION LISTING FOR A UNIT ");
    report.set_line(2, "  Unit " + estimate::number_text(u) + "    " + platform::rtrim(t.plant(p).name.view()) + "  " +
                           platform::rtrim(unit.boilerid.view()) + "    " + platform::date_text(context.host.now()));
    report.set_line(3, "  ");
    add_location(report, t, unit, p);

    report.addline("=====Derivation of Emission Modification Factors for the Unit=========== ");
    report.addline("");
    // Goes through all the plant's fuels before any estimate is written. Two fuels that share a
    // bin each get their own listing of it.
    for (int k = 1; k <= database::kPlantFuelSlots; ++k) {
        int c = estimator.plant_fuel(p, k);
        if (c <= 0) continue;
        report.addline("");
        report.addline("The following emission modification factor is for the fuel " + database::fuelname(t, c));
        int bin = estimator.lookup(u, c, estimator.categories_of(u)).bin;
        factors::printbinnumber(report, t, factor_state, bin);
    }
    report.addline("@NEW PAGE");
    report.addline("=====Reported Data from the plant and unit=========== ");
    // Must be set before cmdlinedes, which gets the options and adds the unit's specifications as
    // a part of this report. The options belong to the caller, and this function does not put the
    // former variant back.
    options.reportvariant = database::ReportVariant::summary;
    (void)cmdlinedes(t, options, selunit, context);

    // A second pass over the same slots, now that each fuel's bin has been listed. Empty slots are
    // skipped but k keeps counting, so the printed fuel number is the slot: with slots 1 and 3
    // filled, the pages say 1 and 3.
    for (int k = 1; k <= database::kPlantFuelSlots; ++k) {
        int c = estimator.plant_fuel(p, k);
        if (c > 0) add_fuel_use(report, estimator, truncate_at_1, u, k, c);
    }
    report.addline("#");
    options.reportflag = 0;
    return true;
}

}  // namespace reports
