#include "lessons/selling/markup_on_cost.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/text/helpers.h"
#include "runner/choices.h"

using namespace selling;

namespace {

// Both in whole cents, each amount rounded to the cent (halves up).
// The markup and the selling price from the cost and the markup percent.
void FromCost(MarkupProblem& p, int percent) {
    const long long cost = CentsIn(p.cost), markup = RoundRatio(cost * percent, 100);
    p.markup = Dollars(markup);
    p.price = Dollars(cost + markup);
}

// The cost and the selling price from the markup and the markup percent.
void FromMarkup(MarkupProblem& p, int percent) {
    const long long markup = CentsIn(p.markup), cost = RoundRatio(markup * 100, percent);
    p.cost = Dollars(cost);
    p.price = Dollars(cost + markup);
}

// The whole-dollar cost range of each store's items.
const AmountRanges kCostRanges = {{{},
                                   {{{}, {0, 40, 60}, {0, 50, 70}}},
                                   {{{}, {0, 40, 60}, {0, 110, 140}}},
                                   {{{}, {0, 30, 40}, {0, 50, 70}}},
                                   {{{}, {0, 30, 40}, {0, 30, 40}}},
                                   {{{}, {0, 40, 50}, {0, 80, 100}}},
                                   {{{}, {0, 30, 40}, {0, 40, 50}}}}};

void Amounts(MarkupProblem& p, int type) {
    p.cost = p.drawn;
    FromCost(p, p.percent);
    // Shown the markup and its percent, the student finds the cost from
    // them: the cost the rounded markup gives, not the one drawn.
    if (type == 2 || (type == 3 && p.layout == 2)) FromMarkup(p, p.percent);
}

void TableRows(MarkupProblem& p) {
    if (p.layout == 1) {
        p.tableRow[1] = "100%   C   " + Pad7Money(p.cost);
        p.tableRow[2] = " (a)   M     (c)";
        p.tableRow[3] = " (b)   S   " + Pad7Money(p.price);
    } else {
        p.tableRow[1] = "100%   C     (b)";
        p.tableRow[2] = " " + PercentText(p.percent) + "   M   " + Pad7Money(p.markup);
        p.tableRow[3] = " (a)   S     (c)";
    }
}

// Layout 1 shows the cost and the selling price, layout 2 the markup and
// its percent.
AnswerSet TableSet(const MarkupProblem& p, int percent) {
    // Layout 1: the markup is the selling price less the cost, whatever
    // percent is taken.
    if (p.layout == 1)
        return {"", "(a) " + PercentText(percent), "(b) " + PercentText(100 + percent),
                "(c) " + FormatMoneyCents(p.markup)};
    MarkupProblem q = AmountsOf(p);
    FromMarkup(q, percent);
    return {"", "(a) " + PercentText(100 + percent), "(b) " + FormatMoneyCents(q.cost),
            "(c) " + FormatMoneyCents(q.price)};
}

ShownAmounts AnswerAmounts(const MarkupProblem& p) { return {{p.cost, p.price}, 2}; }

std::string AmountChoice(const ShownAmounts& amounts) {
    std::string text;
    text.reserve(48);
    text += "Cost = ";
    text += FormatMoneyCents(amounts.values[0]);
    text += ", Selling Price = ";
    text += FormatMoneyCents(amounts.values[1]);
    return text;
}

std::string AmountStatement(const MarkupProblem& p, const std::string& store, const std::string& item) {
    return store + " sells a " + item + ".  The markup is " + FormatMoneyCents(p.markup) + ", which is " +
           PercentText(p.percent) + " of cost.  Find the cost and the selling price.";
}

void AmountSolution(const MarkupProblem& p, std::vector<solution::Step>& st) {
    const std::string C = FormatMoneyCents(p.cost), M = FormatMoneyCents(p.markup), S = FormatMoneyCents(p.price);
    const std::string P = NumberText(p.percent), r = PercentAsDecimalText(p.percent);
    st.push_back(
        {solution::WiperText("We are told that markup is " + P + "% of cost.  Let's write this as an equation.", 15)});
    st.push_back({solution::Line(9, 10, "Markup = " + r + " \\141\\ Cost")});
    st.push_back(
        {solution::WiperText("The amount of the markup is " + M + ".  Let's insert that in the equation.", 15)});
    st.push_back({solution::Line(10, 16 - double(M.size()), M + " = " + r + " \\141\\ Cost")});
    st.push_back({solution::WiperText("Let's rewrite the equation to solve for cost.", 15)});
    st.push_back({solution::Locate(13, 12), solution::Tutor(solution::Action::Prints, "Cost = "),
                  solution::TutorFraction(M, r, 0.3f)});
    st.push_back({solution::Tutor(solution::Action::Prints, " = "), solution::Tutor(solution::Action::Wrap, C)});
    st.push_back({solution::WiperText("To find the selling price we can use the basic formula relating cost, markup, "
                                      "and selling price:",
                                      15),
                  RedFormula(3.6)});
    AddPriceLines(st, 16, C, M, S);
    st.push_back({solution::WiperText("The selling price is " + S + ".", 15)});
}

// The selling price's percent, the table's 100% of cost plus the markup's,
// into blank `letter` on row 12 (`lead` and `clear` as for the markup in
// dollars).
void AddPercentSum(std::vector<solution::Step>& st, const std::string& lead, char letter, bool clear, int percent) {
    const std::string P = PercentText(percent), sum = PercentText(100 + percent);
    solution::Step first{solution::WiperText(lead + " solve for (" + letter +
                                                 ") in the left column.  We can add the percents given for "
                                                 "cost and markup to find selling price.",
                                             15)};
    if (clear) first.push_back(solution::FilledBox(13, 1, 19, 40, plat::colors::Blue));
    st.push_back(first);
    st.push_back({PercentSumLine()});
    st.push_back({solution::Line(15.5, 18, "= 100% + " + P)});
    st.push_back({solution::Line(16.5, 18, "= " + sum)});
    st.push_back({solution::PrintAt(12, 11, sum, plat::colors::Yellow)});
}

void TableSolution(const MarkupProblem& p, std::vector<solution::Step>& st) {
    const std::string C = FormatMoneyCents(p.cost), M = FormatMoneyCents(p.markup), S = FormatMoneyCents(p.price);
    const std::string P = NumberText(p.percent), r = PercentAsDecimalText(p.percent);
    st.push_back({solution::WiperText(kTableRule, 15)});
    if (p.layout == 1) {
        AddMarkupInDollars(st, "Let's first", 'c', false, S, C, M);
        st.push_back({solution::WiperText(
                          "Next let's solve for (a) in the left column.  (a) represents the markup as a percent of "
                          "cost.",
                          15),
                      solution::FilledBox(13, 1, 19, 40, plat::colors::Blue)});
        st.push_back(PercentEquation('a',
                                     {solution::PanelMarkup(8.5, 31, "Base", plat::colors::Cyan, 16),
                                      solution::PanelMarkup(10, 6.5, "Rate", plat::colors::Cyan, 16),
                                      solution::PanelMarkup(10, 31, "Part", plat::colors::Cyan, 16)},
                                     "Rate", "Part", "Base"));
        st.push_back({solution::WiperText("Let's solve for markup as a percent of cost.", 15)});
        st.push_back({solution::Tutor(solution::Action::Prints, " = "), solution::TutorFraction(M, C, 0.3f)});
        st.push_back({solution::Tutor(solution::Action::Print, " = " + r)});
        st.push_back({solution::WiperText("(a) is equal to " + r + ", or " + P + "%.", 15),
                      solution::PrintAt(10, 12, PercentText(p.percent), plat::colors::Yellow)});
        AddPercentSum(st, "Next let's", 'b', true, p.percent);
    } else {
        AddPercentSum(st, "Let's first", 'a', false, p.percent);
        st.push_back({solution::FilledBox(13, 1, 19, 40, plat::colors::Blue),
                      solution::WiperText("Next let's solve for (b) in the right column.  (b) represents the cost as a "
                                          "dollar amount.",
                                          15)});
        AddBaseWorked(st, 'b',
                      {solution::PanelMarkup(8.5, 31, "Base", plat::colors::Cyan, 16),
                       solution::PanelMarkup(10, 31, "Part", plat::colors::Cyan, 16),
                       solution::PanelMarkup(10, 6.5, "Rate", plat::colors::Cyan, 16)},
                      "cost", M, r, C, 8.5);
        st.push_back(
            {solution::FilledBox(13, 1, 19, 40, plat::colors::Blue),
             solution::WiperText("Next let's solve for (c) in the right column.  (c) represents the selling price.  "
                                 "We can use the basic formula relating cost, markup, and selling price:",
                                 15),
             RedFormula(4.4)});
        AddPriceLines(st, 15, C, M, S);
        st.push_back({solution::WiperText("The selling price is " + S + ".", 15), YellowAmount(12, S)});
    }
    st.push_back({solution::WiperText("We have solved for (a), (b), and (c) in the table.", 15)});
}

// How often a key shows cost x, selling price y (per dollar each).
const DrawnShares& CostShares() {
    static const DrawnShares shares(kCostRanges);
    return shares;
}

double ScaleUp(int percent) { return 1 + percent / 100.0; }
double KeyShare(double cost, double price) { return CostShares()(cost) * ScaledShare(CostShares(), price, ScaleUp); }

// (As FromMarkup works the cost, without a copy of the problem.)
double AmountAt(const MarkupProblem& p, int percent) { return Dollars(RoundRatio(CentsIn(p.markup) * 100, percent)); }

double AmountShare(const MarkupProblem&, double cost) { return CostShares()(cost); }

// The names of type 2's slips of the working.
const char* const kAsCost = "the selling price given as the cost";
const char* const kAsPrice = "the markup divided by the rate taken for the selling price";

// The slips of the working: the selling price given as the cost, and the
// markup over the rate taken for the selling price (the cost then that
// less the markup). And the copying slip: the cost written down with two
// of its dollar digits swapped (the selling price then that plus the
// markup printed), a whole number of dollars off either way, so that it
// ends in the key's cents as the amounts of the item's range beside it do.
// And the markup copied into the division with two digits swapped: a
// cost ending in other cents, which the amounts of the range beside it
// then share as often as the key's (MarkupBase::rangeKeepsCents).
WorkingMistakes FormMistakes(const MarkupProblem& p) {
    const long long C = CentsIn(p.cost), M = CentsIn(p.markup);
    WorkingMistakes out;
    out.push_back({kAsCost, Dollars(C + M)});
    out.push_back({kAsPrice, Dollars(C - M)});
    static const std::array<std::string, 2> names{SwappedName("the cost", 0), SwappedName("the cost", 1)};
    const std::array<long long, 5> dollarCopies = AmountDigits(C / 100).swapped();
    for (size_t at = 0; at < names.size(); ++at)
        // (A cost not above the markup printed is no cost: none.)
        if (const long long d = dollarCopies[at]; d > 0 && d * 100 + C % 100 > M)
            out.push_back({names[at], Dollars(d * 100 + C % 100)});
    // The markup copied into the division with two digits swapped, where
    // the cost it gives lies within the item's range (as the amounts of
    // the range beside it) and a dollar or more from the key. (Its cents
    // swapped move the cost by a few cents over the rate, which ends the
    // cost as the key's ending gives: none.)
    static const std::array<std::string, 3> markupNames{SwappedName("the markup", 0) + " as it was divided",
                                                        SwappedName("the markup", 1) + " as it was divided",
                                                        SwappedName("the markup", 2) + " as it was divided"};
    const auto& range = kCostRanges[size_t(p.store)][size_t(p.item)];
    const std::array<long long, 5> markupCopies = AmountDigits(M).swapped();
    for (size_t at = 0; at < markupNames.size(); ++at)
        if (const long long m = markupCopies[at]; m > 0)
            if (const long long c = RoundRatio(100 * m, p.percent);
                std::llabs(m - M) >= 90 && c > M && c >= range[1] * 100LL && c <= range[2] * 100LL &&
                std::llabs(c - C) >= 100)
                out.push_back({markupNames[at], Dollars(c)});
    return out;
}

// Where `x` is `q` copied with two digits swapped (SwappedDigits): the
// place of the first of them; else none (-1).
int SwappedPlace(long long q, long long x) {
    // (Two digits swapped move an amount by nine times their difference,
    // 1 to 9 either way, times the lower one's place: most are told apart
    // without swapping any.)
    if (q <= 0 || x <= 0 || q == x || (x - q) % 9 != 0) return -1;
    long long step = (x - q) / 9;
    while (step % 10 == 0) step /= 10;
    if (step < -9 || step > 9) return -1;
    size_t at = 0;
    for (long long rest = q; rest >= 10; rest /= 10, ++at)
        if (SwappedDigits(q, at) == x) return int(at);
    return -1;
}

// Type 2's slips on the markup and its percent printed, each worked
// through as the lesson works it (the cost the markup over the rate, to
// the cent; the selling price that cost plus the markup printed): the
// markup copied into the division with two digits swapped; then the cost
// written down with two digits swapped, the selling price given as the
// cost, or the markup over the rate taken for the selling price (the cost
// then that less the markup), or that copied with two digits swapped and
// either of the last two on it. Alone or two together, the fewest that
// come to the cost `value` name it (the first found of them).
std::string AmountSlipName(const MarkupProblem& p, double value) {
    const long long want = CentsIn(value), M = CentsIn(p.markup);
    constexpr int none = -1;
    // The first found of the fewest slips: the markup copied (a), the
    // quotient copied (b), the markup then added or taken (then).
    int bestSlips = 3, bestA = none, bestB = none, bestThen = 0;
    // The markup as copied (a) and its quotient, worked once for all the
    // values a problem names.
    struct Copied {
        long long markup = -1;
        int percent = 0;
        std::array<long long, 5> m{}, quotient{};
    };
    static Copied copied;
    if (copied.markup != M || copied.percent != p.percent) {
        copied.markup = M;
        copied.percent = p.percent;
        const std::array<long long, 5> markupCopies = AmountDigits(M).swapped();
        for (int a = none; a < 4; ++a) {
            const long long m = a == none ? M : markupCopies[size_t(a)];
            copied.m[size_t(a + 1)] = m;
            copied.quotient[size_t(a + 1)] = m > 0 ? RoundRatio(100 * m, p.percent) : 0;
        }
    }
    for (int a = none; a < 4; ++a) {
        const long long m = copied.m[size_t(a + 1)];
        if (m <= 0) continue;
        const long long quotient = copied.quotient[size_t(a + 1)];
        for (int then : {0, 1, -1}) {
            const long long c = want - then * M;
            const int b = c == quotient ? none : SwappedPlace(quotient, c);
            if (c != quotient && b == none) continue;
            const int slips = (a != none) + (b != none) + (then != 0);
            if (slips == 0 || slips >= bestSlips) continue;
            bestSlips = slips;
            bestA = a;
            bestB = b;
            bestThen = then;
        }
    }
    if (bestSlips > 2) return {};
    std::string name;
    if (bestA != none) name = SwappedName("the markup", size_t(bestA)) + " as it was divided";
    auto add = [&name](const std::string& slip) { name += (name.empty() ? "" : ", and ") + slip; };
    if (bestThen == 0) {
        if (bestB != none) add(SwappedName("the cost", size_t(bestB)));
    } else if (bestB == none) {
        add(bestThen > 0 ? kAsCost : kAsPrice);
    } else if (bestThen > 0) {
        add(SwappedName("the cost", size_t(bestB)) + ", and " + kAsCost);
    } else {
        add(std::string(kAsPrice) + ", and " + SwappedName("the quotient", size_t(bestB)));
    }
    return name;
}

ShownAmounts MistakeAmounts(const MarkupProblem& p, double cost) {
    return {{cost, Dollars(CentsIn(cost) + CentsIn(p.markup))}, 2};
}
std::string MistakeChoice(const MarkupProblem& p, double cost) { return AmountChoice(MistakeAmounts(p, cost)); }

double OtherBasePercent(double percent) { return 100 * percent / (100 + percent); }
double OtherWayPercent(double percent) { return 100 * percent / (100 - percent); }
const char* const kOtherBaseName = "the markup divided by the selling price";
const char* const kOtherWayName = "the markup on cost converted as if it were on the selling price";

// The answer set's amounts: layout 2 the cost and the selling price (layout
// 1 shows the table's own markup in every set).
double TableSetShare(const MarkupProblem& p, int percent) {
    if (p.layout == 1) return 1;
    MarkupProblem q = AmountsOf(p);
    FromMarkup(q, percent);
    return KeyShare(q.cost, q.price);
}

// The table's mistakes on the dollar column where its percent (a) is 100%
// plus the markup percent printed (layout 2): each a cost, the selling
// price that cost and the markup shown. Layout 1 asks the markup percent
// itself: none. The cost cut to the cent or rounded up keeps the box's
// numbers in agreement (its selling price that percent of its cost) and
// is taken in a share of the problems where it gives another cost; else
// the cost copied with two of its dollar digits swapped (the box's numbers
// then disagree, but its last digits are the key's), or a cost worked a
// wrong way (they disagree, and no key ends so), or, where the percent
// converted to the other base or as if it were of it comes to one of the
// lesson's percents, the set that percent gives (its percent then unlike
// the one printed plus 100%): each kind as often as a student who checks
// what it breaks may be let to find the key.
TableMistakes TableMistakesOf(const MarkupProblem& p) {
    if (p.layout == 1) return {};
    const long long M = CentsIn(p.markup);
    const long long price = RoundRatio(M * 100, p.percent);
    // The cost the markup over its percent comes to, cut to the cent (and
    // that cent more where it does not come out even).
    const long long cut = M * 100 / p.percent, up = cut + (M * 100 % p.percent != 0);
    TableMistakes t{p.cost,
                    {{"the markup percent taken of the selling price", Dollars(price - M)},
                     {"the selling price taken as the cost", Dollars(price + M)}},
                    {{"the cost cut to the cent, not rounded", Dollars(cut)},
                     {"the cost rounded up to the cent", Dollars(up)}},
                    {}};
    const double otherBase = OtherBasePercent(p.percent), otherWay = OtherWayPercent(p.percent);
    for (const auto& [percent, name] : {std::pair{otherBase, kOtherBaseName}, {otherWay, kOtherWayName}})
        if (percent == std::round(percent) && int(percent) % 5 == 0 && percent >= 20 && percent <= 45)
            t.percentSlips.push_back({name, TableSet(p, int(percent))});
    // The cost found right and copied into its box with two of its dollar
    // digits swapped (the selling price then that copy plus the markup):
    // its cents, and so the last digits of its set, are the key's. A copy
    // upward is the commoner (below the low end of most items' ranges no
    // key lies), and where a problem has only such copies it shows one
    // less often, so that the key is the lower of the two about as often
    // as the higher.
    t.copies = DollarDigitCopies(p.cost, "the cost", CostShares(), p.markup);
    bool above = false, below = false;
    for (const Mistake& m : t.copies) (m.value > p.cost ? above : below) = true;
    t.copyWeight = above && !below ? 0.3 : 1;
    if (cut != up) {
        // The keys' cents follow from the markup over the percent (a cost
        // ending in 0, 3 or 7 at 30%, in 3 or 8 at 40% where it rounds),
        // and a student who remembers earlier keys' last digits tells them
        // from the cent off: a copy stands in for most of these. (At 45%
        // keys' cents take most endings, and the cent off stays.)
        t.roundingWeight = p.percent == 45 ? 1 : 0.4;
        t.workingWeight = t.percentWeight = 0;
        if (p.percent == 45) t.copyWeight = 0;
    } else {
        // A copy in place of a cost worked a wrong way (whose last digits
        // no key's share): that only where the problem has neither a copy
        // nor a percent slip. The set of 25% in place of 20% (a cost four
        // times the markup beside five times it) in every set that has no
        // copy, the set of 20% in place of 25% in one in five of them: a
        // key of 25% is twice as common as one of 20%, so that each
        // shows the other's last digits about as often as a key does.
        t.workingWeight = t.copies.empty() && t.percentSlips.empty() ? 1 : 0;
        t.percentWeight = p.percent == 20 ? 1 : 0.25;
    }
    return t;
}

AnswerSet TableMistakeSet(const MarkupProblem& p, double cost) {
    return {"", "(a) " + PercentText(100 + p.percent), "(b) " + FormatMoneyCents(cost),
            "(c) " + FormatMoneyCents(Dollars(CentsIn(cost) + CentsIn(p.markup)))};
}

// Type 1's percent worked a wrong way: the cost divided by the selling
// price or by the markup. (The selling price over the cost, 100% plus the
// key, ends in the key's digits, which a student reads.)
WrongPercents PercentMistakes(const MarkupProblem& p) {
    const long long C = CentsIn(p.cost), M = CentsIn(p.markup), S = C + M;
    return {{{{"the cost divided by the selling price", double(RoundRatio(100 * C, S))},
              {"the cost divided by the markup", double(RoundRatio(100 * C, M))}}},
            2};
}

// The names of type 1's slips, alone and with the markup divided by the
// selling price as well (written once).
struct SlipNameSet {
    std::string tenths, cutTenths;
    std::array<std::string, 5> cost, price, markup, costDivided;  // by the first digit swapped
    std::array<std::string, 2> subtraction;  // ten borrowed and the next digit kept, the smaller from the larger
};
// The copying slips with the markup over the cost rounded or cut to tenths.
struct CopiedTenthsNames {
    std::array<std::array<std::string, 5>, 2> cost, price;  // rounded, cut; by the first digit swapped
};
const std::array<SlipNameSet, 2>& SlipNames() {
    static const std::array<SlipNameSet, 2> names = [] {
        std::array<SlipNameSet, 2> n;
        for (size_t onPrice = 0; onPrice < 2; ++onPrice) {
            const std::string also = onPrice ? std::string(", and ") + kOtherBaseName : "";
            n[onPrice].tenths = onPrice ? std::string(kOtherBaseName) + ", rounded to tenths"
                                        : "the markup over the cost rounded to tenths";
            n[onPrice].cutTenths = onPrice ? std::string(kOtherBaseName) + ", cut to tenths"
                                           : "the markup over the cost cut to tenths, not rounded";
            for (size_t at = 0; at < 5; ++at) {
                n[onPrice].cost[at] = SwappedName("the cost", at) + also;
                n[onPrice].price[at] = SwappedName("the selling price", at) + also;
                n[onPrice].markup[at] = SwappedName("the markup", at) + " as it was divided" + also;
                n[onPrice].costDivided[at] = SwappedName("the cost", at) + " as it was divided" + also;
            }
            n[onPrice].subtraction = {"a borrow of the subtraction not taken from the next digit" + also,
                                      "the smaller digit taken from the larger in each column of the subtraction" +
                                          also};
        }
        return n;
    }();
    return names;
}
const CopiedTenthsNames& TenthsNames() {
    static const CopiedTenthsNames names = [] {
        CopiedTenthsNames n;
        for (size_t cut = 0; cut < 2; ++cut)
            for (size_t at = 0; at < 5; ++at) {
                const char* const then = cut ? ", and the markup over the cost cut to tenths"
                                             : ", and the markup over the cost rounded to tenths";
                n.cost[cut][at] = SwappedName("the cost", at) + then;
                n.price[cut][at] = SwappedName("the selling price", at) + then;
            }
        return n;
    }();
    return names;
}

// Type 1's slips by the step of the working they fall in, for two
// together: an amount copied (the cost or the selling price, by the first
// digit swapped), the subtraction, the division (the markup or the cost
// copied into it), the markup over the cost rounded or cut to tenths.
constexpr size_t kCostCopied = 0, kPriceCopied = 5, kSubtraction = 10, kMarkupDivided = 12, kCostDivided = 17,
                 kTenthsSlip = 22, kStepSlips = 24;
// Their names, each pair joined (the earlier step first; written once).
const std::array<std::array<std::string, kStepSlips>, kStepSlips>& StepSlipPairNames() {
    static const auto names = [] {
        std::array<std::string, kStepSlips> one;
        for (size_t at = 0; at < 5; ++at) {
            one[kCostCopied + at] = SwappedName("the cost", at);
            one[kPriceCopied + at] = SwappedName("the selling price", at);
            one[kMarkupDivided + at] = SwappedName("the markup", at) + " as it was divided";
            one[kCostDivided + at] = SwappedName("the cost", at) + " as it was divided";
        }
        one[kSubtraction] = "a borrow of the subtraction not taken from the next digit";
        one[kSubtraction + 1] = "the smaller digit taken from the larger in each column of the subtraction";
        one[kTenthsSlip] = "the markup over the cost rounded to tenths";
        one[kTenthsSlip + 1] = "the markup over the cost cut to tenths";
        std::array<std::array<std::string, kStepSlips>, kStepSlips> n;
        for (size_t a = 0; a < kStepSlips; ++a)
            for (size_t b = a + 1; b < kStepSlips; ++b) n[a][b] = one[a] + ", and " + one[b];
        return n;
    }();
    return names;
}

// SlippedSubtraction of `top` less `bottom`, worked column by column from
// their digits, and with either copied with two digits swapped: a slipped
// subtraction works each column alone, so such a copy changes only the
// two columns of its digits.
class SlippedColumns {
public:
    SlippedColumns(const AmountDigits& top, const AmountDigits& bottom) : top_(top), bottom_(bottom) {
        fits_ = top.fits() && bottom.fits();
        for (size_t slip = 0; slip < 2; ++slip)
            whole_[slip] = fits_ ? Columns(slip == 1) : SlippedSubtraction(top.amount, bottom.amount, slip == 1);
    }
    // The two slips: 0 the borrow not taken off the next digit, 1 the
    // smaller digit taken from the larger.
    long long whole(bool smallerFromLarger) const { return whole_[smallerFromLarger]; }
    // With top's (or bottom's) digits swapped at `at`, as SwappedDigits
    // swaps them (`copy` that copy, above 0).
    long long topSwapped(size_t at, long long copy, bool smallerFromLarger) const {
        if (!fits_) return SlippedSubtraction(copy, bottom_.amount, smallerFromLarger);
        const size_t hi = top_.high(at), lo = hi - 1;
        return Changed(smallerFromLarger, hi, top_.digit[lo], top_.digit[hi], bottom_.digit[hi], bottom_.digit[lo]);
    }
    long long bottomSwapped(size_t at, long long copy, bool smallerFromLarger) const {
        if (!fits_) return SlippedSubtraction(top_.amount, copy, smallerFromLarger);
        const size_t hi = bottom_.high(at), lo = hi - 1;
        return Changed(smallerFromLarger, hi, top_.digit[hi], top_.digit[lo], bottom_.digit[lo], bottom_.digit[hi]);
    }

private:
    static long long Column(long long a, long long b, bool smallerFromLarger) {
        return a >= b ? a - b : smallerFromLarger ? b - a : a + 10 - b;
    }
    long long Columns(bool smallerFromLarger) const {
        long long result = 0;
        for (size_t i = 0; i < std::max(top_.count, bottom_.count); ++i)
            result += AmountDigits::kPlace[i] * Column(top_.digit[i], bottom_.digit[i], smallerFromLarger);
        return result;
    }
    // The whole slipped subtraction with the columns at places hi and
    // hi - 1 worked from these digits instead.
    long long Changed(bool smallerFromLarger, size_t hi, long long topHi, long long topLo, long long bottomHi,
                      long long bottomLo) const {
        const size_t lo = hi - 1;
        const auto& place = AmountDigits::kPlace;
        return whole_[smallerFromLarger] -
               place[hi] * Column(top_.digit[hi], bottom_.digit[hi], smallerFromLarger) -
               place[lo] * Column(top_.digit[lo], bottom_.digit[lo], smallerFromLarger) +
               place[hi] * Column(topHi, bottomHi, smallerFromLarger) +
               place[lo] * Column(topLo, bottomLo, smallerFromLarger);
    }
    const AmountDigits& top_;
    const AmountDigits& bottom_;
    bool fits_ = false;
    std::array<long long, 2> whole_{};
};

// Type 1's slips on the selling price and the cost printed, each worked
// through as the lesson works it, to the whole percent: the markup over the
// cost rounded to tenths before it is written as a percent (0.35 as 0.4),
// or cut to tenths (0.35 as 0.3); the cost or the selling price copied with
// two digits swapped (the markup then the price less the cost copied), or
// the markup or the cost as it goes into the division; the subtraction with
// a slip in each column that borrows. Then each on top of the markup
// divided by the selling price, then the copying slips with the markup
// over the cost rounded or cut to tenths, and last two slips at two other
// steps of the working (StepSlipPairNames). The first that comes to a
// percent wanted names it. Where `markupKept` (the table's markup in
// dollars found right), only the slips of the division and of the tenths.
void PercentSlipNames(const MarkupProblem& p, unsigned wanted, bool markupKept,
                      std::array<const std::string*, 6>& byPercent) {
    const long long C = CentsIn(p.cost), S = CentsIn(p.price), M = S - C;
    auto name = [&](long long percent, const std::string& slip) {
        if (percent < 20 || percent > 45 || percent % 5 != 0 || !(wanted >> (percent / 5 - 4) & 1)) return;
        byPercent[size_t(percent / 5 - 4)] = &slip;
        wanted &= ~(1u << (percent / 5 - 4));
    };
    // Each amount copied with the digits at each place and the next
    // swapped (0: no such copy), and the subtraction slipped.
    const AmountDigits costDigits(C), priceDigits(S), markupDigits(M);
    const std::array<long long, 5> costs = costDigits.swapped(), prices = priceDigits.swapped(),
                                   markups = markupDigits.swapped();
    const SlippedColumns slipped(priceDigits, costDigits);
    for (size_t onPrice = 0; onPrice < 2; ++onPrice) {
        const SlipNameSet& n = SlipNames()[onPrice];
        // The markup `markup` over the cost `cost` (the selling price `price`
        // on top of it), to the whole percent.
        auto percent = [onPrice](long long markup, long long cost, long long price) {
            return markup > 0 ? RoundRatio(100 * markup, onPrice ? price : cost) : 0;
        };
        const long long base = onPrice ? S : C;
        name(RoundRatio(10 * M, base) * 10, n.tenths);
        name(10 * M / base * 10, n.cutTenths);
        for (size_t at = 0; at < 5 && wanted; ++at) {
            const long long c = costs[at], s = prices[at], m = markups[at];
            if (c > 0 && !markupKept) name(percent(S - c, c, S), n.cost[at]);
            if (s > 0 && !markupKept) name(percent(s - C, C, s), n.price[at]);
            if (m > 0) name(percent(m, C, S), n.markup[at]);
            if (c > 0 && !onPrice) name(percent(M, c, S), n.costDivided[at]);
        }
        for (size_t slip = 0; slip < 2 && !markupKept; ++slip)
            if (const long long m = slipped.whole(slip == 1); m != M)
                name(percent(m, C, S), n.subtraction[slip]);
    }
    // The markup `markup` over the cost `cost` to tenths, rounded or cut.
    auto tenths = [](long long markup, long long cost, size_t cut) {
        return markup > 0 ? (cut ? 10 * markup / cost : RoundRatio(10 * markup, cost)) * 10 : 0;
    };
    const CopiedTenthsNames& n = TenthsNames();
    for (size_t cut = 0; cut < 2 && wanted && !markupKept; ++cut)
        for (size_t at = 0; at < 5; ++at) {
            if (costs[at] > 0) name(tenths(S - costs[at], costs[at], cut), n.cost[cut][at]);
            if (prices[at] > 0) name(tenths(prices[at] - C, C, cut), n.price[cut][at]);
        }
    if (!wanted) return;
    // Last, two slips at two steps of the working (those above left out):
    // an amount copied, the subtraction, the division, the tenths; none
    // (`kStepSlips`) at the others.
    const auto& pairs = StepSlipPairNames();
    constexpr size_t none = kStepSlips;
    for (size_t copy : {none, kCostCopied, kCostCopied + 1, kCostCopied + 2, kCostCopied + 3, kCostCopied + 4,
                        kPriceCopied, kPriceCopied + 1, kPriceCopied + 2, kPriceCopied + 3, kPriceCopied + 4}) {
        long long s = S, c = C;
        if (copy < kPriceCopied) c = costs[copy - kCostCopied];
        else if (copy < none) s = prices[copy - kPriceCopied];
        if (c <= 0 || s <= c || (markupKept && copy != none)) continue;
        for (size_t sub : {none, kSubtraction, kSubtraction + 1}) {
            if (markupKept && sub != none) continue;
            const bool smallerFromLarger = sub == kSubtraction + 1;
            const long long m = sub == none           ? s - c
                                : copy == none        ? slipped.whole(smallerFromLarger)
                                : copy < kPriceCopied ? slipped.bottomSwapped(copy - kCostCopied, c, smallerFromLarger)
                                                      : slipped.topSwapped(copy - kPriceCopied, s, smallerFromLarger);
            if (sub != none && m == s - c) continue;
            const size_t first = copy != none ? copy : sub;
            const size_t slips = (copy != none) + (sub != none);
            // The markup copied into the division with two digits swapped,
            // at each place (worked where the division may take one more
            // slip).
            std::array<long long, 5> dividedCopies{};
            if (slips < 2) dividedCopies = copy == none && sub == none ? markups : AmountDigits(m).swapped();
            for (size_t d = 0; d <= 10 && wanted; ++d) {
                const size_t div = d == 0 ? none : kMarkupDivided + d - 1;
                const size_t taken = slips + (div != none);
                if (taken > 2) break;
                long long markup = m, over = c;
                if (div < kCostDivided)
                    markup = dividedCopies[div - kMarkupDivided];
                else if (div < none) {
                    // (A cost copied wrong and copied wrong again: none.)
                    if (copy < kPriceCopied) continue;
                    over = costs[div - kCostDivided];
                }
                // (Most land outside 19.5% to 45.5%, and outside 15% to
                // 50% to tenths: told apart without dividing.)
                if (markup <= 0 || over <= 0 || 20 * markup < 3 * over || 2 * markup >= over) continue;
                if (taken == 2 && 200 * markup >= 39 * over && 200 * markup < 91 * over)
                    name(RoundRatio(100 * markup, over), pairs[first][div != none ? div : sub]);
                // One slip of the subtraction or the division, then the
                // markup over the cost rounded or cut to tenths (a copied
                // amount with them is searched above).
                if (taken == 1 && copy == none)
                    for (size_t cut = 0; cut < 2; ++cut)
                        name(tenths(markup, over, cut), pairs[div != none ? div : sub][kTenthsSlip + cut]);
            }
        }
    }
    // The markup and the cost both copied into the division with two
    // digits swapped.
    for (size_t a = 0; a < 5 && wanted; ++a)
        if (markups[a] > 0)
            for (size_t b = 0; b < 5; ++b)
                if (const long long c = costs[b]; 200 * markups[a] >= 39 * c && 200 * markups[a] < 91 * c)
                    name(RoundRatio(100 * markups[a], c), pairs[kMarkupDivided + a][kCostDivided + b]);
}

// One column of four wide boxes for the cost and the selling price.
AnswerBoxParams AmountBoxes() { return AnswerBoxParams::Column(14, 3, 36, 15, "Courier New", 16); }

const MarkupBase kCost{
    .title = "Markup on Cost",
    .name = "cost",
    .label = "Cost",
    .stackedTop = "Markup as",
    .stackedBottom = "% of cost",
    .divisionCol = 11,
    .amount = &MarkupProblem::cost,
    .conceptIntro = "Retail businesses earn a profit by purchasing goods at one price and then selling "
                    "them at a higher price.  The difference between the cost of the goods and the selling price "
                    "is called \\ymarkup\\z.",
    .formulaRow = 8,
    .pauseAfterFormula = true,
    .noteRow = 10.7,
    .always = ".  ",
    .ranges = kCostRanges,
    .amounts = Amounts,
    .tableRows = TableRows,
    .tableSet = TableSet,
    .tableSolution = TableSolution,
    .amountStatement = AmountStatement,
    .answerAmounts = AnswerAmounts,
    .amountChoice = AmountChoice,
    .amountBoxes = AmountBoxes(),
    .amountSolution = AmountSolution,
    .otherBasePercent = OtherBasePercent,
    .otherBaseName = kOtherBaseName,
    .amountAt = AmountAt,
    .mistakeChoice = MistakeChoice,
    .mistakeAmounts = MistakeAmounts,
    .percentName = "the percent converted to a selling-price base",
    .formMistakes = FormMistakes,
    .amountShare = AmountShare,
    .mistakeWeight = 8,
    .rangeWeight = 0.05,
    .rangeKeepsCents = true,
    .answersNoChanges = true,
    .tableSetShare = TableSetShare,
    .tableMistakes = TableMistakesOf,
    .tableMistakeSet = TableMistakeSet,
    .otherWayPercent = OtherWayPercent,
    .otherWayName = kOtherWayName,
    .otherWayAmountName = "the percent converted as if it were of the selling price, the markup divided by it",
    .percentMistakes = PercentMistakes,
    .percentMistakeShare = 0.4,
    .percentSlipNames = PercentSlipNames,
    .amountSlipName = AmountSlipName,
};

}  // namespace

MarkupOnCost::MarkupOnCost() : MarkupLesson(kCost) {}
