// Simple discount notes: every seed's problem against an independent
// computation in whole cents from the statement the student reads, distinct
// choices, the worked solution's result, the lesson's worked numbers, and
// each distractor worked again from the mistake it is named after.
#include <map>
#include <string>
#include <utility>

#include "lessons/simple_interest/simple_discount_notes.h"
#include "engine/text/helpers.h"
#include "platform/random.h"
#include "runner/choices.h"
#include "runner/seeds.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/testmain.h"

using namespace buyingcheck;

namespace {
// The number after its article: "a 7.5" and "an 8" give "7.5" and "8".
std::string afterArticle(const std::string& s) {
    if (s.rfind("a ", 0) == 0) return s.substr(2);
    if (s.rfind("an ", 0) == 0) return s.substr(3);
    return {};
}
// num / den to a whole number: halves up, and so is anything less than
// 10^-7 below a half.
std::int64_t roundRule(__int128 num, __int128 den) {
    return std::int64_t((num * 10000000 + den * 5000001) / (den * 10000000));
}
}  // namespace

class TestSimpleInterestDiscountNotes : public QObject {
    Q_OBJECT
private slots:
    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("face value") << 1;
        QTest::newRow("effective rate") << 2;
    }
    void allSeeds() {
        QFETCH(int, type);
        SimpleDiscountNotes lesson;
        int count = 0;
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.InitData();
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            if (v.ProblemType != type) continue;
            ++count;
            const QByteArray where = "seed " + QByteArray::number(seed);
            const std::string s = lesson.StatementText(type);
            std::string time, key;
            std::int64_t amount = 0, rate = 0;  // cents; hundredths of a percent
            if (type == 1) {
                amount = ParseCents(TextBetween(s, " needs ", " for "));
                time = TextBetween(s, "repay the note in ", " and the bank");
                rate = ParseScaled(afterArticle(TextBetween(s, "the bank charges ", "% discount rate.")), 2);
                const std::string purpose = TextBetween(s, " for ", ".  Find");
                QVERIFY2(purpose == "remodeling" || purpose == "renovations", where);
                QCOMPARE(TextBetween(s, "will provide the ", " in proceeds"), TextBetween(s, " needs ", " for "));
            } else {
                amount = ParseCents(TextBetween(s, " borrowed ", " at a"));
                rate = ParseScaled(afterArticle(TextBetween(s, " at ", "% discount rate")), 2);
                time = TextBetween(s, "% discount rate for ", ".  Find the effective rate");
            }
            QVERIFY2(WrongArticle(s).empty(), where + ": " + WrongArticle(s).c_str());
            QVERIFY2(amount % 50000 == 0 && amount >= 500000 && amount <= 2000000, where);
            QVERIFY2(rate % 25 == 0 && rate % 100 != 75 && rate >= 500 && rate <= 1250, where);
            const std::int64_t n = std::stoi(time);
            const std::string unit = time.substr(time.find(' ') + 1);
            const std::int64_t year = unit == "months" ? 12 : 360;
            if (year == 12)
                QVERIFY2(n % 3 == 0 && n >= 3 && n <= 18 && n != 12, where);
            else
                QVERIFY2(unit == "days" && n % 30 == 0 && n >= 90 && n <= 210, where);

            std::int64_t rateKey = 0;
            if (type == 1) {
                // M = P / (1 - DT) = P x 10000 year / (10000 year - D n).
                const std::int64_t face = DivRound(amount * 10000 * year, 10000 * year - rate * n);
                key = MoneyText(face, false);
            } else {
                const std::int64_t interest = DivRound(amount * rate * n, 10000 * year);
                const std::int64_t proceeds = amount - interest;
                // R = I / (P T) in hundredths of a percent.
                rateKey = roundRule(__int128(interest) * 10000 * year, __int128(proceeds) * n);
                key = DecimalText(rateKey, 2) + "%";
                // Worked with the discount unrounded, R = D / (1 - DT): a
                // student who does so is not offered it as a wrong choice.
                const std::int64_t unrounded =
                    roundRule(__int128(rate) * 10000 * year, __int128(10000 * year - rate * n));
                for (int k = 2; k <= 4; ++k) {
                    const std::string& c = v.Choices[size_t(k)];
                    QVERIFY2(ParseScaled(c.substr(0, c.size() - 1), 2) != unrounded, where + ": " + c.c_str());
                }
                if (seed == 31052) QCOMPARE(key + " " + DecimalText(unrounded, 2), std::string("8.61% 8.6"));
            }
            QVERIFY2(v.Choices[1] == key, where + ": " + v.Choices[1].c_str() + " vs " + key.c_str());
            // Each other choice is this note's answer under the mistake it
            // is named after, worked again here.
            if (type == 1) {
                // The face value that a discount for num/den years leaves
                // the proceeds from; written like the key.
                const bool whole = DivRound(amount * 10000 * year, 10000 * year - rate * n) % 100 == 0;
                auto shown = [&](std::int64_t cents) {
                    return MoneyText(whole ? DivRound(cents, 100) * 100 : cents, false);
                };
                auto face = [&](std::int64_t r, std::int64_t num, std::int64_t den) {
                    return shown(DivRound(amount * 10000 * den, 10000 * den - r * num));
                };
                const bool months = year == 12;
                std::map<std::string, std::string> mistakes{
                    {"the time left out (the discount for one year)", face(rate, 1, 1)},
                    {"the discount on the proceeds added to them",
                     shown(amount + DivRound(amount * rate * n, 10000 * year))}};
                if (rate * year < 10000 * n) mistakes["the time fraction upside down"] = face(rate, year, n);
                // The printed rate misread by a whole point either way.
                mistakes["the discount rate read a point low"] = face(rate - 100, n, year);
                mistakes["the discount rate read a point high"] = face(rate + 100, n, year);
                // The time read a month off (30 days in a note of days), and
                // the discount on the proceeds for a month more added.
                const std::int64_t step = months ? 1 : 30;
                const std::string days = months ? "" : " (30 days)";
                mistakes["the time read a month short" + days] = face(rate, n - step, year);
                mistakes["the time read a month long" + days] = face(rate, n + step, year);
                mistakes["the discount on the proceeds added to them, the time read a month long"] =
                    shown(amount + DivRound(amount * rate * (n + step), 10000 * year));
                // The face value, alone or with the time a month off, copied
                // with its hundreds and tens or its tens and ones swapped.
                auto copied = [&](std::int64_t num, std::int64_t den, int fromRight,
                                  std::int64_t r = -1) -> std::string {
                    if (r < 0) r = rate;
                    const std::int64_t cents = DivRound(amount * 10000 * den, 10000 * den - r * num);
                    std::string whole = std::to_string(cents / 100);
                    const size_t at = whole.size() - size_t(fromRight) - 2;
                    std::swap(whole[at], whole[at + 1]);
                    return shown(std::stoll(whole) * 100 + cents % 100);
                };
                for (int fromRight : {1, 0}) {
                    const std::string digits = fromRight == 1 ? "hundreds and tens" : "tens and ones";
                    const std::string copy = "the face value copied with its " + digits + " swapped";
                    mistakes[copy] = copied(n, year, fromRight);
                    mistakes["the time read a month short" + days + ", and " + copy] =
                        copied(n - step, year, fromRight);
                    mistakes["the time read a month long" + days + ", and " + copy] = copied(n + step, year, fromRight);
                    // The rate read a point off, the face value then copied.
                    mistakes["the discount rate read a point low, and " + copy] =
                        copied(n, year, fromRight, rate - 100);
                    mistakes["the discount rate read a point high, and " + copy] =
                        copied(n, year, fromRight, rate + 100);
                }
                // The time read a month off and the rate a point off.
                for (const auto& [time, num] : {std::pair{"short", n - step}, std::pair{"long", n + step}})
                    for (const auto& [misread, r] : {std::pair{"low", rate - 100}, std::pair{"high", rate + 100}})
                        mistakes[std::string("the time read a month ") + time + days +
                                 ", and the discount rate read a point " + misread] = face(r, num, year);
                if (months) {
                    mistakes["the months as tenths of a year (9 months as 0.9 year)"] = face(rate, n, 10);
                    mistakes["the months as 30-day months over a 365-day year"] = face(rate, 30 * n, 365);
                } else {
                    mistakes["a 365-day year for the discount"] = face(rate, n, 365);
                    mistakes["a 366-day year for the discount"] = face(rate, n, 366);
                    mistakes["the discount on the proceeds over a 365-day year added to them"] =
                        shown(amount + DivRound(amount * rate * n, 10000 * 365));
                }
                for (int k = 2; k <= 4; ++k) {
                    const std::string& c = v.Choices[size_t(k)];
                    const std::string& name = v.ChoiceMistakes[size_t(k)];
                    // Above the proceeds and below twice them.
                    QVERIFY2(ParseCents(c) > amount && ParseCents(c) < 2 * amount, where + ": " + c.c_str());
                    if (name == "spread") continue;
                    const auto m = mistakes.find(name);
                    QVERIFY2(m != mistakes.end(), where + ": " + c.c_str() + " named " + name.c_str());
                    QVERIFY2(m->second == c,
                             where + ": " + c.c_str() + " for " + name.c_str() + " " + m->second.c_str());
                }
            } else {
                // The effective rate with the discount worked for dn/dd
                // years and the rate for rn/rd years, the discount taken
                // `taken` times off the face value, or the rate worked on
                // the face value itself, at the discount rate `d` (the
                // printed one where not given).
                auto effective = [&](std::int64_t dn, std::int64_t dd, std::int64_t rn, std::int64_t rd,
                                     std::int64_t taken = 1, bool onFace = false, std::int64_t d = 0) {
                    const std::int64_t interest = DivRound(amount * (d > 0 ? d : rate) * dn, 10000 * dd);
                    const std::int64_t base = onFace ? amount : amount - taken * interest;
                    return DecimalText(roundRule(__int128(interest) * 10000 * rd, __int128(base) * rn), 2) + "%";
                };
                const bool months = year == 12;
                const std::int64_t long365 = months ? 30 * n : n, step = months ? 1 : 30;
                const std::string year365 = months ? "30-day months over a 365-day year" : "a 365-day year";
                const std::string days = months ? "" : " (30 days)";
                std::map<std::string, std::string> mistakes{
                    {"the time left out (the discount for one year)", effective(1, 1, 1, 1)},
                    {"the time fraction upside down", effective(year, n, year, n)},
                    {year365 + " for the discount, the note's time for the rate", effective(long365, 365, n, year)},
                    {year365 + " for the rate, the note's time for the discount", effective(n, year, long365, 365)},
                    {"the discount taken off the proceeds again", effective(n, year, n, year, 2)},
                    {"the time read a month short" + days, effective(n - step, year, n - step, year)},
                    {"the time read a month long" + days, effective(n + step, year, n + step, year)},
                    {"the rate worked on the face value, over " + year365, effective(n, year, long365, 365, 1, true)},
                    {"the discount taken off the proceeds again, and the time left out", effective(1, 1, 1, 1, 2)},
                    {"the discount rate read a point high", effective(n, year, n, year, 1, false, rate + 100)}};
                // The whole working over a 365-day year, the discount taken
                // off again too, and the time read a month off over it.
                mistakes[year365 + " for the discount and the rate"] = effective(long365, 365, long365, 365);
                mistakes["the discount taken off the proceeds again, over " + year365] =
                    effective(long365, 365, long365, 365, 2);
                const std::int64_t short365 = months ? 30 * (n - 1) : n - 30,
                                   long365More = months ? 30 * (n + 1) : n + 30;
                const std::string over = months ? ", as " : days + ", over ";
                mistakes["the time read a month short" + over + year365] = effective(short365, 365, short365, 365);
                mistakes["the time read a month long" + over + year365] = effective(long365More, 365, long365More, 365);
                // The time read a month short with the discount taken off
                // again or the rate read a point high; a month long too, in
                // a note of months.
                mistakes["the discount taken off the proceeds again, and the time read a month short" + days] =
                    effective(n - step, year, n - step, year, 2);
                mistakes["the discount rate read a point high, and the time read a month short" + days] =
                    effective(n - step, year, n - step, year, 1, false, rate + 100);
                if (months) {
                    mistakes["the months as tenths of a year (9 months as 0.9 year)"] = effective(n, 10, n, 10);
                    mistakes["the months taken as days (9 months as 9/360 year)"] = effective(n, 360, n, 360);
                    mistakes["the discount taken off the proceeds again, and the time read a month long"] =
                        effective(n + 1, year, n + 1, year, 2);
                    mistakes["the discount rate read a point high, and the time read a month long"] =
                        effective(n + 1, year, n + 1, year, 1, false, rate + 100);
                } else {
                    mistakes["a 366-day year for the discount and the rate"] = effective(n, 366, n, 366);
                    mistakes["a 366-day year for the discount, the note's time for the rate"] =
                        effective(n, 366, n, year);
                }
                for (int k = 2; k <= 4; ++k) {
                    const std::string& c = v.Choices[size_t(k)];
                    const std::string& name = v.ChoiceMistakes[size_t(k)];
                    // Above the discount rate and below twice it, as every
                    // effective rate is.
                    const std::int64_t r = ParseScaled(c.substr(0, c.size() - 1), 2);
                    QVERIFY2(r > rate && r < 2 * rate, where + ": " + c.c_str());
                    if (name == kSpreadChoice) continue;
                    const auto m = mistakes.find(name);
                    QVERIFY2(m != mistakes.end(), where + ": " + c.c_str() + " named " + name.c_str());
                    QVERIFY2(m->second == c,
                             where + ": " + c.c_str() + " for " + name.c_str() + " " + m->second.c_str());
                }
            }
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());

            const auto sol = lesson.BuildSolution(type);
            QCOMPARE(sol.LastText(),
                     std::string(type == 1 ? "The face value of the discount note is "
                                           : "The effective rate of interest of the discount note is ") +
                         key + ".");
        }
        QVERIFY(count > 15000);
    }

    void faceValueExample() {
        SimpleDiscountNotes lesson;
        auto& p = lesson.p;
        p.proceeds = 5000;
        p.discount = 5;
        p.count = 3;
        p.unitWord = "months";
        p.timeUnit = 1;
        lesson.ComputeFaceValue();
        const auto sol = lesson.BuildSolution(1);
        QCOMPARE(int(sol.steps.size()), 5);
        QCOMPARE(sol.wiperRow, 19.0);
        QCOMPARE(sol.LastText(), std::string("The face value of the discount note is $5063.29."));
        const auto panel = sol.PanelTexts();
        QCOMPARE(panel[5], std::string("$5000/1 - (0.05)(3/12)"));
        QCOMPARE(panel.back(), std::string("  =  $5063.29"));
        QCOMPARE(sol.steps[1][0].text,
                 std::string("In this problem P = $5000, D = 5%, and T = 3 months, \\13\\ or (3/12 years). \\13\\ "
                             "\\13\\ Let's substitute these values into the formula."));
    }

    void effectiveRateExample() {
        SimpleDiscountNotes lesson;
        auto& p = lesson.p;
        p.faceValue = 10000;
        p.discount = 6;
        p.count = 90;
        p.unitWord = "days";
        p.timeUnit = 2;
        lesson.ComputeEffectiveRate();
        const auto sol = lesson.BuildSolution(2);
        QCOMPARE(int(sol.steps.size()), 9);
        QCOMPARE(sol.wiperRow, 18.5);
        QCOMPARE(sol.steps[2][2].text, std::string("= ($10,000)(0.06)(90/360) = \\r$150\\z "));
        QCOMPARE(sol.steps[2][4].text, std::string("= $10,000 - $150 = \\r$9850\\z "));
        QCOMPARE(sol.PanelTexts().back(), std::string("  =  0.0609 = 6.09%"));
        QCOMPARE(sol.LastText(), std::string("The effective rate of interest of the discount note is 6.09%."));
        // A whole rate is written without decimals, as its decimal is.
        p.discount = 7;
        p.count = 6;
        p.unitWord = "months";
        QCOMPARE(lesson.StatementText(2),
                 std::string("Dave's Automotive borrowed $10,000 at a 7% discount rate for 6 months.  Find the "
                             "effective rate of interest rounded to the nearest hundredth."));
    }
};

TESS_TEST_MAIN(TestSimpleInterestDiscountNotes)
#include "test_simple_interest_discount_notes.moc"
