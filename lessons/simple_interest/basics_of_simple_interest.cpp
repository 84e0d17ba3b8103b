#include "lessons/simple_interest/basics_of_simple_interest.h"

#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/wordwrap.h"
#include "lessons/selling/common.h"
#include "runner/answers.h"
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

void BasicsOfSimpleInterest::ComputeAmounts(Problem& q) {
    // In whole cents and hundredths of a percent, the interest rounded to
    // the cent.
    const long long principal = CentsIn(q.principal);
    const long long interest = RoundRatio(principal * RoundHalfAway(q.rate * 100) * RoundHalfAway(q.time),
                                          10000 * RoundHalfAway(q.yearLength));
    q.interest = Dollars(interest);
    q.maturity = Dollars(interest + principal);
}

namespace {
// The sizes of each type's keys, from the shares of the draws.
const KeyShapes& KeysOf(int type) {
    static const std::array<KeyShapes, 2> shapes = [] {
        std::array<KeyShapes, 2> out;
        const Shares months = MonthShares(), amounts = AmountShares(5000, 20000);
        const Shares days = selling::RoundedDrawShares(90, 210, 30);
        for (const auto& [P, a] : amounts)
            for (const auto& [R, b] : RateShares()) {
                BasicsOfSimpleInterest::Problem q;
                q.principal = P;
                q.rate = R;
                for (const auto& [m, c] : months) {
                    q.time = m;
                    q.yearLength = 12;
                    BasicsOfSimpleInterest::ComputeAmounts(q);
                    out[0].add(q.interest, a * b * c / 2);
                    out[1].add(q.maturity, a * b * c);
                }
                for (const auto& [d, c] : days)
                    for (double year : {365.0, 360.0}) {
                        q.time = d;
                        q.yearLength = year;
                        BasicsOfSimpleInterest::ComputeAmounts(q);
                        out[0].add(q.interest, a * b * c / 4);
                    }
            }
        return out;
    }();
    return shapes[size_t(type - 1)];
}
}  // namespace

void BasicsOfSimpleInterest::MakeChoices(Visit& v) {
    // Each wrong choice is this loan's interest (or repayment) worked with
    // one mistake students make: the wrong time in years, the wrong year,
    // the rate misread.
    const long long principal = CentsIn(p.principal);
    const long long rate = RoundHalfAway(p.rate * 100);  // hundredths of a percent
    const long long time = RoundHalfAway(p.time), year = RoundHalfAway(p.yearLength);
    const bool repayment = v.ProblemType == 2;
    // The answer with the interest at `r` for num/den years.
    auto answer = [&](long long r, long long num, long long den) {
        const long long interest = RoundRatio(principal * r * num, 10000 * den);
        return Dollars(repayment ? principal + interest : interest);
    };
    auto at = [&](long long num, long long den) { return answer(rate, num, den); };
    // The rate rounded to a whole percent, halves up.
    const long long wholeRate = (rate + 50) / 100 * 100;
    Mistakes mistakes{
        {"interest for one year", at(1, 1)},
        {"the rate rounded to a whole percent", answer(wholeRate, time, year)},
        {"the rate's decimal point one place off", answer(rate, time, 10 * year), 0.5},
        {"the rate per month", at(time, 1), 0.3},
    };
    if (p.timeKind == 1) {
        mistakes.push_back({"months as tenths of a year", at(time, 10)});
        mistakes.push_back({"the months' fraction of a year upside down", at(12, time)});
        mistakes.push_back({"interest for one month", at(1, 12), 0.5});
        mistakes.push_back({"the months as days", at(time, 360), 0.5});
    } else {
        mistakes.push_back({p.basis == 1 ? "ordinary interest (a 360-day year)" : "exact interest (a 365-day year)",
                            at(time, p.basis == 1 ? 360 : 365), 2});
        mistakes.push_back({"the days as months", at(time, 12), 0.3});
        mistakes.push_back({"interest for one month", at(1, 12), 0.5});
    }
    // Keys end in round cents more often than most mistakes do, and keep to
    // a narrower range of sizes: mistakes like the key in both are drawn
    // more often.
    const double key = repayment ? p.maturity : p.interest;
    WeighByShapes(mistakes, key, KeysOf(v.ProblemType));
    MistakeOptions o;
    // The interest is less than the loan, and the repayment more than the
    // loan and less than twice it.
    o.low = repayment ? p.principal + 0.01 : 0.01;
    o.high = repayment ? 2 * p.principal - 0.01 : p.principal - 0.01;
    o.spread.width = 1.3;
    MistakeChoices(v.Choices, v.ChoiceMistakes, key, mistakes, FormatMoneyCents, o);
    v.CorrectChoice = 1;
}

std::string BasicsOfSimpleInterest::StatementText(int problemType) const {
    if (problemType == 1) {
        std::string s = "Find the simple interest for the following loan.";
        if (p.timeKind == 2) s += p.basis == 1 ? "  Use exact interest." : "  Use ordinary interest.";
        return s;
    }
    return StoreNames()[size_t(p.store)] + " borrowed " + FormatMoney(p.principal) + ".  The loan was repaid " + "in " +
           NumberText(p.time) + " months, with interest at " + NumberText(p.rate) + "%.  " +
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

void Basics_of_Simple_Interest_RunLesson() {
    BasicsOfSimpleInterest lesson;
    RunLesson(lesson);
}
