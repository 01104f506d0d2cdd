#pragma once
// Reads back the text of a PDF file that Qt's printer wrote, for the
// printing tests: the pages and, per page, the characters of its text runs in
// drawing order. It knows only what Qt writes for plain text in one font
// (compressed content streams, glyph runs shown with Tj, a ToUnicode map of
// ranges), which is all the tests print.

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

inline PdfSummary summarise_pdf(const QByteArray& pdf) {
    PdfSummary s;
    QRegularExpression page(R"(/Type /Page[^s])");
    for (auto it = page.globalMatch(pdf); it.hasNext(); it.next()) ++s.pages;
    QRegularExpression box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
    for (auto it = box.globalMatch(pdf); it.hasNext();) {
        auto m = it.next();
        s.media_boxes << QString::number(m.captured(1).toDouble()) + " " + QString::number(m.captured(2).toDouble());
    }
    // Glyph id to character, from "<first> <last> [<u> <u> ...]" ranges.
    QMap<int, QChar> glyphs;
    QRegularExpression range(R"(<([0-9A-F]{4})> <([0-9A-F]{4})> \[([^\]]*)\])");
    for (auto it = range.globalMatch(pdf); it.hasNext();) {
        auto m = it.next();
        int first = m.captured(1).toInt(nullptr, 16);
        QRegularExpression code("<([0-9A-F]{4})>");
        int g = first;
        for (auto c = code.globalMatch(m.captured(3)); c.hasNext(); ++g) {
            QChar ch(c.next().captured(1).toInt(nullptr, 16));
            glyphs[g] = ch == '\t' ? QChar(' ') : ch;  // the blank's glyph is mapped to the tab
        }
    }
    int at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        at += 7;
        int end = pdf.indexOf("endstream", at);
        if (end < 0) break;
        int start = at;
        at = end + 9;
        int object = pdf.lastIndexOf(" obj", start);
        if (!pdf.mid(object, start - object).contains("/FlateDecode")) continue;
        QByteArray content = inflate(pdf.mid(start, end - start));
        if (!content.contains(" Tj")) continue;
        QRegularExpression run("<([0-9A-F]+)> Tj");
        for (auto it = run.globalMatch(content); it.hasNext();) {
            QString hex = it.next().captured(1);
            for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) s.text += glyphs.value(hex.mid(i, 4).toInt(nullptr, 16), '?');
        }
        s.text += '\n';
    }
    return s;
}

}  // namespace qttest
