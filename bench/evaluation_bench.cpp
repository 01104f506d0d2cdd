// Times the evaluation calculation on the sample's program folder: one
// recalculation of the window (what every keystroke runs) with four fuels,
// the same with method 2 shown, one report run of the calculation, which
// also lists each fuel's bins and simulates each fuel's factor over its
// closest bins, and the whole long report around it.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "evaluation/evaluation.h"
#include "evaluation/long_report.h"
#include "platform/scripted_host.h"
#include "program/evaluation_window.h"
#include "program/startup.h"

namespace {

// A host whose message boxes answer OK at once and keep no record.
class SilentHost final : public platform::ScriptedHost {
protected:
    platform::MsgBoxResult show_message_box(const platform::MessageBoxRequest&) override { return platform::vbOK; }
};

// The window open on the first unit with four coal fuels at 1000 tons a
// month and 0.1 ppm each.
struct Window {
    SilentHost host;
    std::unique_ptr<program::Program> owned =
        std::make_unique<program::Program>(host, program::StartupFolders{QUENTAR_PROGRAM_DIR, {}});
    program::Program& p = *owned;

    Window() {
        program::Main(p);
        p.selection.selunit = 1;
        p.evaluation.warnstate = 2;
        program::open_evaluation(p, 0);
        evaluation::Form1_form& f = p.Form1;
        f.Label12.caption = "N";
        constexpr std::array<int, 4> fuels{2, 4, 5, 6};
        for (int i = 0; i < 4; ++i) {
            f.Combo2[i].set_list_index(fuels[static_cast<std::size_t>(i)]);
            f.Text1[i].set_text(".1");
            f.Text2[i].set_text("1000");
        }
        f.Label12.caption = "Y";
    }

    // Without the sample's units the calculation has nothing to look up, and
    // a figure measured on it would mean nothing.
    [[nodiscard]] bool skipped(benchmark::State& state) const {
        if (p.tables.unit_count() > 0) return false;
        state.SkipWithError("no units in " QUENTAR_PROGRAM_DIR ": build the program folder first");
        return true;
    }
};

void BM_Recalculation(benchmark::State& state) {
    auto window = std::make_unique<Window>();
    Window& w = *window;
    if (w.skipped(state)) return;
    for (auto _ : state) evaluation::calculates(w.p.evaluation_context);
    state.counters["gate"] = w.p.Form1.Label12.caption == "Y";
}
BENCHMARK(BM_Recalculation)->Unit(benchmark::kMillisecond);

// The same with method 2 shown: each fuel's cells also run the method-2
// device and speciation look-ups of both configurations.
void BM_RecalculationMethod2(benchmark::State& state) {
    auto window = std::make_unique<Window>();
    Window& w = *window;
    if (w.skipped(state)) return;
    w.p.evaluation.methodshown = 0;
    for (auto _ : state) evaluation::calculates(w.p.evaluation_context);
    state.counters["gate"] = w.p.Form1.Label12.caption == "Y";
}
BENCHMARK(BM_RecalculationMethod2)->Unit(benchmark::kMillisecond);

void BM_ReportRun(benchmark::State& state) {
    auto window = std::make_unique<Window>();
    Window& w = *window;
    if (w.skipped(state)) return;
    w.p.options.reportflag = 1;
    for (auto _ : state) {
        w.p.report.start_untitled();
        evaluation::calculates(w.p.evaluation_context);
    }
    state.counters["lines"] = w.p.report.linecount;
}
BENCHMARK(BM_ReportRun)->Unit(benchmark::kMillisecond);

// "view the report" without the viewer: the unit's records, the fuels, the
// report run with its executive summary, and the similar units over the
// whole unit table.
void BM_LongReport(benchmark::State& state) {
    auto window = std::make_unique<Window>();
    Window& w = *window;
    if (w.skipped(state)) return;
    for (auto _ : state) evaluation::cmdreport_Click(w.p.evaluation_context);
    state.counters["lines"] = w.p.report.linecount;
}
BENCHMARK(BM_LongReport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
