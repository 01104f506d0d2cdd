/*
 * Turns a unit's configuration into an emission factor, the mercury leaving the unit and the exit
 * fractions, either from the bin table or by multiplying control model factors. unitbinfactor
 * picks the route; on the bin route the configuration's row names the bin whose stored values are
 * used. That row is found by a scan of the table or through ConfigurationIndex, a hash index that
 * copies the rows' keys when it is built. The last two functions map boiler and NOx codes to small
 * indexes.
 */
#include "factors/bins.h"

#include <cstdint>

#include "factors/control_models.h"

namespace factors {

namespace {

// The bin of a unit that is tied to one whatever its configuration, or none.
std::optional<int> fixed_bin(int unit, int fuel) {
    // Unit 67 is tied to bin 3 only with fuel 212; with another fuel it goes through the normal
    // lookup.
    switch (unit) {
        case 961: return 44;
        case 203: return 42;
        case 676:
        case 999: return 41;
        case 67:
            if (fuel == 212) return 3;
            return std::nullopt;
        default: return std::nullopt;
    }
}

// Takes bin b's stored factor and fractions, the factor capped where the
// option asks for it; the stored factor keeps its value.
UnitBin take_bin(const BinindexTable& binindex, const LookupOptions& options, double hgin, int b) {
    const database::binindexrec& row = binindex(b);
    UnitBin out;
    out.bin = b;
    out.factor = row.efactor;
    out.speciation = Speciation{row.specpart, row.specoxid, row.specelem};
    // Capped before hgout is formed, so the two agree: a stored 1.2 with hgin 10 gives 10 when
    // capped and 12 otherwise.
    if (options.truncate_at_1 && out.factor > 1) out.factor = 1;
    out.hgout = out.factor * hgin;
    return out;
}

// Splits hgin into species by the boiler's row, then multiplies each by the PM and SO2 model
// factors. The fractions are relative to hgin, so they need not add up to 1: species of 1, 2 and 3
// from hgin 10 give fractions 0.1, 0.2 and 0.3 and factor 0.6. No bin is set, and without inlet
// mercury no speciation or factor either.
UnitBin modelled_controls(const EmfactorTable& emfactor, double hgin, int boiler, int so2, int pm) {
    database::emfactorrec exit = emfactor_row(emfactor, boiler, kBoilerGroup);
    double part = exit.efpart * hgin;
    double oxid = exit.efoxid * hgin;
    double elem = exit.efelem * hgin;
    for (SpeciesFactors f :
         {pmcontrolmodel(emfactor, boiler, so2, pm).factors, so2controlmodel(emfactor, boiler, so2, pm).factors}) {
        part *= f.part;
        oxid *= f.oxid;
        elem *= f.elem;
    }
    UnitBin out;
    out.hgout = part + oxid + elem;
    if (out.hgout > hgin) out.hgout = hgin;
    if (hgin > 0) {
        out.speciation = Speciation{static_cast<float>(part / hgin), static_cast<float>(oxid / hgin),
                                    static_cast<float>(elem / hgin)};
        out.factor = out.hgout / hgin;
    }
    return out;
}

// A configuration as one number, or none when no row can hold it: the fuel
// code is stored in 16 bits and each category in 8.
std::optional<std::uint64_t> configuration_key(int fuel, int boiler, int so2, int pm) {
    auto byte = [](int v) { return v >= 0 && v <= 0xff; };
    if (fuel < INT16_MIN || fuel > INT16_MAX || !byte(boiler) || !byte(so2) || !byte(pm)) return std::nullopt;
    // Fuel 1, boiler 2, pm 3 and so2 4 pack to 0x01020304. Going through 16 unsigned bits first
    // keeps a negative fuel from spreading its sign over the higher bits.
    return static_cast<std::uint64_t>(static_cast<std::uint16_t>(fuel)) << 24 |
           static_cast<std::uint64_t>(boiler) << 16 | static_cast<std::uint64_t>(pm) << 8 |
           static_cast<std::uint64_t>(so2);
}

}  // namespace

// The order of the tests decides: a unit tied to a bin comes before the unity case, and both apply
// whatever calcmethod is. Only calcmethod 100 reaches the configuration rows.
UnitBin unitbinfactor(BinindexTable& binindex, const EmfactorTable& emfactor, const LookupOptions& options, double hgin,
                      int fuel, int boiler, int so2, int pm, int unit, const ConfigurationIndex* rows) {
    if (std::optional<int> b = fixed_bin(unit, fuel)) return take_bin(binindex, options, hgin, *b);

    // The unity row is rewritten on each such lookup, so later readers of the table find factor 1
    // there whatever was stored before.
    if ((so2 == 1 || so2 == 2 || so2 == 3) && (pm == 15 || pm == 16)) {
        database::binindexrec& unity = binindex(kUnityBin);
        unity.efactor = 1;
        unity.specpart = 1;
        unity.specoxid = 1;
        unity.specelem = 1;
        return UnitBin{hgin, 1, kUnityBin, Speciation{1, 1, 1}};
    }

    if (options.calcmethod != 100) return modelled_controls(emfactor, hgin, boiler, so2, pm);

    std::optional<int> row =
        rows != nullptr ? rows->row(fuel, boiler, so2, pm) : configuration_row(binindex, fuel, boiler, so2, pm);
    // A row still marked kNoBin, as add_configuration_row leaves it, is treated like a
    // configuration that has no row.
    if (row && binindex(*row).unitcode != kNoBin) return take_bin(binindex, options, hgin, binindex(*row).unitcode);
    // No row gives the configuration a bin: factor 1, and the fractions
    // stored for bin 90 rather than whatever the previous lookup left behind.
    const database::binindexrec& none = binindex(kNoBin);
    return UnitBin{hgin, 1, kNoBin, Speciation{none.specpart, none.specoxid, none.specelem}};
}

std::optional<int> configuration_row(const BinindexTable& binindex, int fuel, int boiler, int so2, int pm) {
    static_assert(BinindexTable::upper[0] == database::kBinRows);
    const database::binindexrec* rows = &binindex(0);  // rows 1 to kBinRows follow
    for (int row = 1; row <= database::kBinRows; ++row) {
        const database::binindexrec& r = rows[row];
        if (r.unitboiler == boiler && r.unitfuel == fuel && r.unitpm == pm && r.unitso2 == so2) return row;
    }
    return std::nullopt;
}

// The shift by 54 leaves the top 10 bits of the 64-bit product, 0 to 1023, which the remainder
// brings into the slot range.
std::size_t ConfigurationIndex::start_of(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 54) % kSlots;
}

ConfigurationIndex::ConfigurationIndex(const BinindexTable& binindex) {
    // At least half the slots stay empty, so each probe below and in row() meets an empty slot and
    // ends.
    static_assert(kSlots >= 2 * database::kBinRows);
    for (int r = 1; r <= database::kBinRows; ++r) {
        const database::binindexrec& row = binindex(r);
        // The key always exists here, because the fields come from a row and so fit the widths
        // that configuration_key checks.
        const std::uint64_t key = *configuration_key(row.unitfuel, row.unitboiler, row.unitso2, row.unitpm);
        // The first row of a configuration is kept; a later one adds nothing.
        std::size_t i = start_of(key);
        while (slots_[i].row != 0 && slots_[i].key != key) i = (i + 1) % kSlots;
        if (slots_[i].row == 0) slots_[i] = Slot{key, r};
    }
}

// Gives the same row as configuration_row as long as the table's configurations are unchanged
// since the index was built; rows added or altered later are not seen.
std::optional<int> ConfigurationIndex::row(int fuel, int boiler, int so2, int pm) const {
    const std::optional<std::uint64_t> key = configuration_key(fuel, boiler, so2, pm);
    if (!key) return std::nullopt;
    // Probing starts and steps as in the constructor. An empty slot proves the key absent, since
    // insertion would have used it.
    for (std::size_t i = start_of(*key); slots_[i].row != 0; i = (i + 1) % kSlots)
        if (slots_[i].key == *key) return slots_[i].row;
    return std::nullopt;
}

void add_configuration_row(BinindexTable& binindex, int r, int fuel, int boiler, int pm, int so2) {
    database::binindexrec& row = binindex(r);
    row.unitcode = static_cast<database::Byte>(kNoBin);
    row.unitfuel = static_cast<database::Integer>(fuel);
    row.unitpm = static_cast<database::Byte>(pm);
    row.unitso2 = static_cast<database::Byte>(so2);
    row.unitboiler = static_cast<database::Byte>(boiler);
}

float listed_factor(const BinindexTable& binindex, int bin, bool truncate_at_1) {
    if (bin == kNoBin) return 1;
    const float factor = binindex(bin).efactor;
    return truncate_at_1 && factor > 1 ? 1.0f : factor;
}

// A result without a bin or speciation, as the modelled route can give, leaves the caller's
// earlier values in place.
void keep_lookup(const UnitBin& result, int& bin, Speciation& unitspeciation) {
    if (result.bin) bin = *result.bin;
    if (result.speciation) unitspeciation = *result.speciation;
}

int boilertype(int code, int index) {
    switch (code) {
        case 1:
        case 3:
        case 8:
        case 9:
        case 12:
        case 13:
        case 19:
        case 20: return 0;
        case 7:
        case 10:
        case 11:
        case 21: return 1;
        case 4:
        case 5:
        case 16:
        case 17:
        case 18: return 2;
        case 2:
        case 6:
        case 14: return 3;
        case 22: return 4;
        // Codes above 22 give 0; code 15 and codes below 1 keep the index passed in.
        default: return code > 22 ? 0 : index;
    }
}

int noxtype(int code, int index) {
    switch (code) {
        case 1:
        case 5:
        case 7:
        case 9:
        case 12:
        case 14:
        case 16: index = 0; break;
        case 19: index = 1; break;
        case 17:
        case 23: index = 2; break;
        case 3:
        case 4:
        case 6:
        case 8:
        case 10: index = 3; break;
        case 13:
        case 21: index = 4; break;
        case 2:
        case 11:
        case 15:
        case 18:
        case 20:
        case 24: index = 5; break;
        default: break;
    }
    // Folds 4 into 1 and 5 into 2, so code 13 gives 1 and code 2 gives 2. An index passed in with
    // an unlisted code is folded the same way.
    if (index == 4) index = 1;
    if (index == 5) index = 2;
    return index;
}

}  // namespace factors
