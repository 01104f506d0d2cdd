#pragma once
// The evaluation calculation: one run over the window's four fuels for the
// method shown, the body that calculates (evaluation.h) runs between its
// gates. It reads the window's boxes, its state (bintable, binmatches,
// unitfactor, methodshown, warnstate) and the unit database through the
// context, and calls the bin matching (bin_matching.h) and method2
// (method2.h).

namespace evaluation {

struct EvaluationContext;

// One run of the calculation. For now it computes nothing: the result
// cells, bin labels and factor labels keep what they show.
void compute(EvaluationContext& c);

}  // namespace evaluation
