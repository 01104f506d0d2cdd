/*
 * Writes an evaluation set as comma-delimited text and reads such text back under given limits.
 * Reading has two stages: every field is first taken in file order into a local set, then the unit
 * and the list positions are checked against the limits. The set reaches the result only after
 * both stages pass; otherwise the result carries just a message about the first fault met.
 */
#include "evaluation/set_file.h"

#include <cctype>
#include <cmath>

#include "platform/strings.h"
#include "platform/text_input.h"
#include "platform/text_output.h"

namespace evaluation {
namespace {

// Indexed by row, so the order must match that of the rows and of SetFileLimits::configurations.
const std::array<const char*, 4> box_names{"the boiler type", "the particulate control", "the SO2 control",
                                           "the NOx control"};

std::string range_text(int last) { return "-1 to " + std::to_string(last); }

}  // namespace

std::string set_file_text(const EvaluationSet& set) {
    platform::TextOutput out;
    out.write({set.unit, set.newunit});
    for (const SetFileRow& row : set.rows) out.write({row.fuel, row.ppm, row.tons, row.configuration});
    return out.text();
}

SetFileRead read_set_file(std::string_view bytes, const SetFileLimits& limits) {
    platform::CommaReader in{std::string(bytes)};
    SetFileRead result;
    EvaluationSet set;
    int field = 0;
    std::string wrong;  // why a field cannot belong to a set file
    // Takes the next field as a whole number. False with `wrong` set means the field is no number;
    // false with `wrong` empty means the text has run out.
    auto whole = [&](int& into) {
        ++field;
        std::optional<std::string> t = in.text();
        if (!t) return false;
        // A set file writes its whole numbers bare; a field that does not
        // begin with one shows the file is some other text.
        std::size_t start = t->find_first_not_of(" \t");
        char first = start == std::string::npos ? '\0' : (*t)[start];
        if (!(std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '+' || first == '.')) {
            wrong = "its field " + std::to_string(field) + " should be a whole number and reads \"" + *t + "\".";
            return false;
        }
        double r = std::nearbyint(platform::val(*t));
        // Converting a double beyond the range of int is undefined, so a huge value or one that is
        // not a number becomes -1000000000, which the range checks on the unit and the positions
        // then refuse.
        into = std::abs(r) < 1e9 ? static_cast<int>(r) : -1000000000;
        return true;
    };
    auto text = [&](std::string& into) {
        ++field;
        std::optional<std::string> t = in.text();
        if (!t) return false;
        into = std::move(*t);
        return true;
    };
    // The && chain keeps the reads in file order and stops at the first failure, so the field
    // number in the message is that of the failing field.
    bool complete = whole(set.unit) && whole(set.newunit);
    for (SetFileRow& row : set.rows)
        complete = complete && whole(row.fuel) && text(row.ppm) && text(row.tons) && whole(row.configuration);
    if (!complete) {
        if (wrong.empty()) wrong = "it ends before the unit, the mode and the four rows of inputs.";
        result.error = "The file is not an evaluation set file: " + wrong;
        return result;
    }
    if (set.unit < 0 || set.unit > limits.units) {
        result.error = "The evaluation file names unit " + std::to_string(set.unit) +
                       "; the database holds units 1 to " + std::to_string(limits.units) + ".";
        return result;
    }
    for (int i = 0; i < 4; ++i) {
        const SetFileRow& row = set.rows[i];
        std::string place = " in row " + std::to_string(i + 1) + ";";
        // With the default limit of 18 fuels, positions -1 to 17 pass and 18 is refused.
        if (row.fuel < -1 || row.fuel >= limits.fuels) {
            result.error = "The evaluation file gives the fuel position " + std::to_string(row.fuel) + place +
                           " the fuel boxes hold positions " + range_text(limits.fuels - 1) + ".";
            return result;
        }
        if (row.configuration < -1 || row.configuration >= limits.configurations[i]) {
            result.error = "The evaluation file gives " + std::string(box_names[i]) + " the position " +
                           std::to_string(row.configuration) + place + " its box holds positions " +
                           range_text(limits.configurations[i] - 1) + ".";
            return result;
        }
    }
    result.set = std::move(set);
    return result;
}

}  // namespace evaluation
