#pragma once
// A font as the window models, the drawing surfaces and the printer carry it,
// and the text metrics that place printed text.

#include <string>
#include <string_view>

namespace platform {

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    friend bool operator==(const Font&, const Font&) = default;
};

// The height of one printed line in twips: the face's ascent plus descent at
// the font's size, rounded to whole twips. Every display and the printer place
// lines by this one rule, so a layout never depends on the fonts installed.
// Faces other than Courier New, Times New Roman, Arial and MS Sans Serif take
// 1.15 times the size.
[[nodiscard]] double text_height(const Font& font);

// The advance of a text in twips: exact for Courier New (0.6 em a character),
// an average width per character for the proportional faces. The front end
// draws a run that continues a line right after the run before it, so the
// estimate only matters where a caller reads the position back.
[[nodiscard]] double text_width(const Font& font, std::string_view text);

}  // namespace platform
