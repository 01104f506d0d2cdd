#pragma once
// Keeping a helper thread off the processor of the thread that started it.
//
// A new thread starts on its starter's processor when the system is busy,
// and the two then share it: the starter waits while its helper runs. A
// helper that leaves that processor as it starts runs beside its starter
// instead, or waits for a processor of its own.

namespace platform {

// The processor the calling thread runs on, or -1 where the system does not
// tell.
[[nodiscard]] int current_processor();

// Keeps the calling thread off `processor` from now on; every other
// processor the program may use stays open to it. Nothing happens when
// `processor` is -1, is not one the thread may use, or is the only one.
void avoid_processor(int processor);

}  // namespace platform
