#include "evaluation/calculation.h"

#include "evaluation/evaluation.h"

namespace evaluation {

void compute(EvaluationContext&) {}

}  // namespace evaluation
