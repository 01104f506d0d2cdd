#pragma once
// Little-endian field codec for fixed-length records: every field is read and
// written at its own byte offset, so no in-memory layout ever reaches a file.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace platform {

// Reads fields from one record. Reads past the end of the record give 0 and
// NULs, so a short last record loads as far as it goes. With a fixed extent
// (a whole record of known length) the range checks fold away.
template <std::size_t Extent = std::dynamic_extent>
class BasicFieldReader {
public:
    explicit BasicFieldReader(std::span<const std::uint8_t, Extent> record) : record_(record) {}

    [[nodiscard]] std::uint8_t byte(std::size_t offset) const { return at(offset); }
    [[nodiscard]] std::int16_t integer(std::size_t offset) const { return scalar<std::int16_t>(offset); }
    [[nodiscard]] std::int32_t long_integer(std::size_t offset) const { return scalar<std::int32_t>(offset); }
    [[nodiscard]] float single(std::size_t offset) const { return scalar<float>(offset); }
    [[nodiscard]] double double_value(std::size_t offset) const { return scalar<double>(offset); }
    // Reads n consecutive little-endian values of T from `offset` into `out`.
    template <class T>
    void scalars(std::size_t offset, T* out, std::size_t n) const {
        if (std::endian::native == std::endian::little && offset + n * sizeof(T) <= record_.size()) {
            std::memcpy(out, record_.data() + offset, n * sizeof(T));
            return;
        }
        for (std::size_t k = 0; k < n; ++k) out[k] = scalar<T>(offset + k * sizeof(T));
    }
    // Reads a table of `rows` x `cols` little-endian values of T stored from
    // `offset` with its row index varying fastest into the bytes at `out`,
    // which hold it with its column index varying fastest: value (r, c) at
    // offset + (r + rows x c) x sizeof(T) goes to out + (r x cols + c) x
    // sizeof(T).
    template <class T>
    void transposed(std::size_t offset, void* out, std::size_t rows, std::size_t cols) const {
        auto* to = static_cast<std::uint8_t*>(out);
        if (std::endian::native == std::endian::little && offset + rows * cols * sizeof(T) <= record_.size()) {
            const std::uint8_t* from = record_.data() + offset;
            for (std::size_t c = 0; c < cols; ++c)
                for (std::size_t r = 0; r < rows; ++r)
                    std::memcpy(to + (r * cols + c) * sizeof(T), from + (r + rows * c) * sizeof(T), sizeof(T));
            return;
        }
        for (std::size_t c = 0; c < cols; ++c)
            for (std::size_t r = 0; r < rows; ++r) {
                const T v = scalar<T>(offset + (r + rows * c) * sizeof(T));
                std::memcpy(to + (r * cols + c) * sizeof(T), &v, sizeof(T));
            }
    }
    [[nodiscard]] std::string text(std::size_t offset, std::size_t width) const {
        std::string s(width, '\0');
        for (std::size_t i = 0; i < width; ++i) s[i] = static_cast<char>(at(offset + i));
        return s;
    }
    template <std::size_t N>
    void text(std::size_t offset, FixedText<N>& field) const {
        if (offset + N <= record_.size())
            field.set_raw(std::string_view(reinterpret_cast<const char*>(record_.data() + offset), N));
        else
            field.set_raw(text(offset, N));
    }

private:
    [[nodiscard]] std::uint8_t at(std::size_t i) const { return i < record_.size() ? record_[i] : 0; }
    // The little-endian bytes of T at `offset`; bytes past the record read as 0.
    template <class T>
    [[nodiscard]] T scalar(std::size_t offset) const {
        std::uint8_t raw[sizeof(T)];
        if (offset + sizeof(T) <= record_.size()) {
            std::memcpy(raw, record_.data() + offset, sizeof(T));
        } else {
            for (std::size_t i = 0; i < sizeof(T); ++i) raw[i] = at(offset + i);
        }
        if constexpr (std::endian::native == std::endian::big) std::reverse(raw, raw + sizeof(T));
        T value;
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }
    std::span<const std::uint8_t, Extent> record_;
};

using FieldReader = BasicFieldReader<>;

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
        for (int k = 0; k < 4; ++k)
            put(o + static_cast<std::size_t>(k), static_cast<std::uint8_t>((v >> (8 * k)) & 0xff));
    }
    std::span<std::uint8_t> record_;
};

}  // namespace platform
