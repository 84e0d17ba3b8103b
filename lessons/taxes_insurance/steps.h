#pragma once
// What the lessons of the taxes and insurance unit share: rate tables kept
// as comma-separated text, a sentence that begins with a pronoun, the
// paragraph printer and the wiper box row of their worked solutions.
#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/text/helpers.h"
#include "lessons/frame.h"
#include "lessons/solution.h"
#include "platform/color.h"
#include "runner/choices.h"
#include "runner/money_choices.h"
#include "runner/set_checks.h"

namespace taxins {

// Upper bound of the lessons' own redraw loops.
constexpr int kMaxRedraws = 200;

// The people of the unit's problems, in the order the lessons number them
// (motor vehicle insurance draws among the first five, income tax among all
// ten, life insurance gives the first five surnames of their own).
struct Person {
    const char* name;
    const char* pronoun;
    const char* possessive;
};
inline constexpr std::array<Person, 10> kPeople = {{{"Jorge", "he", "his"},
                                                    {"Manny", "he", "his"},
                                                    {"Maria", "she", "her"},
                                                    {"Joanne", "she", "her"},
                                                    {"Stefan", "he", "his"},
                                                    {"David", "he", "his"},
                                                    {"Victor", "he", "his"},
                                                    {"Ivy", "she", "her"},
                                                    {"Rita", "she", "her"},
                                                    {"Helen", "she", "her"}}};

// The first `count` people as a lesson's table: row 0 empty, row i
// {"", name, pronoun, possessive} of person i, the name followed by
// surnames[i - 1] where surnames are given.
template <size_t count>
std::array<std::array<std::string, 4>, count + 1> PeopleTable(std::span<const char* const> surnames = {}) {
    static_assert(count <= kPeople.size());
    std::array<std::array<std::string, 4>, count + 1> table{};
    for (size_t i = 1; i <= count; ++i) {
        const Person& p = kPeople[i - 1];
        table[i] = {"", p.name, p.pronoun, p.possessive};
        if (i <= surnames.size()) table[i][1] += std::string(" ") + surnames[i - 1];
    }
    return table;
}

// The numbers of a comma-separated table text, in order. A text that does
// not split into exactly `count` pieces is an authoring error of `where`.
std::vector<double> TableValues(const std::string& text, int count, const std::string& where);

// The same numbers as a table of `rows` rows of `cols` values, read row by
// row into rows 1.. and columns 1.. (row 0 and column 0 left at 0).
template <size_t rows, size_t cols>
std::array<std::array<double, cols + 1>, rows + 1> TableGrid(const std::string& text, const std::string& where) {
    const std::vector<double> values = TableValues(text, int(rows * cols), where);
    std::array<std::array<double, cols + 1>, rows + 1> t{};
    size_t k = 0;
    for (size_t r = 1; r <= rows; ++r)
        for (size_t c = 1; c <= cols; ++c) t[r][c] = values[k++];
    return t;
}

// ---- Sets of two slips, one on top of the other ----
//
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
struct Slip {
    const char* name = "";  // a lasting text
    double weight = 1;
};
struct SlipSquares {
    std::span<const Slip> rows, cols;  // slot 0 of each: no slip
    // This problem's answer under slips i and j (0 or below, or not
    // finite: none).
    std::function<double(int i, int j)> value;
    // Where given, those answers worked out already, row by row (rows
    // times cols of them), read in place of `value`.
    std::span<const double> values;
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

// s with its first character upper-cased ("he" -> "He"); "" stays "".
std::string CapitalizeFirst(const std::string& s);

// The unit's worked solutions open the wiper box at row 20.5 unless a
// lesson says otherwise.
struct Solution : solution::Solution {
    Solution() { wiperRow = 20.5; }
};

}  // namespace taxins
