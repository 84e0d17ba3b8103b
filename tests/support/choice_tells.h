#pragma once
// Whether a student who reads only the answer choices, never the problem,
// finds the key more often than chance. Each strategy is one a test-wise
// student uses: a letter, a rank among the values, the value nearest the
// middle, relations among the choices (whole percent changes, steps, equal
// gaps, the choice farthest from the others), dates read in month order,
// numbers within one choice that agree with each other, and what a
// student remembers from earlier problems (last digits, the values keys
// take, the form of numbers, the size of keys: the choice nearest the
// typical key or inside the usual range of keys), learned on half of the
// problems and tried on the other half. Nothing here uses the lessons'
// helpers.
#include <string>
#include <vector>

namespace choicetells {

// One problem as the student sees it: the choices in the order of their
// boxes, and which of them is the key.
struct Shown {
    std::vector<std::string> choices;
    int key = 0;
};

struct Rate {
    std::string strategy;
    double rate = 0;  // share of problems whose key the strategy picks
    int problems = 0;
};

// The rate of every strategy over the problems of one problem type, in the
// order given (the learned strategies learn on the even-numbered problems
// and are tried on the odd-numbered ones). A strategy that picks several
// choices alike picks one of them at random: it scores their share.
std::vector<Rate> Rates(const std::vector<Shown>& problems);

// The best of Rates.
Rate Best(const std::vector<Rate>& rates);

// The highest rate allowed with `choices` choices over `problems` problems:
// 1.2 times chance, widened by the sampling error where problems are few.
double Limit(int choices, int problems);

// Where a type's keys take no more values than there are choices, every
// choice set can hold them all and still a student who always picks the
// commonest of them is right as often as it is the key: no choice set can
// do better than that share. The share, else 0.
double KeyShareFloor(const std::vector<Shown>& problems);

}  // namespace choicetells
