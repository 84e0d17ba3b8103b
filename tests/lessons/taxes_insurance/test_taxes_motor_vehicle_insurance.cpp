// Motor vehicle insurance: the premium tables cell by cell against a copy
// typed from the printed tables, every seed's problem of both types against
// an exact computation from what the statement shows (the distractors
// premiums of other limits), the lesson's worked numbers, the summary box of
// a worked solution as the lesson panel shows it, and the concept
// paragraphs at their rows.
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <cstring>
#include <string>
#include <vector>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/printlog.h"
#include "lessons/taxes_insurance/motor_vehicle_insurance.h"
#include "platform/random.h"
#include "runner/answers.h"
#include "runner/choices.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/section.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/testmain.h"

using namespace buyingcheck;

namespace {
// Rows are 1-based to match the lesson's `Drivers` table, with row 0 left blank. Each row holds
// the name, subject pronoun and possessive, so `tables()` compares `kDrivers[d][j - 1]` with
// `lesson.Drivers[d][j]`.
const char* const kDrivers[6][3] = {{"", "", ""},
                                    {"Jorge", "he", "his"},
                                    {"Manny", "he", "his"},
                                    {"Maria", "she", "her"},
                                    {"Joanne", "she", "her"},
                                    {"Stefan", "he", "his"}};
// Slot 0 is blank and never compared by `indexOf`, which starts at 1, so a limits text read back
// from a statement maps to 1..5 and an unknown text to 0. The premium column is that index minus
// 1.
const char* const kLimits[6] = {"", "15/30", "25/50", "50/100", "100/300", "250/500"};
// The same 1-based layout for the four property damage limits. Index 1..4 selects column 0..3 of
// `kDamage`.
const char* const kDamageLimits[5] = {"", "$10,000", "$25,000", "$50,000", "$100,000"};

// The premium tables as printed: rows territory 1..4.
const int kLiability[4][5] = {{147, 162, 183, 208, 225},
                              {87, 96, 108, 123, 133},
                              {236, 260, 294, 334, 360},
                              {154, 169, 191, 217, 234}};
// Rows are territories 1..4 and columns are the property damage limits in `kDamageLimits` order.
const int kDamage[4][4] = {{58, 63, 67, 73}, {34, 39, 46, 54}, {89, 104, 115, 128}, {56, 71, 82, 94}};
// Territory x age group 1..6 x symbol 6, 7, 8.
const int kComprehensive[4][6][3] = {
    {{29, 32, 45}, {25, 28, 41}, {25, 28, 41}, {22, 26, 38}, {22, 26, 38}, {17, 22, 32}},
    {{13, 14, 20}, {11, 12, 18}, {11, 12, 18}, {10, 12, 17}, {10, 12, 17}, {8, 10, 14}},
    {{35, 39, 54}, {30, 33, 45}, {30, 33, 45}, {26, 32, 46}, {26, 32, 46}, {21, 26, 39}},
    {{21, 23, 33}, {18, 20, 29}, {18, 20, 29}, {16, 19, 27}, {16, 19, 27}, {13, 16, 23}}};
// Same layout as `kComprehensive`: the symbol column is `symbol - 6`, so symbol 8 is column 2. Age
// groups 2 and 3 carry equal rows, as do 4 and 5.
const int kCollision[4][6][3] = {
    {{123, 135, 154}, {105, 117, 141}, {105, 117, 141}, {86, 98, 117}, {86, 98, 117}, {62, 80, 98}},
    {{59, 65, 74}, {50, 56, 68}, {50, 56, 68}, {41, 47, 56}, {41, 47, 56}, {30, 38, 47}},
    {{115, 127, 144}, {98, 109, 132}, {98, 109, 132}, {81, 92, 109}, {81, 92, 109}, {58, 75, 92}},
    {{67, 74, 84}, {57, 64, 77}, {57, 64, 77}, {47, 54, 64}, {47, 54, 64}, {34, 44, 54}}};
// One premium per territory, compared against the lesson's value as a double.
const int kUninsured[4] = {33, 24, 38, 35};
// Under 21, 21 and over x with, without driver's training; in hundredths.
const int kFactorsMotorVehicleInsurance[2][2] = {{155, 175}, {115, 140}};
// The same factors as the lesson's `NumberText` prints them ("1.4", not "1.40"), so `tables()`
// compares text rather than floating-point values.
const char* const kFactorTexts[2][2] = {{"1.55", "1.75"}, {"1.15", "1.4"}};

// Linear search over slots 1..n. It returns 0 when nothing matches, which the range check in
// `allSeeds` then reports as a failure.
int indexOf(const char* const* texts, int n, const std::string& s) {
    for (int i = 1; i <= n; ++i)
        if (s == texts[i]) return i;
    return 0;
}
// Accepts digits only and returns -1 for an empty string or any other character, sign included. A
// misread piece of a statement then fails the range checks instead of being parsed loosely by
// `stoi`.
int number(const std::string& s) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(s);
}

// Runs the worked solution of the lesson's current problem, every pause
// passed at once, and returns what it printed.
std::vector<PrintedPiece> runSolutionMotorVehicleInsurance(MotorVehicleInsurance& lesson, int type,
                                                           int* pauses = nullptr) {
    // Starts from a cleared panel, so the pixel checks made after a run see only what this
    // solution drew.
    LessonWindow().pnlLesson->canvas().cls();
    gAnimSpeedUnit = 0;
    gNoStepDelays = true;  // the wipes' frames without their delays
    int count = 0;
    // Each `Pause` wait is counted and answered by setting `gContinueFlag`, so the script
    // continues without input. Other wait kinds are left alone.
    SetScriptWaitStep([&count](ScriptWait kind) {
        if (kind == ScriptWait::Pause) {
            ++count;
            gContinueFlag = 1;
        }
    });
    // The worked solution runs in example mode.
    gModeCode = modeExample;
    std::vector<PrintedPiece> log;
    Visit v;
    v.ProblemType = type;
    {
        // Pieces are collected into `log` only while this scope lives. The braces end the capture
        // before the wait hook is removed.
        PrintLogScope scope(log);
        lesson.WorkedSolution(v);
    }
    // Restores the hook and the delay flag, so later tests wait and animate normally.
    SetScriptWaitStep({});
    gNoStepDelays = false;
    // The pause count is optional: callers that pass no pointer get only the log.
    if (pauses) *pauses = count;
    return log;
}

// One line of the summary box: label from column `col`, amount flush with
// the right edge of column 31, both black Arial 12, 3 pixels into the row.
struct SummaryLine {
    // A grid row, possibly fractional (12.7, 13.5, ...). `checkSummary` turns it into a pixel y
    // through `GridY`.
    double row;
    std::string label, amount;
    // Most lines start at column 9. The name line at the top of the box starts at 11.5 and has no
    // amount.
    double col = 9;
};
}  // namespace

class TestTaxesMotorVehicleInsurance : public QObject {
    Q_OBJECT
private slots:
    // `InitData` fills the lesson's 1-based tables. Every cell is compared with the typed copy,
    // with the territory, age group and symbol named in each failure message.
    void tables() {
        MotorVehicleInsurance lesson;
        lesson.InitData();
        for (int d = 1; d <= 5; ++d)
            for (int j = 1; j <= 3; ++j)
                QCOMPARE(lesson.Drivers[size_t(d)][size_t(j)], std::string(kDrivers[d][j - 1]));
        for (int l = 1; l <= 5; ++l) QCOMPARE(lesson.LiabilityLimits[size_t(l)], std::string(kLimits[l]));
        for (int l = 1; l <= 4; ++l) QCOMPARE(lesson.PropertyDamageLimits[size_t(l)], std::string(kDamageLimits[l]));
        int cells = 0;
        for (int t = 1; t <= 4; ++t) {
            // The failure label grows from the territory to the full cell name further down.
            const QByteArray where = "territory " + QByteArray::number(t);
            for (int l = 1; l <= 5; ++l)
                QVERIFY2(lesson.LiabilityPremiums[size_t(t)][size_t(l)] == kLiability[t - 1][l - 1], where);
            for (int l = 1; l <= 4; ++l)
                QVERIFY2(lesson.PropertyDamagePremiums[size_t(t)][size_t(l)] == kDamage[t - 1][l - 1], where);
            for (int g = 1; g <= 6; ++g)
                for (int s = 6; s <= 8; ++s) {
                    const QByteArray cell =
                        where + ", age group " + QByteArray::number(g) + ", symbol " + QByteArray::number(s);
                    QVERIFY2(lesson.ComprehensivePremiums[size_t(t)][size_t(g)][size_t(s)] ==
                                 kComprehensive[t - 1][g - 1][s - 6],
                             "comprehensive, " + cell);
                    QVERIFY2(lesson.CollisionPremiums[size_t(t)][size_t(g)][size_t(s)] ==
                                 kCollision[t - 1][g - 1][s - 6],
                             "collision, " + cell);
                    // Two cells (comprehensive and collision) per territory, group and symbol: 4 ×
                    // 6 × 3 × 2 = 144, which the check after the loop uses to prove that every
                    // cell was visited.
                    cells += 2;
                }
            QCOMPARE(lesson.UninsuredMotoristPremiums[size_t(t)], double(kUninsured[t - 1]));
        }
        QCOMPARE(cells, 144);
        // Age class 1 is under 21 and 2 is 21 and over. Training 1 is with driver's training and 2
        // is without, matching the row and column order of `kFactorTexts`.
        for (int a = 1; a <= 2; ++a)
            for (int tr = 1; tr <= 2; ++tr)
                QCOMPARE(NumberText(lesson.YouthfulOperatorFactors[size_t(a)][size_t(tr)]),
                         std::string(kFactorTexts[a - 1][tr - 1]));
    }

    // Type 1 statements give an age of 35 to 40. Type 2 statements give 18 to 23, plus the
    // driver's training clause and a youthful operator factor.
    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("driver of 35 to 40") << 1;
        QTest::newRow("youthful operator") << 2;
    }
    // Runs every seed from 0 to 32766, keeping only the problems of this row's type. It checks
    // each one against a computation from the statement's own text and gathers counts for the
    // distribution checks after the loop.
    void allSeeds() {
        QFETCH(int, type);
        const bool young = type == 2;
        MotorVehicleInsurance lesson;
        lesson.InitData();
        int count = 0, rejected = 0;
        // `groups` is indexed by age group 1..6 and `ages` by age up to 40. `factors` counts
        // problems per factor cell, as [age class][training - 1].
        int groups[7] = {}, ages[41] = {}, factors[2][2] = {};
        // Premiums are in cents. The starting minimum of 2^30 lies above any premium the tables
        // allow.
        std::int64_t lowest = 1 << 30, highest = 0;
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.GenerateProblem(v);
            // `GenerateProblem` draws the type itself, so seeds of the other type are skipped
            // before `MakeChoices` is run for them.
            if (v.ProblemType != type) continue;
            lesson.MakeChoices(v);
            ++count;
            // More than one age group draw means the group was drawn again at least once.
            rejected += lesson.p.ageGroupDraws > 1 ? 1 : 0;
            const QByteArray where = "seed " + QByteArray::number(seed);

            // The statement read back.
            const std::string s = lesson.StatementText(type);
            // `pos` walks through the statement. Each `TextBetween` call here is used to take the
            // text from `pos` up to the given marker and leave `pos` past it, and the final
            // `substr` check depends on that.
            size_t pos = 0;
            const std::string name = TextBetween(s, "", " lives in territory ", pos);
            int driver = 0;
            for (int d = 1; d <= 5; ++d)
                if (name == kDrivers[d][0]) driver = d;
            // The name must be one of the five drivers. A failure prints the name that was read.
            QVERIFY2(driver > 0, where + ": " + name.c_str());
            const int territory = number(TextBetween(s, "", ", is age ", pos));
            int age = 0, training = 0;
            // Only youthful statements carry the training clause between the age and the limits,
            // so the marker that ends the age differs by type.
            if (young) {
                age = number(TextBetween(s, "", ", has ", pos));
                const std::string had =
                    TextBetween(s, "", "driver's training, wants liability coverage with limits of ", pos);
                QVERIFY2(had == "had " || had == "not had ", where);
                // Training 1 means "had" and 2 means "not had", the column order of the factor
                // tables.
                training = had == "had " ? 1 : 2;
            } else {
                age = number(TextBetween(s, "", ", wants liability coverage with limits of ", pos));
            }
            // `indexOf` returns 0 for a limits text not in the table, which the check at 203
            // rejects.
            const int limits = indexOf(kLimits, 5, TextBetween(s, "", ", with ", pos));
            const int damage =
                indexOf(kDamageLimits, 4,
                        TextBetween(s, "", " in property damage coverage, is in comprehensive-collision age group ",
                                    pos));
            const int group = number(TextBetween(s, "", ", symbol ", pos));
            const int symbol = number(TextBetween(s, "", ", and wants uninsured motorist coverage.  ", pos));
            QCOMPARE(s.substr(pos), std::string("Find the annual motor vehicle insurance premium."));
            QVERIFY2(territory >= 1 && territory <= 4 && limits > 0 && damage > 0, where);
            // Only age groups 1, 2, 4 and 6 may appear in a statement.
            QVERIFY2(group == 1 || group == 2 || group == 4 || group == 6, where);
            QVERIFY2(symbol >= 6 && symbol <= 8, where);
            QVERIFY2(young ? age >= 18 && age <= 23 : age >= 35 && age <= 40, where);
            ++groups[group];
            ++ages[age];

            // The premium in cents.
            const std::int64_t sum = kLiability[territory - 1][limits - 1] + kDamage[territory - 1][damage - 1] +
                                     kComprehensive[territory - 1][group - 1][symbol - 6] +
                                     kCollision[territory - 1][group - 1][symbol - 6] + kUninsured[territory - 1];
            // Age 21 already uses the "21 and over" row, so a 21-year-old with training gets 1.15,
            // not 1.55.
            const int ageClass = age < 21 ? 0 : 1;
            if (young) ++factors[ageClass][training - 1];
            // The factor is in hundredths, so the product is in cents: 619 × 175 = 108325, which
            // is $1083.25. An adult's sum times 100 is the same whole-dollar amount in cents.
            const std::int64_t premium =
                young ? sum * kFactorsMotorVehicleInsurance[ageClass][training - 1] : sum * 100;
            lowest = std::min(lowest, premium);
            highest = std::max(highest, premium);

            // The key is always choice 1, written with cents (the `premiums` rows show "$218.00"
            // for an adult).
            QVERIFY2(v.Choices[1] == MoneyText(premium, true), where + ": " + v.Choices[1].c_str());
            QCOMPARE(v.CorrectChoice, 1);
            // The four choices must differ. `KeyStandsOut` returns an empty string when the key
            // does not stand out from the rest, and a reason otherwise, which becomes the failure
            // message.
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
            // Each distractor is the premium under the one misreading of the
            // tables it is named by: every premium read from the next
            // territory's rows (up or down the tables), or one column the
            // statement picks read from its neighbour (the limits, the
            // property damage limit, the symbol or the age group) in the
            // right territory; beside a key in whole dollars, one may be
            // shown rounded to the dollar. No two of a column's neighbours
            // stand in one set (they would leave the key between them).
            const int t = territory - 1, g = group - 1, y = symbol - 6;
            // With 100 for adults, `premiumOf` yields cents for both types, matching `premium`.
            const std::int64_t factor = young ? kFactorsMotorVehicleInsurance[ageClass][training - 1] : 100;
            const auto premiumOf = [&](int tt, int l, int d, int gg, int yy) {
                return (kLiability[tt][l] + kDamage[tt][d] + kComprehensive[tt][gg][yy] + kCollision[tt][gg][yy] +
                        kUninsured[tt]) *
                       factor;
            };
            // A multimap, because one mistake name can carry two premiums, one for each neighbour.
            // A distractor passes if it equals either.
            std::multimap<std::string, std::int64_t> named;
            // The territories above and below, kept within 0..3, so territory 1 has only territory
            // 2 as a neighbour.
            for (int o : {t - 1, t + 1})
                if (o >= 0 && o < 4)
                    named.insert({"premiums read from territory " + std::to_string(o + 1) + "'s rows",
                                  premiumOf(o, limits - 1, damage - 1, g, y)});
            // `limits` is 1-based, so `limits - 2` and `limits` are the zero-based columns on
            // either side of the stated one.
            for (int l : {limits - 2, limits})
                if (l >= 0 && l < 5)
                    named.insert({"liability premium from the neighbouring limits", premiumOf(t, l, damage - 1, g, y)});
            for (int d : {damage - 2, damage})
                if (d >= 0 && d < 4)
                    named.insert({"property damage premium from the neighbouring limit",
                                  premiumOf(t, limits - 1, d, g, y)});
            for (int o : {y - 1, y + 1})
                if (o >= 0 && o < 3)
                    named.insert({"comprehensive and collision from the neighbouring symbol",
                                  premiumOf(t, limits - 1, damage - 1, g, o)});
            for (int o : {g - 1, g + 1})
                if (o >= 0 && o < 6)
                    named.insert({"comprehensive and collision from the neighbouring age group",
                                  premiumOf(t, limits - 1, damage - 1, o, y)});
            const std::string rounded = ", the premium rounded to the dollar";
            std::set<std::string> columnsShown;
            // Choices 2 to 4 are the distractors, each named by its entry in `ChoiceMistakes`.
            for (size_t k = 2; k <= 4; ++k) {
                std::string name = v.ChoiceMistakes[k];
                // A rounded distractor is allowed only beside a key in whole dollars. The suffix
                // is cut off so the remaining name can be looked up in `named`.
                const bool wasRounded = name.size() > rounded.size() && name.ends_with(rounded);
                if (wasRounded) {
                    QVERIFY2(premium % 100 == 0, where + ": " + name.c_str());
                    name.resize(name.size() - rounded.size());
                }
                // Each column's mistake may appear once per set. The two territory names differ by
                // number, so they are left out of this check.
                if (name.find("territory") == std::string::npos)
                    QVERIFY2(columnsShown.insert(name).second, where + ": " + name.c_str());
                const auto [from, to] = named.equal_range(name);
                bool found = false;
                for (auto it = from; it != to; ++it) {
                    // Rounds half up to whole dollars in cents, e.g. 33790 becomes 33800. The
                    // values are never negative, so integer division is enough.
                    const std::int64_t cents = wasRounded ? (it->second + 50) / 100 * 100 : it->second;
                    found = found || cents == ParseCents(v.Choices[k]);
                }
                QVERIFY2(found, where + ": " + name.c_str() + " " + v.Choices[k].c_str());
            }

            // The worked solution: the summary's amounts, and the answer last.
            const taxins::Solution sol = lesson.BuildSolution(type);
            // A youthful solution has two more steps than an adult one (14 against 12).
            QCOMPARE(int(sol.steps.size()), young ? 14 : 12);
            const auto wiper = sol.WiperTexts();
            QCOMPARE(wiper.back(), "The annual motor vehicle insurance premium is " + MoneyText(premium, young) + ".");
            // Step 5 explains the youthful operator factor only for type 2. For an adult it is the
            // "add the premiums" step instead.
            QCOMPARE(wiper[5].find("is under age 26") != std::string::npos, young);
            std::vector<std::string> amounts;
            // The right-aligned texts are the summary's amounts, in order: liability, property
            // damage, comprehensive, collision, uninsured motorist and the sum, plus the factored
            // total for a youthful driver.
            for (const solution::Action* a : sol.ArialTexts())
                if (a->kind == solution::Action::TextRight) amounts.push_back(a->text);
            const std::int64_t shown[] = {kLiability[territory - 1][limits - 1],
                                          kDamage[territory - 1][damage - 1],
                                          kComprehensive[territory - 1][group - 1][symbol - 6],
                                          kCollision[territory - 1][group - 1][symbol - 6],
                                          kUninsured[territory - 1],
                                          sum};
            QCOMPARE(int(amounts.size()), young ? 7 : 6);
            // The six table amounts and the sum are shown in whole dollars, hence dollars × 100
            // formatted without cents.
            for (int k = 0; k < 6; ++k) QCOMPARE(amounts[size_t(k)], MoneyText(shown[k] * 100, false));
            if (young) {
                QCOMPARE(amounts[6], MoneyText(premium, true));
                // The factor must appear in step 6 in the same form as `kFactorTexts`, between the
                // markers the expected wiper texts also use.
                QVERIFY2(wiper[6].find("factor is \\r" + std::string(kFactorTexts[ageClass][training - 1]) + "\\z.") !=
                             std::string::npos,
                         where);
            }
        }
        // Each of the two types must take a large share of the 32767 seeds.
        QVERIFY(count > 15000);
        // Groups 3 and 5 never; the other four about equally often.
        QCOMPARE(groups[3] + groups[5], 0);
        for (int g : {1, 2, 4, 6}) QVERIFY2(groups[g] > count / 5, QByteArray::number(g));
        // The group is drawn again in about a third of the problems.
        QVERIFY2(rejected > count * 3 / 10 && rejected < count * 4 / 10, QByteArray::number(rejected));
        // Every age in the type's range must turn up at least once.
        for (int a = young ? 18 : 35; a <= (young ? 23 : 40); ++a) QVERIFY2(ages[a] > 0, QByteArray::number(a));
        // Each of the four factor cells must take more than an eighth of the youthful problems.
        if (young)
            for (auto& row : factors)
                for (int n : row) QVERIFY(n > count / 8);
        // Between the smallest and the largest the tables allow.
        QVERIFY(lowest >= (young ? 21045 : 18300) && highest <= (young ? 126700 : 72400));
    }

    // Worked numbers: the premium for given table entries, and the answer
    // choice and the worked solution's last amount.
    void premiums_data() {
        // Row 1 traces as territory 3, 50/100 → 294; $10,000 → 89; group 1, symbol 8 → 54 and 144;
        // uninsured 38. The sum is 619, and 619 × 1.75 = 1083.25.
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("entries");  // territory, limits, damage limit, age group, symbol, age, training
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("worked");
        QTest::newRow("Maria, 19, no training: 619 x 1.75") << 2 << QList<int>{3, 3, 1, 1, 8, 19, 2} << "$1083.25"
                                                            << "$1083.25";
        // Territory 2, 25/50 → 96; $25,000 → 39; group 4, symbol 7 → 12 and 47; uninsured 24. The
        // sum is 218, and 218 × 1.55 = 337.90.
        QTest::newRow("subtotal 218 x 1.55") << 2 << QList<int>{2, 2, 2, 4, 7, 20, 1} << "$337.90"
                                             << "$337.90";
        // An adult's total is shown with cents among the choices but without them in the worked
        // solution. The training entry 0 is not used for type 1.
        QTest::newRow("218 at 35: whole dollars") << 1 << QList<int>{2, 2, 2, 4, 7, 35, 0} << "$218.00"
                                                  << "$218";
        QTest::newRow("age 21 with training: 1.15") << 2 << QList<int>{2, 2, 2, 4, 7, 21, 1} << "$250.70"
                                                    << "$250.70";
        QTest::newRow("age 23 without training: 1.4") << 2 << QList<int>{2, 2, 2, 4, 7, 23, 2} << "$305.20"
                                                      << "$305.20";
        QTest::newRow("smallest total") << 1 << QList<int>{2, 1, 1, 6, 6, 40, 0} << "$183.00"
                                        << "$183";
        QTest::newRow("largest total") << 1 << QList<int>{3, 5, 4, 1, 8, 36, 0} << "$724.00"
                                       << "$724";
        QTest::newRow("smallest youthful premium") << 2 << QList<int>{2, 1, 1, 6, 6, 22, 1} << "$210.45"
                                                   << "$210.45";
        QTest::newRow("largest youthful premium") << 2 << QList<int>{3, 5, 4, 1, 8, 18, 2} << "$1267.00"
                                                  << "$1267.00";
    }
    // Sets the problem's fields directly instead of drawing them, then lets `PricePolicy` compute
    // the premium from them before the choices and the solution are built.
    void premiums() {
        QFETCH(int, type);
        QFETCH(QList<int>, entries);
        QFETCH(QString, choice);
        QFETCH(QString, worked);
        MotorVehicleInsurance lesson;
        lesson.InitData();
        auto& p = lesson.p;
        p.driver = 3;
        p.name = "Maria";
        p.pronoun = "she";
        p.possessive = "her";
        p.territory = entries[0];
        p.limits = entries[1];
        p.damageLimit = entries[2];
        p.ageGroup = entries[3];
        p.symbol = entries[4];
        p.age = entries[5];
        p.training = entries[6];
        lesson.PricePolicy(type);
        Visit v;
        v.ProblemType = type;
        // A fixed seed keeps the distractor draw in `MakeChoices` the same on every run.
        UseSeed(0);
        lesson.MakeChoices(v);
        QCOMPARE(QString::fromStdString(v.Choices[1]), choice);
        QCOMPARE(QString::fromStdString(lesson.BuildSolution(type).WiperTexts().back()),
                 "The annual motor vehicle insurance premium is " + worked + ".");
    }

    // The example of a youthful operator: the statement as the student reads
    // it, and the summary box line by line.
    void youthfulExample() {
        MotorVehicleInsurance lesson;
        lesson.InitData();
        auto& p = lesson.p;
        p.driver = 3;
        p.name = "Maria";
        p.pronoun = "she";
        p.possessive = "her";
        p.territory = 3;
        p.age = 19;
        p.training = 2;
        p.limits = 3;
        p.damageLimit = 1;
        p.ageGroup = 1;
        p.symbol = 8;
        lesson.PricePolicy(2);
        QCOMPARE(lesson.StatementText(2),
                 std::string("Maria lives in territory 3, is age 19, has not had driver's training, wants liability "
                             "coverage with limits of 50/100, with $10,000 in property damage coverage, is in "
                             "comprehensive-collision age group 1, symbol 8, and wants uninsured motorist coverage.  "
                             "Find the annual motor vehicle insurance premium."));
        // `p.total` holds whole dollars. `p.premium` holds the factored amount, formatted here
        // with cents.
        QCOMPARE(p.total, 619.0);
        QCOMPARE(FormatMoneyCents(p.premium), std::string("$1083.25"));

        int pauses = 0;
        const std::vector<PrintedPiece> log = runSolutionMotorVehicleInsurance(lesson, 2, &pauses);
        // One pause per step of this youthful solution.
        QCOMPARE(pauses, 14);
        // The single byte the summary prints between "Subtotal" and the factor.
        const std::string times(1, char(215));
        // Youthful rows step by 0.8, so the subtotal and total fit in the box. Each label is
        // followed by its amount at the right edge, and the name line has no amount.
        const SummaryLine lines[] = {
            {11.7, "Name: Maria   Age: 19   Territory: 3", "", 11.5},
            {12.7, "Liability:  50/100", "$294"},
            {13.5, "Property damage:  $10,000", "$89"},
            {14.3, "Comprehensive:  Age group 1, symbol 8", "$54"},
            {15.1, "Collision:  Age group 1, symbol 8", "$144"},
            {15.9, "Uninsured motorist:", "$38"},
            {17, "Subtotal:", "$619"},
            {17.8, "Total Premium (Subtotal " + times + " 1.75)", "$1083.25"},
        };
        checkSummary(log, lines, std::size(lines));
        const auto wiper = lesson.BuildSolution(2).WiperTexts();
        const std::vector<std::string> expected = {
            "Let's calculate the motor vehicle insurance premium for Maria, who is 19 years old and lives in "
            "territory 3.",
            "Maria would like liability coverage of 50/100.  If we refer to a table of premiums for liability "
            "coverage, we find that the annual premium for territory 3 is $294.",
            "She also wants property damage coverage of $10,000.  If we refer to a table of premiums for property "
            "damage coverage, we find that the annual premium for territory 3 is $89.",
            "She also wants comprehensive-collision coverage.  Her vehicle is age group 1, symbol 8.  If we refer to "
            "a table of premiums for comprehensive-collision coverage, we find that the annual premium for "
            "comprehensive coverage is $54 and the premium for collision coverage is $144.",
            "She also wants uninsured motorist coverage.  If we refer to a table of premiums for uninsured motorist "
            "coverage, we find that the annual premium for territory 3 is $38.",
            "Since Maria is under age 26, the total of the premiums above will be multiplied by a youthful operator "
            "factor to find the total premium.  Let's first find the sum of the premiums above.",
            "Maria is age 19 and has not had driver's training.  If we refer to a table for youthful operators, we "
            "find that the youthful operator factor is \\r1.75\\z.  We will multiply the subtotal by this factor to "
            "find the total premium.",
            "The annual motor vehicle insurance premium is $1083.25."};
        QCOMPARE(wiper, expected);
        const plat::Canvas& panel = LessonWindow().pnlLesson->canvas();
        // The light cyan field from row 11.5 to row 18, columns 8 to 32,
        // with its sunken border; the rule over the subtotal's column.
        QCOMPARE(panel.pixel(GridX(8) + 5, GridY(11.5) + 5), plat::colors::PaleCyan);
        QCOMPARE(panel.pixel(GridX(32) + 10, GridY(18) + 20), plat::colors::PaleCyan);
        // The box's left edge is drawn in the darker grey of its sunken border, and its inner
        // right edge in white.
        QCOMPARE(panel.pixel(GridX(8), GridY(12)), plat::Color(0x848484));
        QCOMPARE(panel.pixel(GridX(33) - 1, GridY(12)), plat::colors::White);
        QVERIFY(panel.pixel(GridX(33), GridY(12)) != plat::colors::PaleCyan);
        // The rule over the subtotal's column lies 12 pixels below row 16.3. It is black from
        // column 29 to near column 32, and the box colour shows left of column 29.
        const int ruleY = GridY(16.3) + 12;
        QCOMPARE(panel.pixel(GridX(29) + 1, ruleY + 1), plat::colors::Black);
        QCOMPARE(panel.pixel(GridX(32) - 2, ruleY + 1), plat::colors::Black);
        QCOMPARE(panel.pixel(GridX(28) + 8, ruleY + 1), plat::colors::PaleCyan);
        // The panel and the wiper box are saved as images for inspection after the run.
        QVERIFY(panel.image().save(testsupport::artifactPath("motor_vehicle_youthful_panel.png")));
        QVERIFY(LessonWindow().picWiperBox->canvas().image().save(
            testsupport::artifactPath("motor_vehicle_youthful_wiper.png")));
    }

    // A driver of 35 to 40: the summary's rows, the total without cents.
    void adultExample() {
        MotorVehicleInsurance lesson;
        lesson.InitData();
        auto& p = lesson.p;
        p.driver = 1;
        p.name = "Jorge";
        p.pronoun = "he";
        p.possessive = "his";
        p.territory = 2;
        p.age = 37;
        p.limits = 2;
        p.damageLimit = 2;
        p.ageGroup = 4;
        p.symbol = 7;
        lesson.PricePolicy(1);
        int pauses = 0;
        const std::vector<PrintedPiece> log = runSolutionMotorVehicleInsurance(lesson, 1, &pauses);
        // The adult solution pauses twice fewer than the youthful one, without the factor and
        // subtotal steps.
        QCOMPARE(pauses, 12);
        // Adult rows step by 0.9, and a single "Total premium" line replaces the subtotal and
        // factored total.
        const SummaryLine lines[] = {
            {11.7, "Name: Jorge   Age: 37   Territory: 2", "", 11.5},
            {12.7, "Liability:  25/50", "$96"},
            {13.6, "Property damage:  $25,000", "$39"},
            {14.5, "Comprehensive:  Age group 4, symbol 7", "$12"},
            {15.4, "Collision:  Age group 4, symbol 7", "$47"},
            {16.3, "Uninsured motorist:", "$24"},
            {17.5, "Total premium:", "$218"},
        };
        checkSummary(log, lines, std::size(lines));
        const taxins::Solution sol = lesson.BuildSolution(1);
        const auto wiper = sol.WiperTexts();
        QCOMPARE(wiper[2], std::string("Jorge also wants property damage coverage of $25,000.  If we refer to a table "
                                       "of premiums for property damage coverage, we find that the annual premium for "
                                       "territory 2 is $39."));
        QCOMPARE(wiper[3], std::string("He also wants comprehensive-collision coverage.  His vehicle is age group 4, "
                                       "symbol 7.  If we refer to a table of premiums for comprehensive-collision "
                                       "coverage, we find that the annual premium for comprehensive coverage is $12 "
                                       "and the premium for collision coverage is $47."));
        // In place of the youthful operator step, the adult solution adds the premiums directly.
        QCOMPARE(wiper[5], std::string("Let's add the premiums to find the total."));
        QCOMPARE(wiper[6], std::string("The annual motor vehicle insurance premium is $218."));
        const plat::Canvas& panel = LessonWindow().pnlLesson->canvas();
        // The adult's rule sits 13 pixels below row 16.7, just above the total at row 17.5.
        QCOMPARE(panel.pixel(GridX(29) + 1, GridY(16.7) + 13), plat::colors::Black);
        QVERIFY(panel.pixel(GridX(20), GridY(18.6)) != plat::colors::PaleCyan);  // the box ends with row 17.5
    }

    // The six paragraphs each at its own row, white Arial 16, a pause after
    // each, and no closing paragraph.
    void conceptScreen() {
        MotorVehicleInsurance lesson;
        lesson.InitData();
        LessonWindow().pnlLesson->canvas().cls();
        std::vector<PrintedPiece> log;
        std::vector<size_t> paragraphEnds;  // log entries at each pause
        // At each pause, the log's current size marks the end of a paragraph, so paragraph i is
        // `log[paragraphEnds[i - 1], paragraphEnds[i])`.
        SetScriptWaitStep([&](ScriptWait kind) {
            if (kind == ScriptWait::Pause) {
                paragraphEnds.push_back(log.size());
                gContinueFlag = 1;
            }
        });
        // The concept screen runs in concept mode, not example mode.
        gModeCode = modeConcept;
        Visit v;
        {
            PrintLogScope scope(log);
            lesson.conceptScreen(v);
        }
        SetScriptWaitStep({});
        // Six pauses means one after each paragraph, and none after a seventh.
        QCOMPARE(int(paragraphEnds.size()), 6);
        const auto paragraphs = lesson.conceptParagraphs();
        QCOMPARE(int(paragraphs.size()), 6);
        QCOMPARE(paragraphs.back(), std::string("In this lesson we will learn to calculate motor insurance premiums."));
        const double rows[6] = {2.5, 7.9, 11.3, 14.7, 18.1, 22.8};
        const char* const firstWords[6] = {"Businesses", "Liability", "Property", "Collision", "Uninsured", "In"};
        const plat::Canvas* panel = &LessonWindow().pnlLesson->canvas();
        int offset = 0;
        for (size_t i = 0; i < 6; ++i) {
            // The paragraph's first word, at the top of its row.
            const size_t start = i == 0 ? 0 : paragraphEnds[i - 1];
            QVERIFY(start < paragraphEnds[i]);
            const PrintedPiece& piece = log[start];
            QCOMPARE(piece.surface, panel);
            // Leading blanks are skipped before matching the paragraph's first word.
            const size_t word = piece.text.find_first_not_of(' ');
            QVERIFY2(word != std::string::npos &&
                         piece.text.compare(word, std::strlen(firstWords[i]), firstWords[i]) == 0,
                     piece.text.c_str());
            // The first paragraph's distance from its row sets the offset that every other
            // paragraph must share, so row spacing is checked to the pixel while the common offset
            // may vary within 8 pixels.
            if (i == 0) offset = piece.y - GridY(float(rows[0]));
            QVERIFY2(piece.y - GridY(float(rows[i])) == offset,
                     firstWords[i] + QByteArray(" at y ") + QByteArray::number(piece.y));
            QVERIFY(piece.x < GridX(2));
        }
        QVERIFY(std::abs(offset) <= 8);
        for (const PrintedPiece& piece : log) {
            QCOMPARE(piece.size, 16.0);
            // Every piece uses size 16, in white or in the 0x00FFFF colour.
            QVERIFY(piece.color == plat::colors::White || piece.color == plat::Color(0x00FFFF));
        }
        QVERIFY(
            LessonWindow().pnlLesson->canvas().image().save(testsupport::artifactPath("motor_vehicle_concept.png")));
    }

    // The age group's redraw loop ends at its bound: one that keeps coming
    // up 3 falls back to group 2. The distractors are then the premiums of
    // other limits, here the first three cells: 15/30 with $10,000, $25,000
    // and $50,000 of property damage.
    void redrawsEnd() {
        MotorVehicleInsurance lesson;
        lesson.InitData();
        // Scripted values are handed out in the order they are pushed. Each `RandPick(lo, hi, v)`
        // supplies the draw for a pick between lo and hi that gives v: the type, driver,
        // territory, limits and property damage limit come first.
        plat::ScriptedRandom src;
        plat::setRandomSource(&src);
        for (float r : {RandPick(1, 2, 1), RandPick(1, 5, 2), RandPick(1, 4, 2), RandPick(1, 5, 2), RandPick(1, 4, 2)})
            src.push(r);
        // Age group 3 is drawn as many times as the redraw bound allows, so the loop stops on its
        // bound rather than on an accepted draw.
        for (int i = 0; i < taxins::kMaxRedraws; ++i) src.push(RandPick(1, 6, 3));
        src.push(RandPick(35, 40, 38));
        src.push(RandPick(6, 8, 7));
        Visit v;
        lesson.GenerateProblem(v);
        // Nothing left means every scripted draw was consumed and no extra one was needed. The
        // real source is restored before any assertion can leave the test early.
        const int left = src.remaining();
        plat::setRandomSource(nullptr);
        QCOMPARE(left, 0);
        QCOMPARE(lesson.p.ageGroupDraws, taxins::kMaxRedraws);
        QCOMPARE(lesson.p.ageGroup, 2);
        QCOMPARE(lesson.p.age, 38);
        QCOMPARE(lesson.p.symbol, 7);
        // Territory 2 with 25/50 → 96 and $25,000 → 39. The fallback group 2 with symbol 7 gives
        // comprehensive 12 and collision 56, plus uninsured 24. Being an adult, the premium equals
        // the total, 227.
        QCOMPARE(lesson.p.total, 96.0 + 39 + 12 + 56 + 24);
        QCOMPARE(lesson.p.premium, 227.0);
    }

private:
    void checkSummary(const std::vector<PrintedPiece>& log, const SummaryLine* lines, size_t n) {
        const plat::Canvas* panel = &LessonWindow().pnlLesson->canvas();
        for (size_t i = 0; i < n; ++i) {
            const SummaryLine& e = lines[i];
            // Pieces are matched on their exact y, so the row goes through `GridY` in the same
            // precision the lesson uses, 3 pixels into the row.
            const int y = GridY(float(e.row)) + 3;  // rows arrive in single precision
            std::string text;
            int left = -1, right = 0;
            for (const PrintedPiece& piece : log) {
                // Pieces on other surfaces or rows are ignored. Every piece on this row must be
                // black and size 12.
                if (piece.surface != panel || piece.y != y) continue;
                QCOMPARE(piece.color, plat::colors::Black);
                QCOMPARE(piece.size, 12.0);
                // The first matching piece in print order sets the line's left edge. The right
                // edge is the farthest end of any piece on the row.
                if (left < 0) left = piece.x;
                text += piece.text;
                right = std::max(right, piece.x + piece.width);
            }
            QVERIFY2(left == GridX(e.col), e.label.c_str());
            // The label (with the blank printed after it), then the amount.
            QCOMPARE(text, e.label + " " + e.amount);
            // The amount is flush right when the line ends within 2 pixels of column 32's left
            // edge, which is column 31's right edge. A line with no amount skips this check.
            if (!e.amount.empty()) QVERIFY2(std::abs(right - GridX(32)) <= 2, QByteArray::number(right));
        }
    }
};

TESS_TEST_MAIN(TestTaxesMotorVehicleInsurance)
#include "test_taxes_motor_vehicle_insurance.moc"
