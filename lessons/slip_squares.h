#pragma once
// A set of answer choices drawn as a square of slips, for the lessons whose
// working has two parts a student gets wrong apart.
#include <functional>
#include <span>
#include <vector>

#include "lessons/frame.h"

// A problem whose working has two parts a student gets wrong apart (the
// valuation taxed and the rate it is taxed at, the taxable income and the
// schedule's line): slip i of the first part (1..rows.size()-1, 0 none)
// and slip j of the second (1..cols.size()-1, 0 none) give value(i, j),
// value(0, 0) being the key. A set is a square of them: the key, slip i,
// slip j and both together ("<i's name>, and <j's name>"), so that each
// choice is one slip from two others and the key stands to them as any of
// them does. The key's rank among the four is drawn first (by
// rankWeights, each alike where empty), then one of the squares that give
// it, by the product of its slips' weights. Where none does, three of the
// slips and pairs that give it, by weight; what a side still lacks is a
// value spread beside the key (kSpreadChoice).
struct SquareSlip {
    const char* name = "";  // a lasting text
    double weight = 1;
};
struct SlipSquares {
    std::span<const SquareSlip> rows, cols;  // slot 0 of each: no slip
    // This problem's answer under slips i and j (0 or below, or not
    // finite: none).
    std::function<double(int i, int j)> value;
    // Where given, those answers worked out already, row by row (rows
    // times cols of them), read in place of `value`.
    std::span<const double> values;
    // Or those answers in whole cents, row by row (Dollars(cents) being the
    // amount; 0 or below: none), read in place of both: an amount already
    // rounded to the cent is not worked out again.
    std::span<const long long> cents;
    // No distractor outside [low, high], nor beyond `band` times the key
    // (above) or one `band`-th of it (below).
    double low = 0, high = 1e300, band = 1.35;
    // Whether an amount's cents (0..99) are of the kind the key's are:
    // one that ends unlike the keys is told apart by its last digits.
    std::function<bool(long long cents, long long keyCents)> endsAlike;
    std::vector<double> rankWeights;
    // Where above 0: a square's weight cut the farther its values lie from
    // the key (each divided by 1 + d * d, d the log of its ratio to the key
    // over `nearness`), so that the key is not the choice nearest where
    // keys lie more often than another.
    double nearness = 0;
    // Where a side lacks, values spread up to `spread` times the key (or
    // one `spread`-th of it), in whole cents ending alike; none nearer the
    // key than `spread` to the power `spreadGap` (0: any), so that the key
    // does not stand closest to values drawn beside it.
    double spread = 1.2;
    double spreadGap = 0;
    // Spread values drawn in steps of the roundest of 50, 25, 10 and 5
    // cents that the key's cents are a multiple of (else a cent), for keys
    // whose endings `endsAlike` keeps to a few.
    bool spreadOnKeyEnding = false;
};

// Whether `cents` (0..99) are as round as `keyCents`: a multiple of 5, of
// 10 and of 25 cents, and no cents at all, each where the key's are (a
// SlipSquares::endsAlike for amounts whose keys end in round cents more
// often than slips do).
bool EndsAsRoundAsKey(long long cents, long long keyCents);

// Choices 1..4 of an amount written with its cents (FormatMoneyCents), the
// key choice 1 (v.CorrectChoice), v.ChoiceMistakes the slip or slips
// behind each.
void SlipSquareChoices(Visit& v, double key, const SlipSquares& s);
