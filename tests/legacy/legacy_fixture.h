#pragma once
// What the tests of the hidden compound features share: the main window's
// lists they work on, the fixture files and the expected bytes of records.

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "database/error_log.h"
#include "platform/common_dialog.h"
#include "platform/form.h"
#include "platform/list_box.h"

namespace legacytest {

// The lists of the main window that the hidden features fill and read.
class ListsForm : public platform::Form {
public:
    ListsForm() : Form("frmplants") {}
    platform::ListBox List1{*this, "List1"};
    platform::ListBox List2{*this, "List2"};
    platform::ListBox List3{*this, "List3"};
    platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};
};

inline std::string fixture_path(std::string_view name) {
    return std::string(QUENTAR_FIXTURES) + "/legacy/" + std::string(name);
}

inline std::string fixture(std::string_view name) {
    std::ifstream in(fixture_path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> items(const platform::ListBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.list_count(); ++i) out.push_back(list.list(i));
    return out;
}

// The lines the log was given, as texts.
inline std::vector<std::string> log_lines(const database::ErrorLog& log) {
    return std::vector<std::string>(log.lines().begin(), log.lines().end());
}

// Expected record bytes, written out field by field in the test itself.
struct Bytes {
    std::string b;
    Bytes& text(std::string_view s, std::size_t width) {
        std::string t(s.substr(0, width));
        t.resize(width, ' ');
        b += t;
        return *this;
    }
    Bytes& i16(int v) {
        const auto u = static_cast<std::uint16_t>(v);
        b += static_cast<char>(u & 0xff);
        b += static_cast<char>(u >> 8);
        return *this;
    }
    Bytes& f32(float v) {
        const auto u = std::bit_cast<std::uint32_t>(v);
        for (int k = 0; k < 4; ++k) b += static_cast<char>((u >> (8 * k)) & 0xff);
        return *this;
    }
    Bytes& zeros(std::size_t n) {
        b.append(n, '\0');
        return *this;
    }
};

}  // namespace legacytest
