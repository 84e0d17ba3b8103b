#pragma once
// What the two markup lessons share. Both state a markup as a percent of a
// base, the cost in one lesson and the selling price in the other, and ask
// three kinds of problem: 1 the markup as a percent of the base, from the
// selling price and the cost; 2 dollar amounts from a percent and one
// amount; 3 the cost-markup-selling price table in two layouts, answered
// with two boxes.
//
// MarkupLesson makes the problem (its draws and their order), the concept
// screen, the statements, the choices, the answer boxes and the worked
// solution of type 1. Type 1 shows other markup percents the lesson draws
// (the one the percent of the wrong base comes to among them); type 2 the
// key's rank drawn first and each side filled with mistakes of the
// working, other percents' amounts and amounts of the item's range; type
// 3, where the table prints a percent that fixes the box's by adding, the
// set a mistake on the dollar column gives (a wrong working, the amount
// cut to the cent or rounded up, or copied with two of its dollar digits
// swapped) with the box's right percent, or the set with that percent
// written wrong (else the set another percent gives). A lesson supplies
// its MarkupBase: its ranges and texts, how the amounts follow from the
// drawn amount and percent, its table layouts with their answer sets and
// worked solutions, its type 2 problem with its mistakes, and its table
// mistakes.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/selling/common.h"

namespace selling {

// A dollar range (lo, hi at 1 and 2) for each store (1 to 6) and item (1 to 2).
using AmountRanges = std::array<std::array<std::array<int, 3>, 3>, 7>;
// One answer set of a table problem, lines 1..3 (Visit::AnswerLines[set]).
using AnswerSet = std::array<std::string, 4>;

struct MarkupProblem {
    int layout = 1;  // table layout, drawn for every type
    int store = 1, item = 1;
    int percent = 20;  // markup as a percent of the base
    double drawn = 0;  // the base amount drawn
    // The amounts of the problem; where the problem shows other amounts
    // than the drawn one, those that the shown amounts give.
    double cost = 0, markup = 0, price = 0;
    std::array<std::string, 4> tableRow{};  // 1..3, type 3
};

// A copy of the problem's draws and amounts without its table lines, to
// work the amounts another percent gives.
inline MarkupProblem AmountsOf(const MarkupProblem& p) {
    MarkupProblem q;
    q.layout = p.layout;
    q.store = p.store;
    q.item = p.item;
    q.percent = p.percent;
    q.drawn = p.drawn;
    q.cost = p.cost;
    q.markup = p.markup;
    q.price = p.price;
    return q;
}

// What a markup lesson supplies: its base and how its texts name it, its
// ranges, and what its problems of types 2 and 3 make of the amounts.
// The amounts a type 2 answer shows (one or two), in order.
struct ShownAmounts {
    std::array<double, 2> values{};
    size_t count = 0;
    const double* begin() const { return values.data(); }
    const double* end() const { return values.data() + count; }
};

// The mistakes on a table's dollar column, each the amount an answer set
// is worked from (the cost or the selling price), and that amount's right
// value; that amount cut to the cent or rounded up in place of rounded to
// the nearest (the one of them that is not the key's, where it has
// fractions of a cent); and whole answer sets with the box's percent
// written wrong (the one printed copied, or another percent's set where a
// slip of the percent gives it), named; that amount found right and copied
// into its box with two of its dollar digits swapped (the set's other
// amount then worked from the copy); and how often the other box is each
// kind (where the problem has one of it).
struct TableMistakes {
    double key = 0;
    Mistakes mistakes;
    Mistakes roundings;
    struct PercentSlip {
        std::string name;
        AnswerSet set;
        double weight = 1;  // among the problem's percent slips
    };
    std::vector<PercentSlip> percentSlips;
    Mistakes copies = {};
    double roundingWeight = 1, workingWeight = 1, percentWeight = 1, copyWeight = 0;
};

// Type 1's percents worked a wrong way (at most two), each named.
struct WrongPercent {
    const char* name = nullptr;
    double value = 0;
};
struct WrongPercents {
    std::array<WrongPercent, 2> at{};
    size_t count = 0;
    void push_back(const WrongPercent& w) { at[count++] = w; }
    bool empty() const { return count == 0; }
    const WrongPercent* begin() const { return at.data(); }
    const WrongPercent* end() const { return at.data() + count; }
};

// Type 2's mistakes of the working (at most eight), each named by the
// lesson's own text (which lives as long as the program), with its value,
// its weight and its family (as Mistake's).
struct WorkingMistake {
    std::string_view name;
    double value = 0, weight = 1;
    int family = 0;
};
struct WorkingMistakes {
    std::array<WorkingMistake, 8> at{};
    size_t count = 0;
    WorkingMistake& push_back(const WorkingMistake& m) { return at[count++] = m; }
    size_t size() const { return count; }
    const WorkingMistake* begin() const { return at.data(); }
    const WorkingMistake* end() const { return at.data() + count; }
};

struct MarkupBase {
    const char* title;
    const char* name;               // "cost": "the markup as a percent of cost"
    const char* label;              // "Cost": the divisor's label in the worked division
    const char* stackedTop;         // "Markup as" ...
    const char* stackedBottom;      // ... over "% of cost"
    double divisionCol;             // the column the worked division goes on from
    double MarkupProblem::*amount;  // the base amount among the problem's amounts

    // The concept screen: its first paragraph, the formula on formulaRow
    // (with a pause after it when asked), then from noteRow the note on the
    // formula: "This equation is always true" with `always` after it.
    const char* conceptIntro;
    double formulaRow;
    bool pauseAfterFormula;
    double noteRow;
    const char* always;

    AmountRanges ranges;  // of the base amount

    // p.cost, p.markup and p.price from p.drawn, p.percent and p.layout
    // for a problem of the given type.
    void (*amounts)(MarkupProblem& p, int type);
    // The table problem: p.tableRow[1..3], the answer set a student works
    // out from the table shown taking the markup percent as `percent` (the
    // problem's percent gives the correct set), and the worked solution.
    void (*tableRows)(MarkupProblem& p);
    AnswerSet (*tableSet)(const MarkupProblem& p, int percent);
    void (*tableSolution)(const MarkupProblem& p, std::vector<solution::Step>& st);
    // Type 2: its statement, the amounts its answer shows, in order, and
    // the choice that shows them (each written as a dollar amount), its
    // answer boxes and its worked solution.
    std::string (*amountStatement)(const MarkupProblem& p, const std::string& store, const std::string& item);
    ShownAmounts (*answerAmounts)(const MarkupProblem& p);
    std::string (*amountChoice)(const ShownAmounts& amounts);
    AnswerBoxParams amountBoxes;
    void (*amountSolution)(const MarkupProblem& p, std::vector<solution::Step>& st);

    // The markup as a percent of the other base (of selling price where
    // the lesson's base is cost), from the percent of the lesson's base,
    // and the mistake's name.
    double (*otherBasePercent)(double percent);
    const char* otherBaseName;
    // Type 2: the first amount of the answer worked from `percent`, the
    // answer written from it, and the name of the percent of the other
    // base in that type.
    double (*amountAt)(const MarkupProblem& p, int percent);
    std::string (*mistakeChoice)(const MarkupProblem& p, double value);
    // The amounts mistakeChoice(p, value) shows, in order.
    ShownAmounts (*mistakeAmounts)(const MarkupProblem& p, double value);
    const char* percentName;
    // Mistakes of another kind, each a value of the answer's first amount,
    // for a key that no other percent's answer is written like.
    WorkingMistakes (*formMistakes)(const MarkupProblem& p);
    // How often keys show the answer worked to `value` (per dollar).
    double (*amountShare)(const MarkupProblem& p, double value);
    // Type 2: the key's rank among the choices is drawn first (as its
    // place in the item's range puts it), then each side's distractors by
    // weight among the mistakes of formMistakes (each `mistakeWeight` times
    // another percent's answer at its amount) and other percents' answers,
    // at amounts keys take; amounts of the item's range where a side has
    // too few.
    double mistakeWeight = 0;
    // The weight of an amount of the item's range beside them (three on
    // each side may be taken).
    double rangeWeight = 0;
    // Such an amount a whole number of dollars from the key's, so that it
    // ends in the key's cents (where keys' cents follow from the percent,
    // as the cost the markup over it gives), or from a mistake drawn beside
    // it that ends in other cents (each as often): else drawn to the cent.
    bool rangeKeepsCents = false;
    // Other percents' answers that are a whole or half percent change of
    // the key (or the key of them) left out, as the mistakes of the
    // working are: where a markup over a percent is the base amount, the
    // answers of percents in a simple ratio to the key's are.
    bool answersNoChanges = false;
    // How often keys show the amounts of a table's answer set worked from
    // `percent`, the product of each amount's share of the keys per dollar.
    double (*tableSetShare)(const MarkupProblem& p, int percent);
    // Type 3 where the table prints a percent that fixes the box's percent
    // by adding (100% less it, or 100% plus it): the mistakes students make
    // on the dollar column, each a value of the amount the set is worked
    // from (`key` the right one), and the set each gives, its percent the
    // right one; that amount's roundings and the sets with the percent
    // written wrong (TableMistakes); no mistakes: the layout asks for the
    // percent itself, and a set worked from another percent stands in.
    TableMistakes (*tableMistakes)(const MarkupProblem& p) = nullptr;
    AnswerSet (*tableMistakeSet)(const MarkupProblem& p, double value) = nullptr;
    // The markup percent converted as if it were of the other base (over
    // 100% less it where the base is cost, over 100% plus it where it is
    // the selling price), and the mistake's name: as a percent (types 1
    // and 3), and as the amount that percent gives (type 2). Another
    // percent's answer that comes to it is this mistake.
    double (*otherWayPercent)(double percent) = nullptr;
    const char* otherWayName = nullptr;
    const char* otherWayAmountName = nullptr;
    // Type 1: the markup percent worked a wrong way from the two amounts
    // the statement gives (one divided by the other, as a whole percent as
    // keys are written), each named; those no key takes (every other
    // markup percent is beside the key already) stand for one of the three
    // others in a share of the sets (each as often).
    WrongPercents (*percentMistakes)(const MarkupProblem& p) = nullptr;
    // The share of the sets with one: a student who crosses it out guesses
    // among three, so the more sets show one, the more often the others
    // are the key.
    double percentMistakeShare = 0;
    // Type 1: for each markup percent the lesson draws (20% to 45%, at
    // (percent - 20) / 5) whose bit is set in `wanted`, the name of the
    // first slip (or two together) on the amounts the statement gives that
    // comes to it; nullptr where none does. It names another percent drawn
    // beside the key that neither conversion above gives: the choices are
    // drawn as before, this only tells where one came from. Where
    // `markupKept`, only slips that leave the markup in dollars as found
    // (the table's other set shows it beside its percent: type 3 where the
    // table asks the markup percent itself).
    void (*percentSlipNames)(const MarkupProblem& p, unsigned wanted, bool markupKept,
                             std::array<const std::string*, 6>& byPercent) = nullptr;
    // Type 2: the name of the first slip (or two together) on the amounts
    // the statement gives whose answer's first amount comes to `value`;
    // empty where none does. It names a distractor drawn as another
    // percent's answer or an amount of the item's range: the choices are
    // drawn as before, this only tells where one came from.
    std::string (*amountSlipName)(const MarkupProblem& p, double value) = nullptr;
};

// ---- Copying slips ----

// (The amount copied is SwappedDigits'.) The slip's name: `what` ("the markup") with the digits swapped
// ("the markup's second and third digits swapped").
std::string SwappedName(const char* what, size_t at);

// An amount's digits, units first (an amount of whole cents below a
// million dollars), for the copying and subtraction slips worked on it.
struct AmountDigits {
    static constexpr std::array<long long, 8> kPlace = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    explicit AmountDigits(long long x) : amount(x) {
        for (; x > 0 && count < digit.size(); x /= 10) digit[count++] = x % 10;
    }
    bool fits() const { return amount > 0 && amount < kPlace.back(); }
    // The place (units 0) of the first digit SwappedDigits swaps at `at`.
    size_t high(size_t at) const { return count - 1 - at; }
    // SwappedDigits(amount, at) for each `at` below 5.
    std::array<long long, 5> swapped() const {
        std::array<long long, 5> out{};
        if (!fits()) {
            for (size_t at = 0; at < out.size(); ++at) out[at] = SwappedDigits(amount, at);
            return out;
        }
        for (size_t at = 0; at < out.size() && at + 1 < count; ++at) {
            const size_t hi = high(at), lo = hi - 1;
            const long long a = digit[hi], b = digit[lo];
            if (a == b || (at == 0 && b == 0)) continue;
            out[at] = amount + (b - a) * (kPlace[hi] - kPlace[lo]);
        }
        return out;
    }
    long long amount;
    std::array<long long, 8> digit{};
    size_t count = 0;
};

// ---- How often keys take an amount ----

// The share of problems per dollar whose drawn base amount is near x: the
// base drawn evenly within one of the twelve items' ranges, each alike.
double DrawnShare(const AmountRanges& ranges, double x);
// DrawnShare of one set of ranges, looked up: the ranges end at whole
// dollars, so the share is worked once for each whole dollar and once for
// the span between it and the next, where it is alike throughout.
class DrawnShares {
public:
    explicit DrawnShares(const AmountRanges& ranges);
    double operator()(double x) const;

private:
    int low = 0, high = 0;                // the lowest and the highest end
    std::vector<double> atDollar, above;  // x = low + i; low + i < x < low + i + 1
};
// The same of the drawn amount times factor(percent), over the percents
// drawn.
double ScaledShare(const DrawnShares& shares, double x, double (*factor)(int percent));

// `amount` copied with two of its dollar digits swapped (SwappedDigits on
// the dollars alone: a whole number of dollars off, either way, its cents
// kept), each named by the digits of `what` swapped ("the cost's first and
// second digits swapped") and weighted as keys show the amount it comes to
// (`shares`, per dollar): none where keys never show it, or at or below
// `above`.
Mistakes DollarDigitCopies(double amount, const char* what, const DrawnShares& shares, double above);

class MarkupLesson : public LessonContent {
public:
    explicit MarkupLesson(const MarkupBase& base) : base_(base) {}
    MarkupProblem p;

    std::string title() const override { return base_.title; }
    void conceptScreen(Visit& v) override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    AnswerBoxParams answerBoxParams(const Visit& v) const override;

    // The amounts from the drawn base amount and percent for a problem of
    // the given type and table layout, and the table's lines.
    void SetAmounts(int type, int layout, double drawn, int percent);
    std::string Statement(int type) const;
    Solution BuildSolution(int type) const;
    // Type 3: the other box from a mistake on the dollar column, where the
    // lesson lists them for the layout; false where it lists none.
    bool TableMistakeChoice(Visit& v) const;

    // The stores and their items (the tables themselves, not copies).
    const std::array<std::string, 7>& storeName = StoreNames();
    const std::array<std::array<std::string, 3>, 7>& itemName = ItemNames();

private:
    const MarkupBase& base_;
};

// ---- Worked-solution steps both lessons use ----

// "Selling Price = Cost + Markup" on row, then "= cost + markup" and
// "= selling price" under it.
void AddPriceLines(std::vector<solution::Step>& st, double row, const std::string& C, const std::string& M,
                   const std::string& S);
// "Markup = Selling Price - Cost" on row, then "= selling price - cost" and
// "= markup" under it.
void AddMarkupLines(std::vector<solution::Step>& st, double row, const std::string& S, const std::string& C,
                    const std::string& M);
// The table's markup in dollars found as the selling price less the cost:
// `lead` ("Let's first", "Next let's") names the step, the table's blank
// `letter` gets the markup (the work cleared with the first step when asked).
void AddMarkupInDollars(std::vector<solution::Step>& st, const std::string& lead, char letter, bool clear,
                        const std::string& S, const std::string& C, const std::string& M);
// "Selling Price % = Cost % + Markup %" on row 14.5.
solution::Action PercentSumLine();
// The percent equation for a blank of the table, with its labels (Base,
// Rate, Part) on the table: "<unknown> = <over> / <under>" from row 15,
// column 8.
solution::Step PercentEquation(char letter, const std::vector<solution::Action>& labels, const std::string& unknown,
                               const std::string& over, const std::string& under);
// The base of the percent equation worked out: its equation with the
// labels, then `what` ("cost") as a dollar amount, part over rate, goes
// into blank `letter`, its last character in column 28 of table row `row`.
void AddBaseWorked(std::vector<solution::Step>& st, char letter, const std::vector<solution::Action>& labels,
                   const std::string& what, const std::string& part, const std::string& rate, const std::string& result,
                   double row);

}  // namespace selling
