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
#include "lessons/slip_squares.h"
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

// The square draw (lessons/slip_squares.h), by the names this unit has
// always used.
using Slip = ::SquareSlip;
using ::EndsAsRoundAsKey;
using ::SlipSquareChoices;
using ::SlipSquares;

// s with its first character upper-cased ("he" -> "He"); "" stays "".
std::string CapitalizeFirst(const std::string& s);

// Where a row or column stands in a rate table that runs from `first` to
// `last`: 0 at the first, 2 at the last, 1 between (a slip to a neighbour
// then goes either way).
constexpr size_t TablePlace(int at, int first, int last) { return at == first ? 0 : at == last ? 2 : 1; }

// The unit's worked solutions open the wiper box at row 20.5 unless a
// lesson says otherwise.
struct Solution : solution::Solution {
    Solution() { wiperRow = 20.5; }
};

}  // namespace taxins
