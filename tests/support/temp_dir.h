#pragma once
// A fresh temporary folder for one test, removed with everything in it.

#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    // The folder as a text ending with a separator, as the program folders are kept.
    [[nodiscard]] std::string folder() const { return path_.string() + "/"; }
    // Writes a file below the folder, creating subfolders as needed.
    void write(std::string_view name, std::string_view bytes) const;
    [[nodiscard]] std::string read(std::string_view name) const;

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
