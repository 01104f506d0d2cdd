// The hidden features' compound files: the first byte picks EMISDATA.prn,
// compounds.prn, a trace data file or a combustion data file (*.PRN), the
// rest is the file.
#include "harness.h"
#include "legacy/compound_registry.h"
#include "legacy/fuel_data_loaders.h"
#include "platform/form.h"
#include "platform/list_box.h"

namespace {

// A bare form that owns the two list boxes which the loaders take as arguments, so no real window
// is needed. Each input gets a new one, so the list counts checked below come from that input
// alone.
class Lists : public platform::Form {
public:
    Lists() : Form("frmplants") {}
    platform::ListBox List1{*this, "List1"};
    platform::ListBox List2{*this, "List2"};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static constexpr const char* kNames[] = {"EMISDATA.prn", "compounds.prn", "trace.PRN", "coal1.PRN"};
    // A first byte of 6 gives 6 % 4 = 2, the trace data file.
    const int kind = data[0] % 4;
    const std::string dir = fuzz::folder() + "compounds/";
    std::error_code ec;
    // The emission load saves files into this folder, so it is emptied first; otherwise an
    // emisf.dat left by an earlier input could be read back in place of this one's. With the error
    // code, a failed removal does not throw here, outside guarded.
    std::filesystem::remove_all(dir, ec);
    const std::string path = fuzz::write(std::string("compounds/") + kNames[kind], fuzz::text(data + 1, size - 1));
    auto log = fuzz::fresh_log();
    fuzz::guarded([&] {
        Lists lists;
        legacy::CompoundRegistry registry;
        registry.programdir = dir;
        if (kind == 0) {
            const auto load = legacy::cmdemisf(registry, lists.List1, lists.List2, *log);
            fuzz::check(!load.save_error, "emisf.dat or compound.dat not written");
            fuzz::check(load.count <= legacy::emisf_limit, "more emission lines than the table holds");
            fuzz::check(lists.List1.list_count() <= legacy::compound_limit, "more compounds than the table holds");
            fuzz::check_lines(load.result, *log, 0, path, 1);
            // What was saved reads back whole.
            legacy::CompoundRegistry reread;
            // A second registry makes the count come from the saved file and not from what the
            // first load left in memory. Only the number of records is compared, not their
            // contents.
            reread.programdir = dir;
            const auto back = legacy::loademisf(reread, 1);
            fuzz::check(back.count == load.count, "emisf.dat reads back " + std::to_string(back.count) + " records, " +
                                                      std::to_string(load.count) + " saved");
        } else {
            database::ImportResult r;
            if (kind == 1) {
                // This loader takes the folder, not the path, so it relies on the file having been
                // written under its name in kNames.
                r = legacy::cmdcompdtype(registry, lists.List1, dir, *log);
            } else if (kind == 2) {
                r = legacy::cmdupdatetraceoil(registry, lists.List1, path, *log);
            } else {
                legacy::ConcentrationRanges ranges;
                r = legacy::coalfileload(registry, lists.List1, ranges, path, 46, platform::Progress::none(), *log);
            }
            // The list limit and the log accounting hold alike for the three loaders of this
            // branch; -1 leaves out the recount of the file's data lines.
            fuzz::check(lists.List1.list_count() <= legacy::compound_limit, "more compounds than the table holds");
            fuzz::check_lines(r, *log, 0, path, -1);
        }
    });
    return 0;
}
