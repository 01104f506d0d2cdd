#pragma once
// Little-endian field codec for fixed-length records: every field is read and
// written at its own byte offset, so no in-memory layout ever reaches a file.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace platform {

// Reads fields from one record. Reads past the end of the record give 0 and
// NULs, so a short last record loads as far as it goes.
class FieldReader {
public:
    explicit FieldReader(std::span<const std::uint8_t> record) : record_(record) {}

    [[nodiscard]] std::uint8_t byte(std::size_t offset) const { return at(offset); }
    [[nodiscard]] std::int16_t integer(std::size_t offset) const {
        return static_cast<std::int16_t>(at(offset) | (at(offset + 1) << 8));
    }
    [[nodiscard]] std::int32_t long_integer(std::size_t offset) const {
        return static_cast<std::int32_t>(u32(offset));
    }
    [[nodiscard]] float single(std::size_t offset) const {
        std::uint32_t bits = u32(offset);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    [[nodiscard]] double double_value(std::size_t offset) const {
        std::uint64_t bits = static_cast<std::uint64_t>(u32(offset)) |
                             (static_cast<std::uint64_t>(u32(offset + 4)) << 32);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    [[nodiscard]] std::string text(std::size_t offset, std::size_t width) const {
        std::string s(width, '\0');
        for (std::size_t i = 0; i < width; ++i) s[i] = static_cast<char>(at(offset + i));
        return s;
    }
    template <std::size_t N>
    void text(std::size_t offset, FixedText<N>& field) const {
        field.set_raw(text(offset, N));
    }

private:
    [[nodiscard]] std::uint8_t at(std::size_t i) const { return i < record_.size() ? record_[i] : 0; }
    [[nodiscard]] std::uint32_t u32(std::size_t o) const {
        return static_cast<std::uint32_t>(at(o)) | (static_cast<std::uint32_t>(at(o + 1)) << 8) |
               (static_cast<std::uint32_t>(at(o + 2)) << 16) | (static_cast<std::uint32_t>(at(o + 3)) << 24);
    }
    std::span<const std::uint8_t> record_;
};

// Writes fields into one record of fixed length.
class FieldWriter {
public:
    explicit FieldWriter(std::span<std::uint8_t> record) : record_(record) {}

    void byte(std::size_t offset, std::uint8_t v) { put(offset, v); }
    void integer(std::size_t offset, std::int16_t v) {
        auto u = static_cast<std::uint16_t>(v);
        put(offset, static_cast<std::uint8_t>(u & 0xff));
        put(offset + 1, static_cast<std::uint8_t>(u >> 8));
    }
    void long_integer(std::size_t offset, std::int32_t v) { u32(offset, static_cast<std::uint32_t>(v)); }
    void single(std::size_t offset, float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        u32(offset, bits);
    }
    void double_value(std::size_t offset, double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        u32(offset, static_cast<std::uint32_t>(bits & 0xffffffffu));
        u32(offset + 4, static_cast<std::uint32_t>(bits >> 32));
    }
    // Writes exactly `width` bytes: the text cut or padded with blanks.
    void text(std::size_t offset, std::size_t width, std::string_view s) {
        for (std::size_t i = 0; i < width; ++i) put(offset + i, static_cast<std::uint8_t>(i < s.size() ? s[i] : ' '));
    }
    template <std::size_t N>
    void text(std::size_t offset, const FixedText<N>& field) {
        std::string_view v = field.view();
        for (std::size_t i = 0; i < N; ++i) put(offset + i, static_cast<std::uint8_t>(v[i]));
    }

private:
    void put(std::size_t i, std::uint8_t v) {
        if (i < record_.size()) record_[i] = v;
    }
    void u32(std::size_t o, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) put(o + static_cast<std::size_t>(k), static_cast<std::uint8_t>((v >> (8 * k)) & 0xff));
    }
    std::span<std::uint8_t> record_;
};

}  // namespace platform
