#pragma once
// The option globals that the main window sets and the factor engine and the
// report writers read, and the two folders of the program. The start values
// are those in force once the main window has loaded.

#include <cstdint>
#include <string>

namespace database {

// The variant of the national report writer. A menu item that runs a variant
// sets it for the run and puts full back afterwards.
enum class ReportVariant : std::int16_t {
    full = 0,
    summary = 1,         // the summary, or the unit specifications appended
    unit_speciated = 2,  // unit speciated emissions
};

struct Options {
    std::int16_t calcmethod = 100;  // 100 the bin method; 0, 1, 2, 3, 5 other methods
    std::int16_t efmean = 0;        // 1 geometric, 0 arithmetic means of the factors
    std::int16_t ventcorrect = 0;   // vent factor correction of the boiler exit loading
    std::int16_t missingmode = 0;   // source of missing speciation shares
    std::int16_t fuelcorrect = 0;   // fuel correction of a particulate control's removal
    ReportVariant reportvariant = ReportVariant::full;
    std::int16_t reportflag = 0;  // 1 only while the evaluation report runs the calculation

    // Project options, read only by the options frame, loadinitial and the
    // hidden compound features.
    std::int16_t database = 90;
    std::int16_t emisset = 1;
    std::int16_t calcmode = 1;
    std::int16_t eflogmean = 1;
    std::int16_t concmedian = 1;
    std::int16_t concset = 1;
    std::int16_t gasestimate = 0;
    // The copies the project options frame compares with; databaseprev is never set.
    std::int16_t gasestimateprev = 0;
    std::int16_t emissetprev = 1;
    std::int16_t concsetprev = 1;
    std::int16_t eflogmeanprev = 1;
    std::int16_t databaseprev = 0;
};

// Both folders end with a separator. programdir holds the working files and
// never changes after start-up; datadir is the raw-data folder.
struct Folders {
    std::string programdir;
    std::string datadir;
};

}  // namespace database
