#pragma once
// Colours are kept as the 32-bit values the lesson code uses: 0x00BBGGRR,
// red in the low byte. platform/qtcolor.h converts them to the toolkit's.
#include <cstdint>

namespace plat {

using Color = std::uint32_t;

constexpr Color RGB(int r, int g, int b) { return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16); }
constexpr int redOf(Color c) { return int(c & 0xFF); }
constexpr int greenOf(Color c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return int((c >> 16) & 0xFF); }

namespace colors {
constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color Blue = 0xFF0000;
constexpr Color Red = 0x0000FF;
constexpr Color Green = 0x00FF00;
constexpr Color Yellow = 0x00FFFF;
constexpr Color Cyan = 0xFFFF00;
constexpr Color Magenta = 0xFF00FF;
constexpr Color LightCyan = RGB(128, 255, 255);  // answer boxes
constexpr Color PaleCyan = RGB(192, 255, 255);   // worked-solution forms
constexpr Color PaleYellow = RGB(255, 255, 192);
constexpr Color LightYellow = RGB(255, 255, 224);
constexpr Color PaleGreen = RGB(192, 255, 192);
constexpr Color Rose = RGB(255, 192, 192);
constexpr Color Pink = RGB(255, 224, 224);
constexpr Color DarkBlue = RGB(0, 0, 160);
constexpr Color Grey = RGB(128, 128, 128);
constexpr Color LightGrey = RGB(192, 192, 192);
constexpr Color VeryLightGrey = RGB(224, 224, 224);
constexpr Color DialogGrey = RGB(240, 240, 240);
// The two greys of a sunken edge: its shadow and its lit side.
constexpr Color ShadowGrey = RGB(132, 132, 132);
constexpr Color HighlightGrey = RGB(198, 198, 198);
}  // namespace colors

}  // namespace plat
