/*
 * Fills the per-bin sample store from the test runs and links the series bins to their first
 * control's bin. Column 0 of a bin holds its sample count, columns 1 to 20 the samples and column
 * 21 the link, so the two functions write separate columns.
 */
#include "factors/bin_samples.h"

#include <algorithm>
#include <optional>
#include <string>

#include "factors/bin_listing.h"
#include "factors/test_runs.h"

namespace factors {

void binsamples(const database::Tables& tables, EfSamples& efsamples) {
    for (int b = 0; b <= kUnityBin; ++b) efsamples(b, 0) = 0;
    const int count = tables.test_count();
    for (int k = 1; k <= count; ++k) {
        const std::string site = site_of(tables.test(k));
        double value = 0;
        std::optional<int> bin;
        for (int r = 1; r <= database::kTranslationRows; ++r) {
            const database::binindexrec& row = tables.binindex(r);
            if (name_of(row) != site) continue;
            // Taken before the row's kind is checked, so a row that yields no factor still decides
            // the bin, while the value may come from an earlier row.
            bin = row.testcode;
            std::optional<TestLine> line = test_line(row.testline);
            if (!line) continue;
            if (std::optional<RunFactor> f = run_factor(tables.test, count, k, *line)) value = f->emf;
        }
        if (value <= 0 || !bin || !EfSamples::in_bounds(*bin, 0)) continue;
        const int n = std::min(static_cast<int>(efsamples(*bin, 0)) + 1, 20);
        efsamples(*bin, n) = static_cast<float>(value);
        efsamples(*bin, 0) = static_cast<float>(n);
    }
}

void set_series_links(EfSamples& efsamples) {
    for (int b : {10, 11, 12, 19, 20, 33, 36, 38})
        if (std::optional<int> first = series_first_bin(b)) efsamples(b, 21) = static_cast<float>(*first);
}

}  // namespace factors
