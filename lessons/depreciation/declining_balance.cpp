#include "lessons/depreciation/declining_balance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/depreciation/common.h"
#include "lessons/depreciation/schedule_box.h"
#include "runner/random.h"

using namespace depreciation;

namespace {
// The rate of each useful life, in the order of the lives.
const std::array<std::string, 7>& RateChoiceTexts() {
    static const std::array<std::string, 7> t{"", "40%", "33.33%", "25%", "20%", "13.33%", "10%"};
    return t;
}

const std::string kX(1, char(215));

// The declining-balance rate of a life: 0.4 for 5 years, 0.3333 for 6 ...
double RateOfLife(int life) {
    for (size_t i = 1; i <= 6; ++i)
        if (UsefulLives()[i] == life) return std::stod(DropRightChars(RateChoiceTexts()[i], 1)) / 100;
    return 0;
}

// The mistakes of a problem of type 2 (the depreciation in year k), 3 (the
// book value at its end) or 4 (the accumulated depreciation), each worked
// from the problem's numbers; `key` the answer, `rules` the type's.
Mistakes DecliningMistakes(int type, double C, double S, int L, int k, double& key, accelerated::AmountRules& rules) {
    const double r = RateOfLife(L);
    const ScheduleEnd right = WorkDecliningBalance(C, S, r, k), notDoubled = WorkDecliningBalance(C, S, r / 2, k),
                      twice = WorkDecliningBalance(C, S, 2 * r, k), oneAndHalf = WorkDecliningBalance(C, S, 0.75 * r, k),
                      salvageFirst = WorkDecliningBalance(C, S, r, k, S);
    // The schedule worked for another number of years, and with the rate of
    // another life (the rate read for the wrong life). Where the years are 2
    // to 4 and the life one of the lesson's, the amount is what another
    // problem of the lesson asks for: such amounts are written as keys are,
    // and are drawn the more often. The other mistakes give amounts worked
    // otherwise (from the cost alone, with rates no life has), whose sizes
    // and last digits keys seldom have: they are drawn less often.
    constexpr double kLike = 1, kOther = 0.03;
    std::array<ScheduleEnd, 7> years{}, lives{};
    for (int y = 1; y <= 6; ++y) years[size_t(y)] = WorkDecliningBalance(C, S, r, y);
    for (size_t i = 1; i <= 6; ++i) lives[i] = WorkDecliningBalance(C, S, RateOfLife(UsefulLives()[i]), k);
    const double year = right.depreciation, book = right.book, accumulated = C - book;
    const double straight = (C - S) / L, onCost = RoundWhole(C * r);
    // The answer the question asks for from a schedule's end.
    auto answer = [&](const ScheduleEnd& e) { return type == 2 ? e.depreciation : type == 3 ? e.book : C - e.book; };
    Mistakes m{{"the straight-line rate, not doubled", answer(notDoubled), kOther},
               {"the rate doubled twice", answer(twice), kOther},
               {"1.5 times the straight-line rate, not 2", answer(oneAndHalf), kOther},
               {"the salvage value subtracted first", answer(salvageFirst), kOther}};
    // A year too few and one too many never stand together: the key would
    // be their middle.
    constexpr int kYears = 1;
    const std::array<std::string, 5> yearNames{"two years too few", "one year too few", "", "one year too many",
                                               "two years too many"};
    for (int d = -2; d <= 2; ++d) {
        const int y = k + d;
        if (d == 0 || y < 1) continue;
        Mistake wrong{yearNames[size_t(d + 2)], answer(years[size_t(y)]), y >= 2 && y <= 4 ? kLike : kOther};
        if (d == -1 || d == 1) wrong.family = kYears;
        m.push_back(wrong);
    }
    for (size_t i = 1; i <= 6; ++i)
        if (UsefulLives()[i] != L)
            m.push_back({"the rate of a " + NumberText(UsefulLives()[i]) + "-year life", answer(lives[i]), kLike});
    rules.low = 1;
    rules.high = C - S;
    switch (type) {
        case 2:
            key = year;
            rules.typical = 2205;
            rules.rankWeights = {1.67, 1.10, 0.72, 0.92};
            m.push_back({"the rate taken on the cost, not the book value", onCost, kOther});
            m.push_back({"the rate taken on cost less salvage value", (C - S) * r, kOther});
            m.push_back({"straight-line depreciation", straight, kOther});
            m.push_back({"the accumulated depreciation for the year's", accumulated, kOther});
            break;
        case 3:
            key = book;
            rules.low = S;
            rules.high = C;
            rules.typical = 8638;
            rules.rankWeights = {0.56, 0.9, 1.28, 1.83};
            m.push_back({"book value and accumulated depreciation swapped", accumulated, kOther});
            m.push_back({"the rate taken on the cost every year", C - k * onCost, kOther});
            m.push_back({"straight-line depreciation", C - k * straight, kOther});
            m.push_back({"only the year's depreciation subtracted", C - year, kOther});
            break;
        default:
            key = accumulated;
            rules.typical = 8561;
            rules.scale = 0.4;
            rules.rankWeights = {1.31, 1.19, 0.85, 0.82};
            m.push_back({"book value and accumulated depreciation swapped", book, kOther});
            m.push_back({"the rate taken on the cost every year", k * onCost, kOther});
            m.push_back({"straight-line depreciation", k * straight, kOther});
            m.push_back({"only the year's depreciation", year, kOther});
    }
    return m;
}

}  // namespace

std::vector<std::string> DecliningBalanceDepreciation::conceptParagraphs() const {
    return MethodConcept(
        {"Another method of depreciation is the \\ydeclining balance method\\z.  "
         "The declining balance method depreciates an asset more quickly than the straight line method "
         "in the early years of an asset's life.  However the total depreciation over the life of an asset "
         "is the same for both methods."},
        "declining balance method");
}

std::string DecliningBalanceDepreciation::RateText() const {
    switch (p.life) {
        case 5: return "40%";
        case 6: return "33.33%";
        case 8: return "25%";
        case 10: return "20%";
        case 15: return "13.33%";
        default: return "10%";
    }
}

void DecliningBalanceDepreciation::GenerateProblem(Visit& v) {
    p = Problem{};
    p.type = GatedProblemType(2);
    DrawCompanyAndAsset(p.company, p.asset);
    bool reached = false;
    for (int pass = 0; pass < kMaxRedraws && !reached; ++pass) {
        p.cost = DrawCost();
        p.life = DrawUsefulLife();
        DrawSalvage(p.cost, p.salvageWord, p.salvage);
        p.k = int(Rand(2, 4));
        p.rate = std::stod(DropRightChars(RateText(), 1)) / 100;
        double V = p.cost;
        for (int i = 0; i < p.k; ++i) V -= V * p.rate;
        reached = V >= p.salvage;
    }
    if (!reached) {
        // Past the bound: no salvage value, which every book value reaches.
        p.fallback = true;
        p.salvage = 0;
    }
    Schedule();
    // The wording is part of the problem: drawn here, so that the problem,
    // its explanation and its review read alike.
    if (p.type <= 2) p.wording = int(Rand(1, 2));
    v.ProblemType = p.type;
}

void DecliningBalanceDepreciation::Schedule() {
    // The book value stops at the salvage value: the year that would take it
    // below takes only what is left above it, the years after take nothing.
    FillSchedule(p.cost, p.k, p.yearDepreciation, p.accumDepreciation, p.bookValue, [this](int, double start) {
        const double d = RoundWhole(start * p.rate);
        return start - d < p.salvage ? start - p.salvage : d;
    });
}

void DecliningBalanceDepreciation::MakeChoices(Visit& v) {
    const int L = p.life, k = p.k;
    if (p.type == 1) {
        // The rates of the other lives, each as often a distractor as a key,
        // named by the slip that gives it: the straight-line rate not
        // doubled, doubled twice, taken 1.5 times, or the life misread.
        Mistakes mistakes;
        for (size_t i = 1; i <= 6; ++i) {
            const int other = UsefulLives()[i];
            if (other == L) continue;
            std::string name = "the rate of a " + NumberText(other) + "-year life";
            if (other == 2 * L)
                name = "the straight-line rate, not doubled";
            else if (2 * other == L)
                name = "the straight-line rate doubled twice";
            else if (3 * other == 4 * L)
                name = "1.5 times the straight-line rate, not 2";
            mistakes.push_back({name, 200.0 / other, RateChoiceTexts()[i]});
        }
        MistakeOptions o;
        o.drawRank = false;
        o.keyText = RateText();
        MistakeChoices(
            v.Choices, v.ChoiceMistakes, 200.0 / L, mistakes,
            [](double percent) { return NumberText(RoundCents(percent)) + "%"; }, o);
        v.CorrectChoice = 1;
        return;
    }
    // Each type's mistakes weighed by how often keys end in their last two
    // digits, over every problem the lesson draws.
    static const std::array<accelerated::LastDigits, 5> digits = [] {
        std::array<accelerated::LastDigits, 5> d;
        for (int type = 2; type <= 4; ++type)
            for (double cost = kDrawnCosts.least; cost <= kDrawnCosts.most; cost += kDrawnCosts.step) {
                const double ends = cost == kDrawnCosts.least || cost == kDrawnCosts.most ? 0.5 : 1;
                for (size_t life = 1; life <= 6; ++life)
                    for (int percent = 14; percent <= 20; ++percent) {
                        // 14: no salvage value, in one problem of five.
                        const double salvage = percent == 14 ? 0 : RoundToMultiple(cost * percent / 100, 500);
                        const double share = percent == 14 ? 0.2 : 0.8 / 6;
                        for (int year = 2; year <= 4; ++year) {
                            const int L = UsefulLives()[life];
                            if (std::pow(1 - RateOfLife(L), year) * cost < salvage) continue;
                            double key = 0;
                            accelerated::AmountRules rules;
                            Mistakes m = DecliningMistakes(type, cost, salvage, L, year, key, rules);
                            d[size_t(type)].add(key, m, rules, ends * share);
                        }
                    }
            }
        return d;
    }();
    double key = 0;
    accelerated::AmountRules rules;
    Mistakes mistakes = DecliningMistakes(p.type, p.cost, p.salvage, L, k, key, rules);
    rules.digits = &digits[size_t(p.type)];
    accelerated::AmountChoices(v, key, std::move(mistakes), rules);
}

std::string DecliningBalanceDepreciation::StatementText() const {
    const std::string opening =
        PurchaseOpening(p.company, p.asset, p.cost, YearsText(p.life), p.salvageWord, p.salvage);
    const std::string hardBlanks(2, char(255));
    const std::string& kth = OrdinalWord(p.k);
    switch (p.type) {
        case 1:
            if (p.wording == 1)
                return "Find the annual double-declining balance depreciation rate if the estimated life of an asset "
                       "is " +
                       YearsText(p.life) + ".";
            return opening + "  Find the annual double-declining balance rate of depreciation.";
        case 2:
            if (p.wording == 1)
                return opening + hardBlanks + "Use the double-declining balance method to find the depreciation " +
                       "in the " + kth + " year.";
            return opening + hardBlanks + "Find the depreciation in the " + kth + " year " +
                   "using the double-declining balance method.";
        default:
            return opening + YearEndQuestion(p.type == 3, p.k, "the double-declining balance method of depreciation");
    }
}

void DecliningBalanceDepreciation::ShowProblem(Visit& v) {
    ShowStatement(v, StatementText(), 25);
    UpdateRowCol();
    p.formulaRow = gCurRow < 9 ? 10.5 : 11.2;
}

std::string DecliningBalanceDepreciation::AnswerSentence() const {
    if (p.type == 1)
        return "The declining balance rate of depreciation is " + NumberText(RoundCents(100.0 / p.life * 2)) + "%.";
    return ScheduleAnswer(p);
}

Solution DecliningBalanceDepreciation::BuildSolution() const {
    using plat::colors::White;
    using plat::colors::Yellow;
    const std::string n = NumberText(p.life);
    const std::string s100 = NumberText(RoundCents(100.0 / p.life));
    auto wiper = [](const std::string& text) { return solution::WiperText(text, kWiperSize); };
    auto text = [](const std::string& s) { return solution::Text(s, -1, -1, Yellow, 16); };
    Solution s;
    s.wiperRow = 19.5;
    if (p.type == 1) {
        const std::string q = NumberText(RoundCents(100.0 / p.life * 2));
        // The values put in a formula two rows under its label, then what
        // they come to.
        const auto worked = [&](const std::string& values, const std::string& result) {
            s.steps.push_back({solution::TextBelowMark(values, 2, White, 16)});
            s.steps.push_back({ContinueFormula(result, 3, White, 16)});
        };
        s.steps.push_back(
            {wiper("The rate of depreciation when using the \\rdouble declining balance method\\z is twice "
                   "the straight line depreciation rate. \\13\\ \\13\\ So to find the declining balance rate "
                   "let's first find the straight line depreciation rate.")});
        s.steps.push_back({wiper("Let's find the straight line depreciation rate using the formula above."),
                           LabelAt(11, 7, "Straight line rate", "of depreciation"), text(" = "),
                           solution::Fraction("100%", "Years of life", Yellow, 16)});
        worked(" = 100% / " + n, " = " + s100 + "%");
        s.steps.push_back({wiper("Now we can find the double declining balance depreciation rate using the formula "
                                 "above."),
                           LabelAt(15.5, 3, "Declining balance rate", "of depreciation"), text("  =  2 " + kX + " "),
                           Label("Straight line rate", "of depreciation")});
        worked("  =  2 " + kX + " " + s100 + "%", "  =  " + q + "%");
        s.steps.push_back({wiper(AnswerSentence())});
        return s;
    }
    const std::string r100 = NumberText(p.rate * 100);
    s.steps.push_back({wiper("When using the \\rdouble declining balance method\\z of depreciation, we find each "
                             "year's depreciation by multiplying the declining balance rate by the current book value "
                             "of the asset.  Since the book value declines each year, the depreciation amount also "
                             "declines.")});
    s.steps.push_back(
        {wiper("Let's first find the declining balance rate.  The rate is twice the straight line rate "
               "of depreciation.  The straight line rate is 100% / " +
               n + ", or " + s100 + "%.  The declining balance rate is 2 " + kX + " " + s100 + "% or " + r100 + "%.")});
    s.steps.push_back({solution::At(p.formulaRow, 10, Label("Declining balance rate", "of depreciation")),
                       text("  =  " + r100 + "%")});
    const auto box = std::make_shared<ScheduleBox>(ScheduleBoxLayout::DecliningBalance());
    s.steps.push_back({wiper("We'll fill in the table above as we step through " + NumberText(p.k) + " years.  " +
                             "Each year the book value will decline by the amount of depreciation in that year."),
                       ShowSchedule(box, 13, 5, p.k)});
    for (size_t i = 1; i <= size_t(p.k); ++i) {
        const std::string explanation =
            i == 1 ? "\\rYear 1.\\z  The depreciation is equal to the declining balance rate times the cost of "
                     "the asset."
                   : "\\rYear " + NumberText(double(i)) +
                         ".\\z  The depreciation is equal to the declining balance rate times the "
                         "book value at the end of the previous year.";
        AddScheduleYear(s, box, int(i), explanation,
                        NumberText(p.rate) + " " + kX + " " + FormatMoney(p.bookValue[i - 1]), p.yearDepreciation[i],
                        p.accumDepreciation[i], p.bookValue[i]);
    }
    s.steps.push_back({wiper(AnswerSentence())});
    return s;
}

void DecliningBalanceDepreciation::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }

void Declining_Balance_Method_RunLesson() {
    DecliningBalanceDepreciation lesson;
    RunLesson(lesson);
}

ScheduleEnd WorkDecliningBalance(double cost, double salvage, double rate, int years, double base) {
    ScheduleEnd end{0, cost};
    for (int i = 1; i <= years; ++i) {
        const double d = RoundWhole((end.book - base) * rate);
        end.depreciation = end.book - d < salvage ? end.book - salvage : d;
        end.book -= end.depreciation;
    }
    return end;
}

namespace accelerated {

namespace {
// How round a whole amount is: 100 for a multiple of $100, 10 of $10, else 1.
int Roundness(double x) {
    const auto n = std::llround(x);
    return n % 100 == 0 ? 100 : n % 10 == 0 ? 10 : 1;
}
}  // namespace

namespace {
// Whether `m` (rounded to the dollar) can stand beside `key`: a value of
// its own within the statement's bounds and the band.
bool Shown(Mistake& m, double key, const AmountRules& rules) {
    m.value = RoundWhole(m.value);
    if (!std::isfinite(m.value) || m.weight <= 0 || m.value < std::max(1.0, rules.low) || m.value > rules.high ||
        m.value == key)
        return false;
    return rules.band <= 0 || (m.value <= key * rules.band && m.value * rules.band >= key);
}

int LastTwo(double x) { return int(std::llround(x) % 100); }

// `to` is `from` changed by a whole or half percent, to the dollar.
bool PercentChange(double from, double to) {
    for (double per : {100.0, 200.0}) {
        const double j = std::round(to / from * per);
        if (std::fabs(from * j / per - to) <= 0.5 + 1e-9) return true;
    }
    return false;
}
}  // namespace

void LastDigits::add(double key, Mistakes mistakes, const AmountRules& rules, double weight) {
    keys[size_t(LastTwo(key))] += weight;
    std::array<double, 2> total{};
    for (Mistake& m : mistakes)
        if (Shown(m, key, rules)) total[m.value < key ? 0 : 1] += m.weight;
    for (Mistake& m : mistakes)
        if (Shown(m, key, rules)) {
            const size_t side = m.value < key ? 0 : 1;
            shown[side][size_t(LastTwo(m.value))] += weight * m.weight / total[side];
            sideTotal[side] += weight * m.weight / total[side];
        }
    keyTotal += weight;
}

double LastDigits::factor(double value, bool above) const {
    const size_t d = size_t(LastTwo(value)), side = above ? 1 : 0;
    if (sideTotal[side] <= 0) return 1;
    return std::pow((keys[d] / keyTotal * 100 + 0.5) / (shown[side][d] / sideTotal[side] * 100 + 0.5), power);
}

void AmountChoices(Visit& v, double key, Mistakes mistakes, const AmountRules& rules) {
    // The mistakes this problem can show, each value once, by side of the key.
    std::array<Mistakes, 2> sides;
    for (Mistake m : mistakes) {
        if (!Shown(m, key, rules)) continue;
        if (Roundness(m.value) > Roundness(key)) m.weight *= rules.rounder;
        if (rules.digits) m.weight *= rules.digits->factor(m.value, m.value > key);
        if (PercentChange(key, m.value) || PercentChange(m.value, key)) {
            if (rules.percentChange <= 0) continue;
            m.weight *= rules.percentChange;
        }
        if (rules.typical > 0) {
            const double d = std::log(m.value / rules.typical) / rules.scale;
            m.weight /= 1 + d * d;
        }
        Mistakes& side = sides[m.value < key ? 0 : 1];
        const auto same = std::find_if(side.begin(), side.end(), [&](const Mistake& o) { return o.value == m.value; });
        if (same != side.end())
            same->weight += m.weight;
        else
            side.push_back(m);
    }
    if (!rules.drawRank) {
        Mistakes all = std::move(sides[0]);
        all.insert(all.end(), sides[1].begin(), sides[1].end());
        MistakeOptions o;
        o.low = std::max(1.0, rules.low);
        o.high = rules.high;
        o.drawRank = false;
        o.spread.width = 1.3;
        o.spread.step = 1;
        o.spread.low = o.low;
        o.spread.high = o.high;
        MistakeChoices(v.Choices, v.ChoiceMistakes, key, all, FormatMoney, o);
        v.CorrectChoice = 1;
        if (std::getenv("ACC_DUMP")) {  // TEMP
            std::fprintf(stderr, "DUMP %d", v.ProblemType);
            for (int c = 1; c <= 4; ++c) std::fprintf(stderr, "\t%s\t%s", v.Choices[size_t(c)].c_str(), v.ChoiceMistakes[size_t(c)].c_str());
            std::fprintf(stderr, "\n");
        }
        return;
    }
    // The key's rank, drawn among those the mistakes can give, then the
    // mistakes each side gives. A pair of one family on both sides of the
    // key counts once.
    int pairs = 0;
    for (const Mistake& below : sides[0])
        if (below.family != 0 &&
            std::any_of(sides[1].begin(), sides[1].end(), [&](const Mistake& m) { return m.family == below.family; }))
            ++pairs;
    const int nb = int(sides[0].size()), na = int(sides[1].size());
    std::array<double, 4> weights{};
    double total = 0;
    for (int r = 0; r < 4; ++r)
        if (rules.spread > 0 || (r <= nb && 3 - r <= na && nb + na - pairs >= 3))
            total += weights[size_t(r)] = rules.rankWeights[size_t(r)];
    if (total <= 0)
        for (int r = 0; r < 4; ++r) total += weights[size_t(r)] = rules.rankWeights[size_t(r)];
    double draw = NextRandom() * total;
    int rank = 0;
    while (rank < 3 && draw >= weights[size_t(rank)]) draw -= weights[size_t(rank++)];
    Mistakes picked;
    auto take = [&](int side, int count) {
        Mistakes& left = sides[size_t(side)];
        for (; count > 0 && !left.empty(); --count) {
            double sum = 0;
            for (const Mistake& m : left) sum += m.weight;
            double at = NextRandom() * sum;
            size_t i = 0;
            while (i + 1 < left.size() && at >= left[i].weight) at -= left[i++].weight;
            const int family = left[i].family;
            picked.push_back(left[i]);
            left.erase(left.begin() + std::ptrdiff_t(i));
            if (family != 0)
                for (Mistakes& s : sides)
                    std::erase_if(s, [&](const Mistake& m) { return m.family == family; });
        }
    };
    take(0, rank);
    const int below = int(picked.size());
    take(1, 3 - rank);
    // A side short of mistakes: amounts beside the key on that side, named
    // as no mistake; where it has no room, the other side's mistakes.
    const double low = std::max(1.0, rules.low);
    auto spread = [&](int side) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const double f = std::exp(std::log(1.04) + NextRandom() * (std::log(rules.spread) - std::log(1.04)));
            const double x = RoundWhole(side == 0 ? key / f : key * f);
            if (x < low || x > rules.high || x == key) continue;
            if (std::any_of(picked.begin(), picked.end(), [&](const Mistake& m) { return m.value == x; })) continue;
            picked.push_back({kSpreadChoice, x});
            return true;
        }
        return false;
    };
    for (int i = below; i < rank; ++i)
        if (!spread(0)) take(1, 1);
    while (int(picked.size()) < 3)
        if (!spread(1)) {
            const size_t had = picked.size();
            take(0, 1);
            if (picked.size() == had) break;
        }
    MistakeOptions o;
    o.low = std::max(1.0, rules.low);
    o.high = rules.high;
    o.drawRank = false;
    o.spread.width = 1.3;
    o.spread.step = 1;
    o.spread.low = o.low;
    o.spread.high = o.high;
    MistakeChoices(v.Choices, v.ChoiceMistakes, key, picked, FormatMoney, o);
    v.CorrectChoice = 1;
    if (std::getenv("ACC_DUMP")) {  // TEMP
        std::fprintf(stderr, "DUMP %d", v.ProblemType);
        for (int c = 1; c <= 4; ++c) std::fprintf(stderr, "\t%s\t%s", v.Choices[size_t(c)].c_str(), v.ChoiceMistakes[size_t(c)].c_str());
        std::fprintf(stderr, "\n");
    }
}

}  // namespace accelerated
