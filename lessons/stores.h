#pragma once
// The six stores and the five businesses that the problems of several units
// are set in.
#include <array>
#include <string>

// Store names 1 to 6 (0 unused).
const std::array<std::string, 7>& StoreNames();
// Business names 1 to 5 (0 unused).
const std::array<std::string, 6>& BusinessNames();
// The businesses 1 to 5, then "A company" (0 unused).
const std::array<std::string, 7>& CompanyNames();
