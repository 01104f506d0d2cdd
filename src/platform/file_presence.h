#pragma once
// Whether a file is there at all, told apart from whether it can be read. A
// reader that takes a missing file for empty must never take a file that is
// there but cannot be read (a link to nothing, a loop of links, a folder, a
// file it may not read) for missing: a save would then drop what it holds.

#include <filesystem>

namespace platform {

// True when nothing at all has the name: no file, folder or link (a link is
// not followed, so a link to nothing is there).
[[nodiscard]] bool name_is_free(const std::filesystem::path& path);

// Creates an empty file where nothing has the name. It never follows a
// link, so a link to nothing stays as it is and no file appears where it
// points. Returns 0, or the errno of the failing call.
[[nodiscard]] int create_empty_file(const std::filesystem::path& path);

}  // namespace platform
