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
    // The charges of the same balance at the other monthly rates the
    // problems use (1.1% to 1.5%, each as often).
    std::vector<std::pair<double, double>> rates;
    for (int r = 11; r <= 15; ++r) rates.push_back({r / 10.0, 1});
    auto charge = [this](double rate) { return FormatMoneyCents(RoundCents(p.balance * (rate / 100))); };
    WrongInputChoices(v, p.rate, rates, charge, p.charge, [](double x) { return FormatMoneyCents(x); });
}

std::string OpenEndCredit::StatementText() const {
    return "The average daily balance on " + PersonName + "'s " + p.card + " statement is " +
           FormatMoneyCents(p.balance) + ", with interest of " + NumberText(p.rate) + "% per month.  " +
           "Find the monthly finance charge.";
}

void OpenEndCredit::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText());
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

void Open_End_Credit_and_Charge_Cards_RunLesson() {
    OpenEndCredit lesson;
    RunLesson(lesson);
}
