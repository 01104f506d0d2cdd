/*
 * Reads and writes the number of used entries of each table, which is kept inside the table
 * itself, in a field of a reserved element. Depending on the table that field is an integer, a
 * text or a Single, so each getter must read the field its setter writes. The getters limit the
 * result to 0 up to the table's upper bound; the setters store what they are given.
 */
#include "database/tables.h"

#include <cmath>

namespace database {

// Skips blanks, takes one optional sign and reads digits up to the first other character; a text
// without digits gives 0.
long leading_number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Stops at nine digits, which fit a 32-bit long: "12345678901" gives 123456789, and the
        // remaining digits are passed over.
        if (n < 100000000L) n = n * 10 + (text[i] - '0');
    }
    return negative ? -n : n;
}

namespace {

int clamp_count(long n, int upper) { return n < 0 ? 0 : n > upper ? upper : static_cast<int>(n); }

// A count kept in a Single bounds its table by its whole part.
int whole_count(Single v, int upper) {
    // NaN and infinities count as 0. Both range tests come before the cast, because converting a
    // Single too large for int is undefined; 12.7 gives 12.
    if (!std::isfinite(v) || v < 0) return 0;
    if (v > static_cast<Single>(upper)) return upper;
    return static_cast<int>(std::floor(v));
}

// Str$ of a count: one leading blank in the sign position.
std::string signed_text(int n) {
    // leading_number skips this blank, so 12 stored as " 12" reads back as 12.
    std::string text = n < 0 ? "" : " ";
    text += std::to_string(n);
    return text;
}

}  // namespace

int Tables::plant_count() const { return clamp_count(plant(0).index, decltype(plant)::upper[0]); }
void Tables::set_plant_count(int n) { plant(0).index = static_cast<Integer>(n); }

int Tables::unit_count() const {
    return clamp_count(leading_number(unitc(0).boilerid.view()), decltype(unitc)::upper[0]);
}
void Tables::set_unit_count(int n) { unitc(0).boilerid = signed_text(n); }

int Tables::owner_count() const { return clamp_count(leading_number(owner(0).name.view()), decltype(owner)::upper[0]); }
void Tables::set_owner_count(int n) { owner(0).name = signed_text(n); }

int Tables::operator_count() const {
    return clamp_count(leading_number(operator_(0).name.view()), decltype(operator_)::upper[0]);
}
void Tables::set_operator_count(int n) { operator_(0).name = signed_text(n); }

int Tables::meas_count() const { return whole_count(meas(0).mercury, decltype(meas)::upper[0]); }
void Tables::set_meas_count(int n) { meas(0).mercury = static_cast<Single>(n); }

int Tables::coalsupply_count() const { return whole_count(coalsupply(0).ash, decltype(coalsupply)::upper[0]); }
void Tables::set_coalsupply_count(int n) { coalsupply(0).ash = static_cast<Single>(n); }

int Tables::test_count() const { return whole_count(test(0).hgpartin, decltype(test)::upper[0]); }
void Tables::set_test_count(int n) { test(0).hgpartin = static_cast<Single>(n); }

int Tables::lastunit() const { return clamp_count(unitcoal(1, 0).lastunit, decltype(unitcoal)::upper[0]); }
void Tables::set_lastunit(int n) { unitcoal(1, 0).lastunit = static_cast<Integer>(n); }

}  // namespace database
