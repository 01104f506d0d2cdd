#pragma once
// One run of the emissions reports on the fixture database: a scripted host
// that records message boxes, an error log in a fresh folder and a progress
// display that records what it is told.

#include <memory>
#include <string>
#include <vector>

#include "database/error_log.h"
#include "database/options.h"
#include "database/report_buffer.h"
#include "estimate/estimate_fixture.h"
#include "estimate/plant_emissions.h"
#include "estimate/report_context.h"
#include "estimate/unit_estimate.h"
#include "platform/scripted_host.h"
#include "support/temp_dir.h"

namespace estimatetest {

class RecordedProgress final : public platform::Progress {
public:
    void caption(std::string_view text) override { calls.push_back("caption " + std::string(text)); }
    void set(double p) override { values.push_back(p); }
    void done() override { calls.push_back("done"); }
    void do_events() override { calls.push_back("do_events"); }
    std::vector<std::string> calls;
    std::vector<double> values;
};

// The fields of a report line, split at its tabs.
inline std::vector<std::string> tab_fields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string_view::npos; from = tab + 1)
        fields.emplace_back(line.substr(from, tab - from));
    fields.emplace_back(line.substr(from));
    return fields;
}

struct ReportRun {
    std::unique_ptr<database::Tables> tables = fixture_tables();
    factors::FactorState factor_state;
    database::Options options;
    database::ReportBuffer report;
    platform::ScriptedHost host;
    RecordedProgress progress;
    testsupport::TempDir dir;
    database::ErrorLog errorlog{dir.folder()};
    estimate::PlantEmissions plantemissions;
    estimate::Estimator estimator{*tables, factor_state, factors::LookupOptions{}};

    [[nodiscard]] estimate::ReportContext context() { return {report, host, progress}; }
    [[nodiscard]] std::vector<std::string> logged() const {
        database::ErrorLog::Lines lines = errorlog.lines();
        return {lines.begin(), lines.end()};
    }
    [[nodiscard]] std::vector<std::string> message_texts() const {
        std::vector<std::string> out;
        for (const auto& box : host.message_boxes) out.push_back(box.prompt);
        return out;
    }
};

}  // namespace estimatetest
