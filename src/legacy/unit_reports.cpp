/*
 * Fills the report buffer with four separate listings. Each one resets the buffer's position,
 * writes its headings, then its rows, and ends with marker lines starting with "#" or "@". Two of
 * them also close their title block between headings and rows, so the order of those calls decides
 * what counts as a title. Bad unit numbers go to the error log, while an unreadable definition
 * file is returned as a status.
 */
#include "legacy/unit_reports.h"

#include "database/column_line.h"
#include "database/number_formats.h"
#include "legacy/records.h"
#include "legacy/report_lines.h"
#include "platform/format.h"
#include "platform/record_file.h"
#include "platform/strings.h"

namespace legacy {
namespace {

// Both limits are inclusive and count from 1, so element 0 of a plant's unit list is not read.
constexpr int last_plant = 100;
constexpr int last_place = 21;

// Makes the lines written so far the title lines, as a one-character index.
void titles_so_far(database::ReportBuffer& report) { close_title_block(report); }

}  // namespace

void cmdoverall(database::ReportBuffer& report, const database::Tables& tables, int compound_count,
                platform::Progress& progress, database::ErrorLog& log) {
    report.start_after_empty_line();
    report.addline("INDIVIDUAL MERCURY ESTIMATES BY MONTHS");
    report.addline("");
    report.addline("    PLANT               UNIT      month fuel type   COAL         MERCURY        emissions");
    report.addline("_________________________________                   (tons)        (ppmw)          (gm)");
    report.addline("");
    progress.caption(overall_caption);
    for (int p = 1; p <= last_plant; ++p) {
        // With no compounds the bar moves here, once per plant, because the division by
        // compound_count below would have a zero divisor. With 42 compounds, place 21 sets the bar
        // to 50.
        if (compound_count <= 0) progress.set(100.0 * p / last_plant);
        const database::idplantrec& plant = tables.idplant(p);
        for (int j = 1; j <= last_place; ++j) {
            if (compound_count > 0) progress.set(100.0 * j / compound_count);
            const int u = plant.units[static_cast<std::size_t>(j)];
            // An empty place is skipped rather than ending the loop, so units in later places are
            // still listed.
            if (u <= 0) continue;
            // This check has to come before the unit and coal tables are indexed with u. A bad
            // number costs one log line and the listing goes on.
            if (!tables.unitc.in_bounds(u)) {
                log.errorlog("details of plants by month: plant" + platform::str(static_cast<std::int16_t>(p)) +
                             " unit" + platform::str(static_cast<std::int16_t>(u)) + " is outside the unit table");
                continue;
            }
            const std::string head = platform::str(static_cast<std::int16_t>(p)) + "  " + plant.pfcode.str();
            const std::string unit = platform::left(tables.unitc(u).boilerid.view(), 12);
            for (int m = 4; m <= 6; ++m) {
                const database::unitcoalrec& use = tables.unitcoal(u, m);
                for (int k = 1; k <= 4; ++k) {
                    const float burn = use.burn[static_cast<std::size_t>(k)];
                    const float conc = use.conc[static_cast<std::size_t>(k)];
                    // Written as a negated test so that a NaN burn is skipped too; `burn <= 0`
                    // would let it through.
                    if (!(burn > 0)) continue;
                    // The last column is burn times conc without a factor, as one part per million
                    // of a metric ton is one gram: 2000 tons at 0.1 ppmw give 200.
                    database::add(report, database::ColumnLine(85)
                                              .put(1, head)
                                              .put(25, unit)
                                              .put(40, platform::format(m, "##"))
                                              .put(45, platform::format(use.fuel[static_cast<std::size_t>(k)], "###"))
                                              .put(50, platform::format(burn, "######.##"))
                                              .put(60, platform::format(conc, "##.###"))
                                              .put(70, platform::format(static_cast<float>(burn * conc), "##.###")));
                }
            }
        }
    }
    report.addline("________________________________________ ");
    report.addline("#");
}

void cmdplantspecs(database::ReportBuffer& report, const OptionsInForce& options, int plant_count) {
    report.start_after_empty_line();
    report.addline("PLANT SPECIFICATIONS");
    printoptions(report, options);
    database::add(report, database::ColumnLine(82)
                              .put(1, "PLANT NAME")
                              .put(27, "latitude")
                              .put(38, "longitude")
                              .put(49, "coal_con")
                              .put(60, "oil_con")
                              .put(71, "gas_con"));
    report.addline("");
    // The rows are as wide as the column heading, 82 characters; a count of 0 or less adds none.
    for (int i = 0; i < plant_count; ++i) report.addline(platform::space(82));
    report.addline("#");
}

void cmddetailed(database::ReportBuffer& report, const std::vector<std::string>& devices, std::string_view date) {
    report.linecount = 0;
    report.addline("         SPECIFIED UNIT PROPERTIES" + std::string("  ") + std::string(date));
    report.addline("  ");
    // Placed after the two title lines and before the first device, so the index becomes "2".
    titles_so_far(report);
    for (std::size_t i = 0; i < devices.size(); ++i)
        database::add(
            report, database::ColumnLine(37).put(2, database::fmtfixed(static_cast<int>(i), 3, 0)).put(12, devices[i]));
    report.addline("  ");
    report.addline("#");
    report.addline("@NEW PAGE");
    // Comes after the "@NEW PAGE" line so that the count passed includes that line.
    report.pagemark(report.linecount);
}

platform::IoStatus cmddefdatabase(database::ReportBuffer& report, const std::string& fielddefs, std::string_view date) {
    platform::RecordFile file(std::vector<std::uint8_t>{}, database::record_length<fielddefrec>);
    // Read before the buffer is touched, so a failure leaves the earlier report as it was.
    if (platform::IoStatus error = platform::RecordFile::read(fielddefs, file.record_length(), file)) return error;
    report.linecount = 0;
    report.addline("         DEFAULT DATA BASE OF UNIT PROPERTIES" + std::string("  ") + std::string(date));
    report.addline("  ");
    report.addline("  ");
    titles_so_far(report);
    for (std::size_t i = 0; i < file.record_count() && i < 450; ++i) {
        const fielddefrec f = database::decode<fielddefrec>(file.record(i + 1));
        // The name is a fixed 40-character field, hence the trim before comparing. Printed numbers
        // are record numbers, so skipping record 7 makes the list go from 6 to 8.
        if (platform::rtrim(f.fieldname.view()) == "new data") continue;
        report.addline(platform::str(static_cast<std::int16_t>(i + 1)) + " " + f.fieldname.str() + "  " +
                       platform::str(f.numbers[0]) + "  " + platform::str(f.numbers[1]) + "  " +
                       platform::str(f.numbers[2]));
        report.addline("     " + f.fieldlist.str());
        if (!f.lasttext.empty()) report.addline("     " + f.lasttext.str());
    }
    report.addline("@NEW PAGE");
    report.addline("#");
    return std::nullopt;
}

}  // namespace legacy
