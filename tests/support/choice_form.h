#pragma once
// Whether an answer key can be told from its distractors by how it is
// written rather than by its value: the key's form (the signs and marks
// around its numbers and words, and of each number the decimal places shown and whether they are
// all zeros) must be the form of at least one other choice, and all four
// choices must group thousands by one rule. Nothing here uses the lessons'
// helpers.
#include <array>
#include <cstdint>
#include <set>
#include <string>

namespace choiceform {

// Why choice `key` of choices 1..4 stands out by its form; "" when it does
// not.
std::string KeyStandsOut(const std::array<std::string, 6>& choices, int key = 1);

// Whether a distractor shown as `shown` is the drawn value `drawn` put on
// the step of the key `key`, all three in units of the `places`-th decimal
// place (cents: 2), the key written with `keyPlaces` decimals: against a
// whole key the drawn value rounded to a whole (halves up); else rounded to
// the key's places, and where those decimals come out all zeros moved
// toward the key by 1 to 99 units of the key's last place, less than a
// whole (by one unit when that place is the tenths).
bool OnKeyStep(std::int64_t shown, std::int64_t drawn, std::int64_t key, int places = 2, int keyPlaces = 2);
// OnKeyStep for one of the values a distractor may be drawn as.
bool OnKeyStepOfAny(std::int64_t shown, const std::set<std::int64_t>& drawn, std::int64_t key);
// How far putting a distractor on the key's step can take it beyond the
// spread it was drawn in, in units of the `places`-th decimal place: half a
// whole against a whole key (rounded away from it), else nothing (the move
// is toward the key).
std::int64_t KeyStepSlack(std::int64_t key, int places = 2);

}  // namespace choiceform
