/*
 * Lists, for one bin, the test runs that its translation rows take in, with each species' share of
 * the inlet mercury and the percent removed across the control. Headings come first, and the unity
 * bin ends there with its fixed line. For other bins each run is matched by site name against the
 * translation rows, its shares and ratios are worked out, and one line is added if a row applied.
 * The tables are only read.
 */
#include "factors/bin_removal.h"

#include <string>

#include "factors/bins.h"
#include "factors/listing_headings.h"
#include "factors/test_runs.h"
#include "platform/format.h"

namespace factors {

namespace {

// Share and removal of one species: "50%(95%)".
std::string share_removal(double share, double ratio) {
    // A share of 0.5 with an outlet-to-inlet ratio of 0.05 gives the example above. The closing
    // parenthesis belongs to the second pattern.
    return platform::format(share, "###%") + "(" + platform::format(1 - ratio, "###%)");
}

}  // namespace

void binremoval(database::ReportBuffer& report, const database::Tables& tables, int bin) {
    add_device_type_heading(report, bin);
    database::ColumnLine line(kListingWidth);
    line.put(28, "speciation % and % removal");
    line.put(73, "emission controls");
    add(report, line);
    line = database::ColumnLine(kListingWidth);
    line.put(4, "plant");
    line.put(20, "run");
    line.put(28, "%P(%rem)");
    line.put(40, "%O(%rem)");
    line.put(52, "%E(%rem)");
    line.put(67, "boiler,  PM, SOx,  and  fuel");
    add(report, line);
    if (bin == kUnityBin) {
        add(report, no_controls_line());
        return;
    }

    const int count = tables.test_count();
    for (int k = 1; k <= count; ++k) {
        const database::testrec& run = tables.test(k);
        const std::string site = site_of(run);
        double share[3] = {0, 0, 0};
        double ratio[3] = {0, 0, 0};
        int row = 0;
        for (int i = 1; i <= database::kTranslationRows; ++i) {
            const database::binindexrec& r = tables.binindex(i);
            if (r.testcode != bin || name_of(r) != site) continue;
            // Boiler tests come in only through last-control rows; their inlet
            // fields, which hold coal properties, are then read as species.
            bool takes_part = r.testline == 2 || (r.testline == 1 && run.testtype != 1);
            if (!takes_part) continue;
            double in = inlet_total(run);
            double out = outlet_total(run);
            std::optional<double> c = o2_correction(run);
            // Tested before anything is assigned, so in is above 0 when the shares are divided by
            // it.
            if (in <= 0 || out <= 0 || !c) continue;
            const double inlet[3] = {run.hgpartin, run.hgoxin, run.hgelemin};
            const double outlet[3] = {run.hgpartout, run.hgoxout, run.hgelemout};
            // With in 10, an inlet of 5, an outlet of 0.25 and a correction of 1, the share is 0.5
            // and the ratio 0.05. A species without inlet mercury keeps ratio 0, which avoids a
            // division by zero.
            for (int s = 0; s < 3; ++s) {
                share[s] = inlet[s] / in;
                ratio[s] = share[s] > 0 ? *c * outlet[s] / inlet[s] : 0;
            }
            row = i;
        }
        // Translation rows count from 1, so 0 means that none applied to the run.
        if (row == 0) continue;
        line = database::ColumnLine(kListingWidth);
        line.put(2, site);
        line.put(20, run_text(run));
        line.put(28, share_removal(share[0], ratio[0]));
        line.put(40, share_removal(share[1], ratio[1]));
        line.put(52, share_removal(share[2], ratio[2]));
        line.put(65, unit_description(tables, tables.binindex(row)));
        add(report, line);
    }
}

}  // namespace factors
