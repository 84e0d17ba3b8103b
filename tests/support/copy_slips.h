#pragma once
// The copying slip as the lessons' tests work it on the digits as written,
// apart from the lessons' own arithmetic.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// `digits` copied with two neighbouring digits swapped, at every place
// where they differ and no 0 comes to the front, each with the end of the
// name the lessons give it ("'s second and third digits swapped").
std::vector<std::pair<std::string, std::int64_t>> NamedSwappedCopies(const std::string& digits);
