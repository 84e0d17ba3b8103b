// Personal income tax: the tables word for word, every seed's problem of
// both filing statuses against an exact computation from the amounts the
// statement shows (each distractor the tax under a named mistake), the
// schedule's worked numbers, and the tax form of a
// worked solution as the lesson panel shows it.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/printlog.h"
#include "lessons/taxes_insurance/personal_income_tax.h"
#include "platform/authoring.h"
#include "runner/answers.h"
#include "runner/choices.h"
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

namespace {
const char* const kPeople[11][3] = {{"", "", ""},
                                    {"Jorge", "he", "his"},
                                    {"Manny", "he", "his"},
                                    {"Maria", "she", "her"},
                                    {"Joanne", "she", "her"},
                                    {"Stefan", "he", "his"},
                                    {"David", "he", "his"},
                                    {"Victor", "he", "his"},
                                    {"Ivy", "she", "her"},
                                    {"Rita", "she", "her"},
                                    {"Helen", "she", "her"}};
const char* const kLast[11] = {"",      "Molina", "Vega",  "Olivera", "Barrett", "Cheng",
                               "Rossi", "Page",   "Waite", "Nelson",  "Baker"};
// floor, ceiling, base tax, rate in percent, as the schedules print them.
const char* const kSingle[5][4] = {{"0", "22750", "0", "15"},
                                   {"22750", "55100", "3412.5", "28"},
                                   {"55100", "115000", "12470.5", "31"},
                                   {"115000", "250000", "31039.5", "36"},
                                   {"250000", "999999", "79639.5", "39.6"}};
const char* const kMarried[5][4] = {{"0", "38000", "0", "15"},
                                    {"38000", "91850", "5700", "28"},
                                    {"91850", "140000", "20778", "31"},
                                    {"140000", "250000", "35704.5", "36"},
                                    {"250000", "999999", "75304.5", "39.6"}};
const int kRangesSingle[4][4] = {{1000, 1200, 1700, 1900},
                                 {500, 600, 1100, 1300},
                                 {1000, 1200, 1600, 1800},
                                 {300, 500, 400, 600}};
const int kRangesMarried[4][4] = {{1600, 1900, 2000, 2400},
                                  {1200, 1500, 1700, 1800},
                                  {1600, 1900, 2000, 2400},
                                  {700, 800, 700, 900}};

// The tax in cents on a whole-dollar income from the first three brackets
// (a problem reaches two; a mistake may reach the third), with the
// percentage applied to the part above the floor.
std::int64_t taxCents(std::int64_t income, bool single) {
    // Ceiling and first base in cents: the base is the whole first bracket at 15%, so 22750 × 15 =
    // 341250 cents ($3412.50) single and 38000 × 15 = 570000 ($5700) married, matching kSingle and
    // kMarried row two.
    const std::int64_t ceiling = single ? 22750 : 38000, base = single ? 341250 : 570000;
    // The third base carries the second bracket's full width at 28%: single 341250 + 32350 × 28 =
    // 1247050, married 570000 + 53850 × 28 = 2077800, the schedules' 12470.5 and 20778.
    const std::int64_t second = single ? 55100 : 91850, base3 = single ? 1247050 : 2077800;
    // A percent of whole dollars is whole cents, so rate × dollars needs no scaling; the third
    // bracket is reached only by a distractor such as the other status's schedule.
    if (income > second) return base3 + (income - second) * 31;
    // The ceiling itself stays in the first bracket, and both sides agree there. Example: single
    // $30,000 gives 341250 + 7250 × 28 = 544250 cents, the $5442.50 of schedule_data.
    return income <= ceiling ? income * 15 : base + (income - ceiling) * 28;
}
// The taxes of the lowest and the highest taxable income a problem has.
const std::int64_t lowestSingle = taxCents(16950, true), highestSingle = taxCents(43750, true);
// Bounds on any tax a filer of each status can owe. allSeeds checks that each distractor falls
// inside them, using the taxable-income limits it asserts.
const std::int64_t lowestJoint = taxCents(25250, false), highestJoint = taxCents(58850, false);
}  // namespace

// Checks the income tax lesson's tables, every seed's problem and choices, the schedule
// arithmetic, the printed tax form, and the table parser's count check.
class TestTaxesIncomeTax : public QObject {
    Q_OBJECT
private slots:
    // Compares the lesson's 1-based tables, filled by InitData, with the printed strings. Schedule
    // values go through NumberText, so a value must print exactly as written here, e.g. 3412.5
    // rather than 3412.50.
    void tables() {
        PersonalIncomeTax lesson;
        lesson.InitData();
        for (int i = 1; i <= 10; ++i) {
            for (int j = 1; j <= 3; ++j)
                QCOMPARE(lesson.Taxpayers[size_t(i)][size_t(j)], std::string(kPeople[i][j - 1]));
            QCOMPARE(lesson.LastNames[size_t(i)], std::string(kLast[i]));
        }
        for (int b = 1; b <= 5; ++b)
            for (int c = 1; c <= 4; ++c) {
                QCOMPARE(NumberText(lesson.TaxScheduleSingle[size_t(b)][size_t(c)]),
                         std::string(kSingle[b - 1][c - 1]));
                QCOMPARE(NumberText(lesson.TaxScheduleMarried[size_t(b)][size_t(c)]),
                         std::string(kMarried[b - 1][c - 1]));
            }
        // Four deduction kinds, in statement order, each with a low pair (columns 1–2) and a high
        // pair (columns 3–4) of limits.
        for (int k = 1; k <= 4; ++k)
            for (int c = 1; c <= 4; ++c) {
                QCOMPARE(lesson.DeductionRangesSingle[size_t(k)][size_t(c)], kRangesSingle[k - 1][c - 1]);
                QCOMPARE(lesson.DeductionRangesMarried[size_t(k)][size_t(c)], kRangesMarried[k - 1][c - 1]);
            }
    }

    // Each data row restricts allSeeds to the seeds that draw one filing status: 1 for single, 2
    // for married filing jointly.
    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("single") << 1;
        QTest::newRow("married filing jointly") << 2;
    }
    void allSeeds() {
        QFETCH(int, type);
        const bool single = type == 1;
        PersonalIncomeTax lesson;
        lesson.InitData();
        int count = 0, itemised = 0;
        // GenerateProblem draws the filing status itself, so each data row sees only its share of
        // the 32767 seeds. Seeds of the other status are skipped before MakeChoices runs.
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.GenerateProblem(v);
            if (v.ProblemType != type) continue;
            lesson.MakeChoices(v);
            ++count;
            const QByteArray where = "seed " + QByteArray::number(seed);

            // The statement read back.
            const std::string s = lesson.StatementText(type);
            // pos is a cursor that each TextBetween call advances, so the reads below must follow
            // the statement's sentence order. An empty start marker takes the text from pos up to
            // the end marker.
            size_t pos = 0;
            // A single filer always claims one exemption; a married couple's count is read from
            // the statement.
            std::int64_t exemptions = 1;
            std::string pronoun;
            if (single) {
                // A single filer's statement opens with the full name. Any first name may pair
                // with any last name, hence the 10 × 10 search.
                const size_t had = s.find(" had an adjusted gross income of ");
                const std::string name = s.substr(0, had);
                bool known = false;
                for (int i = 1; i <= 10 && !known; ++i)
                    for (int j = 1; j <= 10 && !known; ++j)
                        if (name == std::string(kPeople[i][0]) + " " + kLast[j]) {
                            known = true;
                            pronoun = kPeople[i][1];
                        }
                QVERIFY2(known, where + ": " + name.c_str());
                // The pronoun starts the deductions sentence, so it is capitalised before it is
                // compared.
                pronoun[0] = char(std::toupper(pronoun[0]));
            } else {
                // "The <last name>s are filing jointly" gives the couple's last name without its
                // plural s.
                const std::string last = TextBetween(s, "The ", "s are filing jointly and claim ", pos);
                bool known = false;
                for (int j = 1; j <= 10; ++j) known = known || last == kLast[j];
                QVERIFY2(known, where);
                exemptions = std::stoll(TextBetween(s, "", " exemptions.  They", pos));
                QVERIFY2(exemptions == 4 || exemptions == 5, where);
            }
            const std::int64_t agi = ParseDollars(TextBetween(s, "adjusted gross income of ", " last year.  ", pos));
            const std::string who = single ? pronoun : "They";
            // This only checks that the next sentence starts with the pronoun or "They"; pos does
            // not move, and the next read searches onward for " had deductions of ".
            QVERIFY2(s.compare(pos, who.size(), who) == 0, where);
            std::int64_t d[4];
            d[0] = ParseDollars(TextBetween(s, " had deductions of ", " for state income tax, ", pos));
            d[1] = ParseDollars(TextBetween(s, "", " for property tax, ", pos));
            d[2] = ParseDollars(TextBetween(s, "", " in mortgage interest, and ", pos));
            d[3] = ParseDollars(TextBetween(s, "", " in contributions.", pos));
            // A single filer's statement ends with the exemption sentence; a married couple's ends
            // right after the contributions.
            if (single)
                QCOMPARE(s.substr(pos), "  " + pronoun + " claims one exemption and files as a single person.");
            else
                QCOMPARE(pos, s.size());
            QVERIFY2(single ? agi >= 25000 && agi <= 50000 : agi >= 45000 && agi <= 75000, where);

            // Each deduction in its range, all four from the same column pair.
            const int(*r)[4] = single ? kRangesSingle : kRangesMarried;
            // The state income tax amount tells which pair was drawn, since its low and high
            // ranges do not overlap. All four deductions must then lie in that same pair.
            const bool above = d[0] >= r[0][2];
            std::int64_t total = 0;
            for (int k = 0; k < 4; ++k) {
                const int lo = r[k][above ? 2 : 0], hi = r[k][above ? 3 : 1];
                QVERIFY2(d[k] >= lo && d[k] <= hi, where);
                total += d[k];
            }
            const std::int64_t standard = single ? 3800 : 6350;
            // The pairs straddle the standard deduction. Single: the low pair totals at most 1200
            // + 600 + 1200 + 500 = 3500 and the high pair at least 4800, against 3800. Married: at
            // most 6100 and at least 6400, against 6350. So itemising happens exactly on the high
            // pair.
            QCOMPARE(total > standard, above);
            itemised += above ? 1 : 0;
            const std::int64_t used = std::max(total, standard);
            // Each exemption is worth $2450. Example: married, 59100 − 6850 − 5 × 2450 = 40000,
            // the taxForm couple.
            const std::int64_t taxable = agi - used - 2450 * exemptions;
            // The extremes follow from the ranges: single 25000 − 5600 − 2450 = 16950 and 50000 −
            // 3800 − 2450 = 43750. Married: 45000 − 7500 − 12250 = 25250 and 75000 − 6350 − 9800 =
            // 58850. The key therefore never leaves the first two brackets.
            QVERIFY2(single ? taxable >= 16950 && taxable <= 43750 : taxable >= 25250 && taxable <= 58850, where);
            const std::int64_t tax = taxCents(taxable, single);

            // Choices[1] holds the key, printed with cents; MoneyText takes cents here.
            QVERIFY2(v.Choices[1] == MoneyText(tax, true), where + ": " + v.Choices[1].c_str());
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            // KeyStandsOut reports, as a non-empty string, a way in which the key differs from the
            // other three choices.
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
            // Each distractor is the tax under the slips it is named by,
            // worked here from the statement and the schedules: one on the
            // deductions or on reading the schedule, one on the exemptions,
            // or both ("<the first>, and <the exemptions'>"). A spread one
            // (where no slip lies on a side) is within the type's band and
            // the taxes a filer of the status can owe, its cents of the
            // key's kind.
            const auto taxOn = [&](std::int64_t deductions, std::int64_t count) {
                return taxCents(agi - deductions - 2450 * count, single);
            };
            // Per-bracket floors, bases (cents) and rates let a slip apply a bracket's line to an
            // income outside it. bracketOf uses the same boundary rule as taxCents, so
            // line(bracketOf(t), t) equals taxCents(t).
            const std::int64_t ceiling = single ? 22750 : 38000, second = single ? 55100 : 91850;
            const std::int64_t floors[3] = {0, ceiling, second};
            const std::int64_t bases[3] = {0, single ? 341250 : 570000, single ? 1247050 : 2077800};
            const std::int64_t rates[3] = {15, 28, 31};
            const auto bracketOf = [&](std::int64_t t) { return t <= ceiling ? 0 : t <= second ? 1 : 2; };
            const auto line = [&](int b, std::int64_t t) { return bases[b] + (t - floors[b]) * rates[b]; };
            // The schedule slips on a taxable income (-1 where none applies).
            const std::map<std::string, std::function<std::int64_t(std::int64_t)>> readings = {
                {"schedule of the other filing status", [&](std::int64_t t) { return taxCents(t, !single); }},
                {"bracket below read from the schedule",
                 [&](std::int64_t t) { return bracketOf(t) > 0 ? line(bracketOf(t) - 1, t) : -1; }},
                {"bracket above read from the schedule",
                 [&](std::int64_t t) { return bracketOf(t) < 2 ? line(bracketOf(t) + 1, t) : -1; }},
                {"bracket's rate on the whole taxable income",
                 [&](std::int64_t t) { return bracketOf(t) > 0 ? t * rates[bracketOf(t)] : -1; }},
                {"bracket's rate on the amount over without the base tax", [&](std::int64_t t) {
                     // Drops the base tax. Example: single $30,000 in bracket 1 gives 7250 × 28 =
                     // 203000 cents ($2030.00) in place of $5442.50.
                     return bracketOf(t) > 0 ? (t - floors[bracketOf(t)]) * rates[bracketOf(t)] : -1;
                 }}};
            // The deduction taken under each deduction slip.
            std::map<std::string, std::int64_t> deductionsTaken = {
                {total > standard ? "standard deduction taken for the larger itemised deductions"
                                  : "itemised deductions taken for the larger standard deduction",
                 std::min(total, standard)},
                {"itemised and standard deductions both taken", total + standard},
                {"deductions left out", 0},
                {"standard deduction of the other filing status",
                 std::max(total, single ? std::int64_t(6350) : std::int64_t(3800))}};
            // These names join " left out" and " counted twice" to form the per-deduction slip
            // names. Each result is still compared with the standard deduction, as the lesson
            // takes the larger.
            const char* const kinds[4] = {"state income tax deduction", "property tax deduction", "mortgage interest",
                                          "contributions"};
            for (int k = 0; k < 4; ++k) {
                deductionsTaken[std::string(kinds[k]) + " left out"] = std::max(total - d[k], standard);
                deductionsTaken[std::string(kinds[k]) + " counted twice"] = std::max(total + d[k], standard);
            }
            const std::map<std::string, std::int64_t> exemptionsCounted = {{"one exemption too many", exemptions + 1},
                                                                           {"one exemption too few", exemptions - 1},
                                                                           {"exemptions left out", 0},
                                                                           {"exemptions counted as one", 1},
                                                                           {"the couple's two exemptions only", 2}};
            // The key's cents decide which cent endings a distractor may show.
            const std::int64_t keyCents = tax % 100;
            for (size_t k = 2; k <= 4; ++k) {
                const std::int64_t shown = ParseCents(v.Choices[k]);
                const std::string& name = v.ChoiceMistakes[k];
                // Limits on each distractor: positive; at most 39.6% of AGI (cents × 1000 against
                // dollars × 100 × 396); within a factor 1.35 of the key either way; and within the
                // tax range the status allows.
                QVERIFY2(shown > 0 && shown * 1000 <= agi * 100 * 396 && shown * 100 <= tax * 135 &&
                             shown * 135 >= tax * 100 && shown >= (single ? lowestSingle : lowestJoint) &&
                             shown <= (single ? highestSingle : highestJoint),
                         where + ": " + v.Choices[k].c_str());
                const std::int64_t cents = shown % 100;
                // A distractor's cents must match the key's in divisibility by 5 and by 2, and
                // modulo 4 when the key is not a multiple of 5. Example: key ending .28 allows
                // .04, .08, .12 but not .10 or .30.
                QVERIFY2((cents % 5 == 0) == (keyCents % 5 == 0) && (cents % 2 == 0) == (keyCents % 2 == 0) &&
                             (keyCents % 5 == 0 || cents % 4 == keyCents % 4),
                         where + ": " + v.Choices[k].c_str());
                // A spread choice is named by no slip, so it is checked only by the band and cents
                // tests above.
                if (name == kSpreadChoice) continue;
                const size_t and_ = name.find(", and ");
                // A name is "<deduction or reading slip>, and <exemption slip>", or one slip
                // alone. A lone exemption slip is moved to last, leaving first empty.
                std::string first = name.substr(0, and_), last = and_ == std::string::npos ? "" : name.substr(and_ + 6);
                if (last.empty() && exemptionsCounted.count(first)) std::swap(first, last);
                std::int64_t count = exemptions, deduction = used;
                if (!last.empty()) {
                    QVERIFY2(exemptionsCounted.count(last), where + ": " + name.c_str());
                    count = exemptionsCounted.at(last);
                }
                std::int64_t expected = -1;
                if (first.empty()) {
                    expected = taxOn(deduction, count);
                } else if (const auto it = deductionsTaken.find(first); it != deductionsTaken.end()) {
                    // A deduction slip that lands on the deduction actually used would repeat the
                    // key's deduction, so it is rejected.
                    QVERIFY2(it->second != used, where + ": " + name.c_str());
                    expected = taxOn(it->second, count);
                } else {
                    const auto jt = readings.find(first);
                    QVERIFY2(jt != readings.end(), where + ": " + name.c_str());
                    // Readings act on the taxable income with the right deduction but the slipped
                    // exemption count. A reading that does not apply returns −1, which never
                    // matches, since shown > 0.
                    expected = jt->second(agi - used - 2450 * count);
                }
                QVERIFY2(expected == shown, where + ": " + name.c_str() + " " + v.Choices[k].c_str());
            }

            // The panel's last lines are the taxable-income label with its subtraction, its
            // amount, and at the end the tax in cents.
            const taxins::Solution sol = lesson.BuildSolution(type);
            QCOMPARE(int(sol.steps.size()), 12);
            QCOMPARE(sol.WiperTexts().back(), "The tax is " + MoneyText(tax, true) + ".");
            const auto panel = sol.ArialTexts();
            const auto& taxableLine = panel[panel.size() - 4];
            // Dollar amounts are scaled to cents and printed without cents (false), e.g. $59,100.
            QCOMPARE(taxableLine->text, "Taxable income (" + MoneyText(agi * 100, false) + " - " +
                                            MoneyText(used * 100, false) + " - " +
                                            MoneyText(2450 * exemptions * 100, false) + "):");
            QCOMPARE(panel[panel.size() - 3]->text, MoneyText(taxable * 100, false));
            QCOMPARE(panel.back()->text, MoneyText(tax, true));
        }
        // Each status must take a large share of the 32767 seeds.
        QVERIFY(count > 15000);
        // Itemising wins about three times in four.
        QVERIFY2(itemised > count * 7 / 10 && itemised < count * 8 / 10, QByteArray::number(itemised));
    }

    // Worked cases traced through the schedule. Married $38,001 gives 5700 + 1 × 0.28 = $5700.28.
    // $1,000,999 lies past the top printed ceiling yet still uses the 39.6% bracket: 75304.5 +
    // 750999 × 0.396 = $372,700.10.
    void schedule_data() {
        QTest::addColumn<double>("income");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("tax");
        QTest::newRow("single, $30,000") << 30000.0 << "S"
                                         << "$5442.50";
        QTest::newRow("married, $40,000") << 40000.0 << "M"
                                          << "$6260.00";
        QTest::newRow("single, at the first ceiling") << 22750.0 << "S"
                                                      << "$3412.50";
        QTest::newRow("married, at the first ceiling") << 38000.0 << "M"
                                                       << "$5700.00";
        QTest::newRow("single, first bracket") << 16950.0 << "S"
                                               << "$2542.50";
        QTest::newRow("married, a dollar over the ceiling") << 38001.0 << "M"
                                                            << "$5700.28";
        QTest::newRow("single, third bracket") << 60000.0 << "S"
                                               << "$13,989.50";
        QTest::newRow("above the top ceiling: the top bracket") << 1000999.0 << "M"
                                                                << "$372,700.10";
    }
    // TaxFromSchedule takes whole dollars and a status letter, "S" or "M". The expected text shows
    // a comma only from five-digit dollars up.
    void schedule() {
        QFETCH(double, income);
        QFETCH(QString, status);
        QFETCH(QString, tax);
        PersonalIncomeTax lesson;
        lesson.InitData();
        QCOMPARE(QString::fromStdString(FormatMoneyCents(lesson.TaxFromSchedule(income, status.toStdString()))), tax);
    }

    // A married couple's worked solution: the form's lines at their rows,
    // labels at column 6, amounts flush with the right edge of column 34.
    void taxForm() {
        // The problem is set by hand rather than drawn from a seed, so the printed form's numbers
        // are fixed. deductions[0] is unused, and 2100 + 1750 + 2200 + 800 = 6850.
        PersonalIncomeTax lesson;
        lesson.InitData();
        auto& p = lesson.p;
        p.lastNameText = "Vega";
        p.name = "The Vegas";
        p.filingStatus = "M";
        p.deductions = {0, 2100, 1750, 2200, 800};
        p.TotalDeductions = 6850;
        p.standardDeduction = 6350;
        p.deductionUsed = 6850;
        p.exemptions = 5;
        p.adjustedGrossIncome = 59100;
        p.taxableIncome = PersonalIncomeTax::TaxableIncome(59100, 6850, 5);
        p.tax = lesson.TaxFromSchedule(p.taxableIncome, "M");
        QCOMPARE(p.taxableIncome, 40000.0);
        // The tax works out as 5700 + (40000 − 38000) × 0.28 = 6260.
        QCOMPARE(p.tax, 6260.0);

        // The worked solution runs in example mode; RunWorkedSolution returns every piece of text
        // it printed.
        gModeCode = modeExample;
        const std::vector<PrintedPiece> log = RunWorkedSolution([&](Visit& v) {
            v.ProblemType = 2;
            lesson.WorkedSolution(v);
        });
        // Only pieces printed on the lesson panel count; the wiper box prints to another canvas.
        const plat::Canvas* panel = &LessonWindow().pnlLesson->canvas();
        struct Expect {
            double row;
            std::string label, amount;
        };
        // Character 215 is the multiplication sign in the Latin-1 and Windows-1252 code pages,
        // used between the exemption count and $2450.
        const std::string times(1, char(215));
        const Expect lines[] = {
            {10.7, "Name: The Vegas   Filing Status: Married Filing Jointly", ""},
            {11.6, "Exemptions: 5", ""},
            {12.8, "Adjusted gross income:", "$59,100"},
            {13.7, "Total of deductions:", "$6850"},
            {14.6, "Standard deduction:", "$6350"},
            {15.5, "Larger of standard or total deductions:", "$6850"},
            {16.4, "Total exemptions (5 " + times + " $2450):", "$12,250"},
            {17.3, "Taxable income ($59,100 - $6850 - $12,250):", "$40,000"},
            {18.2, "Tax:", "$6260.00"},
        };
        // Pieces sharing a y form one form line, joined in printing order; left is the first
        // piece's x and right is the furthest piece end.
        for (const Expect& e : lines) {
            const int y = GridY(float(e.row)) + 3;  // rows arrive in single precision
            std::string text;
            int left = -1, right = 0;
            for (const PrintedPiece& piece : log) {
                if (piece.surface != panel || piece.y != y) continue;
                QCOMPARE(piece.color, plat::colors::Black);
                if (left < 0) left = piece.x;
                text += piece.text;
                right = std::max(right, piece.x + piece.width);
            }
            // Every line's label starts at column 6.
            QCOMPARE(left, GridX(6));
            // The label (with the blank printed after it), then the amount.
            QCOMPARE(text, e.label + " " + e.amount);
            // Amounts end on GridX(35), the right edge of column 34, within 2 pixels.
            if (!e.amount.empty()) QVERIFY2(std::abs(right - GridX(35)) <= 2, QByteArray::number(right));
        }
        // Images are saved so the rendered form and wiper can be inspected.
        QVERIFY(LessonWindow().pnlLesson->canvas().image().save(testsupport::artifactPath("income_tax_form.png")));
        QVERIFY(LessonWindow().picWiperBox->canvas().image().save(testsupport::artifactPath("income_tax_wiper.png")));
    }

    // A schedule text that does not give 20 values stops the lesson.
    void scheduleTextCount() {
        // TableValues stops with an AuthoringError when the text holds a different number of
        // values than asked: four given here, 20 asked.
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, taxins::TableValues("0,22750,0,15", 20, "InitData"));
        QCOMPARE(int(taxins::TableValues("0,22750,0,15", 4, "InitData").size()), 4);
    }
};

TESS_TEST_MAIN(TestTaxesIncomeTax)
#include "test_taxes_income_tax.moc"
