#pragma once
// Lesson 2 of the depreciation unit: the double-declining-balance method.
// Type 1 the annual rate for a useful life; types 2, 3 and 4 the
// depreciation in year k, the book value and the accumulated depreciation at
// the end of year k, explained with a schedule filled in year by year. The
// first problems of a run are of type 1.
#include <array>
#include <string>

#include "lessons/depreciation/common.h"
#include "lessons/frame.h"
#include "runner/choices.h"

class DecliningBalanceDepreciation : public LessonContent {
public:
    struct Problem : depreciation::ScheduledProblem<depreciation::PurchaseWithLife> {
        double rate = 0;        // 0.4, 0.3333 ...
        int wording = 1;        // types 1 and 2: 1 or 2
        bool fallback = false;  // the redraw bound was reached
        double formulaRow = 10.5;
    };
    Problem p;

    std::string title() const override { return "Depreciation: Declining-Balance Method"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;

    // The schedule from the cost, the salvage value, the rate and k.
    void Schedule();
    std::string StatementText() const;
    // "40%", "33.33%" ... for the life.
    std::string RateText() const;
    // The last sentence of the worked solution.
    std::string AnswerSentence() const;
    depreciation::Solution BuildSolution() const;
};

// One visit of the lesson (the course dispatch calls it by its title).
void Declining_Balance_Method_RunLesson();

// The end of a declining-balance schedule worked for `years` years at
// `rate`, each year's depreciation taken on the book value less `base` and
// rounded to the dollar, the book value stopped at the salvage value: the
// depreciation of the last year and the book value at its end.
struct ScheduleEnd {
    double depreciation = 0, book = 0;
};
ScheduleEnd WorkDecliningBalance(double cost, double salvage, double rate, int years, double base = 0);

// What the accelerated methods (declining balance and MACRS) share in their
// answer choices.
namespace accelerated {

class LastDigits;

// How a money type's distractors are drawn from its mistakes.
struct AmountRules {
    // What the statement lets a student check without the key step: no
    // distractor outside [low, high].
    double low = 1, high = 1e300;
    // Where the type's keys lie: each mistake drawn the less often the
    // farther it lies from `typical` (on a log scale of `scale`), so that
    // the key is not the choice nearest a typical key. 0: no weighing.
    double typical = 0, scale = 0.5;
    // No distractor beyond `band` times the key or its `band`-th part.
    double band = 3;
    // How often the key's rank is each of 0..3, where the type draws it:
    // problems whose key is at the top of what the statement allows have
    // it there whatever is drawn, the others make up for them.
    std::array<double, 4> rankWeights{1, 1, 1, 1};
    // Without it, the mistakes are drawn by weight wherever they lie: for
    // types whose mistakes are the answers of the lesson's other problems,
    // which fall on either side of the key as keys do.
    bool drawRank = true;
    // Where a side of the key has too few mistakes for the drawn rank:
    // amounts on that side up to `spread` times the key or its `spread`-th
    // part. 0: the rank drawn among those the mistakes can give.
    double spread = 0;
    // How often a mistake rounder than the key (a multiple of $100 or of
    // $10 where the key is not) is drawn: worked from the cost alone, such
    // amounts come out rounder than keys do.
    double rounder = 1;
    // How often a mistake is drawn where it is a whole or half percent
    // change of the key, or the key of it (a year too many at 40 %: 60 % of
    // the key): a student who finds the relation takes the key.
    double percentChange = 0;
    // How often keys end in each pair of digits: each mistake drawn as
    // often as keys end like it. None: no weighing.
    const LastDigits* digits = nullptr;
};

// How often a type's keys and its mistakes end in each pair of last two
// digits, over the problems the type draws: amounts worked from a cost on a
// $500 grid keep to a few endings, and a mistake's endings differ from the
// key's, which a student learns.
class LastDigits {
public:
    // One problem drawn `weight` times as often as others: its key, and its
    // mistakes as AmountChoices would take them.
    void add(double key, Mistakes mistakes, const AmountRules& rules, double weight);
    // How much more often keys end like `value` than mistakes on its side
    // of the key do, raised to `power`.
    double factor(double value, bool above) const;
    double power = 2;

private:
    std::array<double, 100> keys{};
    std::array<std::array<double, 100>, 2> shown{};
    double keyTotal = 0;
    std::array<double, 2> sideTotal{};
};

// `m` as one of mistake family `family` (a year too few and one too many):
// never drawn beside another of its family.
inline Mistake Family(int family, Mistake m) {
    m.family = family;
    return m;
}

// Choices of a question whose answer is a whole number of dollars: slot 1
// the key, the distractors this problem's answers under `mistakes` (each
// rounded to the dollar as the key is), drawn as `rules` say; the key's
// rank drawn first, then as many mistakes below it and above it, a side
// short of mistakes filled from the other side's.
void AmountChoices(Visit& v, double key, Mistakes mistakes, const AmountRules& rules);

}  // namespace accelerated
