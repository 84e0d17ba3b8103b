// Redraw loops end: with a source that keeps producing coinciding choices
// (or rejected problems), each loop stops at its bound and falls back to
// valid values computed from the problem alone.
#include "engine/text/helpers.h"
#include "lessons/buying/cash_discounts_other_dating.h"
#include "lessons/buying/invoices_and_trade_discounts.h"
#include "platform/random.h"
#include "runner/answers.h"
#include "support/buying_check.h"
#include "support/testmain.h"

using buyingcheck::RandPick;
using plat::ScriptedRandom;

namespace {
struct Scripted {
    ScriptedRandom src;
    Scripted() { plat::setRandomSource(&src); }
    ~Scripted() { plat::setRandomSource(nullptr); }
    void push(float v, int times = 1) {
        for (int i = 0; i < times; ++i) src.push(v);
    }
};
}  // namespace

class TestBuyingRedraws : public QObject {
    Q_OBJECT
private slots:
    // A problem that keeps being rejected (25/20 on $2000: a whole net
    // cost) ends at the bound with the lesson's worked example.
    void invoiceProblemFallsBack() {
        InvoicesAndTradeDiscounts lesson;
        Visit v;
        Scripted s;
        s.push(RandPick(1, 2, 2));
        for (int i = 0; i < buying::kMaxRedraws; ++i) {
            s.push(RandPick(2, 3, 2));
            s.push(RandPick(3, 5, 5));
            s.push(RandPick(1, 5, 4));
            s.push(RandPick(500, 5000, 2000));
            s.push(0.25f);  // no rounding to 50
        }
        lesson.GenerateProblem(v);
        QCOMPARE(s.src.remaining(), 0);
        QCOMPARE(lesson.p.listText, std::string("List price: $2350 less 25/10"));
        QCOMPARE(NumberText(lesson.p.netCost), std::string("1586.25"));
    }

    // End-of-month choices draw one value for the wrong amount, and one for
    // the wrong date only where two months can be mistaken (an invoice of
    // the 15th has the extra month added as its one wrong date).
    void endOfMonthChoicesDrawOnlyForTheirMistakes() {
        CashDiscountsOtherDating lesson;
        auto& p = lesson.p;
        p.percent = 2;
        p.discountDays = 10;
        p.month = 3;
        p.day = 15;
        p.beforeThe26th = 1;
        p.invoiceAmount = 157;
        p.discount = 3.14;
        p.amountDue = 153.86;
        p.discountDate = "Apr. 10";
        Visit v;
        v.ProblemType = 1;
        Scripted s;
        s.push(0.03f);  // the discount figured on the amount due: 2% of $153.86
        lesson.MakeChoices(v);
        QCOMPARE(s.src.remaining(), 0);
        QCOMPARE(v.Choices[1], std::string("Apr. 10  $153.86"));
        QCOMPARE(v.Choices[2], std::string("Apr. 10  $153.92"));
        QCOMPARE(v.Choices[3], std::string("May 10  $153.86"));
        QCOMPARE(v.Choices[4], std::string("May 10  $153.92"));
        QCOMPARE(v.ChoiceMistakes[2], std::string("the discount figured on the amount due, not the invoice amount"));
    }
};

TESS_TEST_MAIN(TestBuyingRedraws)
#include "test_buying_redraws.moc"
