#pragma once
// Runs of the emissions reports on the program folder that the build makes
// from the sample data set.

#include <memory>
#include <string>
#include <vector>

#include "database/number_formats.h"
#include "database/working_files.h"
#include "estimate/report_run.h"
#include "platform/record_file.h"
#include "platform/strings.h"
#include "platform/text_input.h"

namespace estimatetest {

using estimate::Estimator;
using estimate::PlantEmissions;
using estimate::ReportContext;

inline const std::string kProgram = QUENTAR_PROGRAM_DIR;

// The state list as start-up fills it from states.prn.
inline std::vector<std::string> sample_states() {
    std::optional<std::vector<std::uint8_t>> bytes = platform::read_file_bytes(kProgram + "states.prn");
    EXPECT_TRUE(bytes);
    platform::CommaReader fields(bytes ? std::string(bytes->begin(), bytes->end()) : std::string());
    std::vector<std::string> items;
    while (!fields.at_end()) {
        std::optional<std::string> record = fields.text();
        if (!record) break;
        items.push_back(platform::mid(*record, 1, 2) + "   (" +
                        database::fmtfixed(platform::val(platform::mid(*record, 4, 3)), 2, 0) + ")");
    }
    return items;
}

// The sample's working files loaded as start-up loads them, with the
// recording host, error log and progress of the fixture runs.
struct SampleRun {
    std::unique_ptr<database::Tables> tables = std::make_unique<database::Tables>();
    factors::FactorState factor_state;
    database::Options options;
    database::ReportBuffer report;
    platform::ScriptedHost host;
    estimatetest::RecordedProgress progress;
    testsupport::TempDir dir;
    database::ErrorLog errorlog{dir.folder()};
    PlantEmissions plantemissions;
    Estimator sample_estimator{*tables, factor_state, factors::LookupOptions{}};

    SampleRun() { (void)database::load_all(kProgram, *tables); }
    [[nodiscard]] ReportContext context() { return {report, host, progress}; }
};

}  // namespace estimatetest
