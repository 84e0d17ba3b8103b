#include "lessons/simple_interest/basics_of_simple_interest.h"

#include <algorithm>
#include <bit>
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
            p.yearLength = p.basis == 1 ? kExactYearDays : kOrdinaryYearDays;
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
    const long long otherYear = SlippedYear(int(year));
    auto at = [&](long long r, long long y, long long days) { return Dollars(InterestCents(principal, r, days, y)); };
    // The days counted a month off, either way, alone and with the other
    // year; the rate's fraction dropped or rounded up, likewise.
    static constexpr std::array<std::pair<const char*, long long>, 2> daySlips{
        {{"the time read a month short (30 days)", -30}, {"the time read a month long (30 days)", 30}}};
    static constexpr std::array<const char*, 2> rateSlips{"the rate's fraction dropped (7.5% taken as 7%)",
                                                          "the rate rounded up to the next whole percent"};
    const long long whole = rate / 100 * 100;
    const bool fraction = rate != whole;
    // The list for each kind of interest, with the rate's slips or
    // without: its names are written once (the other year's name under
    // that kind of interest, alone and before each slip), and only the
    // amounts are written again.
    static thread_local std::array<Mistakes, 4> lists;
    Mistakes& mistakes = lists[size_t((p.basis == 1 ? 0 : 2) + (fraction ? 1 : 0))];
    if (mistakes.empty()) {
        const std::string yearName =
            YearName(SlippedYear(int(year))) + (p.basis == 1 ? " for exact interest" : " for ordinary interest");
        mistakes.emplace_back(yearName, 0.0);
        for (const auto& [name, days] : daySlips) {
            mistakes.emplace_back(name, 0.0).family = 3;
            mistakes.emplace_back(yearName + ", and " + name, 0.0).family = 4;
        }
        if (fraction)
            for (const char* name : rateSlips) {
                mistakes.emplace_back(name, 0.0).family = 1;
                mistakes.emplace_back(yearName + ", and " + name, 0.0).family = 2;
            }
    }
    mistakes[0].value = at(rate, otherYear, time);
    for (size_t i = 0; i < daySlips.size(); ++i) {
        mistakes[1 + 2 * i].value = at(rate, year, time + daySlips[i].second);
        mistakes[2 + 2 * i].value = at(rate, otherYear, time + daySlips[i].second);
    }
    if (fraction)
        for (size_t i = 0; i < rateSlips.size(); ++i) {
            const long long r = whole + 100 * static_cast<long long>(i);
            mistakes[5 + 2 * i].value = at(r, year, time);
            mistakes[6 + 2 * i].value = at(r, otherYear, time);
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
// The loan's slips: none, or two of its digits swapped as it is copied
// (the first two, the second and third, the third and fourth), for the
// interest alone; then the same swaps made in a repayment's interest, the
// loan added as printed.
constexpr size_t kLoanSlips = 7, kTimeSlips = 7, kRateSlips = 4;
// Each slip's name, and each loan slip's with each time slip's and each
// rate slip's ("..., and ..."), [loan][time][rate], [0][0][0] the key's
// (empty).
using SlipNames = std::array<std::array<std::array<std::string, kRateSlips>, kTimeSlips>, kLoanSlips>;
const SlipNames& MonthSlipNames() {
    static const SlipNames names = [] {
        const std::array<const char*, kLoanSlips> loan{
            "",
            "the loan copied with its first two digits swapped (7,500 as 5,700)",
            "the loan copied with its second and third digits swapped (12,500 as 15,200)",
            "the loan copied with its third and fourth digits swapped (15,500 as 15,050)",
            "the loan's first two digits swapped in the interest (7,500 as 5,700)",
            "the loan's second and third digits swapped in the interest (12,500 as 15,200)",
            "the loan's third and fourth digits swapped in the interest (15,500 as 15,050)"};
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
        for (size_t l = 0; l < kLoanSlips; ++l)
            for (size_t t = 0; t < kTimeSlips; ++t)
                for (size_t r = 0; r < kRateSlips; ++r) {
                    std::string name;
                    for (const char* part : {loan[l], time[t], rate[r]})
                        if (*part != '\0') name += (name.empty() ? "" : ", and ") + std::string(part);
                    all[l][t][r] = name;
                }
        return all;
    }();
    return names;
}
}  // namespace

void BasicsOfSimpleInterest::MonthChoices(Visit& v) {
    // The interest, or the repayment, for months: the distractors are the
    // answer under the slips a student makes: the time left out, upside
    // down, as tenths of a year (the months past a year too), rounded or
    // cut to a tenth of a year; the rate's fraction dropped or rounded up,
    // its point moved a place; the loan copied with two digits swapped
    // (for a repayment, into the interest); slips of the loan, the time and
    // the rate together.
    // The keys' interest is a whole number of sixteenths of a dollar (whole
    // $500s, quarter percents, quarters of a year): a slip that leaves that
    // grid ends in cents no key does, and is not drawn. A side the slips
    // leave short takes another rate's amount (one the lesson draws).
    const bool repayment = v.ProblemType != 1;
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
    // The loan in each slip's working, in cents (0: no such slip). In a
    // repayment the loan is copied wrong into the interest only (the loan
    // added as printed: copied wrong there too, the repayment would lie far
    // above the key or below the loan), and not with its first two digits
    // swapped: that takes a loan under $10,000 a fifth or more lower, and
    // below the key such slips would stand farther from it than those
    // above, leaving the key the lower of the closest two.
    std::array<long long, kLoanSlips> loans{principal};
    for (size_t at = repayment ? 1 : 0; at < 3; ++at) {
        const double swapped = SwappedDigits(p.principal, at);
        // A leading zero drops a digit: no copying slip.
        if (swapped >= 1000 && (swapped < 10000) == (p.principal < 10000))
            loans[(repayment ? 4 : 1) + at] = CentsIn(swapped);
    }
    const long long plus = repayment ? principal : 0;
    // The answer in cents under loan slip l, time slip t and rate slip r,
    // or -1 where its interest leaves the grid of sixteenths of a dollar.
    // Within the grid, keys end in whole dollars, half or quarter dollars,
    // eighths or sixteenths as the loan, the rate and the time have factors
    // of two: a slip is drawn only where its interest ends as finely as the
    // key's (a student who remembers the cents of earlier keys learns
    // nothing from them).
    // (The factors of two of the sixteenths, at most four, counted by the
    // trailing zero bits, which a negative number shares with its size.)
    auto fineness = [](long long num, long long den) {
        const auto sixteenths = static_cast<unsigned long long>(num * 16 / (den * 100));
        return sixteenths == 0 ? 4 : std::min(4, std::countr_zero(sixteenths));
    };
    const int keyFineness = fineness(principal * rate * months, 10000 * 12);
    auto answer = [&](size_t l, size_t t, size_t r) -> long long {
        const long long num = loans[l] * rate * times[t].num * rates[r].num;
        const long long den = 10000 * times[t].den * rates[r].den;
        if (num * 16 % (den * 100) != 0 || fineness(num, den) != keyFineness) return -1;
        return plus + RoundRatio(num, den);
    };
    const long long keyCents = answer(0, 0, 0);
    const double key = Dollars(keyCents);
    MistakeOptions o;
    if (repayment) {
        // More than the loan, less than twice it.
        o.low = Dollars(principal + 1);
        o.high = Dollars(2 * principal - 1);
    } else {
        // No choice so far from the key that its size gives it away, and
        // none that a student who finds a whole or half percent change of
        // it among the choices takes it by (the time as tenths is six
        // fifths of it).
        o.low = key / 1.5;
        o.high = key * 1.5;
        o.noPercentChanges = true;
    }
    NamedAmounts& mistakes = monthMistakes_;
    mistakes.clear();
    // The slips of the time and of the rate this problem has, in order.
    std::array<size_t, kTimeSlips> timeSlips;
    std::array<size_t, kRateSlips> rateSlips;
    size_t timeCount = 0, rateCount = 0;
    for (size_t t = 0; t < kTimeSlips; ++t)
        if (times[t].den != 0) timeSlips[timeCount++] = t;
    for (size_t r = 0; r < kRateSlips; ++r)
        if (rates[r].den != 0) rateSlips[rateCount++] = r;
    for (size_t l = 0; l < kLoanSlips; ++l) {
        if (loans[l] == 0) continue;
        for (size_t ti = 0; ti < timeCount; ++ti)
            for (size_t ri = 0; ri < rateCount; ++ri) {
                const size_t t = timeSlips[ti], r = rateSlips[ri];
                if (l == 0 && t == 0 && r == 0) continue;
                // A copying slip goes with one slip of the working, or with
                // the rate's point moved and a slip of the time (in a
                // repayment, with a slip of the rate only); the time rounded
                // to tenths is not listed again where it is the months as
                // tenths (3 months as 0.3 year).
                if (l != 0 && ((t != 0 && (repayment || r == 1 || r == 2)) ||
                               (t == 5 && times[5].num * times[3].den == times[3].num * times[5].den)))
                    continue;
                const long long cents = answer(l, t, r);
                if (cents < 0 || Dollars(cents) < o.low || Dollars(cents) > o.high) continue;
                // Slips that lie either side of the key by as much (the
                // rate's fraction dropped or rounded up, the time rounded
                // or cut) are one family: a pair of them would put the key
                // in their middle.
                int family = 0;
                if (l == 0 && t == 0 && (r == 1 || r == 2)) family = 1;
                if (l == 0 && t >= 4) family = 2 + int(r);
                mistakes.push_back({names[l][t][r], Dollars(cents), 1.0, family});
            }
    }
    // Far slips (the time upside down for three months is sixteen times
    // the interest) are drawn seldom: beside them the key would be the
    // choice nearest a typical one.
    WeighByRatioDistance(mistakes, key, repayment ? 0.08 : 0.2);
    o.spreadBeside = [=, low = o.low, high = o.high](int sign, std::span<const std::string> shown) {
        // At a rate the lesson draws (never three quarters), its interest as
        // fine as the key's; for the interest alone, no half percent change
        // of the key. For the interest alone, where no such rate is left,
        // any rate the lesson draws written as the key is (whole dollars,
        // whole tens of cents, other cents), then the loan a whole $500 off
        // so written; each a half percent change of the key where nothing
        // else is; at last any rate.
        auto fresh = [&](double x, bool anyShape) {
            if (!anyShape && CentsShape(x) != CentsShapeOfCents(keyCents)) return std::string();
            std::string text = FormatMoneyCents(x);
            return std::find(shown.begin(), shown.end(), text) == shown.end() ? text : std::string();
        };
        auto atRates = [&](bool fine, bool percents, bool anyShape) {
            for (long long step = 1; step <= 40; ++step) {
                const long long r = rate + sign * 25 * step;
                if (r <= 0 || r % 100 == 75) continue;
                if (fine && fineness(principal * r * months, 10000 * 12) != keyFineness) continue;
                const double x = Dollars(plus + InterestCents(principal, r, months, 12));
                if (x < low || x > high) break;
                if (!percents && !repayment && (HalfPercentChange(rate, r) || HalfPercentChange(r, rate))) continue;
                if (std::string text = fresh(x, anyShape); !text.empty()) return text;
            }
            return std::string();
        };
        auto atLoans = [&](bool percents) {
            for (long long step = 1; step <= 30; ++step) {
                const long long loan = principal + sign * 50000 * step;
                const double x = Dollars(InterestCents(loan, rate, months, 12));
                if (loan < 500000 || loan > 2000000 || x < low || x > high) break;
                if (!percents && (HalfPercentChange(principal, loan) || HalfPercentChange(loan, principal))) continue;
                if (std::string text = fresh(x, false); !text.empty()) return text;
            }
            return std::string();
        };
        std::string text = atRates(true, false, false);
        if (repayment) return text;
        for (bool percents : {false, true}) {
            if (text.empty()) text = atRates(false, percents, false);
            if (text.empty()) text = atLoans(percents);
        }
        return text.empty() ? atRates(false, true, true) : text;
    };
    // Slips above the key lie farther from it than those below: a set
    // that leaves the key nearest the mean of the others is drawn again
    // now and then.
    static const MoneyForm form{.cents = true, .redraw = {.central = 0.4, .most = 2}};
    MoneyChoices(v.Choices, v.ChoiceMistakes, key, mistakes, o, form);
    v.CorrectChoice = 1;
}

void BasicsOfSimpleInterest::MakeChoices(Visit& v) {
    if (p.timeKind == 2)
        DayChoices(v);
    else
        MonthChoices(v);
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
