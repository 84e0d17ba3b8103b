/*
 * Seeds come from the shared generator: NewProblemSeed and MakeTestSeeds reseed it from the clock
 * before drawing, and UseSeed restarts it so a problem's numbers follow from its seed.
 */
#include "runner/seeds.h"

#include <cmath>

#include "platform/random.h"
#include "runner/state.h"

namespace {
// The next generator value is scaled by 32767 and rounded down; a value below 1 gives at most
// 32766.
int drawSeed() { return int(std::floor(double(plat::nextValue()) * 32767.0)); }
}  // namespace

void NewProblemSeed() {
    plat::rng().reseedFromClock();
    gSeed = drawSeed();
    // The draw is counted only when the unit and lesson fall inside gSessionCount.
    if (gUnitNum >= 0 && gUnitNum < int(gSessionCount.size()) && gLessonNum >= 0 &&
        gLessonNum < int(gSessionCount[0].size()))
        ++gSessionCount[size_t(gUnitNum)][size_t(gLessonNum)];
}

void MakeTestSeeds() {
    plat::rng().reseedFromClock();
    // All five are drawn again until no two are equal.
    for (;;) {
        for (int i = 1; i <= 5; ++i) gTestSeeds[size_t(i)] = drawSeed();
        bool tie = false;
        for (int i = 1; i <= 4 && !tie; ++i)
            for (int j = i + 1; j <= 5 && !tie; ++j) tie = gTestSeeds[size_t(i)] == gTestSeeds[size_t(j)];
        if (!tie) return;
    }
}

void UseSeed(int seed) { plat::rng().restart(seed); }
