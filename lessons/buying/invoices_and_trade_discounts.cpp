#include "lessons/buying/invoices_and_trade_discounts.h"

#include <cmath>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/markupcontrol.h"
#include "runner/answers.h"
#include "runner/choices.h"
#include "runner/random.h"
#include "runner/set_checks.h"

using namespace buying;

std::vector<std::string> InvoicesAndTradeDiscounts::conceptParagraphs() const {
    return {"A \\ytrade discount\\z is a discount offered by a manufacturer or wholesaler "
            "to a reseller or retail store.  The reseller then charges a higher price "
            "to its customers in order to make a profit.",
            "Trade discounts may be a \\ysingle discount\\z, such as 33%, or they may be a \\yseries discount\\z, "
            "such as 25/15, in which several discounts are combined.",
            "In this lesson we will learn how to calculate the net cost to the reseller "
            "when a trade discount is offered.  We will also learn to calculate the \\ynet cost equivalent\\z "
            "of a series discount.",
            "Now let's look at some examples."};
}

std::string InvoicesAndTradeDiscounts::ListPriceLessText(double listPrice) const {
    const std::string money = FormatMoney(listPrice);
    const std::string& series = SeriesText(p.series);
    std::string text;
    text.reserve(18 + money.size() + series.size());
    text.append("List price: ").append(money).append(" less ").append(series);
    return text;
}

namespace {

// Whether a series' net cost equivalent is written with at most four
// decimal places (the lesson's keys never have more).
bool FourPlacesAtMost(const SeriesDiscount& s) {
    static PerSeries<bool> places;
    return places(s, [](const SeriesDiscount& x) { return DecimalPlaces(NumberText(x.NetCostEquivalent())) <= 4; });
}

}  // namespace

void InvoicesAndTradeDiscounts::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 2));
    bool accepted = false;
    while (!accepted && p.attempts < kMaxRedraws) {
        p.DrawSeries();
        p.listPrice = Rand(500, 5000);
        if (NextRandom() > 0.5) p.listPrice = RoundToMultiple(p.listPrice, 50);
        p.netCost = RoundCents(p.listPrice * p.netCostEquivalent);
        accepted = !IsWholeNumber(p.netCost) && FourPlacesAtMost(p.series);
    }
    if (!accepted) {
        // The worked example of the lesson: 25/10 on $2350.
        p.SetSeries(25, 10);
        p.listPrice = 2350;
        p.netCost = RoundCents(p.listPrice * p.netCostEquivalent);
    }
    p.WriteSeries();
    p.listText = ListPriceLessText(p.listPrice);
}

namespace {

// How often a list price drawn as GenerateProblem draws it gives a net cost
// in whole dollars (the problem is then drawn again) at this net cost
// equivalent.
double WholeNetCostShare(double netCostEquivalent) {
    int whole = 0, count = 0;
    for (int list = 500; list <= 5000; ++list)
        for (double price : {double(list), RoundToMultiple(list, 50)}) {
            ++count;
            if (IsWholeNumber(RoundCents(price * netCostEquivalent))) ++whole;
        }
    return double(whole) / count;
}

// The net cost on a list price under each mistake a student makes with the
// series, as far as it stays within what the series allows (the list price
// less the discounts added, up to less the largest alone): the list price
// times the factor the mistake takes for the net cost equivalent. A
// discount read a point off errs both ways, and slips made on top of
// another lie beside the bounds, so that the key has mistakes on both of
// its sides.
template <class List>
void WriteNetCostMistakes(List& mistakes, const SeriesDiscount& s, double L) {
    const double d1 = s.d[1] / 100.0, d2 = s.d[2] / 100.0, nce = s.NetCostEquivalent();
    mistakes.emplace_back("only the first discount taken", L * (1 - d1), 0.6);
    mistakes.emplace_back("only the first discount taken, read a point higher", L * (1 - d1 - 0.01), 0.5);
    mistakes.back().family = 2;
    // Each discount a point off: its complement 0.01 lower or higher.
    auto pointOff = [&](int k, double step) {
        const double c = 1 - s.d[size_t(k)] / 100.0;
        return L * nce / c * (c + step);
    };
    WritePointSlips(mistakes, s, pointOff, [&](double factor) { return L * factor; });
    if (s.count == 2) {
        mistakes.emplace_back("the second discount taken of the first discount", L * (1 - d1 - d1 * d2));
    } else {
        const double d3 = s.d[3] / 100.0;
        mistakes.emplace_back("the third discount left out", L * (1 - d1) * (1 - d2));
        // (The second discount left out is no distractor: the key is that
        // amount less the second discount, to the cent, a whole percent
        // change of it that gives the key away to a student who compares
        // the choices; where the last two discounts are alike it is the
        // third left out.)
        mistakes.emplace_back("the first two discounts added, then the third taken", L * (1 - d1 - d2) * (1 - d3));
        mistakes.emplace_back("the first discount taken, then the last two added", L * (1 - d1) * (1 - d2 - d3));
        mistakes.emplace_back("the second discount taken of the first, then the third taken",
                              L * (1 - d1 - d1 * d2) * (1 - d3), 0.6);
    }
    // The net cost equivalent rounded or cut before it is multiplied.
    mistakes.emplace_back("the net cost equivalent rounded to two places", L * std::round(100 * nce) / 100);
    mistakes.back().family = 30;
    mistakes.emplace_back("the net cost equivalent cut to two places", L * std::floor(100 * nce + 1e-9) / 100);
    mistakes.back().family = 30;
}

// Whether an amount in cents ends in a quarter or an eighth of a dollar
// (to the cent either way), as a net cost on a list price of whole fifties
// does.
bool EndsInEighths(long long cents) {
    const long long c = cents % 100 % 25;
    return c == 0 || c == 12 || c == 13;
}

// The chance that a set of net costs (choice 1 the key, `key`) is drawn
// again, the key's rank with it. A student who remembers the cents earlier
// keys ended in, with their rank, knows a middle choice ending in a quarter
// or an eighth of a dollar to be most often a key's (the slips that end so
// lie farthest from the key): a set where only the key does is drawn again
// in three tries of ten. Now and then a set with a value spread beside the
// key, so that more of the distractors are real slips, and a set whose key
// is the higher of the two that stand closest by ratio, which a student
// who compares the four would otherwise pick a little more often than a
// guess.
// The cents a choice shows: "$1,234.56" read digit by digit; any other
// text as AmountShown reads it.
long long CentsShown(const std::string& text) {
    long long cents = 0;
    int decimals = -1;
    bool plain = text.size() >= 2 && text[0] == '$';
    for (size_t i = 1; i < text.size() && plain; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            cents = cents * 10 + (c - '0');
            if (decimals >= 0) ++decimals;
        } else {
            plain = (c == ',' && decimals < 0) || (c == '.' && decimals < 0);
            if (c == '.') decimals = 0;
        }
    }
    if (!plain || decimals == 0 || decimals > 2 || text.size() > 16) return std::llround(AmountShown(text) * 100);
    return decimals == 1 ? cents * 10 : decimals < 0 ? cents * 100 : cents;
}

double NetCostRedrawChance(const ChoiceTexts& choices, const ChoiceNames& names, double key) {
    std::array<long long, 4> x{std::llround(key * 100)};
    for (size_t c = 1; c < 4; ++c) x[c] = CentsShown(choices[c + 1]);
    // How many choices lie below each (the four differ).
    std::array<int, 4> below{};
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = a + 1; b < 4; ++b) ++below[x[a] < x[b] ? b : a];
    auto endsInMiddle = [&](size_t c) { return (below[c] == 1 || below[c] == 2) && EndsInEighths(x[c]); };
    if (endsInMiddle(0) && !endsInMiddle(1) && !endsInMiddle(2) && !endsInMiddle(3)) return 0.3;
    if (names[2] == kSpreadChoice || names[3] == kSpreadChoice || names[4] == kSpreadChoice) return 0.05;
    // The key the higher of the two closest: of the pairs of neighbours
    // (the closest pair is one), the one it tops stands closest by ratio.
    if (below[0] == 0) return 0;
    std::array<long long, 4> sorted{};
    for (size_t c = 0; c < 4; ++c) sorted[size_t(below[c])] = x[c];
    const size_t at = size_t(below[0]);
    const double ratio = double(sorted[at]) / double(sorted[at - 1]);
    for (size_t k = 1; k < 4; ++k)
        if (k != at && double(sorted[k]) / double(sorted[k - 1]) < ratio) return 0;
    return 0.1;
}

// The mistakes on a list price, for the key profile (their values and weights).
void NetCostMistakes(Mistakes& list, const SeriesDiscount& s, double L) {
    MistakeWriter writer(list, false);
    WriteNetCostMistakes(writer, s, L);
}

}  // namespace

// The net cost equivalent (type 1) or the net cost (type 2).
void InvoicesAndTradeDiscounts::MakeChoices(Visit& v) {
    if (v.ProblemType == 1) {
        static const SeriesSlipChoices choices([](double nce) { return nce; },
                                               [](double nce) { return 1 - WholeNetCostShare(nce); });
        choices.Make(v, p.series);
        return;
    }
    // Drawn so that the distractors end and lie as the lesson's net costs do.
    static const KeyProfile keys = MakeKeyProfile(
        FourPlacesAtMost,
        [](double netCostEquivalent, double list) {
            const double net = RoundCents(list * netCostEquivalent);
            return IsWholeNumber(net) ? 0.0 : net;
        },
        NetCostMistakes, 500, 5000, 50);
    static PerSeries<Endings> endings;
    // One list for every problem, written over.
    static SlipList slips;
    slips.clear();
    WriteNetCostMistakes(slips, p.series, p.listPrice);
    const Endings& ends = endings(p.series, [](const SeriesDiscount& s) {
        const double nce = s.NetCostEquivalent();
        return EndingsOfKeys([nce](int list) { return RoundCents(list * nce); });
    });
    MistakeOptions o;
    // Within the net costs of the lesson's problems (a value no problem's
    // net cost can be shows by its size), and within this series' bounds:
    // the list price less the discounts added, up to the list price less
    // the largest alone. A series takes more off than its largest discount
    // and less than its discounts added; a value outside shows itself to a
    // student who checks that much.
    static const auto [lowest, highest] = [] {
        double lo = 1, hi = 0;
        for (const SeriesShare& s : SeriesShares())
            if (FourPlacesAtMost(s.series)) {
                lo = std::min(lo, s.series.NetCostEquivalent());
                hi = std::max(hi, s.series.NetCostEquivalent());
            }
        return std::pair{500 * lo, 5000 * hi};
    }();
    {
        double sum = 0, largest = 0;
        for (int k = 1; k <= p.series.count; ++k) {
            sum += p.series.d[size_t(k)] / 100.0;
            largest = std::max(largest, p.series.d[size_t(k)] / 100.0);
        }
        o.low = std::max(lowest, RoundCents(p.listPrice * (1 - sum)));
        o.high = std::min(highest, RoundCents(p.listPrice * (1 - largest)));
    }
    o.spread.width = 1.25;
    // The key's rank is drawn first, then its slips on each side; where a
    // side has too few, values spread there end in each cents as often as
    // this series' net costs do (never in whole dollars: such a problem is
    // drawn again), and the slips are drawn by how often net costs end as
    // they do.
    static PerSeries<EndingShares> shares;
    const EndingShares& seriesShares = shares(p.series, [](const SeriesDiscount& s) {
        const double nce = s.NetCostEquivalent();
        return EndingSharesOfKeys(
            [nce](double list) {
                const double net = RoundCents(list * nce);
                return IsWholeNumber(net) ? 0.0 : net;
            },
            500, 5000, 50);
    });
    o.spread.keyCanBe = ValueTest<bool>(EndsAsKeysDo, &seriesShares);
    o.noPercentChanges = true;
    // Only the mistakes within the bounds are listed (and weighed: each
    // weight is the mistake's own).
    Mistakes& inBounds = KeepWithin(slips, o.low, o.high);
    // By the key profile, by the distance from where net costs lie, by how
    // often this series' net costs end as each does: one pass, each
    // mistake's cents worked once.
    const bool keyInTens = RoundHalfAway(std::fabs(p.netCost) * 100) % 10 == 0;
    for (Mistake& m : inBounds) {
        const long long cents = RoundHalfAway(std::fabs(m.value) * 100);
        if (m.value > 0) {
            m.weight = keys.Weighed(m.weight, m.value, cents, ends, 15);
            if (m.weight != 0) m.weight = WeighedByRatioDistance(m.weight, std::log(m.value / 1850), 0.8);
        }
        m.weight *= EndingShareFactor(seriesShares, cents, keyInTens);
    }
    // Each set drawn again as NetCostRedrawChance says, at most three times.
    for (int attempt = 0;; ++attempt) {
        MoneyChoices(v.Choices, v.ChoiceMistakes, p.netCost, inBounds, o, kPriceForm);
        if (attempt >= 3) break;
        const double chance = NetCostRedrawChance(v.Choices, v.ChoiceMistakes, p.netCost);
        if (chance <= 0 || NextRandom() >= chance) break;
    }
}

void InvoicesAndTradeDiscounts::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    std::string line;
    if (v.ProblemType == 1) {
        PrintStatement("Find the net cost equivalent of the following series discount:");
        line = p.seriesText;
    } else {
        PrintStatement("Find the net cost (invoice amount) for the following:");
        line = p.listText;
    }
    SkipLines(2);
    UpdateRowCol();
    Locate(gCurRow, (40 - double(line.size())) / 2);
    isPrint(line);
}

Solution InvoicesAndTradeDiscounts::BuildSolution(int problemType) const {
    constexpr int size = 16;
    const SeriesDiscount& s = p.series;
    const std::string S = p.seriesText, N = NumberText(p.netCostEquivalent);
    Solution sol;
    sol.wiperRow = 19.5;
    if (problemType == 2)
        sol.steps.push_back(
            {solution::WiperText("To find the net cost let's first examine the discount being offered.", size)});
    sol.steps.push_back({solution::WiperText(
        "~" + S + "~ is a \\rseries discount\\z.  A series discount is a way of combining two or more discounts.",
        size)});
    if (s.count == 2)
        sol.steps.push_back(
            {solution::WiperText("The series discount ~" + S + "~ means that " +
                                     WithIndefiniteArticle(NumberText(s.d[1])) +
                                     "% discount is subtracted from the list price, and from this new price an "
                                     "additional " +
                                     PercentText(s.d[2]) + " discount is subtracted.",
                                 size)});
    else
        sol.steps.push_back(
            {solution::WiperText("The series discount ~" + S + "~ means that three discounts are applied.  First, " +
                                     WithIndefiniteArticle(NumberText(s.d[1])) +
                                     "% discount is subtracted from the list price.  From this new price an "
                                     "additional " +
                                     PercentText(s.d[2]) + " discount is subtracted.  Last,  " +
                                     WithIndefiniteArticle(NumberText(s.d[3])) + "% discount is subtracted.",
                                 size)});
    sol.steps.push_back({solution::WiperText(
        "The \\rnet cost equivalent\\z of a series discount is the percent of the original cost that is actually paid.",
        size)});
    const bool higher = problemType == 2 && s.count == 3;
    std::array<double, 4> rows = higher ? std::array<double, 4>{0, 10, 11, 12} : std::array<double, 4>{0, 11, 12, 13};
    AppendComplementSteps(sol, s, rows, size);
    const double a = (problemType == 1 && s.count == 3) ? 15.5 : 14.5;
    AppendProductSteps(sol, s, a, size);
    sol.steps.push_back(
        {solution::WiperText("The net cost equivalent of the series discount ~" + S + "~ is " + N + ".", size)});
    if (problemType == 2) {
        const std::string L = FormatMoney(p.listPrice), C = FormatMoneyCents(p.netCost);
        sol.steps.push_back(
            {solution::WiperText("To find the net cost of the item being sold, multiply the net cost equivalent (" + N +
                                     ") by the list price of " + L + ".",
                                 size)});
        sol.steps.push_back({solution::LineStay(17, 1, "  Net Cost = " + N + " \\141\\ " + L)});
        sol.steps.push_back({solution::Tutor(solution::Action::WrapStay, " = " + C)});
        sol.steps.push_back({solution::WiperText("The net cost is: \\r" + C + "\\z", size)});
    }
    return sol;
}

void InvoicesAndTradeDiscounts::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
