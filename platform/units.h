#pragma once
// Windows are laid out in twips, 15 to the pixel.
#include <cmath>

namespace plat {

constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(double twips) { return int(std::lround(twips / kTwipsPerPixel)); }
constexpr double pixelsToTwips(int px) { return double(px) * kTwipsPerPixel; }

// Round to the nearest whole number, an exact half going to the even
// neighbour (17.5 -> 18, 18.5 -> 18); how real positions become pixels.
inline long roundHalfEven(double v) { return std::lrint(v); }

// Int(): the largest whole number not above v.
inline double Int(double v) { return std::floor(v); }

}  // namespace plat
