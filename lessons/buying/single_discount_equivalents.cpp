#include "lessons/buying/single_discount_equivalents.h"

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "runner/answers.h"
#include "runner/choices.h"
#include "runner/random.h"

using namespace buying;

std::vector<std::string> SingleDiscountEquivalents::conceptParagraphs() const {
    return {"In this lesson we will continue to learn about \\yseries discounts\\z, "
            "and will learn to calculate the \\ysingle discount equivalent\\z of a series discount.",
            "We will also learn how to calculate the list price of an item when given the net cost and the series "
            "discount.",
            "Now let's look at some examples."};
}

namespace {

// Whether a series' single discount equivalent is written with at most
// four decimal places (the lesson's keys never have more).
bool FourPlacesAtMost(const SeriesDiscount& s) {
    static PerSeries<bool> places;
    return places(s, [](const SeriesDiscount& x) { return DecimalPlaces(NumberText(1 - x.NetCostEquivalent())) <= 4; });
}

}  // namespace

void SingleDiscountEquivalents::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 2));
    bool accepted = false;
    while (!accepted && p.attempts < kMaxRedraws) {
        p.DrawSeries();
        p.singleDiscountEquivalent = 1 - p.netCostEquivalent;
        p.netCost = Rand(500, 5000);
        if (NextRandom() > 0.5) p.netCost = RoundToMultiple(p.netCost, 10);
        p.listPrice = RoundCents(p.netCost / p.netCostEquivalent);
        accepted = FourPlacesAtMost(p.series);
    }
    if (!accepted) {
        // 20/10 on a net cost of $1530: list price $2125.
        p.SetSeries(20, 10);
        p.singleDiscountEquivalent = 1 - p.netCostEquivalent;
        p.netCost = 1530;
        p.listPrice = RoundCents(p.netCost / p.netCostEquivalent);
    }
    p.WriteSeries();
}

namespace {

// The list price from a net cost under each mistake a student makes with the
// series, as far as it stays within what the series allows (the net cost
// over 1 less the largest discount, up to over 1 less the discounts added):
// the net cost divided by the net cost equivalent a mistake finds, or marked
// up where the discounts are added back to the net cost. A discount read a
// point off errs both ways, and slips made on top of another lie beside the
// bounds, so that the key has mistakes on both of its sides.
template <class List>
void WriteListPriceMistakes(List& mistakes, const SeriesDiscount& s, double N) {
    const double d1 = s.d[1] / 100.0, d2 = s.d[2] / 100.0, nce = s.NetCostEquivalent(), sde = 1 - nce;
    double sum = 0, markedUp = N;
    for (int k = 1; k <= s.count; ++k) {
        sum += s.d[size_t(k)] / 100.0;
        markedUp *= 1 + s.d[size_t(k)] / 100.0;
    }
    mistakes.emplace_back("only the first discount taken", N / (1 - d1), 0.6);
    mistakes.emplace_back("only the first discount taken, read a point higher", N / (1 - d1 - 0.01), 0.5);
    mistakes.back().family = 2;
    mistakes.emplace_back("the single discount equivalent added to the net cost", N * (1 + sde));
    mistakes.emplace_back("each discount added back to the net cost in turn", markedUp);
    mistakes.emplace_back("the discounts added and added back to the net cost", N * (1 + sum));
    // Each discount a point off: its complement 0.01 lower or higher.
    auto pointOff = [&](int k, double step) {
        const double c = 1 - s.d[size_t(k)] / 100.0;
        return N / (nce / c * (c + step));
    };
    WritePointSlips(mistakes, s, pointOff, [&](double factor) { return N / factor; });
    if (s.count == 2) {
        mistakes.emplace_back("the second discount taken of the first discount", N / (1 - d1 - d1 * d2));
    } else {
        const double d3 = s.d[3] / 100.0;
        mistakes.emplace_back("the third discount left out", N / ((1 - d1) * (1 - d2)));
        mistakes.emplace_back("the second discount left out", N / ((1 - d1) * (1 - d3)));
        mistakes.emplace_back("the first two discounts added, then the third taken", N / ((1 - d1 - d2) * (1 - d3)));
        mistakes.emplace_back("the first discount taken, then the last two added", N / ((1 - d1) * (1 - d2 - d3)));
        mistakes.emplace_back("the second discount taken of the first, then the third taken",
                              N / ((1 - d1 - d1 * d2) * (1 - d3)), 0.6);
    }
    // The net cost equivalent rounded or cut before the net cost is divided.
    mistakes.emplace_back("the net cost equivalent rounded to two places", N / (std::round(100 * nce) / 100));
    mistakes.back().family = 30;
    mistakes.emplace_back("the net cost equivalent cut to two places", N / (std::floor(100 * nce + 1e-9) / 100));
    mistakes.back().family = 30;
}

// The mistakes on a net cost, for the key profile (their values and weights).
void ListPriceMistakes(Mistakes& list, const SeriesDiscount& s, double N) {
    MistakeWriter writer(list, false);
    WriteListPriceMistakes(writer, s, N);
}

}  // namespace

// The single discount equivalent (type 1) or the list price (type 2).
void SingleDiscountEquivalents::MakeChoices(Visit& v) {
    if (v.ProblemType == 1) {
        static const SeriesSlipChoices choices([](double nce) { return 1 - nce; }, [](double) { return 1.0; });
        choices.Make(v, p.series);
        return;
    }
    // A list price in whole dollars has its mistakes rounded like it; the
    // others are drawn so that they end and lie as the lesson's list prices
    // do.
    static const KeyProfile keys = MakeKeyProfile(
        FourPlacesAtMost, [](double netCostEquivalent, double net) { return RoundCents(net / netCostEquivalent); },
        ListPriceMistakes, 500, 5000, 10);
    // One list for every problem, written over.
    static SlipList slips;
    slips.clear();
    WriteListPriceMistakes(slips, p.series, p.netCost);
    MistakeOptions o;
    const EndingShares* endingShares = nullptr;
    const Endings* seriesEnds = nullptr;
    if (!IsWholeNumber(p.listPrice)) {
        // The endings this series gives list prices first (thirds of a
        // dollar for 25/20); values spread end so too.
        static PerSeries<Endings> endings;
        const Endings& ends = endings(p.series, [](const SeriesDiscount& s) {
            const double nce = s.NetCostEquivalent();
            return EndingsOfKeys([nce](int net) { return RoundCents(net / nce); });
        });
        seriesEnds = &ends;
        // Values spread end in each cents as often as this series' list
        // prices with cents do, and the slips are drawn by how often list
        // prices end as they do.
        static PerSeries<EndingShares> shares;
        endingShares = &shares(p.series, [](const SeriesDiscount& s) {
            const double nce = s.NetCostEquivalent();
            return EndingSharesOfKeys(
                [nce](double net) {
                    const double list = RoundCents(net / nce);
                    return IsWholeNumber(list) ? 0.0 : list;
                },
                500, 5000, 10);
        });
        o.spread.keyCanBe = ValueTest<bool>(EndsAsKeysDo, endingShares);
    }
    // Within this series' bounds: the net cost over 1 less the largest
    // discount, up to over 1 less the discounts added (a list price a
    // student checks without the key step).
    {
        double sum = 0, largest = 0;
        for (int k = 1; k <= p.series.count; ++k) {
            sum += p.series.d[size_t(k)] / 100.0;
            largest = std::max(largest, p.series.d[size_t(k)] / 100.0);
        }
        o.low = RoundCents(p.netCost / (1 - largest));
        o.high = RoundCents(p.netCost / (1 - sum));
    }
    o.spread.width = 1.25;
    o.noPercentChanges = true;
    // A whole list price has its distractors on its unit ($100, $50, ...)
    // where the series' bounds hold enough of them; else on whole dollars.
    MoneyForm form = kPriceForm;
    if (IsWholeNumber(p.listPrice)) {
        double unit = 1;
        for (double u : {100.0, 50.0, 25.0, 10.0, 5.0})
            if (std::fmod(p.listPrice, u) == 0) {
                unit = u;
                break;
            }
        if ((o.high - o.low) / unit < 8) form.roundToKeyUnit = form.spreadOnKeyUnit = false;
    }
    // Only the mistakes within the bounds are listed (and weighed: each
    // weight is the mistake's own).
    Mistakes& inBounds = KeepWithin(slips, o.low, o.high);
    // By the key profile; then, a list price being the net cost divided,
    // its keys end in whole tens of cents more often than its slips do: a
    // slip that ends so is not drawn less for it.
    // The key lies near the bound of the discounts added, so the slips
    // above it crowd beside it and the key would be the lower of the two
    // closest choices: those above are drawn the more often the farther
    // they lie (times 1 + d * d, d the log of the ratio to the key over
    // 0.005), the slips below it being as near as a discount read a point
    // off. One pass, each mistake's cents worked once.
    const bool keyInTens = RoundHalfAway(std::fabs(p.listPrice) * 100) % 10 == 0;
    for (Mistake& m : inBounds) {
        const long long cents = RoundHalfAway(std::fabs(m.value) * 100);
        if (seriesEnds && m.value > 0) m.weight = keys.Weighed(m.weight, m.value, cents, *seriesEnds, 15);
        if (endingShares) m.weight *= EndingShareFactor(*endingShares, cents, keyInTens, 1);
        if (m.value > p.listPrice) {
            const double d = std::log(m.value / p.listPrice) / 0.005;
            m.weight *= 1 + d * d;
        }
    }
    MoneyChoices(v.Choices, v.ChoiceMistakes, p.listPrice, inBounds, o, form);
}

void SingleDiscountEquivalents::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(v.ProblemType));
    if (v.ProblemType == 1) {
        SkipLines(2);
        UpdateRowCol();
        Locate(gCurRow, (40 - double(p.seriesText.size())) / 2);
        isPrint(p.seriesText);
    }
}

std::string SingleDiscountEquivalents::StatementText(int problemType) const {
    if (problemType == 1) return "Find the single discount equivalent of the following series discount:";
    return "A company bought merchandise at a net cost of " + FormatMoney(p.netCost) + " after a series discount of " +
           p.seriesText + ".  Find the list price.";
}

Solution SingleDiscountEquivalents::BuildSolution(int problemType) const {
    constexpr int size = 16;
    const SeriesDiscount& s = p.series;
    const std::string NCE = NumberText(p.netCostEquivalent), SDE = NumberText(p.singleDiscountEquivalent);
    const std::string formula = "Single discount equivalent = 1 - Net cost equivalent";
    Solution sol;
    sol.wiperRow = 20.5;
    if (problemType == 1) {
        sol.steps.push_back(
            {solution::WiperText("The \\rsingle discount equivalent\\z can be found using the following formula:",
                                 size),
             solution::WiperMarkup(3.5, 1, formula, plat::colors::Black, 18, 16)});
        sol.steps.push_back(
            {solution::WiperText("Let's first calculate the net cost equivalent of the series discount above.", size)});
        AppendComplementSteps(sol, s, {0, 11, 12, 13}, size);
        const double a = s.count == 2 ? 14.5 : 15.5, b = s.count == 2 ? 17 : 18;
        AppendProductSteps(sol, s, a, size);
        sol.steps.push_back(
            {solution::WiperText("We can now calculate the single discount equivalent using the formula given earlier:",
                                 size),
             solution::WiperMarkup(3.5, 1, formula, plat::colors::Black, 18, 16)});
        sol.steps.push_back({solution::Line(b, 1, "Single discount equivalent = 1 - " + NCE)});
        sol.steps.push_back({solution::Line(b + 1, 28, "= " + SDE)});
        sol.steps.push_back({solution::WiperText("The single discount equivalent is " + SDE + ", or " +
                                                     PercentText(100 * p.singleDiscountEquivalent) + ".",
                                                 size)});
    } else {
        const std::string NET = FormatMoney(p.netCost), LIST = FormatMoney(p.listPrice);
        sol.steps.push_back(
            {solution::WiperText("To find the list price let's first examine the discount being offered.", size)});
        sol.steps.push_back(
            {solution::WiperText("~" + p.seriesText +
                                     "~ is a series discount.  Let's calculate the net cost equivalent of the "
                                     "discount.",
                                 size)});
        AppendComplementSteps(sol, s, {0, 10, 11, 12}, size);
        AppendProductSteps(sol, s, 14.5, size);
        sol.steps.push_back(
            {solution::WiperText("The net cost equivalent is " + NCE + ".  This means that " + NCE + ", or " +
                                     PercentText(100 * p.netCostEquivalent) + ", of the list price was paid.",
                                 size)});
        const std::string line = "List price = " + NET + " / " + NCE;
        sol.steps.push_back({solution::WiperText("We can find the list price using the following formula:", size),
                             solution::WiperMarkup(3.5, 5, line, plat::colors::Black, 18, 16)});
        const double d = s.count == 2 ? 17 : 17.5;
        const double c = (38 - double(line.size())) / 2 + 1;
        sol.steps.push_back({solution::Line(d, c, line)});
        sol.steps.push_back({solution::Line(d + 1, c + 11, "= " + LIST)});
        sol.steps.push_back({solution::WiperText("The list price is: " + LIST, size)});
    }
    return sol;
}

void SingleDiscountEquivalents::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
