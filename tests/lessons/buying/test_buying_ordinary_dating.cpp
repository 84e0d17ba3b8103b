// Cash discounts, ordinary dating: every seed's problem against an
// independent computation (whole cents, Qt's calendar of a year without a
// leap day) from the invoice and statement the student is shown; distinct
// choices, each wrong total the total under its named mistake (or the
// percent one point lower, beside the key), the key as often above its
// wrong total as below (type 1), each wrong total the total under its
// named mistake and every rank about alike in the second discount period
// (type 2); the worked solution's result; the calendar's edge cases.
#include <cmath>
#include <map>

#include "engine/text/helpers.h"
#include "lessons/buying/cash_discounts_ordinary_dating.h"
#include "lessons/buying/common.h"
#include "runner/seeds.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/testmain.h"

using namespace buyingcheck;

namespace {
// Label and value of an invoice line (hard blanks between them).
std::pair<std::string, std::string> splitLine(const std::string& line) {
    const size_t a = line.find(char(255));
    const size_t b = line.find_last_of(char(255));
    if (a == std::string::npos) return {line, ""};
    return {line.substr(0, a), line.substr(b + 1)};
}
}  // namespace

class TestBuyingOrdinaryDating : public QObject {
    Q_OBJECT
private slots:
    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("discount date") << 1;
        QTest::newRow("payment date") << 2;
    }
    void allSeeds() {
        QFETCH(int, type);
        CashDiscountsOrdinaryDating lesson;
        int count = 0;
        std::array<int, 4> windows{};
        // Type 1: problems whose key is above (1) or below (0) its wrong
        // total, and of those the wrong totals that are a whole percent of
        // the invoice amount as the key is.
        std::array<int, 2> keyAbove{}, wholePercentBeside{};
        // Type 2: problems of the second discount period whose key has each
        // rank among the four totals, and all of that period.
        std::array<int, 4> keyRank{};
        int secondPeriod = 0;
        // Type 2: problems showing the invoice amount as a distractor (0)
        // and as the key (1).
        std::array<int, 2> invoiceShown{};
        int spread = 0;  // type 2: distractors no mistake gives
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.InitData();
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            if (v.ProblemType != type) continue;
            ++count;
            const auto& p = lesson.p;
            const QByteArray where = "seed " + QByteArray::number(seed);

            // The invoice as shown.
            const int width = type == 1 ? 25 : 28;
            for (int i = 1; i <= 4; ++i) QVERIFY2(int(p.invoiceLine[size_t(i)].size()) == width, where);
            const auto [l1, dateText] = splitLine(p.invoiceLine[1]);
            const auto [l2, amountText] = splitLine(p.invoiceLine[2]);
            const auto [l3, shippingText] = splitLine(p.invoiceLine[3]);
            const auto [l4, terms] = splitLine(p.invoiceLine[4]);
            QCOMPARE(l1, std::string("Invoice Date"));
            QCOMPARE(l2, std::string("Invoice Amt"));
            QCOMPARE(l3, std::string("Shipping/Ins."));
            QCOMPARE(l4, std::string("Terms"));
            const QDate invoice = ParseDate(dateText);
            QVERIFY2(invoice.isValid() && invoice.month() >= 3 && invoice.month() <= 11, where);
            const std::int64_t amount = ParseCents(amountText), shipping = ParseCents(shippingText);
            QVERIFY2(amount >= 15000 && amount <= 40000 && amount % 100 == 0, where);
            const std::int64_t rate = shipping * 100 / amount;
            QVERIFY2(shipping * 100 == rate * amount && rate >= 2 && rate <= 4, where);
            const int d = terms[0] - '0';
            QVERIFY2(d == 2 || d == 3, where);

            if (type == 1) {
                QCOMPARE(terms, std::to_string(d) + "/10, net 30");
                const int day = invoice.day();
                QVERIFY2((day >= 1 && day <= 15) || (day >= 24 && day <= 27), where);
                const std::int64_t total = amount - amount * d / 100 + shipping;
                const QDate discountDate = invoice.addDays(10);
                QVERIFY2(discountDate.month() == invoice.month() + (day >= 24 ? 1 : 0), where);
                const std::string correct = DateText(discountDate) + "  " + MoneyText(total, true);
                QVERIFY2(v.Choices[1] == correct, where + ": " + v.Choices[1].c_str() + " vs " + correct.c_str());
                // Each date and each total twice. The wrong date for 9 or 11
                // days; the wrong total the total under its named mistake
                // (the percent one point lower: beside the key, spread),
                // below the bill.
                const std::map<std::string, std::string> wrongDates{{"9 days counted, not 10",
                                                                     DateText(invoice.addDays(9))},
                                                                    {"10 days counted from the day after the invoice",
                                                                     DateText(invoice.addDays(11))}};
                const std::map<std::string, std::int64_t> wrongTotals{
                    {kSpreadChoice, amount - amount * (d - 1) / 100 + shipping},
                    {"the invoice amount alone, no discount and no shipping", amount},
                    {"the shipping and insurance left out", amount - amount * d / 100},
                    {"the discount taken twice", amount - 2 * (amount * d / 100) + shipping},
                    {"the shipping and insurance subtracted, not added", amount - amount * d / 100 - shipping},
                    {"the shipping and insurance added twice", total + shipping},
                    {"the discount taken on the shipping too", DivRound((amount + shipping) * (100 - d), 100)},
                    {"the discount taken off the shipping alone", amount + DivRound(shipping * (100 - d), 100)},
                    {"the discount percent read as tenths", DivRound(amount * (1000 - d), 1000) + shipping}};
                const std::string& dateName = v.ChoiceMistakes[3];
                const std::string& totalName = v.ChoiceMistakes[2];
                QVERIFY2(wrongDates.count(dateName), where + ": " + dateName.c_str());
                const std::string wrongDate = wrongDates.at(dateName);
                const std::string wrongTotal = v.Choices[2].substr(v.Choices[2].find("  ") + 2);
                const std::int64_t wrong = ParseCents(wrongTotal);
                QVERIFY2(wrongTotals.count(totalName), where + ": " + totalName.c_str());
                QVERIFY2(MoneyText(wrongTotals.at(totalName), true) == wrongTotal,
                         where + ": " + totalName.c_str() + " " + wrongTotal.c_str());
                QVERIFY2(wrong > 0 && wrong < amount + shipping, where + ": " + wrongTotal.c_str());
                ++keyAbove[wrong < total ? 1 : 0];
                if (wrong * 100 % amount == 0) ++wholePercentBeside[wrong < total ? 1 : 0];
                QCOMPARE(v.Choices[2], DateText(discountDate) + "  " + wrongTotal);
                QCOMPARE(v.Choices[3], wrongDate + "  " + MoneyText(total, true));
                QCOMPARE(v.Choices[4], wrongDate + "  " + wrongTotal);
                QCOMPARE(v.ChoiceMistakes[4],
                         totalName == kSpreadChoice ? kSpreadChoice : dateName + ", and " + totalName);
                QCOMPARE(lesson.BuildSolution(1).steps.back().back().text,
                         "If the invoice is paid by " + DateText(discountDate) + " a " + std::to_string(d) +
                             "% discount may be taken.  The total due is " + MoneyText(total, true) + ".");
            } else {
                QCOMPARE(terms, std::to_string(d) + "/10, " + std::to_string(d - 1) + "/20, n/30");
                const int day = invoice.day();
                QVERIFY2(day >= 5 && day <= 19 && (day < 10 || day > 13), where);
                // The payment date as the statement shows it.
                const std::string statement = lesson.StatementText(2);
                const std::string lead = "An invoice is shown to the right.  The customer pays the invoice on ";
                QVERIFY2(statement.compare(0, lead.size(), lead) == 0, where);
                const QDate paid = ParseDate(statement.substr(lead.size(), statement.find(" and takes") - lead.size()));
                const qint64 days = invoice.daysTo(paid);
                QVERIFY2(days >= 5 && days <= 29, where);
                const int pct = days <= 10 ? d : days <= 20 ? d - 1 : 0;
                ++windows[size_t(days <= 10 ? 1 : days <= 20 ? 2 : 3)];
                const std::int64_t total = amount - amount * pct / 100 + shipping;
                QVERIFY2(v.Choices[1] == MoneyText(total, false),
                         where + ": " + v.Choices[1].c_str() + " vs " + MoneyText(total, false).c_str());
                // Each distractor the total under its named mistake (against a
                // whole key, one slip rounded to whole dollars, and named so,
                // where none is whole), all between the bill less the largest
                // discount on all of it and the bill.
                const std::int64_t bill = amount + shipping;
                auto at = [&](int percent) { return amount - amount * percent / 100 + shipping; };
                auto wholeBill = [&](int percent) { return DivRound(bill * (100 - percent), 100); };
                const int pcts[4] = {0, d, d - 1, 0};
                const int window = days <= 10 ? 1 : days <= 20 ? 2 : 3;
                const char* const period[4] = {"", "the payment put in the first discount period",
                                               "the payment put in the second discount period",
                                               "the payment put past the discount periods"};
                // The discount figured on the amount due, to the cent.
                auto onDue = [&](int percent) {
                    const std::int64_t due = amount - amount * percent / 100;
                    return amount - DivRound(due * percent, 100) + shipping;
                };
                std::map<std::string, std::int64_t> mistakes;
                for (int w = 1; w <= 3; ++w) {
                    if (w == window) continue;
                    mistakes[period[w]] = at(pcts[w]);
                    if (w < 3) {
                        mistakes[std::string(period[w]) + ", the shipping discounted too"] = wholeBill(pcts[w]);
                        mistakes[std::string(period[w]) + ", the discount figured on the amount due"] = onDue(pcts[w]);
                        mistakes[std::string(period[w]) + ", the discount taken off the shipping alone"] =
                            amount + DivRound(shipping * (100 - pcts[w]), 100);
                        mistakes[std::string(period[w]) + ", the discount percent read as tenths"] =
                            DivRound(amount * (1000 - pcts[w]), 1000) + shipping;
                    }
                }
                if (pct > 0) {
                    mistakes["the discount taken on the shipping too"] = wholeBill(pct);
                    mistakes["the discount figured on the amount due, not the invoice amount"] = onDue(pct);
                    mistakes["the discount taken off the shipping alone"] =
                        amount + DivRound(shipping * (100 - pct), 100);
                    mistakes["the discount percent read as tenths"] = DivRound(amount * (1000 - pct), 1000) + shipping;
                    mistakes["the discount rounded to whole dollars"] =
                        amount - DivRound(amount * pct, 10000) * 100 + shipping;
                }
                const bool whole = total % 100 == 0;
                const std::string rounded = ", rounded to whole dollars";
                std::array<std::int64_t, 4> values{total};
                for (int k = 2; k <= 4; ++k) {
                    std::string name = v.ChoiceMistakes[size_t(k)];
                    const std::int64_t shown = ParseCents(v.Choices[size_t(k)]);
                    values[size_t(k - 1)] = shown;
                    QVERIFY2(shown >= wholeBill(d) && shown <= bill, where);
                    // A side of the key without mistakes enough for its
                    // drawn rank: a total beside it within the range.
                    if (name == kSpreadChoice) {
                        ++spread;
                        continue;
                    }
                    const bool wasRounded = name.size() > rounded.size() &&
                                            name.compare(name.size() - rounded.size(), rounded.size(), rounded) == 0;
                    if (wasRounded) name.resize(name.size() - rounded.size());
                    QVERIFY2(mistakes.count(name), where + ": " + name.c_str());
                    std::int64_t value = mistakes.at(name);
                    QVERIFY2(!wasRounded || (whole && value % 100 != 0),
                             where + ": " + name.c_str());
                    if (wasRounded) value = DivRound(value, 100) * 100;
                    QCOMPARE(v.Choices[size_t(k)], MoneyText(value, false));
                    if (mistakes.at(name) == amount) ++invoiceShown[0];
                }
                if (total == amount) ++invoiceShown[1];
                // The key's rank.
                int below = 0;
                for (size_t k = 1; k < 4; ++k) below += values[k] < total;
                if (window == 2) {
                    ++keyRank[size_t(below)];
                    ++secondPeriod;
                }
                QCOMPARE(lesson.BuildSolution(2).steps.back().back().text,
                         "The customer paid " + MoneyText(total, true) + ".");
            }
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
        }
        QVERIFY(count > 10000);
        if (type == 2) QVERIFY(windows[1] > 0 && windows[2] > windows[1] && windows[3] > 0);
        // The second period's key takes every rank about alike (the first
        // period's key is the lowest total or next to it, the last period's
        // the bill, as a student who finds the period knows), few
        // distractors are spread (a tenth of them),
        // and the invoice amount is a distractor more often than it is the
        // key.
        if (type == 2) {
            for (int rank : keyRank)
                QVERIFY2(rank > secondPeriod * 20 / 100 && rank < secondPeriod * 30 / 100,
                         qPrintable(QString("%1 of %2").arg(rank).arg(secondPeriod)));
            QVERIFY2(spread < count * 3 / 10, qPrintable(QString::number(spread)));
            QVERIFY2(invoiceShown[0] > invoiceShown[1],
                     qPrintable(QString("%1 as a distractor, %2 as the key").arg(invoiceShown[0]).arg(invoiceShown[1])));
        }
        // The key is the higher of the two totals as often as the lower,
        // and the wrong total mostly a whole percent of the invoice amount
        // (as the key always is) on either side of it.
        if (type == 1) {
            const int above = keyAbove[1], below = keyAbove[0];
            QVERIFY2(above + below > 10000 && std::abs(above - below) < (above + below) / 20,
                     qPrintable(QString("%1 above, %2 below").arg(above).arg(below)));
            for (int side : {0, 1})
                QVERIFY2(wholePercentBeside[size_t(side)] > keyAbove[size_t(side)] * 2 / 3,
                         qPrintable(QString("%1 of %2").arg(wholePercentBeside[size_t(side)]).arg(keyAbove[size_t(side)])));
        }
    }

    void dateAfterDays_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("expected");
        QTest::newRow("month end stays") << 3 << 21 << 10 << "Mar. 31";
        QTest::newRow("into May") << 4 << 21 << 10 << "May 1";
        QTest::newRow("Mar. 27 + 10") << 3 << 27 << 10 << "Apr. 6";
        QTest::newRow("Nov. 27 + 10") << 11 << 27 << 10 << "Dec. 7";
        QTest::newRow("Nov. 27 + 30") << 11 << 27 << 30 << "Dec. 27";
        QTest::newRow("across two months") << 1 << 31 << 57 << "Mar. 29";
        QTest::newRow("zero days") << 6 << 5 << 0 << "June 5";
        QTest::newRow("last day of the month") << 4 << 20 << 10 << "Apr. 30";
        QTest::newRow("first of the next") << 4 << 20 << 11 << "May 1";
        QTest::newRow("Sept. 25 + 50") << 9 << 25 << 50 << "Nov. 14";
        QTest::newRow("Sept. 25 + 20") << 9 << 25 << 20 << "Oct. 15";
    }
    void dateAfterDays() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, days);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(buying::DateAfterDays(month, day, days)), expected);
        QCOMPARE(QString::fromStdString(DateText(QDate(2015, month, day).addDays(days))), expected);
    }

    // Through the builder with weighted ranks and the grid spread beside
    // the key: four totals of their own within the bill's range, the key at
    // a rank of weight that the mistakes fill best, and each gap a total on
    // the grid (whole dollars against a whole key) within the spread's
    // window.
    void rankedChoicesWithGridSpread_data() {
        QTest::addColumn<double>("key");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("ranks");
        QTest::newRow("cents, one repeated, one the key's")
            << 166.65 << QList<double>{168.30, 166.55, 169.95, 168.30, 166.65, 160.12} << QList<int>{1, 2};
        QTest::newRow("whole dollars") << 324.0 << QList<double>{327.0, 320.0, 330.0, 324.0, 318.0} << QList<int>{1, 2};
        QTest::newRow("too few below") << 240.38 << QList<double>{240.09, 241.5, 243.1, 244.0} << QList<int>{1};
        QTest::newRow("whole, gaps") << 200.0 << QList<double>{205.0} << QList<int>{1, 2};
        QTest::newRow("none") << 99.99 << QList<double>{} << QList<int>{1, 2, 3};
    }
    void rankedChoicesWithGridSpread() {
        QFETCH(double, key);
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, ranks);
        Mistakes mistakes;
        for (qsizetype i = 0; i < values.size(); ++i)
            mistakes.emplace_back("mistake " + std::to_string(i), values[i], 1 + 0.5 * double(i));
        MistakeOptions o;
        o.low = key * 0.9;
        o.high = key * 1.1;
        o.rankWeights = {0, 2, 3, 4};
        o.spreadBeside = buying::GridSpreadBeside(key, o.low, o.high, 1.4, 0.01, FormatMoney);
        auto amount = [](const std::string& text) { return NumbersIn(text).at(0).value; };
        for (int seed = 0; seed < 200; ++seed) {
            Visit v;
            UseSeed(seed);
            MistakeChoices(v.Choices, v.ChoiceMistakes, key, mistakes, FormatMoney, o);
            int rank = 0;
            for (int k = 2; k <= 4; ++k) {
                const double x = amount(v.Choices[size_t(k)]);
                QVERIFY2(x >= o.low - 0.005 && x <= o.high + 0.005, v.Choices[size_t(k)].c_str());
                if (v.ChoiceMistakes[size_t(k)] == kSpreadChoice && IsWholeNumber(key)) QVERIFY(IsWholeNumber(x));
                rank += x < key;
                for (int j = 1; j < k; ++j) QVERIFY(v.Choices[size_t(j)] != v.Choices[size_t(k)]);
            }
            QVERIFY2(ranks.contains(rank), std::to_string(rank).c_str());
        }
    }

    void padToColumn() {
        const std::string s = PadToColumn("Terms", "3/10, 2/20, n/30", 28);
        QCOMPARE(int(s.size()), 28);
        QCOMPARE(s, "Terms" + std::string(7, char(255)) + "3/10, 2/20, n/30");
    }

    // Date style 2, March 25, d = 2: the crossing into April in words.
    void workedCrossing() {
        CashDiscountsOrdinaryDating lesson;
        auto& p = lesson.p;
        p.d = 2;
        p.month = 3;
        p.day = 25;
        p.dateStyle = 2;
        p.invoiceDateText = "Mar. 25";
        p.oneDiscountTerms = "2/10, net 30";
        p.invoiceAmount = 250;
        p.shipping = 7.5;
        p.discount = 5;
        p.amountDue = 245;
        p.totalDue = 252.5;
        const buying::Solution sol = lesson.BuildSolution(1);
        QCOMPARE(int(sol.steps.size()), 12);
        QCOMPARE(sol.steps[1].front().text,
                 std::string("The invoice date is Mar. 25.  The discount date is 10 days later.  However, there are "
                             "only 6 days remaining in March.  Subtracting 6 from 10 we get 4.  The discount date is "
                             "April 4."));
        QCOMPARE(sol.steps[2].back().text, std::string("2%   if paid by Apr. 4"));
        QCOMPARE(sol.steps[3].back().text, std::string("Discount = 0.02 ") + char(215) + " $250.00 = $5.00");
        QCOMPARE(sol.steps.back().back().text,
                 std::string(
                     "If the invoice is paid by Apr. 4 a 2% discount may be taken.  The total due is $252.50."));
    }

    // Payment-date problems: the second discount date with and without a
    // crossing, and window 3 without discount steps.
    void workedPaymentDate_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("secondDate");
        QTest::addColumn<int>("steps");
        QTest::newRow("day 9") << 3 << 9 << 1 << "Mar. 29" << 15;
        QTest::newRow("day 14, 30-day month") << 4 << 14 << 2 << "May 4" << 15;
        QTest::newRow("day 19, one day left") << 6 << 19 << 3 << "July 9" << 10;
    }
    void workedPaymentDate() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, window);
        QFETCH(QString, secondDate);
        QFETCH(int, steps);
        CashDiscountsOrdinaryDating lesson;
        auto& p = lesson.p;
        p.d = 3;
        p.discountPercent = {0, 3, 2, 0};
        p.month = month;
        p.day = day;
        p.paymentWindow = window;
        p.invoiceAmount = 200;
        p.shipping = 6;
        const int pw = p.discountPercent[size_t(window)];
        p.discount = 200 * pw / 100.0;
        p.amountDue = 200 - p.discount;
        p.totalDue = p.amountDue + 6;
        p.paymentDateText = "X";
        const buying::Solution sol = lesson.BuildSolution(2);
        QCOMPARE(int(sol.steps.size()), steps);
        QCOMPARE(QString::fromStdString(sol.steps[4].back().text), "2%   if paid by " + secondDate);
        QCOMPARE(sol.steps[4].back().row, 13.0);
        const std::string second = sol.steps[3].front().text;
        if (day == 19) QVERIFY(second.find("there are only 1 days remaining in June") != std::string::npos);
        if (window == 3) {
            QCOMPARE(sol.steps[7].back().text, std::string("Total due = Invoice amt + Shipping/Ins"));
            QCOMPARE(sol.steps[7].back().row, 16.5);
        }
    }
};

TESS_TEST_MAIN(TestBuyingOrdinaryDating)
#include "test_buying_ordinary_dating.moc"
