#include "lessons/simple_interest/basics_of_simple_interest.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/wordwrap.h"
#include "runner/answers.h"
#include "runner/choice_listing.h"
#include "runner/money_choices.h"
#include "runner/random.h"

using namespace simple_interest;

void BasicsOfSimpleInterest::conceptScreen(Visit& v) {
    ConceptParagraph(v, "When a bank lends money, it usually charges the borrower a fee.  This fee is called "
                        "\\yinterest\\z and it is generally expressed as a percentage of the amount borrowed.");
    SkipLines(2);
    PrintStatement("Problems involving interest can be solved with the following formula:");
    PrintTextInFont("Interest = Principal \\215\\ Rate \\215\\ Time", 11, 0, 3, plat::colors::Yellow, "Arial", true,
                    20);
    v.Continue();
    Locate(13.5, 1);
    ConceptParagraph(v, "The amount due when a loan is repaid is called the \\ymaturity value\\z.");
    SkipLines(2);
    ConceptParagraph(v,
                     "In this lesson we will learn how to calculate the interest owed on a loan from the loan amount "
                     "(the principal), the interest rate and the time, and how to find its maturity value.");
    SkipLines(2);
    ConceptParagraph(v, "Now let's look at some examples.");
}

void BasicsOfSimpleInterest::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 2));
    p.store = int(Rand(1, 6));
    if (v.ProblemType == 1) {
        p.timeKind = int(Rand(1, 2));
        if (p.timeKind == 1) {
            p.time = DrawMonths();
            p.timeUnit = "months";
            p.yearLength = 12;
        } else {
            p.time = DrawDays();
            p.timeUnit = "days";
            p.basis = int(Rand(1, 2));
            p.yearLength = p.basis == 1 ? 365 : 360;
        }
        p.principal = DrawAmount(5000, 20000);
        p.rate = DrawRate();
    } else {
        p.timeKind = 1;
        p.timeUnit = "months";
        p.yearLength = 12;
        p.principal = DrawAmount(5000, 20000);
        p.rate = DrawRate();
        p.time = DrawMonths();
    }
    ComputeAmounts();
}

namespace {
// The interest in whole cents, from the principal in cents, the rate in
// hundredths of a percent and the time in units of which a year has
// `year`: rounded to the cent.
long long InterestCents(long long principal, long long rate, long long time, long long year) {
    return RoundRatio(principal * rate * time, 10000 * year);
}

// Whether a change from rate a to rate b (hundredths of a percent) is a
// whole or half percent of a: such a pair of amounts is one a student
// spots among the choices.
bool HalfPercentChange(long long a, long long b) { return (b - a) * 200 % a == 0; }
}  // namespace

void BasicsOfSimpleInterest::DayChoices(Visit& v) {
    // Interest for days: the slips are the other year (360 days for exact
    // interest, 365 for ordinary), the days a month off and, at a rate with
    // a fraction, the fraction dropped or the rate rounded up, each alone or
    // with the other year. The two slips of the days, or of the rate, lie
    // either side of the key, and so do the two made with the other year:
    // no such pair stands together. A side they leave short takes the
    // interest at another quarter-percent rate over either year (unnamed),
    // a rate the lesson draws and no whole or half percent change of the
    // key's: the other year then marks no choice by its cents.
    const long long rate = RoundHalfAway(p.rate * 100), principal = CentsIn(p.principal);
    const long long time = RoundHalfAway(p.time), year = RoundHalfAway(p.yearLength);
    const long long otherYear = p.basis == 1 ? 360 : 365;
    auto at = [&](long long r, long long y, long long days) { return Dollars(InterestCents(principal, r, days, y)); };
    const std::string yearName =
        p.basis == 1 ? "a 360-day year for exact interest" : "a 365-day year for ordinary interest";
    Mistakes mistakes{{yearName, at(rate, otherYear, time)}};
    // The days counted a month off, either way, alone and with the other
    // year.
    static const std::array<std::pair<const char*, long long>, 2> daySlips{
        {{"the time read a month short (30 days)", -30}, {"the time read a month long (30 days)", 30}}};
    for (const auto& [name, days] : daySlips) {
        mistakes.emplace_back(name, at(rate, year, time + days)).family = 3;
        mistakes.emplace_back(yearName + ", and " + name, at(rate, otherYear, time + days)).family = 4;
    }
    const long long whole = rate / 100 * 100;
    if (rate != whole) {
        const std::array<std::pair<const char*, long long>, 2> rateSlips{
            {{"the rate's fraction dropped (7.5% taken as 7%)", whole},
             {"the rate rounded up to the next whole percent", whole + 100}}};
        for (const auto& [name, r] : rateSlips) {
            mistakes.emplace_back(name, at(r, year, time)).family = 1;
            mistakes.emplace_back(yearName + ", and " + name, at(r, otherYear, time)).family = 2;
        }
    }
    const double key = at(rate, year, time);
    MistakeOptions o;
    // No choice so far from the key that its size gives it away.
    o.low = key / 1.5;
    o.high = key * 1.5;
    o.spreadBeside = [=, low = o.low, high = o.high](int sign, std::span<const std::string> shown) {
        const long long room = std::max(1LL, rate / 2 / 25);
        for (int tries = 0; tries < 80; ++tries) {
            const long long r = rate + sign * 25 * (1 + (long long)(NextRandom() * double(room)));
            // Rates the lesson draws (never three quarters); half percent
            // changes refused while others are left to try.
            if (r <= 0 || r % 100 == 75 || (tries < 40 && (HalfPercentChange(rate, r) || HalfPercentChange(r, rate))))
                continue;
            double x = at(r, year, time);
            if (NextRandom() < 0.5) {
                // Over the other year where that is written as the key is
                // (whole dollars, whole tens of cents, or other cents).
                const double other = at(r, otherYear, time);
                if (CentsShape(other) == CentsShape(key)) x = other;
            }
            if (x < low || x > high) continue;
            std::string text = FormatMoneyCents(x);
            if (std::find(shown.begin(), shown.end(), text) == shown.end()) return text;
        }
        return std::string();
    };
    // A key in whole dollars among amounts in cents would stand out: then
    // the last distractor is a whole amount beside it.
    MoneyChoices(v.Choices, v.ChoiceMistakes, key, mistakes, o,
                 MoneyForm{.cents = true, .unlike = MoneyForm::Unlike::Respread});
    v.CorrectChoice = 1;
}

void BasicsOfSimpleInterest::ComputeAmounts(Problem& q) {
    const long long principal = CentsIn(q.principal);
    const long long interest =
        InterestCents(principal, RoundHalfAway(q.rate * 100), RoundHalfAway(q.time), RoundHalfAway(q.yearLength));
    q.interest = Dollars(interest);
    q.maturity = Dollars(interest + principal);
}

namespace {
// A slip of the time (taken as num/den years) or of the rate (taken num/den
// times); den 0: no such slip on this problem.
struct Fraction {
    long long num = 0, den = 0;
};
constexpr size_t kTimeSlips = 7, kRateSlips = 4;
// Each slip's name, and each time slip's with each rate slip's ("..., and
// ..."), [time][rate], [0][0] the key's (empty).
using SlipNames = std::array<std::array<std::string, kRateSlips>, kTimeSlips>;
const SlipNames& MonthSlipNames() {
    static const SlipNames names = [] {
        const std::array<const char*, kTimeSlips> time{"",
                                                       "the interest for one year (the time left out)",
                                                       "the time fraction upside down",
                                                       "the months as tenths of a year (9 months as 0.9 year)",
                                                       "the months past the year as tenths (15 months as 1.3 years)",
                                                       "the time rounded to tenths of a year (9 months as 0.8 year)",
                                                       "the time cut to tenths of a year (9 months as 0.7 year)"};
        const std::array<const char*, kRateSlips> rate{"", "the rate's fraction dropped (7.5% taken as 7%)",
                                                       "the rate rounded up to the next whole percent",
                                                       "the rate's point moved a place (7.5% taken as 0.75%)"};
        SlipNames all;
        for (size_t t = 0; t < kTimeSlips; ++t)
            for (size_t r = 0; r < kRateSlips; ++r)
                all[t][r] = t == 0 ? rate[r] : r == 0 ? time[t] : std::string(time[t]) + ", and " + rate[r];
        return all;
    }();
    return names;
}
}  // namespace

void BasicsOfSimpleInterest::RepaymentChoices(Visit& v) {
    // A repayment's distractors are the loan plus its interest under the
    // slips a student makes: the time left out, upside down, as tenths of a
    // year (the months past a year too), rounded or cut to a tenth of a
    // year; the rate's fraction dropped or rounded up, its point moved a
    // place; a slip of the time with one of the rate. The keys' interest is
    // a whole number of sixteenths of a dollar (whole $500s, quarter
    // percents, quarters of a year): a slip that leaves that grid ends in
    // cents no key does, and is not drawn. A side the slips leave short
    // takes another rate's amount (one the lesson draws).
    const long long principal = CentsIn(p.principal), rate = RoundHalfAway(p.rate * 100);
    const long long months = RoundHalfAway(p.time);
    const SlipNames& names = MonthSlipNames();
    std::array<Fraction, kTimeSlips> times{};
    times[0] = {months, 12};
    times[1] = {1, 1};
    times[2] = {12, months};
    times[3] = {months, 10};
    if (months > 12) times[4] = {months - 2, 10};
    if (months % 6 != 0) {
        // A quarter or three quarters of a year to tenths (15 months
        // rounded is 1.3 years, the months past the year as tenths).
        const long long tenths = months * 10 / 12;
        if (months < 12) times[5] = {tenths + 1, 10};
        times[6] = {tenths, 10};
    }
    std::array<Fraction, kRateSlips> rates{};
    rates[0] = {1, 1};
    if (rate % 100 != 0) {
        rates[1] = {rate / 100 * 100, rate};
        rates[2] = {rate / 100 * 100 + 100, rate};
    }
    rates[3] = {1, 10};
    // The repayment in cents under time slip t and rate slip r, or -1 where
    // its interest leaves the grid of sixteenths of a dollar.
    // Within the grid, keys end in whole dollars, half or quarter dollars,
    // eighths or sixteenths as the loan, the rate and the time have factors
    // of two: a slip is drawn only where its interest ends as finely as the
    // key's (a student who remembers the cents of earlier keys learns
    // nothing from them).
    auto fineness = [](long long num, long long den) {
        long long sixteenths = num * 16 / (den * 100);
        int twos = 0;
        while (twos < 4 && sixteenths % 2 == 0) {
            sixteenths /= 2;
            ++twos;
        }
        return twos;
    };
    const int keyFineness = fineness(principal * rate * months, 10000 * 12);
    auto repayment = [&](size_t t, size_t r) -> long long {
        const long long num = principal * rate * times[t].num * rates[r].num;
        const long long den = 10000 * times[t].den * rates[r].den;
        if (num * 16 % (den * 100) != 0 || fineness(num, den) != keyFineness) return -1;
        return principal + RoundRatio(num, den);
    };
    const long long keyCents = repayment(0, 0);
    NamedAmounts& mistakes = repaymentMistakes_;
    mistakes.clear();
    for (size_t t = 0; t < kTimeSlips; ++t)
        for (size_t r = 0; r < kRateSlips; ++r) {
            if ((t == 0 && r == 0) || times[t].den == 0 || rates[r].den == 0) continue;
            const long long cents = repayment(t, r);
            // Slips that lie either side of the key by as much (the rate's
            // fraction dropped or rounded up, the time rounded or cut) are
            // one family: a pair of them would put the key in their middle.
            int family = 0;
            if (t == 0 && (r == 1 || r == 2)) family = 1;
            if (t >= 4) family = 2 + int(r);
            mistakes.push_back({names[t][r], cents < 0 ? 0 : Dollars(cents), cents < 0 ? 0.0 : 1.0, family});
        }
    // Far slips (the time upside down for three months is sixteen times
    // the interest) are drawn seldom: beside them the key would be the
    // choice nearest a typical one.
    WeighByRatioDistance(mistakes, Dollars(keyCents), 0.08);
    MistakeOptions o;
    // More than the loan, less than twice it.
    o.low = Dollars(principal + 1);
    o.high = Dollars(2 * principal - 1);
    o.spreadBeside = [=, low = o.low, high = o.high](int sign, std::span<const std::string> shown) {
        // At a rate the lesson draws (never three quarters), its interest as
        // fine as the key's.
        for (long long step = 1; step <= 40; ++step) {
            const long long r = rate + sign * 25 * step;
            if (r <= 0 || r % 100 == 75 || fineness(principal * r * months, 10000 * 12) != keyFineness) continue;
            const double x = Dollars(principal + InterestCents(principal, r, months, 12));
            if (x < low || x > high) break;
            std::string text = FormatMoneyCents(x);
            if (std::find(shown.begin(), shown.end(), text) == shown.end()) return text;
        }
        return std::string();
    };
    // Slips above the key lie farther from it than those below: a set
    // that leaves the key nearest the mean of the others is drawn again
    // now and then.
    static const MoneyForm form{.cents = true, .redraw = {.central = 0.4, .most = 2}};
    MoneyChoices(v.Choices, v.ChoiceMistakes, Dollars(keyCents), mistakes, o, form);
    v.CorrectChoice = 1;
}

void BasicsOfSimpleInterest::MakeChoices(Visit& v) {
    if (p.timeKind == 2) {
        DayChoices(v);
        return;
    }
    if (v.ProblemType != 1) {
        RepaymentChoices(v);
        return;
    }
    // Interest for months: each wrong choice is the interest at a wrong rate, or
    // of a wrong principal where that gives whole amounts alike more often:
    // the amounts ComputeAmounts gives, in cents. The interest's numerator
    // (principal x rate x time) rises by the same amount for each quarter
    // percent, and for each $500 of principal.
    const long long rate = RoundHalfAway(p.rate * 100), principalCents = CentsIn(p.principal);
    const long long time = RoundHalfAway(p.time), year = RoundHalfAway(p.yearLength);
    std::array<WrongInput, 2> inputs;
    WrongInput& atRate = inputs[0] = RateInput(p.rate);
    atRate.num = principalCents * rate * time;
    atRate.numStep = principalCents * 25 * time;
    atRate.den = 10000 * year;
    // The interest is in proportion to the rate: its window of wrong rates
    // is sized by a typical rate, not the key's (sized by the key's, a
    // choice far below the others could never be the key, its window being
    // too narrow to reach them).
    atRate.typical = 8.5;
    // Interest that is a whole percent of the loan (8% for 6 months) is
    // worked at wrong rates only: four other rates within half and twice its rate
    // give whole amounts too: some of those are a whole percent of the
    // loan as well, where another loan's interest never is and would leave
    // the key the one such choice.
    bool ratesOnly = false;
    if ((rate * time) % (100 * year) == 0) {
        int whole = 0;
        for (long long r = (rate / 2 + 24) / 25 * 25; r <= 2 * rate; r += 25)
            whole += r != rate && r % 100 != 75 && InterestCents(principalCents, r, time, year) % 100 == 0;
        ratesOnly = whole >= 4;
    }
    size_t count = 1;
    if (!ratesOnly) {
        WrongInput& principal = inputs[count++];
        principal.value = p.principal;
        principal.grid = 500;
        principal.low = 5000;
        principal.high = 20000;
        principal.typical = 12500;
        principal.num = atRate.num;
        principal.numStep = 50000 * rate * time;
        principal.den = atRate.den;
    }
    WrongInputChoices(v.Choices, {inputs.data(), count}, FormatMoneyCents);
    v.CorrectChoice = 1;
    // A wrong rate's interest that a slip on this loan gives as well (one
    // year's interest at 8% is six months' at 16%; 7% for 7.5% is the
    // rate's fraction dropped) is named by the slip; the others are values
    // beside the key. The slips: one in the time; at a rate with a
    // fraction, the fraction dropped or the rate rounded up, alone or with
    // a slip in the time (but the fraction upside down, whose interest lies
    // far beyond any rate's the set draws).
    struct Slip {
        const std::string* name;
        long long rate, num, den;  // at `rate`, the time taken as num/den years
    };
    // The names: the time's slips, then each rate slip alone and with the
    // time's first and third.
    static const std::array<std::string, 9> names = [] {
        const std::array<std::string, 3> time{"the interest for one year (the time left out)",
                                              "the time fraction upside down",
                                              "the months as tenths of a year (9 months as 0.9 year)"};
        const std::array<std::string, 2> rate{"the rate's fraction dropped (7.5% taken as 7%)",
                                              "the rate rounded up to the next whole percent"};
        std::array<std::string, 9> all{time[0], time[1], time[2]};
        for (size_t r = 0; r < 2; ++r) {
            all[3 + 3 * r] = rate[r];
            all[4 + 3 * r] = time[0] + ", and " + rate[r];
            all[5 + 3 * r] = time[2] + ", and " + rate[r];
        }
        return all;
    }();
    std::array<Slip, 9> slips{{{&names[0], rate, 1, 1}, {&names[1], rate, year, time}, {&names[2], rate, time, 10}}};
    size_t listed = 3;
    if (rate % 100 != 0)
        for (const long long r : {rate / 100 * 100, rate / 100 * 100 + 100}) {
            slips[listed] = {&names[listed], r, time, year};
            slips[listed + 1] = {&names[listed + 1], r, 1, 1};
            slips[listed + 2] = {&names[listed + 2], r, time, 10};
            listed += 3;
        }
    struct Told {
        std::string_view name;
    };
    std::array<Told, 9> told;
    for (size_t i = 0; i < listed; ++i) told[i].name = *slips[i].name;
    TellListedMistakes(std::span<const Told>(told.data(), listed));
    std::array<long long, 9> cents{};
    for (size_t i = 0; i < listed; ++i)
        cents[i] = InterestCents(principalCents, slips[i].rate, slips[i].num, slips[i].den);
    std::array<long long, 5> shown{};
    for (size_t k = 1; k <= 4; ++k) shown[k] = CentsIn(AmountShown(v.Choices[k]));
    for (size_t k = 2; k <= 4; ++k) {
        v.ChoiceMistakes[k] = kSpreadChoice;
        for (size_t i = 0; i < listed; ++i)
            if (cents[i] == shown[k]) {
                v.ChoiceMistakes[k] = *slips[i].name;
                break;
            }
    }
    // A slip the draw left out whose amount is another rate's that the set
    // could hold (a rate the lesson draws, within the set's span, written
    // as the key is) takes the place of the value beside the key on its
    // side nearest it that no slip gives: the key keeps its rank, and the
    // set its span. The interest alone takes one a set, no nearer the key
    // than the value it replaces: more gather the choices about the key.
    int placed = 0;
    const long long keyCents = shown[1];
    const long long lowest = *std::min_element(shown.begin() + 1, shown.end()),
                    highest = *std::max_element(shown.begin() + 1, shown.end());
    auto atOtherRate = [&](long long amount) {
        // The rate whose amount it is, in quarter percents, tried beside
        // the one its interest is nearest.
        const long long near = RoundRatio(amount * 10000 * year, principalCents * time * 25) * 25;
        for (long long r = near - 25; r <= near + 25; r += 25)
            if (r > 0 && r != rate && r % 100 != 75 && r <= 2 * rate && 2 * r >= rate &&
                InterestCents(principalCents, r, time, year) == amount)
                return true;
        return false;
    };
    for (size_t i = 0; i < listed && placed == 0; ++i) {
        const long long c = cents[i];
        if (c == keyCents || c < lowest || c > highest || (c % 100 == 0) != (keyCents % 100 == 0)) continue;
        if (std::find(shown.begin() + 1, shown.end(), c) != shown.end() || !atOtherRate(c)) continue;
        size_t at = 0;
        for (size_t k = 2; k <= 4; ++k)
            if (v.ChoiceMistakes[k] == kSpreadChoice && (shown[k] < keyCents) == (c < keyCents) &&
                (at == 0 || std::llabs(shown[k] - c) < std::llabs(shown[at] - c)))
                at = k;
        if (at == 0 || std::llabs(c - keyCents) < std::llabs(shown[at] - keyCents)) continue;
        v.Choices[at] = FormatMoneyCents(Dollars(c));
        v.ChoiceMistakes[at] = *slips[i].name;
        shown[at] = c;
        ++placed;
    }
}

std::string BasicsOfSimpleInterest::StatementText(int problemType) const {
    if (problemType == 1) {
        std::string s = "Find the simple interest for the following loan.";
        if (p.timeKind == 2) s += p.basis == 1 ? "  Use exact interest." : "  Use ordinary interest.";
        return s;
    }
    return StoreNames()[size_t(p.store)] + " borrowed " + FormatMoney(p.principal) + ".  The loan was repaid " + "in " +
           NumberText(p.time) + " months, with interest at " + PercentText(p.rate) + ".  " +
           "Find the total amount of the repayment.";
}

std::array<std::string, 3> BasicsOfSimpleInterest::DataRows() const {
    const std::string indent(7, char(255));
    return {indent + PadToColumn("Loan Amount:", FormatMoney(p.principal), 23),
            indent + PadToColumn("Interest Rate:", NumberText(p.rate), 23) + "%",
            indent + PadToColumn("Time:", NumberText(p.time) + " " + p.timeUnit, 23)};
}

void BasicsOfSimpleInterest::ShowProblem(Visit& v) {
    Locate(4.5, 1);
    if (v.ProblemType == 1) {
        WordWrapNarrow38(StatementText(1));
        SkipLines();
        for (const std::string& row : DataRows()) isPrint(row);
    } else {
        PrintStatement(StatementText(2));
    }
}

Solution BasicsOfSimpleInterest::BuildSolution(int problemType) const {
    constexpr int size = 15;
    const std::string I = FormatMoneyCents(p.interest);
    const std::string substitution =
        "= " + FormatMoney(p.principal) + " \\141\\ " + NumberText(p.rate / 100) + " \\141\\ ";
    const std::string formulaText =
        "The interest is calculated using the formula I=PRT, shown above.  I is interest, P is principal "
        "(or loan amount), R is the interest rate as a decimal, and T is years.";
    Solution sol;
    sol.wiperRow = 19;
    auto substitute = [&](double row, double col) {
        return solution::Step{solution::LineStay(row, col, substitution),
                              solution::TutorFraction(NumberText(p.time), NumberText(p.yearLength), 0.3f)};
    };
    if (problemType == 1) {
        const bool days = p.timeKind == 2;
        const double dr = days ? 0.5 : 0;
        if (days) {
            const std::string note =
                p.basis == 1
                    ? "NOTE: Since we are using exact interest, we will use 365 as the number of days in a year."
                    : "NOTE: Since we are using ordinary interest, we will use 360 as the number of days in a "
                      "year.";
            sol.steps.push_back({solution::WiperText(formulaText, size), solution::WiperAt(4.5, 1, note, size),
                                 solution::PrintAt(12.5, 8, "I = PRT", plat::colors::Yellow)});
        } else {
            sol.steps.push_back({solution::WiperText(formulaText, size), solution::PrintAt(12, 8, "I = PRT")});
        }
        sol.steps.push_back({solution::WiperText("Let's substitute the given values into the formula.", size)});
        sol.steps.push_back(substitute(14 + dr, 10));
        sol.steps.push_back({solution::Line(16 + dr, 10, "= " + I)});
        sol.steps.push_back({solution::WiperText("The interest for the loan is " + I + ".", size)});
    } else {
        const std::string M = FormatMoneyCents(p.maturity);
        sol.steps.push_back(
            {solution::WiperText(
                 "The repayment amount is also called the ~maturity value~.  It includes the loan amount "
                 "(principal) and the interest.",
                 size),
             solution::WiperAt(
                 3.5, 1,
                 "Let's first calculate the interest using the formula I=PRT, shown above.  I is interest, P is "
                 "principal (or loan amount), R is the interest rate as a decimal, and T is years.",
                 size),
             solution::PrintAt(9, 5, "I = PRT", plat::colors::Yellow)});
        sol.steps.push_back({solution::WiperText("Let's substitute the given values into the formula.", size)});
        sol.steps.push_back(substitute(11, 7));
        sol.steps.push_back({solution::Line(13, 7, "= " + I)});
        sol.steps.push_back({solution::WiperText("The interest for the loan is " + I + ".", size)});
        sol.steps.push_back({solution::WiperText(
            "The maturity value (M) is equal to the loan amount (principal) plus the interest (I).", size)});
        sol.steps.push_back({solution::PrintAt(15, 5, "M = P + I", plat::colors::Yellow)});
        sol.steps.push_back({solution::WiperText(
            "Let's substitute in the values for principal and interest to find the maturity value.", size)});
        sol.steps.push_back({solution::LineStay(16.5, 7, "= " + FormatMoney(p.principal) + " + " + I)});
        sol.steps.push_back({solution::Tutor(solution::Action::Wrap, " = " + M)});
        sol.steps.push_back({solution::WiperText("The loan repayment amount (maturity value) is " + M + ".", size)});
    }
    return sol;
}

void BasicsOfSimpleInterest::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
