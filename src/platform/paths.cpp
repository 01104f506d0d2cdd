/*
 * Builds paths from names with legacy separators and finds the existing files they mean. The
 * lookup goes through the name part by part, and each entry found becomes the folder for the next,
 * so the resulting path has the spelling used on disk. A directory is read only when the exact
 * spelling does not fit.
 */
#include "platform/paths.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {

namespace {

char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_folded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

// The parts of a name split at backslashes and slashes, empty parts dropped.
std::vector<std::string> name_parts(std::string_view name) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : name) {
        if (c == '\\' || c == '/') {
            if (!part.empty()) parts.push_back(std::move(part));
            // A moved-from string has no specified content, so it is emptied before the next part
            // is collected.
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(std::move(part));
    return parts;
}

bool fits(const std::filesystem::path& p, bool want_folder) {
    // With the error code, an entry that is missing or cannot be examined counts as no match
    // instead of throwing.
    std::error_code ec;
    auto st = std::filesystem::status(p, ec);
    if (ec || !std::filesystem::exists(st)) return false;
    return std::filesystem::is_directory(st) == want_folder;
}

// The entry of `folder` named `part`: exactly, else the first case-folded match.
std::optional<std::string> find_part(const std::string& folder, const std::string& part, bool want_folder) {
    // The folder must be empty or end with "/", because the part is simply appended.
    std::string exact = folder + part;
    if (fits(exact, want_folder)) return exact;
    std::optional<std::string> best;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder.empty() ? std::string(".") : folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string entry = it->path().filename().string();
        // Directory order is unspecified, so the smallest name is kept: asked for "data.txt" with
        // "Data.txt" and "DATA.TXT" present, "DATA.TXT" wins. The name tests come first to spare a
        // status call for every other entry.
        if (!equal_folded(entry, part) || (best && entry >= *best)) continue;
        if (fits(folder + entry, want_folder)) best = entry;
    }
    if (!best) return std::nullopt;
    return folder + *best;
}

}  // namespace

std::string ensure_trailing_separator(std::string_view folder) {
    std::string s(folder);
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}

std::string join_path(std::string_view folder, std::string_view name) {
    std::string s = ensure_trailing_separator(folder);
    std::size_t skip = 0;
    if (!s.empty())
        while (skip < name.size() && (name[skip] == '\\' || name[skip] == '/')) ++skip;
    // With the name's leading separators skipped, "db" and "\a\b.txt" give "db/a/b.txt", not a
    // doubled slash.
    for (char c : name.substr(skip)) s += c == '\\' ? '/' : c;
    return s;
}

std::optional<std::string> find_file_case_insensitive(std::string_view folder, std::string_view name) {
    std::vector<std::string> parts = name_parts(name);
    if (parts.empty()) return std::nullopt;
    std::string path = ensure_trailing_separator(folder);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        bool last = i + 1 == parts.size();
        // A folder once chosen is kept: when the next part is missing in it, a sibling whose name
        // differs only in case is not tried.
        auto found = find_part(path, parts[i], !last);
        if (!found) return std::nullopt;
        path = last ? *found : *found + "/";
    }
    return path;
}

}  // namespace platform
