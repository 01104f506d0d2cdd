#pragma once
// What the common dialogs are asked and answer. A cancelled dialog answers
// nothing, and the caller keeps what it had preset.

#include <string>

namespace platform {

// An open or save dialog. The filter is the legacy text of description and
// pattern pairs separated by "|" ("Data set files (*.txt)|*.txt"); a text
// without "|" stands for one filter whose patterns are those in its
// parentheses. The filter index counts from 1. A file name holding "*" is a
// pattern the dialog starts with, not a name.
struct FileDialogRequest {
    std::string title;
    std::string file_name;
    std::string filter;
    int filter_index = 0;
    int flags = 0;
    std::string init_dir;
    std::string default_ext;

    friend bool operator==(const FileDialogRequest&, const FileDialogRequest&) = default;
};

inline constexpr int vbPRORPortrait = 1;
inline constexpr int vbPRORLandscape = 2;

// What the printer set-up dialog shows and changes.
struct PrinterSettings {
    int orientation = vbPRORPortrait;
    int copies = 1;

    friend bool operator==(const PrinterSettings&, const PrinterSettings&) = default;
};

}  // namespace platform
