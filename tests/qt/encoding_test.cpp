/*
 * Checks the conversions between single-byte code page strings and Qt's UTF-16 text. A full round
 * trip shows that no byte is lost, a table then fixes which character a byte stands for, and the
 * last cases cover what cannot be carried over: characters without a byte, and text behind a NUL.
 */
#include "qt/encoding.h"

#include <gtest/gtest.h>

namespace {

using qtfront::to_cp1252;
using qtfront::to_unicode;

TEST(Encoding, EveryByteComesBackUnchanged) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        // Count and character, so byte 0 gives a one-character string holding a NUL, not an empty
        // one.
        std::string byte(1, static_cast<char>(b));
        QString text = to_unicode(byte);
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(to_cp1252(text), byte);
    }
}

// The round trip alone would also pass for a wrong but reversible mapping; these rows pin the
// actual characters, in both directions.
TEST(Encoding, TheCharactersOfTheCodePage) {
    struct Row {
        // Source line of the row, traced so that a failure in the shared loop points to its entry.
        int line;
        unsigned char byte;
        char16_t unicode;
    };
    const Row rows[] = {
        {__LINE__, 0x41, u'A'},      {__LINE__, 0x80, u'\u20AC'},  // euro sign
        {__LINE__, 0x85, u'\u2026'},                               // ellipsis
        {__LINE__, 0x92, u'\u2019'},                               // right single quote
        {__LINE__, 0x96, u'\u2013'},                               // en dash
        {__LINE__, 0x9F, u'\u0178'},                               // Y with diaeresis
        {__LINE__, 0x81, u'\u0081'},                               // undefined in the code page: its control character
        {__LINE__, 0xA0, u'\u00A0'}, {__LINE__, 0xB5, u'\u00B5'},  // micro sign, as in ug/DSCM
        {__LINE__, 0xE9, u'\u00E9'}, {__LINE__, 0xFF, u'\u00FF'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(to_unicode(std::string(1, static_cast<char>(row.byte))), QString(QChar(row.unicode)));
        EXPECT_EQ(to_cp1252(QString(QChar(row.unicode))), std::string(1, static_cast<char>(row.byte)));
    }
}

TEST(Encoding, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(to_cp1252(QString::fromUtf8("a\u0394b")), "a?b");      // Greek capital delta
    EXPECT_EQ(to_cp1252(QString::fromUtf8("x\U0001F600y")), "x?y");  // beyond the basic plane: one mark
    EXPECT_EQ(to_cp1252(to_unicode("ppm Hg \x80 5")), "ppm Hg \x80 5");
}

}  // namespace

namespace {

TEST(Encoding, ControlsShowTextUpToTheFirstNul) {
    using qtfront::to_display;
    EXPECT_EQ(to_display(std::string(25, '\0')), QString());
    // The explicit length 10 keeps the three NULs after the seven letters; from the bare literal
    // the string would end at the first.
    EXPECT_EQ(to_display(std::string("CYCLONE\0\0\0", 10)), QString("CYCLONE"));
    EXPECT_EQ(to_display("PC WALL"), QString("PC WALL"));
}

}  // namespace
