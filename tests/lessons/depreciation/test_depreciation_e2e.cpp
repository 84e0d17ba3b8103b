// The depreciation lessons from the real menu through the real windows: the
// concept screen, a worked example, practice with every result option, and
// the lesson test with its results and a review. The correct box of every
// problem is worked out independently from its seed: the problem's draws,
// its choices, then the shuffle.
#include "lessons/depreciation/declining_balance.h"
#include "lessons/depreciation/straight_line.h"
#include "lessons/depreciation/sum_of_years_digits.h"
#include "lessons/depreciation/units_of_production.h"
#include "support/lesson_e2e.h"
#include "support/testmain.h"

using testsupport::LessonFactory;
using testsupport::Make;

class TestDepreciationE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("title");
        QTest::addColumn<LessonFactory>("make");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("straight line") << 1 << "Depreciation: Straight Line Method" << Make<StraightLineDepreciation>()
                                       << 5;
        QTest::newRow("declining balance")
            << 2 << "Depreciation: Declining-Balance Method" << Make<DecliningBalanceDepreciation>() << 3;
        QTest::newRow("sum-of-the-years digits")
            << 3 << "Depreciation: Sum-of-the-Years Digits Method" << Make<SumOfYearsDigitsDepreciation>() << 3;
        QTest::newRow("units of production")
            << 4 << "Depreciation: Units of Production" << Make<UnitsOfProductionDepreciation>() << 4;
    }
    void lesson() {
        QFETCH(int, lesson);
        QFETCH(QString, title);
        QFETCH(LessonFactory, make);
        QFETCH(int, paragraphs);
        testsupport::RunLessonThrough({7, lesson, title, make, paragraphs, QString("depreciation_%1").arg(lesson)});
    }
};

TESS_TEST_MAIN(TestDepreciationE2E)
#include "test_depreciation_e2e.moc"
