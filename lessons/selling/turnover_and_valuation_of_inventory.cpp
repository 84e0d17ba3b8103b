#include "lessons/selling/turnover_and_valuation_of_inventory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/drawing/lines.h"
#include "engine/text/markupcontrol.h"
#include "runner/answers.h"
#include "runner/choices.h"
#include "runner/random.h"
#include "runner/set_checks.h"

using namespace selling;

namespace {
// The middle of the counts' range (each drawn from $25,000 to $40,000),
// where their average lies most often.
constexpr double kTypicalAverage = 32500;
// How far from it a type 1 mistake is drawn half as often as one there.
constexpr double kInventorySpread = 700;
// A type 1 key's rank: how much it leans by the key's distance from the
// usual average (the rest each rank alike), and the distance over which
// the lean goes from one end of the set to the other.
constexpr double kRankLean = 0.45, kRankLeanWidth = 6000;
// The weight of a type 1 mistake that shows a count as printed.
constexpr double kPrintedCount = 0.3;
// How much the key's rank follows its place between the bounds (the rest
// each rank alike): keys lie nearer the high end than the low.
constexpr double kRankByPlace = 0.15;
// Within this share of the bounds' width of the key a mistake is drawn
// less often.
constexpr double kNear = 0.05;
// How often a set with the key the middle choice nearest the midrange is
// drawn once more.
constexpr double kMiddleRedraw = 0.3;
// The weight of a value drawn evenly beside the mistakes (taken mostly
// where a side has too few of them).
constexpr double kSpreadWeight = 0.02;

// Mistakes drawn less than a fiftieth as often as the likeliest are left
// out, so that only the ones that count are written out.
// A mistake before its name is written out.
struct Draft {
    const char* name;
    double value, weight = 1;
};

void DropRare(std::vector<Draft>& mistakes) {
    double most = 0;
    for (const Draft& m : mistakes) most = std::max(most, m.weight);
    std::erase_if(mistakes, [most](const Draft& m) { return m.weight < most / 50; });
}

// Mistakes that come to the same whole-dollar amount show one choice: the
// first keeps its name and takes the weights of the others, as the choice
// builder would merge them (so that it writes each amount out once).
void MergeRepeats(std::vector<Draft>& mistakes) {
    size_t kept = 0;
    for (size_t j = 0; j < mistakes.size(); ++j) {
        size_t first = 0;
        while (first < kept && mistakes[first].value != mistakes[j].value) ++first;
        if (first < kept) mistakes[first].weight += mistakes[j].weight;
        else mistakes[kept++] = mistakes[j];
    }
    mistakes.resize(kept);
}

// The mistakes kept, each named. (Written over the list of the last
// problem, so that the room of its names is taken once, and a name written
// there already is kept.)
const Mistakes& Named(const std::vector<Draft>& drafts) {
    static Mistakes mistakes;
    static std::vector<const char*> written;  // the name each mistake holds
    while (mistakes.size() > drafts.size()) {
        mistakes.pop_back();
        written.pop_back();
    }
    for (size_t i = 0; i < drafts.size(); ++i) {
        const Draft& d = drafts[i];
        if (i == mistakes.size()) {
            mistakes.emplace_back(d.name, d.value, d.weight);
            written.push_back(d.name);
            continue;
        }
        if (written[i] != d.name) {
            mistakes[i].name.assign(d.name);
            written[i] = d.name;
        }
        mistakes[i].value = d.value;
        mistakes[i].weight = d.weight;
    }
    return mistakes;
}
// Choices 1..4 of whole dollars, one set: the key's rank drawn in part as three
// values drawn evenly over [low, high] would put it (the number below it as
// many of three draws as fall below its place there), in part each alike
// (kRankByPlace; one draw), then each side
// by weight from the mistakes on it (within the bounds, each value once,
// none `avoid`) and values drawn evenly on that side of the bounds (each
// `spreadWeight`, three a side, "spread"; those also where a side has too
// few).
void RankedDraw(Visit& v, double key, const std::vector<Draft>& mistakes, double low, double high,
                double spreadWeight, double avoid) {
    const double at = high > low ? std::clamp((key - low) / (high - low), 0.0, 1.0) : 0.5;
    std::array<double, 4> rankWeight{std::pow(1 - at, 3), 3 * at * std::pow(1 - at, 2), 3 * at * at * (1 - at),
                                     std::pow(at, 3)};
    for (double& w : rankWeight) w = kRankByPlace * w + (1 - kRankByPlace) / 4;
    const int rank = int(DrawByWeight(rankWeight));
    // A mistake or a value drawn on a side (its name written out once put).
    struct Candidate {
        const char* name;
        double value, weight;
        int family = 0;
    };
    // (Kept from one set to the next, so that their room is taken once.)
    static std::array<std::vector<Candidate>, 2> sides, picked;
    for (auto& side : sides) side.clear();
    for (const Draft& m : mistakes) {
        if (m.value < low || m.value > high || m.value == key || m.weight <= 0 ||
            WrittenAlike(m.value, avoid, &FormatMoney))
            continue;
        bool repeated = false;
        for (const auto& side : sides)
            for (const Candidate& c : side) repeated = repeated || c.value == m.value;
        // (A mistake close beside the key would stand with it as the two
        // closest choices: drawn the less often the closer it lies.)
        const double near = std::min(1.0, std::pow((m.value - key) / (kNear * (high - low)), 2));
        if (!repeated) sides[m.value > key ? 1 : 0].push_back({m.name, m.value, m.weight * near});
    }
    // (A value below 0 stands for a value drawn on its side, once taken.)
    for (size_t side : {0, 1})
        if (side == 0 ? key - 1 >= low : key + 1 <= high)
            for (int k = 0; k < 3; ++k)
                sides[side].push_back({kSpreadChoice.c_str(), -1.0 - double(side), spreadWeight});
    ChoiceSetWriter set(v, key, &FormatMoney, avoid);
    auto putSpread = [&](int sign) {
        const double from = sign < 0 ? low : key + 1, to = sign < 0 ? key - 1 : high;
        for (int tries = 0; tries < 20 && from <= to; ++tries) {
            const double value = RoundWhole(from + (to - from) * NextRandom());
            if (value < from || value > to || set.shown(value)) continue;
            set.put(value, kSpreadChoice);
            return true;
        }
        return false;
    };
    auto putMistake = [&](const Candidate& c) {
        if (c.value < 0) putSpread(c.value < -1.5 ? 1 : -1);
        else if (!set.shown(c.value)) set.put(c.value, c.name);
    };
    DrawRankThenSides(sides, picked, 4, putMistake, putSpread, rank);
    // (Where a side had no room after all: the next values above the
    // lowest.)
    for (double value = std::floor(low); !set.full(); ++value)
        if (!set.shown(value)) set.put(value, kSpreadChoice);
}


// Whether the key (choice 1) is one of the two middle choices of four
// amounts and the nearer of them to the midrange.
bool KeyMiddleNearest(const Visit& v) {
    std::array<double, 4> a{};
    for (size_t k = 0; k < 4; ++k) a[k] = AmountShown(v.Choices[k + 1]);
    std::array<double, 4> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    const double mid = (sorted[0] + sorted[3]) / 2;
    const double other = a[0] == sorted[1] ? sorted[2] : a[0] == sorted[2] ? sorted[1] : -1;
    return other >= 0 && std::fabs(a[0] - mid) < std::fabs(other - mid);
}

// RankedDraw, drawn once more (now and then) where the key is the middle
// choice nearest the midrange: drawn by rank and side alone a weighted
// average stands there more often than another choice.
void RankedChoices(Visit& v, double key, const std::vector<Draft>& mistakes, double low, double high,
                   double spreadWeight, double avoid) {
    RankedDraw(v, key, mistakes, low, high, spreadWeight, avoid);
    if (KeyMiddleNearest(v) && NextRandom() < kMiddleRedraw)
        RankedDraw(v, key, mistakes, low, high, spreadWeight, avoid);
}

}  // namespace

const std::array<std::array<std::array<std::string, 4>, 3>, 7>& InventoryItemNames() {
    static const std::array<std::array<std::array<std::string, 4>, 3>, 7> items = {
        {{},
         {{{}, {"", "car tire", "car tires", "tires"}, {"", "car battery", "car batteries", "batteries"}}},
         {{{}, {"", "table lamp", "table lamps", "lamps"}, {"", "rocking chair", "rocking chairs", "chairs"}}},
         {{{},
           {"", "printer cartridge", "printer cartridges", "cartridges"},
           {"", "paper shredder", "paper shredders", "shredders"}}},
         {{{}, {"", "baseball mitt", "baseball mitts", "mitts"}, {"", "baseball bat", "baseball bats", "bats"}}},
         {{{}, {"", "coffee maker", "coffee makers", "makers"}, {"", "microwave", "microwaves", "microwaves"}}},
         {{{}, {"", "men's shirt", "men's shirts", "shirts"}, {"", "lady's blouse", "lady's blouses", "blouses"}}}}};
    return items;
}

void TurnoverAndValuationOfInventory::InitData() {
    static const decltype(priceRange) prices = {{{},
                                                 {{{}, {0, 60, 90}, {0, 60, 90}}},
                                                 {{{}, {0, 50, 80}, {0, 120, 160}}},
                                                 {{{}, {0, 50, 80}, {0, 60, 90}}},
                                                 {{{}, {0, 50, 80}, {0, 50, 80}}},
                                                 {{{}, {0, 50, 80}, {0, 90, 120}}},
                                                 {{{}, {0, 50, 80}, {0, 60, 90}}}}};
    priceRange = prices;
}

std::vector<std::string> TurnoverAndValuationOfInventory::conceptParagraphs() const {
    return {"\\yInventory\\z refers to the quantity of goods that a business has on hand "
            "that are available for sale.",
            "Businesses need to be aware of both the volume of inventory, and the dollar value.  "
            "This information helps businesses evaluate their performance and product turnover, "
            "and helps them plan purchases of new inventory.",
            "The examples and problem in this lesson cover calculating average inventory levels over time, "
            "and valuing inventory.",
            "Now let's look at some examples."};
}

void TurnoverAndValuationOfInventory::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 2));
    p.store = int(Rand(1, 6));
    p.item = int(Rand(1, 2));
    if (v.ProblemType == 1) {
        if (NextRandom() > 0.5)
            p.date = {"", "January 1", "April 1", "July 1"};
        else
            p.date = {"", "April 1", "July 1", "September 1"};
        int sum = 0;
        do {
            ++p.draws;
            sum = 0;
            for (int i = 1; i <= 3; ++i) sum += p.value[size_t(i)] = int(Rand(25000, 40000));
        } while (sum % 3 != 0 && p.draws < kMaxRedraws);
        // Past the bound the third value moves down to the next sum that
        // divides by 3.
        while (sum % 3 != 0) {
            --p.value[3];
            --sum;
        }
        for (int i = 1; i <= 3; ++i)
            p.line[size_t(i)] = PadToColumn(p.date[size_t(i)], FormatMoney(p.value[size_t(i)]), 25);
        p.average = sum / 3;
        return;
    }
    int q = 0;
    do {
        ++p.draws;
        q = 0;
        for (int i = 1; i <= 4; ++i) q += p.qty[size_t(i)] = int(Rand(20, 40));
    } while (q % 4 != 0 && p.draws < kMaxRedraws);
    while (q % 4 != 0) {
        --p.qty[4];
        --q;
    }
    const auto& range = priceRange[size_t(p.store)][size_t(p.item)];
    for (int i = 1; i <= 4; ++i) p.price[size_t(i)] = int(Rand(range[1], range[2]));
    p.left = int(Rand(25, 45));
    p.totalQty = q;
    for (int i = 1; i <= 4; ++i) p.totalCost += p.qty[size_t(i)] * p.price[size_t(i)];
    p.unitCost = RoundCents(double(p.totalCost) / p.totalQty);
}

double TurnoverAndValuationOfInventory::InventoryValue() const { return RoundWhole(p.left * p.unitCost); }

double TurnoverAndValuationOfInventory::UnroundedInventoryValue() const {
    return RoundWhole(p.left * double(p.totalCost) / p.totalQty);
}

void TurnoverAndValuationOfInventory::MakeChoices(Visit& v) {
    v.CorrectChoice = 1;
    ChoiceSpread spread;
    spread.step = 1;
    if (v.ProblemType == 1) {
        // Averages taken of the wrong counts, or two at a time; every one
        // lies within the range of the three counts, as the average does.
        const double a = p.value[1], b = p.value[2], c = p.value[3];
        const double lo = std::min({a, b, c}), hi = std::max({a, b, c});
        // (Kept from one problem to the next: its room is taken once.)
        static std::vector<Draft> mistakes;
        mistakes.clear();
        mistakes.push_back({"the first two averaged, then the third", RoundWhole((a + b) / 4 + c / 2)});
        mistakes.push_back({"the last two averaged, then the first", RoundWhole((b + c) / 4 + a / 2)});
        mistakes.push_back({"the first and last averaged, then the middle", RoundWhole((a + c) / 4 + b / 2)});
        mistakes.push_back({"the first two counts averaged", RoundWhole((a + b) / 2)});
        mistakes.push_back({"the last two counts averaged", RoundWhole((b + c) / 2)});
        mistakes.push_back({"the first and last counts averaged", RoundWhole((a + c) / 2)});
        // (A count taken as it stands is printed in the statement, which a
        // student who reads it crosses out: drawn less often.)
        mistakes.push_back({"the middle count taken", a + b + c - lo - hi, kPrintedCount});
        mistakes.push_back({"the last count taken", c, kPrintedCount});
        mistakes.push_back({"the first count taken", a, kPrintedCount});
        // Averages lie nearer the middle of the counts' range than single
        // counts do: the mistakes nearer it are drawn more often, so that
        // the key is not the one nearest the middle.
        for (Draft& m : mistakes) m.weight = WeighedByDistance(m.weight, m.value - kTypicalAverage, kInventorySpread);
        DropRare(mistakes);
        MergeRepeats(mistakes);
        MistakeOptions o;
        o.low = lo;
        o.high = hi;
        o.spread = spread;
        o.spread.width = 1.1;
        // The key's rank drawn first, leaning to the end of the set that
        // lies away from the usual average: an average lies nearer it than
        // the counts and their pairs do, so a key below it stands lowest
        // more often than highest (in part; the rest each rank alike).
        const double at = std::clamp(0.5 + (p.average - kTypicalAverage) / kRankLeanWidth, 0.0, 1.0);
        o.rankWeights = {std::pow(1 - at, 3), 3 * at * std::pow(1 - at, 2), 3 * at * at * (1 - at), std::pow(at, 3)};
        for (double& w : o.rankWeights) w = kRankLean * w + (1 - kRankLean) / 4;
        MistakeChoices(v.Choices, v.ChoiceMistakes, p.average, Named(mistakes), FormatMoney, o);
        return;
    }
    // The items left valued at a unit cost found a wrong way; each lies
    // between the lowest and the highest price paid, as the weighted
    // average does.
    const double r = p.left;
    int cheap = p.price[1], dear = p.price[1];
    size_t most = 1;
    double plain = 0;
    for (size_t i = 1; i <= 4; ++i) {
        cheap = std::min(cheap, p.price[i]);
        dear = std::max(dear, p.price[i]);
        if (p.qty[i] > p.qty[most]) most = i;
        plain += p.price[i] / 4.0;
    }
    // The weighted average of three of the purchases, one left out.
    auto without = [&](size_t skip) {
        int qty = 0, cost = 0;
        for (size_t i = 1; i <= 4; ++i)
            if (i != skip) {
                qty += p.qty[i];
                cost += p.qty[i] * p.price[i];
            }
        return RoundWhole(r * RoundCents(double(cost) / qty));
    };
    // A whole price times the count left ends in the digits of a multiple
    // of the count (all even, or all 0 and 5): those mistakes are drawn
    // less often as the count has more factors of 2 and 5.
    const double whole = 1.0 / std::pow(std::gcd(p.left, 100), 2);
    // (Kept from one problem to the next: its room is taken once.)
    static std::vector<Draft> mistakes;
    mistakes.clear();
    mistakes.push_back({"the four prices averaged, not weighted", RoundWhole(r * RoundCents(plain)), std::sqrt(whole)});
    mistakes.push_back({"the first purchase left out", without(1)});
    mistakes.push_back({"the second purchase left out", without(2)});
    mistakes.push_back({"the third purchase left out", without(3)});
    mistakes.push_back({"the last purchase left out", without(4)});
    // The count left valued at the prices of the purchases it would come
    // from if the latest were left (or the earliest), not at the average.
    auto byOrder = [&](bool latestFirst) {
        int remaining = p.left, value = 0;
        for (size_t k = 1; k <= 4 && remaining > 0; ++k) {
            const size_t i = latestFirst ? 5 - k : k;
            const int take = std::min(remaining, p.qty[i]);
            value += take * p.price[i];
            remaining -= take;
        }
        return double(value);
    };
    mistakes.push_back({"the count left valued at the latest purchases' prices", byOrder(true)});
    mistakes.push_back({"the count left valued at the earliest purchases' prices", byOrder(false)});
    mistakes.push_back({"the last price paid", r * p.price[4], whole});
    mistakes.push_back({"the first price paid", r * p.price[1], whole});
    mistakes.push_back({"the price of the largest purchase", r * p.price[most], whole});
    mistakes.push_back({"the lowest and highest prices averaged", RoundWhole(r * (cheap + dear) / 2.0), whole});
    mistakes.push_back({"the unit cost rounded to whole dollars", r * RoundWhole(p.unitCost), whole});
    // Weighted averages lie nearer the middle of the prices than single
    // prices do: the mistakes nearer the middle of the item's price range
    // are drawn more often.
    const auto& range = priceRange[size_t(p.store)][size_t(p.item)];
    const double middle = r * (range[1] + range[2]) / 2.0, width = r * (range[2] - range[1]) / 6.0;
    for (Draft& m : mistakes) m.weight = WeighedByDistance(m.weight, m.value - middle, width);
    DropRare(mistakes);
    MergeRepeats(mistakes);
    // A student who keeps the unit cost unrounded has worked soundly too: no
    // distractor shows that value.
    const double unrounded = UnroundedInventoryValue();
    if (dear > cheap) {
        RankedChoices(v, InventoryValue(), mistakes, r * cheap, r * dear, kSpreadWeight, unrounded);
        return;
    }
    // (Four purchases at one price leave no room between them: the
    // distractors then lie where the mistakes put them.)
    MistakeOptions o;
    o.keyAnywhere = 20;
    o.spread = spread;
    o.spread.width = 1.1;
    o.avoid = {FormatMoney(unrounded)};
    MistakeChoices(v.Choices, v.ChoiceMistakes, InventoryValue(), Named(mistakes), FormatMoney, o);
}

std::string TurnoverAndValuationOfInventory::Statement(int type) const {
    const auto& names = itemName[size_t(p.store)][size_t(p.item)];
    if (type == 1)
        return "The table to the right shows the inventory at " + storeName[size_t(p.store)] + " on three dates.  " +
               "Find the average inventory.";
    return "The table to the right shows the purchases of " + names[2] + " made by " + storeName[size_t(p.store)] +
           " during the year.  An inventory shows that " + NumberText(p.left) + " " + names[3] + " remain.  " +
           "Find the inventory value using the \\yweighted average method\\z.";
}

void TurnoverAndValuationOfInventory::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    const std::string hb(1, char(255));
    if (v.ProblemType == 1) {
        PrintStatement(Statement(1), {.rightMargin = -20});
        isDrawBoxFilled(4.5, 22.5, 8, 40, plat::colors::White);
        for (int i = 1; i <= 3; ++i) PrintTableLine(5.2 + 1.25 * (i - 1), 23, p.line[size_t(i)]);
        return;
    }
    PrintStatement(Statement(2), {.rightMargin = -16, .fontSize = 16});
    isDrawBoxFilled(4.5, 28, 10, 39, plat::colors::White);
    PrintTableLine(5, 29, hb + "Qty" + hb + "Price Each");
    PrintTableLine(5.8, 29, hb + "---" + hb + "----------");
    for (int i = 1; i <= 4; ++i)
        PrintTableLine(6 + i, 29,
                       hb + hb + NumberText(p.qty[size_t(i)]) + std::string(4, char(255)) +
                           FormatMoney(p.price[size_t(i)]));
}

AnswerBoxParams TurnoverAndValuationOfInventory::answerBoxParams(const Visit&) const {
    return AnswerBoxParams::SmallType(16);
}

Solution TurnoverAndValuationOfInventory::BuildSolution(int type) const {
    Solution sol;
    sol.wiperRow = 19.3;
    auto& st = sol.steps;
    if (type == 1) {
        const std::string A = FormatMoney(p.average);
        st.push_back(
            {solution::WiperText("We are given the inventory value at three dates.  To find the average inventory, "
                                 "add the three values and divide by 3.",
                                 15)});
        st.push_back({solution::Locate(12, 1), solution::TutorStacked("Average", "Inventory", 0.5f),
                      solution::Tutor(solution::Action::Prints, " = "),
                      solution::TutorFraction(FormatMoney(p.value[1]) + " + " + FormatMoney(p.value[2]) + " + " +
                                                  FormatMoney(p.value[3]),
                                              "3", 0.3f)});
        st.push_back({solution::Locate(14.5, 10), solution::Tutor(solution::Action::Prints, " = " + A)});
        st.push_back({solution::WiperText("The average inventory is " + A + ".", 15)});
        return sol;
    }
    const auto& names = itemName[size_t(p.store)][size_t(p.item)];
    const std::string T = FormatMoney(p.totalCost), u = FormatMoney(p.unitCost), Q = NumberText(p.totalQty);
    const std::string r = NumberText(p.left);
    st.push_back({solution::WiperText("Let's determine the total cost of the inventory purchases.", 15)});
    solution::Step purchases;
    // The rule and the total end in the column of the longest purchase line
    // (column 29 with two-digit prices, further right with dearer ones).
    const std::string times = " \\141\\ ";  // one cell on the screen
    size_t last = 29;
    for (int i = 1; i <= 4; ++i) {
        const std::string line = "Purchase " + NumberText(i) + ":  " + NumberText(p.qty[size_t(i)]) + times +
                                 FormatMoney(p.price[size_t(i)]) + " = " +
                                 FormatMoney(p.qty[size_t(i)] * p.price[size_t(i)]);
        last = std::max(last, line.size() - (times.size() - 3));
        purchases.push_back(solution::Line(12 + i, 1, line));
    }
    purchases.push_back(solution::Rule(16.7, double(last) - 5, double(last)));
    purchases.push_back(solution::Line(17.5, double(last + 1) - double(T.size()), T));
    st.push_back(purchases);
    st.push_back(
        {solution::WiperText("The number of items bought was " + Q + " (" + NumberText(p.qty[1]) + "+" +
                                 NumberText(p.qty[2]) + "+" + NumberText(p.qty[3]) + "+" + NumberText(p.qty[4]) + "=" +
                                 Q + "). \\13\\ The average cost of each " + names[1] + " is " + T + "/" + Q + " = " +
                                 u + ". \\13\\ Since " + r + " " + names[2] +
                                 " remain in inventory, the inventory value is " + r + " " + std::string(1, char(215)) +
                                 " " + u + " = " + FormatMoney(InventoryValue()) + ".",
                             15)});
    return sol;
}

void TurnoverAndValuationOfInventory::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
