// Life insurance: the tables word for word, every seed's problem against an
// exact computation from what the statement shows (each distractor the
// premium under the mistake it is named by), the lesson's worked numbers, and the
// formula lines of a worked solution.
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/printlog.h"
#include "lessons/taxes_insurance/life_insurance.h"
#include "runner/answers.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/section.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/panel_lines.h"
#include "support/testmain.h"
#include "support/worked_run.h"

using namespace buyingcheck;
using testsupport::LinesByY;
using testsupport::LineStarting;

namespace {
const char* const kPeopleLifeInsurance[6][3] = {{"", "", ""},
                                                {"Jorge Molina", "he", "his"},
                                                {"Manny Silva", "he", "his"},
                                                {"Maria Vasquez", "she", "her"},
                                                {"Joanne Martin", "she", "her"},
                                                {"Stefan Moore", "he", "his"}};
const char* const kPolicies[5] = {"", "10-Year Term", "Ordinary Life", "20-Pay Life", "20-Year Endowment"};
// Ages 25, 30, 35, 40, 45 by policy type, as printed.
const char* const kRatesLifeInsurance[5][4] = {{"5.77", "13.36", "20.97", "34.11"},
                                               {"6.59", "14.97", "22.6", "34.45"},
                                               {"7.54", "17.44", "25.26", "35.22"},
                                               {"9.13", "20.34", "28.29", "36.42"},
                                               {"10.82", "23.95", "31.38", "38.44"}};
const char* const kFrequencies[5][2] = {{"", ""},
                                        {"annually", "annual"},
                                        {"semi-annually", "semi-annual"},
                                        {"quarterly", "quarterly"},
                                        {"monthly", "monthly"}};
const char* const kFactors[5] = {"", "1", "0.51", "0.26", "0.0908"};

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The premium (cents) at `rate` (cents per $1000) for `thousands`, paid
// `frequency` times a year by the factor.
std::int64_t premiumAt(std::int64_t thousands, std::int64_t rate, int frequency) {
    return DivRound(thousands * rate * ParseScaled(kFactors[frequency], 4), 10000);
}

// Every named mistake's premiums for a problem: the rate of another row or
// column, or of both.
std::map<std::string, std::set<std::int64_t>> mistakePremiums(std::int64_t thousands, int tableAge, int policy,
                                                              int frequency, bool woman) {
    std::map<std::string, std::set<std::int64_t>> named;
    const auto rateOf = [](int age, int column) {
        return ParseScaled(kRatesLifeInsurance[(age - 25) / 5][column - 1], 2);
    };
    const std::pair<int, std::string> rows[] = {
        {-5, woman ? "the rate of the age five years younger" : "three years taken off a man's age"},
        {5, woman ? "three years not taken off a woman's age" : "the rate of the age five years older"},
        {-10, "the rate of the age ten years younger"},
        {10, "the rate of the age ten years older"}};
    for (const auto& [offset, name] : rows)
        if (tableAge + offset >= 25 && tableAge + offset <= 45)
            named[name].insert(premiumAt(thousands, rateOf(tableAge + offset, policy), frequency));
    for (int column : {policy - 1, policy + 1}) {
        if (column < 1 || column > 4) continue;
        const std::string columnName = "the rate of the " + lower(kPolicies[column]) + " column";
        named[columnName].insert(premiumAt(thousands, rateOf(tableAge, column), frequency));
        for (const auto& [offset, name] : rows)
            if (tableAge + offset >= 25 && tableAge + offset <= 45)
                named[name + ", and " + columnName].insert(
                    premiumAt(thousands, rateOf(tableAge + offset, column), frequency));
    }
    return named;
}
}  // namespace

class TestTaxesLifeInsurance : public QObject {
    Q_OBJECT
private slots:
    void tables() {
        LifeInsurance lesson;
        lesson.InitData();
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 3; ++j)
                QCOMPARE(lesson.InsuredPeople[size_t(i)][size_t(j)], std::string(kPeopleLifeInsurance[i][j - 1]));
        for (int t = 1; t <= 4; ++t) {
            QCOMPARE(lesson.PolicyNames[size_t(t)], std::string(kPolicies[t]));
            QCOMPARE(lesson.PaymentFrequencies[size_t(t)][1], std::string(kFrequencies[t][0]));
            QCOMPARE(lesson.PaymentFrequencies[size_t(t)][2], std::string(kFrequencies[t][1]));
            QCOMPARE(NumberText(lesson.PremiumFactors[size_t(t)]), std::string(kFactors[t]));
        }
        for (int age = 25; age <= 45; ++age)
            for (int t = 1; t <= 4; ++t) {
                const double rate = lesson.LifeRates[size_t(age)][size_t(t)];
                if (age % 5 == 0)
                    QCOMPARE(NumberText(rate), std::string(kRatesLifeInsurance[(age - 25) / 5][t - 1]));
                else
                    QCOMPARE(rate, 0.0);
            }
    }

    void allSeeds() {
        LifeInsurance lesson;
        lesson.InitData();
        int women = 0, spread = 0;
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            const QByteArray where = "seed " + QByteArray::number(seed);
            QCOMPARE(v.ProblemType, 1);

            // The statement read back.
            const std::string s = lesson.StatementText();
            size_t pos = 0;
            const std::string name = TextBetween(s, "", " is ", pos);
            int person = 0;
            for (int i = 1; i <= 5; ++i)
                if (name == kPeopleLifeInsurance[i][0]) person = i;
            QVERIFY2(person > 0, where);
            const int age = std::stoi(TextBetween(s, "", " years old.  ", pos));
            const std::string pronoun = TextBetween(s, "", " wants to buy ", pos);
            QVERIFY2(pronoun == "He" || pronoun == "She", where);
            const bool woman = pronoun == "She";
            women += woman ? 1 : 0;
            const std::string article = TextBetween(s, "", " ", pos);
            const std::string policyName = TextBetween(s, "", " policy with a face value of ", pos);
            int policy = 0;
            for (int t = 1; t <= 4; ++t)
                if (policyName == lower(kPolicies[t])) policy = t;
            QVERIFY2(policy > 0, where + ": " + policyName.c_str());
            QCOMPARE(article, std::string(policy == 2 ? "an" : "a"));
            const std::int64_t face = ParseCents(TextBetween(s, "", ".  If premiums will be paid ", pos)) / 100;
            const std::string adverb = TextBetween(s, "", ", what is the amount of each premium?", pos);
            QCOMPARE(pos, s.size());
            int frequency = 0;
            for (int f = 1; f <= 4; ++f)
                if (adverb == kFrequencies[f][0]) frequency = f;
            QVERIFY2(frequency > 0, where);
            QVERIFY2(face >= 40000 && face <= 80000 && face % 5000 == 0, where);

            // A woman's rate comes from the row three years below her age.
            const int tableAge = age - (woman ? 3 : 0);
            QVERIFY2(tableAge >= 25 && tableAge <= 45 && tableAge % 5 == 0, where);
            const std::int64_t rate =
                ParseScaled(kRatesLifeInsurance[(tableAge - 25) / 5][policy - 1], 2);  // cents per $1000
            const std::int64_t annual = face / 1000 * rate;                            // cents
            const std::int64_t factor = ParseScaled(kFactors[frequency], 4);
            const std::int64_t premium = DivRound(annual * factor, 10000);
            QVERIFY2(v.Choices[1] == MoneyText(premium, true), where + ": " + v.Choices[1].c_str());
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
            // Each distractor is the premium its slip or slips give; a
            // spread one lies beside the key, within a fifth of it (to the
            // dollar, against a key in whole dollars).
            const std::map<std::string, std::set<std::int64_t>> named =
                mistakePremiums(face / 1000, tableAge, policy, frequency, woman);
            for (size_t k = 2; k <= 4; ++k) {
                const std::int64_t shown = ParseCents(v.Choices[k]);
                const std::string& name = v.ChoiceMistakes[k];
                if (name == "spread") {
                    ++spread;
                    QVERIFY2(shown * 5 <= (premium + 100) * 6 && (shown + 100) * 6 >= premium * 5,
                             where + ": " + v.Choices[k].c_str());
                    continue;
                }
                const auto m = named.find(name);
                QVERIFY2(m != named.end() && m->second.count(shown),
                         where + ": " + name.c_str() + " " + v.Choices[k].c_str());
            }
            // A misread row or column alone keeps one of the key's two
            // marks (its row, its column), a pair or a spread value none:
            // wherever single misreadings of both kinds can give the key
            // its rank, the set is two of one kind and one of the other
            // (but for a value spread beside a key in whole dollars, or
            // not, where the misreadings drawn are all written unlike it).
            std::array<std::array<int, 2>, 2> singles{};  // [row, column][below, above]
            for (const auto& [slip, premiums] : named)
                if (slip.find(", and ") == std::string::npos)
                    ++singles[slip.find(" column") != std::string::npos ? 1 : 0][*premiums.begin() > premium ? 1 : 0];
            std::array<std::array<int, 2>, 2> shownKinds{};
            int below = 0, others = 0, writtenLikeKey = 0;
            for (size_t k = 2; k <= 4; ++k) {
                const std::string& name = v.ChoiceMistakes[k];
                const std::int64_t shown = ParseCents(v.Choices[k]);
                const bool under = shown < premium;
                below += under ? 1 : 0;
                const bool likeKey = (shown % 100 == 0) == (premium % 100 == 0);
                if (name == "spread" && likeKey && writtenLikeKey == 0 && k == 4) continue;
                writtenLikeKey += likeKey ? 1 : 0;
                if (name == "spread" || name.find(", and ") != std::string::npos)
                    ++others;
                else
                    ++shownKinds[name.find(" column") != std::string::npos ? 1 : 0][under ? 0 : 1];
            }
            bool mixedFits = false;
            for (int rowsBelow = 0; rowsBelow <= below; ++rowsBelow)
                for (int rowsAbove = 0; rowsAbove <= 3 - below; ++rowsAbove) {
                    const int rows = rowsBelow + rowsAbove, columns = 3 - rows;
                    mixedFits = mixedFits || (rows >= 1 && columns >= 1 && rowsBelow <= singles[0][0] &&
                                              rowsAbove <= singles[0][1] && below - rowsBelow <= singles[1][0] &&
                                              3 - below - rowsAbove <= singles[1][1]);
                }
            const int rowsShown = shownKinds[0][0] + shownKinds[0][1];
            const int singlesShown = rowsShown + shownKinds[1][0] + shownKinds[1][1];
            if (mixedFits)
                QVERIFY2(others == 0 && rowsShown >= 1 && (singlesShown == 2 || rowsShown <= 2),
                         where + ": " + v.ChoiceMistakes[2].c_str() + "; " + v.ChoiceMistakes[3].c_str() + "; " +
                             v.ChoiceMistakes[4].c_str());
            const taxins::Solution sol = lesson.BuildSolution();
            const auto wiper = sol.WiperTexts();
            QCOMPARE(int(sol.steps.size()), frequency == 1 ? 8 : 10);
            QCOMPARE(wiper.back(), "The " + std::string(kFrequencies[frequency][1]) + " premium is " +
                                       MoneyText(premium, true) + ".");
            QCOMPARE(wiper[3], "The annual rate per $1000 for " + article + " " + policyName + " policy, for a " +
                                   std::to_string(tableAge) + " year old, is \\r" +
                                   kRatesLifeInsurance[(tableAge - 25) / 5][policy - 1] + "\\z.");
            const auto panel = sol.ArialTexts();
            QCOMPARE(panel[5]->text, MoneyText(rate, true));
            QCOMPARE(panel[6]->text, "  =  " + MoneyText(annual, true));
        }
        QVERIFY(women > 10000 && women < 16000);
        // Values are spread only where the table's edges leave a side of
        // the key without slips.
        QVERIFY2(spread < 32767 * 3 / 10, QByteArray::number(spread));
    }

    // Maria Vasquez, 38: an ordinary life policy of $65,000 paid quarterly.
    // The annual premium is rounded before the factor: 1133.60, then 294.74.
    void quarterlyExample() {
        LifeInsurance lesson;
        lesson.InitData();
        // Seeds until the lesson draws the example's problem.
        int seed = 0;
        for (; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.GenerateProblem(v);
            const auto& p = lesson.p;
            if (p.person == 3 && p.tableAge == 35 && p.faceValue == 65000 && p.policy == 2 && p.frequency == 3) break;
        }
        QVERIFY(seed <= 32766);
        QCOMPARE(lesson.StatementText(),
                 std::string("Maria Vasquez is 38 years old.  She wants to buy an ordinary life policy with a face "
                             "value of $65,000.  If premiums will be paid quarterly, what is the amount of each "
                             "premium?"));
        QCOMPARE(FormatMoneyCents(lesson.p.annualPremium), std::string("$1133.60"));
        QCOMPARE(FormatMoneyCents(lesson.p.premium), std::string("$294.74"));

        gModeCode = modeExample;
        const std::vector<PrintedPiece> log = RunWorkedSolution([&](Visit& v) {
            v.ProblemType = 1;
            lesson.WorkedSolution(v);
        });
        const auto lines = LinesByY(log, &LessonWindow().pnlLesson->canvas());
        const std::string times(1, char(215));
        int yFormula = 0, yThousands = 0, yAnnual = 0, yQuarterly = 0;
        const auto* formula = LineStarting(lines, "=", &yFormula);
        const auto* thousands = LineStarting(lines, "=  65", &yThousands);
        const auto* annual = LineStarting(lines, "=  $1133.60", &yAnnual);
        const auto* quarterly = LineStarting(lines, "Quarterly premium", &yQuarterly);
        QVERIFY(formula && thousands && annual && quarterly);
        QCOMPARE(TrimEnd(formula->text), "  =   " + std::string("  ") + times + "  Rate per $1000");
        QCOMPARE(TrimEnd(thousands->text), "  =  65  " + times + "   $17.44");
        QCOMPARE(thousands->x, formula->x);
        QCOMPARE(annual->x, formula->x);
        QCOMPARE(yFormula, GridY(11) + 3);
        QCOMPARE(yThousands, GridY(12.5) + 3);
        QVERIFY(std::abs(yAnnual - (GridY(13.8) + 2.5)) <= 1);
        QCOMPARE(TrimEnd(quarterly->text), "Quarterly premium  =  $1133.60 " + times + " 0.26 = $294.74");
        QVERIFY(std::abs(yQuarterly - (GridY(16) + 2.5)) <= 1);
        QVERIFY(
            LessonWindow().picWiperBox->canvas().image().save(testsupport::artifactPath("life_insurance_wiper.png")));
        QVERIFY(LessonWindow().pnlLesson->canvas().image().save(testsupport::artifactPath("life_insurance_panel.png")));
    }
};

TESS_TEST_MAIN(TestTaxesLifeInsurance)
#include "test_taxes_life_insurance.moc"
