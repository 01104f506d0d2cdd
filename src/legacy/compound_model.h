#pragma once
// The compound emission model of the multi-compound features, which no user
// control reaches.

namespace legacy {

// The model's step for estimating missing combustion gas data of compound k;
// it has no body. The project options frame runs it for every compound.
inline void estimatemissing(double /*k*/) {}

}  // namespace legacy
