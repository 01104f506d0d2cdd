// An evaluation set file (*.eva). A set the reader takes writes out, reads
// back and writes the same bytes again, unless a text holds a double quote,
// which a set file has no way to write.
#include "evaluation/set_file.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    evaluation::SetFileLimits limits;
    limits.units = 40;
    fuzz::guarded([&] {
        const auto read = evaluation::read_set_file(fuzz::text(data, size), limits);
        fuzz::check(read.set.has_value() != !read.error.empty(), "a set file read both taken and refused, or neither");
        if (!read.set) return;
        for (const auto& row : read.set->rows)
            if (row.ppm.find('"') != std::string::npos || row.tons.find('"') != std::string::npos) return;
        const std::string first = evaluation::set_file_text(*read.set);
        const auto again = evaluation::read_set_file(first, limits);
        fuzz::check(again.set.has_value(), "a saved set file is refused: " + again.error);
        fuzz::check(evaluation::set_file_text(*again.set) == first,
                    "a second save of the set file differs from the first");
    });
    return 0;
}
