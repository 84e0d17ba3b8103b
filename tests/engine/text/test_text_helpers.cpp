// Number, money and text helpers: what the student reads in amounts,
// rounding with its bias, commas, dates, duplicate answer texts, and the
// unscrambling of network passwords.
#include <QDate>
#include <QTemporaryDir>
#include <QWidget>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/text/helpers.h"
#include "engine/text/valuekeys.h"
#include "platform/authoring.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "support/testmain.h"

class TestTextHelpers : public QObject {
    Q_OBJECT
private slots:
    void rounding_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cents 1.005") << RoundCents(1.005) << "1.01";
        QTest::newRow("cents 2.675") << RoundCents(2.675) << "2.68";
        QTest::newRow("cents 7.215") << RoundCents(7.215) << "7.22";
        QTest::newRow("cents 0.125") << RoundCents(0.125) << "0.13";
        QTest::newRow("whole 2.5") << RoundWhole(2.5) << "3";
        QTest::newRow("whole -2.5") << RoundWhole(-2.5) << "-2";
        QTest::newRow("whole -2.6") << RoundWhole(-2.6) << "-3";
        QTest::newRow("whole 1.4999999") << RoundWhole(1.4999999) << "2";
        QTest::newRow("whole 1.49999989") << RoundWhole(1.49999989) << "1";
        QTest::newRow("round3") << Round3(3.14159) << "3.142";
        QTest::newRow("round4") << Round4(2.00005) << "2.0001";
        QTest::newRow("roundTo 1 place") << RoundTo(12.345, 1) << "12.3";
        QTest::newRow("multiple 1225 by 50") << RoundToMultiple(1225, 50) << "1250";
        QTest::newRow("multiple 1224.99 by 50") << RoundToMultiple(1224.99, 50) << "1200";
        QTest::newRow("multiple 37.4 by 0.25") << RoundToMultiple(37.4, 0.25) << "37.5";
        QTest::newRow("multiple -7.5 by 5") << RoundToMultiple(-7.5, 5) << "-5";
        QTest::newRow("percent of a chain") << 100 * (1 - 0.8 * 0.9) << "28";
        QTest::newRow("cents of a product") << RoundCents(19.99 * 3) << "59.97";
        QTest::newRow("leading zero") << 0.013 << "0.013";
        QTest::newRow("negative fraction") << -0.5 << "-0.5";
        QTest::newRow("tiny") << 0.0000001 << "0.0000001";
        QTest::newRow("no exponent for large") << 1e17 << "100000000000000000";
        QTest::newRow("15 digits") << 2.0 / 3.0 << "0.666666666666667";
        // Whole thousandths, written from their digits; a fourth place, or
        // a product a hair off the thousandth, goes the general way.
        QTest::newRow("thousandths 0.005") << 0.005 << "0.005";
        QTest::newRow("thousandths -12.345") << -12.345 << "-12.345";
        QTest::newRow("thousandths 0.105") << 0.105 << "0.105";
        QTest::newRow("thousandths 999999999.999") << 999999999.999 << "999999999.999";
        QTest::newRow("thousandths 15 digits") << 123456789012.345 << "123456789012.345";
        QTest::newRow("three times 0.001") << 3 * 0.001 << "0.003";
        QTest::newRow("four places") << 1.0005 << "1.0005";
        QTest::newRow("product off the thousandth") << 0.1 * 0.3 << "0.03";
    }
    void rounding() {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(NumberText(value)), shown);
    }

    // Any value, not only whole hundredths: the text is plain (no exponent),
    // has at most 15 significant digits and reads back as the value's 15
    // significant digits do ("%.15g"); two texts of at most 15 digits that
    // read as one double are one text. Quotients, chains of discount
    // complements, decimals of up to 15 digits, values a hair from a half
    // in the 15th digit, and scattered doubles of every size.
    void numberTextOfAnyValue() {
        std::vector<double> values;
        for (int k = 1; k <= 300; ++k)
            for (double scale : {1e-9, 1e-4, 0.01, 1.0, 37.0, 1e5, 1e9, 1e14, 1e16}) {
                values.push_back(k / 7.0 * scale);
                values.push_back(k / 3.0 * scale);
            }
        for (int a = 5; a <= 40; a += 5)
            for (int b = 0; b <= 40; b += 5)
                for (int c = 0; c <= 40; c += 5) values.push_back((1 - a / 100.0) * (1 - b / 100.0) * (1 - c / 100.0));
        std::uint64_t bits = 88172645463325252ULL;
        auto next = [&] {
            bits ^= bits << 13;
            bits ^= bits >> 7;
            bits ^= bits << 17;
            return bits;
        };
        for (int i = 0; i < 20000; ++i) {
            const double digits = double(next() % 1000000000000000ULL);
            values.push_back(digits / std::pow(10.0, double(next() % 24)));
            values.push_back(
                std::ldexp(1.0 + double(next() % (1ULL << 52)) / double(1ULL << 52), int(next() % 90) - 40));
        }
        for (double near : {0.1234567890123455, 1234567.890123455, 98765432101234.5, 0.99999999999999994,
                            999999999999999.4, 9.9999999999999995e-9, 1e-8, 1e15})
            for (double x = near, down = near; x < near * (1 + 1e-14);
                 x = std::nextafter(x, 2 * x), down = std::nextafter(down, 0)) {
                values.push_back(x);
                values.push_back(down);
            }
        for (double x : values)
            for (double v : {x, -x}) {
                const std::string text = NumberText(v);
                char general[64];
                *std::to_chars(general, general + sizeof general - 1, v, std::chars_format::general, 15).ptr = '\0';
                double read = 0, expected = 0;
                std::from_chars(text.data(), text.data() + text.size(), read);
                std::from_chars(general, general + std::strlen(general), expected);
                std::string digits;
                for (char c : text)
                    if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
                while (!digits.empty() && digits.back() == '0') digits.pop_back();
                if (read != expected || digits.size() > 15 ||
                    text.find_first_not_of("-.0123456789") != std::string::npos)
                    QFAIL(qPrintable(QString("%1 written %2, expected the value of %3")
                                         .arg(v, 0, 'g', 17)
                                         .arg(QString::fromStdString(text), QString(general))));
            }
    }

    // The rounding family's floor is std::floor's value and sign at every
    // kind of value: whole, halves either side of zero, both zeros, next to
    // 2^52 and past it, infinite and not a number.
    void floorOfEveryKindOfValue() {
        const double big = 4503599627370496.0;  // 2^52
        const std::vector<double> values = {0.0,    -0.0,      0.5,       -0.5,         1,       -1,        2.9999999999,
                                            -2.0000001, 1e-300, -1e-300, big - 0.5, -(big - 0.5), big,     -big,
                                            big * 3, 1e300,     -1e300,    INFINITY,    -INFINITY, 1234567.49999,
                                            -1234567.5};
        for (double v : values) {
            const double f = FloorOf(v);
            QVERIFY2(f == std::floor(v) && std::signbit(f) == std::signbit(std::floor(v)),
                     qPrintable(QString::number(v)));
        }
        QVERIFY(std::isnan(FloorOf(NAN)));
        for (int cents = -100000; cents <= 100000; ++cents) {
            const double v = cents / 100.0 + 0.5000001;
            QCOMPARE(FloorOf(v), std::floor(v));
        }
    }

    // The amounts a problem has met: each once, however many share a slot
    // (63, the most it holds, all put twice and looked for), zero and
    // negatives among them.
    void wholeAmountsMet() {
        WholeAmountsMet met;
        std::vector<long long> amounts = {0, -1, 1, 100, 2500, 1LL << 58, 3LL << 58};
        for (long long x = 7; amounts.size() < 63; x += 64) amounts.push_back(x * 100);
        for (long long x : amounts) {
            QVERIFY(!met.Met(x));
            QVERIFY(met.Put(x));
            QVERIFY(met.Met(x));
        }
        for (long long x : amounts) QVERIFY(!met.Put(x));
        QVERIFY(!met.Met(5));
    }

    // Whole-unit rounding: halves up (also below zero), and on amounts
    // worked in whole cents the same cents as the rounding of the amount
    // worked in doubles, at the ties too (a third, a half, 7/12 of a cent).
    void wholeUnits() {
        QCOMPARE(RoundRatio(5, 2), 3LL);
        QCOMPARE(RoundRatio(7, 3), 2LL);
        QCOMPARE(RoundRatio(8, 3), 3LL);
        QCOMPARE(RoundRatio(-5, 2), -2LL);
        QCOMPARE(RoundRatio(-7, 2), -3LL);
        QCOMPARE(RoundRatio(-8, 3), -3LL);
        QCOMPARE(RoundRatio(0, 7), 0LL);
        QCOMPARE(CentsIn(19.99), 1999LL);
        QCOMPARE(CentsIn(-0.07), -7LL);
        QCOMPARE(Dollars(1999), 19.99);
        for (long long cents = 1; cents <= 4000000; cents += 997)
            for (int percent : {1, 5, 7, 12, 25, 33, 45})
                for (int months : {1, 3, 5, 7, 12}) {
                    const double dollars = Dollars(cents);
                    const double worked = RoundCents(dollars * (percent / 100.0) * (months / 12.0));
                    QCOMPARE(Dollars(RoundRatio(cents * percent * months, 1200)), worked);
                    QCOMPARE(CentsIn(dollars), cents);
                }
        // A whole number of dollars is whole in dollars, and nothing else.
        for (long long dollars = 0; dollars <= 5000000; dollars += 7) {
            QVERIFY(IsWholeNumber(Dollars(dollars * 100)));
            QVERIFY(!IsWholeNumber(Dollars(dollars * 100 + 1)));
        }
    }

    void wholeNumbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("whole");
        QTest::newRow("zero") << 0.0 << true;
        QTest::newRow("minus zero") << -0.0 << true;
        QTest::newRow("half") << 0.5 << false;
        QTest::newRow("minus two") << -2.0 << true;
        QTest::newRow("minus a half") << -2.5 << false;
        QTest::newRow("just below 2^52") << 4503599627370495.5 << false;
        QTest::newRow("2^52") << 4503599627370496.0 << true;
        QTest::newRow("2^63") << 9223372036854775808.0 << true;
        QTest::newRow("huge") << 1e300 << true;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << true;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << true;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false;
    }
    void wholeNumbers() {
        QFETCH(double, value);
        QFETCH(bool, whole);
        QCOMPARE(IsWholeNumber(value), whole);
        QCOMPARE(IsWholeNumber(value), std::floor(value) == value);
    }

    void money_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("cents");
        QTest::newRow("0") << 0.0 << "$0"
                           << "$0.00";
        QTest::newRow("12") << 12.0 << "$12"
                            << "$12.00";
        QTest::newRow("12.5") << 12.5 << "$12.50"
                              << "$12.50";
        QTest::newRow("0.5") << 0.5 << "$0.50"
                             << "$0.50";
        QTest::newRow("0.05") << 0.05 << "$0.05"
                              << "$0.05";
        QTest::newRow("12.25") << 12.25 << "$12.25"
                               << "$12.25";
        QTest::newRow("1234") << 1234.0 << "$1234"
                              << "$1234.00";
        QTest::newRow("1234.5") << 1234.5 << "$1234.50"
                                << "$1234.50";
        QTest::newRow("12345") << 12345.0 << "$12,345"
                               << "$12,345.00";
        QTest::newRow("12345.6") << 12345.6 << "$12,345.60"
                                 << "$12,345.60";
        QTest::newRow("123456.7") << 123456.7 << "$123,456.70"
                                  << "$123,456.70";
        QTest::newRow("1234567") << 1234567.0 << "$1,234,567"
                                 << "$1,234,567.00";
        QTest::newRow("1234567890") << 1234567890.0 << "$1234,567,890"
                                    << "$1234,567,890.00";
        QTest::newRow("12345.678") << 12345.678 << "$12,345.678"
                                   << "$12,345.678";
        QTest::newRow("rounded 7.215") << RoundCents(7.215) << "$7.22"
                                       << "$7.22";
        QTest::newRow("cents noise") << RoundCents(0.1 + 0.2) << "$0.30"
                                     << "$0.30";
        QTest::newRow("chain discount") << 100 * (1 - 0.8 * 0.9) << "$28"
                                        << "$28.00";
        QTest::newRow("negative 4 digits") << -1234.0 << "$-1,234"
                                           << "$-1,234.00";
        QTest::newRow("negative 6 digits") << -123456.0 << "$-123,456"
                                           << "$-123,456.00";
        // Whole cents times 0.01, a unit in the last place off the nearest
        // double to the decimal.
        QTest::newRow("cents 0.35") << Dollars(35) << "$0.35"
                                    << "$0.35";
        QTest::newRow("cents 980.06") << Dollars(98006) << "$980.06"
                                      << "$980.06";
        QTest::newRow("cents 1,234,567.13") << Dollars(123456713) << "$1,234,567.13"
                                            << "$1,234,567.13";
        QTest::newRow("cents -0.41") << Dollars(-41) << "$-0.41"
                                     << "$-0.41";
        // Amounts a hair off a half cent (1.005 is 1.00499999...) are not
        // whole cents: written with their three decimals, never rounded.
        QTest::newRow("1.005") << 1.005 << "$1.005"
                               << "$1.005";
        QTest::newRow("2.675") << 2.675 << "$2.675"
                               << "$2.675";
        QTest::newRow("0.125") << 0.125 << "$0.125"
                               << "$0.125";
        QTest::newRow("-1.005") << -1.005 << "$-1.005"
                                << "$-1.005";
        QTest::newRow("0.0000001") << 1e-7 << "$0.0000001"
                                   << "$0.0000001";
        QTest::newRow("negative zero") << -0.0 << "$0"
                                       << "$0.00";
        // Commas at each length of the whole part, the minus sign counted.
        QTest::newRow("1000.01") << 1000.01 << "$1000.01"
                                 << "$1000.01";
        QTest::newRow("10000") << 10000.0 << "$10,000"
                               << "$10,000.00";
        QTest::newRow("negative 5 digits") << -12345.0 << "$-12,345"
                                           << "$-12,345.00";
        QTest::newRow("100000.05") << 100000.05 << "$100,000.05"
                                   << "$100,000.05";
        QTest::newRow("1000000") << 1000000.0 << "$1,000,000"
                                 << "$1,000,000.00";
        QTest::newRow("negative 7 digits") << -1234567.0 << "$-1,234,567"
                                           << "$-1,234,567.00";
        QTest::newRow("negative 8 digits") << -12345678.9 << "$-12,345,678.90"
                                           << "$-12,345,678.90";
        // The largest amount written in whole cents, and the first past it.
        QTest::newRow("9999999999999.99") << 9999999999999.99 << "$9999999,999,999.99"
                                          << "$9999999,999,999.99";
        QTest::newRow("1e13") << 1e13 << "$10000000,000,000"
                              << "$10000000,000,000.00";
    }
    void money() {
        QFETCH(double, amount);
        QFETCH(QString, money);
        QFETCH(QString, cents);
        QCOMPARE(QString::fromStdString(FormatMoney(amount)), money);
        QCOMPARE(QString::fromStdString(FormatMoneyCents(amount)), cents);
    }

    // Percents and their decimal forms as the lessons write them, amounts
    // worked in doubles included (100 - 87.3 is 12.700000000000003).
    void percents() {
        struct Case {
            double percent;
            const char* text;
            const char* decimal;
        };
        const Case cases[] = {{25, "25%", "0.25"},           {7.5, "7.5%", "0.075"},         {0.5, "0.5%", "0.005"},
                              {133.33, "133.33%", "1.3333"}, {100 - 87.3, "12.7%", "0.127"}, {0, "0%", "0"}};
        for (const Case& c : cases) {
            QCOMPARE(PercentText(c.percent), std::string(c.text));
            QCOMPARE(PercentAsDecimalText(c.percent), std::string(c.decimal));
        }
    }

    // The value key of an amount of money worked from the amount is the
    // key of its text, written either way: whole and odd cents, commas,
    // the largest amounts written in cents, fractions of a cent, zero and
    // below.
    void moneyValueKey() {
        std::vector<double> amounts{0.01,  0.1,           0.5,       1,          9.99,
                                    1000,  12345.6,       1e6,       1e9,        9999999999999.99,
                                    1e13,  123456789.125, 0.005,     0.00001234, 0,
                                    -45.5, -0.07,         2.0 / 3.0, 1e16,       RoundCents(19.99 * 3)};
        for (long long cents = 1; cents < 100000000000LL; cents = cents * 7 + 3) amounts.push_back(Dollars(cents));
        for (double a : amounts) {
            const std::string key = MoneyValueKey(a);
            QCOMPARE(key, ChoiceValueKey(FormatMoney(a)));
            QCOMPARE(key, ChoiceValueKey(FormatMoneyCents(a)));
        }
    }

    // A text is its own value key only where each number is written as
    // the key writes it; commas, leading and trailing zeros, tiny or long
    // numbers, fractions and blanks at the ends all make a key apart.
    void valueKeyIsText() {
        const struct {
            const char* text;
            ChoiceCompare how;
            bool same;
        } cases[] = {
            {"12.25%", ChoiceCompare::Numbers, true},       {"$45", ChoiceCompare::Numbers, true},
            {"0.5", ChoiceCompare::Numbers, true},          {"0", ChoiceCompare::Numbers, true},
            {"10.05 a 7-day year", ChoiceCompare::Numbers, true},
            {"2/10", ChoiceCompare::Numbers, true},         {"2/10", ChoiceCompare::Fractions, false},
            {"$1,200", ChoiceCompare::Numbers, false},      {"0.50", ChoiceCompare::Numbers, false},
            {"5.0%", ChoiceCompare::Numbers, false},        {".5", ChoiceCompare::Numbers, false},
            {"007", ChoiceCompare::Numbers, false},         {"0.00001", ChoiceCompare::Numbers, false},
            {"1234567890123456", ChoiceCompare::Numbers, false}, {" 45", ChoiceCompare::Numbers, false},
        };
        std::vector<NumberToken> numbers;
        for (const auto& c : cases) {
            const std::string text = c.text;
            NumbersIn(text, numbers);
            QCOMPARE(ValueKeyIsText(text, numbers, c.how), c.same);
            QCOMPARE(ChoiceValueKey(text, c.how) == text, c.same);
        }
    }

    void commasAndDecimals() {
        QCOMPARE(InsertCommas("123"), std::string("123"));
        QCOMPARE(InsertCommas("1234"), std::string("1,234"));
        QCOMPARE(InsertCommas("123456"), std::string("123,456"));
        QCOMPARE(InsertCommas("1234567"), std::string("1,234,567"));
        QCOMPARE(InsertCommas("123456789"), std::string("123,456,789"));
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, InsertCommas("1234567890"));
        QCOMPARE(DecimalPlaces("12.345"), 3);
        QCOMPARE(DecimalPlaces("12"), 0);
        QCOMPARE(DecimalPlaces("12."), 0);
        QVERIFY(IsWholeNumber(-3) && IsNotWholeNumber(2.5) && !IsWholeNumber(-0.5));
    }

    // The first number of a text read alone is NumbersIn's first.
    void firstNumber() {
        for (const std::string text : {"Refund = $35.93, Payoff Amount = $1,007.11", ".5 of 3", "1.2.3", "x12,34",
                                       "1,234,567.891 left", "$0.05", "0004", "12345678901234567.5", "none", ""}) {
            NumberToken first;
            const std::vector<NumberToken> all = NumbersIn(text);
            QCOMPARE(FirstNumberIn(text, first), !all.empty());
            if (all.empty()) continue;
            QCOMPARE(first.value, all[0].value);
            QCOMPARE(first.pos, all[0].pos);
            QCOMPARE(first.len, all[0].len);
            QCOMPARE(first.decimals, all[0].decimals);
            QCOMPARE(first.commas, all[0].commas);
        }
    }

    void daysBetween() {
        QCOMPARE(DaysBetween(1, 15, 3, 1), 45);
        QCOMPARE(DaysBetween(3, 1, 1, 15), -45);
        QCOMPARE(DaysBetween(12, 31, 12, 31), 0);
        QCOMPARE(DaysBetween(2, 28, 3, 1), 1);  // not a leap year
        // Against the calendar: days past a month's end (or before its
        // first) roll over, months past the year's ends into the next or
        // last year, fractions to the nearest, halves to even.
        auto calendar = [](int m, int d) { return QDate(2015, 1, 1).addMonths(m - 1).addDays(d - 1); };
        for (int m1 = -1; m1 <= 14; ++m1)
            for (int m2 : {1, 2, 3, 6, 12, 13})
                for (int d1 : {-3, 0, 1, 15, 28, 31, 45})
                    for (int d2 : {1, 29, 30, 31, 61}) {
                        const int expected = int(calendar(m1, d1).daysTo(calendar(m2, d2)));
                        QCOMPARE(DaysBetween(m1, d1, m2, d2), expected);
                        QCOMPARE(DaysBetween(m2, d2, m1, d1), -expected);
                    }
        QCOMPARE(DaysBetween(2.5, 10.4, 3.5, 10.6), DaysBetween(2, 10, 4, 11));
    }

    void duplicates() {
        const std::array<std::string, 5> same{"", "$12.50", "$13.10", "$12.50", "$11.00"};
        QVERIFY(HasDuplicates(4, same));
        QVERIFY(!HasDuplicates(1, same));
        QVERIFY(!HasDuplicates(2, same));
        // Equal values spelt differently look the same to the student.
        const std::array<std::string, 5> shown{"", "$45.00", "$12", "$45", "$1,200"};
        QVERIFY(HasDuplicates(4, shown));
        const std::array<std::string, 5> apart{"", "$45", "45%", "45", "$1,200.50"};
        QVERIFY(!HasDuplicates(4, apart));
        const std::array<std::string, 5> commas{"", "$1,200", "$1200.00", "x", "y"};
        QVERIFY(HasDuplicates(2, commas));
    }

    void textRoutines() {
        QCOMPARE(StripChars("1,250.5", ",."), std::string("12505"));
        QCOMPARE(StripChars("abc", ""), std::string("abc"));
        QCOMPARE(CountChar("2^3^", "^"), 2);
        QCOMPARE(CountChar("2^3^", "^3"), 0);
        QCOMPARE(Quoted("Hello"), std::string("\"Hello\""));
        QCOMPARE(DropRightChars("$1,234", 2), std::string("$1,2"));
        QCOMPARE(DropRightChars("ab", 5), std::string());
        QWidget w;
        gCtrl = &w;
        ClearCtrlRef();
        QVERIFY(gCtrl == nullptr);
    }

    // Only spaces are trimmed: a tab or a hard blank (255) is text.
    void trimBlanks() {
        const std::string hard(1, char(255));
        struct Case {
            std::string text, both, leading, trailing;
        };
        const Case cases[] = {
            {"", "", "", ""},
            {"   ", "", "", ""},
            {"ab", "ab", "ab", "ab"},
            {"  a b  ", "a b", "a b  ", "  a b"},
            {" \ta" + hard + " ", "\ta" + hard, "\ta" + hard + " ", " \ta" + hard},
        };
        for (const Case& c : cases) {
            QCOMPARE(TrimBlanks(c.text), c.both);
            QCOMPARE(TrimLeadingBlanks(c.text), c.leading);
            QCOMPARE(TrimTrailingBlanks(c.text), c.trailing);
        }
    }

    void unscramble() {
        QCOMPARE(PasswordScrambleShift(), kDefaultPasswordShift);
        QCOMPARE(UnscrambleString("      "), std::string());
        // The tool stores "AB12" reversed, each code raised by the shift.
        std::string stored;
        for (char c : std::string("21BA")) stored += char(c + kDefaultPasswordShift);
        QCOMPARE(UnscrambleString(stored + "  "), std::string("AB12"));
        QCOMPARE(UnscrambleString(" " + stored), std::string("AB12"));

        QTemporaryDir dir;
        const QString ini = dir.filePath("tessivar.ini");
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[network]\npasswordShift=3\n");
        f.close();
        plat::setInstallationSettingsFile(ini);
        QCOMPARE(PasswordScrambleShift(), 3);
        QCOMPARE(UnscrambleString("54ED"), std::string("AB12"));
        plat::setInstallationSettingsFile(QString());
    }
};

TESS_TEST_MAIN(TestTextHelpers)
#include "test_text_helpers.moc"
