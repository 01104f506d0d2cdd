/*
 * Converts records between fixed-length disk bytes and their in-memory form, and reads and saves
 * files of them. A data-set record goes through one layout table that its constructor, decoder and
 * encoder walk together, so a field's type and position are stated once. The registry,
 * emission-factor and field-definition records go through database::decode and database::encode
 * instead. A change to a file loads its bytes, overlays the encoded records in memory and saves
 * the whole in one step.
 */
#include "legacy/records.h"

#include <algorithm>

#include "platform/field_codec.h"
#include "platform/file_presence.h"
#include "platform/record_file.h"

namespace legacy {

// The table is built at compile time and has static storage, so the reference stays valid for the
// whole run. Element i describes field i + 1.
const std::array<DatasetField, dataset_field_count>& dataset_layout() {
    // Field widths in disk order; the offsets follow from packing them.
    static constexpr auto table = [] {
        using T = DatasetFieldType;
        // The order is the disk format: a changed width moves every later field. A single must
        // stay 4 bytes and an integer 2, because the decoder passes only the offset for numbers.
        constexpr std::array<std::pair<T, std::size_t>, dataset_field_count> kinds{{
            {T::text, 25},  {T::text, 25},  {T::text, 25},   {T::text, 25},   {T::text, 25},    // 1-5
            {T::text, 2},   {T::text, 2},   {T::text, 20},   {T::text, 3},    {T::text, 4},     // 6-10
            {T::text, 5},   {T::text, 10},  {T::text, 10},   {T::single, 4},  {T::single, 4},   // 11-15
            {T::text, 8},   {T::text, 8},   {T::text, 8},    {T::text, 8},    {T::integer, 2},  // 16-20
            {T::text, 20},  {T::text, 20},  {T::text, 15},   {T::text, 15},   {T::single, 4},   // 21-25
            {T::text, 15},  {T::text, 15},  {T::text, 15},   {T::single, 4},  {T::text, 15},    // 26-30
            {T::text, 15},  {T::single, 4}, {T::single, 4},  {T::single, 4},  {T::single, 4},   // 31-35
            {T::single, 4}, {T::single, 4}, {T::integer, 2}, {T::integer, 2}, {T::text, 20},    // 36-40
            {T::single, 4}, {T::single, 4}, {T::single, 4},  {T::single, 4},  {T::single, 4},   // 41-45
            {T::text, 20},  {T::text, 20},  {T::text, 20},   {T::text, 20},   {T::text, 20},    // 46-50
            {T::text, 8},   {T::text, 20},                                                      // 51-52
        }};
        std::array<DatasetField, dataset_field_count> fields{};
        std::size_t offset = 0;
        // Each field starts where the one before it ends. Fields 1 to 5 take 5 x 25 = 125 bytes,
        // so field 6 starts at 125, field 7 at 127 and field 8 at 129.
        for (std::size_t i = 0; i < dataset_field_count; ++i) {
            fields[i] = {kinds[i].first, offset, kinds[i].second};
            offset += kinds[i].second;
        }
        return fields;
    }();
    // Stops the build when the widths no longer add up to the record length: field 52 starts at
    // 552 and is 20 wide, which gives 572.
    static_assert(table.back().offset + table.back().width == dataset_record_length);
    return table;
}

// Puts the layout's type into each variant. Without this a number field would hold an empty
// string, and encode_dataset would write it as text. Fresh texts are NULs at full width, not
// blanks.
datasetrec::datasetrec() {
    const auto& layout = dataset_layout();
    for (std::size_t i = 0; i < dataset_field_count; ++i) {
        switch (layout[i].type) {
            case DatasetFieldType::text: fields[i] = std::string(layout[i].width, '\0'); break;
            case DatasetFieldType::single: fields[i] = Single{0}; break;
            case DatasetFieldType::integer: fields[i] = Integer{0}; break;
        }
    }
}

datasetrec decode_dataset(std::span<const std::uint8_t> bytes) {
    datasetrec rec;
    platform::FieldReader in(bytes);
    const auto& layout = dataset_layout();
    for (std::size_t i = 0; i < dataset_field_count; ++i) {
        const DatasetField& f = layout[i];
        switch (f.type) {
            case DatasetFieldType::text: rec.fields[i] = in.text(f.offset, f.width); break;
            case DatasetFieldType::single: rec.fields[i] = in.single(f.offset); break;
            case DatasetFieldType::integer: rec.fields[i] = in.integer(f.offset); break;
        }
    }
    return rec;
}

void encode_dataset(const datasetrec& rec, std::span<std::uint8_t> bytes) {
    platform::FieldWriter out(bytes);
    const auto& layout = dataset_layout();
    for (std::size_t i = 0; i < dataset_field_count; ++i) {
        const DatasetField& f = layout[i];
        // The branch follows the type the variant holds, not the layout's, so whoever sets a field
        // must keep its type. A text is cut or filled with blanks to its width: "AB" in field 10,
        // 4 wide, becomes A, B and two blanks.
        if (const auto* s = std::get_if<std::string>(&rec.fields[i])) {
            // A text holds its characters as they are, NULs included.
            for (std::size_t k = 0; k < f.width; ++k)
                out.byte(f.offset + k, k < s->size() ? static_cast<std::uint8_t>((*s)[k]) : ' ');
        } else if (const auto* x = std::get_if<Single>(&rec.fields[i])) {
            out.single(f.offset, *x);
        } else {
            out.integer(f.offset, std::get<Integer>(rec.fields[i]));
        }
    }
}

template <class R>
R read_record(const std::filesystem::path& path, std::size_t r) {
    // The file is loaded anew on each call; read_records loads once and suits a walk over many
    // records.
    constexpr std::size_t length = database::record_length<R>;
    platform::RecordFile file = platform::RecordFile::load(path, length);
    return database::decode<R>(file.record(r));
}

namespace {

// Saves the bytes as the whole file. A failed save leaves the old file,
// except one whose folder flush failed after the rename: what the file holds
// afterwards tells which, and that is what the caller reports.

void put_record(std::string& bytes, std::size_t index, std::span<const std::uint8_t> encoded) {
    // The index counts from 0, and the string is overwritten without growing, so the caller must
    // have sized it first. Index 2 with 50-byte records covers bytes 100 to 149.
    std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<std::ptrdiff_t>(index * encoded.size()));
}

// The array starts as zeros, so a byte that the encoding leaves alone is saved as 0.
template <class R>
std::array<std::uint8_t, database::record_length<R>> encoded(const R& rec) {
    std::array<std::uint8_t, database::record_length<R>> out{};
    database::encode(rec, std::span<std::uint8_t>(out));
    return out;
}

}  // namespace

platform::IoStatus read_existing(const std::filesystem::path& path, std::string& bytes) {
    bytes.clear();
    // A free name counts as success with no bytes, which lets the first save create the file. An
    // empty status means success, so callers return early on a status that holds a value.
    if (platform::name_is_free(path)) return std::nullopt;
    return platform::read_regular_file(path, bytes);
}

template <class R>
platform::IoStatus write_record(const std::filesystem::path& path, std::size_t r, const R& rec) {
    constexpr std::size_t length = database::record_length<R>;
    std::string bytes;
    if (platform::IoStatus unreadable = read_existing(path, bytes)) return unreadable;
    // Only grows, so the records after r survive. Record 3 of a 60-byte compound file needs 150
    // bytes: the rest of record 2 is filled with zeros and record 3 then takes bytes 100 to 149. r
    // must be at least 1, since r - 1 is unsigned.
    if (bytes.size() < r * length) bytes.resize(r * length, '\0');
    put_record(bytes, r - 1, encoded(rec));
    return platform::atomic_save(path, bytes);
}

template <class R>
platform::IoStatus write_records(const std::filesystem::path& path, std::span<const R> records, bool keep_tail) {
    constexpr std::size_t length = database::record_length<R>;
    std::string bytes;
    if (keep_tail) {
        if (platform::IoStatus unreadable = read_existing(path, bytes)) return unreadable;
    }
    // Two 72-byte records saved over a 216-byte file leave 216 bytes and the old record 3 with
    // `keep_tail`, and 144 bytes without it. Without it the old file is not read at all, so its
    // being unreadable does not stop the save here.
    bytes.resize(keep_tail ? std::max(bytes.size(), records.size() * length) : records.size() * length, '\0');
    for (std::size_t i = 0; i < records.size(); ++i) put_record(bytes, i, encoded(records[i]));
    return platform::atomic_save(path, bytes);
}

template <class R>
std::vector<R> read_records(const std::filesystem::path& path, std::size_t limit) {
    constexpr std::size_t length = database::record_length<R>;
    platform::RecordFile file = platform::RecordFile::load(path, length);
    std::vector<R> out;
    for (std::size_t r = 1; r <= file.record_count() && r <= limit; ++r)
        out.push_back(database::decode<R>(file.record(r)));
    return out;
}

// The templates are defined in this source file, so other sources can link only to the
// combinations listed here. A new record type needs its line here as well as its record_length.
template compoundrec read_record<compoundrec>(const std::filesystem::path&, std::size_t);
template emisfrec read_record<emisfrec>(const std::filesystem::path&, std::size_t);
template fielddefrec read_record<fielddefrec>(const std::filesystem::path&, std::size_t);
template platform::IoStatus write_record<compoundrec>(const std::filesystem::path&, std::size_t, const compoundrec&);
template platform::IoStatus write_records<compoundrec>(const std::filesystem::path&, std::span<const compoundrec>,
                                                       bool);
template platform::IoStatus write_records<emisfrec>(const std::filesystem::path&, std::span<const emisfrec>, bool);
template std::vector<emisfrec> read_records<emisfrec>(const std::filesystem::path&, std::size_t);
template std::vector<fielddefrec> read_records<fielddefrec>(const std::filesystem::path&, std::size_t);

}  // namespace legacy
