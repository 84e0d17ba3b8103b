#pragma once
// Screen metrics. Tests may force values to exercise the start-up checks.
#include <optional>

namespace plat {

// Horizontal dots per inch: the logical dpi times the device pixel ratio;
// -1 when there is no screen.
int screenDpi();
// Screen width in device pixels.
int screenWidthPixels();

void forceScreenDpi(std::optional<int> dpi);
void forceScreenWidth(std::optional<int> width);

}  // namespace plat
