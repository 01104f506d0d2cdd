#pragma once
// What a report writer is handed besides its data: the report buffer it
// writes, the host for message boxes and the clock, and the progress display.

#include "database/report_buffer.h"
#include "platform/host.h"
#include "platform/progress.h"

namespace estimate {

struct ReportContext {
    database::ReportBuffer& report;
    platform::Host& host;
    platform::Progress& progress;
};

// " Based upon plant reported fuel use and mercury tests." that heads the
// area reports.
inline constexpr const char* kBasedUponLine = " Based upon plant reported fuel use and mercury tests.";

}  // namespace estimate
