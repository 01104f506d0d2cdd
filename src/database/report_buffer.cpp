/*
 * Builds a text report as numbered lines held in one growing block of characters, and divides them
 * into screen pages through an index string. A start method clears the buffer, the add methods
 * count and store lines, and a page break or the end marker calls pagemark, which appends page
 * lengths to the index. Page look-ups then only add up index entries. Lines added after the last
 * pagemark belong to no page until it is called again.
 */
#include "database/report_buffer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/convert.h"
#include "platform/strings.h"

namespace database {

namespace {

constexpr int screen_page_lines = 30;

// Read through unsigned char, so an entry of code 128 or more does not turn negative where char is
// signed.
int entry_value(char c) { return static_cast<unsigned char>(c) - 48; }
char entry_char(int n) { return static_cast<char>(48 + n); }

// Replaces the first "Tab(n)" of a line by the blanks that put the text
// after it in column n.
void expand_column_directive(std::string& line) {
    int p = platform::instr(line, "Tab(");
    if (p == 0) return;
    int q = platform::instr(p + 3, line, ")");
    if (q == 0) return;
    int k = q - p - 4;
    if (k != 1 && k != 2) return;
    // For "ab Tab(10)x", p is 4, q is 10 and k is 2: three characters stand before the directive,
    // so 6 blanks follow them and "x" lands in column 10.
    double column = platform::val(platform::mid(line, p + 4, k));
    // A column at or before the text in front of the directive would need a
    // negative number of blanks; the text then follows with none.
    platform::Checked<std::int32_t> blanks = platform::clng(column - 1 - (p - 1));
    int count = blanks.overflow || blanks.value < 0 ? 0 : blanks.value;
    std::string rebuilt = platform::left(line, p - 1);
    rebuilt.append(static_cast<std::size_t>(count), ' ');
    rebuilt += platform::mid(line, q + 1);
    line = std::move(rebuilt);
}

}  // namespace

void ReportBuffer::erase() {
    index_.clear();
    // The old spans must go along with used_: store writes a fitting line over its old place,
    // which new text filling the storage from 0 would also claim.
    std::fill(spans_.begin(), spans_.end(), Span{});
    used_ = 0;
}

void ReportBuffer::start_untitled() {
    erase();
    linecount = 0;
}

void ReportBuffer::start_after_empty_line() {
    start_untitled();
    linecount = 1;
}

void ReportBuffer::start_titled(int title_lines) {
    start_untitled();
    if (title_lines > 0) index_.assign(1, entry_char(title_lines));
}

void ReportBuffer::start_with_title_block(int title_lines) {
    start_titled(title_lines);
    // Counting the reserved lines now makes the next addline write line H + 1.
    linecount = std::max(title_lines, 0);
}

void ReportBuffer::addline(std::string& line) {
    if (line.find("@NEW PAGE") != std::string::npos) {
        ++linecount;
        if (linecount >= 1) store(static_cast<std::size_t>(linecount), line);
        // Called after the break line is counted, so that line is the last one of the page it
        // closes.
        pagemark(linecount);
        return;
    }
    if (line == "#") {
        pagemark(linecount);
        return;
    }
    ++linecount;
    expand_column_directive(line);
    if (linecount >= 1) store(static_cast<std::size_t>(linecount), platform::rtrim_view(line));
}

void ReportBuffer::addline(std::string_view line) {
    // Most lines have no directive: they go to the line table in one copy.
    if (line.find("@NEW PAGE") == std::string_view::npos && line != "#" &&
        line.find("Tab(") == std::string_view::npos) {
        add_plain_line(line);
        return;
    }
    std::string copy(line);
    addline(copy);
}

void ReportBuffer::add_plain_line(std::string_view line) { add_trimmed_line(platform::rtrim_view(line)); }

void ReportBuffer::store_slowly(std::size_t i, std::string_view line) {
    if (holds(line)) {
        // The copy lies outside the storage, so the repeated call passes the test above and goes
        // on.
        const std::string copy(line);  // the storage may move
        return store_slowly(i, copy);
    }
    if (i >= spans_.size()) spans_.resize(i + 1);
    // At least doubling keeps reallocations rare; the first 10-character line in an empty buffer
    // makes room for 4106.
    if (used_ + line.size() > text_.size()) text_.resize(std::max(2 * text_.size(), used_ + line.size() + 4096));
    if (!line.empty()) std::memcpy(text_.data() + used_, line.data(), line.size());
    spans_[i] = Span{used_, line.size()};
    used_ += line.size();
}

void ReportBuffer::addlines(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) addline(line);
}

void ReportBuffer::pagemark(int count) {
    std::string& index = index_;
    if (index.empty()) index.push_back(entry_char(0));  // no title lines
    int h = entry_value(index[0]);
    int used = 0;
    for (char c : index) used += entry_value(c);
    // The clamp keeps the page length between 1 and 30, so the division below never divides by
    // zero.
    int page = screen_page_lines - std::clamp(h, 0, screen_page_lines - 1);
    int fresh = count - used;
    // With H = 3 and count = 57, 54 lines are fresh: two pages of 27 bring used to 57 and no rest
    // is added. Exactly 27 fresh lines skip this block and become one page below.
    if (fresh > page) {
        int full = fresh / page;
        index.append(static_cast<std::size_t>(full), entry_char(page));
        used += full * page;
    }
    if (count > used) index.push_back(entry_char(count - used));
}

std::optional<PageLines> ReportBuffer::pagelines(int page) const {
    if (page < 1 || page > page_count()) return std::nullopt;
    const std::string& index = index_;
    int first = 1;
    // Entry 0 is H, so the sum also steps over the title lines: in "3KK;" page 2 starts at 1 + 3 +
    // 27 = 31 and ends at 57.
    for (int i = 0; i < page; ++i) first += entry_value(index[static_cast<std::size_t>(i)]);
    return PageLines{first, first - 1 + entry_value(index[static_cast<std::size_t>(page)])};
}

int ReportBuffer::title_lines() const { return index_.empty() ? 0 : entry_value(index_[0]); }

int ReportBuffer::page_count() const { return index_.empty() ? 0 : static_cast<int>(index_.size()) - 1; }

std::string_view ReportBuffer::line(int k) const {
    if (k == 0) return index_;
    if (k < 0 || static_cast<std::size_t>(k) >= spans_.size()) return {};
    const Span& span = spans_[static_cast<std::size_t>(k)];
    return std::string_view(text_).substr(span.at, span.size);
}

void ReportBuffer::set_line(int k, std::string text) {
    if (k < 0) return;
    if (k == 0)
        index_ = std::move(text);
    else
        store(static_cast<std::size_t>(k), text);
}

std::string ReportBuffer::to_text() const {
    std::string out;
    for (int k = 0; k <= linecount; ++k) {
        out += line(k);
        out.push_back('\n');
    }
    return out;
}

}  // namespace database
