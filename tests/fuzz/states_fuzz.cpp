// states.prn, read by the start-up into the main window's state list and
// by the units by state and region report.
#include "estimate/unit_listings.h"
#include "harness.h"
#include "platform/scripted_host.h"
#include "program/program.h"
#include "program/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::write("states/states.prn", fuzz::text(data, size));
    const std::string dir = fuzz::folder() + "states/";
    platform::ScriptedHost host;
    fuzz::guarded([&] {
        // Every folder given to the program is the same one, so the check of statesdir below holds
        // whichever of them the start-up takes the file from.
        program::Program p(host, {dir, {dir, dir, dir, dir, dir}});
        program::loadinitial(p);
        fuzz::check(host.message_boxes.empty(), "states.prn as a regular file gave a message");
        fuzz::check(p.statesdir == dir, "states.prn was not read where it lies");
        for (int i = 0; i < p.frmplants.List12.list_count(); ++i) {
            const std::string item = p.frmplants.List12.list(i);
            // The length is tested first: on an empty item size() - 1 would wrap round and substr
            // would throw.
            fuzz::check(item.size() >= 5 && item.substr(item.size() - 1) == ")", "state item \"" + item + "\"");
        }
        // The report's own parser gets the same bytes directly, without the file, and its limits
        // are checked apart from those of the list: at most 55 entries, with codes of at most two
        // characters.
        const auto states = estimate::StatesFile::parse(fuzz::text(data, size));
        fuzz::check(states.entries.size() <= 55, "more than 55 states kept");
        for (const auto& e : states.entries) fuzz::check(e.code.size() <= 2, "state code \"" + e.code + "\"");
    });
    return 0;
}
