#pragma once
// File names as the program builds them: a folder text ending with the
// separator followed by a name that may hold legacy backslashes
// ("database2\partfactors.txt"). Stored file names match without regard to
// case, and the data files come in mixed case, so lookups fold case.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The folder with "/" appended when it does not end with one. An empty folder
// stays empty (the current folder), never the root.
[[nodiscard]] std::string ensure_trailing_separator(std::string_view folder);

// The folder, its separator, and the name with each backslash turned into "/".
// The folder is taken as it is: only the name carries legacy separators.
[[nodiscard]] std::string join_path(std::string_view folder, std::string_view name);

// The path of an existing file `name` (backslashes allowed) below `folder`,
// each part of the name matched exactly when it exists, else without regard
// to ASCII case; among several such matches the first in byte order wins. The
// last part must not be a folder. No value when there is no such file; a
// writer then uses `join_path` for a new file:
//   find_file_case_insensitive(folder, name).value_or(join_path(folder, name))
[[nodiscard]] std::optional<std::string> find_file_case_insensitive(std::string_view folder, std::string_view name);

}  // namespace platform
