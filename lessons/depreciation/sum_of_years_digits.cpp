#include "lessons/depreciation/sum_of_years_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/text/helpers.h"
#include "lessons/depreciation/common.h"
#include "lessons/depreciation/schedule_box.h"
#include "platform/authoring.h"
#include "runner/choices.h"
#include "runner/random.h"

using namespace depreciation;

namespace {
const std::string kTimes(1, char(215));

const std::string kHard = "\\255\\";

// The mistake that gives the fraction of `year` for a life of `life` years
// where the fraction of year k for a life of L years is asked: the other
// year's fraction of the life asked. Another life's fraction is no slip on
// this problem, only a value beside the key (spread): summing the digits
// one year too far or short keeps the numerator of the life asked.
std::string FractionMistake(int L, int k, int life, int year) {
    if (life != L) return kSpreadChoice;
    return year > k ? "the fraction of the year after" : "the fraction of the year before";
}

}  // namespace

const std::string& SumOfYearsDigitsDepreciation::DepFraction(int life, int year) {
    static const std::array<std::array<std::string, 6>, 9> t = [] {
        std::array<std::array<std::string, 6>, 9> f{};
        // Past the life, the last year's fraction again.
        for (int L = 3; L <= 8; ++L) {
            const int sum = L * (L + 1) / 2;
            for (int y = 1; y <= 5; ++y)
                f[size_t(L)][size_t(y)] = std::to_string(std::max(L - y + 1, 1)) + "/" + std::to_string(sum);
        }
        return f;
    }();
    return t[size_t(life)][size_t(year)];
}

// Every numerator in the table has one digit.
int SumOfYearsDigitsDepreciation::FractionNumerator(int life, int year) { return DepFraction(life, year)[0] - '0'; }

int SumOfYearsDigitsDepreciation::FractionDenominator(int life, int year) {
    // Read from the table once: the schedule asks for it at every cost tried.
    static const std::array<std::array<int, 6>, 9> t = [] {
        std::array<std::array<int, 6>, 9> d{};
        for (size_t L = 3; L <= 8; ++L)
            for (size_t y = 1; y <= 5; ++y) d[L][y] = std::stoi(DepFraction(int(L), int(y)).substr(2));
        return d;
    }();
    return t[size_t(life)][size_t(year)];
}

const std::string& SumOfYearsDigitsDepreciation::DigitSumText(int life) {
    static const std::array<std::string, 8> t = [] {
        std::array<std::string, 8> s{};
        for (int L = 4; L <= 7; ++L) {
            std::string x = "1";
            for (int i = 2; i <= L; ++i) x += kHard + "+" + kHard + std::to_string(i);
            s[size_t(L)] = x + kHard + "=" + kHard + std::to_string(L * (L + 1) / 2);
        }
        return s;
    }();
    return t[size_t(life)];
}

int SumOfYearsDigitsDepreciation::DigitSum(int life) {
    const std::string& t = DigitSumText(life);
    return std::stoi(t.substr(t.size() - 2));
}

std::vector<std::string> SumOfYearsDigitsDepreciation::conceptParagraphs() const {
    return MethodConcept(
        {"Another method of depreciation is the \\ysum-of-the-year's-digits method\\z.  "
         "In the early years of an asset's life, this method depreciates an asset more quickly than the "
         "straight line method, but more slowly than the declining balance method.  However the total "
         "depreciation over the life of an asset is the same for all three methods."},
        "sum-of-the-year's-digits method");
}

void SumOfYearsDigitsDepreciation::GenerateProblem(Visit& v) {
    p = Problem{};
    p.type = GatedProblemType(*this, 4);
    DrawCompanyAndAsset(p.company, p.asset);
    p.cost = DrawCost();
    p.life = int(Rand(4, 7));
    DrawSalvage(p.cost, p.salvageWord, p.salvage);
    p.depreciable = p.cost - p.salvage;
    p.k = int(Rand(2, 3));
    Schedule();
    v.ProblemType = p.type;
}

void SumOfYearsDigitsDepreciation::Schedule() {
    // Each year rounded by itself: the book value and the accumulated
    // depreciation are sums of rounded years.
    FillSchedule(p.cost, p.k, p.yearDepreciation, p.accumDepreciation, p.bookValue, [this](int y, double) {
        return RoundWhole(p.depreciable * FractionNumerator(p.life, y) / FractionDenominator(p.life, y));
    });
}

void SumOfYearsDigitsDepreciation::MakeChoices(Visit& v) {
    const int L = p.life, k = p.k;
    if (p.type == 1) {
        // Another cell of the table of fractions: the other year asked, a
        // life a year longer or shorter, or another life. Every life from 4
        // to 7 years and either year is drawn as often, and so is every
        // fraction as a distractor; 2/10 and 3/15 show one value, so neither
        // is a distractor where the other is the key: they are drawn a
        // little more often elsewhere.
        static const FewValues fractions = [] {
            std::vector<std::pair<std::string, double>> list;
            for (int life = 4; life <= 7; ++life)
                for (int year = 2; year <= 3; ++year) {
                    const std::string f = DepFraction(life, year);
                    list.push_back({f, f == "2/10" || f == "3/15" ? 1.25 : 1});
                }
            return FewValues(std::move(list), ChoiceCompare::Fractions);
        }();
        FewValueChoices(v, DepFraction(L, k), fractions);
        v.ChoiceMistakes = {};
        for (size_t c = 2; c <= 4; ++c)
            for (int life = 4; life <= 7; ++life)
                for (int year = 2; year <= 3; ++year)
                    if (v.Choices[c] == DepFraction(life, year))
                        v.ChoiceMistakes[c] = FractionMistake(L, k, life, year);
        return;
    }
    MoneyChoices(v);
}

void SumOfYearsDigitsDepreciation::MoneyChoices(Visit& v) {
    // The answers of the lesson's neighbouring problems about this asset:
    // the other year asked (2 or 3), another life (4 to 7 years), and both.
    // Each such set of four is shown as often whichever of its problems was
    // drawn, so the key is any of them alike.
    const int L = p.life, k = p.k;
    const double C = p.cost, S = p.salvage;
    auto answer = [&](int life, int year, double salvage) {
        const int sum = life * (life + 1) / 2;
        double accumulated = 0, last = 0;
        for (int y = 1; y <= year; ++y) {
            last = RoundWhole((C - salvage) * (life - y + 1) / sum);
            accumulated += last;
        }
        return p.type == 2 ? last : p.type == 3 ? C - accumulated : accumulated;
    };
    const int otherYear = 5 - k;
    const std::string yearName = otherYear > k ? (p.type == 2 ? "the fraction of the year after" : "one year too many")
                                               : (p.type == 2 ? "the fraction of the year before" : "one year too few");
    struct Choice {
        double value;
        std::string name;
    };
    std::vector<Choice> set{{answer(L, otherYear, S), yearName}};
    // Another life of the lesson, each of the three alike. The third year
    // of a life of 4 years and of one of 5 take one fraction (2/10 is
    // 3/15): a year's depreciation pairs each of those two lives with 6 or
    // 7 years only, and 6 or 7 with 4 or 5, half the time each.
    const double u = NextRandom();
    int other = 0;
    if (p.type == 2) {
        other = L <= 5 ? (u < 0.5 ? 6 : 7) : (u < 0.5 ? 4 : 5);
    } else {
        other = 4 + std::min(2, int(u * 3));
        if (other >= L) ++other;
    }
    // (Another life's answers are values beside the key: spread.)
    set.push_back({answer(other, k, S), kSpreadChoice});
    set.push_back({answer(other, otherYear, S), kSpreadChoice});
    // Where two of them show one amount (2/10 and 3/15 of one depreciable
    // amount), the next of these.
    set.push_back({answer(L, k, 0), "the salvage value not subtracted"});
    set.push_back({answer(L, otherYear, 0), "the salvage value not subtracted, and " + yearName});
    set.push_back({p.type == 2 ? answer(L, 1, S) : answer(L, k + 2, S),
                   p.type == 2 ? "the fraction of the first year" : "two years too many"});
    const double key = ScheduleAmount(p);
    const ScheduleBounds bounds(p.type, C, S);
    v.CorrectChoice = 1;
    v.ChoiceMistakes = {};
    v.Choices[1] = FormatMoney(key);
    std::vector<double> shown{key};
    size_t c = 2;
    for (const Choice& ch : set) {
        if (c > 4) break;
        if (std::find(shown.begin(), shown.end(), ch.value) != shown.end()) continue;
        if (ch.value < bounds.least || ch.value > bounds.most) continue;
        shown.push_back(ch.value);
        v.Choices[c] = FormatMoney(ch.value);
        v.ChoiceMistakes[c] = ch.name;
        ++c;
    }
    if (c <= 4) plat::authoringError("", "SumOfYearsDigits: too few distractors");
}

std::string SumOfYearsDigitsDepreciation::StatementText() const {
    const std::string& kth = OrdinalWord(p.k);
    if (p.type == 1)
        return "Find the depreciation fraction for the " + kth + " year " +
               "depreciation if the sum-of-the-years digits method is used, " +
               "and the estimated life of an asset is " + YearsText(p.life) + ".";
    const std::string opening =
        PurchaseOpening(p.company, p.asset, p.cost, YearsText(p.life), p.salvageWord, p.salvage);
    switch (p.type) {
        case 2:
            return opening + "  Use sum-of-the-years digits depreciation to find the depreciation " + "in the " + kth +
                   " year.";
        default: return opening + YearEndQuestion(p.type == 3, p.k, "sum-of-the-years digits depreciation");
    }
}

void SumOfYearsDigitsDepreciation::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(), {.row = 4.5, .fontSize = 17});
}

std::string SumOfYearsDigitsDepreciation::AnswerSentence() const { return ScheduleAnswer(p); }

Solution SumOfYearsDigitsDepreciation::BuildSolution() const {
    using plat::colors::White;
    using plat::colors::Yellow;
    const int L = p.life, k = p.k;
    const std::string S = NumberText(DigitSum(L));
    const std::string sumSentence = "In this problem, the sum is " + S + ", since " + DigitSumText(L) + ".";
    auto wiper = [](const std::string& text) { return solution::WiperText(text, kWiperSize); };
    // White Arial bold at the print position.
    auto text = [](const std::string& s, int size) { return solution::Text(s, -1, -1, White, size, 0); };
    Solution s;
    s.wiperRow = 19.5;
    if (p.type == 1) {
        const int N = L - k + 1;
        const std::string& kth = OrdinalWord(k);
        s.steps.push_back(
            {wiper("The sum-of-the-years-digits method uses a \\rdepreciation fraction\\z instead of a "
                   "depreciation rate when calculating depreciation.  Annual depreciation is calculated "
                   "by multiplying the depreciation fraction by the depreciable amount (cost less salvage value).")});
        s.steps.push_back(
            {wiper("The depreciation fraction is different for each of the years in the useful life of the asset.  "
                   "To find the fraction, let's first find the sum of all the digits from 1 to the useful life of "
                   "the asset in years.  " +
                   sumSentence)});
        s.steps.push_back({solution::Locate(10, 8), text("Useful life: " + NumberText(L) + " years", 16),
                           solution::Locate(11.5, 8), text("Sum of digits: " + DigitSumText(L), 16)});
        s.steps.push_back(
            {wiper("The denominator of the depreciation fraction is " + S +
                   ", which is the sum of the digits.  "
                   "The numerator of the fraction changes each year.  It is equal to the number of years of life "
                   "remaining at the beginning of the year.")});
        s.steps.push_back(
            {wiper("In this problem we want to find the depreciation fraction for the " + kth +
                   " year.  At the start of the " + kth + " year there are " + NumberText(N) +
                   " years of life remaining.  This is the numerator of the fraction.  The denominator is the "
                   "sum of the years digits, which is " +
                   S + ".  So the fraction is " + DepFraction(L, k) + ".")});
        s.steps.push_back({solution::Locate(13.5, 8), text("Depreciation fraction:  ", 16),
                           solution::Fraction(NumberText(N), S, White, 16)});
        return s;
    }
    const std::string D = FormatMoney(p.depreciable);
    s.steps.push_back(
        {wiper("In this problem we will be using the two formulas shown above."),
         solution::PanelMarkup(9.6, 3, "Depreciation = Depreciation fraction " + kTimes + " Depreciable amount", Yellow,
                               14),
         solution::PanelMarkup(10.6, 7, "Depreciable amount = Cost - Salvage value", Yellow, 14),
         solution::Frame(9.3, 2, 10.8, 37, Yellow, 2)});
    s.steps.push_back({wiper("Now let's find the depreciable amount.")});
    s.steps.push_back({solution::Locate(12.4, 7),
                       text("Depreciable amount = " + FormatMoney(p.cost) + " - " + FormatMoney(p.salvage), 14)});
    s.steps.push_back({ContinueFormula(" = " + D, 0, White, 14)});
    const auto box = std::make_shared<ScheduleBox>(ScheduleBoxLayout::WithLabelColumn("Fraction", 13));
    s.steps.push_back({wiper("We'll fill in the table above as we step through " + NumberText(k) + " years."),
                       ShowSchedule(box, 14, 2, k)});
    s.steps.push_back(
        {wiper("The depreciation fraction is different for each of the years in the useful life of the asset.  "
               "The denominator is always equal to the sum of all the digits from 1 to the useful life of the "
               "asset in years.  " +
               sumSentence)});
    std::string numerators =
        "The numerator of the fraction changes each year.  It is equal to the number of years of life "
        "remaining at the beginning of the year.  ";
    std::vector<std::string> fractions;
    for (int y = 1; y <= k; ++y) {
        numerators += "In year " + NumberText(y) + " the numerator is " + NumberText(L - y + 1) +
                      ", so the fraction is " + DepFraction(L, y) + ".  ";
        fractions.push_back(DepFraction(L, y));
    }
    s.steps.push_back({wiper(numerators)});
    s.steps.push_back({ScheduleLabels(box, fractions)});
    for (int y = 1; y <= k; ++y) {
        const size_t i = size_t(y);
        AddScheduleYear(s, box, y,
                        "\\rYear " + NumberText(y) +
                            ".\\z  The depreciation is equal to the depreciation fraction times the "
                            "depreciable amount.",
                        DepFraction(L, y) + " " + kTimes + " " + D, p.yearDepreciation[i], p.accumDepreciation[i],
                        p.bookValue[i]);
    }
    s.steps.push_back({wiper(AnswerSentence())});
    return s;
}

void SumOfYearsDigitsDepreciation::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }
