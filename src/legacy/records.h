#pragma once
// The records of the hidden compound features and their disk layouts: the
// compound registry (compound.dat, 50 bytes), the emission-factor records
// (emisf.dat and emisf2.dat, 72 bytes), the record editor's field
// definitions (172 bytes) and data-set records (572 bytes). Every field is
// encoded at its own offset, as the working files' records are.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "database/record_layouts.h"
#include "database/tables.h"
#include "platform/file_system.h"
#include "platform/io_error.h"

namespace legacy {

using database::Byte;
using database::Integer;
using database::Single;
using database::Text;

// One compound of the registry; element n is record n of compound.dat.
struct compoundrec {
    Text<40> compname;
    Single gasconc = 0;
    std::array<Byte, 4> spare1{};  // never set or read; written back unchanged
    Integer comptype = 0;
    friend bool operator==(const compoundrec&, const compoundrec&) = default;
};

// One emission modification factor of a control device for a compound.
struct emisfrec {
    Text<20> devname;
    Integer spare1 = 0;
    Text<40> compname;
    Single factor = 0;
    Integer devno = 0;
    Integer compno = 0;
    Integer spare2 = 0;
    friend bool operator==(const emisfrec&, const emisfrec&) = default;
};

// A field definition of the record editor. Record k describes field k of
// the data-set record; records 400 to 402 hold the field lists of data sets
// 1 to 3 in `fieldlist` (twenty field numbers of three characters).
struct fielddefrec {
    Text<40> fieldname;
    std::array<Single, 3> numbers{};
    Text<60> fieldlist;
    Text<60> lasttext;
    friend bool operator==(const fielddefrec&, const fielddefrec&) = default;
};

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, compoundrec>
void describe(R& r, V&& v) {
    v("compname", 0, r.compname);
    v("gasconc", 40, r.gasconc);
    v("spare1", 44, r.spare1);
    v("comptype", 48, r.comptype);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, emisfrec>
void describe(R& r, V&& v) {
    v("devname", 0, r.devname);
    v("spare1", 20, r.spare1);
    v("compname", 22, r.compname);
    v("factor", 62, r.factor);
    v("devno", 66, r.devno);
    v("compno", 68, r.compno);
    v("spare2", 70, r.spare2);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, fielddefrec>
void describe(R& r, V&& v) {
    v("fieldname", 0, r.fieldname);
    v("numbers", 40, r.numbers);
    v("fieldlist", 52, r.fieldlist);
    v("lasttext", 112, r.lasttext);
}

// The data-set record: 52 fields packed without gaps. Its fields are
// addressed by number (1 to 52), so the layout is a table rather than a
// struct: a text field holds its characters at full width.
enum class DatasetFieldType { text, single, integer };

struct DatasetField {
    DatasetFieldType type;
    std::size_t offset;
    std::size_t width;  // bytes on disk
};

inline constexpr std::size_t dataset_field_count = 52;
inline constexpr std::size_t dataset_record_length = 572;

// The fields 1 to 52 in element 0 to 51.
[[nodiscard]] const std::array<DatasetField, dataset_field_count>& dataset_layout();

struct datasetrec {
    // Field k in element k - 1: the text of a text field, or the number.
    std::array<std::variant<std::string, Single, Integer>, dataset_field_count> fields;
    datasetrec();
    friend bool operator==(const datasetrec&, const datasetrec&) = default;
};

[[nodiscard]] datasetrec decode_dataset(std::span<const std::uint8_t> bytes);
void encode_dataset(const datasetrec& rec, std::span<std::uint8_t> bytes);

// Record r (from 1) of a file of records of type R; a missing file or a
// record past its end reads as a fresh record (numbers 0, texts NUL), a
// partial last record as far as it goes.
template <class R>
[[nodiscard]] R read_record(const std::filesystem::path& path, std::size_t r);

// The bytes of a file whose records are to be changed: empty when nothing
// has its name. A file that is there but cannot be read gives its error and
// is never taken for empty, since writing it back would drop its records.
[[nodiscard]] platform::IoStatus read_existing(const std::filesystem::path& path, std::string& bytes);

// Replaces record r (from 1) of the file, keeping every other record and
// growing the file with zero bytes as needed. The file is replaced
// atomically; a file that is there but cannot be read is not written. On
// failure the error's `replaced` tells whether the file holds the new record
// all the same (a save whose folder flush failed after the rename).
template <class R>
[[nodiscard]] platform::IoStatus write_record(const std::filesystem::path& path, std::size_t r, const R& rec);

// Records 1 to n of a file in one atomic write; records past n that the file
// held are kept when `keep_tail` is set (and a file that cannot be read is
// then not written), dropped otherwise. The error's `replaced` as for write_record.
template <class R>
[[nodiscard]] platform::IoStatus write_records(const std::filesystem::path& path, std::span<const R> records,
                                               bool keep_tail);

// Every record of the file from record 1 up to `limit` records, a partial
// last one as far as it goes; an empty list for a missing file.
template <class R>
[[nodiscard]] std::vector<R> read_records(const std::filesystem::path& path, std::size_t limit);

}  // namespace legacy

namespace database {
template <>
inline constexpr std::size_t record_length<legacy::compoundrec> = 50;
template <>
inline constexpr std::size_t record_length<legacy::emisfrec> = 72;
template <>
inline constexpr std::size_t record_length<legacy::fielddefrec> = 172;
}  // namespace database
