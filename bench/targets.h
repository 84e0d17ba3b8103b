#pragma once
// What every benchmark shares: each figure is printed beside its target,
// and a missed target is marked "MISSED" and counted for the closing line.
#include <cstdio>

inline int gMissedTargets = 0;

// "ok", or "MISSED" (counted) when the target was missed.
inline const char* Mark(bool ok) {
    if (!ok) ++gMissedTargets;
    return ok ? "ok" : "MISSED";
}

// The closing line of a benchmark: how many targets were missed.
inline void PrintMissedTargets() {
    std::printf("%d of the targets missed\n", gMissedTargets);
    std::fflush(stdout);
}
