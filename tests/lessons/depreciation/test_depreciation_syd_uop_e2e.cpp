// The sum-of-the-years-digits and units-of-production lessons from the real
// menu through the real windows: the concept screen, a worked example,
// practice with every result option, and the lesson test with its results
// and a review.
#include "lessons/depreciation/sum_of_years_digits.h"
#include "lessons/depreciation/units_of_production.h"
#include "support/lesson_e2e.h"
#include "support/testmain.h"

using testsupport::LessonFactory;
Q_DECLARE_METATYPE(LessonFactory)

class TestDepreciationSydUopE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("title");
        QTest::addColumn<LessonFactory>("make");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("sum-of-the-years digits")
            << 3 << "Depreciation: Sum-of-the-Years Digits Method"
            << LessonFactory([] { return std::make_unique<SumOfYearsDigitsDepreciation>(); }) << 3;
        QTest::newRow("units of production")
            << 4 << "Depreciation: Units of Production"
            << LessonFactory([] { return std::make_unique<UnitsOfProductionDepreciation>(); }) << 4;
    }
    void lesson() {
        QFETCH(int, lesson);
        QFETCH(QString, title);
        QFETCH(LessonFactory, make);
        QFETCH(int, paragraphs);
        testsupport::RunLessonThrough({7, lesson, title, make, paragraphs, QString("depreciation_%1").arg(lesson)});
    }
};

TESS_TEST_MAIN(TestDepreciationSydUopE2E)
#include "test_depreciation_syd_uop_e2e.moc"
