// The working-file load with one file replaced by the input: the first byte
// picks the file (in load order), the rest is its bytes. Whatever was loaded
// saves, reloads and saves again to the same bytes.
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto file = database::load_order[data[0] % database::load_order.size()];
    const std::string name(database::file_name(file));
    const std::string dir = fuzz::folder() + "load/";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    fuzz::write("load/" + name, fuzz::text(data + 1, size - 1));
    auto tables = fuzz::fresh_tables();
    fuzz::guarded([&] {
        const auto report = database::load_file(file, dir, *tables);
        for (const auto& issue : report.issues)
            fuzz::check(
                issue.kind != database::LoadIssueKind::missing && issue.kind != database::LoadIssueKind::unreadable,
                "a regular file was not read: " + issue.message());
        (void)database::disagreements(report);
        (void)database::save_would_drop(*tables);
        fuzz::check_round_trip(*tables, {file});
    });
    return 0;
}
