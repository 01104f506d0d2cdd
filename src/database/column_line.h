#pragma once
// The column writer of the text reports: a line of fixed width, blank until
// written, into which a writer puts texts at 1-based columns, then appends
// the line to the report buffer. Every report writer builds its fixed-column
// lines with it, so that columns line up the same way in every report.
//
//     ColumnLine line(90);
//     line.put(2, site).put(22, runid).put(30, " in: " + amount);
//     add(report, line);

#include <algorithm>
#include <concepts>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "database/number_formats.h"
#include "database/report_buffer.h"
#include "platform/fixed_text.h"
#include "platform/format.h"

namespace database {

class ColumnLine {
public:
    // A line of `width` blanks (none for a width of 0 or less).
    explicit ColumnLine(int width);
    // Blanks the line again at `width`, keeping its storage: a writer that
    // builds many lines reuses one.
    ColumnLine& reset(int width) {
        const std::size_t n = width > 0 ? static_cast<std::size_t>(width) : 0;
        if (n == text_.size())
            std::memset(text_.data(), ' ', n);
        else
            text_.assign(n, ' ');
        return *this;
    }

    // Writes text over the line from column (1-based) onward, a later text
    // overwriting an earlier one. The part that runs past the line's width is
    // cut; a column below 1 or past the width writes nothing. The line never
    // grows or shrinks.
    ColumnLine& put(int column, std::string_view text) {
        if (column < 1 || static_cast<std::size_t>(column) > text_.size()) return *this;
        const std::size_t at = static_cast<std::size_t>(column - 1);
        const std::size_t n = std::min(text.size(), text_.size() - at);
        // memmove: the text may be part of the line itself. A single
        // character (the tab between fields) takes no call.
        if (n == 1)
            text_[at] = text[0];
        else if (n > 0)
            std::memmove(text_.data() + at, text.data(), n);
        return *this;
    }

    // The same for one character (a tab between fields).
    ColumnLine& put(int column, char c) {
        if (column >= 1 && static_cast<std::size_t>(column) <= text_.size())
            text_[static_cast<std::size_t>(column - 1)] = c;
        return *this;
    }

    // The same for a fixed field, all its characters as they stand: a
    // field that fits takes a copy of its fixed width.
    template <std::size_t N>
    ColumnLine& put(int column, const platform::FixedText<N>& field) {
        if (column >= 1 && static_cast<std::size_t>(column) - 1 + N <= text_.size()) {
            std::memcpy(text_.data() + (column - 1), field.view().data(), N);
            return *this;
        }
        return put(column, field.view());
    }
    // A tab at the column and the text after it, as put(column, "\t") and
    // put(column + 1, text) write them: a text that fits takes one write.
    ColumnLine& put_after_tab(int column, std::string_view text) {
        if (column >= 1 && static_cast<std::size_t>(column) + text.size() <= text_.size()) {
            text_[static_cast<std::size_t>(column - 1)] = '\t';
            // memmove: the text may be part of the line itself.
            if (!text.empty()) std::memmove(text_.data() + column, text.data(), text.size());
            return *this;
        }
        return put(column, "\t").put(column + 1, text);
    }
    // The same for a fixed field.
    template <std::size_t N>
    ColumnLine& put_after_tab(int column, const platform::FixedText<N>& field) {
        if (column >= 1 && static_cast<std::size_t>(column) + N <= text_.size()) {
            text_[static_cast<std::size_t>(column - 1)] = '\t';
            std::memcpy(text_.data() + column, field.view().data(), N);
            return *this;
        }
        return put(column, "\t").put(column + 1, field);
    }

    // Write a number over the line from column onward as put writes a text,
    // with no text built on the way: in the pattern, or as fmtvalue writes
    // it. Each gives the column after the number (the column itself when
    // nothing is written). A Single is written to its 7 digits, as format
    // writes it; a whole number as a Double of its value.
    template <class N>
        requires std::floating_point<N>
    int put_number(int column, const platform::FormatPattern& pattern, N value) {
        if constexpr (std::same_as<N, float>) {
            if (column >= 1 && static_cast<std::size_t>(column) <= text_.size()) {
                const std::size_t at = static_cast<std::size_t>(column - 1);
                if (std::size_t written = 0;
                    platform::render_single_to(text_.data() + at, text_.size() - at, pattern, value, written))
                    return column + static_cast<int>(written);
            }
        }
        return put_with(column,
                        [&](char* at, std::size_t room) { return platform::render_to(at, room, pattern, value); });
    }
    // A count in its pattern (render_count_to), written inline.
    int put_number(int column, const platform::FormatPattern& pattern, int value) {
        if (column >= 1 && static_cast<std::size_t>(column) <= text_.size()) {
            const std::size_t at = static_cast<std::size_t>(column - 1);
            if (std::size_t written = 0;
                platform::render_count_to(text_.data() + at, text_.size() - at, pattern, value, written))
                return column + static_cast<int>(written);
        }
        return put_with(column,
                        [&](char* at, std::size_t room) { return platform::render_to(at, room, pattern, value); });
    }
    int put_value(int column, double value) {
        return put_with(column, [&](char* at, std::size_t room) { return fmtvalue_to(at, room, value); });
    }

    // The whole line, trailing blanks included.
    [[nodiscard]] const std::string& text() const { return text_; }

private:
    // Runs write(at, room) over the line from the column on, where it has
    // room; gives the column after what it wrote.
    template <class Write>
    int put_with(int column, Write write) {
        if (column < 1 || static_cast<std::size_t>(column) > text_.size()) return column;
        const std::size_t at = static_cast<std::size_t>(column - 1);
        return column + static_cast<int>(write(text_.data() + at, text_.size() - at));
    }

    std::string text_;
};

// Appends the line to the report through addline, which stores it without
// its trailing blanks.
void add(ReportBuffer& report, const ColumnLine& line);
// Appends it as a plain line (ReportBuffer::add_plain_line): for lines whose
// fields hold data, which is never read as a directive.
void add_plain(ReportBuffer& report, const ColumnLine& line);
// The same for a writer that knows the line's length without its trailing
// blanks: its first `length` characters are stored as they stand.
inline void add_plain(ReportBuffer& report, const ColumnLine& line, std::size_t length) {
    report.add_trimmed_line(std::string_view(line.text()).substr(0, length));
}

// Appends a label followed by a field of `width` columns, with each entry
// put at its column of the field (column 1 follows the label's last
// character).
void add_labelled(ReportBuffer& report, std::string_view label, int width,
                  std::initializer_list<std::pair<int, std::string_view>> entries);

}  // namespace database
