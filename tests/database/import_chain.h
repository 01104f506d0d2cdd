#pragma once
// Imports a folder of raw exports in the order of the full update, for the
// tests of whole data sets.

#include <string>

#include "database/analysis_import.h"
#include "database/bin_table_import.h"
#include "database/concentration_fill.h"
#include "database/fuel_use_import.h"
#include "database/report_buffer.h"
#include "database/test_import.h"
#include "database/unit_import.h"

namespace importtest {

struct Chain {
    database::UnitImportResult units;
    database::AnalysisImportResult hg;
    database::FuelUseImportResult use;
    database::ImportResult names;
    database::BinLoadResult bins;
    database::ImportResult factors;
    database::MakeEFResult tests;
    database::ConcentrationFillResult conc;
};

inline Chain import_all(database::Tables& t, database::RegistryState& registry, const std::string& folder,
                        database::ErrorLog& log, database::ReportBuffer& report) {
    Chain c;
    c.units = database::processunits(t, registry, database::export_path(folder, "partIIExport.txt"), log);
    c.hg = database::cmdreadhganalysis(t, registry, folder, log);
    c.use = database::cmdfuelusageexport(t, registry, folder, log);
    c.names = database::processunits2(t, registry, database::export_path(folder, "partIIexport.txt"), log,
                                      database::SkippedLines::quiet);
    c.bins = database::cmdloadbin(t, folder, log);
    c.factors = database::read_bin_factors(t, database::export_path(folder, "tavrel factors.txt"), log);
    c.tests = database::cmdmakeEF(t, registry, folder, log);
    c.conc = database::cmdupdateconc(t, report, log);
    return c;
}

// The mercury in the coal burned: 0.0009072 x tons x ppm over every unit,
// month 1 to 12 and fuel slot, in kg.
inline double mercury_in_coal_kg(const database::Tables& t) {
    double kg = 0;
    for (int u = 1; u <= 2000; ++u)
        for (int m = 1; m <= 12; ++m)
            for (std::size_t s = 1; s <= 4; ++s) kg += 0.0009072 * t.unitcoal(u, m).burn[s] * t.unitcoal(u, m).conc[s];
    return kg;
}

}  // namespace importtest
