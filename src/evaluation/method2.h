#pragma once
// The method-2 factor of one fuel of the evaluation window: the fraction of
// the fuel's mercury that is emitted when the configuration's devices
// capture their shares of the furnace's particulate, oxidized and
// elemental mercury.

namespace evaluation {

struct EvaluationContext;

// The method-2 factor of fuel box j (0 to 3) in the existing configuration
// (cef -1: the boiler/NOx, particulate and SO2 categories of the existing
// boxes) or the evaluated one (any other cef: the evaluation boxes). Fuel
// "NONE" gives 0 and writes nothing; otherwise the device captures and the
// speciation row go through a fresh method-2 table, and while reportflag is
// 1 both append their explanation lines to the report. A box outside 0 to 3
// gives 1.
[[nodiscard]] double method2(EvaluationContext& c, int j, double cef);

}  // namespace evaluation
