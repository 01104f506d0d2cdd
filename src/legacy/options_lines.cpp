/*
 * Builds the text lines that tell a report's reader which options were in force, and writes lines
 * of texts placed at columns. Option values are turned into phrases by small lookups, and the
 * state and upgrade lines follow the option lines in the same report buffer. Each line goes to the
 * end of the report, so the order of the calls is the order on the page. The column writer
 * advances the line count itself, where the other writers leave that to addline.
 */
#include "legacy/options_lines.h"

#include "database/column_line.h"
#include "platform/strings.h"

namespace legacy {
namespace {

// The option's value as text after a blank, or a minus sign for a negative value.
std::string number_text(std::int16_t value) { return platform::str(value); }

std::string_view database_text(int v) {
    switch (v) {
        case 90: return " 1990 plant data base used for calculations.";
        case 94: return " 1994 plant data base used for calculations.";
        case 2010: return " 2010 plant data base used for calculations.";
        case 1999: return " plant reported data used for calculations.";
        default: return "";
    }
}

std::string_view emisset_text(int v) {
    switch (v) {
        case 1: return " 1990 emission control data base was used.";
        case 2: return " 1997 emission control data base was used.";
        case 3: return " 1999 emission control test data base was used.";
        default: return "";
    }
}

std::string_view calcmode_text(int v) {
    switch (v) {
        case 1: return " 1990 calculation procedure was used.";
        case 2: return " The updated 1997 calculation procedure was used.";
        case 3: return " The 2010 calculation procedure was used.";
        case 4: return " The 1999 direct calculation procedure was used.";
        default: return "";
    }
}

constexpr std::string_view indent = "     ";

}  // namespace

void printoptions(database::ReportBuffer& report, const OptionsInForce& in) {
    const database::Options& o = in.options;
    const std::string prefix(indent);
    // The number brings its own leading blank and the phrase starts with one, so 90 gives
    // "Database 90;  1990 plant data base used for calculations." after the indent.
    report.addline(prefix + "Database" + number_text(o.database) + "; " + std::string(database_text(o.database)));
    report.addline(prefix + "Emis set" + number_text(o.emisset) + "; " + std::string(emisset_text(o.emisset)));
    report.addline(prefix + "Calc mode" + number_text(o.calcmode) + "; " + std::string(calcmode_text(o.calcmode)));
    // Any value other than 1 reads as the average here, whereas the concentration options below
    // write no line for a value they do not know.
    report.addline(prefix + (o.eflogmean == 1 ? "The log mean emission modification factor was used for calculations."
                                              : "The average emission modification factor was used for calculations."));
    if (o.concset == 1)
        report.addline(prefix + "Conc set:" + number_text(o.concset) + " 1990 combustion concentration set was used.");
    if (o.concset == 2)
        report.addline(prefix + "Conc set:" + number_text(o.concset) +
                       " The updated 1997 combustion concentration set was used.");
    if (o.concmedian == 1) report.addline(prefix + "The median combustion concentration was used for calculations.");
    if (o.concmedian == 0) report.addline(prefix + "The average combustion concentration was used for calculations.");
    printstates(report, in.states);
    printupgrades(report, in.upgrades);
}

void printstates(database::ReportBuffer& report, const std::vector<StateChoice>& states) {
    std::size_t selected = 0;
    for (const StateChoice& s : states) selected += s.selected ? 1 : 0;
    // Equal counts cover the empty list as well, since 0 equals 0.
    if (selected == states.size()) return;
    report.addline(" States used in the calculations");
    std::string line = "   ";
    int count = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].selected) {
            line += platform::left(states[i].item, 2) + "; ";
            ++count;
        }
        // Tested after unselected items too, so the last item writes out what is pending even when
        // it is not selected itself. With 25 selected states the lines hold 21 and 4 codes; with
        // none selected, a line of three blanks follows the heading.
        if (i + 1 == states.size() || count > 20) {
            report.addline(line);
            line = "   ";
            count = 0;
        }
    }
}

void printupgrades(database::ReportBuffer& report, const Upgrades& u) {
    if (!u.Option7 && !u.Option9 && !u.Option10 && !u.Option12) return;
    std::string line;
    if (u.Option7) line += " Coal BH; ";
    if (u.Option9) line += " coal DS;";
    if (u.Option10) line += " coal WS;";
    if (u.Option12) line += " oil ESP;";
    // Option13 only adds to a line another button has started: with Option7 it gives " Coal BH;
    // upgrade all.", alone it gives no line.
    if (u.Option13) line += " upgrade all.";
    report.addline(line);
}

void printcolumns(database::ReportBuffer& report, const std::array<ColumnText, 6>& pairs) {
    report.linecount += 1;
    // The value pairs.size() means that no column above 0 has been found; the strict comparison
    // keeps the first of equal columns.
    std::size_t last = pairs.size();
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i].first > 0 && (last == pairs.size() || pairs[i].first > pairs[last].first)) last = i;
    // The length counts the text before trimming: columns 1, 40 and 20 with a five-character text
    // at 40 give a length of 45, and the pair at 20, coming after the largest, is not written.
    database::ColumnLine line(last == pairs.size() ? 0
                                                   : pairs[last].first + static_cast<int>(pairs[last].second.size()));
    if (last != pairs.size())
        for (std::size_t i = 0; i <= last; ++i) line.put(pairs[i].first, platform::rtrim(pairs[i].second));
    // Like addline, a line whose number would be below 1 is counted but not
    // stored, so the page index is never overwritten.
    if (report.linecount >= 1) report.set_line(report.linecount, line.text());
}

}  // namespace legacy
