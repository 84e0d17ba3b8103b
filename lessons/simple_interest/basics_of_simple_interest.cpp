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

Mistakes BasicsOfSimpleInterest::MistakesOf(const Problem& q, int problemType) {
    const long long principal = CentsIn(q.principal), rate = RoundHalfAway(q.rate * 100);
    const long long time = RoundHalfAway(q.time), year = RoundHalfAway(q.yearLength);
    // The interest for num/den years, rounded to the cent, and the answer
    // the type asks for from it.
    auto answer = [&](long long num, long long den) {
        const long long interest = RoundRatio(principal * rate * num, 10000 * den);
        return Dollars(problemType == 1 ? interest : principal + interest);
    };
    Mistakes m{
        {"the interest for one year (the time left out)", answer(1, 1)},
        {"the interest for one month only", answer(1, 12), 0.5},
        {"the time fraction upside down", answer(year, time), 0.5},
    };
    // The rate with its fraction of a percent left off (7.25% as 7%).
    if (rate % 100 != 0) {
        const long long interest = RoundRatio(principal * (rate / 100 * 100) * time, 10000 * year);
        m.push_back({"the rate's fraction of a percent left off",
                     Dollars(problemType == 1 ? interest : principal + interest)});
    }
    if (q.timeKind == 1) {
        m.push_back({"the months as tenths of a year (9 months as 0.9 year)", answer(time, 10)});
        m.push_back({"the months as 30-day months over a 365-day year", answer(30 * time, 365)});
        m.push_back({"the rate taken per month", answer(time, 1), 0.5});
        m.push_back({"the months taken as days over 360", answer(time, 360), 0.5});
        if (time > 12) m.push_back({"only the months past a year", answer(time - 12, 12)});
    } else {
        if (year == 365)
            m.push_back({"ordinary interest (a 360-day year) for exact", answer(time, 360)});
        else
            m.push_back({"exact interest (a 365-day year) for ordinary", answer(time, 365)});
        m.push_back({"a 366-day year", answer(time, 366)});
        m.push_back({"the days taken as months over 12", answer(time, 12), 0.5});
    }
    if (problemType == 2) {
        // Interest added to the balance every month.
        double balance = q.principal;
        for (long long k = 0; k < time; ++k) balance = RoundCents(balance * (1 + q.rate / 1200));
        m.push_back({"the interest compounded monthly", balance, 0.5});
    }
    return m;
}

namespace {
// How the answers of each type come out, over every problem the lesson
// draws, beside the answers its mistakes give.
const KeyShapes& ShapesOf(int problemType) {
    static const std::array<KeyShapes, 3> shapes = [] {
        std::array<KeyShapes, 3> out;
        const Shares amounts = AmountShares(5000, 20000), months = MonthShares();
        const Shares days = selling::RoundedDrawShares(90, 210, 30);
        BasicsOfSimpleInterest::Problem q;
        auto add = [&](int type, double share) {
            BasicsOfSimpleInterest::ComputeAmounts(q);
            out[size_t(type)].add(type == 1 ? q.interest : q.maturity, share);
            for (const Mistake& m : BasicsOfSimpleInterest::MistakesOf(q, type))
                out[size_t(type)].addMistake(m.value, share * m.weight);
        };
        for (const auto& [P, a] : amounts)
            for (const auto& [r, b] : RateShares()) {
                q.principal = P;
                q.rate = r;
                q.timeKind = 1;
                q.yearLength = 12;
                for (const auto& [t, c] : months) {
                    q.time = t;
                    add(1, a * b * c / 2);
                    add(2, a * b * c);
                }
                q.timeKind = 2;
                for (const auto& [t, c] : days)
                    for (double year : {365.0, 360.0}) {
                        q.time = t;
                        q.yearLength = year;
                        add(1, a * b * c / 4);
                    }
            }
        return out;
    }();
    return shapes[size_t(problemType)];
}
}  // namespace

namespace {
// Whether an amount is a whole number of sixteenths of a dollar, rounded to
// the cent: the cents of every loan for whole months, whose principal is a
// multiple of $500 and rate a multiple of a quarter percent.
bool InSixteenths(double amount) {
    const long long cents = CentsIn(amount);
    const long long n = RoundRatio(cents * 16, 100);
    return RoundRatio(n * 100, 16) == cents;
}
}  // namespace

void BasicsOfSimpleInterest::MakeChoices(Visit& v) {
    // Each wrong choice is this loan's interest (or repayment) worked with
    // one mistake students make: the time left out or taken in the wrong
    // unit, the wrong year, the rate per month.
    const double key = v.ProblemType == 1 ? p.interest : p.maturity;
    Mistakes mistakes = MistakesOf(p, v.ProblemType);
    MistakeOptions o;
    o.spread.width = 1.3;
    // For whole months every key comes out in sixteenths of a dollar: so do
    // its distractors, and a side the mistakes leave short is spread on
    // that grid.
    if (p.timeKind == 1) {
        std::erase_if(mistakes, [](const Mistake& m) { return !InSixteenths(m.value); });
        o.spread.step = 1;
        o.spread.stepFromKey = true;
    }
    WeighByShapes(mistakes, key, ShapesOf(v.ProblemType));
    // The interest of a loan for at most a year and a half at a few
    // percent is less than the loan; the repayment is more than the loan
    // and less than twice it.
    if (v.ProblemType == 1) {
        o.high = p.principal - 0.01;
    } else {
        o.low = p.principal + 0.01;
        o.high = 2 * p.principal - 0.01;
    }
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
