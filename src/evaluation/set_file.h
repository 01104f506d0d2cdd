#pragma once
// Evaluation set files (*.eva): the unit, the new-unit flag and four rows of
// the window's inputs, each row a fuel box's list position, its ppm and tons
// texts (quoted, as the boxes show them) and the list position of the
// evaluation box of the same index (boiler type, particulate, SO2, NOx).
// Five comma-delimited lines, each ending in CR LF.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace evaluation {

struct SetFileRow {
    int fuel = 1;  // fuel box list position
    std::string ppm;
    std::string tons;
    int configuration = 0;  // list position of the evaluation box of this index
    friend bool operator==(const SetFileRow&, const SetFileRow&) = default;
};

struct EvaluationSet {
    int unit = 0;
    int newunit = 0;
    std::array<SetFileRow, 4> rows;
    friend bool operator==(const EvaluationSet&, const EvaluationSet&) = default;
};

// The file's bytes.
[[nodiscard]] std::string set_file_text(const EvaluationSet& set);

// What a file may hold: units 0 (taken as 1) to `units`, list positions -1
// (none) to the count of each box less one.
struct SetFileLimits {
    int units = 0;
    int fuels = 18;
    std::array<int, 4> configurations{5, 21, 12, 6};
};

struct SetFileRead {
    std::optional<EvaluationSet> set;
    std::string error;  // why the file was refused, for a message box
};

// Reads the whole file before anything uses it: fields separated by commas
// or line ends, quoted texts unquoted, whole numbers read as numbers and
// rounded. Too few fields or a whole-number field that does not begin with a
// number ("The file is not an evaluation set file: ..."), a position or a
// unit out of range refuse the file.
[[nodiscard]] SetFileRead read_set_file(std::string_view bytes, const SetFileLimits& limits);

}  // namespace evaluation
