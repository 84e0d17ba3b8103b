#pragma once
// The six stores that the problems of several units are set in.
#include <array>
#include <string>

// Store names 1 to 6 (0 unused).
const std::array<std::string, 7>& StoreNames();
