// Each lesson of unit 1 from the real menu through the real windows: the
// concept screen, a worked example, practice with every result option, and
// the lesson test with its results and a review; then the unit test. The
// correct box of every problem is worked out independently from its seed.
#include "lessons/buying/cash_discounts_ordinary_dating.h"
#include "lessons/buying/cash_discounts_other_dating.h"
#include "lessons/buying/invoices_and_trade_discounts.h"
#include "lessons/buying/single_discount_equivalents.h"
#include "support/lesson_e2e.h"
#include "support/testmain.h"
#include "support/unit_test_e2e.h"

using testsupport::LessonFactory;
using testsupport::Make;

class TestBuyingE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("title");
        QTest::addColumn<LessonFactory>("make");
        QTest::newRow("invoices") << 1 << "Invoices and Trade Discounts" << Make<InvoicesAndTradeDiscounts>();
        QTest::newRow("single discount") << 2 << "Single Discount Equivalents" << Make<SingleDiscountEquivalents>();
        QTest::newRow("ordinary dating") << 3 << "Cash Discounts: Ordinary Dating Method"
                                         << Make<CashDiscountsOrdinaryDating>();
        QTest::newRow("other dating") << 4 << "Cash Discounts: Other Dating Methods"
                                      << Make<CashDiscountsOtherDating>();
    }
    void lesson() {
        QFETCH(int, lesson);
        QFETCH(QString, title);
        QFETCH(LessonFactory, make);
        testsupport::LessonRun run{
            1, lesson, title, make, int(make()->conceptParagraphs().size()), QString("buying_%1").arg(lesson)};
        run.examplePauses = [](int, int steps) { return steps >= 3; };
        testsupport::RunLessonThrough(run);
    }

    // The unit test of unit 1: three problems from each lesson answered,
    // the results, every problem reviewed, explanations, the test record.
    void unitTest() {
        // Three problems from each lesson; at least 3 pauses in an explanation.
        testsupport::RunUnitTestThrough({1,
                                         {Make<InvoicesAndTradeDiscounts>(), Make<SingleDiscountEquivalents>(),
                                          Make<CashDiscountsOrdinaryDating>(), Make<CashDiscountsOtherDating>()},
                                         3,
                                         3,
                                         "buying"});
    }
};

TESS_TEST_MAIN(TestBuyingE2E)
#include "test_buying_e2e.moc"
