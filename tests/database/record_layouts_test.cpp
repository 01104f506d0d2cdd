#include "database/record_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace database;

template <class R>
class RecordLayout : public ::testing::Test {};

using AllRecords = ::testing::Types<idfuelrec, idplantrec, idunitrec, unitcrec, plantrec, ownerrec, operatorrec,
                                    measrec, unitcoalrec, coalsupplyrec, binindexrec, testrec, emfactorrec,
                                    partfactors1rec, partfactors2rec>;
TYPED_TEST_SUITE(RecordLayout, AllRecords);

TYPED_TEST(RecordLayout, FieldsTileTheRecordExactly) {
    std::vector<FieldSpec> fields = layout<TypeParam>();
    ASSERT_FALSE(fields.empty());
    std::set<std::string_view> names;
    std::size_t end = 0;
    for (const FieldSpec& f : fields) {
        SCOPED_TRACE(std::string(f.name));
        EXPECT_TRUE(names.insert(f.name).second) << "duplicate field name";
        EXPECT_EQ(f.offset, end) << "gap or overlap before the field";
        EXPECT_GT(f.width, 0u);
        end = f.offset + f.width;
    }
    EXPECT_EQ(end, record_length<TypeParam>);
}

TYPED_TEST(RecordLayout, RoundTripIsByteIdentical) {
    const std::size_t n = record_length<TypeParam>;
    std::vector<std::uint8_t> bytes(n);
    std::uint32_t seed = 12345u + static_cast<std::uint32_t>(n);
    for (auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(seed >> 16);
    }
    TypeParam rec = decode<TypeParam>(bytes);
    std::vector<std::uint8_t> again(n, 0xEE);
    encode(rec, again);
    EXPECT_EQ(again, bytes);
}

TYPED_TEST(RecordLayout, NeverWrittenRecordIsAllZeroAndReadsBackAsNul) {
    const std::size_t n = record_length<TypeParam>;
    std::vector<std::uint8_t> bytes(n, 0xEE);
    encode(TypeParam{}, bytes);
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(n, 0));
    EXPECT_EQ(decode<TypeParam>(bytes), TypeParam{});
}

TEST(RecordLayouts, ArraysLieAtTheirElementOffsets) {
    plantrec p;
    p.mercury[3][2] = 1.5f;   // month 3, fuel slot 2
    p.fuelno[10] = -2;
    std::vector<std::uint8_t> bytes(record_length<plantrec>);
    encode(p, bytes);
    platform::FieldReader in(bytes);
    EXPECT_EQ(in.single(279 + 4 * (3 + 26)), 1.5f);
    EXPECT_EQ(in.single(395), 1.5f);
    EXPECT_EQ(in.integer(851 + 2 * 10), -2);

    idplantrec ip;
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
    p.state = "TOOLONG";
    std::vector<std::uint8_t> bytes(record_length<plantrec>);
    encode(p, bytes);
    EXPECT_EQ(std::string(bytes.begin() + 2, bytes.begin() + 52), "ABC" + std::string(47, ' '));
    EXPECT_EQ(std::string(bytes.begin() + 92, bytes.begin() + 97), "TOOLO");
    EXPECT_EQ(bytes[97], 0);  // street3 never written: NUL
}

TEST(RecordLayouts, ShortRecordReadsZeroAndNulPastItsEnd) {
    std::vector<std::uint8_t> bytes{5, 0, 'A'};
    idunitrec u = decode<idunitrec>(bytes);
    EXPECT_EQ(u.plantno, 5);
    EXPECT_EQ(u.unitname.str(), "A" + std::string(14, '\0'));
}

}  // namespace
