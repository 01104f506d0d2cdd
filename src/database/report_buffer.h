#pragma once
// The report buffer: every text report is written here line by line and
// the report viewer reads it in screen pages of 30 lines, the report's
// title lines repeated on each. Line 0 holds the page index.
//
// Page index: one character per entry, each standing for a small number n
// as the character of code 48 + n. The first is H, the number of title
// lines (lines 1 to H); each further one is the length of one screen page,
// pages in order, page 1 starting at line H + 1. So "3KK;" means 3 title
// lines and pages of 27, 27 and 11 lines, covering lines 4 to 68.

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace database {

// The first and last buffer line of one screen page.
struct PageLines {
    int first = 0;
    int last = 0;
    friend bool operator==(const PageLines&, const PageLines&) = default;
};

struct ReportBuffer {
    // The number of the last line written. Erasing the lines leaves it; a
    // writer may lower it to take back lines, which the next ones overwrite.
    int linecount = 0;

    // Makes every line empty, the page index included; linecount stays. The
    // buffer keeps its storage, so the next report of a reused buffer
    // stores its lines without allocating again.
    void erase();
    // The ways a report opens. Each replaces the report the buffer held: every
    // line is erased, the page index included, and linecount is set anew.
    //
    // No title lines: the first line appended is line 1 (the bin listings).
    void start_untitled();
    // No title lines, and line 1 stays empty: the first line appended is
    // line 2. The data-check error forms open so, which puts a blank line at
    // the top of their first screen page.
    void start_after_empty_line();
    // H title lines, which the writer appends next through addline; the
    // viewer repeats them at the top of every screen page.
    void start_titled(int title_lines);
    // H title lines held in lines 1 to H, empty until the writer stores them
    // through set_line (or leaves them empty); the first line appended is
    // line H + 1.
    void start_with_title_block(int title_lines);

    // Appends one line:
    // - a line containing "@NEW PAGE" (so also "@NEW PAGEL") is a page break:
    //   it is counted, stored unchanged (trailing blanks kept) and closes the
    //   screen page, so the next line starts a new one;
    // - the line "#" exactly is the end marker: nothing is stored, linecount
    //   stays, and pagemark(linecount) closes the pages ("  #" is ordinary);
    // - any other line is counted, its first "Tab(n)" with n of one or two
    //   characters is replaced by blanks so that the text after it starts in
    //   column n, and it is stored without trailing blanks (tabs stay).
    //   A directive that cannot be expanded (no ")" after it, three digits)
    //   stays as text; one whose column lies at or before the text in front
    //   of it, or whose digits are no number, is removed and the text joins
    //   on with no blank.
    // The string overload leaves the expanded text in the caller's variable.
    // A line whose number would be below 1 (linecount lowered below 0) is
    // counted but not stored, so the page index is never overwritten.
    void addline(std::string& line);
    void addline(std::string_view line);
    // Appends a line that a writer built from its fields, as addline stores
    // an ordinary line (counted, without trailing blanks), but without
    // reading it for a page break, the end marker or a column directive: a
    // field's text (a plant or unit name) is never taken for one.
    void add_plain_line(std::string_view line);
    // The same for a plain line that its writer has already cut after its
    // last character other than a blank: it is stored as it stands.
    void add_trimmed_line(std::string_view line) {
        ++linecount;
        if (linecount >= 1) store(static_cast<std::size_t>(linecount), line);
    }
    // Appends each line in turn, as addline does.
    void addlines(std::initializer_list<std::string_view> lines);

    // Closes the lines up to count into screen pages: an empty index first
    // becomes "0"; the lines not yet covered by the index become full pages
    // of 30 - H lines and one last page with the rest. Nothing changes when
    // no new line was written. With 30 or more title lines a page holds one
    // line, so no index character ever stands for an empty or negative page.
    void pagemark(int count);

    // The lines of page 1 to page_count(); no value outside that range.
    [[nodiscard]] std::optional<PageLines> pagelines(int page) const;

    // H from the page index (0 when it is empty).
    [[nodiscard]] int title_lines() const;
    // The length of the page index less one (0 when it is empty).
    [[nodiscard]] int page_count() const;

    // Line k, or an empty text for a line never written or outside the
    // buffer. The text is good until the next line is stored.
    [[nodiscard]] std::string_view line(int k) const;
    // Stores a line directly by number (a title line, a reserved block);
    // line 0 sets the page index. Negative numbers are ignored.
    void set_line(int k, std::string text);

    // Lines 0 to linecount, each followed by a line feed: the whole buffer
    // as text, for comparing reports.
    [[nodiscard]] std::string to_text() const;

private:
    // Where line k's text lies in `text_`.
    struct Span {
        std::size_t at = 0;
        std::size_t size = 0;
    };

    // Stores line i (1 or more): over its old text where the new one fits,
    // otherwise after the last text stored, at the end of the used storage.
    void store(std::size_t i, std::string_view line) {
        if (i < spans_.size() && line.size() <= spans_[i].size) {
            if (!line.empty()) std::memmove(text_.data() + spans_[i].at, line.data(), line.size());
            spans_[i].size = line.size();
            return;
        }
        // A text of the buffer itself lies before used_, clear of the copy.
        if (i >= spans_.size() || used_ + line.size() > text_.size()) return store_slowly(i, line);
        std::memcpy(text_.data() + used_, line.data(), line.size());
        spans_[i] = Span{used_, line.size()};
        used_ += line.size();
    }
    // The same where the lines or the storage must grow first.
    void store_slowly(std::size_t i, std::string_view line);
    [[nodiscard]] bool holds(std::string_view line) const {
        return !line.empty() && line.data() >= text_.data() && line.data() < text_.data() + text_.size();
    }

    // The page index.
    std::string index_;
    // Every line's text, one after another, in storage used up to `used_`
    // and grown as it fills; a line stored again over a longer text of its
    // own takes its place. Element k of spans_ is line k (element 0 unused):
    // the buffer grows with the report, there is no line limit.
    std::string text_;
    std::size_t used_ = 0;
    std::vector<Span> spans_ = std::vector<Span>(1);
};

}  // namespace database
