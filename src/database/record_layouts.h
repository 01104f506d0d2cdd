#pragma once
// The disk layout of every working-file record: packed little-endian fields
// at fixed byte offsets. Each record's fields are described once, in
// `describe`, with their offsets; the layout table, the encoder and the
// decoder all come from that one description, so they cannot drift apart.
// Arrays are stored with their first index varying fastest, as the working
// files keep them: plant mercury(m, j) lies at 279 + 4 x (m + 13 x j).

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "database/tables.h"
#include "platform/field_codec.h"

namespace database {

enum class FieldType { byte, integer, single, text };

// One field of a record on disk: `width` is its whole size in bytes and
// `count` the number of elements (1 for a plain field, n for an array).
struct FieldSpec {
    std::string_view name;
    std::size_t offset;
    FieldType type;
    std::size_t width;
    std::size_t count;
};

// Record length on disk of each record type.
template <class R>
inline constexpr std::size_t record_length = 0;
template <>
inline constexpr std::size_t record_length<idfuelrec> = 36;
template <>
inline constexpr std::size_t record_length<idplantrec> = 112;
template <>
inline constexpr std::size_t record_length<idunitrec> = 17;
template <>
inline constexpr std::size_t record_length<unitcrec> = 93;
template <>
inline constexpr std::size_t record_length<plantrec> = 873;
template <>
inline constexpr std::size_t record_length<ownerrec> = 143;
template <>
inline constexpr std::size_t record_length<operatorrec> = 235;
template <>
inline constexpr std::size_t record_length<measrec> = 32;
template <>
inline constexpr std::size_t record_length<unitcoalrec> = 62;
template <>
inline constexpr std::size_t record_length<coalsupplyrec> = 82;
template <>
inline constexpr std::size_t record_length<binindexrec> = 57;
template <>
inline constexpr std::size_t record_length<testrec> = 90;
template <>
inline constexpr std::size_t record_length<emfactorrec> = 57;
template <>
inline constexpr std::size_t record_length<partfactors1rec> = 16;
template <>
inline constexpr std::size_t record_length<partfactors2rec> = 24;

// The field descriptions. V is called as v(name, offset, field) for every
// field in disk order; R is the record or a const record.
template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, idfuelrec>
void describe(R& r, V&& v) {
    v("fuelindex", 0, r.fuelindex);
    v("name", 1, r.name);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, idplantrec>
void describe(R& r, V&& v) {
    v("pfcode", 0, r.pfcode);
    v("name", 20, r.name);
    v("units", 40, r.units);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, idunitrec>
void describe(R& r, V&& v) {
    v("plantno", 0, r.plantno);
    v("unitname", 2, r.unitname);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, unitcrec>
void describe(R& r, V&& v) {
    v("ownerno", 0, r.ownerno);
    v("operatorno", 2, r.operatorno);
    v("plantno", 4, r.plantno);
    v("otherfuel", 6, r.otherfuel);
    v("lignite", 8, r.lignite);
    v("bituminous", 9, r.bituminous);
    v("subbituminous", 10, r.subbituminous);
    v("anthracite", 11, r.anthracite);
    v("plantpos", 12, r.plantpos);
    v("boilerid", 13, r.boilerid);
    v("mw", 38, r.mw);
    v("spare1", 42, r.spare1);
    v("spare2", 46, r.spare2);
    v("boilerspec", 50, r.boilerspec);
    v("pmspec", 51, r.pmspec);
    v("scrubspec", 52, r.scrubspec);
    v("noxspec", 53, r.noxspec);
    v("boiler", 54, r.boiler);
    v("pm", 55, r.pm);
    v("so2", 56, r.so2);
    v("spare3", 57, r.spare3);
    v("description", 58, r.description);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, plantrec>
void describe(R& r, V&& v) {
    v("index", 0, r.index);
    v("name", 2, r.name);
    v("street1", 52, r.street1);
    v("street2", 77, r.street2);
    v("state", 92, r.state);
    v("street3", 97, r.street3);
    v("street5", 122, r.street5);
    v("spare1", 142, r.spare1);
    v("street6", 144, r.street6);
    v("spare2", 156, r.spare2);
    v("mail1", 160, r.mail1);
    v("mail2", 185, r.mail2);
    v("mail3", 200, r.mail3);
    v("mail4", 225, r.mail4);
    v("mail5", 227, r.mail5);
    v("mail6", 247, r.mail6);
    v("latitude", 259, r.latitude);
    v("longitude", 269, r.longitude);
    v("mercury", 279, r.mercury);
    v("fuelno", 851, r.fuelno);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, ownerrec>
void describe(R& r, V&& v) {
    v("index", 0, r.index);
    v("name", 2, r.name);
    v("operatorname", 37, r.operatorname);
    v("info1", 62, r.info1);
    v("info2", 74, r.info2);
    v("info3", 99, r.info3);
    v("info4", 111, r.info4);
    v("info5", 131, r.info5);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, operatorrec>
void describe(R& r, V&& v) {
    v("name", 0, r.name);
    v("street1", 25, r.street1);
    v("street2", 50, r.street2);
    v("street3", 65, r.street3);
    v("street4", 90, r.street4);
    v("street5", 95, r.street5);
    v("spare1", 115, r.spare1);
    v("street6", 117, r.street6);
    v("spare2", 129, r.spare2);
    v("mail1", 133, r.mail1);
    v("mail2", 158, r.mail2);
    v("mail3", 173, r.mail3);
    v("mail4", 198, r.mail4);
    v("mail5", 203, r.mail5);
    v("mail6", 223, r.mail6);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, measrec>
void describe(R& r, V&& v) {
    v("plantno", 0, r.plantno);
    v("year", 2, r.year);
    v("month", 4, r.month);
    v("fuel", 6, r.fuel);
    v("col14", 8, r.col14);
    v("col16", 12, r.col16);
    v("mercury", 16, r.mercury);
    v("spare1", 20, r.spare1);
    v("col19", 24, r.col19);
    v("ndflag", 28, r.ndflag);
    v("unused", 29, r.unused);
    v("ndflag19", 31, r.ndflag19);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, unitcoalrec>
void describe(R& r, V&& v) {
    v("lastunit", 0, r.lastunit);
    v("fuel", 2, r.fuel);
    v("conc", 12, r.conc);
    v("burn", 32, r.burn);
    v("count", 52, r.count);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, coalsupplyrec>
void describe(R& r, V&& v) {
    v("name1", 0, r.name1);
    v("name2", 20, r.name2);
    v("name3", 40, r.name3);
    v("fueltype", 60, r.fueltype);
    v("sulfur", 62, r.sulfur);
    v("btu", 66, r.btu);
    v("ash", 70, r.ash);
    v("mercury", 74, r.mercury);
    v("chlorine", 78, r.chlorine);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, binindexrec>
void describe(R& r, V&& v) {
    v("efactor", 0, r.efactor);
    v("specpart", 4, r.specpart);
    v("specoxid", 8, r.specoxid);
    v("specelem", 12, r.specelem);
    v("testname", 16, r.testname);
    v("testunit", 36, r.testunit);
    v("testcode", 38, r.testcode);
    v("testline", 40, r.testline);
    v("testfuel", 41, r.testfuel);
    v("spare1", 43, r.spare1);
    v("spare2", 47, r.spare2);
    v("Code", 48, r.Code);
    v("unitcode", 51, r.unitcode);
    v("unitfuel", 52, r.unitfuel);
    v("unitboiler", 54, r.unitboiler);
    v("unitpm", 55, r.unitpm);
    v("unitso2", 56, r.unitso2);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, testrec>
void describe(R& r, V&& v) {
    v("testtype", 0, r.testtype);
    v("unittype", 1, r.unittype);
    v("testsite", 2, r.testsite);
    v("runid", 22, r.runid);
    v("burnrate", 26, r.burnrate);
    v("col5", 30, r.col5);
    v("sulfur", 34, r.sulfur);
    v("hgcoal", 38, r.hgcoal);
    v("o2in", 42, r.o2in);
    v("gasrate", 46, r.gasrate);
    v("col12", 50, r.col12);
    v("col13", 54, r.col13);
    v("o2out", 58, r.o2out);
    v("hgpartin", 62, r.hgpartin);
    v("hgoxin", 66, r.hgoxin);
    v("hgelemin", 70, r.hgelemin);
    v("hgpartout", 74, r.hgpartout);
    v("hgoxout", 78, r.hgoxout);
    v("hgelemout", 82, r.hgelemout);
    v("hgmethod", 86, r.hgmethod);
    v("fuelnumber", 88, r.fuelnumber);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, emfactorrec>
void describe(R& r, V&& v) {
    v("efname", 0, r.efname);
    v("efpart", 25, r.efpart);
    v("efoxid", 29, r.efoxid);
    v("efelem", 33, r.efelem);
    v("eftotal", 37, r.eftotal);
    v("ntests", 41, r.ntests);
    v("sdpart", 45, r.sdpart);
    v("sdoxid", 49, r.sdoxid);
    v("sdelem", 53, r.sdelem);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, partfactors1rec>
void describe(R& r, V&& v) {
    v("boilerkey", 0, r.boilerkey);
    v("noxkey", 1, r.noxkey);
    v("controlkey", 2, r.controlkey);
    v("fuelkey", 3, r.fuelkey);
    v("specpart", 4, r.specpart);
    v("specoxid", 8, r.specoxid);
    v("specelem", 12, r.specelem);
}

template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, partfactors2rec>
void describe(R& r, V&& v) {
    v("devname", 0, r.devname);
    v("effpart", 12, r.effpart);
    v("effoxid", 16, r.effoxid);
    v("effelem", 20, r.effelem);
}

namespace layout_detail {

template <class T>
struct Scalar;
template <>
struct Scalar<Byte> {
    static constexpr FieldType type = FieldType::byte;
    static constexpr std::size_t size = 1;
};
template <>
struct Scalar<Integer> {
    static constexpr FieldType type = FieldType::integer;
    static constexpr std::size_t size = 2;
};
template <>
struct Scalar<Single> {
    static constexpr FieldType type = FieldType::single;
    static constexpr std::size_t size = 4;
};

template <class Reader>
void read_scalar(const Reader& in, std::size_t o, Byte& x) {
    x = in.byte(o);
}
template <class Reader>
void read_scalar(const Reader& in, std::size_t o, Integer& x) {
    x = in.integer(o);
}
template <class Reader>
void read_scalar(const Reader& in, std::size_t o, Single& x) {
    x = in.single(o);
}
inline void write_scalar(platform::FieldWriter& out, std::size_t o, Byte x) { out.byte(o, x); }
inline void write_scalar(platform::FieldWriter& out, std::size_t o, Integer x) { out.integer(o, x); }
inline void write_scalar(platform::FieldWriter& out, std::size_t o, Single x) { out.single(o, x); }

// Collects the layout table.
struct Collector {
    std::vector<FieldSpec>& fields;
    template <class T>
    void operator()(std::string_view name, std::size_t offset, const T&) {
        fields.push_back({name, offset, Scalar<T>::type, Scalar<T>::size, 1});
    }
    template <std::size_t N>
    void operator()(std::string_view name, std::size_t offset, const Text<N>&) {
        fields.push_back({name, offset, FieldType::text, N, 1});
    }
    template <class T, std::size_t N>
    void operator()(std::string_view name, std::size_t offset, const std::array<T, N>&) {
        fields.push_back({name, offset, Scalar<T>::type, Scalar<T>::size * N, N});
    }
    template <class T, std::size_t C, std::size_t N>
    void operator()(std::string_view name, std::size_t offset, const std::array<std::array<T, C>, N>&) {
        fields.push_back({name, offset, Scalar<T>::type, Scalar<T>::size * C * N, C * N});
    }
};

template <class Reader>
struct Decoder {
    const Reader& in;
    template <class T>
    void operator()(std::string_view, std::size_t offset, T& x) {
        read_scalar(in, offset, x);
    }
    template <std::size_t N>
    void operator()(std::string_view, std::size_t offset, Text<N>& x) {
        in.text(offset, x);
    }
    template <class T, std::size_t N>
    void operator()(std::string_view, std::size_t offset, std::array<T, N>& a) {
        static_assert(Scalar<T>::size == sizeof(T));
        in.scalars(offset, a.data(), N);
    }
    // a[i][j] lies at offset + size x (i + N x j): the first index varies fastest.
    template <class T, std::size_t C, std::size_t N>
    void operator()(std::string_view, std::size_t offset, std::array<std::array<T, C>, N>& a) {
        static_assert(Scalar<T>::size == sizeof(T) && sizeof(a) == sizeof(T) * C * N);
        in.template transposed<T>(offset, &a, N, C);
    }
};

struct Encoder {
    platform::FieldWriter& out;
    template <class T>
    void operator()(std::string_view, std::size_t offset, const T& x) {
        write_scalar(out, offset, x);
    }
    template <std::size_t N>
    void operator()(std::string_view, std::size_t offset, const Text<N>& x) {
        out.text(offset, x);
    }
    template <class T, std::size_t N>
    void operator()(std::string_view, std::size_t offset, const std::array<T, N>& a) {
        for (std::size_t k = 0; k < N; ++k) write_scalar(out, offset + Scalar<T>::size * k, a[k]);
    }
    template <class T, std::size_t C, std::size_t N>
    void operator()(std::string_view, std::size_t offset, const std::array<std::array<T, C>, N>& a) {
        for (std::size_t j = 0; j < C; ++j)
            for (std::size_t i = 0; i < N; ++i) write_scalar(out, offset + Scalar<T>::size * (i + N * j), a[i][j]);
    }
};

// A stretch of bytes that lies alike in the record on disk and in the
// struct in memory, so that it is read with one copy.
struct CopyRun {
    std::size_t disk;
    std::size_t mem;
    std::size_t size;
};

// How a whole record is read on a little-endian machine: the runs, and
// whether the record is one run that starts both (the struct is the record).
struct CopyPlan {
    std::vector<CopyRun> runs;
    bool whole = false;
};

// Collects the runs: every field but a two-dimensional array has the same
// bytes in memory as on disk; neighbours that lie alike in both join.
struct RunCollector {
    const unsigned char* base;
    std::vector<CopyRun>& runs;
    void add(std::size_t disk, const void* at, std::size_t size) {
        const auto mem = static_cast<std::size_t>(static_cast<const unsigned char*>(at) - base);
        if (!runs.empty() && runs.back().disk + runs.back().size == disk && runs.back().mem + runs.back().size == mem)
            runs.back().size += size;
        else
            runs.push_back({disk, mem, size});
    }
    template <class T>
    void operator()(std::string_view, std::size_t offset, const T& x) {
        static_assert(Scalar<T>::size == sizeof(T));
        add(offset, &x, sizeof x);
    }
    template <std::size_t N>
    void operator()(std::string_view, std::size_t offset, const Text<N>& x) {
        static_assert(sizeof(Text<N>) == N);
        add(offset, &x, N);
    }
    template <class T, std::size_t N>
    void operator()(std::string_view, std::size_t offset, const std::array<T, N>& a) {
        static_assert(Scalar<T>::size == sizeof(T));
        add(offset, a.data(), sizeof(T) * N);
    }
    // Stored with the first index varying fastest: read apart.
    template <class T, std::size_t C, std::size_t N>
    void operator()(std::string_view, std::size_t, const std::array<std::array<T, C>, N>&) {}
};

// Reads the two-dimensional arrays only, which no run covers.
template <class Reader>
struct TransposedDecoder {
    const Reader& in;
    template <class T>
    void operator()(std::string_view, std::size_t, T&) {}
    template <class T, std::size_t C, std::size_t N>
    void operator()(std::string_view name, std::size_t offset, std::array<std::array<T, C>, N>& a) {
        Decoder<Reader>{in}(name, offset, a);
    }
};

template <class R>
const CopyPlan& copy_plan() {
    static const CopyPlan plan = [] {
        CopyPlan p;
        const R r{};
        describe(r, RunCollector{reinterpret_cast<const unsigned char*>(&r), p.runs});
        p.whole = p.runs.size() == 1 && p.runs[0].disk == 0 && p.runs[0].mem == 0 && p.runs[0].size == record_length<R>;
        return p;
    }();
    return plan;
}

// Whole records are copied by their runs where the machine keeps numbers
// little-endian, as the files do.
template <class R>
inline constexpr bool copied_by_runs = std::endian::native == std::endian::little&& std::is_trivially_copyable_v<R>;

}  // namespace layout_detail

// The fields of a record type in disk order.
template <class R>
[[nodiscard]] std::vector<FieldSpec> layout() {
    std::vector<FieldSpec> fields;
    const R r{};
    describe(r, layout_detail::Collector{fields});
    return fields;
}

// Reads every field of `rec` from a whole record. The reader knows the
// record's length, so its range checks fold away: the start-up load decodes
// tens of thousands of records.
template <class R>
void decode(std::span<const std::uint8_t, record_length<R>> bytes, R& rec) {
    platform::BasicFieldReader<record_length<R>> in(bytes);
    if constexpr (layout_detail::copied_by_runs<R>) {
        const layout_detail::CopyPlan& plan = layout_detail::copy_plan<R>();
        auto* to = reinterpret_cast<unsigned char*>(&rec);
        if (plan.whole) {
            std::memcpy(to, bytes.data(), record_length<R>);
            return;
        }
        for (const layout_detail::CopyRun& run : plan.runs)
            std::memcpy(to + run.mem, bytes.data() + run.disk, run.size);
        describe(rec, layout_detail::TransposedDecoder<decltype(in)>{in});
    } else {
        describe(rec, layout_detail::Decoder<decltype(in)>{in});
    }
}

// Reads the whole records that fill `bytes`, one into each of `recs` in turn.
template <class R>
void decode_all(std::span<const std::uint8_t> bytes, std::span<R> recs) {
    constexpr std::size_t n = record_length<R>;
    // An empty file's bytes may have no address, which memcpy may not take.
    if (recs.empty()) return;
    if constexpr (layout_detail::copied_by_runs<R> && sizeof(R) == n) {
        if (layout_detail::copy_plan<R>().whole) {
            std::memcpy(static_cast<void*>(recs.data()), bytes.data(), n * recs.size());
            return;
        }
    }
    for (std::size_t r = 0; r < recs.size(); ++r) decode(bytes.subspan(r * n).template first<n>(), recs[r]);
}
// Reads every field of `rec` from `bytes`; bytes past the end read as 0 and NUL.
template <class R>
void decode(std::span<const std::uint8_t> bytes, R& rec) {
    if (bytes.size() == record_length<R>) {
        decode(bytes.template first<record_length<R>>(), rec);
    } else {
        platform::FieldReader in(bytes);
        describe(rec, layout_detail::Decoder<platform::FieldReader>{in});
    }
}
template <class R>
[[nodiscard]] R decode(std::span<const std::uint8_t> bytes) {
    R rec{};
    decode(bytes, rec);
    return rec;
}

// Writes every field of `rec` into `bytes`, which holds record_length<R> bytes.
template <class R>
void encode(const R& rec, std::span<std::uint8_t> bytes) {
    platform::FieldWriter out(bytes);
    describe(rec, layout_detail::Encoder{out});
}

}  // namespace database
