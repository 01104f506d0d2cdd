#include "database/concentration_fill.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "database/registry.h"
#include "database/report_fields.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace database {

namespace {

constexpr int kAnalysisSlots = 4;
// An annual mean fills a slot only when it exceeds this. The mean is a
// single, and for every single the comparison with the single nearest
// 0.0001 answers as the one with 0.0001 itself; the boundary is then a value
// a mean can hold, so "exceeds" and "at least" part at it.
constexpr float kLeastFillMean = 0.0001f;

// The analyses of one plant and month for one fuel code.
struct AnalysisSlot {
    std::int16_t code = 0;  // 0 = free
    double sum = 0;
    int n = 0;
};

// Working table of (plant, month, analysis slot).
class Collected {
public:
    Collected() : slots_(static_cast<std::size_t>((kPlants + 1) * (kMonths + 1) * kAnalysisSlots)) {}
    AnalysisSlot& at(int p, int m, int i) {
        return slots_[static_cast<std::size_t>((p * 13 + m) * kAnalysisSlots + (i - 1))];
    }

private:
    std::vector<AnalysisSlot> slots_;
};

struct Unmatched {
    int plant;
    int code;
    int month;
};

std::string num(int n) { return platform::str(static_cast<std::int16_t>(n)); }

// True when none of the month's four fuel slots holds a fuel code: every
// step below passes such a month over, and most unit-months of the tables
// are such months. Four zero codes are tested at once.
bool no_fuel_codes(const unitcoalrec& month) {
    static_assert(sizeof(month.fuel[1]) == 2);
    std::uint64_t codes = 0;
    std::memcpy(&codes, &month.fuel[1], sizeof codes);
    return codes == 0;
}

void write_report(const Tables& t, ReportBuffer& report, const std::vector<int>& part1,
                  const std::vector<Unmatched>& part2) {
    report.start_after_empty_line();
    report.addline("Error form for mercury concentration data");
    report.addline("____part 1 more than 4 fuel types reported in month__________________");
    report.addline("");
    for (int r : part1)
        report.addline(platform::str(static_cast<std::int32_t>(r)) + "   " + t.idplant(t.meas(r).plantno).pfcode.str());
    if (part1.empty()) report.addline("No errors identified.");
    report.addline(" ");
    report.addline("____part 2 lack of fuel burn data for fuel type reported in Hg analysis____");
    report.addline("");
    for (const Unmatched& e : part2)
        report.addline(t.plant(e.plant).name.str() + "  " + t.idplant(e.plant).pfcode.str() + "    " + num(e.month) +
                       "  " + fuelname(t, e.code));
    if (part2.empty()) report.addline("There were no errors in the match with fuel burn and fuel type.");
    report.addline(" ");
    report.addline("#");

    report.addline("____part 3 automatic fill for lack of analysis data__________________");
    report.addline("");
    bool any = false;
    for (int u = 1; u <= kUnits; ++u)
        for (int m = 1; m <= kMonths; ++m) {
            const auto& month = t.unitcoal(u, m);
            if (no_fuel_codes(month)) continue;
            for (std::size_t s = 1; s <= 4; ++s) {
                if (month.fuel[s] <= 0 || !(month.burn[s] > 0) || month.count[s] >= 0) continue;
                report.addline(unit_plant_name(t, u) + "  " + t.idunit(u).unitname.str() + " " + num(m) +
                               "  Hg=" + platform::format(month.conc[s], "##.###") + "  " + fuelname(t, month.fuel[s]));
                any = true;
            }
        }
    if (!any) report.addline("There were no mercury concentrations requiring averages.");
    report.addline(" ");
    report.addline("#");

    report.addline("____part 4 lack of analysis data for fuel burn reported__________________");
    report.addline("");
    for (int u = 1; u <= kUnits; ++u)
        for (int m = 1; m <= kMonths; ++m) {
            const auto& month = t.unitcoal(u, m);
            if (no_fuel_codes(month)) continue;
            for (std::size_t s = 1; s <= 4; ++s) {
                if (month.fuel[s] <= 0 || !(month.burn[s] > 0) || month.conc[s] != 0) continue;
                report.addline(unit_plant_name(t, u) + "  " + unit_plant_code(t, u) + "    " +
                               t.idunit(u).unitname.str() + " " + num(m) + "  " + fuelname(t, month.fuel[s]));
            }
        }
    report.addline(" ");
    report.addline("#");
}

}  // namespace

ConcentrationFillResult cmdupdateconc(Tables& t, ReportBuffer& report, ErrorLog& log) {
    ConcentrationFillResult result;
    Collected work;
    std::vector<int> part1;
    std::vector<Unmatched> part2;

    // 1. Collect the analyses by plant, month and fuel code.
    const int rows = t.meas_count();
    for (int r = 1; r <= rows; ++r) {
        const auto& row = t.meas(r);
        if (row.plantno < 0 || row.plantno > kPlants || row.month < 0 || row.month > 12) {
            ++result.skipped;
            log.errorlog("analysis row" + platform::str(static_cast<std::int32_t>(r)) + " left out: plant" +
                         num(row.plantno) + ", month" + num(row.month) + " outside the tables");
            continue;
        }
        // A free slot holds code 0, so an analysis without a fuel code would
        // take a slot and then share it with the next fuel's analyses.
        if (row.fuel == 0) {
            ++result.skipped;
            log.errorlog("analysis row" + platform::str(static_cast<std::int32_t>(r)) + " left out: no fuel code");
            continue;
        }
        bool placed = false;
        for (int i = 1; i <= kAnalysisSlots && !placed; ++i) {
            AnalysisSlot& slot = work.at(row.plantno, row.month, i);
            if (slot.code == 0 || slot.code == row.fuel) {
                slot.code = row.fuel;
                slot.sum += row.mercury;
                ++slot.n;
                placed = true;
            }
        }
        if (!placed) part1.push_back(r);
    }

    // 2. Reset the plant fuel slots, the annual means (month 0) included.
    for (int p = 1; p <= kPlants; ++p) {
        auto& plant = t.plant(p);
        for (std::size_t j = 1; j <= kPlantFuelSlots; ++j) plant.fuelno[j] = 0;
        for (auto& month : plant.mercury) month.fill(0);
    }

    // 3. Monthly means into the plant slots and the unit-month slots.
    for (int p = 1; p <= kPlants; ++p) {
        auto& plant = t.plant(p);
        // The plant's units in place order, walked for each of its means.
        std::array<int, kUnitPlaces> units{};
        std::size_t unit_count = 0;
        for_each_unit(t, p, [&](int, int u) { units[unit_count++] = u; });
        for (int i = 1; i <= kAnalysisSlots; ++i)
            for (int m = 1; m <= kMonths; ++m) {
                const AnalysisSlot& slot = work.at(p, m, i);
                if (slot.n <= 0) continue;
                const float mean = static_cast<float>(slot.sum / slot.n);
                const std::int16_t c = slot.code;
                std::size_t j = 1;
                while (j <= kPlantFuelSlots && plant.fuelno[j] != c && plant.fuelno[j] != 0) ++j;
                if (j <= kPlantFuelSlots) {
                    plant.fuelno[j] = c;
                    plant.mercury[static_cast<std::size_t>(m)][j] = mean;
                } else {
                    plant.mercury[static_cast<std::size_t>(m)][0] = mean;
                }
                bool matched = false;
                for (std::size_t k = 0; k < unit_count; ++k) {
                    auto& month = t.unitcoal(units[k], m);
                    for (std::size_t s = 1; s <= 4; ++s)
                        if (month.fuel[s] == c) {
                            month.conc[s] = mean;
                            month.count[s] = static_cast<std::int16_t>(std::min(slot.n, 32767));
                            matched = true;
                        }
                }
                if (!matched && mean > 0) part2.push_back({p, c, m});
            }
    }

    // 4. Annual means: the mean of the months with a mean above 0.
    for (int p = 1; p <= kPlants; ++p) {
        auto& plant = t.plant(p);
        for (std::size_t j = 1; j <= kPlantFuelSlots; ++j) {
            if (plant.fuelno[j] <= 0) continue;
            double sum = 0;
            int months = 0;
            for (std::size_t m = 1; m <= kMonths; ++m)
                if (plant.mercury[m][j] > 0) {
                    sum += plant.mercury[m][j];
                    ++months;
                }
            if (months > 0) plant.mercury[0][j] = static_cast<float>(sum / months);
        }
    }

    // 5. Fill the slots without an analysis with the annual mean.
    for (int p = 1; p <= kPlants; ++p) {
        const auto& plant = t.plant(p);
        for_each_unit(t, p, [&](int, int u) {
            for (int m = 1; m <= kMonths; ++m) {
                auto& month = t.unitcoal(u, m);
                if (no_fuel_codes(month)) continue;
                for (std::size_t s = 1; s <= 4; ++s) {
                    const std::int16_t c = month.fuel[s];
                    if (c <= 0) continue;
                    float a = 0;
                    for (std::size_t j = 1; j <= kPlantFuelSlots; ++j)
                        if (plant.fuelno[j] == c) {
                            a = plant.mercury[0][j];
                            break;
                        }
                    if (a > kLeastFillMean && month.conc[s] == 0) {
                        month.conc[s] = a;
                        month.count[s] = -1;
                        ++result.filled;
                    }
                }
            }
        });
    }

    result.part1 = static_cast<int>(part1.size());
    result.part2 = static_cast<int>(part2.size());
    write_report(t, report, part1, part2);
    return result;
}

}  // namespace database
