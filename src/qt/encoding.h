#pragma once
// The one place where text changes encoding: the models hold Windows-1252
// bytes (and file paths in the file system's own bytes), Qt holds Unicode.

#include <QString>
#include <string>
#include <string_view>

namespace qtfront {

// Every byte maps to one character; the five bytes that Windows-1252 leaves
// undefined (81, 8D, 8F, 90, 9D hex) map to the control characters of the
// same number, so that all 256 bytes come back unchanged.
[[nodiscard]] QString to_unicode(std::string_view cp1252);

// The text a window control shows: the legacy controls take their text as a
// NUL-terminated string, so a never-written record field (all NULs) shows as
// an empty item and a text shows up to its first NUL.
[[nodiscard]] QString to_display(std::string_view cp1252);

// A character outside Windows-1252 becomes "?".
[[nodiscard]] std::string to_cp1252(const QString& text);

// File paths are not text: the models keep them as the bytes the file system
// takes, so a folder picked in a dialog is found again whatever its name.
[[nodiscard]] QString from_path(std::string_view path);
[[nodiscard]] std::string to_path(const QString& path);

}  // namespace qtfront
