// The depreciation lessons from the real menu
// through the real windows: the concept screen, a worked example, practice
// with every result option, and the lesson test with its results and a
// review. The correct box of every problem is worked out independently from
// its seed: the problem's draws, its choices, then the shuffle.
#include "lessons/depreciation/declining_balance.h"
#include "lessons/depreciation/straight_line.h"
#include "support/lesson_e2e.h"
#include "support/testmain.h"

using testsupport::LessonFactory;
Q_DECLARE_METATYPE(LessonFactory)

class TestDepreciationE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("title");
        QTest::addColumn<LessonFactory>("make");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("straight line") << 1 << "Depreciation: Straight Line Method"
                                       << LessonFactory([] { return std::make_unique<StraightLineDepreciation>(); }) << 5;
        QTest::newRow("declining balance") << 2 << "Depreciation: Declining-Balance Method"
                                           << LessonFactory([] { return std::make_unique<DecliningBalanceDepreciation>(); })
                                           << 3;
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
