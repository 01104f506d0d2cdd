/*
 * Computes a mean that leaves out zeros and a median that counts them.
 */
#include "legacy/value_statistics.h"

#include <algorithm>
#include <vector>

namespace legacy {

double avgnonzero(std::span<const double> values) {
    double sum = 0;
    int count = 0;
    for (double v : values) {
        if (v != 0) {
            sum += v;
            ++count;
        }
    }
    return count == 0 ? 0 : sum / count;
}

double medianvalue(std::span<const double> values) {
    if (values.empty()) return 0;
    std::vector<double> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    const std::size_t h = sorted.size() / 2;
    // Each middle value is halved before adding, so two very large values cannot overflow: 2 and 6
    // give 1 + 3 = 4.
    if (sorted.size() % 2 == 0) return sorted[h - 1] / 2 + sorted[h] / 2;
    return sorted[h];
}

}  // namespace legacy
