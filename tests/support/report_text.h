#pragma once
// The whole-buffer golden text of a report: what ReportBuffer::to_text must
// give, written as the page index and the report's lines. Report tests
// compare the whole buffer with it, so a wrong page index fails as surely
// as a wrong line:
//
//     EXPECT_EQ(report.to_text(), testsupport::report_text("08", {"", "Error form ...", ...}));

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "database/report_buffer.h"

namespace testsupport {

// The page index (line 0), then lines 1 to the last, each ended by a line
// feed.
[[nodiscard]] inline std::string report_text(std::string_view page_index, const std::vector<std::string>& lines) {
    std::string out(page_index);
    out.push_back('\n');
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// The lines of a text in which each line is ended by a line feed, for a
// listing written as one literal: report_text("07", lines_of(listing)).
// A last line without a line feed is kept as a line.
[[nodiscard]] inline std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return out;
}

// Lines `first` to `last` of a report buffer.
[[nodiscard]] inline std::vector<std::string> buffer_lines(const database::ReportBuffer& report, int first, int last) {
    std::vector<std::string> out;
    for (int k = first; k <= last; ++k) out.emplace_back(report.line(k));
    return out;
}

}  // namespace testsupport
