/*
 * Writes three plain-text listings into a report buffer, reading the tables without changing them.
 * Units and names are walked from index 1 upward, rows with several fields are laid out at fixed
 * columns through ColumnLine, and "#" goes in as the last line. The unit listing also drives the
 * progress display of its context, while the other two work on the buffer alone. Plant data is
 * reached through a unit's plantno, so the two unit listings check that index before they show
 * anything of the plant.
 */
#include "reports/database_listings.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "database/column_line.h"
#include "database/registry.h"
#include "database/report_fields.h"
#include "estimate/report_numbers.h"
#include "platform/format.h"
#include "reports/name_sections.h"

namespace reports {

namespace {

using database::ColumnLine;

// A numbered name: the index as number text, seven blanks and the name.
void add_numbered(database::ReportBuffer& report, int i, const std::string& name) {
    report.addline(estimate::number_text(i) + "       " + name);
}

// The tons of fuel code f that unit u burned in the year, over fuel slots 1
// to 4 and months 1 to 12.
float tons_of(const database::Tables& t, int u, int f) {
    // A code that stands in several slots of one month counts from each of them: 10 tons in slot 1
    // and 5 in slot 3 give 15. A fuel the unit never burned gives 0, which the caller still prints
    // as a row.
    float tons = 0;
    for (std::size_t s = 1; s <= 4; ++s)
        for (int m = 1; m <= database::kMonths; ++m) {
            const database::unitcoalrec& month = t.unitcoal(u, m);
            if (month.fuel[s] == f) tons += month.burn[s];
        }
    return tons;
}

// Element 0 of the plant tables holds no plant: a unit of plant 0, like one
// whose plant lies outside the tables, shows blanks for the plant.
bool has_plant(const database::Tables& t, int u) { return t.idunit(u).plantno >= 1; }

}  // namespace

void cmdlistofunits(const database::Tables& t, const estimate::ReportContext& context) {
    database::ReportBuffer& report = context.report;
    context.progress.caption("list of units ");
    context.progress.set(0);
    report.start_after_empty_line();
    report.addline("NATIONAL POWER PLANT UNITS");
    report.addline("");
    add(report, ColumnLine(98).put(6, "Unit").put(26, "Plant").put(76, "Plant code"));
    const int n = t.unit_count();
    for (int u = 1; u <= n; ++u) {
        // Stays at 99 on the last unit so that the final step is left to done(). With no units the
        // loop is skipped, so n is never a zero divisor.
        context.progress.set(99.0 * u / n);
        ColumnLine line(100);
        line.put(1, platform::format(u, "####"));
        line.put(6, t.idunit(u).unitname.view());
        // The unit number and name are already in the line, so a unit without a plant keeps its
        // row and only columns 26 and 76 stay blank.
        if (has_plant(t, u)) {
            line.put(26, database::unit_plant_name(t, u));
            line.put(76, database::unit_plant_code(t, u));
        }
        add(report, line);
    }
    report.addline("#");
    context.progress.done();
}

void cmdnames(const database::Tables& t, database::ReportBuffer& report) {
    report.start_untitled();
    report.addline(kFuelNamesTitle);
    report.addline("  ");
    report.addline(" NUMBER       FUEL NAME____________________________");
    for (int i = 1; i <= database::kFuels; ++i) add_numbered(report, i, t.idfuel(i).name.str());
    report.addline("#");
    // The fuels were written separately above because they have no entry in kNameSections; the
    // remaining lists differ only in their table entry. The blank line goes before each section
    // but the first, which follows directly on the "#" that closes the fuels.
    for (std::size_t k = 0; k < kNameSections.size(); ++k) {
        const NameSection& section = kNameSections[k];
        if (k > 0) report.addline("  ");
        report.addline(section.title);
        report.addline("  ");
        report.addline(section.names_heading);
        // The last index is asked for per section because the lists differ in length; a list whose
        // last index is 0 leaves just its headings.
        for (int i = 1; i <= last_index(t, section.source); ++i) {
            std::string name = section_name(t, section.source, i);
            // Only the specified boilers leave out an index without a name.
            if (section.source == NameSource::boilers && name.empty()) continue;
            add_numbered(report, i, name);
        }
        // The last section ends with a page break instead of "#", since the closing "#" follows
        // right after the loop.
        report.addline(k + 1 < kNameSections.size() ? "#" : "@NEW PAGE");
    }
    report.addline("#");
}

void cmdunitspecsplus(const database::Tables& t, const database::Options& options, database::ReportBuffer& report) {
    static const platform::FormatPattern kTons = platform::parse_format("#########");
    // A listing names few fuel codes, each on many rows.
    std::unordered_map<int, std::string> fuel_texts;
    // One line, number and row buffer for every row.
    ColumnLine line(75);
    std::string tons;
    std::string row;
    report.start_after_empty_line();
    report.addline("NATIONAL COAL FIRED POWER PLANT DATA BASE...  MERCURY");
    report.addline("");
    add(report,
        ColumnLine(83).put(2, "Unit").put(20, "Plant").put(45, "tons coal").put(55, "pf code").put(75, "fuel type"));
    const int n = t.unit_count();
    for (int u = 1; u <= n; ++u) {
        const int p = t.idunit(u).plantno;
        // Index 0 and negative indexes never reach find, so both pointers are null for a unit
        // without a plant, and the names fall back to empty views.
        const database::plantrec* plant = p >= 1 ? t.plant.find(p) : nullptr;
        const database::idplantrec* idplant = p >= 1 ? t.idplant.find(p) : nullptr;
        const std::string_view plant_name = idplant != nullptr ? idplant->name.view() : std::string_view();
        const std::string_view unit_name = t.idunit(u).unitname.view();
        bool any_fuel = false;
        // A null plant ends the loop before its first pass, which leaves any_fuel false. The slots
        // are read from 1, and a slot of 0 or less is empty, so it is skipped without ending the
        // search.
        for (int k = 1; plant != nullptr && k <= database::kPlantFuelSlots; ++k) {
            const int f = plant->fuelno[static_cast<std::size_t>(k)];
            if (f <= 0) continue;
            any_fuel = true;
            // try_emplace adds an empty text only when the code is new, and that is the one time
            // fuelname is called for it; later rows with the same code reuse the stored text.
            auto [fuel, added] = fuel_texts.try_emplace(f);
            if (added) fuel->second = database::fuelname(t, f);
            // render_append adds to what the string holds, so without the clear each row would
            // carry the tons of the rows before it.
            tons.clear();
            platform::render_append(tons, kTons, tons_of(t, u, f));
            line.reset(75).put(2, unit_name).put(20, plant_name).put(45, tons).put(55, idplant->pfcode.view());
            row.assign(line.text()).append(fuel->second);
            report.add_plain_line(row);
        }
        // any_fuel tells whether the plant lists a fuel, not whether the unit burned one: a listed
        // fuel with 0 tons has its own row above. A plant index above 0 that the table does not
        // hold also ends up here, while a unit of plant 0 gets no row at all.
        if (!any_fuel && p > 0 && options.reportvariant == database::ReportVariant::full)
            add(report,
                ColumnLine(82).put(2, unit_name).put(20, plant_name).put(45, "  This unit did not burn coal in 1999."));
    }
    report.addline("#");
}

}  // namespace reports
