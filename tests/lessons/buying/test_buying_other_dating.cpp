// Cash discounts, other dating methods: every seed's problem against an
// independent computation (whole cents, Qt's calendar) from the statement,
// terms and invoice the student is shown; distinct choices; the worked
// solution's result; the lesson's worked numbers.
#include <map>

#include "lessons/buying/cash_discounts_other_dating.h"
#include "runner/choices.h"
#include "runner/seeds.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/testmain.h"

using namespace buyingcheck;

namespace {
// Returns the text after the first occurrence of a, up to the next occurrence of b. For example,
// between("dated Mar. 5 for $200", "dated ", " for ") gives "Mar. 5". If a is missing the result
// is empty, and if b is missing it runs to the end of s.
std::string between(const std::string& s, const std::string& a, const std::string& b) {
    const size_t i = s.find(a);
    if (i == std::string::npos) return {};
    const size_t j = s.find(b, i + a.size());
    return s.substr(i + a.size(), j == std::string::npos ? std::string::npos : j - i - a.size());
}
// Keeps what follows the last byte 255 in the line. When there is no such byte, find_last_of gives
// npos, npos + 1 wraps to 0, and the whole line is returned.
std::string valueOf(const std::string& line) { return line.substr(line.find_last_of(char(255)) + 1); }
}  // namespace

// Regenerates each problem the lesson can draw. Every number the student sees is checked against
// its own whole-cent and QDate arithmetic in year 2015, and the choices and worked solution are
// checked against the results.
class TestBuyingOtherDating : public QObject {
    Q_OBJECT
private slots:
    // Adds one row per problem type, so each run of allSeeds checks only the seeds whose generated
    // problem has that type.
    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("end of month") << 1;
        QTest::newRow("receipt of goods") << 2;
        QTest::newRow("extra dating") << 3;
    }
    void allSeeds() {
        QFETCH(int, type);
        CashDiscountsOtherDating lesson;
        int count = 0, named = 0;
        // The same lesson object serves every seed, so InitData runs before each GenerateProblem.
        // The type is known only after generation, so seeds of other types are drawn and then
        // skipped.
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.InitData();
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            if (v.ProblemType != type) continue;
            ++count;
            const auto& p = lesson.p;
            // Puts the seed in each failure message so the failing problem can be regenerated.
            const QByteArray where = "seed " + QByteArray::number(seed);
            const std::string statement = lesson.StatementText(type);

            // What the student reads: invoice date, amount and terms.
            std::string dateText, amountText, terms;
            if (type == 3) {
                QCOMPARE(int(p.invoiceLine[1].size()), 25);
                QCOMPARE(int(p.invoiceLine[3].size()), 25);
                dateText = valueOf(p.invoiceLine[1]);
                amountText = valueOf(p.invoiceLine[2]);
                terms = valueOf(p.invoiceLine[3]);
            } else {
                dateText = between(statement, " received an invoice dated ", " for ");
                amountText = between(statement, " for ", " with terms of ");
                terms = between(statement, " with terms of ", ". ");
            }
            const QDate invoice = ParseDate(dateText);
            QVERIFY2(invoice.isValid() && invoice.month() >= 3 && invoice.month() <= 9, where);
            const std::int64_t amount = ParseCents(amountText);
            // The amount is in cents and must be a whole number of dollars from $150 to $400.
            QVERIFY2(amount >= 15000 && amount <= 40000 && amount % 100 == 0, where);
            // The terms start with the percent digit and a slash, as in "2/10 ROG". Only 2 or 3 is
            // accepted.
            const int pct = terms[0] - '0';
            QVERIFY2((pct == 2 || pct == 3) && terms[1] == '/', where);
            // The amount is whole dollars, so amount * pct / 100 is exact. For $157 at 3%: 15700 *
            // 3 / 100 = 471, so due = 15229, or $152.29.
            const std::int64_t due = amount - amount * pct / 100;
            // The wrong amount, by its mistake: the discount figured on the
            // amount due (rounded to the cent), the percent read as tenths
            // (a tenth of the discount, rounded to the cent, off), the
            // discount subtracted twice. 1% off and the other percent of the
            // lessons (3% at 2%, 2% at 3%) are values beside the key
            // (spread).
            const std::int64_t discountCents = amount * pct / 100;
            // Adding 50 before dividing rounds half up to the cent. For $157 at 2%: due = 15386,
            // and (30772 + 50) / 100 = 308, so this wrong amount is 15700 - 308 = 15392, or
            // $153.92.
            const std::int64_t dueCut = (due * pct + 50) / 100;  // the percent of the amount due
            // Keys are the printed money texts. If two mistakes print the same text, the
            // initializer list keeps the first entry, so the first name wins. For $157 at 2%, the
            // tenths entry is (31400 + 500) / 1000 = 31 cents off.
            const std::map<std::string, std::string> wrongDues{
                {MoneyText(amount - dueCut, true), "the discount figured on the amount due, not the invoice amount"},
                {MoneyText(amount - (amount * pct + 500) / 1000, true), "the discount percent read as tenths"},
                {MoneyText(amount - 2 * discountCents, true), "the discount subtracted twice"},
                {MoneyText(amount - amount / 100, true), kSpreadChoice},
                {MoneyText(amount - amount * (5 - pct) / 100, true), kSpreadChoice}};
            // Choices 2..4 of a date and an amount: the wrong amount, the
            // wrong date (one of `dates`, by its mistake), both.
            auto dateAmount = [&](const std::string& date, const std::map<std::string, QDate>& dates) {
                // Choice 2 pairs the key date with the wrong amount, and choice 3 pairs the wrong
                // date with the correct amount. So the wrong date is taken from before choice 3's
                // double blank, and the wrong amount from after choice 2's.
                const std::string wrongDate = v.Choices[3].substr(0, v.Choices[3].find("  "));
                const std::string wrongDue = v.Choices[2].substr(v.Choices[2].find("  ") + 2);
                const std::string& dateName = v.ChoiceMistakes[3];
                // Both halves must come from a known mistake. The date name goes into the message
                // to show which one failed.
                QVERIFY2(wrongDues.count(wrongDue) && dates.count(dateName), where + ": " + dateName.c_str());
                const std::string& dueName = wrongDues.at(wrongDue);
                QCOMPARE(v.ChoiceMistakes[2], dueName);
                QCOMPARE(v.Choices[2], date + "  " + wrongDue);
                QCOMPARE(wrongDate, DateText(dates.at(dateName)));
                QCOMPARE(v.Choices[3], wrongDate + "  " + MoneyText(due, true));
                QCOMPARE(v.Choices[4], wrongDate + "  " + wrongDue);
                // A spread amount has no mistake behind it, so choice 4 keeps the spread label
                // alone rather than joining it to the date's mistake.
                QCOMPARE(v.ChoiceMistakes[4], dueName == kSpreadChoice ? kSpreadChoice : dateName + ", and " + dueName);
                // No wrong date may fall before the invoice date.
                QVERIFY2(ParseDate(wrongDate) >= invoice, where);
            };

            std::string correct;
            if (type == 1) {
                // substr(2) starts at the days, and stoi stops at the blank before the suffix. So
                // "3/12 prox" gives 12.
                const int days = std::stoi(terms.substr(2));
                QVERIFY2(days == 10 || days == 12, where);
                // The suffix is everything from the first blank.
                const std::string suffix = terms.substr(terms.find(' '));
                QVERIFY2(suffix == " EOM" || suffix == " prox", where);
                const int day = invoice.day();
                // Days 21 to 25 are never drawn, which keeps the invoice clear of the 26th
                // boundary.
                QVERIFY2((day >= 2 && day <= 20) || (day >= 26 && day <= 29), where);
                // Moves to the first of the next month, or the month after when the invoice is
                // dated the 26th or later, then adds days - 1 to land on that day. Mar. 15 with 12
                // days gives Apr. 1 + 11 = Apr. 12, and Mar. 27 gives May 12.
                const QDate discount = QDate(2015, invoice.month(), 1).addMonths(day >= 26 ? 2 : 1).addDays(days - 1);
                correct = DateText(discount) + "  " + MoneyText(due, true);
                // The terms' day of another month: the invoice month (where
                // the day has not passed), or one month off the key's.
                auto onDay = [&](int months) {
                    // Gives day `days` of the month that is `months` months after the invoice
                    // month. With the same Mar. start, onDay(0) is Mar. 12.
                    return QDate(2015, invoice.month(), 1).addMonths(months).addDays(days - 1);
                };
                std::map<std::string, QDate> dates;
                if (day >= 26) {
                    dates = {{"no extra month added from the 26th", onDay(1)},
                             {"the extra month added twice", onDay(3)}};
                } else {
                    dates = {{"an extra month added before the 26th", onDay(2)}};
                    if (day <= days) dates["the discount days of the invoice month"] = onDay(0);
                }
                dateAmount(DateText(discount), dates);
                // The solution's closing sentence must state the key date and amount due.
                QCOMPARE(lesson.BuildSolution(1).steps.back().back().text,
                         "If the invoice is paid by " + DateText(discount) + " the amount due is " +
                             MoneyText(due, true) + ".");
            } else if (type == 2) {
                // Receipt-of-goods terms are exactly "2/10 ROG" or "3/10 ROG".
                QCOMPARE(terms, std::to_string(pct) + "/10 ROG");
                QVERIFY2(invoice.day() >= 2 && invoice.day() <= 25, where);
                // The receipt date comes from the statement and must fall 10 to 20 days after the
                // invoice.
                const QDate receipt = ParseDate(between(statement, " The goods were received on ", ".  Find"));
                const qint64 after = invoice.daysTo(receipt);
                QVERIFY2(after >= 10 && after <= 20, where);
                // The answer here is two dates, joined by a comma and two blanks, with no amount.
                // For a receipt on Oct. 15 that gives Oct. 25 and Nov. 14.
                const QDate discount = receipt.addDays(10), net = discount.addDays(20);
                correct = DateText(discount) + ",  " + DateText(net);
                QCOMPARE(lesson.BuildSolution(2).steps.back().back().text, "Net Payment date: " + DateText(net));
                // The discount date under each mistake that names one:
                // the receipt day taken or counted as the first of the 10
                // days, a day too many, a discount period of 20 days, ten
                // days counted on with months of 30 or 31 days.
                std::map<std::string, QDate> wrong{{"the discount date on the day the goods were received", receipt},
                                                   {"the day of receipt counted as the first of the 10 days",
                                                    receipt.addDays(9)},
                                                   {"10 days counted from the day after the receipt of the goods",
                                                    receipt.addDays(11)},
                                                   {"the discount period taken as 20 days", receipt.addDays(20)}};
                // Counts ten days on as if every month had 30 or 31 days. For receipt Apr. 25, d =
                // 35 becomes May 5 with 30-day months and May 4 with 31-day months. A result past
                // the month's real length is not a date, so it names no mistake.
                for (int length : {30, 31}) {
                    int m = receipt.month(), d = receipt.day() + 10;
                    for (; d > length; ++m) d -= length;
                    if (d <= QDate(2015, m, 1).daysInMonth())
                        wrong[length == 30 ? "every month taken as 30 days" : "every month taken as 31 days"] =
                            QDate(2015, m, d);
                }
                // Slips on the printed dates and terms that name a count
                // otherwise unnamed: the receipt day copied with its two
                // digits swapped, end-of-month dating from the month of
                // receipt or of the invoice, the percent read as the days;
                // and two together.
                const int rd = receipt.day();
                // The swap is tried only from the 12th on, and never when the digits would give a
                // leading zero or the same day. For example, 13 becomes 31. A swap such as 14 to
                // 41 makes an invalid QDate, so no copied-date mistakes are added for it.
                const QDate copied = rd >= 12 && rd % 10 != 0 && rd % 11 != 0
                                         ? QDate(2015, receipt.month(), 10 * (rd % 10) + rd / 10)
                                         : QDate();
                const QString copiedName = "the receipt date copied with the day's two digits swapped";
                if (copied.isValid()) {
                    wrong[copiedName.toStdString()] = copied.addDays(10);
                    wrong[(copiedName + ", and the day of receipt counted as the first of the 10 days").toStdString()] =
                        copied.addDays(9);
                    wrong[(copiedName + ", and 10 days counted from the day after").toStdString()] = copied.addDays(11);
                    wrong[(copiedName + ", and the discount period taken as 20 days").toStdString()] =
                        copied.addDays(20);
                }
                // Both end-of-month mistakes land on the 10th of the month after the receipt or
                // invoice month.
                wrong["end-of-month dating: 10 days after the end of the month of receipt"] =
                    QDate(2015, receipt.month(), 10).addMonths(1);
                wrong["end-of-month dating: 10 days after the end of the invoice month"] =
                    QDate(2015, invoice.month(), 10).addMonths(1);
                // Counts the percent, 2 or 3, as the days, with the same three ways of counting as
                // the ten days.
                wrong["the discount percent taken as the number of days"] = receipt.addDays(pct);
                wrong["the discount percent taken as the number of days, and the day of receipt counted as the first "
                      "of them"] = receipt.addDays(pct - 1);
                wrong["the discount percent taken as the number of days, counted from the day after the receipt"] =
                    receipt.addDays(pct + 1);
                wrong["the discount period taken as 20 days, and the day of receipt counted as the first of them"] =
                    receipt.addDays(19);
                wrong["the days counted from the invoice date, not the receipt of the goods, and the discount period "
                      "taken as 20 days"] = invoice.addDays(20);
                wrong["the days counted from the day after the invoice date, and the discount period taken as 20 "
                      "days"] = invoice.addDays(21);
                // Every distractor: both dates for another count of days to
                // the receipt of the goods (10 to 20); a named one, those its
                // mistake gives.
                for (size_t k = 2; k <= 4; ++k) {
                    // Each distractor's first date, less the invoice date and the 10 discount
                    // days, gives the days to receipt it implies. That count must be 10 to 20 and
                    // differ from the true one, and its net date must be 20 days on.
                    const std::string& c = v.Choices[k];
                    const size_t comma = c.find(",  ");
                    const QDate d1 = ParseDate(c.substr(0, comma));
                    const qint64 toReceipt = invoice.daysTo(d1) - 10;
                    QVERIFY2(toReceipt != after && toReceipt >= 10 && toReceipt <= 20, where);
                    QCOMPARE(ParseDate(c.substr(comma + 3)), d1.addDays(20));
                    const std::string& name = v.ChoiceMistakes[k];
                    // Unnamed distractors pass on the spread check alone. Named ones must give
                    // exactly the date their mistake gives.
                    if (name.empty()) continue;
                    ++named;
                    QVERIFY2(wrong.count(name) && wrong.at(name) == d1, where + ": " + name.c_str());
                }
                // Only receipt-of-goods problems request an answer mode, and it must be 1.
                QCOMPARE(v.requestedAnswerMode.value_or(0), 1);
            } else {
                // The extra days follow the hyphen, as in "2/10-30 extra".
                const int extra = std::stoi(terms.substr(terms.find('-') + 1));
                QVERIFY2(extra == 20 || extra == 30 || extra == 40, where);
                QCOMPARE(terms.substr(0, 5), std::to_string(pct) + "/10-");
                QVERIFY2(invoice.day() >= 2 && invoice.day() <= 25, where);
                // Both periods count from the invoice date. For example, Apr. 10 + 10 + 30 gives
                // May 20.
                const QDate discount = invoice.addDays(10 + extra);
                correct = DateText(discount) + "  " + MoneyText(due, true);
                dateAmount(DateText(discount), {{"the extra days alone", invoice.addDays(extra)},
                                                {"the 10 days counted twice", invoice.addDays(20 + extra)}});
                QCOMPARE(lesson.BuildSolution(3).steps.back().back().text,
                         "If the invoice is paid by " + DateText(discount) + " the amount due is " +
                             MoneyText(due, true) + ".");
            }
            // Choice 1 must be the key computed above.
            QVERIFY2(v.Choices[1] == correct, where + ": " + v.Choices[1].c_str() + " vs " + correct.c_str());
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            // KeyStandsOut returns a description of how the key differs in form from the
            // distractors, or an empty string when it does not.
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
            if (type != 2) QVERIFY(!v.requestedAnswerMode.has_value());
        }
        // Each type must turn up in more than 8000 of the seeds.
        QVERIFY(count > 8000);
        // Receipt of goods: a fifth of the distractors or more named by their mistake.
        if (type == 2)
            QVERIFY2(5 * named >= 3 * count, QByteArray::number(named) + " of " + QByteArray::number(3 * count));
    }

    // Percent 3 on $157 at the end of the month: the discount lines.
    void workedEndOfMonth() {
        // Fills the problem by hand with the lesson's numbers: 3% of $157.00 is $4.71, leaving
        // $152.29. An invoice dated the 15th with 12 days gives Apr. 12.
        CashDiscountsOtherDating lesson;
        lesson.InitData();
        auto& p = lesson.p;
        p.percent = 3;
        p.discountDays = 12;
        p.terms = "3/12 prox";
        p.month = 3;
        p.day = 15;
        p.invoiceDate = "Mar. 15";
        p.discountDate = "Apr. 12";
        p.invoiceAmount = 157;
        p.discount = 4.71;
        p.amountDue = 152.29;
        const buying::Solution sol = lesson.BuildSolution(1);
        // The end-of-month solution has 10 steps, and the index of each checked line depends on
        // that count.
        QCOMPARE(int(sol.steps.size()), 10);
        QVERIFY(sol.steps[0].front().text.find("within 12 days of the end of the month") != std::string::npos);
        QCOMPARE(sol.steps[1].front().text,
                 std::string("The invoice date is Mar. 15.  Since this is before the 26th of the month, the discount "
                             "date is 12 days after the last day of March.  So the discount date is Apr. 12."));
        QCOMPARE(sol.steps[3].back().text, std::string("Discount = 0.03 ") + char(215) + " $157.00 = $4.71");
        QCOMPARE(sol.steps[4].back().text, std::string("Discount = $4.71"));
        QCOMPARE(sol.steps[7].back().text, std::string("= $157.00 - $4.71"));
        QCOMPARE(sol.steps[8].back().text, std::string("= $152.29"));
        // Dated the 27th: the after-the-25th wording names the next month.
        p.day = 27;
        p.invoiceDate = "Mar. 27";
        p.discountDate = "May 12";
        QVERIFY(lesson.BuildSolution(1).steps[1].front().text.find("after the 25th of the month, the discount date is "
                                                                   "12 days after the last day of April.  So the "
                                                                   "discount date is May 12.") != std::string::npos);
    }

    // The same problem object serves both checks. Extra dating uses 2% of $200.00, and Apr. 10
    // plus 10 + 30 days gives May 20. The receipt fields are then added for the receipt-of-goods
    // solution.
    void workedExtraAndReceipt() {
        CashDiscountsOtherDating lesson;
        auto& p = lesson.p;
        p.percent = 2;
        p.extraDays = 30;
        p.terms = "2/10-30 extra";
        p.month = 4;
        p.day = 10;
        p.invoiceDate = "Apr. 10";
        p.discountDate = "May 20";
        p.invoiceAmount = 200;
        p.discount = 4;
        p.amountDue = 196;
        const buying::Solution extra = lesson.BuildSolution(3);
        QCOMPARE(int(extra.steps.size()), 9);
        const std::string first = extra.steps[0].front().text;
        // The searched text keeps the escape sequences the solution text places between the
        // numbers of the sum.
        QVERIFY(first.find("within 10\\255\\+\\255\\30\\255\\=\\255\\40\\255\\days of the invoice date.") !=
                std::string::npos);
        QVERIFY(first.find("The discount date is May 20 (Apr. 10 plus 40 days).") != std::string::npos);
        p.receiptDate = "Oct. 15";
        p.discountDate = "Oct. 25";
        p.netPaymentDate = "Nov. 14";
        // Net payment is 20 days after the discount date, so Oct. 25 gives Nov. 14.
        const buying::Solution rog = lesson.BuildSolution(2);
        QCOMPARE(int(rog.steps.size()), 4);
        QCOMPARE(rog.steps[1].back().text, std::string("Discount date:    Oct. 25"));
        QCOMPARE(rog.steps[3].back().text, std::string("Net Payment date: Nov. 14"));
    }
};

// Provides the test program's entry point for this test class.
TESS_TEST_MAIN(TestBuyingOtherDating)
#include "test_buying_other_dating.moc"
