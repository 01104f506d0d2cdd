/*
 * Estimates the fraction of a fuel's mercury that is emitted, from the captures of the control
 * devices and the split of the mercury by species. method2control writes the captures into slot 4
 * of the shared table, method2speciation writes the split into a fuel slot, and method2_emf
 * combines the two, so both must have run before it. method2v performs this sequence for one fuel
 * without report lines. Fuel 2 is special throughout: it gets no estimate, and the two writing
 * routines shorten the report instead.
 */
#include "factors/method2.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/strings.h"

namespace factors {

namespace {

// Indexed by device number minus 1.
constexpr std::array<std::string_view, 13> kDeviceNames{
    "ESP CS",      "ESP HS",     "Lignite ESP cs", "Particle Scrub",  "Baghouse", "ESP CS wetscrub",
    "SDA control", "Mechanical", "ESPCS/bag",      "ESPHS /Wetscrub", "SDA/ESP",  "Baghouse/Wetscrub",
    "Sorb/ESP"};

constexpr int kNoneFuel = 2;
constexpr int kLigniteFuel = 5;

// The device of a particulate control alone; 0 for none.
int particulate_device(int fuel, int pm) {
    switch (pm) {
        // The one place where the fuel changes the device: lignite gets its own row for control 1.
        case 1: return fuel == kLigniteFuel ? 3 : 1;
        case 2:
        case 3:
        case 11:
        case 13: return 5;
        case 4: return 2;
        case 5: return 9;
        case 6: return 8;
        case 7:
        case 9:
        case 12:
        case 14: return 1;
        case 8:
        case 10: return 4;
        default: return 0;
    }
}

// Lowers linecount without looking at the report flag, and stops at 0 when fewer lines are there.
void take_back(database::ReportBuffer& report, int lines) { report.linecount = std::max(0, report.linecount - lines); }

void add(const Method2Report& out, std::string_view line) {
    if (out.reportflag) out.report.addline(line);
}

// A fraction of 0.125 becomes 12.5%.
std::string percent(float fraction) { return platform::format(100.0f * fraction, "##0.###") + "%"; }

void add_species_lines(const Method2Report& out, std::string_view indent, float part, float oxid, float elem) {
    const std::string pad(indent);
    add(out, pad + "particulate    " + percent(part));
    add(out, pad + "oxidized       " + percent(oxid));
    add(out, pad + "elemental      " + percent(elem));
}

// Narrows the stored double to float, so the combined captures and the printed factors are worked
// out in single precision.
float cell(const Method2Table& table, int slot, int species) { return static_cast<float>(table(2, slot, species)); }

}  // namespace

std::optional<std::string_view> devicename(int device) {
    if (device < 1 || device > 13) return std::nullopt;
    return kDeviceNames[static_cast<std::size_t>(device - 1)];
}

// The order of the tests matters: scrubber 5 with control 1 must be caught before scrubber 5
// alone. Most pairs map to one combined device. Two devices come back together only from the inner
// default, for example scrubber 1 with control 11 gives {1, 5}; scrubber 4 with a control other
// than 3 or 4 falls through to the particulate device alone.
Method2Devices method2_devices(int fuel, int s, int p) {
    if (s == 5 && p == 1) return {11, 0};
    if (s == 5) return {7, 0};
    if (s == 4 && (p == 4 || p == 3)) return {2, 0};
    if (s == 10) return {11, 0};
    if (s == 11 || s == 9) return {13, 0};
    if (s == 1 || s == 6) {
        switch (p) {
            case 1: return {6, 0};
            case 4: return {10, 0};
            case 2:
            case 3:
            case 5:
            case 13: return {12, 0};
            case 8:
            case 10: return {4, 0};
            default: return {1, particulate_device(fuel, p)};
        }
    }
    return {0, particulate_device(fuel, p)};
}

void method2control(Method2Report out, const Partfactors2Table& partfactors2, int fuel, int /*b1*/, int /*b2*/,
                    int scrubnumber, int pmnumber, Method2Table& table) {
    const Method2Devices devices = method2_devices(fuel, scrubnumber, pmnumber);
    // Cleared before the fuel test, so that fuel 2 leaves no captures of an earlier call, and so
    // that a second device without a first starts from 0.
    for (int s = 1; s <= 3; ++s) table(2, kControlSlot, s) = 0;
    if (fuel == kNoneFuel) {
        take_back(out.report, 2);
        return;
    }
    if (devices.first != 0) {
        const database::partfactors2rec& d = partfactors2(devices.first);
        table(2, kControlSlot, 1) = d.effpart;
        table(2, kControlSlot, 2) = d.effoxid;
        table(2, kControlSlot, 3) = d.effelem;
        add(out, "Second method of estimation of control effectiveness.");
        add(out, " control effectiveness by mercury species:");
        // The name can be dereferenced because method2_devices gives 0 or a number from 1 to 13,
        // and 0 is excluded above.
        add(out, " The Control Device is " + std::string(*devicename(devices.first)));
        add_species_lines(out, "   ", d.effpart, d.effoxid, d.effelem);
    }
    if (devices.second != 0) {
        const database::partfactors2rec& d = partfactors2(devices.second);
        const std::array<float, 3> capture{d.effpart, d.effoxid, d.effelem};
        for (int s = 1; s <= 3; ++s) {
            const float c = capture[static_cast<std::size_t>(s - 1)];
            const float before = cell(table, kControlSlot, s);
            // The second device acts on what the first lets pass: captures of 0.5 and 0.6 combine
            // to 0.5 + 0.6 * 0.5 = 0.8. With no first device the result is the second's own
            // capture.
            table(2, kControlSlot, s) = before + c * (1 - before);
        }
        add(out, " The Particulate Control Device is " + std::string(*devicename(devices.second)));
        add_species_lines(out, "   ", d.effpart, d.effoxid, d.effelem);
    }
    add(out, " The Combined emission modification factor (outlet/inlet) is ");
    add(out, "   particulate    " + platform::format(1 - cell(table, kControlSlot, 1), "0.####"));
    add(out, "   oxidized       " + platform::format(1 - cell(table, kControlSlot, 2), "0.####"));
    add(out, "   elemental      " + platform::format(1 - cell(table, kControlSlot, 3), "0.####"));
}

int method2speciation(Method2Report out, const Partfactors1Table& partfactors1, int& fuel, int b1, int b2,
                      int scrubnumber, int pmnumber, Method2Table& table, int j) {
    // The fold changes the caller's variable, and the search below compares the folded number with
    // fuelkey. No number folds to 2, so the later test for that fuel is unaffected.
    switch (fuel) {
        case 1:
        case 6:
        case 7:
        case 10:
        case 12: fuel = 3; break;
        case 9:
        case 11: fuel = 8; break;
        default: break;
    }
    int c = 0;
    if (pmnumber == 4) c = 4;
    // Comes second so that scrubbers 5 and 10 override the control class set by control 4.
    if (scrubnumber == 5 || scrubnumber == 10) c = 5;

    // Keys of one search step; no value means the field is not compared.
    struct Step {
        int boiler;
        int nox;
        std::optional<int> control;
    };
    // These are key values stored in the rows and compared for equality, not wildcards: a step
    // with them fits only rows that carry 5 or 6 themselves.
    constexpr int kAnyBoiler = 5;
    constexpr int kAnyNox = 6;
    // Steps run from the exact configuration to ever looser ones, and their order decides the
    // result. Boiler types 1 and 3 alone get a step that keeps the boiler and gives up the NOx
    // index.
    std::vector<Step> steps{{b1, b2, c}, {b1, b2, std::nullopt}};
    if (b1 == 1 || b1 == 3) steps.push_back({b1, kAnyNox, std::nullopt});
    steps.push_back({kAnyBoiler, kAnyNox, c});
    steps.push_back({kAnyBoiler, b2, c});
    steps.push_back({kAnyBoiler, b2, std::nullopt});
    steps.push_back({kAnyBoiler, 3, std::nullopt});

    int row = 32;
    // The steps form the outer loop, so an earlier step beats a lower row number; within one step
    // the lowest fitting row wins.
    for (const Step& step : steps) {
        auto fits = [&](int r) {
            const database::partfactors1rec& rec = partfactors1(r);
            return rec.boilerkey == step.boiler && rec.noxkey == step.nox &&
                   (!step.control || rec.controlkey == *step.control) && rec.fuelkey == fuel;
        };
        int found = 0;
        for (int r = 1; r <= 51 && found == 0; ++r)
            if (fits(r)) found = r;
        if (found != 0) {
            row = found;
            break;
        }
    }
    // The search has already run, so fuel 2 still gets a row number back.
    if (fuel == kNoneFuel) {
        take_back(out.report, 3);
        return row;
    }
    const database::partfactors1rec& chosen = partfactors1(row);
    // Slot 4 is shut out because it holds the captures, which a split written there would
    // overwrite.
    if (j >= 0 && j <= 3) {
        table(2, j, 1) = chosen.specpart;
        table(2, j, 2) = chosen.specoxid;
        table(2, j, 3) = chosen.specelem;
    }
    add(out, "Second method of estimation of control effectiveness.");
    add(out, "  mercury speciation by furnace and fuel");
    add(out, "  speciation bin: " + platform::str(static_cast<std::int16_t>(row)));
    add(out, "  The estimated partitioning of the mercury for this fuel is ");
    add_species_lines(out, "    ", chosen.specpart, chosen.specoxid, chosen.specelem);
    return row;
}

double method2_emf(const Method2Table& table, int j) {
    // A factor of 1 means that nothing is captured.
    if (j < 0 || j > 3) return 1;
    double captured = 0;
    // Captures 0.9, 0.5, 0.1 with fractions 0.2, 0.5, 0.3 add up to 0.18 + 0.25 + 0.03 = 0.46, so
    // 0.54 is emitted.
    for (int s = 1; s <= 3; ++s) captured += table(2, kControlSlot, s) * table(2, j, s);
    return 1 - captured;
}

int method2_fuel_number(int fuelno, int fuel) {
    // Must precede the remainder rule, which would turn 102 into 2, the number that stands for no
    // fuel.
    if (fuelno == 102) return 1;
    if (fuelno == 202) return 2;
    if (fuelno < 300) return fuelno % 100;
    switch (fuelno) {
        case 403: return 13;
        case 304: return 14;
        case 407: return 15;
        case 307: return 16;
        case 308: return 17;
        case 704: return 18;
        case 608: return 19;
        default: return fuel;
    }
}

Method2Factor method2v(const database::Tables& tables, int b1, int b2, int pmnumber, int scrubnumber, int fuelno,
                       int fuel) {
    Method2Factor result{method2_fuel_number(fuelno, fuel), 0};
    // Leaves before any table work, with the factor still 0.
    if (result.fuel == kNoneFuel) return result;
    Method2Table table;
    // With the report flag off and a fuel other than "NONE" neither routine
    // touches the report.
    database::ReportBuffer unused;
    const Method2Report quiet{unused, false};
    // The controls see the fuel number before speciation folds it in result.fuel; code 102 enters
    // here as 1 and is returned as 3.
    method2control(quiet, tables.partfactors2, result.fuel, b1, b2, scrubnumber, pmnumber, table);
    (void)method2speciation(quiet, tables.partfactors1, result.fuel, b1, b2, scrubnumber, pmnumber, table, 0);
    // Reads slot 0, the slot that the speciation call above was told to fill.
    result.cef = method2_emf(table, 0);
    return result;
}

}  // namespace factors
