// Discounting a note before maturity: every seed's problem against an
// independent computation in whole cents and calendar months from the
// statement the student reads, distinct choices, the worked solution's
// result, the lesson's worked numbers, and each distractor worked again
// from the mistake it is named after.
#include <QDate>
#include <map>
#include <tuple>
#include <vector>

#include "engine/text/helpers.h"
#include "lessons/simple_interest/discounting_note_before_maturity.h"
#include "platform/random.h"
#include "runner/seeds.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/testmain.h"

using namespace buyingcheck;

namespace {
// "June 1" -> 1 June 2015.
QDate firstOf(const std::string& s) {
    const QDate d = QLocale(QLocale::English).toDate(QString::fromStdString(s + " 2015"), "MMMM d yyyy");
    return d.day() == 1 ? d : QDate();
}
}  // namespace

class TestSimpleInterestBeforeMaturity : public QObject {
    Q_OBJECT
private slots:
    void allSeeds() {
        DiscountingNoteBeforeMaturity lesson;
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.InitData();
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            QCOMPARE(v.ProblemType, 1);
            const QByteArray where = "seed " + QByteArray::number(seed);
            const std::string s = lesson.StatementText();
            const int term = std::stoi(TextBetween(s, " holds a ", "-month simple interest note"));
            const QDate dated = firstOf(TextBetween(s, " note dated ", " with a face value"));
            const std::int64_t face = ParseCents(TextBetween(s, " with a face value of ", " and interest of "));
            const int rate = std::stoi(TextBetween(s, " and interest of ", "%.  On "));
            const QDate discounted = firstOf(TextBetween(s, "%.  On ", " the firm discounts"));
            const int bankRate = std::stoi(TextBetween(s, "bank discount rate is ", "%."));
            QVERIFY2(dated.isValid() && discounted.isValid(), where);
            const QDate matures = dated.addMonths(term);
            QVERIFY2(term >= 4 && term <= 6 && dated.month() >= 3 && dated.month() <= 5, where);
            QVERIFY2(discounted > dated && discounted < matures && matures.year() == 2015, where);
            QVERIFY2(bankRate - rate >= 1 && bankRate - rate <= 2 && rate >= 5 && rate <= 12, where);
            QVERIFY2(face % 50000 == 0 && face >= 500000 && face <= 2000000, where);
            const int period = matures.month() - discounted.month();

            // The proceeds of a note of face value f (cents).
            auto proceeds = [&](std::int64_t f) {
                const std::int64_t maturity = f + DivRound(f * rate * term, 1200);
                return maturity - DivRound(maturity * bankRate * period, 1200);
            };
            const std::string key = MoneyText(proceeds(face), false);
            QVERIFY2(v.Choices[1] == key, where + ": " + v.Choices[1].c_str() + " vs " + key.c_str());
            // Each other choice is the proceeds under the mistake it is
            // named after, worked again here, written like the key.
            const std::int64_t maturity = face + DivRound(face * rate * term, 1200);
            auto discount = [](std::int64_t amount, std::int64_t r, std::int64_t num, std::int64_t den) {
                return DivRound(amount * r * num, 100 * den);
            };
            const int days = discounted.daysTo(matures);
            const std::int64_t faceInterest = discount(face, rate, period, 12);
            const std::int64_t atBankRate = face + discount(face, bankRate, term, 12);
            // The period a student counts, num/den years, and what is
            // discounted at which rate, each slip alone and a period slip on
            // top of another.
            const std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> periods{
                {"", period, 12},
                {"the discount period in days over a 360-day year", days, 360},
                {"the discount period in days over a 365-day year", days, 365},
                {"the days counted with the first day too, over a 360-day year", days + 1, 360},
                {"the days counted without the last day, over a 360-day year", days - 1, 360},
                {"the days counted with the first day too, over a 365-day year", days + 1, 365},
                {"the days counted without the last day, over a 365-day year", days - 1, 365},
                {"the discount period counted from the note's date", term - period, 12},
                {"a month more in the discount period", period + 1, 12},
                {"a month fewer in the discount period", period - 1, 12},
                {"the discount for the note's whole term", term, 12},
            };
            // Name, the amount the discount is taken from and left on, the rate.
            const std::vector<std::tuple<std::string, std::int64_t, std::int64_t, std::int64_t>> slips{
                {"", maturity, maturity, bankRate},
                {"the discount taken on the face value", face, maturity, bankRate},
                {"the note's rate taken as the discount rate", maturity, maturity, rate},
                {"the interest left out", face, face, bankRate},
                {"the face value less the discount", maturity, face, bankRate},
                {"the note's interest at the discount rate", atBankRate, atBankRate, bankRate},
                {"the note's rate and the discount rate swapped", atBankRate, atBankRate, rate},
            };
            std::map<std::string, std::int64_t> mistakes{
                {"the discount added instead of subtracted", maturity + discount(maturity, bankRate, period, 12)},
                {"the months of the discount period as days", maturity - discount(maturity, bankRate, period, 360)},
                {"the interest for the discount period only",
                 face + faceInterest - discount(face + faceInterest, bankRate, period, 12)},
            };
            for (const auto& [slip, on, left, r] : slips)
                for (const auto& [slipped, num, den] : periods) {
                    const std::string name = slip.empty() ? slipped : slipped.empty() ? slip : slip + ", and " + slipped;
                    if (!name.empty()) mistakes[name] = left - discount(on, r, num, den);
                }
            const bool cents = proceeds(face) % 100 != 0;
            for (int k = 2; k <= 4; ++k) {
                const std::string& name = v.ChoiceMistakes[size_t(k)];
                const std::string& shown = v.Choices[size_t(k)];
                // Near the face value, as the statement lets a student check.
                QVERIFY2(2 * ParseCents(shown) > face && 2 * ParseCents(shown) < 3 * face, where);
                QVERIFY2(MoneyText(ParseCents(shown), cents) == shown, where + ": " + shown.c_str());
                // A value spread beside the key, where the mistakes leave a
                // side of it without one (rarely).
                if (name == "spread") continue;
                const auto m = mistakes.find(name);
                QVERIFY2(m != mistakes.end(), where + ": " + shown.c_str() + " named " + name.c_str());
                // Against a key in whole dollars, rounded to whole dollars.
                const std::int64_t value = cents ? m->second : DivRound(m->second, 100) * 100;
                QVERIFY2(shown == MoneyText(value, cents), where + ": " + shown.c_str() + " for " + name.c_str());
            }
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
            QCOMPARE(lesson.BuildSolution().LastText(), "The proceeds of the discount note are " + key + ".");
        }
    }

    // $10,000 at 6% for 6 months, discounted at 8% two months before it matures.
    void workedNumbers() {
        DiscountingNoteBeforeMaturity lesson;
        auto& p = lesson.p;
        p.firm = 2;
        p.term = 6;
        p.noteMonth = 3;
        p.discountMonth = 7;
        p.period = 2;
        p.faceValue = 10000;
        p.rate = 6;
        p.discountRate = 8;
        lesson.ComputeAmounts();
        const auto sol = lesson.BuildSolution();
        QCOMPARE(int(sol.steps.size()), 12);
        QCOMPARE(sol.steps[2][1].text, std::string("= ($10,000)(0.06)(6/12) = $300"));
        QCOMPARE(sol.steps[6][1].text, std::string("= ($10,300)(0.08)(2/12) = $137.33"));
        QCOMPARE(sol.steps[9][1].text, std::string("= $10,300 - $137.33 = $10,162.67"));
        const auto panel = sol.PanelTexts();
        QCOMPARE(panel[2], std::string("  =  $10,000 + $300 = $10,300"));
        QCOMPARE(panel.back(), std::string("  =  $10,162.67"));
        QCOMPARE(sol.LastText(), std::string("The proceeds of the discount note are $10,162.67."));
        QCOMPARE(sol.steps[4][0].text,
                 std::string("The bank will issue the discount note on July 1, and the interest note matures on "
                             "September\\255\\1.  The discount period is therefore 2 months (the period between July "
                             "1 and September\\255\\1)."));
        QCOMPARE(lesson.StatementText(),
                 std::string("Brown's Furniture holds a 6-month simple interest note dated March 1 with a face value "
                             "of $10,000 and interest of 6%.  On July 1 the firm discounts the note at the bank.  "
                             "Find the net proceeds if the bank discount rate is 8%."));
    }

    // A 4-month note of March 1 discounted one month before it matures:
    // the draws give June 1, July, and the singular "month".
    void oneMonthBefore() {
        // firm, term 4, March, 3 months on, amount, rate, bank rate.
        plat::ScriptedRandom script{0.0f, 0.0f, 0.0f, 0.99f, 0.5f, 0.0f, 0.0f};
        plat::setRandomSource(&script);
        DiscountingNoteBeforeMaturity lesson;
        Visit v;
        lesson.GenerateProblem(v);
        plat::setRandomSource(nullptr);
        QCOMPARE(script.remaining(), 0);
        QCOMPARE(lesson.p.discountMonth, 6);
        QCOMPARE(lesson.p.period, 1);
        const auto sol = lesson.BuildSolution();
        QVERIFY(sol.steps[4][0].text.find("on June 1, and the interest note matures on July\\255\\1.  The discount "
                                          "period is therefore 1 month (") != std::string::npos);
        QVERIFY(sol.steps[5][0].text.find("T is equal to 1 month, or (1/12 years).") != std::string::npos);
    }
};

TESS_TEST_MAIN(TestSimpleInterestBeforeMaturity)
#include "test_simple_interest_before_maturity.moc"
