#include "lessons/simple_interest/finding_principal_rate_time.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/drawing/headings.h"
#include "engine/drawing/lines.h"
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/selling/common.h"
#include "runner/answers.h"
#include "runner/random.h"

using namespace simple_interest;

std::vector<std::string> FindingPrincipalRateAndTime::conceptParagraphs() const {
    return {"In this lesson we will continue to use the \\13\\ formula \\yI = PRT\\z.",
            "In the examples and problems that follow we will find the principal of a loan, or its interest, "
            "rate or time, when the other three values are given.",
            "Now let's look at some examples."};
}

void FindingPrincipalRateAndTime::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 3));
    p.store = int(Rand(1, 6));
    bool whole = false;
    while (!whole && p.attempts < kMaxRedraws) {
        ++p.attempts;
        p.principal = DrawAmount(8000, 20000);
        p.rate = DrawRate();
        for (int i = 0; p.rate == 10 && i < kMaxRedraws; ++i) p.rate = DrawRate();
        if (p.rate == 10) p.rate = 8.5;
        p.months = DrawMonths(6);
        p.interest = RoundCents(p.principal * (p.rate / 100) * (p.months / 12));
        whole = !IsNotWholeNumber(p.interest);
    }
    if (!whole) {
        // $12,000 at 8.5% for 9 months: $765.
        p.principal = 12000;
        p.rate = 8.5;
        p.months = 9;
        p.interest = 765;
    }
}

namespace {

// The principals, rates and months of the lesson's problems, each with its
// share of them: the shares of the draws, of the triples whose interest
// comes out in whole dollars (those the lesson keeps).
struct ProblemShares {
    Shares principal, rate, months;
};

const ProblemShares& KeptShares() {
    static const ProblemShares kept = [] {
        std::map<double, double> principal, rate, months;
        const Shares amounts = AmountShares(8000, 20000), monthShares = MonthShares(6);
        for (const auto& [r, b] : RateShares()) {
            if (r == 10) continue;  // drawn again
            for (const auto& [P, a] : amounts)
                for (const auto& [m, c] : monthShares) {
                    if (IsNotWholeNumber(RoundCents(P * (r / 100) * (m / 12)))) continue;
                    principal[P] += a * b * c;
                    rate[r] += a * b * c;
                    months[m] += a * b * c;
                }
        }
        auto list = [](const std::map<double, double>& m) { return Shares(m.begin(), m.end()); };
        return ProblemShares{list(principal), list(rate), list(months)};
    }();
    return kept;
}

}  // namespace

Mistakes FindingPrincipalRateAndTime::MistakesOf(const Problem& q, int problemType) {
    const double I = q.interest, P = q.principal, R = q.rate / 100, T = q.months / 12;
    Mistakes m;
    m.reserve(6);
    if (problemType == 1) {
        // P = I / RT worked wrongly.
        m.emplace_back("the time left out (the interest taken for one year)", RoundWhole(I / R));
        m.emplace_back("the months as tenths of a year (9 months as 0.9 year)", RoundWhole(I / (R * q.months / 10)));
        m.emplace_back("the time fraction upside down", RoundWhole(I / (R / T)));
        m.emplace_back("the months as 30-day months over a 365-day year", RoundWhole(I / (R * 30 * q.months / 365)));
        m.emplace_back("the interest added to the principal", P + I);
        m.emplace_back("the interest taken from the principal", P - I);
    } else if (problemType == 2) {
        // R = I / PT worked wrongly, in percent to the cent.
        m.emplace_back("the time left out (the interest taken for one year)", RoundCents(100 * I / P));
        m.emplace_back("the months as tenths of a year (9 months as 0.9 year)",
                       RoundCents(100 * I / (P * q.months / 10)));
        m.emplace_back("the time fraction upside down", RoundCents(100 * I / (P / T)));
        m.emplace_back("the months as 30-day months over a 365-day year",
                       RoundCents(100 * I / (P * 30 * q.months / 365)));
    } else {
        // T = I / PR in years, then in months.
        const double years = I / (P * R);
        m.emplace_back("the years read as tenths (1.5 years as 15 months)", RoundCents(10 * years));
        m.emplace_back("the formula upside down (PR / I)", RoundCents(12 / years));
        m.emplace_back("the years taken for months", RoundCents(years));
    }
    return m;
}

namespace {
// How many sets of choices each type draws, the one showing the most
// mistakes kept: more draws name more distractors but make the values near
// the key's mistakes distractors more often than keys (rates: three draws
// let the last digits with the rank find the key 30.6 % of the time).
// The times show all four values every time.
constexpr int kSetDraws[4] = {0, 3, 2, 1};

// The number a choice shows ("$10,500", "8.25%", "9 months").
double ShownNumber(const std::string& text) {
    std::string digits;
    digits.reserve(text.size());
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '.')
            digits += c;
        else if (c == ' ')
            break;
    double x = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), x);
    return x;
}
}  // namespace

void FindingPrincipalRateAndTime::MakeChoices(Visit& v) {
    // The answers keep to few values (the principals, rates and times the
    // lesson draws): a choice outside them would stand out at once. The
    // distractors are others of these values, each as often a distractor
    // as a key; each is named by the mistake that gives it where one does.
    const ProblemShares& kept = KeptShares();
    std::function<std::string(double)> format;
    std::function<void(ChoiceTexts&)> draw;
    Shares alike;
    if (v.ProblemType == 1) {
        format = [](double x) { return FormatMoney(x); };
        draw = [&](ChoiceTexts& c) { selling::EvenPoolChoices(c, p.principal, kept.principal, format); };
    } else if (v.ProblemType == 2) {
        // Rates written alike: whole, half or quarter percents as the key.
        format = [](double x) { return NumberText(x) + "%"; };
        for (const auto& r : kept.rate)
            if (selling::CentsShape(r.first) == selling::CentsShape(p.rate)) alike.push_back(r);
        draw = [&](ChoiceTexts& c) { selling::EvenPoolChoices(c, p.rate, alike, format); };
    } else {
        format = [](double x) { return NumberText(x) + " months"; };
        draw = [&](ChoiceTexts& c) { PoolChoices(c, p.months, kept.months, format); };
    }
    const Mistakes mistakes = MistakesOf(p, v.ProblemType);
    // Whether a choice shows mistake i's answer: only where the number it
    // shows lies within a cent of the answer can it be written alike (the
    // choices write amounts to the cent or more closely). Each answer is
    // written once, when first asked for.
    std::vector<std::string> shown(mistakes.size());
    auto shows = [&](size_t i, const std::string& choice, double number) {
        const double x = mistakes[i].value;
        if (!(x > 0) || std::fabs(number - x) > 0.01 + 1e-9 * x) return false;
        if (shown[i].empty()) shown[i] = format(x);
        return shown[i] == choice;
    };
    // Each distractor named by the mistake that gives it; a value no
    // mistake of this problem gives is another problem's answer, drawn
    // beside the key: a spread choice. The number named.
    auto name = [&](const ChoiceTexts& c, ChoiceNames& names) {
        names = {};
        int named = 0;
        for (size_t k = 2; k <= 4; ++k) {
            const double number = ShownNumber(c[k]);
            for (size_t i = 0; i < mistakes.size() && names[k].empty(); ++i)
                if (shows(i, c[k], number)) names[k] = mistakes[i].name;
            if (names[k].empty())
                names[k] = kSpreadChoice;
            else
                ++named;
        }
        return named;
    };
    draw(v.Choices);
    int named = name(v.Choices, v.ChoiceMistakes);
    // Where a mistake gives one of the values, a set that shows it is
    // preferred, within a few draws of the set. No set shows more of them
    // than the values of the pool the mistakes give (nor than three): once
    // a set shows that many, no later draw could replace it.
    const Shares& pool = v.ProblemType == 1 ? kept.principal : alike;
    const double key = v.ProblemType == 1 ? p.principal : p.rate;
    std::vector<double> reachable;
    if (v.ProblemType != 3)
        for (const Mistake& m : mistakes)
            for (const auto& [value, share] : pool)
                if (share > 0 && value != key && std::fabs(value - m.value) < 1e-9 &&
                    std::find(reachable.begin(), reachable.end(), value) == reachable.end())
                    reachable.push_back(value);
    const int most = std::min(3, int(reachable.size()));
    ChoiceTexts other;
    ChoiceNames otherNames;
    for (int tries = 1; tries < kSetDraws[v.ProblemType] && named < most; ++tries) {
        draw(other);
        const int n = name(other, otherNames);
        if (n > named) {
            named = n;
            v.Choices = other;
            v.ChoiceMistakes = otherNames;
        }
    }
    v.CorrectChoice = 1;
}

std::string FindingPrincipalRateAndTime::StatementText(int problemType) const {
    const std::string& store = StoreNames()[size_t(p.store)];
    switch (problemType) {
        case 1:
            return store + " borrows funds at " + NumberText(p.rate) + "% for " + NumberText(p.months) + " months.  " +
                   "Find the principal that results in interest of " + FormatMoney(p.interest) + ".";
        case 2:
            return store + " invests " + FormatMoney(p.principal) + " for " + NumberText(p.months) +
                   " months and earns " + FormatMoney(p.interest) + " in interest.  Find the interest rate.";
        default:
            return "Suppose " + FormatMoney(p.principal) + " is deposited at " + NumberText(p.rate) + "% and earns " +
                   FormatMoney(p.interest) + " in interest.  Find the time in months.";
    }
}

void FindingPrincipalRateAndTime::ShowProblem(Visit& v) {
    PrintStatement(StatementText(v.ProblemType), {.row = 4.5, .rightMargin = -6});
}

Solution FindingPrincipalRateAndTime::BuildSolution(int problemType) const {
    constexpr int size = 15;
    constexpr float squeeze = 0.2f;
    static const char* const sought[4] = {"", "principal", "interest rate", "time"};
    static const char* const given[4] = {"", "interest, rate, and time", "interest, principal, and time",
                                         "interest, principal, and rate"};
    static const char* const letter[4] = {"", "P = ", "R = ", "T = "};
    static const char* const below[4] = {"", "RT", "PT", "PR"};
    const std::string principalText = "(" + FormatMoney(p.principal) + ")";
    const std::string rateText = "(" + NumberText(p.rate / 100) + ")";
    const std::string timeText = "(" + NumberText(p.months) + "/12)";
    const int t = problemType;

    Solution sol;
    sol.wiperRow = 19;
    sol.steps.push_back({solution::WiperText("The formula for interest, I=PRT, can be rewritten to solve for "
                                             "principal (P), rate (R), or time (T).",
                                             size)});
    solution::Step formulas{
        solution::WiperText("The formulas shown above can be used to solve for principal, rate, and time.  "
                            "We will use the formula for \\r" +
                                std::string(sought[t]) + "\\z.",
                            size)};
    static const double labelCol[4] = {0, 2, 15, 26};
    static const char* const label[4] = {"", " To solve for principal ", " To solve for rate ", " To solve for time "};
    static const double formulaCol[4] = {0, 5, 17, 28};
    for (int k = 1; k <= 3; ++k) {
        const double col = labelCol[k];
        const std::string text = label[k];
        formulas.push_back(solution::Note(k, 9, col, text, plat::colors::Blue, plat::colors::White, 12));
    }
    for (int k = 1; k <= 3; ++k) {
        formulas.push_back(solution::At(12, formulaCol[k], solution::Tutor(solution::Action::Prints, letter[k])));
        formulas.push_back(solution::TutorFraction("I", below[k], squeeze));
    }
    sol.steps.push_back(formulas);
    sol.steps.push_back(
        {solution::WiperText("Let's substitute in the given values for " + std::string(given[t]) + ".", size),
         solution::HideNote(1), solution::HideNote(2), solution::HideNote(3),
         solution::FilledBox(8, 1, 19, 40, plat::colors::Blue),
         solution::At(10, 10, solution::Tutor(solution::Action::Prints, letter[t])),
         solution::TutorFraction("I", below[t], squeeze)});
    const std::string den = t == 1 ? rateText + timeText : t == 2 ? principalText + timeText : principalText + rateText;
    sol.steps.push_back({solution::At(13, 12, solution::Tutor(solution::Action::Prints, "= ")),
                         solution::TutorFraction(FormatMoney(p.interest), den, squeeze)});
    const std::string result = t == 1   ? FormatMoney(p.principal)
                               : t == 2 ? NumberText(p.rate / 100)
                                        : NumberText(p.months / 12);
    sol.steps.push_back({solution::Line(16, 12, "= " + result)});
    if (t == 1) {
        sol.steps.push_back({solution::WiperText("The principal is " + FormatMoney(p.principal) + ".", size)});
    } else if (t == 2) {
        sol.steps.push_back({solution::WiperText("The interest rate is " + NumberText(p.rate) + "%.", size)});
    } else {
        sol.steps.push_back(
            {solution::WiperText("The time is given in years.  To find the time in months multiply by 12:", size),
             solution::WiperAt(3.5, 5,
                               NumberText(p.months / 12) + " " + std::string(1, char(215)) +
                                   " 12 = " + NumberText(p.months) + " months",
                               size)});
    }
    return sol;
}

void FindingPrincipalRateAndTime::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
