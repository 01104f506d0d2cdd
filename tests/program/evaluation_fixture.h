#pragma once
// The small program folder after start-up with two units for the
// evaluation window, and a calculation double that counts the runs the gate
// lets through and records the state each run found.

#include <string>
#include <vector>

#include "program/evaluation_window.h"
#include "program/startup.h"
#include "program_folder.h"

namespace programtest {

// One run of the calculation as the double saw it.
struct CalculationRun {
    int warnstate;
    std::string gate;
    friend bool operator==(const CalculationRun&, const CalculationRun&) = default;
};

// Unit 1 of LAKESIDE (plant 2): boiler/NOx category 1 (CONV/PC, NOX),
// particulate category 4, SO2 category 3; the plant's fuel slots hold 203,
// 999 (no fuel box carries it), 203 again, 308, 205 and 206, each burnt by
// the unit but 206 (a fifth fuel) too. Unit 2 of HILLTOP (plant 3):
// category 22 (COAL GAS), particulate 5, SO2 2, burning fuel 102.
struct EvaluationStart : SmallStart {
    std::vector<CalculationRun> runs;

    EvaluationStart();
    // Puts the evaluation calculation in place of the double and opens the
    // window on unit 1, without bin warnings while it opens.
    void open_calculating();
    // The runs since the last call, which forgets them.
    std::vector<CalculationRun> take_runs();
};

// The window set up on unit 1 through "Existing Unit window", the runs of
// its set-up forgotten.
struct OpenEvaluation : EvaluationStart {
    evaluation::Form1_form& f = p.Form1;
    OpenEvaluation();
};

}  // namespace programtest
