/*
 * Converts text between Windows-1252 bytes and Qt's UTF-16 through one table for 80 to 9F hex,
 * with equal numbers elsewhere. Display text is cut at its first NUL before that conversion, while
 * paths bypass the table and use QFile's name coding.
 */
#include "qt/encoding.h"

#include <QFile>

namespace qtfront {
namespace {

// The characters of bytes 80 to 9F hex.
constexpr char16_t high_block[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t unicode_of(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return high_block[byte - 0x80];
    return byte;
}

// U+0081 lies in neither direct range, so the search finds it at index 1 and gives back 81 hex;
// U+0080 is not in the table and becomes "?".
char byte_of(char16_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<char>(ch);
    for (int i = 0; i < 32; ++i)
        if (high_block[i] == ch) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QString to_unicode(std::string_view cp1252) {
    // Each byte gives exactly one UTF-16 unit, so the loop fills the whole uninitialized string.
    QString out(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    QChar* to = out.data();
    for (char c : cp1252) *to++ = QChar(unicode_of(static_cast<unsigned char>(c)));
    return out;
}

std::string to_cp1252(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar ch = text.at(i);
        // An unpaired surrogate falls through to byte_of, which gives "?" as well.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += '?';  // one character beyond the basic plane
            ++i;
            continue;
        }
        out += byte_of(ch.unicode());
    }
    return out;
}

QString to_display(std::string_view cp1252) { return to_unicode(cp1252.substr(0, cp1252.find('\0'))); }

QString from_path(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string to_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace qtfront
