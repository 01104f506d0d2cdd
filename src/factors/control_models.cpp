/*
 * Chooses mercury factors for a unit's particulate and SO2 controls by searching two ordered rule
 * tables and reading or multiplying rows of the factor table. The two models are separate calls
 * without shared state, but their tables depend on each other: where one side takes over the
 * recovery of a pair, the other side gives unity, so that the product of both counts it once. Both
 * take the unit's own categories; the modelled code 15 from the particulate side would miss the
 * pair rules of the SO2 side.
 */
#include "factors/control_models.h"

namespace factors {

namespace {

// Neutral element of the species products: a control with these factors leaves the mercury
// unchanged.
constexpr SpeciesFactors kUnity{1, 1, 1, 1};

// The values fill SpeciesFactors by position, so their order here must follow the order of its
// fields.
SpeciesFactors row_factors(const EmfactorTable& emfactor, int category, int group) {
    database::emfactorrec r = emfactor_row(emfactor, category, group);
    return {r.efpart, r.efoxid, r.efelem, r.eftotal};
}

// Devices in series: each factor is the single-precision product of the same
// field over the listed rows of the particulate group.
SpeciesFactors composite(const EmfactorTable& emfactor, const int (&rows)[3]) {
    // The product has to start from 1, since SpeciesFactors starts its fields at 0. For rows {1,
    // 1, 0} a particulate factor of 0.6 becomes 0.6 x 0.6 = 0.36.
    SpeciesFactors f = kUnity;
    for (int row : rows) {
        if (row == 0) continue;  // a two-device composite
        SpeciesFactors d = row_factors(emfactor, row, kPmGroup);
        f.part *= d.part;
        f.oxid *= d.oxid;
        f.elem *= d.elem;
        f.total *= d.total;
    }
    return f;
}

// A rule bound to an SO2 category must stand before the rule for any SO2 category with the same
// pm. Particulate 3 beside SO2 5 thus stops at unity, while beside SO2 1 it goes on to the product
// of rows 6 and 5.
struct PmRule {
    int so2;  // 0: any SO2 category
    int pm;
    enum class Model { unity, composite, coal_gas } model;
    int rows[3];
    const char* note;
    const char* note2;
};

// The first rule that holds decides; a category without a rule is a single device.
constexpr PmRule kPmRules[] = {
    {5, 2, PmRule::Model::unity, {}, "The baghouse recovery is included with the SDA.", ""},
    {5, 3, PmRule::Model::unity, {}, "The mech/baghouse recovery is included with the SDA.", ""},
    {0, 3, PmRule::Model::composite, {6, 5, 0}, "The MECH/BAGHOUSE is a composite of MECH and BAGHOUSE.", ""},
    {0, 10, PmRule::Model::composite, {6, 8, 0}, "The MECH/PARTSCRUB is a composite of MECH and PARTSCRUB.", ""},
    {6,
     2,
     PmRule::Model::unity,
     {},
     "The baghouse recovery is included with the SDA.",
     "The baghouse dryscrub is modeled as a SDA."},
    {10, 1, PmRule::Model::unity, {}, "The ESP recovery is included with SorbESP.", ""},
    {11, 1, PmRule::Model::unity, {}, "The ESP recovery is included with the SDAESP.", ""},
    {5, 1, PmRule::Model::unity, {}, "The ESP recovery is included with the SDAESP.", ""},
    {0, 15, PmRule::Model::unity, {}, "No emission control: the factors are unity.", ""},
    {0, 7, PmRule::Model::composite, {6, 1, 0}, "The MECH/ESP-CS is a series MECH and ESP-CS (factor X factor).", ""},
    {0, 16, PmRule::Model::coal_gas, {}, "Emission modification factors for coal gas process.", ""},
    {0, 11, PmRule::Model::composite, {5, 4, 6}, "The MECH/BAGHOUSE/ESP-HS is a composite of each of the three.", ""},
    {0, 12, PmRule::Model::composite, {4, 1, 0}, "The ESP-HS/ESP-CS is a composite of ESP-CS and ESP-HS.", ""},
    {0, 13, PmRule::Model::composite, {4, 5, 0}, "The ESP-HS/BAGHOUSE is a composite of BAGHOUSE and ESP-HS.", ""},
    {0,
     14,
     PmRule::Model::composite,
     {1, 1, 0},
     "The ESP-CS/ESP-CS is a series ESP-CS and ESP-CS (factor X factor).",
     ""},
    {0,
     9,
     PmRule::Model::composite,
     {8, 1, 0},
     "The Particle scrub/ESP-CS is a series particle scrubber and ESP-CS (factor X factor).",
     ""},
};

// The 5/1, 6/2 and 10/1 pairs have unity rules in kPmRules, so the row chosen here carries the
// recovery of both devices. The pairs that lead to code 3 work the other way: they get unity here
// and keep their factors on the particulate side. Change such a pair in both tables together.
struct So2Rule {
    int so2;
    int pm;  // 0: any particulate category
    int code;
    const char* note2;
};

constexpr So2Rule kSo2Rules[] = {
    {5, 1, 11, "SDA with ESP-CS is modeled as SDAESP"},
    {1, 10, 3, "WETSCRUB with MECH/PARTSCRUB is modeled as MECH/PARTSCRUB"},
    {1, 8, 3, "WETSCRUB with PARTSCRUB is modeled as PARTSCRUB"},
    {7, 8, 3, "WETSCRUB/COMP COAL with PARTSCRUB is modeled as PARTSCRUB"},
    {6, 2, 5, "DRYSCRUB with BAGHOUSE is modeled as SDA"},
    {10, 1, 12, "SORB INJ with ESP-CS is modeled as SORBESP"},
    {7, 0, 1, "WET SCRUB/COMP COAL is modeled as a WET SCRUB"},
};

}  // namespace

PmControl pmcontrolmodel(const EmfactorTable& emfactor, int /*boiler*/, int so2, int pm) {
    PmControl out;
    out.code = pm;
    for (const PmRule& rule : kPmRules) {
        if (rule.pm != pm || (rule.so2 != 0 && rule.so2 != so2)) continue;
        out.note = rule.note;
        out.note2 = rule.note2;
        switch (rule.model) {
            // Code and device both become 15, so the result no longer shows the unit's own
            // category. The other models leave the code at pm.
            case PmRule::Model::unity:
                out.device1 = 15;
                out.code = 15;
                out.factors = kUnity;
                break;
            case PmRule::Model::composite:
                out.device1 = rule.rows[0];
                out.device2 = rule.rows[1];
                out.device3 = rule.rows[2];
                out.factors = composite(emfactor, rule.rows);
                break;
            // The row comes from the boiler/NOx group, so device1 is not a particulate row in this
            // case.
            case PmRule::Model::coal_gas:
                out.device1 = 16;
                out.factors = row_factors(emfactor, 16, kBoilerGroup);
                break;
        }
        return out;
    }
    // No rule matched: the category is its own row in the particulate group, and both notes stay
    // empty.
    out.device1 = pm;
    out.factors = row_factors(emfactor, pm, kPmGroup);
    return out;
}

So2Control so2controlmodel(const EmfactorTable& emfactor, int /*boiler*/, int so2, int pm) {
    So2Control out;
    out.code = so2;
    for (const So2Rule& rule : kSo2Rules) {
        // SO2 7 with particulate 8 meets its own rule and becomes 3; with particulate 1 it falls
        // through to the last rule and becomes 1. The rule for any pm must therefore stay behind
        // the pair.
        if (rule.so2 != so2 || (rule.pm != 0 && rule.pm != pm)) continue;
        out.code = rule.code;
        out.note2 = rule.note2;
        break;
    }
    // Tests the code after the rules, so a pair turned into 3 also gets unity factors. It then
    // carries two notes, note from here and note2 from its rule.
    switch (out.code) {
        case 2:
        case 3:
        case 4:
        case 8:
        case 9:
            out.code = 3;
            out.note = "SO2 control modeled with Hg factor of unity.";
            out.factors = kUnity;
            break;
        default: out.factors = row_factors(emfactor, out.code, kSo2Group);
    }
    return out;
}

}  // namespace factors
