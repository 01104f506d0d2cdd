#pragma once
// A text field of fixed width, as the working-file records hold them.
// Assignment cuts or pads with blanks; a never-written field holds NULs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t width = N;

    FixedText() { chars_.fill('\0'); }
    FixedText(std::string_view text) { assign(text); }  // NOLINT: assignment semantics are the point

    // Cuts the text after N characters or pads it on the right with blanks.
    void assign(std::string_view text) {
        const std::size_t n = text.size() < N ? text.size() : N;
        const char* const from = text.data();
        if (std::less<const char*>{}(from, chars_.data()) || !std::less<const char*>{}(from, chars_.data() + N)) {
            // The blanks over the whole width first: a fill of a fixed size
            // costs a few stores.
            chars_.fill(' ');
            if (n != 0) std::memcpy(chars_.data(), from, n);
        } else {
            // A text that views this field itself.
            std::memmove(chars_.data(), from, n);
            std::memset(chars_.data() + n, ' ', N - n);
        }
    }
    FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }

    // Puts back the exact characters, NULs included (a field read from disk).
    void set_raw(std::string_view bytes) {
        std::size_t n = bytes.size() < N ? bytes.size() : N;
        std::memcpy(chars_.data(), bytes.data(), n);
        std::memset(chars_.data() + n, 0, N - n);
    }
    // Fills the field with NULs, as a never-written field.
    void clear() { chars_.fill('\0'); }

    // All N characters, NULs and padding included.
    [[nodiscard]] std::string str() const { return std::string(chars_.data(), N); }
    [[nodiscard]] std::string_view view() const { return std::string_view(chars_.data(), N); }
    [[nodiscard]] char operator[](std::size_t i) const { return chars_[i]; }

    // True when any character is a NUL, as in a field never written: eight
    // characters at a time, as a writer asks this of every field it shows.
    [[nodiscard]] bool has_nul() const {
        if constexpr (N < 8) {
            for (char c : chars_)
                if (c == '\0') return true;
            return false;
        } else {
            // A word holds a zero byte where subtracting 1 from each byte
            // borrows out of a byte whose top bit was clear.
            auto zero_byte = [this](std::size_t at) {
                std::uint64_t word;
                std::memcpy(&word, chars_.data() + at, 8);
                return ((word - 0x0101010101010101) & ~word & 0x8080808080808080) != 0;
            };
            for (std::size_t at = 0; at + 8 <= N; at += 8)
                if (zero_byte(at)) return true;
            return N % 8 != 0 && zero_byte(N - 8);
        }
    }

    // True when only blanks remain after trimming; a NUL field is not empty.
    [[nodiscard]] bool empty() const {
        for (char c : chars_)
            if (c != ' ') return false;
        return true;
    }

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    std::array<char, N> chars_;
};

}  // namespace platform
