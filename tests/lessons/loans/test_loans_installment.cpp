// Installment loans: every seed's problem against an independent
// computation in whole cents from the statement the student reads (the rate
// of type 2 looked up in a separately typed copy of the rate table),
// distinct choices, the worked solution's values, the table itself, and the
// lesson's worked numbers.
#include <algorithm>
#include <map>

#include "engine/text/helpers.h"
#include "lessons/loans/installment_loans.h"
#include "runner/seeds.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/testmain.h"

using namespace buyingcheck;

namespace {
// Finance charge per $100 in cents, payments 36..48 by rate 10% .. 12%.
const int kTable[13][9] = {
    {1616, 1658, 1701, 1743, 1786, 1829, 1871, 1914, 1957}, {1662, 1706, 1749, 1793, 1837, 1881, 1925, 1969, 2013},
    {1708, 1753, 1798, 1843, 1888, 1933, 1978, 2024, 2069}, {1754, 1800, 1846, 1893, 1939, 1986, 2032, 2079, 2126},
    {1800, 1848, 1895, 1943, 1990, 2038, 2086, 2134, 2182}, {1847, 1895, 1944, 1993, 2042, 2091, 2140, 2189, 2239},
    {1893, 1943, 1993, 2043, 2093, 2144, 2194, 2245, 2296}, {1940, 1991, 2042, 2094, 2145, 2197, 2249, 2301, 2353},
    {1986, 2039, 2091, 2144, 2197, 2250, 2303, 2357, 2410}, {2033, 2087, 2141, 2195, 2249, 2303, 2358, 2412, 2467},
    {2080, 2135, 2190, 2246, 2301, 2357, 2413, 2469, 2525}, {2127, 2183, 2240, 2297, 2353, 2410, 2468, 2525, 2582},
    {2174, 2232, 2290, 2348, 2406, 2464, 2523, 2581, 2640}};

}  // namespace

class TestLoansInstallment : public QObject {
    Q_OBJECT
private slots:
    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("finance charge") << 1;
        QTest::newRow("annual percentage rate") << 2;
    }
    void allSeeds() {
        QFETCH(int, type);
        InstallmentLoans lesson;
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
            const std::string text = lesson.StatementText(type);
            const loans::Solution sol = lesson.BuildSolution(type);
            QCOMPARE(v.CorrectChoice, 1);
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            // The rates are written as the table heads them: 11%, the one
            // whole rate these terms come to, stands alone as often when it
            // is a distractor as when it is the key.
            QVERIFY2(type == 2 || choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
            size_t at = 0;
            if (type == 1) {
                const std::int64_t price = ParseCents(TextBetween(text, " having a cash price of ", ".  ", at));
                const std::int64_t down = ParseCents(TextBetween(text, "If the down payment was ", " with ", at));
                const std::int64_t n = std::stoll(TextBetween(text, "", " monthly payments of ", at));
                const std::int64_t payment = ParseCents(TextBetween(text, "", ", find the total finance charge.", at));
                QVERIFY2(price >= 200000 && price <= 400000 && price % 2500 == 0, where + ": " + text.c_str());
                QVERIFY2(down >= 25000 && down <= 50000 && down % 5000 == 0, where);
                QVERIFY2(n == 24 || n == 36 || n == 48, where);
                QVERIFY2(payment > 0, where);
                const std::int64_t total = n * payment, cost = down + total, charge = total - (price - down);
                QVERIFY2(v.Choices[1] == MoneyText(charge, true), where + ": " + v.Choices[1].c_str());
                // Each distractor is the charge a student's slip gives, or
                // two slips at once, worked here from the statement: one
                // that moves the charge by whole dollars (the down payment
                // left out or counted twice, the cash price or the down
                // payment copied with two digits swapped) and one on the
                // payments (a payment too many or too few, the payment
                // copied with two digits swapped). A value no slip gives
                // (spread) stands only where a side of the key has none.
                // Every choice is a charge the statement allows: on the
                // key's grid of 4 cents (whole dollars and whole years of
                // payments) and below what the payments add up to.
                auto swapped = [](std::int64_t amount, size_t at) -> std::int64_t {
                    std::string digits = std::to_string(amount);
                    if (at + 1 >= digits.size() || digits[at] == digits[at + 1]) return 0;
                    std::swap(digits[at], digits[at + 1]);
                    return std::stoll(digits) - amount;
                };
                const size_t paymentDigits = std::to_string(payment).size();
                const std::map<std::string, std::int64_t> whole = {
                    {"the down payment left out of the installment cost", -down},
                    {"the amount financed taken off in place of the cash price", down},
                    {"the cash price's second and third digits swapped", -swapped(price, 1)},
                    {"the cash price's last two digits swapped", -swapped(price, 2)},
                    {"the down payment's first two digits swapped", swapped(down, 0)},
                    {"the down payment's last two digits swapped", swapped(down, 1)},
                };
                std::map<std::string, std::int64_t> onPayments = {
                    {"one payment too few", -payment},
                    {"one payment too many", payment},
                    {"the payment's second and third digits swapped", n * swapped(payment, 1)},
                    {"the payment's last two digits swapped", n * swapped(payment, paymentDigits - 2)},
                };
                if (paymentDigits == 5)
                    onPayments["the payment's third and fourth digits swapped"] = n * swapped(payment, 2);
                std::map<std::string, std::int64_t> slips;
                for (const auto& [name, by] : whole) slips[name] = by;
                for (const auto& [name, by] : onPayments) slips[name] = by;
                for (const auto& [a, byA] : whole)
                    for (const auto& [b, byB] : onPayments)
                        if (byA != 0 && byB != 0) slips[a + ", and " + b] = byA + byB;
                for (int k = 2; k <= 4; ++k) {
                    const std::string& c = v.Choices[size_t(k)];
                    const std::string& name = v.ChoiceMistakes[size_t(k)];
                    const std::int64_t shown = ParseCents(c);
                    QVERIFY2(c == MoneyText(shown, true), where + ": " + c.c_str());
                    QVERIFY2(shown > 0 && shown < total && shown % 4 == 0, where + ": " + c.c_str());
                    if (name == kSpreadChoice) continue;
                    const auto slip = slips.find(name);
                    QVERIFY2(slip != slips.end() && slip->second != 0, where + ": " + name.c_str());
                    QVERIFY2(charge + slip->second == shown, where + ": " + name.c_str() + " " + c.c_str());
                }
                QVERIFY2(charge % 4 == 0, where);
                QCOMPARE(sol.steps.size(), size_t(7));
                QCOMPARE(sol.steps[2][0].text, "  =  " + MoneyText(down, false) + " + " + MoneyText(total, true) +
                                                   " = " + MoneyText(cost, true));
                QCOMPARE(sol.steps[5][0].text, "  =  " + MoneyText(cost, true) + " - " + MoneyText(price, true) +
                                                   " = " + MoneyText(charge, true));
                QCOMPARE(sol.LastWiperText(), "The finance charge is " + MoneyText(charge, true) + ".");
            } else {
                const std::int64_t price = ParseCents(TextBetween(text, " is ", " and the finance charge", at));
                const std::int64_t charge = ParseCents(TextBetween(text, "with no down payment is ", " over a ", at));
                const int n = std::stoi(TextBetween(text, "", "-month period, find the annual percentage rate.", at));
                QVERIFY2(price > 0 && price % 2500 == 0 && charge > 0, where + ": " + text.c_str());
                QVERIFY2(n >= 36 && n <= 48 && n % 3 == 0, where);
                // Per $100 financed, to the cent; the nearest entry of row n.
                const std::int64_t per100 = DivRound(10000 * charge, price);
                const int* row = kTable[n - 36];
                int best = 0;
                for (int j = 1; j < 9; ++j)
                    if (std::llabs(row[j] - per100) < std::llabs(row[best] - per100)) best = j;
                for (int j = 0; j < 9; ++j)
                    QVERIFY2(j == best || std::llabs(row[j] - per100) > std::llabs(row[best] - per100), where + " tie");
                QVERIFY2(best >= 1 && best <= 7 && std::llabs(row[best] - per100) <= 8, where);
                const std::int64_t apr = 1000 + 25 * best;  // hundredths of a percent
                const std::string answer = DecimalText(apr, 2) + "%";
                QVERIFY2(v.Choices[1] == answer, where + ": " + v.Choices[1].c_str() + " vs " + answer.c_str());
                // Each distractor another rate these terms come to (10.25% to
                // 11.75%): the next column; the column nearest the charge per
                // $100 in the row of one payment more or fewer (the one on
                // the side that leads there first), or the column beside that
                // one; or else a column counted off (spread).
                auto nearestTo = [](int payments, std::int64_t hundredths) {
                    const int* r = kTable[payments - 36];
                    int at = 0;
                    for (int j = 1; j < 9; ++j)
                        if (std::llabs(r[j] - hundredths) < std::llabs(r[at] - hundredths)) at = j;
                    return at;
                };
                auto onRow = [](int payments, std::int64_t hundredths) {
                    return hundredths >= kTable[payments - 36][0] && hundredths <= kTable[payments - 36][8];
                };
                // Each copying slip with the charge per $100 it gives: the
                // price's digits, then the charge's, from the left; then the
                // charge per $100's own (worked as it is looked up), which
                // only name columns left spread below.
                struct Copy {
                    std::string name;
                    std::int64_t per100;
                };
                std::vector<Copy> copySlips;
                const std::int64_t dollars = price / 100;
                static const char* const kOrdinal[] = {"first two", "second and third", "third and fourth",
                                                       "fourth and fifth"};
                // Every copy of `digits` with two neighbouring digits swapped
                // (none with a 0 brought to the front), named for `what`,
                // with the charge per $100 it gives.
                const auto addCopies = [&](const std::string& digits, const std::string& what, size_t from,
                                           auto per100Of) {
                    for (size_t at = from; at + 1 < digits.size(); ++at) {
                        std::string d = digits;
                        if (d[at] == d[at + 1] || (at == 0 && d[1] == '0')) continue;
                        std::swap(d[at], d[at + 1]);
                        const std::string which = at + 2 == digits.size() ? "last two" : kOrdinal[at];
                        copySlips.push_back({what + "'s " + which + " digits swapped", per100Of(std::stoll(d))});
                    }
                };
                addCopies(std::to_string(dollars), "the price", 0,
                          [&](std::int64_t copied) { return DivRound(10000 * charge, 100 * copied); });
                addCopies(std::to_string(charge), "the finance charge", 0,
                          [&](std::int64_t copied) { return DivRound(10000 * copied, price); });
                const size_t statementCopies = copySlips.size();
                // 20.91 copied as 02.91 or 29.01 is off the table: from the
                // second digit on.
                addCopies(std::to_string(per100), "the charge per $100", 1, [](std::int64_t copied) { return copied; });
                for (int k = 2; k <= 4; ++k) {
                    const std::string& c = v.Choices[size_t(k)];
                    QVERIFY2(c.back() == '%', where);
                    const std::int64_t x = ParseScaled(c.substr(0, c.size() - 1), 2);
                    QVERIFY2(x >= 1025 && x <= 1175 && x % 25 == 0 && x != apr, where + ": " + c.c_str());
                    QVERIFY2(c == DecimalText(x, 2) + "%", where + ": " + c.c_str());
                    const int column = int((x - 1000) / 25), d = column - best;
                    std::string name = d == 1    ? "the next column to the right"
                                       : d == -1 ? "the next column to the left"
                                                 : kSpreadChoice;
                    for (int off : {d < 0 ? 1 : -1, d < 0 ? -1 : 1}) {
                        const int other = n + off;
                        if (std::abs(d) < 2 || other < 36 || other > 48) continue;
                        const std::string row = "the row of " + std::to_string(other) + " payments";
                        const int there = nearestTo(other, per100);
                        if (there == column)
                            name = row;
                        else if (there - 1 == column)
                            name = row + ", and the next column to the left";
                        else if (there + 1 == column)
                            name = row + ", and the next column to the right";
                        if (name != kSpreadChoice) break;
                    }
                    // Else the price or the charge copied with two digits
                    // swapped, the first such slip whose charge per $100
                    // lies nearest this column's entry in the row.
                    for (size_t s = 0; s < statementCopies && name == kSpreadChoice; ++s)
                        if (nearestTo(n, copySlips[s].per100) == column) name = copySlips[s].name;
                    // Else, the choices kept as drawn, the first of: the
                    // charge per $100 copied with two digits swapped; a copy
                    // within the table looked up in the row of one payment
                    // fewer, then more; a copy with the column beside its own,
                    // left then right.
                    for (size_t s = statementCopies; s < copySlips.size() && name == kSpreadChoice; ++s)
                        if (onRow(n, copySlips[s].per100) && nearestTo(n, copySlips[s].per100) == column)
                            name = copySlips[s].name;
                    for (int other : {n - 1, n + 1})
                        for (size_t s = 0; s < copySlips.size() && name == kSpreadChoice; ++s)
                            if (other >= 36 && other <= 48 && onRow(other, copySlips[s].per100) &&
                                nearestTo(other, copySlips[s].per100) == column)
                                name = "the row of " + std::to_string(other) + " payments, and " + copySlips[s].name;
                    for (size_t s = 0; s < copySlips.size() && name == kSpreadChoice; ++s)
                        if (onRow(n, copySlips[s].per100))
                            for (int side : {-1, 1})
                                if (name == kSpreadChoice && nearestTo(n, copySlips[s].per100) + side == column)
                                    name = copySlips[s].name + (side < 0 ? ", and the next column to the left"
                                                                         : ", and the next column to the right");
                    QVERIFY2(v.ChoiceMistakes[size_t(k)] == name, where + ": " + c.c_str() + " " +
                                                                      v.ChoiceMistakes[size_t(k)].c_str() + " vs " +
                                                                      name.c_str());
                }
                QCOMPARE(sol.steps.size(), size_t(5));
                QCOMPARE(sol.steps[3][2].text, "  =  " + MoneyText(per100, true));
                QVERIFY2(sol.steps[4][0].text.find("closest to " + DecimalText(per100, 2) + ".") != std::string::npos,
                         where);
                QCOMPARE(sol.LastWiperText(), "The annual percentage rate is \\r" + answer + "\\z.");
            }
        }
        QVERIFY(count > 15000);
    }

    // The rate table as the lesson reads it in, against a copy typed apart.
    void aprTable() {
        InstallmentLoans lesson;
        lesson.InitData();
        for (int i = 36; i <= 48; ++i)
            for (int j = 1; j <= 9; ++j)
                QVERIFY2(std::llround(lesson.AprTable[size_t(i)][size_t(j)] * 100) == kTable[i - 36][j - 1],
                         QByteArray::number(i) + ", " + QByteArray::number(j));
        for (int j = 1; j <= 9; ++j) QCOMPARE(lesson.AprTable[0][size_t(j)], 10 + 0.25 * (j - 1));
    }

    // $3000 less $250 down, 36 payments at 12%: finance charge $508.72.
    void workedNumbersFinanceCharge() {
        InstallmentLoans lesson;
        lesson.InitData();
        lesson.p.name = "Johnson Farms";
        lesson.p.item = "a computer system";
        lesson.p.price = 3000;
        lesson.p.down = 250;
        lesson.p.payments = 36;
        lesson.p.rate = 12;
        lesson.ComputeCharge(1);
        QCOMPARE(lesson.p.financed, 2750.0);
        QCOMPARE(FormatMoneyCents(lesson.p.payment), std::string("$90.52"));
        QCOMPARE(FormatMoneyCents(lesson.p.totalPayments), std::string("$3258.72"));
        QCOMPARE(FormatMoneyCents(lesson.p.installmentCost), std::string("$3508.72"));
        QCOMPARE(FormatMoneyCents(lesson.p.charge), std::string("$508.72"));
        QCOMPARE(lesson.StatementText(1),
                 std::string("Johnson Farms purchased a computer system having a cash price of $3000.  If the down "
                             "payment was $250 with 36 monthly payments of $90.52, find the total finance charge."));
        const loans::Solution sol = lesson.BuildSolution(1);
        QCOMPARE(sol.wiperRow, 19.5);
        QCOMPARE(sol.steps[1][0].text,
                 std::string("The down payment is $250.  The total of the monthly payments is 36 \\215\\ $90.52, or "
                             "$3258.72. \\13\\ \\13\\ Let's substitute these values into the formula above."));
        QCOMPARE(sol.steps[2][0].text, std::string("  =  $250 + $3258.72 = $3508.72"));
        QCOMPARE(sol.steps[5][0].text, std::string("  =  $3508.72 - $3000.00 = $508.72"));
    }

    // $800 over 42 months, column 11%: finance charge $167.26, $20.91 per $100.
    void workedNumbersRate() {
        InstallmentLoans lesson;
        lesson.InitData();
        lesson.p.name = "Sears";
        lesson.p.item = "a washer and dryer";
        lesson.p.price = 800;
        lesson.p.payments = 42;
        lesson.p.column = 5;
        lesson.ComputeCharge(2);
        QCOMPARE(lesson.p.entry, 20.93);
        QCOMPARE(FormatMoneyCents(lesson.p.payment), std::string("$23.03"));
        QCOMPARE(FormatMoneyCents(lesson.p.charge), std::string("$167.26"));
        QCOMPARE(FormatMoneyCents(lesson.p.per100), std::string("$20.91"));
        QCOMPARE(NumberText(lesson.p.apr), std::string("11"));
        QCOMPARE(lesson.StatementText(2),
                 std::string("Sears wants to include financing terms in their advertising.  If the price of a washer "
                             "and dryer is $800 and the finance charge with no down payment is $167.26 over a 42-month "
                             "period, find the annual percentage rate."));
        const loans::Solution sol = lesson.BuildSolution(2);
        QCOMPARE(sol.wiperRow, 19.0);
        QCOMPARE(sol.steps[3][1].text, std::string("$167.26 \\215\\ $100"));
        QCOMPARE(sol.steps[3][1].text2, std::string("$800"));
        QCOMPARE(sol.steps[4][0].text,
                 std::string("We can now refer to the annual percentage rate table.  First, locate the row "
                             "corresponding to 42 payments.  Look across to find the number closest to 20.91.  Then "
                             "look to the top of the column to find the annual percentage rate."));
        QCOMPARE(sol.LastWiperText(), std::string("The annual percentage rate is \\r11%\\z."));
    }
};

TESS_TEST_MAIN(TestLoansInstallment)
#include "test_loans_installment.moc"
