#pragma once
// A PDF as poppler's tools read it (its fonts, and its printed lines with
// where they end on the page), and the fixed-pitch fonts that fontconfig
// finds installed, for the printing tests.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qttest {

// What a command line tool prints; fails the test when the tool is missing.
inline QString output_of(const QString& tool, const QStringList& arguments) {
    QString path = QStandardPaths::findExecutable(tool);
    EXPECT_FALSE(path.isEmpty()) << tool.toStdString() << " is missing (scripts/deps.sh installs it)";
    if (path.isEmpty()) return {};
    QProcess run;
    run.start(path, arguments);
    run.waitForFinished(60000);
    return QString::fromUtf8(run.readAllStandardOutput());
}

// The fonts of a PDF as pdffonts lists them, without the subset prefix.
inline QStringList pdf_fonts(const std::string& pdf) {
    QStringList names;
    const QStringList lines = output_of("pdffonts", {QString::fromStdString(pdf)}).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) {  // below the heading and its rule
        QString name = lines[i].section(' ', 0, 0);
        names << name.mid(name.indexOf('+') + 1);
    }
    return names;
}

// The PostScript names of the fixed-pitch fonts installed, as fontconfig
// reads them from the font files.
inline QStringList fixed_pitch_fonts() {
    return output_of("fc-list", {":spacing=mono", "postscriptname"})
        .remove(":postscriptname=")
        .split('\n', Qt::SkipEmptyParts);
}

// A printed line of a PDF as pdftotext reads it: its words left to right,
// joined by one blank, and where its last word ends, in points.
struct PrintedLine {
    QString text;
    double right;
    double page_width;
};

// The lines of every page, top to bottom: the words that share a page and a
// top edge, which pdftotext may give in separate blocks.
inline std::vector<PrintedLine> printed_lines(const std::string& pdf) {
    struct Word {
        double left, right;
        QString text;
    };
    std::map<std::pair<int, double>, std::vector<Word>> rows;
    std::map<int, double> page_widths;
    const QString html = output_of("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    QRegularExpression item(
        R"re(<page width="([0-9.]+)"|<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    int page = 0;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            page_widths[++page] = m.captured(1).toDouble();
            continue;
        }
        rows[{page, m.captured(3).toDouble()}].push_back(
            {m.captured(2).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    std::vector<PrintedLine> lines;
    for (auto& [at, words] : rows) {
        std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.left < b.left; });
        PrintedLine line{{}, 0, page_widths[at.first]};
        for (const Word& w : words) {
            line.text += (line.text.isEmpty() ? "" : " ") + w.text;
            line.right = std::max(line.right, w.right);
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace qttest
