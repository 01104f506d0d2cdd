#include "platform/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/field_codec.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

using platform::FieldReader;
using platform::FieldWriter;

TEST(FieldCodec, RoundTripIsByteIdentical) {
    std::vector<std::uint8_t> rec(27, 0xAA);
    FieldWriter w(rec);
    w.byte(0, 255);
    w.integer(1, -2);
    w.long_integer(3, -70000);
    w.single(7, 0.1f);
    w.double_value(11, 0.1);
    w.text(19, 8, "ab");
    EXPECT_EQ(rec[1], 0xFE);
    EXPECT_EQ(rec[2], 0xFF);
    EXPECT_EQ(std::string(rec.begin() + 19, rec.end()), "ab      ");

    FieldReader r(rec);
    EXPECT_EQ(r.byte(0), 255);
    EXPECT_EQ(r.integer(1), -2);
    EXPECT_EQ(r.long_integer(3), -70000);
    EXPECT_EQ(r.single(7), 0.1f);
    EXPECT_EQ(r.double_value(11), 0.1);
    EXPECT_EQ(r.text(19, 8), "ab      ");

    std::vector<std::uint8_t> again(27, 0);
    FieldWriter w2(again);
    w2.byte(0, r.byte(0));
    w2.integer(1, r.integer(1));
    w2.long_integer(3, r.long_integer(3));
    w2.single(7, r.single(7));
    w2.double_value(11, r.double_value(11));
    w2.text(19, 8, r.text(19, 8));
    EXPECT_EQ(again, rec);
}

TEST(FieldCodec, NulTextSurvivesAndShortRecordReadsZero) {
    platform::FixedText<4> never;
    std::vector<std::uint8_t> rec(6, 0x55);
    FieldWriter(rec).text(2, never);
    EXPECT_EQ(rec, (std::vector<std::uint8_t>{0x55, 0x55, 0, 0, 0, 0}));
    std::vector<std::uint8_t> shortrec{1};
    FieldReader r(shortrec);
    EXPECT_EQ(r.integer(0), 1);
    EXPECT_EQ(r.single(4), 0.0f);
    EXPECT_EQ(r.text(0, 3), std::string("\x01\0\0", 3));
}

TEST(FixedText, AssignmentCutsOrPadsWithBlanks) {
    platform::FixedText<6> f;
    f = "abc";
    EXPECT_EQ(f.view(), "abc   ");
    f = "abcdefgh";
    EXPECT_EQ(f.view(), "abcdef");
    // A text that views the field itself.
    f = f.view().substr(2);
    EXPECT_EQ(f.view(), "cdef  ");
    f = "";
    EXPECT_EQ(f.view(), "      ");
}

// has_nul reads whole words: a NUL at every place of fields shorter than a
// word, of whole words and with a partial last word is found, and a field
// without one (bytes of every high bit) is not taken for one.
template <std::size_t N>
void expect_nul_found_at_every_place() {
    platform::FixedText<N> field(std::string(N, '\x80'));
    EXPECT_FALSE(field.has_nul()) << N;
    for (std::size_t at = 0; at < N; ++at) {
        std::string bytes(N, '\x01');
        bytes[at] = '\0';
        field.set_raw(bytes);
        EXPECT_TRUE(field.has_nul()) << N << " at " << at;
    }
    EXPECT_TRUE(platform::FixedText<N>().has_nul());
    EXPECT_FALSE(platform::FixedText<N>("").has_nul());  // padded with blanks
}

TEST(FixedText, HasNulFindsANulAtEveryPlace) {
    expect_nul_found_at_every_place<1>();
    expect_nul_found_at_every_place<7>();
    expect_nul_found_at_every_place<8>();
    expect_nul_found_at_every_place<15>();
    expect_nul_found_at_every_place<16>();
    expect_nul_found_at_every_place<50>();
}

TEST(RecordFile, RecordsAtTheirOffsetsAndPartialLast) {
    testsupport::TempDir dir;
    dir.write("r.dat", "aaabbbc");
    auto f = platform::RecordFile::load(dir.path() / "r.dat", 3);
    ASSERT_TRUE(f.exists());
    EXPECT_EQ(f.record_count(), 3u);
    EXPECT_TRUE(f.ends_mid_record());
    EXPECT_EQ(f.record(2)[0], 'b');
    EXPECT_EQ(f.record(3).size(), 1u);
    EXPECT_TRUE(f.record(4).empty());
    EXPECT_FALSE(platform::RecordFile::load(dir.path() / "missing.dat", 3).exists());
}

// Sizes around the end probe and the growth steps, read one after another
// into one kept buffer, larger and smaller in turn, and into a string.
TEST(ReadRegularFile, ReadsEveryByteWhateverTheSizeAndKeepsNoneOfTheLastFile) {
    testsupport::TempDir dir;
    platform::ReadBuffer kept;
    for (std::size_t size : {std::size_t{100000}, std::size_t{0}, std::size_t{513}, std::size_t{1}, std::size_t{512},
                             std::size_t{4097}, std::size_t{511}}) {
        SCOPED_TRACE(size);
        std::string bytes;
        for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>('a' + i % 26));
        dir.write("f.dat", bytes);
        ASSERT_FALSE(platform::read_regular_file(dir.path() / "f.dat", kept));
        EXPECT_EQ(kept.text(), bytes);
        std::string text = "left over";
        ASSERT_FALSE(platform::read_regular_file(dir.path() / "f.dat", text));
        EXPECT_EQ(text, bytes);
    }
    EXPECT_TRUE(platform::read_regular_file(dir.path() / "missing.dat", kept));
    EXPECT_EQ(kept.size(), 0u);
}

// Files that say they are empty and are not, as the kernel's own text files
// do: the bytes past the size that was taken are read all the same, and the
// limit still holds for them.
TEST(ReadRegularFile, ReadsPastTheSizeTakenToTheEnd) {
    for (const char* path : {"/proc/self/environ", "/proc/crypto"}) {
        SCOPED_TRACE(path);
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        platform::ReadBuffer kept;
        ASSERT_FALSE(platform::read_regular_file(path, kept));
        EXPECT_EQ(kept.text(), expected);
        std::string text;
        ASSERT_FALSE(platform::read_regular_file(path, text));
        EXPECT_EQ(text, expected);
        if (expected.size() > 2) {
            platform::IoStatus refused = platform::read_regular_file(path, kept, expected.size() - 1);
            ASSERT_TRUE(refused);
            EXPECT_NE(refused->message().find("is larger than"), std::string::npos);
            EXPECT_EQ(kept.size(), 0u);
        }
    }
}

TEST(AtomicSave, ReplacesTheFileWhole) {
    testsupport::TempDir dir;
    dir.write("a.dat", "old contents");
    EXPECT_FALSE(platform::atomic_save(dir.path() / "a.dat", std::string_view("new")).has_value());
    EXPECT_EQ(dir.read("a.dat"), "new");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.dat.tmp"));
}

TEST(AtomicSave, ReadOnlyFolderFailsCleanlyAndKeepsTheOldFile) {
    testsupport::TempDir dir;
    dir.write("sub/a.dat", "old contents");
    ::chmod((dir.path() / "sub").c_str(), 0555);
    // In a child without the right to override file modes, so that it holds for root too.
    bool ok = testsupport::run_unprivileged([&] {
        auto err = platform::atomic_save(dir.path() / "sub" / "a.dat", std::string_view("new"));
        return err.has_value() && err->file == "a.dat" && !std::filesystem::exists(dir.path() / "sub" / "a.dat.tmp");
    });
    ::chmod((dir.path() / "sub").c_str(), 0755);
    EXPECT_TRUE(ok);
    EXPECT_EQ(dir.read("sub/a.dat"), "old contents");
}

TEST(AtomicSave, TargetThatIsAFolderFailsAndLeavesNoTemporary) {
    // Works for root too: a rename of a file over a folder always fails.
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "a.dat");
    auto err = platform::atomic_save(dir.path() / "a.dat", std::string_view("new"));
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->file, "a.dat");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "a.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.dat.tmp"));
}

}  // namespace
