#include "lessons/depreciation/declining_balance.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/depreciation/common.h"
#include "lessons/depreciation/schedule_box.h"
#include "platform/authoring.h"
#include "runner/random.h"

using namespace depreciation;
using accelerated::ScheduleEnd;
using accelerated::WorkDecliningBalance;

namespace {
// The rate of each useful life, in the order of the lives.
const std::array<std::string, 7>& RateChoiceTexts() {
    static const std::array<std::string, 7> t{"", "40%", "33.33%", "25%", "20%", "13.33%", "10%"};
    return t;
}

const std::string kX(1, char(215));

// The declining-balance rate of a life: 0.4 for 5 years, 0.3333 for 6 ...
// Each rate read from its text once.
double RateOfLife(int life) {
    static const std::array<double, 7> rates = [] {
        std::array<double, 7> r{};
        for (size_t i = 1; i <= 6; ++i) r[i] = std::stod(DropRightChars(RateChoiceTexts()[i], 1)) / 100;
        return r;
    }();
    for (size_t i = 1; i <= 6; ++i)
        if (UsefulLives()[i] == life) return rates[i];
    return 0;
}

// The place (1..6) of a useful life among the lesson's lives.
size_t LifePlace(int life) {
    size_t i = 1;
    while (i < 6 && UsefulLives()[i] != life) ++i;
    return i;
}

// The mistake that gives the rate of life `other` where that of `life` is
// asked: the straight-line rate not doubled, doubled twice or taken 1.5
// times where it comes to that rate; any other life's rate is no slip on
// this problem, only a value beside the key (spread). Each written once.
const std::string& RateMistakeName(int life, int other) {
    static const std::array<std::array<std::string, 7>, 7> names = [] {
        std::array<std::array<std::string, 7>, 7> t;
        for (size_t i = 1; i <= 6; ++i)
            for (size_t j = 1; j <= 6; ++j) {
                const int life = UsefulLives()[i], other = UsefulLives()[j];
                t[i][j] = other == 2 * life       ? "the straight-line rate, not doubled"
                          : 2 * other == life     ? "the straight-line rate doubled twice"
                          : 3 * other == 4 * life ? "1.5 times the straight-line rate, not 2"
                                                  : kSpreadChoice;
            }
        return t;
    }();
    return names[LifePlace(life)][LifePlace(other)];
}

// Whether a problem about an asset of `cost` and `salvage` at `rate` may
// ask about year `k`: its book value, unrounded, has not fallen below the
// salvage value by the end of that year.
bool AsksAbout(double cost, double salvage, double rate, int k) {
    double V = cost;
    for (int i = 0; i < k; ++i) V -= V * rate;
    return V >= salvage;
}

// Which years (bit y, 2..4) a problem about this asset may ask about at
// the rate of each life (by its place, 1..6: 5, 6, 8, 10, 15, 20 years).
using LifeYears = std::array<int, 7>;
LifeYears YearsAskedAbout(double cost, double salvage) {
    LifeYears years{};
    for (size_t i = 1; i <= 6; ++i)
        for (int y = 2; y <= 4; ++y)
            if (AsksAbout(cost, salvage, RateOfLife(UsefulLives()[i]), y)) years[i] |= 1 << y;
    return years;
}

// Which life's problems about this asset stand beside a problem's in its
// choices, by the places of the lives. A set holds two lives and two years
// that both may be asked about; it must be drawn as often from each of its
// four problems, each of which is asked as often, so every problem's
// draws add up alike. Only the lives of 5 and of 6 years lose years to a
// salvage value (their book values after three or four years fall below
// it); every other life may be asked about in years 2 to 4.
//   - Every life asked about in the same years: each life paired with the
//     one a rate slip gives (5 and 10 years, 6 and 8, 15 and 20); where
//     the lives of 5 and of 6 years are both held to years 2 and 3, those
//     two are paired, and the rest by slips where they can be (10 and 20,
//     8 and 15). The other year is either of those both may be asked
//     about.
//   - One life held to years 2 and 3 (`single`): it takes its partner from
//     a ring of lives (`ring`, each alike), in years 2 and 3; each life of
//     the ring takes `single` so in that share of its problems about year
//     2 or 3, and else one of its two neighbours on the ring, the other
//     year drawn so that its sets of years 2 and 3 are as rare as that
//     leaves them (half a year pair's share, less `single`'s). The lives
//     off the ring stay paired. A life held to year 2 alone has no set.
struct Pairing {
    std::array<size_t, 7> partner{};  // 0: none, or on the ring
    size_t single = 0;
    std::array<size_t, 4> ring{};
    size_t ringSize = 0;
};

Pairing PairingOf(const LifeYears& years) {
    constexpr int kAll = 0b11100, kTwoAndThree = 0b01100, kTwo = 0b00100;
    Pairing p;
    if (years[1] == kTwoAndThree && years[2] == kAll) {
        p.partner = {0, 0, 3, 2, 0, 0, 0};
        p.single = 1;
        p.ring = {4, 6, 5};  // 10, 20, 15 years
        p.ringSize = 3;
    } else if (years[1] == kTwo && years[2] == kTwoAndThree) {
        p.single = 2;
        p.ring = {3, 4, 6, 5};  // 8, 10, 20, 15 years
        p.ringSize = 4;
    } else if (years[1] == kTwoAndThree && years[2] == kTwoAndThree) {
        p.partner = {0, 2, 1, 5, 6, 3, 4};
    } else {
        p.partner = {0, 4, 3, 2, 1, 6, 5};
    }
    return p;
}

// The other life (its place) and the other year of the set of a problem
// about the life at place `i` in year `k`, drawn as PairingOf says; false
// where the life has none.
bool DrawLifeAndYear(const LifeYears& years, const Pairing& p, size_t i, int k, size_t& other, int& year) {
    if (i == p.single) {
        if (k > 3) return false;
        other = p.ring[std::min(p.ringSize - 1, size_t(NextRandom() * double(p.ringSize)))];
        year = 5 - k;
        return true;
    }
    const size_t* onRing = std::find(p.ring.begin(), p.ring.begin() + std::ptrdiff_t(p.ringSize), i);
    if (onRing != p.ring.begin() + std::ptrdiff_t(p.ringSize)) {
        const double single = 1.0 / double(p.ringSize);
        if (k <= 3 && NextRandom() < single) {
            other = p.single;
            year = 5 - k;
            return true;
        }
        const size_t at = size_t(onRing - p.ring.begin());
        other = p.ring[(at + (NextRandom() < 0.5 ? 1 : p.ringSize - 1)) % p.ringSize];
        if (k == 4)
            year = NextRandom() < 0.5 ? 2 : 3;
        else
            year = NextRandom() < (0.5 - single) / (1 - single) ? 5 - k : 4;
        return true;
    }
    other = p.partner[i];
    if (other == 0) return false;
    const int both = years[i] & years[other];
    if ((both & (1 << k)) == 0) return false;
    std::array<int, 2> left{};
    size_t count = 0;
    for (int y = 2; y <= 4; ++y)
        if (y != k && (both & (1 << y)) != 0) left[count++] = y;
    if (count == 0) return false;
    year = left[count == 1 ? 0 : std::min<size_t>(1, size_t(NextRandom() * 2))];
    return true;
}

// The answer of a problem of type 2 (the depreciation in year k), 3 (the
// book value at its end) or 4 (the accumulated depreciation) about this
// asset, at `rate`, in year `year`.
double LivesAndYearsAnswer(int type, double C, double S, double rate, int year) {
    const ScheduleEnd e = WorkDecliningBalance(C, S, rate, year);
    return type == 2 ? e.depreciation : type == 3 ? e.book : C - e.book;
}

// Whether the statement allows `x` beside `key`: a year's depreciation and
// the depreciation so far more than nothing and at most cost less
// salvage, a book value below the cost and not below the salvage value;
// the schedule stops at the salvage value only in the year it would fall
// below it, so that neither is reached where the key's is not.
bool AllowedAnswer(int type, double C, double S, double key, double x) {
    const bool reached = key == (type == 3 ? S : C - S);
    const double low = type == 3 ? (reached ? S : S + 1) : 1;
    const double high = type == 3 ? C - 1 : type == 4 && !reached ? C - S - 1 : C - S;
    return x >= low && x <= high;
}

// Choices of type 2 (the depreciation in year k), 3 (the book value at its
// end) or 4 (the accumulated depreciation): the answers of this asset's
// problems for two lives and two years, the life asked and `other`, year k
// and `y`. The other year is a slip of the years; the other life a slip
// of the rate where it gives that rate, else a value beside the key
// (spread), and so is both made at once. False where the set breaks what
// the statement allows or shows one amount twice.
bool LivesAndYearsChoices(Visit& v, int type, double C, double S, int L, int k, int other, int y) {
    auto answer = [&](int life, int year) { return LivesAndYearsAnswer(type, C, S, RateOfLife(life), year); };
    const double key = answer(L, k);
    const std::array<double, 4> values{key, answer(other, k), answer(L, y), answer(other, y)};
    for (size_t i = 0; i < 4; ++i) {
        if (!AllowedAnswer(type, C, S, key, values[i])) return false;
        for (size_t j = 0; j < i; ++j)
            if (values[i] == values[j]) return false;
    }
    const std::string& rate = RateMistakeName(L, other);
    const char* year = YearSlipName(k, y);
    v.CorrectChoice = 1;
    v.ChoiceMistakes = {};
    for (size_t c = 1; c <= 4; ++c) v.Choices[c] = FormatMoney(values[c - 1]);
    v.ChoiceMistakes[2] = rate;
    v.ChoiceMistakes[3] = year;
    v.ChoiceMistakes[4] = rate == kSpreadChoice ? kSpreadChoice : rate + ", and " + year;
    return true;
}

// LivesAndYearsChoices with the other life and year drawn as PairingOf
// says: each set is drawn as often whichever of its four problems was
// asked, so the key is any of them alike, and neither its size, its
// digits nor its relations to the others tell it. Where the life asked
// has no set (or its set breaks what the statement allows), the answers
// of three other lives in year k: those a rate slip gives first, then the
// nearest.
void LivesAndYearsChoices(Visit& v, int type, double C, double S, int L, int k) {
    const LifeYears years = YearsAskedAbout(C, S);
    size_t other = 0;
    int y = 0;
    if (DrawLifeAndYear(years, PairingOf(years), LifePlace(L), k, other, y) &&
        LivesAndYearsChoices(v, type, C, S, L, k, UsefulLives()[other], y))
        return;
    std::array<int, 5> others{};
    size_t n = 0;
    for (bool slips : {true, false})
        for (size_t d = 1; d <= 5; ++d)
            for (size_t i : {LifePlace(L) - d, LifePlace(L) + d}) {
                if (i < 1 || i > 6) continue;
                const int life = UsefulLives()[i];
                if ((RateMistakeName(L, life) != kSpreadChoice) == slips) others[n++] = life;
            }
    std::array<double, 4> shown{};
    shown[0] = LivesAndYearsAnswer(type, C, S, RateOfLife(L), k);
    v.Choices[1] = FormatMoney(shown[0]);
    v.ChoiceMistakes = {};
    v.CorrectChoice = 1;
    size_t c = 1;
    for (size_t i = 0; i < n && c < 4; ++i) {
        const double x = LivesAndYearsAnswer(type, C, S, RateOfLife(others[i]), k);
        const auto end = shown.begin() + std::ptrdiff_t(c);
        if (!AllowedAnswer(type, C, S, shown[0], x) || std::find(shown.begin(), end, x) != end) continue;
        shown[c++] = x;
        v.Choices[c] = FormatMoney(x);
        v.ChoiceMistakes[c] = RateMistakeName(L, others[i]);
    }
    if (c < 4) plat::authoringError("", "DecliningBalance: too few distractors");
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
    p.type = GatedProblemType(*this, 4);
    DrawCompanyAndAsset(p.company, p.asset);
    bool reached = false;
    for (int pass = 0; pass < kMaxRedraws && !reached; ++pass) {
        p.cost = DrawCost();
        p.life = DrawUsefulLife();
        DrawSalvage(p.cost, p.salvageWord, p.salvage);
        p.k = int(Rand(2, 4));
        p.rate = RateOfLife(p.life);
        reached = AsksAbout(p.cost, p.salvage, p.rate, p.k);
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
        // named by the slip that gives it where one does (the straight-line
        // rate not doubled, doubled twice, taken 1.5 times), else spread.
        Mistakes mistakes;
        mistakes.reserve(5);
        for (size_t i = 1; i <= 6; ++i) {
            const int other = UsefulLives()[i];
            if (other == L) continue;
            mistakes.push_back({RateMistakeName(L, other), 200.0 / other, RateChoiceTexts()[i]});
        }
        MistakeOptions o;
        o.drawRank = false;
        o.keyText = RateText();
        MistakeChoices(
            v.Choices, v.ChoiceMistakes, 200.0 / L, mistakes,
            [](double percent) { return PercentText(RoundCents(percent)); }, o);
        v.CorrectChoice = 1;
        return;
    }
    LivesAndYearsChoices(v, p.type, p.cost, p.salvage, L, k);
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
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText());
    UpdateRowCol();
    p.formulaRow = gCurRow < 9 ? 10.5 : 11.2;
}

std::string DecliningBalanceDepreciation::AnswerSentence() const {
    if (p.type == 1)
        return "The declining balance rate of depreciation is " + PercentText(RoundCents(100.0 / p.life * 2)) + ".";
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
        const std::string q = PercentText(RoundCents(100.0 / p.life * 2));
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
        worked("  =  2 " + kX + " " + s100 + "%", "  =  " + q);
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

ScheduleEnd accelerated::WorkDecliningBalance(double cost, double salvage, double rate, int years, double base) {
    ScheduleEnd end{0, cost};
    for (int i = 1; i <= years; ++i) {
        const double d = RoundWhole((end.book - base) * rate);
        end.depreciation = end.book - d < salvage ? end.book - salvage : d;
        end.book -= end.depreciation;
    }
    return end;
}
