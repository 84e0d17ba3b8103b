#pragma once
// Whether a student who reads only the answer choices, never the problem,
// finds the key more often than chance. Each strategy is one a test-wise
// student uses: a letter, a rank among the values, the value nearest the
// middle, relations among the choices (whole percent changes, steps, equal
// gaps, the choice farthest from the others), the shape of the set (the
// higher or the lower of the two closest choices, the centre of a cluster,
// the medoid, the choice one slip from the most others, the one sharing
// the most parts or digits with them), dates read in month order,
// numbers within one choice that agree with each other, and what a
// student remembers from earlier problems (last digits, the values keys
// take, the form of numbers, the size of keys: the choice nearest the
// typical key or inside the usual range of keys), learned on half of the
// problems and tried on the other half; and a learner over the relations
// among the choices, trained on the problems a student meets in practice.
// Nothing here uses the lessons' helpers.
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

// A fixed rule's hits (each problem's share of the key, summed) on the
// problems it may be chosen on (every fourth, from the first) and on the
// rest, where it is scored.
struct RuleHits {
    std::string strategy;
    double chosen = 0, scored = 0;
};
// Every fixed rule's hits over the problems of one type.
struct Rules {
    int chosenProblems = 0, scoredProblems = 0, choices = 4;
    std::vector<RuleHits> rules;
};

// The rate of every strategy over the problems of one problem type, in the
// order given: the fixed rules over all problems; the best of them on a
// quarter of the problems, scored on the rest; the learned strategies
// learn on the even-numbered problems and are tried on the odd-numbered
// ones; the learners over the relations among the choices learn from the
// first 200 problems, as a student meets them in practice, and are tried
// on the rest. A strategy that picks several choices alike picks one of
// them at random: it scores their share. `rules`, where given, gets each
// fixed rule's hits.
std::vector<Rate> Rates(const std::vector<Shown>& problems, Rules* rules = nullptr);

// One fixed rule for the problems of several types (a lesson's, each type
// as often as its problems come up): the rule best on the quarters it may
// be chosen on, and its rate on the rest. Where a type has no such rule
// (no number at that place), the student guesses.
Rate BestRuleOfAll(const std::vector<Rules>& types);

// The chance of `atLeast` or more right answers of `tries`, each right with
// `rate` alone.
double PassChance(double rate, int tries = 5, int atLeast = 3);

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
