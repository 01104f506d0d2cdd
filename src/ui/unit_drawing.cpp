/*
 * Draws a unit as a row of symbols and selects its entries in the configuration lists. showplant
 * reads the unit's record and passes a symbol code and an origin to drawunit, which finds the
 * code's shape strings in a table and runs them through DRAW. DRAW cuts a string into
 * seven-character records and keeps a current point while it turns them into lines, boxes,
 * arrowheads and circles on the canvas. The lists are filled separately from the same record, each
 * cleared first so that nothing of the unit shown before stays selected.
 */
#include "ui/unit_drawing.h"

#include <array>
#include <string>

#include "platform/colour.h"
#include "platform/strings.h"

namespace ui {
namespace {

struct Symbol {
    int code;
    double scale;
    std::array<std::string_view, 2> strings;  // the second, where there is one, from the same origin
};

// Where a symbol is given as one string followed by another, it is drawn as
// their concatenation; only the boiler's two strings start from one origin.
const std::array<Symbol, 5> symbols{{
    {fuel_pile,
     80,
     {"L  1 -1L 1   0L  0 -1L  1 -1L 1   0L  0 -1L  1 -1L  1  0L  0 -1L  1  0"
      "L  1  1L  1  0L  0  1L  1  0L  0  1L  1  0L  1  1L  0  1L  1  0L  0  1L-13  0",
      {}}},
    {boiler_symbol,
     80,
     {"L-.4  0L.05 -2L 0  -8L  4  0L  0  8L.05  2L-.4  0",
      "L-.4  0L.05 -2L  4  0L -4  0L .4  0L  0  1L  1  0L  0 -1L  1  0L  0  1L  1  0L  0 -1"}},
    {so2_control_symbol,
     30,
     {"L  0 -1L -2 -2L  0 -7L -2  0L 0  -1L  2  0L  0 -1L  2  0L  0 -2L  1  0"
      "L  0  2L  2  0L  0  9L -2  2L  0  1L -1  0",
      {}}},
    {particulate_symbol,
     80,
     {"L  0-05L 8   0L  0  3L -8  0L 1   1L  1 -1L  1  1L  1 -1L 1   1L  1 -1L  1  1L  1 -1L  0  2", {}}},
    {stack_symbol, 120, {"L  2-13L 2   0L  2 13L -6  0", {}}},
}};

// Start angle, end angle and aspect of the circle kinds of "C"; the angles
// are these decimal constants, not multiples of pi.
struct CircleKind {
    int kind;
    double start, end, aspect;
};
// A row of zeros after the kind makes circlev draw a full circle. Kinds 7 and 10 pass their aspect
// with both angles 0. Kind 9 has no row and so draws nothing.
constexpr std::array<CircleKind, 10> circle_kinds{{
    {0, 0, 0, 0},
    {1, -1.570796, 1.570796, 0},
    {2, 0.01, 3.141592, 0},
    {3, 1.570796, 4.712388, 0},
    {4, 3.141592, 6.283184, 0},
    {5, 0.001, 1.570796, 0},
    {6, 1.570796, 3.141592, 0},
    {7, 0, 0, 0.5},
    {8, 3.141592, 6.283184, 0.5},
    {10, 0, 0, 2},
}};

// An arrowhead of four lines with its tip at (cx, cy); the direction is the
// first number of the record: 0 up, 1 right, 2 down, 3 left.
void arrowhead(platform::Canvas& pic, double cx, double cy, double s, double direction) {
    // The three corners after the tip, as multiples of s across and along.
    std::array<std::array<double, 2>, 3> corners;
    // The direction is compared exactly, which holds for the small whole numbers read from a
    // record; a fraction such as 0.5 draws nothing.
    if (direction == 0)
        corners = {{{-1, 3}, {0, 2}, {1, 3}}};
    else if (direction == 1)
        corners = {{{-3, 1}, {-2, 0}, {-3, -1}}};
    else if (direction == 2)
        corners = {{{-1, -3}, {0, -2}, {1, -3}}};
    else if (direction == 3)
        corners = {{{3, 1}, {2, 0}, {3, -1}}};
    else
        return;
    // Each line starts where the last one ended. For direction 0 the path runs from the tip to (cx
    // - s, cy + 3s), (cx, cy + 2s) and (cx + s, cy + 3s); the line after the loop closes it at the
    // tip. Y grows downwards, so these corners lie below the tip.
    double x = cx, y = cy;
    for (const auto& [across, along] : corners) {
        linev(pic, x, y, cx + across * s, cy + along * s);
        x = cx + across * s;
        y = cy + along * s;
    }
    linev(pic, x, y, cx, cy);
}

void circle_figure(platform::Canvas& pic, double cx, double cy, double radius, double kind) {
    for (const CircleKind& k : circle_kinds) {
        if (kind != k.kind) continue;
        circlev(pic, cx, cy, radius, k.start, k.end, k.aspect);
        // Kind 5, a quarter arc, gets one stroke from its starting end: with radius 100 it runs
        // from (cx + 100, cy) to (cx + 80, cy - 30).
        if (k.kind == 5) linev(pic, cx + radius, cy, cx + radius - 0.2 * radius, cy - 0.3 * radius);
        return;
    }
}

// Selects an entry of a configuration list; an entry the list lacks is not shown.
bool show_entry(platform::ListBox& list, int entry) { return list.set_selected(entry, true); }

// The category is itself the list entry, counted from 0, unlike a fuel number, which stands one
// entry lower.
void show_category(platform::ListBox& list, int category) {
    for (int i = 0; i < list.list_count(); ++i) list.set_selected(i, false);
    if (list.list_count() > 0) show_entry(list, category);
}

// The List4 entries of the unit's coal flags and monthly fuels. Fuel number
// n stands at entry n - 1.
void show_fuels(platform::ListBox& list, const database::Tables& t, int nn) {
    for (int i = 0; i < list.list_count(); ++i) list.set_selected(i, false);
    if (list.list_count() == 0) return;
    const database::unitcrec& unit = t.unitc(nn);
    constexpr int lignite = 5, bituminous = 3, subbituminous = 4, anthracite = 10;
    for (auto [flag, fuel] : {std::pair{unit.lignite, lignite}, std::pair{unit.anthracite, anthracite},
                              std::pair{unit.bituminous, bituminous}, std::pair{unit.subbituminous, subbituminous}})
        if (flag == 1) show_entry(list, fuel - 1);

    // Set by monthly fuels alone. A unit whose coal flag has selected an entry but whose months
    // select none still gets entry 1 as well.
    bool shown = false;
    for (int m = 1; m <= database::kMonths; ++m) {
        const database::unitcoalrec& month = t.unitcoal(nn, m);
        for (std::size_t k = 0; k < month.fuel.size(); ++k) {
            const int code = month.fuel[k];
            if (!(month.burn[k] > 0 || code > 0)) continue;
            // A code packs two fuel numbers: 203 gives 3 and 2, so entry 2 is selected and fuel 2
            // is left out; 304 gives 4 and 3, entries 3 and 2. A single fuel such as 5 gives 5 and
            // 0, and the 0 asks for entry -1, which no list has.
            for (int part : {code % 100, code / 100})
                if (part != 2 && part != 13 && show_entry(list, part - 1)) shown = true;
        }
    }
    if (!shown) show_entry(list, 1);
}

}  // namespace

void linev(platform::Canvas& pic, double x1, double Y1, double x2, double y2) { pic.line(x1, Y1, x2, y2); }

void circlev(platform::Canvas& pic, double x1, double Y1, double xx, double xx1, double xx2, double xx3) {
    if (xx1 == 0 && xx2 == 0 && xx3 == 0)
        pic.circle(x1, Y1, xx);
    else if (xx3 != 0)
        pic.circle(x1, Y1, xx, std::nullopt, xx1, xx2, xx3);
    else
        pic.circle(x1, Y1, xx, std::nullopt, xx1, xx2);
}

// Only "L" and "M" move the current point within a figure, and "B" moves it along with the origin;
// "E", "A" and "C" leave it in place. The stack at scale 120 from (8000, 2500) runs to (8240,
// 940), (8480, 940), (8720, 2500) and back to (8000, 2500).
void DRAW(platform::Canvas& pic, double SCL, double& x0, double& y0, std::string_view AB) {
    constexpr std::size_t record = 7;
    double cx = x0, cy = y0;
    for (std::size_t at = 0; at + record <= AB.size(); at += record) {
        const char letter = AB[at];
        const double first = platform::val(AB.substr(at + 1, 3));
        const double second = platform::val(AB.substr(at + 4, 3));
        const double dx = SCL * first;
        const double dy = SCL * second;
        switch (letter) {
            case 'B':
                x0 = dx;
                y0 = dy;
                cx = x0;
                cy = y0;
                break;
            case 'M':
                cx = x0 + dx;
                cy = y0 + dy;
                break;
            case 'L':
                linev(pic, cx, cy, cx + dx, cy + dy);
                cx += dx;
                cy += dy;
                break;
            case 'E': pic.box(cx, cy, cx + dx, cy + dy, platform::qbcolor(15), platform::BoxFill::outline); break;
            // The first number goes in unscaled because it is a direction, with the scale as the
            // arrow's size. "C" below is the reverse: its first number is a scaled radius and its
            // second an unscaled kind.
            case 'A': arrowhead(pic, cx, cy, SCL, first); break;
            case 'C': circle_figure(pic, cx, cy, dx, second); break;
            default: break;
        }
    }
}

void drawunit(platform::Canvas& pic, int n, double X, double Y) {
    for (const Symbol& s : symbols) {
        if (s.code != n) continue;
        for (std::string_view shape : s.strings) {
            // Fresh copies for each string, since a "B" record writes to them; the second string
            // must start from (X, Y) again.
            double x0 = X, y0 = Y;
            if (!shape.empty()) DRAW(pic, s.scale, x0, y0, shape);
        }
        return;
    }
}

void showplant(frmplants_form& w, const database::Tables& t, int nn) {
    platform::PictureBox& pic = w.Picture1;
    pic.cls();
    // The check stands after the clearing and before the table is read, so a bad number removes
    // the old drawing but leaves lists and labels as they were.
    if (!decltype(t.unitc)::in_bounds(nn)) return;
    const database::unitcrec& unit = t.unitc(nn);
    constexpr double base = 2500;
    if (unit.so2 != 0) drawunit(pic, so2_control_symbol, 7200, base);
    if (unit.pm != 0) drawunit(pic, particulate_symbol, 5000, base);
    drawunit(pic, fuel_pile, 100, base);
    drawunit(pic, boiler_symbol, 2800, base);
    drawunit(pic, stack_symbol, 8000, base);

    show_category(w.List7, unit.so2);
    show_category(w.List6, unit.pm);
    show_category(w.List5, unit.boiler);
    show_fuels(w.List4, t, nn);

    w.Label11.visible = true;
    w.Label11.caption = unit.description.str();
    w.Label17.caption = platform::str(static_cast<std::int32_t>(nn));
}

}  // namespace ui
