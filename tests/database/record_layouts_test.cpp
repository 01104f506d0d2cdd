/*
 * Checks the disk form of fifteen database record types against a second, hand-written
 * description. For a record type R, documented<R>() lists the fields in disk order and
 * documented_length<R> gives the total; the typed tests hold these against layout, record_length,
 * encode and decode. Three further typed tests use the header's own numbers alone: the fields tile
 * the record, arbitrary bytes survive a decode and encode, and an untouched record is all zero.
 * The plain tests at the end pin array element order, text padding and short input with literal
 * offsets. A new record type needs its place in AllRecords, a length and a table.
 */
#include "database/record_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace database;

// An empty fixture: gtest runs the TYPED_TEST bodies once for each type in the suite's list, with
// that type as TypeParam. No state passes from one test to another.
template <class R>
class RecordLayout : public ::testing::Test {};

using AllRecords =
    ::testing::Types<idfuelrec, idplantrec, idunitrec, unitcrec, plantrec, ownerrec, operatorrec, measrec, unitcoalrec,
                     coalsupplyrec, binindexrec, testrec, emfactorrec, partfactors1rec, partfactors2rec>;
// A record type missing from AllRecords raises no error here; the typed tests just do not run for
// it, even if its table and length are written below.
TYPED_TEST_SUITE(RecordLayout, AllRecords);

// The documented disk form of every record, written out field by field from
// the record descriptions: name, type, offset and width, the record's length,
// and the member that holds each field. It is kept apart from
// record_layouts.h on purpose: a field moved, resized, retyped or bound to
// another member there (two fields of equal width swapped) fails below.
template <class R>
struct Documented {
    // FIELD makes this string from the member's own spelling, so a member renamed in the header
    // must be renamed in its table before the test compiles.
    std::string_view name;
    FieldType type;
    std::size_t offset;
    // The whole width in bytes, not that of one element: idplantrec.units is 36 integers of 2
    // bytes, so 72.
    std::size_t width;
    // A plain function pointer lets one table hold members of different types; the lambda in FIELD
    // captures nothing and so converts to it.
    void (*mark)(R&);  // gives the member a value without a zero byte
};

// Values whose every byte on disk is non-zero.
void mark(Byte& x) { x = 0x5A; }
// Both bytes, 0x12 and 0x34, are non-zero. A small value such as 5 would leave one byte zero,
// which the offset test would take for a byte not written.
void mark(Integer& x) { x = 0x1234; }
// A round number will not do: 1.0f is 0x3F800000 and has two zero bytes.
void mark(Single& x) { x = 1.1f; }  // 0x3F8CCCCD
template <std::size_t N>
void mark(Text<N>& x) {
    // Fills the whole width, so neither cutting nor padding plays a part when the record is read
    // back and compared.
    x = std::string(N, 'X');
}
// Must stand after the overloads above, since the call in its body finds only those declared
// before it. It also finds itself, which handles arrays of arrays such as plantrec.mercury.
template <class T, std::size_t N>
void mark(std::array<T, N>& a) {
    for (T& x : a) mark(x);
}

// One table entry. The member is named once and used twice, as the text to compare and as the
// member that the lambda marks, so the two cannot drift apart.
#define FIELD(R, member, type, offset, width)                                  \
    Documented<R> {                                                            \
#member, FieldType::type, offset, width, [](R & r) { mark(r.member); } \
    }

// Declared without a body on purpose of use: a type in AllRecords that has no specialisation below
// fails the build instead of passing with an empty table.
template <class R>
std::vector<Documented<R>> documented();
// A record type without its own length keeps 0, which the length comparison in the first typed
// test then rejects.
template <class R>
constexpr std::size_t documented_length = 0;

// The lengths are typed in as numbers, not summed from the tables, so a wrong last width does not
// carry over into them. Here 1 + 35 = 36.
template <>
constexpr std::size_t documented_length<idfuelrec> = 36;
template <>
constexpr std::size_t documented_length<idplantrec> = 112;
template <>
constexpr std::size_t documented_length<idunitrec> = 17;
template <>
constexpr std::size_t documented_length<unitcrec> = 93;
template <>
constexpr std::size_t documented_length<plantrec> = 873;
template <>
constexpr std::size_t documented_length<ownerrec> = 143;
template <>
constexpr std::size_t documented_length<operatorrec> = 235;
template <>
constexpr std::size_t documented_length<measrec> = 32;
template <>
constexpr std::size_t documented_length<unitcoalrec> = 62;
template <>
constexpr std::size_t documented_length<coalsupplyrec> = 82;
template <>
constexpr std::size_t documented_length<binindexrec> = 57;
template <>
constexpr std::size_t documented_length<testrec> = 90;
template <>
constexpr std::size_t documented_length<emfactorrec> = 57;
template <>
constexpr std::size_t documented_length<partfactors1rec> = 16;
template <>
constexpr std::size_t documented_length<partfactors2rec> = 24;

template <>
std::vector<Documented<idfuelrec>> documented<idfuelrec>() {
    // Fields are packed with no alignment: the one-byte index puts the text at offset 1.
    return {
        FIELD(idfuelrec, fuelindex, byte, 0, 1),
        FIELD(idfuelrec, name, text, 1, 35),
    };
}
template <>
std::vector<Documented<idplantrec>> documented<idplantrec>() {
    // units has elements 0 to 35, so its 72 bytes run from 40 to 111 and end the record at 112.
    return {
        FIELD(idplantrec, pfcode, text, 0, 20),
        FIELD(idplantrec, name, text, 20, 20),
        FIELD(idplantrec, units, integer, 40, 72),
    };
}
template <>
std::vector<Documented<idunitrec>> documented<idunitrec>() {
    return {
        FIELD(idunitrec, plantno, integer, 0, 2),
        FIELD(idunitrec, unitname, text, 2, 15),
    };
}
template <>
std::vector<Documented<unitcrec>> documented<unitcrec>() {
    // Each offset is the offset before it plus the width before it. boilerid ends at 13 + 25 = 38,
    // so the single mw starts there, although 38 is no multiple of four.
    return {
        FIELD(unitcrec, ownerno, integer, 0, 2),
        FIELD(unitcrec, operatorno, integer, 2, 2),
        FIELD(unitcrec, plantno, integer, 4, 2),
        FIELD(unitcrec, otherfuel, integer, 6, 2),
        FIELD(unitcrec, lignite, byte, 8, 1),
        FIELD(unitcrec, bituminous, byte, 9, 1),
        FIELD(unitcrec, subbituminous, byte, 10, 1),
        FIELD(unitcrec, anthracite, byte, 11, 1),
        FIELD(unitcrec, plantpos, byte, 12, 1),
        FIELD(unitcrec, boilerid, text, 13, 25),
        FIELD(unitcrec, mw, single, 38, 4),
        FIELD(unitcrec, spare1, single, 42, 4),
        FIELD(unitcrec, spare2, single, 46, 4),
        FIELD(unitcrec, boilerspec, byte, 50, 1),
        FIELD(unitcrec, pmspec, byte, 51, 1),
        FIELD(unitcrec, scrubspec, byte, 52, 1),
        FIELD(unitcrec, noxspec, byte, 53, 1),
        FIELD(unitcrec, boiler, byte, 54, 1),
        FIELD(unitcrec, pm, byte, 55, 1),
        FIELD(unitcrec, so2, byte, 56, 1),
        FIELD(unitcrec, spare3, byte, 57, 1),
        FIELD(unitcrec, description, text, 58, 35),
    };
}
template <>
std::vector<Documented<plantrec>> documented<plantrec>() {
    // Two entries a line, read across and then down. mercury is 13 by 11 singles, 143 * 4 = 572
    // bytes, and fuelno is 11 integers, so the record ends at 851 + 22 = 873.
    return {
        FIELD(plantrec, index, integer, 0, 2),      FIELD(plantrec, name, text, 2, 50),
        FIELD(plantrec, street1, text, 52, 25),     FIELD(plantrec, street2, text, 77, 15),
        FIELD(plantrec, state, text, 92, 5),        FIELD(plantrec, street3, text, 97, 25),
        FIELD(plantrec, street5, text, 122, 20),    FIELD(plantrec, spare1, integer, 142, 2),
        FIELD(plantrec, street6, text, 144, 12),    FIELD(plantrec, spare2, text, 156, 4),
        FIELD(plantrec, mail1, text, 160, 25),      FIELD(plantrec, mail2, text, 185, 15),
        FIELD(plantrec, mail3, text, 200, 25),      FIELD(plantrec, mail4, text, 225, 2),
        FIELD(plantrec, mail5, text, 227, 20),      FIELD(plantrec, mail6, text, 247, 12),
        FIELD(plantrec, latitude, text, 259, 10),   FIELD(plantrec, longitude, text, 269, 10),
        FIELD(plantrec, mercury, single, 279, 572), FIELD(plantrec, fuelno, integer, 851, 22),
    };
}
template <>
std::vector<Documented<ownerrec>> documented<ownerrec>() {
    // info1, info3 and info5 share type and width. If the header bound one of them to another's
    // place under the right name, only the bytes written by encode would tell.
    return {
        FIELD(ownerrec, index, integer, 0, 2),       FIELD(ownerrec, name, text, 2, 35),
        FIELD(ownerrec, operatorname, text, 37, 25), FIELD(ownerrec, info1, text, 62, 12),
        FIELD(ownerrec, info2, text, 74, 25),        FIELD(ownerrec, info3, text, 99, 12),
        FIELD(ownerrec, info4, text, 111, 20),       FIELD(ownerrec, info5, text, 131, 12),
    };
}
template <>
std::vector<Documented<operatorrec>> documented<operatorrec>() {
    // Spare fields are listed like the others, because the tiling test allows no gap: street6 can
    // start at 117 only because spare1 takes bytes 115 and 116.
    return {
        FIELD(operatorrec, name, text, 0, 25),       FIELD(operatorrec, street1, text, 25, 25),
        FIELD(operatorrec, street2, text, 50, 15),   FIELD(operatorrec, street3, text, 65, 25),
        FIELD(operatorrec, street4, text, 90, 5),    FIELD(operatorrec, street5, text, 95, 20),
        FIELD(operatorrec, spare1, integer, 115, 2), FIELD(operatorrec, street6, text, 117, 12),
        FIELD(operatorrec, spare2, text, 129, 4),    FIELD(operatorrec, mail1, text, 133, 25),
        FIELD(operatorrec, mail2, text, 158, 15),    FIELD(operatorrec, mail3, text, 173, 25),
        FIELD(operatorrec, mail4, text, 198, 5),     FIELD(operatorrec, mail5, text, 203, 20),
        FIELD(operatorrec, mail6, text, 223, 12),
    };
}
template <>
std::vector<Documented<measrec>> documented<measrec>() {
    // unused covers two bytes, 29 and 30, which puts ndflag19 at 31, the last byte of the record.
    return {
        FIELD(measrec, plantno, integer, 0, 2), FIELD(measrec, year, integer, 2, 2),
        FIELD(measrec, month, integer, 4, 2),   FIELD(measrec, fuel, integer, 6, 2),
        FIELD(measrec, col14, single, 8, 4),    FIELD(measrec, col16, single, 12, 4),
        FIELD(measrec, mercury, single, 16, 4), FIELD(measrec, spare1, single, 20, 4),
        FIELD(measrec, col19, single, 24, 4),   FIELD(measrec, ndflag, byte, 28, 1),
        FIELD(measrec, unused, byte, 29, 2),    FIELD(measrec, ndflag19, byte, 31, 1),
    };
}
template <>
std::vector<Documented<unitcoalrec>> documented<unitcoalrec>() {
    // After lastunit come four arrays of five elements: 2 + 10 + 20 + 20 + 10 = 62.
    return {
        FIELD(unitcoalrec, lastunit, integer, 0, 2), FIELD(unitcoalrec, fuel, integer, 2, 10),
        FIELD(unitcoalrec, conc, single, 12, 20),    FIELD(unitcoalrec, burn, single, 32, 20),
        FIELD(unitcoalrec, count, integer, 52, 10),
    };
}
template <>
std::vector<Documented<coalsupplyrec>> documented<coalsupplyrec>() {
    return {
        FIELD(coalsupplyrec, name1, text, 0, 20),      FIELD(coalsupplyrec, name2, text, 20, 20),
        FIELD(coalsupplyrec, name3, text, 40, 20),     FIELD(coalsupplyrec, fueltype, integer, 60, 2),
        FIELD(coalsupplyrec, sulfur, single, 62, 4),   FIELD(coalsupplyrec, btu, single, 66, 4),
        FIELD(coalsupplyrec, ash, single, 70, 4),      FIELD(coalsupplyrec, mercury, single, 74, 4),
        FIELD(coalsupplyrec, chlorine, single, 78, 4),
    };
}
template <>
std::vector<Documented<binindexrec>> documented<binindexrec>() {
    // spare1 is four single bytes, not one 4-byte number. Code keeps its capital because the
    // comparison of names is by exact spelling.
    return {
        FIELD(binindexrec, efactor, single, 0, 4),    FIELD(binindexrec, specpart, single, 4, 4),
        FIELD(binindexrec, specoxid, single, 8, 4),   FIELD(binindexrec, specelem, single, 12, 4),
        FIELD(binindexrec, testname, text, 16, 20),   FIELD(binindexrec, testunit, integer, 36, 2),
        FIELD(binindexrec, testcode, integer, 38, 2), FIELD(binindexrec, testline, byte, 40, 1),
        FIELD(binindexrec, testfuel, integer, 41, 2), FIELD(binindexrec, spare1, byte, 43, 4),
        FIELD(binindexrec, spare2, byte, 47, 1),      FIELD(binindexrec, Code, text, 48, 3),
        FIELD(binindexrec, unitcode, byte, 51, 1),    FIELD(binindexrec, unitfuel, integer, 52, 2),
        FIELD(binindexrec, unitboiler, byte, 54, 1),  FIELD(binindexrec, unitpm, byte, 55, 1),
        FIELD(binindexrec, unitso2, byte, 56, 1),
    };
}
template <>
std::vector<Documented<testrec>> documented<testrec>() {
    // Fifteen singles follow each other from 26 to 85 with equal widths, so a swap among them
    // leaves the offsets intact and shows only in the name or in the marked bytes.
    return {
        FIELD(testrec, testtype, byte, 0, 1),       FIELD(testrec, unittype, byte, 1, 1),
        FIELD(testrec, testsite, text, 2, 20),      FIELD(testrec, runid, text, 22, 4),
        FIELD(testrec, burnrate, single, 26, 4),    FIELD(testrec, col5, single, 30, 4),
        FIELD(testrec, sulfur, single, 34, 4),      FIELD(testrec, hgcoal, single, 38, 4),
        FIELD(testrec, o2in, single, 42, 4),        FIELD(testrec, gasrate, single, 46, 4),
        FIELD(testrec, col12, single, 50, 4),       FIELD(testrec, col13, single, 54, 4),
        FIELD(testrec, o2out, single, 58, 4),       FIELD(testrec, hgpartin, single, 62, 4),
        FIELD(testrec, hgoxin, single, 66, 4),      FIELD(testrec, hgelemin, single, 70, 4),
        FIELD(testrec, hgpartout, single, 74, 4),   FIELD(testrec, hgoxout, single, 78, 4),
        FIELD(testrec, hgelemout, single, 82, 4),   FIELD(testrec, hgmethod, integer, 86, 2),
        FIELD(testrec, fuelnumber, integer, 88, 2),
    };
}
template <>
std::vector<Documented<emfactorrec>> documented<emfactorrec>() {
    // ntests is a single like its neighbours; as an integer it would take two bytes and pull
    // sdpart from 45 to 43.
    return {
        FIELD(emfactorrec, efname, text, 0, 25),    FIELD(emfactorrec, efpart, single, 25, 4),
        FIELD(emfactorrec, efoxid, single, 29, 4),  FIELD(emfactorrec, efelem, single, 33, 4),
        FIELD(emfactorrec, eftotal, single, 37, 4), FIELD(emfactorrec, ntests, single, 41, 4),
        FIELD(emfactorrec, sdpart, single, 45, 4),  FIELD(emfactorrec, sdoxid, single, 49, 4),
        FIELD(emfactorrec, sdelem, single, 53, 4),
    };
}
template <>
std::vector<Documented<partfactors1rec>> documented<partfactors1rec>() {
    return {
        FIELD(partfactors1rec, boilerkey, byte, 0, 1),   FIELD(partfactors1rec, noxkey, byte, 1, 1),
        FIELD(partfactors1rec, controlkey, byte, 2, 1),  FIELD(partfactors1rec, fuelkey, byte, 3, 1),
        FIELD(partfactors1rec, specpart, single, 4, 4),  FIELD(partfactors1rec, specoxid, single, 8, 4),
        FIELD(partfactors1rec, specelem, single, 12, 4),
    };
}
template <>
std::vector<Documented<partfactors2rec>> documented<partfactors2rec>() {
    return {
        FIELD(partfactors2rec, devname, text, 0, 12),
        FIELD(partfactors2rec, effpart, single, 12, 4),
        FIELD(partfactors2rec, effoxid, single, 16, 4),
        FIELD(partfactors2rec, effelem, single, 20, 4),
    };
}

#undef FIELD

TYPED_TEST(RecordLayout, LayoutIsTheDocumentedOne) {
    const std::vector<Documented<TypeParam>> doc = documented<TypeParam>();
    const std::vector<FieldSpec> fields = layout<TypeParam>();
    EXPECT_EQ(record_length<TypeParam>, documented_length<TypeParam>);
    // Stops the test on a different number of fields, since the loop below indexes both lists with
    // the same i.
    ASSERT_EQ(fields.size(), doc.size());
    for (std::size_t i = 0; i < doc.size(); ++i) {
        SCOPED_TRACE(std::string(doc[i].name));
        EXPECT_EQ(fields[i].name, doc[i].name);
        EXPECT_EQ(fields[i].type, doc[i].type);
        EXPECT_EQ(fields[i].offset, doc[i].offset);
        EXPECT_EQ(fields[i].width, doc[i].width);
    }
}

// Each member, written alone, fills exactly its documented bytes.
TYPED_TEST(RecordLayout, EachMemberIsWrittenAtItsDocumentedOffset) {
    const std::size_t n = documented_length<TypeParam>;
    for (const Documented<TypeParam>& f : documented<TypeParam>()) {
        SCOPED_TRACE(std::string(f.name));
        TypeParam rec{};
        f.mark(rec);
        // Starts from zero, so a non-zero byte after encode can only come from the marked member.
        // With idunitrec.unitname marked, bytes 2 to 16 must be non-zero and bytes 0 and 1 zero.
        std::vector<std::uint8_t> bytes(n, 0);
        encode(rec, bytes);
        for (std::size_t b = 0; b < n; ++b) {
            const bool inside = b >= f.offset && b < f.offset + f.width;
            EXPECT_EQ(bytes[b] != 0, inside) << "byte " << b;
        }
        // Reading back catches a decode that takes the member from another place than encode put
        // it.
        EXPECT_EQ(decode<TypeParam>(bytes), rec);
    }
}

TYPED_TEST(RecordLayout, FieldsTileTheRecordExactly) {
    // The fields are walked in the order layout gives them, so this also requires that order to be
    // the disk order.
    std::vector<FieldSpec> fields = layout<TypeParam>();
    ASSERT_FALSE(fields.empty());
    std::set<std::string_view> names;
    std::size_t end = 0;
    for (const FieldSpec& f : fields) {
        SCOPED_TRACE(std::string(f.name));
        EXPECT_TRUE(names.insert(f.name).second) << "duplicate field name";
        EXPECT_EQ(f.offset, end) << "gap or overlap before the field";
        // A field of width 0 would pass the offset check unnoticed, as it leaves end where it was.
        EXPECT_GT(f.width, 0u);
        end = f.offset + f.width;
    }
    // The walk finds gaps between fields only; this finds bytes left over after the last one.
    EXPECT_EQ(end, record_length<TypeParam>);
}

TYPED_TEST(RecordLayout, RoundTripIsByteIdentical) {
    const std::size_t n = record_length<TypeParam>;
    std::vector<std::uint8_t> bytes(n);
    // A fixed seed gives the same bytes on every run, and adding the length starts records of
    // different lengths from different seeds.
    std::uint32_t seed = 12345u + static_cast<std::uint32_t>(n);
    for (auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        // Takes the upper half of the state, because the low bits of such a generator repeat after
        // short periods. The unsigned product wraps by definition.
        b = static_cast<std::uint8_t>(seed >> 16);
    }
    TypeParam rec = decode<TypeParam>(bytes);
    // The 0xEE filling makes bytes that encode leaves out stand out from the input. Bytes are
    // compared and not records, as random bytes may form a NaN, which is not equal to itself.
    std::vector<std::uint8_t> again(n, 0xEE);
    encode(rec, again);
    EXPECT_EQ(again, bytes);
}

TYPED_TEST(RecordLayout, NeverWrittenRecordIsAllZeroAndReadsBackAsNul) {
    const std::size_t n = record_length<TypeParam>;
    // Not zero at the start, so the zeros expected below must have been written by encode.
    std::vector<std::uint8_t> bytes(n, 0xEE);
    encode(TypeParam{}, bytes);
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(n, 0));
    EXPECT_EQ(decode<TypeParam>(bytes), TypeParam{});
}

TEST(RecordLayouts, ArraysLieAtTheirElementOffsets) {
    plantrec p;
    // The first index runs fastest on disk, 13 to a fuel slot: element 3 + 13 * 2 = 29 lies at 279
    // + 4 * 29 = 395. Swapped indexes would give another offset.
    p.mercury[3][2] = 1.5f;  // month 3, fuel slot 2
    p.fuelno[10] = -2;
    std::vector<std::uint8_t> bytes(record_length<plantrec>);
    encode(p, bytes);
    // Reads at raw offsets and leaves decode out, so an error made alike in encode and decode
    // cannot cancel itself.
    platform::FieldReader in(bytes);
    EXPECT_EQ(in.single(279 + 4 * (3 + 26)), 1.5f);
    EXPECT_EQ(in.single(395), 1.5f);
    EXPECT_EQ(in.integer(851 + 2 * 10), -2);

    idplantrec ip;
    // The last element, at 40 + 70 = 110, fills the final two bytes of the record.
    ip.units[35] = 1999;
    std::vector<std::uint8_t> ib(record_length<idplantrec>);
    encode(ip, ib);
    EXPECT_EQ(platform::FieldReader(ib).integer(40 + 2 * 35), 1999);

    unitcoalrec u;
    u.count[4] = -1;
    u.burn[1] = 7.0f;
    std::vector<std::uint8_t> ub(record_length<unitcoalrec>);
    encode(u, ub);
    EXPECT_EQ(platform::FieldReader(ub).integer(52 + 8), -1);
    EXPECT_EQ(platform::FieldReader(ub).single(32 + 4), 7.0f);
}

TEST(RecordLayouts, TextIsCutOrPaddedWithBlanksOnDisk) {
    plantrec p;
    p.name = "ABC";
    // Seven characters for a field of five: the first five are kept and nothing may spill into
    // street3 at 97.
    p.state = "TOOLONG";
    std::vector<std::uint8_t> bytes(record_length<plantrec>);
    encode(p, bytes);
    EXPECT_EQ(std::string(bytes.begin() + 2, bytes.begin() + 52), "ABC" + std::string(47, ' '));
    EXPECT_EQ(std::string(bytes.begin() + 92, bytes.begin() + 97), "TOOLO");
    EXPECT_EQ(bytes[97], 0);  // street3 never written: NUL
}

TEST(RecordLayouts, ShortRecordReadsZeroAndNulPastItsEnd) {
    // Three bytes of a 17-byte record: plantno is 5 with its low byte first, and unitname has one
    // character. The other 14 read as NUL, not as the blanks that pad a written text.
    std::vector<std::uint8_t> bytes{5, 0, 'A'};
    idunitrec u = decode<idunitrec>(bytes);
    EXPECT_EQ(u.plantno, 5);
    EXPECT_EQ(u.unitname.str(), "A" + std::string(14, '\0'));
}

}  // namespace
