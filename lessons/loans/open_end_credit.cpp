#include "lessons/loans/open_end_credit.h"

#include <cmath>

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
    // days of a month: the yearly rate (12 times it) over a year of 365 or
    // 366 days where the key's working takes 360, or a month of 28 or 31
    // days where it takes 30; the month's rate taken as the rate of a
    // month of 28 or 31 days, worked back to 30. Each slip and its
    // opposite are one family: a pair around the key would put it in their
    // middle. Two slips at once lie on either side of the key as they add
    // up, so that its rank is drawn from mistakes alone.
    const double year360 = r * 12 / kOrdinaryYearDays, year365 = r * 12 / kExactYearDays,
                 year366 = r * 12 / kLeapYearDays;
    const double tenthsAsHundredths = (1 + (p.rate - 1) / 10) / 100;  // 1.3% read as 1.03%
    // At 1.2% and 1.5% that alone gives 85% and 70% of the key, a whole
    // percent of it that the other choices seldom are: not drawn there.
    const int tenths = int(std::lround(p.rate * 10));
    const double tenthsAlone = tenths == 12 || tenths == 15 ? 0 : 1;
    enum Family { kNone, kYear, kMonth31, kMonth28 };
    struct Slip {
        const char* name;
        double rate;
        double weight;
        Family family;
    };
    const Slip slips[] = {
        {"a 365-day year: the yearly rate over 365 days, times 30 days", year365 * 30, 1, kYear},
        {"a 366-day year: the yearly rate over 366 days, times 30 days", year366 * 30, 0.5, kNone},
        {"the yearly rate over 360 days, times a twelfth of 365 days", year360 * kExactYearDays / 12, 1, kYear},
        {"a 31-day month: the yearly rate over 360 days, times 31 days", year360 * 31, 1, kMonth31},
        {"the monthly rate taken over 31 days, times 30 days", r / 31 * 30, 1, kMonth31},
        {"a 28-day month: the yearly rate over 360 days, times 28 days", year360 * 28, 1, kMonth28},
        {"the monthly rate taken over 28 days, times 30 days", r / 28 * 30, 1, kMonth28},
        {"a 365-day year and a 31-day month", year365 * 31, 1, kNone},
        {"a 366-day year and a 31-day month", year366 * 31, 0.5, kNone},
        {"a 365-day year and a 28-day month", year365 * 28, 1, kNone},
        {"the monthly rate taken over 28 days, times 31 days", r / 28 * 31, 1, kNone},
        {"the percent's tenths taken as hundredths", tenthsAsHundredths, tenthsAlone, kNone},
        {"the percent's tenths taken as hundredths, and a 31-day month", tenthsAsHundredths / 30 * 31, 1, kNone},
        {"the percent's tenths taken as hundredths, and a 365-day year",
         tenthsAsHundredths * kOrdinaryYearDays / kExactYearDays, 1, kNone},
    };
    static Mistakes mistakes;
    mistakes.clear();
    for (const Slip& s : slips) {
        if (s.weight == 0) continue;
        mistakes.emplace_back(s.name, charge(s.rate), s.weight);
        mistakes.back().family = s.family;
    }
    // Charges lie nearer the middle of their range than a mistake's do:
    // the mistakes nearer it are drawn more often, so that the key is not
    // the choice nearest a typical charge.
    WeighByRatioDistance(mistakes, 9.63, 0.05);
    // No charge reaches the balance it is charged on.
    MistakeOptions o = MoneyOptions(0.01, b);
    // A charge near either end of the charges' range is most often the
    // choice at that end, the others lying toward the middle, where
    // charges lie.
    static const KeyAmounts charges = [] {
        KeyAmounts out;
        for (int tenths = 11; tenths <= 15; ++tenths)
            for (long long cents = 60000; cents <= 90000; ++cents)
                out.add(RoundCents(Dollars(cents) * (tenths / 1000.0)), 1);
        return out;
    }();
    o.rankWeights = RankWeightsAt(charges.below(p.charge), 0.15);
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
