#include "lessons/simple_interest/simple_discount_notes.h"

#include "engine/drawing/lines.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/selling/common.h"
#include "platform/authoring.h"
#include "runner/answers.h"
#include "runner/random.h"

using namespace simple_interest;

namespace {
const char* const kPurpose[3] = {"", "remodeling", "renovations"};
}

std::vector<std::string> SimpleDiscountNotes::conceptParagraphs() const {
    return {"The loans we studied in the previous lessons were \\ysimple interest notes\\z.  The borrower of such a "
            "note repays the principal and the interest when the note matures.",
            "Another kind of loan is the \\ysimple discount note\\z.  Its interest is deducted in advance from the "
            "face value of the note, so the borrower never receives the face value.",
            "Because the interest is deducted in advance, the actual rate of interest, the \\yeffective rate of "
            "interest\\z, is higher than the rate stated on the note, also called the \\ynominal interest rate\\z.",
            "In this lesson we will learn how to find the face value of a discount note that provides the amount a "
            "borrower needs, and how to find the effective rate of interest of a simple discount note.",
            "Now let's look at some examples."};
}

void SimpleDiscountNotes::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 2));
    p.store = int(Rand(1, 6));
    p.timeUnit = int(Rand(1, 2));
    if (p.timeUnit == 1) {
        p.count = DrawMonths();
        p.unitWord = "months";
    } else {
        p.count = DrawDays();
        p.unitWord = "days";
        Rand(1, 2);  // drawn, not used: the year is always 360 days
    }
    const double amount = DrawAmount(5000, 20000);
    p.discount = DrawRate();
    if (v.ProblemType == 1) {
        p.proceeds = amount;
        p.purpose = int(Rand(1, 2));
        ComputeFaceValue();
    } else {
        p.faceValue = amount;
        ComputeEffectiveRate();
        p.purpose = int(Rand(1, 2));
    }
}

namespace {
// The time as a whole count and the count in a year; the rate in
// hundredths of a percent. A rate that discounts the whole face value over
// the time leaves no proceeds to work with.
struct Terms {
    long long count, year, rate;
    explicit Terms(const SimpleDiscountNotes::Problem& q)
        : count(RoundHalfAway(q.count)), year(q.yearLength()), rate(RoundHalfAway(q.discount * 100)) {
        if (count <= 0 || rate * count >= 10000 * year) plat::authoringError("", "SimpleDiscountNotes: no proceeds");
    }
};
}  // namespace

// Both worked in whole cents and hundredths of a percent, each amount
// rounded as it is worked.
void SimpleDiscountNotes::ComputeFaceValue(Problem& q) {
    // proceeds / (1 - rate * time)
    const Terms t(q);
    q.faceValue = Dollars(RoundRatio(CentsIn(q.proceeds) * 10000 * t.year, 10000 * t.year - t.rate * t.count));
}

void SimpleDiscountNotes::ComputeEffectiveRate(Problem& q) {
    const Terms t(q);
    const long long face = CentsIn(q.faceValue);
    const long long interest = RoundRatio(face * t.rate * t.count, 10000 * t.year);
    const long long proceeds = face - interest;
    // interest / (proceeds * time), to four places: the rate in percent to
    // two.
    const long long rate = RoundRatio(10000 * interest * t.year, proceeds * t.count);
    q.interest = Dollars(interest);
    q.proceeds = Dollars(proceeds);
    q.effectiveRate = Dollars(rate);
    q.effectiveRate4 = 0.0001 * double(rate);
}

double SimpleDiscountNotes::UnroundedEffectiveRate() const {
    const double interest = p.faceValue * (p.discount / 100) * p.years();
    return RoundCents(100 * interest / ((p.faceValue - interest) * p.years()));
}

void SimpleDiscountNotes::MakeChoices(Visit& v) {
    const bool face = v.ProblemType == 1;
    // Each wrong choice is the face value (or effective rate) at a wrong
    // discount rate.
    // One copy of the problem, worked again for each discount rate (each
    // type works out values its working does not read).
    Problem q = p;
    auto amount = [&](double discount) {
        q.discount = discount;
        if (!face) {
            ComputeEffectiveRate(q);
            return q.effectiveRate;
        }
        ComputeFaceValue(q);
        return q.faceValue;
    };
    auto text = [&](double x) { return face ? FormatMoney(x) : NumberText(x) + "%"; };
    // A student who keeps the discount unrounded has worked soundly too: no
    // distractor shows the rate that gives.
    std::vector<std::string> avoid;
    if (face) {
        WrongInputChoices(v.Choices, {RateInput(p.discount, EachAmount(amount))}, text);
    } else {
        avoid.push_back(text(UnroundedEffectiveRate()));
        // The effective rate follows from the discount rate and the time
        // alone, so its values repeat: the wrong discount rates are the
        // others the lesson draws, with their shares, where enough of them
        // give rates written like the key.
        Shares alike;
        const int form = selling::CentsShape(p.effectiveRate);
        for (const auto& [rate, share] : RateShares())
            if (selling::CentsShape(amount(rate)) == form) alike.push_back({rate, share});
        if (alike.size() >= 6)
            selling::EvenPoolChoices(v.Choices, p.discount, alike, [&](double rate) { return text(amount(rate)); });
        else
            WrongInputChoices(v.Choices, {RateInput(p.discount, EachAmount(amount))}, text, avoid, selling::CentsShape);
    }
    v.CorrectChoice = 1;
}

std::string SimpleDiscountNotes::StatementText(int problemType) const {
    const std::string& name = StoreNames()[size_t(p.store)];
    const std::string time = NumberText(p.count) + " " + p.unitWord;
    const std::string D = NumberText(p.discount);
    if (problemType == 1)
        return name + " needs " + FormatMoney(p.proceeds) + " for " + kPurpose[p.purpose] +
               ".  Find the face value of a discount note that will provide the " + FormatMoney(p.proceeds) +
               " in proceeds if they plan to repay the note in " + time + " and the bank charges " +
               WithIndefiniteArticle(D) + "% discount rate.";
    return name + " borrowed " + FormatMoney(p.faceValue) + " at " + WithIndefiniteArticle(D) + "% discount rate for " +
           time + ".  Find the effective rate of interest rounded to the nearest hundredth.";
}

void SimpleDiscountNotes::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    Locate(4.5, 1);
    PrintStatement(StatementText(v.ProblemType));
}

Solution SimpleDiscountNotes::BuildSolution(int problemType) const {
    constexpr int size = 14;
    const std::string n = NumberText(p.count);
    const std::string year = std::to_string(p.yearLength());
    const std::string longTime = n + " " + p.unitWord + ", \\13\\ or (" + n + "/" + year + " years).";
    const std::string shortTime = "(" + n + "/" + year + ")";
    const std::string D = NumberText(p.discount), D100 = NumberText(p.discount / 100);
    const std::string P = FormatMoney(p.proceeds), M = FormatMoney(p.faceValue);
    const std::string substitute = " \\13\\ \\13\\ Let's substitute these values into the formula.";
    Solution sol;
    if (problemType == 1) {
        sol.wiperRow = 19;
        sol.steps.push_back(
            {solution::WiperText(
                 "The formula shown above can be used to find the face value (maturity value) of a discount "
                 "note when we are given the proceeds.",
                 size),
             solution::WiperAt(
                 4.5, 1,
                 "In the formula M is maturity value, P is proceeds, D is discount rate, and T is time in "
                 "years.",
                 size),
             solution::Text("M", 11.5, 13, plat::colors::Yellow, 16),
             solution::Text("  =  ", -1, -1, plat::colors::Yellow, 16),
             solution::Fraction("P", "1 - DT", plat::colors::Yellow, 16),
             solution::Frame(10.5, 12, 12.3, 21.2, plat::colors::Yellow, 2)});
        sol.steps.push_back(
            {solution::WiperText("In this problem P = " + P + ", D = " + D + "%, and T = " + longTime + substitute,
                                 size)});
        sol.steps.push_back({solution::Text("M", 14.5, 13, plat::colors::White, 16), solution::Mark(),
                             solution::Text("  =  ", -1, -1, plat::colors::White, 16),
                             solution::Fraction(P, "1 - (" + D100 + ")" + shortTime, plat::colors::White, 15)});
        sol.steps.push_back({solution::TextBelowMark("  =  " + M, 2, plat::colors::White, 15)});
        sol.steps.push_back({solution::WiperText("The face value of the discount note is " + M + ".", 15)});
    } else {
        sol.wiperRow = 18.5;
        const std::string I = FormatMoney(p.interest);
        const std::string R = NumberText(p.effectiveRate);
        const std::string times = " \\215\\ ";
        sol.steps.push_back(
            {solution::WiperText("The discount rate of a discount note is not a true rate of interest.  That is "
                                 "because it applies to the face value of the note and not the proceeds.",
                                 size)});
        sol.steps.push_back(
            {solution::WiperText("In this problem the face value of the discount note is " + M +
                                     ".  The proceeds received by the borrower are less, because interest (or "
                                     "discount) is first deducted from the face value.",
                                 size)});
        sol.steps.push_back(
            {solution::WiperText("Let's calculate the interest and the proceeds.", size),
             solution::WiperAt(2.5, 5, "Interest = Face value" + times + "Discount rate" + times + "Time", size),
             solution::WiperAt(3.5, 9.8, "= (" + M + ")(" + D100 + ")" + shortTime + " = \\r" + I + "\\z ", size),
             solution::WiperAt(5, 5, "Proceeds = Face value - Interest", size),
             solution::WiperAt(6, 11, "= " + M + " - " + I + " = \\r" + P + "\\z ", size)});
        sol.steps.push_back({solution::Text("Interest = " + I + ", Proceeds = " + P, 9, 0, plat::colors::White, 16)});
        sol.steps.push_back(
            {solution::WiperText(
                 "The formula shown above can be used to find the effective rate of interest of a discount "
                 "note. \\13\\ \\13\\ In the formula R is the effective rate of interest, I is the discount in "
                 "dollars, P is proceeds, and T is time in years.",
                 size),
             solution::Text("R", 11.5, 16, plat::colors::Yellow, 16),
             solution::Text("  =  ", -1, -1, plat::colors::Yellow, 16),
             solution::Fraction("I", "PT", plat::colors::Yellow, 16),
             solution::Frame(10.5, 15, 12.3, 23, plat::colors::Yellow, 2)});
        sol.steps.push_back(
            {solution::WiperText("In this problem I = " + I + ", P = " + P + ", and T = " + longTime + substitute,
                                 size)});
        sol.steps.push_back({solution::Text("R", 14.5, 16, plat::colors::White, 16), solution::Mark(),
                             solution::Text("  =  ", -1, -1, plat::colors::White, 16),
                             solution::Fraction(I, "(" + P + ")" + shortTime, plat::colors::White, 15)});
        sol.steps.push_back({solution::TextBelowMark("  =  " + NumberText(p.effectiveRate4) + " = " + R + "%", 2,
                                                     plat::colors::White, 15)});
        sol.steps.push_back(
            {solution::WiperText("The effective rate of interest of the discount note is " + R + "%.", 15)});
    }
    return sol;
}

void SimpleDiscountNotes::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }

void Simple_Discount_Notes_RunLesson() {
    SimpleDiscountNotes lesson;
    RunLesson(lesson);
}
