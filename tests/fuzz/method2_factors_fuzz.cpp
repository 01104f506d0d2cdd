// The method-2 factor text database2/partfactors.txt, read over the tables
// as they are before an import; the tables it gives save, reload and save
// again to the same bytes.
#include "evaluation/method2_import.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto* tables = fuzz::fresh_tables();
    fuzz::guarded([&] {
        const evaluation::Method2Tables before{tables->partfactors1, tables->partfactors2};
        const auto read = evaluation::read_partfactors(fuzz::text(data, size), before);
        fuzz::check(read.tables.has_value() != !read.error.empty(), "a factor text both taken and refused, or neither");
        if (!read.tables) return;
        tables->partfactors1 = read.tables->partfactors1;
        tables->partfactors2 = read.tables->partfactors2;
        fuzz::check_round_trip(*tables, {database::WorkingFile::partfactors1, database::WorkingFile::partfactors2});
    });
    return 0;
}
