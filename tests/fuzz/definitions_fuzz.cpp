// definitions.txt, read into the report buffer as the evaluation window's
// terms and definitions read it: every line of the input is in the buffer,
// as its directives leave it.
#include "evaluation/long_report.h"
#include "harness.h"
#include "platform/strings.h"
#include "platform/text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::text(data, size);
    fuzz::guarded([&] {
        database::ReportBuffer report;
        report.start_with_title_block(2);
        const int read = evaluation::add_definitions(report, input);
        const std::vector<std::string> lines = platform::split_lines(input);
        fuzz::check(read == static_cast<int>(lines.size()), "lines read differ from the lines of the input");
        // The end marker "#" is the one line that takes no line of the buffer.
        int k = 2;
        for (const std::string& line : lines) {
            if (line == "#") continue;
            ++k;
            const std::string_view stored = report.line(k);
            if (line.find("@NEW PAGE") != std::string::npos) {
                fuzz::check(stored == line, "a page break changed, line " + std::to_string(k));
            } else if (line.find("Tab(") == std::string::npos) {
                fuzz::check(stored == platform::rtrim(line), "line " + std::to_string(k) + " is not the input's");
            } else {
                fuzz::check(platform::rtrim(stored) == stored, "trailing blanks kept, line " + std::to_string(k));
            }
        }
        fuzz::check(report.linecount == k,
                    "line count " + std::to_string(report.linecount) + ", lines stored " + std::to_string(k));
        int covered = 0;
        for (int page = 1; page <= report.page_count(); ++page) covered = report.pagelines(page)->last;
        fuzz::check(covered <= report.linecount, "the page index runs past the last line");
    });
    return 0;
}
