#include "lessons/loans/open_end_credit.h"

#include "engine/text/helpers.h"
#include "runner/random.h"

using namespace loans;

void OpenEndCredit::InitData() {
    FirstNames = {"", "Thomas", "Richard", "Earnest", "Susan", "Janet", "Mary"};
    LastNames = {"", "Baker", "Amante", "Lopez", "Brisson", "O'Brian", "Larson"};
    CardNames = {"", "VISA card", "MasterCard", "Discover Card", "Sears charge card"};
}

std::vector<std::string> OpenEndCredit::conceptParagraphs() const {
    return {"Many consumers use \\yopen-end credit accounts\\z to make purchases.  Examples of open-end credit "
            "are department store charge card and charge cards such as MasterCard and VISA.",
            "With open-end credit consumers generally receive monthly statements that itemize purchases "
            "made, payments made, and other charges such as finance charges.  Consumers are usually required "
            "to pay a minimum amount each month.",
            "In this lesson we will learn to calculate monthly finance charges based on the "
            "average daily balance in an account.",
            "Now let's look at some examples."};
}

void OpenEndCredit::PickPerson() {
    const int i = int(Rand(1, 6));
    const int j = int(Rand(1, 6));
    PersonName = FirstNames[size_t(i)] + " " + LastNames[size_t(j)];
}

void OpenEndCredit::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = 1;
    PickPerson();
    p.card = CardNames[size_t(Rand(1, 4))];
    p.rate = Rand(11, 15) / 10;
    p.balance = RandCents(600, 900);
    p.charge = RoundCents(p.balance * (p.rate / 100));
}

void OpenEndCredit::MakeChoices(Visit& v) {
    const double b = p.balance, r = p.rate / 100;
    auto charge = [&](double rate) { return RoundCents(b * rate); };
    // The monthly rate turned into a daily one and multiplied back by the
    // days of a billing month of another length: a year of 12 months over
    // 365 days or 360, or the month's rate over 31 days.
    const double tenthsAsHundredths = (1 + (p.rate - 1) / 10) / 100;  // 1.3% written as 0.0103
    Mistakes mistakes{
        {"the rate over a 365-day year, times 30 days", charge(r * 12 / 365 * 30)},
        {"the rate over a 360-day year, times 31 days", charge(r * 12 / 360 * 31)},
        {"the rate over a 365-day year, times 31 days", charge(r * 12 / 365 * 31), 0.5},
        {"the rate over a 360-day year, times 28 days", charge(r * 12 / 360 * 28)},
        {"the rate over 31 days, times 30 days", charge(r / 31 * 30)},
        // (A rate a tenth of a percent off is no slip on a rate the
        // statement prints: a value beside the key, spread.)
        {kSpreadChoice, charge(r - 0.001)},
        {kSpreadChoice, charge(r + 0.001)},
        {"the percent's tenths taken as hundredths", charge(tenthsAsHundredths), 0.5},
    };
    // Charges lie nearer the middle of their range than a mistake's do:
    // the mistakes nearer it are drawn more often, so that the key is not
    // the choice nearest a typical charge.
    WeighByRatioDistance(mistakes, 9.63, 0.05);
    // No charge reaches the balance it is charged on.
    MistakeOptions o = MoneyOptions(0.01, b);
    o.keyAnywhere = 20;
    // Sets moved onto a charge near either end of the charges' range reach
    // past it: such a key is most often the choice at that end, the others
    // lying toward the middle, where charges lie.
    static const KeyAmounts charges = [] {
        KeyAmounts out;
        for (int tenths = 11; tenths <= 15; ++tenths)
            for (long long cents = 60000; cents <= 90000; ++cents)
                out.add(RoundCents(Dollars(cents) * (tenths / 1000.0)), 1);
        return out;
    }();
    o.keyPlaceWeights = RankWeightsAt(charges.below(p.charge), 0.2);
    MoneyChoices(v.Choices, v.ChoiceMistakes, p.charge, mistakes, o, kCentsForm);
}

std::string OpenEndCredit::StatementText() const {
    return "The average daily balance on " + PersonName + "'s " + p.card + " statement is " +
           FormatMoneyCents(p.balance) + ", with interest of " + PercentText(p.rate) + " per month.  " +
           "Find the monthly finance charge.";
}

void OpenEndCredit::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(), {.row = 4.5});
}

Solution OpenEndCredit::BuildSolution(int) const {
    Solution sol;
    sol.wiperRow = 19;
    sol.steps.push_back(
        {solution::WiperText("We can find the monthly finance charge by multiplying the average daily balance "
                             "by the monthly interest rate.",
                             15)});
    sol.steps.push_back({solution::Locate(10, 3),
                         solution::Stacked("Monthly finance", "charge", plat::colors::Yellow, 16, 0.5f),
                         solution::Mark(), solution::Text("  =  ", -1, -1, plat::colors::Yellow, 16),
                         solution::Stacked("Average daily", "balance", plat::colors::Yellow, 16, 0.5f),
                         solution::Text("  " + kTimes + "  ", -1, -1, plat::colors::Yellow, 16),
                         solution::Stacked("Monthly", "interest rate", plat::colors::Yellow, 16, 0.5f)});
    sol.steps.push_back(
        {solution::TextBelowMark("  =  " + FormatMoneyCents(p.balance) + " " + kTimes + " " + NumberText(p.rate / 100),
                                 2, plat::colors::White, 16)});
    sol.steps.push_back({solution::TextBelowMark("  =  " + FormatMoneyCents(p.charge), 3.5, plat::colors::White, 16)});
    sol.steps.push_back({solution::WiperText("The monthly finance charge is " + FormatMoneyCents(p.charge) + ".", 15)});
    return sol;
}

void OpenEndCredit::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
