#pragma once
// Colours as the legacy platform stores them: a 32-bit value &H00BBGGRR, or a
// system colour &H800000nn that names an entry of the desktop colour scheme.

#include <cstdint>

namespace platform {

using Colour = std::uint32_t;

[[nodiscard]] constexpr Colour rgb(int red, int green, int blue) {
    return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
[[nodiscard]] constexpr int red_of(Colour c) { return static_cast<int>(c & 0xFF); }
[[nodiscard]] constexpr int green_of(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
[[nodiscard]] constexpr int blue_of(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// True for &H800000nn, whose low byte is the index of a system colour.
[[nodiscard]] constexpr bool is_system_colour(Colour c) { return (c & 0xFF000000u) == 0x80000000u; }

// The 16 colours of QBColor: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 yellow (brown), 7 white (light grey), 8 grey, 9 to 15 the light variants.
// A number outside 0 to 15 gives black.
[[nodiscard]] constexpr Colour qbcolor(int n) {
    constexpr Colour table[16] = {rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
                                  rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
                                  rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
                                  rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
    return n >= 0 && n < 16 ? table[n] : table[0];
}

inline constexpr Colour vbBlack = 0x000000;
inline constexpr Colour vbRed = 0x0000FF;
inline constexpr Colour vbGreen = 0x00FF00;
inline constexpr Colour vbYellow = 0x00FFFF;
inline constexpr Colour vbBlue = 0xFF0000;
inline constexpr Colour vbMagenta = 0xFF00FF;
inline constexpr Colour vbCyan = 0xFFFF00;
inline constexpr Colour vbWhite = 0xFFFFFF;

// System colours; the front end maps them to its palette.
inline constexpr Colour vbScrollBars = 0x80000000;
inline constexpr Colour vbDesktop = 0x80000001;
inline constexpr Colour vbWindowBackground = 0x80000005;
inline constexpr Colour vbWindowFrame = 0x80000006;
inline constexpr Colour vbMenuText = 0x80000007;
inline constexpr Colour vbWindowText = 0x80000008;
inline constexpr Colour vbTitleBarText = 0x80000009;
inline constexpr Colour vbHighlight = 0x8000000D;
inline constexpr Colour vbHighlightText = 0x8000000E;
inline constexpr Colour vbButtonFace = 0x8000000F;
inline constexpr Colour vbButtonShadow = 0x80000010;
inline constexpr Colour vbGrayText = 0x80000011;
inline constexpr Colour vbButtonText = 0x80000012;
inline constexpr Colour vbInfoText = 0x80000017;
inline constexpr Colour vbInfoBackground = 0x80000018;

}  // namespace platform
