// Property tax: every seed's problem against an exact computation from the
// amounts the statement shows, distinct choices, each distractor the tax under a named mistake, the worked solution's
// result; the lesson's worked numbers and where its formula lines stand.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/printlog.h"
#include "lessons/stores.h"
#include "lessons/taxes_insurance/property_tax.h"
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
using testsupport::LinesByY;
using testsupport::LineStarting;

namespace {
// Index 0 is left empty so that indices 1 to 5 line up with BusinessNames(), which businessNames
// compares from 1 to 5; allSeeds accepts a statement only if its business is one of these five.
const char* const kBusinessesPropertyTax[6] = {
    "", "Johnson Farms", "A&R Trucking", "Garman Printing", "Gina's Bakery", "Thain's Carpeting"};

// Sets the problem directly instead of drawing it from a seed. The valuation is rounded to cents
// first, and the tax is then worked on that rounded valuation. For example, $300,000 at 27% gives
// 81000, and 81000 at 5.47% gives 4430.70.
void setProblem(PropertyTax& lesson, double market, double assessmentRate, double taxRate) {
    lesson.InitData();
    auto& p = lesson.p;
    p.business = "Garman Printing";
    p.marketValue = market;
    p.assessmentRate = assessmentRate;
    p.taxRate = taxRate;
    p.assessedValuation = RoundCents(market * (assessmentRate / 100));
    p.tax = RoundCents(p.assessedValuation * (taxRate / 100));
}
}  // namespace

class TestTaxesPropertyTax : public QObject {
    Q_OBJECT
private slots:
    void businessNames() {
        for (int i = 1; i <= 5; ++i) QCOMPARE(BusinessNames()[size_t(i)], std::string(kBusinessesPropertyTax[i]));
    }

    // Covers every seed from 0 to 32766. Each problem's numbers are read back out of its statement
    // and recomputed in exact integer cents, so the check never uses the lesson's own doubles.
    void allSeeds() {
        PropertyTax lesson;
        lesson.InitData();
        // The most rate redraws any seed needed. After the loop it must stay below
        // taxins::kMaxRedraws, so a seed that reached the bound fails the test.
        int maxRateDraws = 0;
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            const QByteArray where = "seed " + QByteArray::number(seed);
            QCOMPARE(v.ProblemType, 1);
            maxRateDraws = std::max(maxRateDraws, lesson.p.rateDraws);

            // The statement read back.
            const std::string s = lesson.StatementText();
            // The business is whatever comes before this phrase, and it must be one of the five
            // known names.
            const size_t own = s.find(" owns property with a fair market value of ");
            QVERIFY2(own != std::string::npos, where);
            const std::string business = s.substr(0, own);
            bool known = false;
            for (int i = 1; i <= 5; ++i) known = known || business == kBusinessesPropertyTax[i];
            QVERIFY2(known, where);
            // Each TextBetween call moves pos forward, so the pieces must appear in this order;
            // pos == s.size() then proves that nothing follows the closing sentence.
            size_t pos = own;
            // ParseCents gives cents, so dividing by 100 gives whole dollars.
            const std::int64_t market = ParseCents(TextBetween(s, "fair market value of ", ".  Property", pos)) / 100;
            const std::string assess =
                TextBetween(s, "assessed at ", "% of fair market value, with a tax rate of ", pos);
            const std::string rate = TextBetween(s, "", "%.  Find the annual property tax owed.", pos);
            QVERIFY2(pos == s.size(), where + ": " + s.c_str());
            QVERIFY2(market >= 200000 && market <= 400000 && market % 5000 == 0, where);
            // Comparing assess with to_string(a) rejects text such as "027" or "27.0" that stoll
            // would still accept.
            const std::int64_t a = std::stoll(assess);
            QVERIFY2(a >= 25 && a <= 30 && assess == std::to_string(a), where);
            // Two decimals, the second never 0: 4.51 .. 6.49.
            QVERIFY2(rate.size() == 4 && rate[1] == '.' && rate[3] != '0', where + ": " + rate.c_str());
            // r is the rate in hundredths of a percent: "5.47" gives 547.
            const std::int64_t r = ParseScaled(rate, 2);
            QVERIFY2(r >= 451 && r <= 649, where);

            // The market value is a multiple of $5,000, so the assessed value is 50 × a dollars
            // and exact. The tax in cents is assessed × r / 100: 81000 × 547 / 100 = 443070, which
            // is $4430.70. The bounds 225500 and 778800 come from 50000 × 451 / 100 and 120000 ×
            // 649 / 100.
            const std::int64_t assessed = market * a / 100;        // dollars, exact
            const std::int64_t tax = DivRound(assessed * r, 100);  // cents
            QVERIFY2(market * a % 100 == 0 && assessed % 50 == 0, where);
            QVERIFY2(tax >= 225500 && tax <= 778800, where);
            // Before any shuffle, the key sits in slot 1.
            QVERIFY2(v.Choices[1] == MoneyText(tax, true), where + ": " + v.Choices[1].c_str());
            QCOMPARE(v.CorrectChoice, 1);
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            // KeyStandsOut returns an empty string when no choice marks the key out, and otherwise
            // a message that is shown here.
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
            // Each distractor is the tax under the slip it is named by, one
            // on the assessed valuation, one on the tax rate, or both ("<the
            // valuation's>, and <the rate's>"), worked here from the
            // statement; none is above the tax on the whole market value,
            // and its cents are of the key's kind (a multiple of 5, 10, 25
            // or 100 or not, as the key's).
            const auto taxAt = [](std::int64_t valuation, std::int64_t hundredths) {
                // The same integer formula as the tax, for any valuation and rate in hundredths.
                return DivRound(valuation * hundredths, 100);
            };
            // Rounds halves up: nearest(325000, 50000) = 350000.
            const auto nearest = [](std::int64_t x, std::int64_t unit) { return (x + unit / 2) / unit * unit; };
            // The amount copied with its digits `at` and `at` + 1 from the
            // left swapped.
            const auto swapped = [](std::int64_t x, size_t at) {
                // For example, swapped(285000, 1) gives 258000, and swapped(51250, 1) gives 52150.
                std::string digits = std::to_string(x);
                std::swap(digits[at], digits[at + 1]);
                return std::int64_t(std::stoll(digits));
            };
            // For r = 547: units 5, tenths 4, last 7. So "last two swapped" is 574, "first two
            // swapped" is 457, "first and last swapped" is 745, and "rounded to one decimal" is
            // 550.
            const std::int64_t units = r / 100, tenths = r / 10 % 10, last = r % 10;
            const std::map<std::string, std::int64_t> valuations = {
                {"market value rounded to the nearest $10,000", nearest(market, 10000) * a / 100},
                {"market value cut to the $10,000 below", market / 10000 * 10000 * a / 100},
                {"market value rounded to the nearest $25,000", nearest(market, 25000) * a / 100},
                {"market value rounded to the nearest $50,000", nearest(market, 50000) * a / 100},
                {"market value rounded to the nearest $100,000", nearest(market, 100000) * a / 100},
                {"assessment rate rounded to the nearest 5%", market * nearest(a, 5) / 100},
                {"assessment rate rounded to the nearest 10%", market * nearest(a, 10) / 100},
                {"assessed valuation rounded to the nearest $100", nearest(assessed, 100)},
                {"assessed valuation cut to the $100 below", assessed / 100 * 100},
                {"assessed valuation rounded to the nearest $1,000", nearest(assessed, 1000)},
                {"assessed valuation rounded to the nearest $10,000", nearest(assessed, 10000)},
                {"assessed valuation cut to the $1,000 below", assessed / 1000 * 1000},
                {"market value cut to the $25,000 below", market / 25000 * 25000 * a / 100},
                {"market value cut to the $50,000 below", market / 50000 * 50000 * a / 100},
                {"market value cut to the $100,000 below", market / 100000 * 100000 * a / 100},
                {"assessed valuation cut to the $10,000 below", assessed / 10000 * 10000},
                {"market value's second and third digits swapped", swapped(market, 1) * a / 100},
                {"assessed valuation's second and third digits swapped", swapped(assessed, 1)}};
            const std::map<std::string, std::int64_t> rates = {
                {"tax rate rounded to one decimal", (r + 5) / 10 * 10},
                {"tax rate cut to one decimal", r / 10 * 10},
                {"tax rate rounded to a whole percent", (r + 50) / 100 * 100},
                {"tax rate cut to a whole percent", units * 100},
                {"tax rate's last two digits swapped", units * 100 + last * 10 + tenths},
                {"tax rate's first two digits swapped", tenths * 100 + units * 10 + last},
                {"tax rate's first and last digits swapped", last * 100 + tenths * 10 + units}};
            // A bit mask of which units the cents divide by. 70 cents gives 1 + 2 = 3, and 38
            // cents gives 0. A distractor must have the same mask as the key.
            const auto kind = [](std::int64_t cents) {
                const std::int64_t c = cents % 100;
                return (c % 5 == 0 ? 1 : 0) + (c % 10 == 0 ? 2 : 0) + (c % 25 == 0 ? 4 : 0) + (c == 0 ? 8 : 0);
            };
            // Slots 2 to 4 hold the distractors, and ChoiceMistakes names the slip behind each
            // one.
            for (size_t k = 2; k <= 4; ++k) {
                const std::int64_t d = ParseCents(v.Choices[k]);
                const std::string& name = v.ChoiceMistakes[k];
                QVERIFY2(d > 0 && d <= taxAt(market, r), where + ": " + v.Choices[k].c_str());
                QVERIFY2(kind(d) == kind(tax), where + ": " + v.Choices[k].c_str());
                // A spread choice comes from no named slip, so only the bounds and the kind above
                // are checked for it.
                if (name == kSpreadChoice) continue;
                std::int64_t valuation = assessed, hundredths = r;
                // A name is either one valuation slip, one rate slip, or a valuation slip followed
                // by ", and " and a rate slip. A rate slip followed by a second part, or any
                // unknown name, fails the test.
                const size_t and_ = name.find(", and ");
                const std::string first = name.substr(0, and_),
                                  second = and_ == std::string::npos ? "" : name.substr(and_ + 6);
                if (const auto it = valuations.find(first); it != valuations.end()) {
                    valuation = it->second;
                    if (!second.empty()) {
                        const auto jt = rates.find(second);
                        QVERIFY2(jt != rates.end(), where + ": " + name.c_str());
                        hundredths = jt->second;
                    }
                } else {
                    const auto jt = rates.find(first);
                    QVERIFY2(jt != rates.end() && second.empty(), where + ": " + name.c_str());
                    hundredths = jt->second;
                }
                QVERIFY2(taxAt(valuation, hundredths) == d, where + ": " + name.c_str() + " " + v.Choices[k].c_str());
            }

            // The worked solution must end on the same tax. DecimalText shows a as a fraction of 1
            // (27 as 0.27) and r to four places (547 as 0.0547).
            const taxins::Solution sol = lesson.BuildSolution();
            const auto wiper = sol.WiperTexts();
            QCOMPARE(wiper.back(), "The property tax is " + MoneyText(tax, true) + ".");
            const auto panel = sol.ArialTexts();
            QCOMPARE(panel[2]->text, "  =  " + MoneyText(market * 100, false) + " \\215\\ " + DecimalText(a, 2));
            QCOMPARE(panel[3]->text, "  =  " + MoneyText(assessed * 100, false));
            QCOMPARE(panel[6]->text, "  =  " + MoneyText(assessed * 100, false) + " \\215\\ " + DecimalText(r, 4));
            QCOMPARE(panel.back()->text, "  =  " + MoneyText(tax, true));
        }
        // Checked once after all seeds have run.
        QVERIFY2(maxRateDraws < taxins::kMaxRedraws, "the rate redraw bound was reached");
    }

    // The statement of the lesson's sample problem.
    void sampleStatement() {
        // The lesson's sample: $300,000 at 27% and 5.47% must give $81,000 assessed and $4430.70
        // tax.
        PropertyTax lesson;
        setProblem(lesson, 300000, 27, 5.47);
        QCOMPARE(lesson.StatementText(),
                 std::string("Garman Printing owns property with a fair market value of $300,000.  Property in the "
                             "area is assessed at 27% of fair market value, with a tax rate of 5.47%.  Find the "
                             "annual property tax owed."));
        QCOMPARE(lesson.p.assessedValuation, 81000.0);
        QCOMPARE(FormatMoneyCents(lesson.p.tax), std::string("$4430.70"));
    }

    // $51,250 at 4.51%: a tax of exactly half a cent over 2311.37 rounds up,
    // and the rate line shows the rate as written, without binary noise. The
    // lines run through the lesson panel: every "=" under the formula's.
    void halfCentAndLines() {
        PropertyTax lesson;
        // 51250 × 451 / 100 is 231137.5 cents exactly, so this case tests that a half cent rounds
        // up, to $2311.38.
        setProblem(lesson, 205000, 25, 4.51);
        QCOMPARE(lesson.p.assessedValuation, 51250.0);
        QCOMPARE(FormatMoneyCents(lesson.p.tax), std::string("$2311.38"));

        // The mode is set before the run so that the worked solution prints as an example would;
        // RunWorkedSolution collects what it prints.
        gModeCode = modeExample;
        const std::vector<PrintedPiece> log = RunWorkedSolution([&](Visit& v) {
            v.ProblemType = 1;
            lesson.WorkedSolution(v);
        });
        // Groups the printed pieces on the lesson panel's canvas into lines by y.
        const auto lines = LinesByY(log, &LessonWindow().pnlLesson->canvas());
        const std::string times(1, char(215));
        int y1 = 0, y2 = 0, y3 = 0, y4 = 0, y5 = 0, y6 = 0;
        const auto* f1 = LineStarting(lines, "=  Fair market value", &y1);
        const auto* v1 = LineStarting(lines, "=  $205,000", &y2);
        const auto* v2 = LineStarting(lines, "=  $51,250", &y3);
        const auto* f2 = LineStarting(lines, "Property tax", &y4);
        const auto* v3 = LineStarting(lines, "=  $51,250 " + times, &y5);
        const auto* v4 = LineStarting(lines, "=  $2311.38", &y6);
        QVERIFY(f1 && v1 && v2 && f2 && v3 && v4);
        QCOMPARE(TrimEnd(f1->text), "  =  Fair market value " + times + " Assessment rate");
        QCOMPARE(TrimEnd(v1->text), "  =  $205,000 " + times + " 0.25");
        QCOMPARE(TrimEnd(v3->text), "  =  $51,250 " + times + " 0.0451");
        QCOMPARE(f1->color, plat::colors::Yellow);
        QCOMPARE(v1->color, plat::colors::White);
        // Each value line starts at the formula line's x, so their "=" signs stand in one column.
        QCOMPARE(v1->x, f1->x);
        QCOMPARE(v2->x, f1->x);
        QCOMPARE(v4->x, v3->x);
        // The second formula starts with its "Property tax" label, so it begins to the left of its
        // value lines.
        QVERIFY(f2->x < v3->x);
        QCOMPARE(TrimEnd(f2->text), "Property tax   =  Assessed valuation " + times + " Tax rate");
        // One and a half rows, then one more, under each formula.
        QCOMPARE(y1, GridY(10) + 3);
        QCOMPARE(y2, GridY(11.5) + 3);
        QCOMPARE(y3, GridY(12.5) + 3);
        QCOMPARE(y4, GridY(15) + 3);
        QCOMPARE(y5, GridY(16.5) + 3);
        QCOMPARE(y6, GridY(17.5) + 3);
        // The wiper and the panel are saved as images for inspection.
        QVERIFY(LessonWindow().picWiperBox->canvas().image().save(testsupport::artifactPath("property_tax_wiper.png")));
        QVERIFY(LessonWindow().pnlLesson->canvas().image().save(testsupport::artifactPath("property_tax_panel.png")));
    }
};

TESS_TEST_MAIN(TestTaxesPropertyTax)
#include "test_taxes_property_tax.moc"
