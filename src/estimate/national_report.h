#pragma once
// The national emissions report: one line per unit and fuel burned, with the
// fuel, the mercury emitted, the bin and the species, then the national
// totals, the cogeneration split and the species totals.

#include "database/error_log.h"
#include "database/options.h"
#include "estimate/plant_emissions.h"
#include "estimate/report_context.h"
#include "estimate/unit_estimate.h"

namespace estimate {

// The totals of a run, as the totals block writes them (kg and short tons of fuel).
struct NationalTotals {
    double tons = 0;                      // T
    double kg = 0;                        // K
    double cogen_tons = 0;                // Tc
    double cogen_kg = 0;                  // Kc
    double part = 0, oxid = 0, elem = 0;  // SP, SO, SL
    int cogen_units = 0;                  // Nc
    int other_units = 0;                  // Nn
    MeasuredTons measured;                // Tw and Tn
    double kg_in = 0;                     // I: mercury in the fuel burned (methods without bins)
    // The unit speciated variant's sums of its unit lines (VP, VO, VL, VE).
    double unit_part = 0, unit_oxid = 0, unit_elem = 0, unit_kg = 0;
};

// The option lines that state the factor options in force.
[[nodiscard]] std::vector<std::string> option_lines(const database::Options& options);

// Writes the whole report into the buffer, closed with the end marker; the
// caller shows the viewer. Reads options.reportvariant (full; the summary,
// which writes no heading and no unit lines; or the unit speciated
// emissions, one line of species per unit, whose plant sums go to columns 1
// to 3 of the plant emissions) and never changes it. Under a calculation
// method other than the bin method (100) each unit fuel is modelled through
// its controls and no bin is looked up. Each line of a unit fuel without a bin (90) is preceded by the
// message box "binnumber not identified for unit number  u"; each unit-month
// with burn and, so far in the unit's year, no mercury writes one error-log
// line. Resets columns 1 to 3 of the plant emissions. A unit whose plant
// index lies outside the plant table is left out with an error-log line.
NationalTotals national_report(Estimator& estimator, const database::Options& options, const ReportContext& context,
                               database::ErrorLog& errorlog, PlantEmissions& plantemissions);

}  // namespace estimate
