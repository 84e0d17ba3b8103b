#pragma once
// Whether a student who reads only the answer choices, never the problem,
// finds the key more often than chance. Each strategy is one a test-wise
// student uses: a letter, a rank among the values, the value nearest the
// middle, relations among the choices (whole and half percent changes,
// steps, equal gaps, the choice farthest from the others), the one choice
// written in another form (digits, thousands commas, places, signs), the
// shape of the set (the higher or the lower of the two closest choices,
// the centre of a cluster, the medoid, the choice one slip from the most
// others, the one sharing the most parts or digits with them), dates read
// in month order, numbers within one choice that agree with each other,
// and what a student remembers from earlier problems (last digits, the values keys
// take, the form of numbers, the size of keys: the choice nearest the
// typical key or inside the usual range of keys), learned on half of the
// problems and tried on the other half, each half in turn, over four ways
// of halving them; a learner over the relations among the choices,
// trained on the problems a student meets in practice;
// and rules that read the statement as a student does who stops short of
// the key step (the key's usual rank given the statement's small numbers,
// the one choice with a mark the statement gives, or one without it).
// Nothing here uses the lessons' helpers.
#include <array>
#include <string>
#include <vector>

namespace choicetells {

// One problem as the student sees it: the choices in the order of their
// boxes, and which of them is the key; and what a student reads in the
// statement before any working: its small numbers as one text ("" where
// none could place the key) and the marks each choice has (in box order;
// empty where the statement gives none).
struct Shown {
    std::vector<std::string> choices;
    int key = 0;
    std::string context;
    std::vector<std::vector<std::string>> marks;
};

// What a strategy reads: the choices alone by a fixed rule; what a student
// remembers of earlier problems' keys (learned on halves, tried on the rest); the
// relations among the choices learned by a model from the problems met in
// practice; or the statement short of the key step, by a fixed rule.
enum class Reads { Choices, Remembered, Learner, Statement };

struct Rate {
    std::string strategy;
    double rate = 0;  // share of problems whose key the strategy picks
    int problems = 0;
    Reads reads = Reads::Choices;
};

// The problems are dealt into four quarters (every fourth, from the
// first, the second ...). A rule that is chosen, or learns, on a quarter
// is scored on the other three, for each quarter in turn: no one
// quarter's chance draw decides its figure.
constexpr int kQuarters = 4;
// A fixed rule's hits (each problem's share of the key, summed): with each
// quarter as the one it may be chosen on, its hits there and on the rest,
// where it is scored.
struct RuleHits {
    std::string strategy;
    std::array<double, kQuarters> chosen{}, scored{};
};
// Every fixed rule's hits over the problems of one type.
struct Rules {
    std::array<int, kQuarters> quarterProblems{};  // the problems of each quarter
    int choices = 4;
    std::vector<RuleHits> rules;
    int problems() const { return quarterProblems[0] + quarterProblems[1] + quarterProblems[2] + quarterProblems[3]; }
};

// The rate of every strategy over the problems of one problem type, in the
// order given: the fixed rules over all problems; the best of them on a
// quarter of the problems, scored on the rest (each quarter in turn); the rules that read the
// statement (where the problems carry a context or marks): the choice
// marked M and a choice not marked M for each mark M, over all problems,
// and the key's rank among the values given the context, the rank best
// for each context on the quarter, scored on the rest (each quarter in
// turn); the learned strategies learn on one half of the problems and
// are tried on the other, each half in turn, over four ways of halving
// them; the learners over the relations among the choices learn from 200
// problems in a row, as a student meets them in practice, and are tried
// on the rest, for eight such stretches spread over the problems. A strategy that picks several choices alike picks one of
// them at random: it scores their share. `rules`, where given, gets each
// fixed rule's hits.
std::vector<Rate> Rates(const std::vector<Shown>& problems, Rules* rules = nullptr);

// One fixed rule for the problems of several types (a lesson's, each type
// as often as its problems come up): the rule best on a quarter of every
// type's problems, and its rate on the rest, each quarter in turn (named
// by the rule chosen on the most quarters). Where a type has no such rule
// (no number at that place), the student guesses.
Rate BestRuleOfAll(const std::vector<Rules>& types);

// The chance of `atLeast` or more right answers of `tries`, each right with
// `rate` alone.
double PassChance(double rate, int tries = 5, int atLeast = 3);

// The best of Rates (of those that read `reads` only, where given).
Rate Best(const std::vector<Rate>& rates);
Rate Best(const std::vector<Rate>& rates, Reads reads);

// The highest rate allowed with `choices` choices over `problems` problems:
// 1.2 times chance, widened by the sampling error where problems are few.
double Limit(int choices, int problems);
// The same for a learner over the relations among the choices: a student
// applies rules, not a fitted model, so the learner is held at 1.5 times
// chance.
double LearnerLimit(int choices, int problems);

// A unit test passed blind: `perLesson` problems of each lesson, each
// right with its lesson's rate (a student uses each lesson's best rule on
// its problems), passed with at least `share` of them right.
double UnitTestPassChance(const std::vector<double>& lessonRates, int perLesson, double share = 0.6);

// Where a type's keys take no more values than there are choices, every
// choice set can hold them all and still a student who always picks the
// commonest of them is right as often as it is the key: no choice set can
// do better than that share. The share, else 0.
double KeyShareFloor(const std::vector<Shown>& problems);

}  // namespace choicetells
