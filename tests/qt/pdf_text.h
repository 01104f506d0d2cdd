#pragma once
// Reads back the text of a PDF file that Qt's printer wrote, for the
// printing tests: the pages and, per page, the characters of its text runs in
// drawing order. It knows only what Qt writes for plain text (compressed
// content streams, fonts chosen with Tf, glyph runs shown with Tj, a
// ToUnicode map of ranges for each font), which is all the tests print.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QtEndian>

namespace qttest {

struct PdfSummary {
    int pages = 0;
    QList<QString> media_boxes;  // "612 792" for each page, in file order
    QString text;                // every glyph run, one line per content stream
};

inline QByteArray inflate(const QByteArray& zlib_stream) {
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(zlib_stream.size() * 1000 + (1 << 20)), sized.data());
    return qUncompress(sized + zlib_stream);
}

// Glyph id to character, from the "<first> <last> [<u> <u> ...]" ranges of
// a ToUnicode map.
inline QMap<int, QChar> glyph_map(const QString& cmap) {
    QMap<int, QChar> glyphs;
    QRegularExpression range(R"(<([0-9A-F]{4})> <([0-9A-F]{4})> \[([^\]]*)\])");
    for (auto it = range.globalMatch(cmap); it.hasNext();) {
        auto m = it.next();
        int g = m.captured(1).toInt(nullptr, 16);
        QRegularExpression code("<([0-9A-F]{4})>");
        for (auto c = code.globalMatch(m.captured(3)); c.hasNext(); ++g) {
            QChar ch(c.next().captured(1).toInt(nullptr, 16));
            glyphs[g] = ch == '\t' ? QChar(' ') : ch;  // the blank's glyph is mapped to the tab
        }
    }
    return glyphs;
}

inline PdfSummary summarise_pdf(const QByteArray& pdf) {
    PdfSummary s;
    QRegularExpression page(R"(/Type /Page[^s])");
    for (auto it = page.globalMatch(pdf); it.hasNext(); it.next()) ++s.pages;
    QRegularExpression box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
    for (auto it = box.globalMatch(pdf); it.hasNext();) {
        auto m = it.next();
        s.media_boxes << QString::number(m.captured(1).toDouble()) + " " + QString::number(m.captured(2).toDouble());
    }
    // The objects by number, each character standing for one byte.
    const QString doc = QString::fromLatin1(pdf);
    QMap<QString, QString> objects;
    QRegularExpression object(R"((?:^|\n)(\d+) 0 obj\n)");
    for (auto it = object.globalMatch(doc); it.hasNext();) {
        auto m = it.next();
        qsizetype start = m.capturedEnd(0);
        qsizetype end = doc.indexOf("endobj", start);
        objects[m.captured(1)] = doc.mid(start, end < 0 ? -1 : end - start);
    }
    // Each font resource name with the glyph map of its font's ToUnicode.
    QMap<QString, QMap<int, QChar>> fonts;
    QRegularExpression font_dict(R"(/Font <<([^>]*)>>)");
    for (auto it = font_dict.globalMatch(doc); it.hasNext();) {
        QRegularExpression entry(R"(/(\w+) (\d+) 0 R)");
        for (auto e = entry.globalMatch(it.next().captured(1)); e.hasNext();) {
            auto m = e.next();
            QRegularExpressionMatch to_unicode =
                QRegularExpression(R"(/ToUnicode (\d+) 0 R)").match(objects.value(m.captured(2)));
            if (to_unicode.hasMatch()) fonts[m.captured(1)] = glyph_map(objects.value(to_unicode.captured(1)));
        }
    }
    int at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        at += 7;
        int end = pdf.indexOf("endstream", at);
        if (end < 0) break;
        int start = at;
        at = end + 9;
        int obj = pdf.lastIndexOf(" obj", start);
        if (!pdf.mid(obj, start - obj).contains("/FlateDecode")) continue;
        QByteArray content = inflate(pdf.mid(start, end - start));
        if (!content.contains(" Tj")) continue;
        QMap<int, QChar> glyphs;
        QRegularExpression op(R"(/(\w+) [0-9.]+ Tf|<([0-9A-F]+)> Tj)");
        for (auto it = op.globalMatch(content); it.hasNext();) {
            auto m = it.next();
            if (!m.captured(1).isEmpty()) {
                glyphs = fonts.value(m.captured(1));
                continue;
            }
            QString hex = m.captured(2);
            for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
                s.text += glyphs.value(hex.mid(i, 4).toInt(nullptr, 16), '?');
        }
        s.text += '\n';
    }
    return s;
}

}  // namespace qttest
