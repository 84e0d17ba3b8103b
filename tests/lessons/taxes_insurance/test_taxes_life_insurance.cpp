// Life insurance: the tables word for word, every seed's problem against an
// exact computation from what the statement shows (each distractor the
// premium under the misreading of the rate table it is named by), the
// lesson's worked numbers, and the formula lines of a worked solution.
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
// Row 0 is blank so the rows match the lesson's 1-based InsuredPeople: full name, subject pronoun,
// possessive pronoun.
const char* const kPeopleLifeInsurance[6][3] = {{"", "", ""},
                                                {"Jorge Molina", "he", "his"},
                                                {"Manny Silva", "he", "his"},
                                                {"Maria Vasquez", "she", "her"},
                                                {"Joanne Martin", "she", "her"},
                                                {"Stefan Moore", "he", "his"}};
// Policy names, 1-based, in the order of the rate table's columns.
const char* const kPolicies[5] = {"", "10-Year Term", "Ordinary Life", "20-Pay Life", "20-Year Endowment"};
// Ages 25, 30, 35, 40, 45 by policy type, as printed.
const char* const kRatesLifeInsurance[5][4] = {{"5.77", "13.36", "20.97", "34.11"},
                                               {"6.59", "14.97", "22.6", "34.45"},
                                               {"7.54", "17.44", "25.26", "35.22"},
                                               {"9.13", "20.34", "28.29", "36.42"},
                                               {"10.82", "23.95", "31.38", "38.44"}};
// Each frequency as an adverb for the statement and as an adjective for the final wiper line.
const char* const kFrequencies[5][2] = {{"", ""},
                                        {"annually", "annual"},
                                        {"semi-annually", "semi-annual"},
                                        {"quarterly", "quarterly"},
                                        {"monthly", "monthly"}};
// Share of the annual premium paid at each payment, as printed. Quarterly is 0.26, so four
// payments come to 1.04 of a year's premium.
const char* const kFactors[5] = {"", "1", "0.51", "0.26", "0.0908"};

std::string lower(std::string s) {
    // The cast to unsigned char keeps std::tolower's argument in range for any byte.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The premium (cents) at `rate` (cents per $1000) for `thousands`, paid
// `frequency` times a year by the factor.
std::int64_t premiumAt(std::int64_t thousands, std::int64_t rate, int frequency) {
    // ParseScaled(..., 4) gives the factor in ten-thousandths. Thousands × rate is the annual
    // premium in cents, so one division rounds it. Example: 65 × 1744 × 2600 / 10000 gives 29474,
    // i.e. $294.74.
    return DivRound(thousands * rate * ParseScaled(kFactors[frequency], 4), 10000);
}

// Every named mistake's premium for a problem: the rate of another row
// (five or ten years off) or of another column (next to the policy's, or
// one beyond it), as read from the printed table.
std::map<std::string, std::int64_t> mistakePremiums(std::int64_t thousands, int tableAge, int policy, int frequency,
                                                    bool woman) {
    std::map<std::string, std::int64_t> named;
    // Row (age − 25) / 5 and a 1-based policy column give the rate in cents per $1000.
    const auto rateOf = [](int age, int column) {
        return ParseScaled(kRatesLifeInsurance[(age - 25) / 5][column - 1], 2);
    };
    // Row offsets from the table age. The ±5 misreadings are named differently for a woman and for
    // a man; the ±10 ones are the same for both.
    const std::pair<int, std::string> rows[] = {
        {-5, woman ? "the rate of the age five years younger" : "three years taken off a man's age"},
        {5, woman ? "three years not taken off a woman's age" : "the rate of the age five years older"},
        {-10, "the rate of the age ten years younger"},
        {10, "the rate of the age ten years older"}};
    // Offsets leaving the printed rows 25–45 produce no mistake, so old or young table ages have
    // fewer row misreadings.
    for (const auto& [offset, name] : rows)
        if (tableAge + offset >= 25 && tableAge + offset <= 45)
            named[name] = premiumAt(thousands, rateOf(tableAge + offset, policy), frequency);
    // Columns up to two away from the policy's, limited to the four printed columns.
    for (int column : {policy - 2, policy - 1, policy + 1, policy + 2})
        if (column >= 1 && column <= 4)
            named["the rate of the " + lower(kPolicies[column]) + " column"] =
                premiumAt(thousands, rateOf(tableAge, column), frequency);
    return named;
}
}  // namespace

// Checks the life insurance lesson's tables, every seed's premium and named distractors, and one
// quarterly worked solution as printed.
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
        // LifeRates is indexed by age. Only ages that are multiples of 5 hold printed rates; the
        // others must be zero.
        for (int age = 25; age <= 45; ++age)
            for (int t = 1; t <= 4; ++t) {
                const double rate = lesson.LifeRates[size_t(age)][size_t(t)];
                if (age % 5 == 0)
                    QCOMPARE(NumberText(rate), std::string(kRatesLifeInsurance[(age - 25) / 5][t - 1]));
                else
                    QCOMPARE(rate, 0.0);
            }
    }

    // Every seed is checked; this lesson has a single problem type.
    void allSeeds() {
        LifeInsurance lesson;
        lesson.InitData();
        int women = 0;
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            const QByteArray where = "seed " + QByteArray::number(seed);
            QCOMPARE(v.ProblemType, 1);

            // The statement read back.
            const std::string s = lesson.StatementText();
            // pos advances through the statement sentence by sentence, so the reads must follow
            // its order.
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
            // The article is read before the policy name and checked afterwards: "an" only before
            // ordinary life.
            const std::string article = TextBetween(s, "", " ", pos);
            const std::string policyName = TextBetween(s, "", " policy with a face value of ", pos);
            int policy = 0;
            for (int t = 1; t <= 4; ++t)
                if (policyName == lower(kPolicies[t])) policy = t;
            QVERIFY2(policy > 0, where + ": " + policyName.c_str());
            QCOMPARE(article, std::string(policy == 2 ? "an" : "a"));
            // The face value is parsed in cents and cut to whole dollars.
            const std::int64_t face = ParseCents(TextBetween(s, "", ".  If premiums will be paid ", pos)) / 100;
            const std::string adverb = TextBetween(s, "", ", what is the amount of each premium?", pos);
            // Nothing may follow the question.
            QCOMPARE(pos, s.size());
            int frequency = 0;
            for (int f = 1; f <= 4; ++f)
                if (adverb == kFrequencies[f][0]) frequency = f;
            QVERIFY2(frequency > 0, where);
            // The face is a multiple of $5000, so face / 1000 below is exact.
            QVERIFY2(face >= 40000 && face <= 80000 && face % 5000 == 0, where);

            // A woman's rate comes from the row three years below her age.
            const int tableAge = age - (woman ? 3 : 0);
            // The table age must land on a printed row: a man's age is a multiple of 5, a woman's
            // such a multiple plus 3.
            QVERIFY2(tableAge >= 25 && tableAge <= 45 && tableAge % 5 == 0, where);
            const std::int64_t rate =
                ParseScaled(kRatesLifeInsurance[(tableAge - 25) / 5][policy - 1], 2);  // cents per $1000
            const std::int64_t annual = face / 1000 * rate;                            // cents
            const std::int64_t factor = ParseScaled(kFactors[frequency], 4);
            // The annual premium is exact in cents, so the factor is applied with a single
            // rounding.
            const std::int64_t premium = DivRound(annual * factor, 10000);
            QVERIFY2(v.Choices[1] == MoneyText(premium, true), where + ": " + v.Choices[1].c_str());
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
            // Each distractor is the premium the misreading it is named by
            // gives, within 2.6 times the key either way; beside a key in
            // whole dollars, one may be shown rounded to the dollar, and
            // beside a key in cents where every misreading gives whole
            // dollars, one gives way to a value in cents within a fifth of
            // the key.
            const std::map<std::string, std::int64_t> named =
                mistakePremiums(face / 1000, tableAge, policy, frequency, woman);
            // inBand keeps a value within 2.6 times the key either way (c ≥ premium / 2.6 and c ≤
            // premium × 2.6).
            const auto inBand = [premium](std::int64_t c) { return c * 26 >= premium * 10 && c * 10 <= premium * 26; };
            const std::string rounded = ", the premium rounded to the dollar";
            std::array<int, 2> kinds{};  // shown: [misread rows, misread columns]
            int spread = 0;
            for (size_t k = 2; k <= 4; ++k) {
                std::string name = v.ChoiceMistakes[k];
                const std::int64_t shown = ParseCents(v.Choices[k]);
                // A spread choice appears only beside a key with cents. Its own value has cents
                // and lies between 5/6 and 6/5 of the key.
                if (name == kSpreadChoice) {
                    ++spread;
                    QVERIFY2(premium % 100 != 0 && shown % 100 != 0 && shown * 5 <= premium * 6 &&
                                 shown * 6 >= premium * 5,
                             where + ": " + v.Choices[k].c_str());
                    continue;
                }
                // The rounding suffix is allowed only beside a whole-dollar key; it is stripped so
                // the rest can be looked up.
                const bool wasRounded = name.size() > rounded.size() && name.ends_with(rounded);
                if (wasRounded) {
                    QVERIFY2(premium % 100 == 0, where + ": " + name.c_str());
                    name.resize(name.size() - rounded.size());
                }
                const auto m = named.find(name);
                // Rounding to the dollar adds 50 cents and truncates: 29474 becomes 29500.
                QVERIFY2(m != named.end() && inBand(m->second) &&
                             (wasRounded ? (m->second + 50) / 100 * 100 : m->second) == shown,
                         where + ": " + name.c_str() + " " + v.Choices[k].c_str());
                // Counts shown distractors by kind: index 0 for rows, 1 for columns.
                ++kinds[name.ends_with(" column") ? 1 : 0];
            }
            // A misread row keeps the key's column, a misread column its row:
            // wherever some set of misread rows and columns both gives the
            // key its rank, the set holds both (three of one kind would leave
            // a student who finds the other mark the key alone).
            std::array<std::set<std::int64_t>, 4> belowAbove{};  // rows below, above; columns below, above
            // Distinct in-band misread values that differ from the key, split by kind and by side
            // of the key.
            for (const auto& [name, cents] : named)
                if (cents != premium && inBand(cents))
                    belowAbove[(name.ends_with(" column") ? 2 : 0) + (cents > premium ? 1 : 0)].insert(cents);
            int below = 0;
            // below is how many shown distractors lie under the key; the rest lie above.
            for (size_t k = 2; k <= 4; ++k) below += ParseCents(v.Choices[k]) < premium ? 1 : 0;
            bool mixedFits = false;
            // Tries each split of the below and above slots between rows and columns that uses one
            // or two rows and takes no more values than each side and kind offers.
            for (int rowsBelow = 0; rowsBelow <= below; ++rowsBelow)
                for (int rowsAbove = 0; rowsAbove <= 3 - below; ++rowsAbove) {
                    const int rowCount = rowsBelow + rowsAbove;
                    mixedFits = mixedFits || (rowCount >= 1 && rowCount <= 2 &&
                                              rowsBelow <= int(belowAbove[0].size()) &&
                                              rowsAbove <= int(belowAbove[1].size()) &&
                                              below - rowsBelow <= int(belowAbove[2].size()) &&
                                              3 - below - rowsAbove <= int(belowAbove[3].size()));
                }
            // When a mixed set was possible and no spread choice took a slot, both kinds must be
            // shown.
            if (mixedFits && spread == 0)
                QVERIFY2(kinds[0] >= 1 && kinds[1] >= 1, where + ": " + v.ChoiceMistakes[2].c_str() + "; " +
                                                             v.ChoiceMistakes[3].c_str() + "; " +
                                                             v.ChoiceMistakes[4].c_str());
            const taxins::Solution sol = lesson.BuildSolution();
            const auto wiper = sol.WiperTexts();
            // Annual payment has two fewer steps, since no factor step follows the annual premium.
            QCOMPARE(int(sol.steps.size()), frequency == 1 ? 8 : 10);
            QCOMPARE(wiper.back(), "The " + std::string(kFrequencies[frequency][1]) + " premium is " +
                                       MoneyText(premium, true) + ".");
            // The rate appears as the table's printed text between the wiper's markers, not as
            // formatted money.
            QCOMPARE(wiper[3], "The annual rate per $1000 for " + article + " " + policyName + " policy, for a " +
                                   std::to_string(tableAge) + " year old, is \\r" +
                                   kRatesLifeInsurance[(tableAge - 25) / 5][policy - 1] + "\\z.");
            const auto panel = sol.ArialTexts();
            QCOMPARE(panel[5]->text, MoneyText(rate, true));
            QCOMPARE(panel[6]->text, "  =  " + MoneyText(annual, true));
        }
        // About half the seeds should draw a woman.
        QVERIFY(women > 10000 && women < 16000);
    }

    // Maria Vasquez, 38: an ordinary life policy of $65,000 paid quarterly.
    // The annual premium is rounded before the factor: 1133.60, then 294.74.
    void quarterlyExample() {
        LifeInsurance lesson;
        lesson.InitData();
        // Seeds until the lesson draws the example's problem.
        int seed = 0;
        // Searches the seeds for person 3, table age 35 (age 38, as she is a woman), $65,000,
        // ordinary life, paid quarterly.
        for (; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.GenerateProblem(v);
            const auto& p = lesson.p;
            if (p.person == 3 && p.tableAge == 35 && p.faceValue == 65000 && p.policy == 2 && p.frequency == 3) break;
        }
        // Fails if no seed draws this problem.
        QVERIFY(seed <= 32766);
        QCOMPARE(lesson.StatementText(),
                 std::string("Maria Vasquez is 38 years old.  She wants to buy an ordinary life policy with a face "
                             "value of $65,000.  If premiums will be paid quarterly, what is the amount of each "
                             "premium?"));
        // 65 × 17.44 = 1133.60, then 1133.60 × 0.26 = 294.736, shown as $294.74.
        QCOMPARE(FormatMoneyCents(lesson.p.annualPremium), std::string("$1133.60"));
        QCOMPARE(FormatMoneyCents(lesson.p.premium), std::string("$294.74"));

        gModeCode = modeExample;
        const std::vector<PrintedPiece> log = RunWorkedSolution([&](Visit& v) {
            v.ProblemType = 1;
            lesson.WorkedSolution(v);
        });
        // LinesByY groups the panel's printed pieces into lines by y; LineStarting finds a line by
        // its opening text and reports its y.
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
        // The thousands and annual lines start at the same x as the formula line.
        QCOMPARE(thousands->x, formula->x);
        QCOMPARE(annual->x, formula->x);
        // Rows at whole grid lines sit 3 pixels below the grid, the fractional rows 2.5, hence the
        // 1-pixel tolerance.
        QCOMPARE(yFormula, GridY(11) + 3);
        QCOMPARE(yThousands, GridY(12.5) + 3);
        QVERIFY(std::abs(yAnnual - (GridY(13.8) + 2.5)) <= 1);
        QCOMPARE(TrimEnd(quarterly->text), "Quarterly premium  =  $1133.60 " + times + " 0.26 = $294.74");
        QVERIFY(std::abs(yQuarterly - (GridY(16) + 2.5)) <= 1);
        // Images are saved for inspecting the rendered wiper and panel.
        QVERIFY(
            LessonWindow().picWiperBox->canvas().image().save(testsupport::artifactPath("life_insurance_wiper.png")));
        QVERIFY(LessonWindow().pnlLesson->canvas().image().save(testsupport::artifactPath("life_insurance_panel.png")));
    }
};

TESS_TEST_MAIN(TestTaxesLifeInsurance)
#include "test_taxes_life_insurance.moc"
