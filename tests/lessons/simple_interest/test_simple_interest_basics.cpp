// Basics of simple interest: every seed's problem against an independent
// computation in whole cents from what the student is shown, distinct
// choices, the worked solution's result, and the lesson's worked numbers.
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lessons/simple_interest/basics_of_simple_interest.h"
#include "runner/seeds.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/testmain.h"

using namespace buyingcheck;

namespace {
// A data row without its hard blanks and its label.
std::string rowValue(const std::string& row, const std::string& label) {
    std::string s;
    for (char c : row)
        if (c != char(255)) s += c;
    return s.compare(0, label.size(), label) == 0 ? s.substr(label.size()) : std::string("?");
}
}  // namespace

class TestSimpleInterestBasics : public QObject {
    Q_OBJECT
private slots:
    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("interest") << 1;
        QTest::newRow("repayment") << 2;
    }
    void allSeeds() {
        QFETCH(int, type);
        BasicsOfSimpleInterest lesson;
        int count = 0;
        std::set<std::int64_t> years;
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.InitData();
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            if (v.ProblemType != type) continue;
            ++count;
            const QByteArray where = "seed " + QByteArray::number(seed);
            const std::string statement = lesson.StatementText(type);
            std::int64_t principal = 0, rate = 0, time = 0, year = 12;  // dollars, 1/100 percent
            if (type == 1) {
                const auto rows = lesson.DataRows();
                for (const auto& row : rows) QCOMPARE(int(row.size()), row == rows[1] ? 31 : 30);
                principal = ParseCents(rowValue(rows[0], "Loan Amount:")) / 100;
                const std::string r = rowValue(rows[1], "Interest Rate:");
                QCOMPARE(r.back(), '%');
                rate = ParseScaled(r.substr(0, r.size() - 1), 2);
                const std::string t = rowValue(rows[2], "Time:");
                time = std::stoi(t);
                const std::string unit = t.substr(t.find(' ') + 1);
                if (unit == "months") {
                    QCOMPARE(statement, std::string("Find the simple interest for the following loan."));
                } else {
                    QCOMPARE(unit, std::string("days"));
                    const bool exact = statement.find("Use exact interest.") != std::string::npos;
                    QVERIFY2(exact || statement.find("Use ordinary interest.") != std::string::npos, where);
                    year = exact ? 365 : 360;
                    QVERIFY2(time % 30 == 0 && time >= 90 && time <= 210, where);
                }
            } else {
                principal = ParseCents(TextBetween(statement, " borrowed ", ".  The loan")) / 100;
                rate = ParseScaled(TextBetween(statement, "with interest at ", "%.  "), 2);
                time = std::stoi(TextBetween(statement, "repaid in ", " months"));
                QVERIFY2(statement.find("Find the total amount of the repayment.") != std::string::npos, where);
            }
            years.insert(year);
            if (year == 12) QVERIFY2(time % 3 == 0 && time >= 3 && time <= 18 && time != 12, where);
            QVERIFY2(principal % 500 == 0 && principal >= 5000 && principal <= 20000, where);
            QVERIFY2(rate % 25 == 0 && rate >= 500 && rate <= 1250 && rate % 100 != 75, where);

            // Interest in cents: P x R/10000 x t/year x 100.
            const std::int64_t interest = DivRound(principal * rate * time, 100 * year);
            const std::int64_t key = type == 1 ? interest : principal * 100 + interest;
            QVERIFY2(v.Choices[1] == MoneyText(key, true),
                     where + ": " + v.Choices[1].c_str() + " vs " + MoneyText(key, true).c_str());
            // A choice named by a slip is the answer that slip gives on this
            // loan (at a rate, the time taken as num/den years, the loan
            // worked and the loan added): a slip in the time (for days the
            // other year, a month off, or both; for months left out, upside
            // down, as tenths, rounded or cut to tenths), in a rate with a
            // fraction (7% or 8% for 7.5%) or its point moved a place, the
            // loan copied with two digits swapped (for a repayment in the
            // interest alone or for the whole working), or several at once.
            // The rest are spread: the interest (or repayment) at a wrong
            // rate (a whole, half or quarter percent; for the interest alone
            // within half and twice the right one, so that no choice stands
            // out by a rate far below the others; for a repayment within ten
            // points of it), or for the interest alone of another loan the
            // lesson draws; for days, any amount within half again of the
            // key.
            const bool days = year != 12;
            const std::int64_t otherYear = days ? 725 - year : year;
            auto at = [&](std::int64_t p, std::int64_t r, std::int64_t y) {
                const std::int64_t i = DivRound(p * r * time, 100 * y);
                return type == 1 ? i : p * 100 + i;
            };
            using TimeSlips = std::vector<std::pair<std::string, std::pair<std::int64_t, std::int64_t>>>;
            TimeSlips timeSlips;
            if (days) {
                const std::string other =
                    year == 365 ? "a 360-day year for exact interest" : "a 365-day year for ordinary interest";
                timeSlips = {{other, {time, otherYear}}};
                for (const auto& [name, d] :
                     {std::pair<std::string, std::int64_t>{"the time read a month short (30 days)", -30},
                      {"the time read a month long (30 days)", 30}}) {
                    timeSlips.push_back({name, {time + d, year}});
                    timeSlips.push_back({other + ", and " + name, {time + d, otherYear}});
                }
            } else {
                timeSlips = {{"", {time, year}},
                             {"the interest for one year (the time left out)", {1, 1}},
                             {"the time fraction upside down", {year, time}},
                             {"the months as tenths of a year (9 months as 0.9 year)", {time, 10}}};
                if (time > 12)
                    timeSlips.push_back(
                        {"the months past the year as tenths (15 months as 1.3 years)", {time - 2, 10}});
                if (time % 6 != 0) {
                    if (time < 12)
                        timeSlips.push_back(
                            {"the time rounded to tenths of a year (9 months as 0.8 year)", {time * 10 / 12 + 1, 10}});
                    timeSlips.push_back(
                        {"the time cut to tenths of a year (9 months as 0.7 year)", {time * 10 / 12, 10}});
                }
            }
            // Each slip: the loan worked and the loan added (dollars), the
            // rate, and the time as num/den years.
            std::map<std::string, std::array<std::int64_t, 5>> slips;
            const std::int64_t added = type == 1 ? 0 : principal;
            for (const auto& [name, t] : timeSlips)
                if (!name.empty()) slips[name] = {principal, added, rate, t.first, t.second};
            const std::int64_t wholeRate = rate / 100 * 100;
            // The rate's point moved a place: the time's denominator ten
            // times as large.
            const std::string pointMoved = "the rate's point moved a place (7.5% taken as 0.75%)";
            std::vector<std::pair<std::string, std::int64_t>> rateSlips{{"", rate}};
            if (rate != wholeRate) {
                rateSlips.push_back({"the rate's fraction dropped (7.5% taken as 7%)", wholeRate});
                rateSlips.push_back({"the rate rounded up to the next whole percent", wholeRate + 100});
            }
            if (!days) rateSlips.push_back({pointMoved, rate});
            auto joined = [](const std::string& a, const std::string& b) {
                return a.empty() ? b : b.empty() ? a : a + ", and " + b;
            };
            for (const auto& [rateName, r] : rateSlips) {
                if (rateName.empty()) continue;
                const std::int64_t tenth = rateName == pointMoved ? 10 : 1;
                slips[rateName] = {principal, added, r, time, year * tenth};
                for (const auto& [name, t] : timeSlips)
                    if (!name.empty() && (!days || name.find("a month") == std::string::npos))
                        slips[joined(name, rateName)] = {principal, added, r, t.first, t.second * tenth};
            }
            if (!days) {
                // The loan copied with the digits at i and i + 1 swapped.
                const std::string digits = std::to_string(principal);
                const std::array<std::string, 3> which{"first two", "second and third", "third and fourth"};
                const std::array<std::string, 3> example{"(7,500 as 5,700)", "(12,500 as 15,200)",
                                                         "(15,500 as 15,050)"};
                for (size_t i = 0; i < 3 && i + 1 < digits.size(); ++i) {
                    std::string d = digits;
                    std::swap(d[i], d[i + 1]);
                    if (d == digits || d[0] == '0') continue;
                    const std::int64_t swapped = std::stoll(d);
                    std::vector<std::pair<std::string, std::int64_t>> ways{
                        {"the loan copied with its " + which[i] + " digits swapped " + example[i],
                         type == 1 ? 0 : swapped}};
                    if (type == 2)
                        ways.push_back(
                            {"the loan's " + which[i] + " digits swapped in the interest " + example[i], principal});
                    for (const auto& [loanName, plus] : ways)
                        for (const auto& [name, t] : timeSlips)
                            for (const auto& [rateName, r] : rateSlips) {
                                const std::int64_t tenth = rateName == pointMoved ? 10 : 1;
                                slips[joined(joined(loanName, name), rateName)] = {swapped, plus, r, t.first,
                                                                                   t.second * tenth};
                            }
                }
            }
            for (int k = 2; k <= 4; ++k) {
                const std::int64_t shown = ParseCents(v.Choices[size_t(k)]);
                const std::string& name = v.ChoiceMistakes[size_t(k)];
                if (type == 1) QVERIFY2(2 * shown >= 2 * key / 3 && 2 * shown <= 3 * key, where);
                if (name != "spread") {
                    const auto slip = slips.find(name);
                    QVERIFY2(slip != slips.end(), where + ": " + name.c_str());
                    const auto [loan, plus, r, num, den] = slip->second;
                    QCOMPARE(shown, plus * 100 + DivRound(loan * r * num, 100 * den));
                    continue;
                }
                if (days) continue;
                bool worked = false;
                for (std::int64_t r = type == 1 ? (rate / 2 + 24) / 25 * 25 : 25;
                     r <= (type == 1 ? 2 * rate : rate + 1000) && !worked; r += 25)
                    worked = r % 100 != 75 && at(principal, r, year) == shown;
                for (std::int64_t p = 5000; p <= 20000 && type == 1 && !worked; p += 500)
                    worked = at(p, rate, year) == shown;
                QVERIFY2(worked, where + ": " + v.Choices[size_t(k)].c_str() + " for $" +
                                     QByteArray::number(principal) + " at " + QByteArray::number(rate) + "/100% for " +
                                     QByteArray::number(time) + "/" + QByteArray::number(year) + " years, key " +
                                     v.Choices[1].c_str());
            }
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());

            const auto sol = lesson.BuildSolution(type);
            QCOMPARE(sol.LastText(), std::string(type == 1 ? "The interest for the loan is "
                                                           : "The loan repayment amount (maturity value) is ") +
                                         v.Choices[1] + ".");
        }
        QVERIFY(count > 15000);
        if (type == 1) QCOMPARE(int(years.size()), 3);
    }

    // The worked numbers: months, days exact and ordinary, and a repayment.
    void workedNumbers_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("principal");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("panel");
        QTest::addColumn<QString>("last");
        QTest::newRow("9 months") << 1 << 10000.0 << 7.5 << 9 << 12
                                  << QStringList{"I = PRT", "= $10,000 \\141\\ 0.075 \\141\\ ", "9/12", "= $562.50"}
                                  << "The interest for the loan is $562.50.";
        QTest::newRow("120 days exact") << 1 << 5000.0 << 6.25 << 120 << 365
                                        << QStringList{"I = PRT", "= $5000 \\141\\ 0.0625 \\141\\ ", "120/365",
                                                       "= $102.74"}
                                        << "The interest for the loan is $102.74.";
        QTest::newRow("120 days ordinary")
            << 1 << 5000.0 << 6.25 << 120 << 360
            << QStringList{"I = PRT", "= $5000 \\141\\ 0.0625 \\141\\ ", "120/360", "= $104.17"}
            << "The interest for the loan is $104.17.";
        QTest::newRow("repayment") << 2 << 6000.0 << 9.5 << 9 << 12
                                   << QStringList{"I = PRT",    "= $6000 \\141\\ 0.095 \\141\\ ",
                                                  "9/12",       "= $427.50",
                                                  "M = P + I",  "= $6000 + $427.50",
                                                  " = $6427.50"}
                                   << "The loan repayment amount (maturity value) is $6427.50.";
    }
    void workedNumbers() {
        QFETCH(int, type);
        QFETCH(double, principal);
        QFETCH(double, rate);
        QFETCH(int, time);
        QFETCH(int, year);
        QFETCH(QStringList, panel);
        QFETCH(QString, last);
        BasicsOfSimpleInterest lesson;
        auto& p = lesson.p;
        p.principal = principal;
        p.rate = rate;
        p.time = time;
        p.yearLength = year;
        p.timeKind = year == 12 ? 1 : 2;
        p.basis = year == 365 ? 1 : 2;
        p.timeUnit = year == 12 ? "months" : "days";
        lesson.ComputeAmounts();
        const auto sol = lesson.BuildSolution(type);
        QStringList shown;
        for (const auto& s : sol.PanelTexts()) shown << QString::fromStdString(s);
        QCOMPARE(shown, panel);
        QCOMPARE(QString::fromStdString(sol.LastText()), last);
        QCOMPARE(int(sol.steps.size()), type == 1 ? 5 : 11);
        if (type == 1 && year != 12) {
            const std::string note = sol.steps[0][1].text;
            QVERIFY(note.find(year == 365 ? "exact interest, we will use 365" : "ordinary interest, we will use 360") !=
                    std::string::npos);
        }
        // The rate row shows no trailing zeros; the percent sign follows the value.
        p.rate = 12.25;
        QCOMPARE(lesson.DataRows()[1].substr(7), std::string("Interest Rate:") + std::string(4, char(255)) + "12.25%");
    }
};

TESS_TEST_MAIN(TestSimpleInterestBasics)
#include "test_simple_interest_basics.moc"
