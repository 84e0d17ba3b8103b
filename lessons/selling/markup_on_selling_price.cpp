#include "lessons/selling/markup_on_selling_price.h"

#include <array>
#include <cmath>
#include <numeric>
#include <string>

#include "engine/text/helpers.h"

using namespace selling;

namespace {

// The selling price and the markup from the cost and the markup percent of
// the selling price.
void FromCost(MarkupProblem& p, int percent) {
    p.price = RoundCents(p.cost / ((100 - percent) / 100.0));
    p.markup = RoundCents(p.price - p.cost);
}

// The selling price and the cost from the markup and its percent.
void FromMarkup(MarkupProblem& p, int percent) {
    p.price = RoundCents(p.markup / (percent / 100.0));
    p.cost = RoundCents(p.price - p.markup);
}

// The whole-dollar selling price range of each store's items.
const AmountRanges kPriceRanges = {{{},
                                    {{{}, {0, 50, 70}, {0, 60, 80}}},
                                    {{{}, {0, 50, 70}, {0, 120, 150}}},
                                    {{{}, {0, 40, 50}, {0, 60, 80}}},
                                    {{{}, {0, 40, 50}, {0, 40, 50}}},
                                    {{{}, {0, 50, 60}, {0, 90, 110}}},
                                    {{{}, {0, 40, 50}, {0, 50, 60}}}}};

void Amounts(MarkupProblem& p, int type) {
    const int percent = p.percent;
    p.price = p.drawn;
    p.markup = RoundCents(p.drawn * percent / 100);
    p.cost = RoundCents(p.drawn - p.markup);
    // Where the student is shown the cost (or the markup) and the percent,
    // the selling price is the one those rounded amounts give.
    if (type == 2 || (type == 3 && p.layout == 1))
        FromCost(p, percent);
    else if (type == 3)
        FromMarkup(p, percent);
}

void TableRows(MarkupProblem& p) {
    if (p.layout == 1) {
        p.tableRow[1] = " (a)   C   " + Pad7Money(p.cost);
        p.tableRow[2] = " " + PercentText(p.percent) + "   M     (b)";
    } else {
        p.tableRow[1] = " " + PercentText(100 - p.percent) + "   C     (b)";
        p.tableRow[2] = " (a)   M   " + Pad7Money(p.markup);
    }
    p.tableRow[3] = "100%   S     (c)";
}

// Layout 1 shows the cost and the markup percent, layout 2 the markup and
// the cost percent.
AnswerSet TableSet(const MarkupProblem& p, int percent) {
    MarkupProblem q = AmountsOf(p);
    if (p.layout == 2) {
        FromMarkup(q, percent);
        return {"", "(a) " + PercentText(percent), "(b) " + FormatMoneyCents(q.cost),
                "(c) " + FormatMoneyCents(q.price)};
    }
    FromCost(q, percent);
    return {"", "(a) " + PercentText(100 - percent), "(b) " + FormatMoneyCents(q.markup),
            "(c) " + FormatMoneyCents(q.price)};
}

ShownAmounts AnswerAmounts(const MarkupProblem& p) { return {{p.price}, 1}; }

std::string AmountChoice(const ShownAmounts& amounts) { return FormatMoneyCents(amounts.values[0]); }

std::string AmountStatement(const MarkupProblem& p, const std::string& store, const std::string& item) {
    return store + " sells a " + item + ".  The markup is " + PercentText(p.percent) + " of the selling price " +
           "and the cost is " + FormatMoneyCents(p.cost) + ".  Find the selling price.";
}

void AmountSolution(const MarkupProblem& p, std::vector<solution::Step>& st) {
    const std::string K = FormatMoneyCents(p.cost), S = FormatMoneyCents(p.price);
    const int q = 100 - p.percent;  // cost as a percent of selling price
    const std::string P = NumberText(p.percent), Q = NumberText(q), r = PercentAsDecimalText(q);
    st.push_back({solution::WiperText(
        "We are told that markup is " + P + "% of selling price.  Markup as " +
            "a percent and cost as a percent add to 100% of selling price.  We can see, then, that " + "cost is " + Q +
            "% of selling price (100% - " + P + "% = " + Q + "%).",
        15)});
    st.push_back({solution::WiperText(
        "We just found that cost is " + Q + "% of selling price.  Let's write " + "this as an equation.", 15)});
    st.push_back({solution::Line(9, 7, "Cost = " + r + " \\141\\ Selling price")});
    st.push_back({solution::WiperText("The cost is " + K + ".  Let's insert that in the equation.", 15)});
    st.push_back({solution::Line(10, 11 - double(K.size()), K + " = " + r + " \\141\\ Selling price")});
    st.push_back({solution::WiperText("Let's rewrite the equation to solve for selling price.", 15)});
    st.push_back({solution::Locate(13, 5), solution::Tutor(solution::Action::Prints, "Selling price = "),
                  solution::TutorFraction(K, r, 0.3f)});
    st.push_back({solution::Tutor(solution::Action::Prints, " = "), solution::Tutor(solution::Action::Wrap, S)});
    st.push_back({solution::WiperText("The selling price is " + S + ".", 15)});
}

void TableSolution(const MarkupProblem& p, std::vector<solution::Step>& st) {
    const std::string K = FormatMoneyCents(p.cost), M = FormatMoneyCents(p.markup), S = FormatMoneyCents(p.price);
    const int q = 100 - p.percent;  // cost as a percent of selling price
    const std::string P = PercentText(p.percent), Q = PercentText(q);
    // Layout 1 shows the cost and the markup percent, layout 2 the markup
    // and the cost percent.
    const bool one = p.layout != 2;
    st.push_back({solution::WiperText(kTableRule, 15)});
    st.push_back({solution::WiperText("Let's first solve for (a) in the left column.  The percents given for "
                                      "cost and markup add to 100%, which is selling price.",
                                      15)});
    st.push_back({PercentSumLine()});
    if (one) {
        st.push_back({solution::WiperText("Let's rewrite the equation to find the cost percent, which is (a).", 15)});
        st.push_back({solution::Line(15.5, 2, "Cost % = Selling Price % - Markup %")});
        st.push_back({solution::Line(16.5, 9, "= 100% - " + P)});
        st.push_back({solution::Line(17.5, 9, "= " + Q)});
        st.push_back({solution::PrintAt(8.5, 12, Q, plat::colors::Yellow)});
    } else {
        st.push_back({solution::WiperText("Let's rewrite the equation to find the markup percent, which is (a).", 15)});
        st.push_back({solution::Line(15.5, 2, "Markup % = Selling Price % - Cost %")});
        st.push_back({solution::Line(16.5, 11, "= 100% - " + Q)});
        st.push_back({solution::Line(17.5, 11, "= " + P)});
        st.push_back({solution::PrintAt(10, 12, P, plat::colors::Yellow)});
    }
    st.push_back(
        {solution::WiperText("Next let's solve for (c) in the right column.  (c) represents the selling price as a "
                             "dollar amount.",
                             15),
         solution::FilledBox(13, 1, 19, 40, plat::colors::Blue)});
    const double rateRow = one ? 8.5 : 10;
    AddBaseWorked(st, 'c',
                  {solution::PanelMarkup(rateRow, 6.5, "Rate", plat::colors::Cyan, 16),
                   solution::PanelMarkup(rateRow, 31, "Part", plat::colors::Cyan, 16),
                   solution::PanelMarkup(12, 31, "Base", plat::colors::Cyan, 16)},
                  "selling price", one ? K : M, PercentAsDecimalText(one ? q : p.percent), S, 12);
    if (one) {
        AddMarkupInDollars(st, "Next let's", 'b', true, S, K, M);
    } else {
        st.push_back(
            {solution::WiperText("Next let's solve for (b) in the right column.  (b) represents the cost in dollars.  "
                                 "We can find cost by subtracting markup from selling price.",
                                 15),
             solution::FilledBox(13, 1, 19, 40, plat::colors::Blue)});
        st.push_back({solution::Line(15, 5, "Cost = Selling Price - Markup")});
        st.push_back({solution::Line(16, 10, "= " + S + " - " + M)});
        st.push_back({solution::Line(17, 10, "= " + K)});
        st.push_back({solution::WiperText("The cost is " + K + ".", 15), YellowAmount(8.5, K)});
    }
    st.push_back({solution::WiperText("We have solved for (a), (b), and (c) in the table.", 15)});
}

double ScaleRate(int percent) { return percent / 100.0; }
double ScaleRest(int percent) { return 1 - percent / 100.0; }

double AmountAt(const MarkupProblem& p, int percent) {
    MarkupProblem q = AmountsOf(p);
    FromCost(q, percent);
    return q.price;
}

const DrawnShares& PriceShares() {
    static const DrawnShares shares(kPriceRanges);
    return shares;
}

double AmountShare(const MarkupProblem&, double price) { return PriceShares()(price); }

// The slips of the working: the markup percent taken of cost (the
// commonest, drawn most often), or again of the cost already marked up by
// it (drawn where its selling price lies well below the key: at lower
// percents it stands just beside it), or of the marked-up cost and added
// to that (the one slip above the key near it, drawn seldom: more often,
// it and the percent taken of cost stand in a ratio the key's place
// follows), the percent converted to a cost base the wrong way (over 100%
// plus it), and the cost divided by the markup percent (drawn a tenth as
// often below 35%, where it is twice the key or more: so far above where
// selling prices lie that the key, among choices about the usual selling
// price, is the one nearest it).
constexpr double kOnceWeight = 3, kFarOverPercentWeight = 0.1, kCopiedWeight = 2;
WorkingMistakes FormMistakes(const MarkupProblem& p) {
    const long long K = CentsIn(p.cost);
    const long long P = p.percent;
    const long long once = RoundRatio(K * (100 + P), 100);
    // (Each put in place, not copied from a list: this is asked for every
    // problem.)
    WorkingMistakes out;
    out.push_back({"the markup percent taken of cost", Dollars(once), kOnceWeight});
    out.push_back({"the markup percent taken of the cost already marked up by it",
                   Dollars(K + RoundRatio(once * P, 100)), P >= 35 ? 1.0 : 0.0});
    out.push_back({"the markup percent taken of cost, then of that price and added to it",
                   Dollars(once + RoundRatio(once * P, 100)), 0.25});
    out.push_back({"the percent converted to a cost base over 100% plus it",
                   Dollars(RoundRatio(K * (100 + 2 * P), 100 + P))});
    out.push_back({"the cost divided by the markup percent", Dollars(RoundRatio(K * 100, P)),
                   P >= 35 ? 1.0 : kFarOverPercentWeight});
    // The copying slip: the cost copied with its dollars' last digit and
    // its dimes swapped ($43.21 as $42.31), worked the right way, or with
    // the markup percent taken of it (where that still gives a selling
    // price above the cost printed), drawn as often as two others: it errs
    // either way about the key. (Swapped elsewhere, the cost's digits
    // stand far off or a few cents beside it, and the slip shares the
    // key's other digits more than the other choices do.)
    size_t digits = 0;
    for (long long k = K; k > 0; k /= 10) ++digits;
    if (digits < 3) return out;
    const size_t at = digits - 3;
    static const auto names = [] {
        std::array<std::array<std::string, 2>, 4> n;
        for (size_t i = 0; i < n.size(); ++i) {
            const std::string cost = SwappedName("the cost", i);
            n[i] = {cost, cost + ", and the markup percent taken of it"};
        }
        return n;
    }();
    const long long k = SwappedDigits(K, at);
    if (k <= 0 || at >= names.size()) return out;
    const long long right = RoundRatio(k * 100, 100 - P), taken = RoundRatio(k * (100 + P), 100);
    for (const auto& [name, price] : {std::pair{&names[at][0], right}, {&names[at][1], taken}})
        if (price > K) {
            out.push_back({*name, Dollars(price), kCopiedWeight, 1});
        }
    return out;
}

// Type 2's slip on the cost percent: 100% less a markup percent ending in
// 5 found with a borrow not taken off the tens (100% - 35% as 75%), the
// cost then divided by that. It names another percent's answer drawn
// beside the key where it comes to it (35% gives 25%'s, 45% gives 35%'s).
std::string AmountSlipName(const MarkupProblem& p, double value) {
    if (p.percent % 10 != 5) return {};
    if (CentsIn(value) != RoundRatio(CentsIn(p.cost) * 100, 110 - p.percent)) return {};
    return "100% less the markup percent found with a borrow not taken off the tens";
}

std::string MistakeChoice(const MarkupProblem&, double price) { return FormatMoneyCents(price); }
ShownAmounts MistakeAmounts(const MarkupProblem&, double price) { return {{price, 0}, 1}; }

double OtherBasePercent(double percent) { return 100 * percent / (100 - percent); }
double OtherWayPercent(double percent) { return 100 * percent / (100 + percent); }

// The answer set's amounts: layout 1 the markup and the selling price,
// layout 2 the cost and the selling price.
double TableSetShare(const MarkupProblem& p, int percent) {
    MarkupProblem q = AmountsOf(p);
    if (p.layout == 2) {
        FromMarkup(q, percent);
        return ScaledShare(PriceShares(), q.cost, ScaleRest) * PriceShares()(q.price);
    }
    FromCost(q, percent);
    return ScaledShare(PriceShares(), q.markup, ScaleRate) * PriceShares()(q.price);
}

// The table's mistakes on the dollar column: its percent (a) is 100% less
// the one printed, which a student finds by adding. Layout 1 works the set
// from the selling price (the markup the selling price less the cost
// shown), layout 2 from the selling price too (the cost the selling price
// less the markup shown).
TableMistakes TableMistakesOf(const MarkupProblem& p) {
    const long long K = CentsIn(p.cost), M = CentsIn(p.markup), S = CentsIn(p.price);
    const int P = p.percent;
    // The selling price the amount shown over its percent comes to, cut to
    // the cent (and that cent more where it does not come out even).
    auto roundings = [](long long over, long long percent) -> Mistakes {
        const long long cut = over * 100 / percent, up = cut + (over * 100 % percent != 0);
        return {{"the selling price cut to the cent, not rounded", Dollars(cut)},
                {"the selling price rounded up to the cent", Dollars(up)}};
    };
    const std::string shownCost = FormatMoneyCents(p.cost), shownMarkup = FormatMoneyCents(p.markup),
                      shownPrice = FormatMoneyCents(p.price);
    // The selling price cut to the cent or rounded up keeps the box's
    // numbers in agreement and the printed percent: it is taken most often
    // where it gives another price. A price worked a wrong way breaks the
    // agreement, a percent written wrong the printed percent (it is shown
    // no more often than a student who checks that may be let to find the
    // key).
    TableMistakes t;
    if (p.layout == 1)
        t = {p.price,
             {{"the markup percent taken of cost", Dollars(RoundRatio(K * (100 + P), 100))},
              {"the markup taken of the selling price and added to it, not to the cost",
               Dollars(RoundRatio(S * (100 + P), 100))},
              {"the cost divided by the markup percent", Dollars(RoundRatio(K * 100, P)), 0.5}},
             roundings(K, 100 - P),
             {{"the markup percent given as the cost's, not 100% less it",
               {"", "(a) " + PercentText(P), "(b) " + shownMarkup, "(c) " + shownPrice}}}};
    else
        t = {p.price,
             {{"the markup divided by the cost percent", Dollars(RoundRatio(M * 100, 100 - P))},
              {"the markup divided by its percent taken as the cost", Dollars(RoundRatio(M * 100, P) + M)}},
             roundings(M, P),
             {{"the printed cost percent given as the markup's",
               {"", "(a) " + PercentText(100 - P), "(b) " + shownCost, "(c) " + shownPrice}},
              {"the printed cost percent taken as the markup percent", TableSet(p, 100 - P), 3}}};
    const bool rounds = CentsIn(t.roundings[0].value) != CentsIn(t.roundings[1].value);
    // The selling price found right and copied into its box with two of
    // its dollar digits swapped (the other amount then worked from the
    // copy): the box's numbers disagree, but its last digits are the
    // key's. The keys' cents follow from the cents of the amount shown,
    // over the percent it is divided by, in as many ways as that percent
    // over its common factor with 100 (one at 20% and 25%, two at 40%,
    // three at 30%, 60% and 75%, four at 80%, seven or more at the
    // others); where they take four or fewer, a student who remembers
    // earlier keys' last digits tells a cent off or a price worked a wrong
    // way at once, and the copy stands in for them most often (where they
    // take more, seldom: its numbers' disagreement tells too).
    t.copies = DollarDigitCopies(p.price, "the selling price", PriceShares(), p.layout == 1 ? p.cost : p.markup);
    const int over = p.layout == 1 ? 100 - P : P;
    const bool fewEndings = over / std::gcd(100, over) <= 4;
    t.roundingWeight = 0.8;
    t.workingWeight = rounds ? 0.1 : 0.75;
    t.copyWeight = (rounds ? 2 : 8) * (fewEndings ? 3 : 0.3);
    // The printed cost percent taken as the markup percent gives a set a
    // table showing the cost would have as its key (its last digits a
    // key's, its numbers in agreement): only its percent tells it, and
    // layout 2 shows its slips more often.
    t.percentWeight = (rounds ? 0.1 : 0.25) * (p.layout == 2 ? 3 : 1);
    return t;
}

// The set a selling price gives: layout 1 the markup (the cost shown
// taken off), layout 2 the cost (the markup shown taken off).
AnswerSet TableMistakeSet(const MarkupProblem& p, double price) {
    const long long S = CentsIn(price);
    if (p.layout == 1)
        return {"", "(a) " + PercentText(100 - p.percent), "(b) " + FormatMoneyCents(Dollars(S - CentsIn(p.cost))),
                "(c) " + FormatMoneyCents(price)};
    return {"", "(a) " + PercentText(p.percent), "(b) " + FormatMoneyCents(Dollars(S - CentsIn(p.markup))),
            "(c) " + FormatMoneyCents(price)};
}

// Type 1's percent worked a wrong way: the markup divided by the cost (at
// 20% another markup percent, 25%). (The cost over the selling price, 100%
// less the key, ends in the key's digits, which a student reads; the
// selling price over the cost is 100% or more, which no markup on selling
// price is.)
WrongPercents PercentMistakes(const MarkupProblem& p) {
    const long long C = CentsIn(p.cost), M = CentsIn(p.markup);
    return {{{{"the markup divided by the cost", double(RoundRatio(100 * M, C))}}}, 1};
}

// Type 1's slips on the amounts the statement gives, in the order a
// student works: the selling price or the cost copied with two digits
// swapped, the markup subtracted wrong (the smaller digit taken from the
// larger in each place, or a borrow not taken off the next digit), the
// markup copied into the division with two digits swapped.
enum AmountSlip { kPriceCopied, kCostCopied, kSmallerFromLarger, kBorrowKept, kMarkupCopied, kAmountSlips };

// The places of a whole amount in its digits: SwappedDigits is asked only
// where there are two.
size_t Places(long long amount) {
    size_t places = 1;
    for (; amount >= 10; amount /= 10) ++places;
    return places;
}

// Each amount set (selling price, cost, markup in cents) that `slip` makes
// of the one given, passed to `put`.
template <class Put>
void EachSlip(int slip, long long price, long long cost, long long markup, Put&& put) {
    switch (slip) {
        case kPriceCopied: {
            const std::array<long long, 5> copies = AmountDigits(price).swapped();
            for (size_t at = 0, n = Places(price); at + 1 < n; ++at)
                if (const long long s = at < copies.size() ? copies[at] : SwappedDigits(price, at); s > cost)
                    put(s, cost, s - cost);
            return;
        }
        case kCostCopied: {
            const std::array<long long, 5> copies = AmountDigits(cost).swapped();
            for (size_t at = 0, n = Places(cost); at + 1 < n; ++at)
                if (const long long c = at < copies.size() ? copies[at] : SwappedDigits(cost, at); c > 0 && c < price)
                    put(price, c, price - c);
            return;
        }
        case kSmallerFromLarger:
            if (const long long m = SlippedSubtraction(price, cost, true); m != markup && m > 0) put(price, cost, m);
            return;
        case kBorrowKept: {
            // A borrow at a place leaves the next digit up as it was: the
            // markup one unit of that digit too high.
            bool borrow = false;
            for (long long place = 1, a = price, b = cost; a >= 10; place *= 10, a /= 10, b /= 10) {
                borrow = a % 10 - (borrow ? 1 : 0) < b % 10;
                if (borrow) put(price, cost, markup + 10 * place);
            }
            return;
        }
        case kMarkupCopied: {
            const std::array<long long, 5> copies = AmountDigits(markup).swapped();
            for (size_t at = 0, n = Places(markup); at + 1 < n; ++at)
                if (const long long m = at < copies.size() ? copies[at] : SwappedDigits(markup, at); m > 0)
                    put(price, cost, m);
            return;
        }
        default: return;
    }
}

// The last step's slips: the markup over the selling price rounded to
// tenths before it is written as a percent (0.35 as 0.4), or cut to tenths
// (0.35 as 0.3); the markup divided by the cost and then rounded or cut so;
// the selling price copied with two digits swapped as it goes into the
// division (the markup found from the one printed).
enum LastSlip { kTenths, kCutTenths, kOverCostTenths, kOverCostCut, kPriceDivided, kLastSlips };

// The slips' names: each alone, with the markup divided by the cost, and
// two together (the earlier first); each last-step slip alone and after a
// slip on the amounts.
struct SlipNames {
    SlipNames() {
        static const std::array<std::string, kAmountSlips> names = {
            "the selling price copied with two digits swapped", "the cost copied with two digits swapped",
            "the markup found by taking the smaller digit from the larger in each place",
            "the markup found with a borrow not taken off the next digit",
            "the markup copied with two digits swapped"};
        static const std::array<std::string, kLastSlips> lastNames = {
            "the markup over the selling price rounded to tenths",
            "the markup over the selling price cut to tenths, not rounded",
            "the markup divided by the cost, rounded to tenths", "the markup divided by the cost, cut to tenths",
            "the selling price copied with two digits swapped as it was divided"};
        for (int a = 0; a < kAmountSlips; ++a) {
            single[a] = names[a];
            overCost[a] = names[a] + ", and the markup divided by the cost";
            for (int b = a + 1; b < kAmountSlips; ++b) pair[a][b] = names[a] + ", and " + names[b];
            for (int l = 0; l < kLastSlips; ++l) thenLast[a][l] = names[a] + ", and " + lastNames[l];
        }
        last = lastNames;
    }
    std::array<std::string, kAmountSlips> single, overCost;
    std::array<std::array<std::string, kAmountSlips>, kAmountSlips> pair;
    std::array<std::string, kLastSlips> last;
    std::array<std::array<std::string, kLastSlips>, kAmountSlips> thenLast;
};

// Type 1: each markup percent drawn beside the key (20% to 45%) whose bit
// is set in `wanted` named by the first slip (or two together) that comes
// to it with this problem's amounts: one slip over the selling price, one
// over the cost (the markup divided by the cost as well), then two over
// the selling price (two subtraction slips at once are none), each rounded
// to a whole percent as the answers are; last a slip of the last step
// (LastSlip), alone and after one on the amounts. The search ends once
// each wanted percent is named. Where `markupKept` (the markup in dollars
// found right), the slips of the last step alone.
void PercentSlipNames(const MarkupProblem& p, unsigned wanted, bool markupKept,
                      std::array<const std::string*, 6>& byPercent) {
    static const SlipNames names;
    const long long price = CentsIn(p.price), cost = CentsIn(p.cost), markup = price - cost;
    unsigned left = wanted;
    auto putPercent = [&](const std::string& name, long long percent) {
        if (percent < 20 || percent > 45 || percent % 5 != 0) return;
        const size_t at = size_t(percent - 20) / 5;
        if (!(left & (1u << at))) return;
        byPercent[at] = &name;
        left &= ~(1u << at);
    };
    auto put = [&](const std::string& name, long long part, long long base) {
        // (Most slips land outside 19.5% to 45.5%: told apart without
        // dividing, as this is asked of a hundred slips a problem.)
        if (part <= 0 || base <= 0 || 200 * part < 39 * base || 200 * part >= 91 * base) return;
        putPercent(name, RoundRatio(100 * part, base));
    };
    // Each single slip's amounts, worked once.
    struct Slipped {
        int slip;
        long long price, cost, markup;
    };
    std::array<Slipped, 24> one;
    size_t count = 0;
    for (int a = 0; a < kAmountSlips && !markupKept; ++a)
        EachSlip(a, price, cost, markup, [&](long long s, long long c, long long m) {
            if (count < one.size()) one[count++] = {a, s, c, m};
        });
    for (size_t i = 0; i < count && left; ++i) put(names.single[one[i].slip], one[i].markup, one[i].price);
    for (size_t i = 0; i < count && left; ++i) put(names.overCost[one[i].slip], one[i].markup, one[i].cost);
    for (size_t i = 0; i < count && left; ++i) {
        const Slipped& x = one[i];
        for (int b = x.slip + 1; b < kAmountSlips && left; ++b) {
            if (x.slip == kSmallerFromLarger && b == kBorrowKept) continue;
            EachSlip(b, x.price, x.cost, x.markup,
                     [&](long long s2, long long, long long m2) { put(names.pair[x.slip][b], m2, s2); });
        }
    }
    if (!left) return;
    // Then the last step's slips, alone and after one slip on the amounts
    // (the selling price copied into the division after it was copied
    // wrong once is none).
    // (The selling price it divides by is the one printed: its copies are
    // worked once.)
    const std::array<long long, 5> priceCopies = AmountDigits(price).swapped();
    auto last = [&](const std::string& name, int slip, long long s, long long c, long long m) {
        if (m <= 0) return;
        // (To tenths, 20% to 40% come only from 15% to 50%.)
        if (const long long over = slip == kOverCostTenths || slip == kOverCostCut ? c : s;
            slip != kPriceDivided && (20 * m < 3 * over || 2 * m >= over))
            return;
        switch (slip) {
            case kTenths: putPercent(name, RoundRatio(10 * m, s) * 10); return;
            case kCutTenths: putPercent(name, 10 * m / s * 10); return;
            case kOverCostTenths: putPercent(name, RoundRatio(10 * m, c) * 10); return;
            case kOverCostCut: putPercent(name, 10 * m / c * 10); return;
            default:
                for (const long long d : priceCopies)
                    if (d > 0) put(name, m, d);
                return;
        }
    };
    for (int l = 0; l < kLastSlips && left; ++l) last(names.last[size_t(l)], l, price, cost, markup);
    for (size_t i = 0; i < count && left; ++i)
        for (int l = 0; l < kLastSlips && left; ++l)
            if (!(l == kPriceDivided && one[i].slip == kPriceCopied))
                last(names.thenLast[size_t(one[i].slip)][size_t(l)], l, one[i].price, one[i].cost, one[i].markup);
}

const MarkupBase kSellingPrice{
    .title = "Markup on Selling Price",
    .name = "selling price",
    .label = "Selling price",
    .stackedTop = "Markup as % of",
    .stackedBottom = "Selling price",
    .divisionCol = 17,
    .amount = &MarkupProblem::price,
    .conceptIntro = "Markup can be based on either \\ycost\\z or \\yselling price\\z.  Many retailers prefer to "
                    "set markup based on selling price.",
    .formulaRow = 7,
    .pauseAfterFormula = false,
    .noteRow = 9.7,
    .always = ", regardless of whether markup is based on cost or selling price.  ",
    .ranges = kPriceRanges,
    .amounts = Amounts,
    .tableRows = TableRows,
    .tableSet = TableSet,
    .tableSolution = TableSolution,
    .amountStatement = AmountStatement,
    .answerAmounts = AnswerAmounts,
    .amountChoice = AmountChoice,
    .amountBoxes = AnswerBoxParams::Wide(),
    .amountSolution = AmountSolution,
    .otherBasePercent = OtherBasePercent,
    .otherBaseName = "the markup divided by the cost",
    .amountAt = AmountAt,
    .mistakeChoice = MistakeChoice,
    .mistakeAmounts = MistakeAmounts,
    .percentName = "the percent converted to a cost base",
    .formMistakes = FormMistakes,
    .amountShare = AmountShare,
    .mistakeWeight = 24,
    // (Low: where a side has real mistakes, they stand beside the key.)
    .rangeWeight = 0.17,
    .tableSetShare = TableSetShare,
    .tableMistakes = TableMistakesOf,
    .tableMistakeSet = TableMistakeSet,
    .otherWayPercent = OtherWayPercent,
    .otherWayName = "the markup on selling price converted as if it were on cost",
    .otherWayAmountName = "the percent converted as if it were of cost, the cost divided by 100% less it",
    .percentMistakes = PercentMistakes,
    .percentMistakeShare = 0.2,
    .percentSlipNames = PercentSlipNames,
    .amountSlipName = AmountSlipName,
};

}  // namespace

MarkupOnSellingPrice::MarkupOnSellingPrice() : MarkupLesson(kSellingPrice) {}
