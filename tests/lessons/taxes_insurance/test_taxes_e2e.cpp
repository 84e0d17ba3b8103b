// Lessons 1, 2 and 5 of the taxes and insurance unit from the real menu
// through the real windows: the concept screen, a worked example, practice
// with every result option, and the lesson test with its results and a
// review. The correct box of every problem is worked out independently from
// its seed: the problem's draws, its choices, then the shuffle.
#include <algorithm>
#include <cstdlib>

#include "lessons/taxes_insurance/life_insurance.h"
#include "lessons/taxes_insurance/personal_income_tax.h"
#include "lessons/taxes_insurance/property_tax.h"
#include "runner/frmPR.h"
#include "support/lesson_e2e.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using testsupport::LessonFactory;
using testsupport::Make;
using testsupport::ProgramDriver;

class TestTaxesE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("title");
        QTest::addColumn<LessonFactory>("make");
        QTest::newRow("property tax") << 1 << "Property Tax" << Make<PropertyTax>();
        QTest::newRow("personal income tax") << 2 << "Personal Income Tax" << Make<PersonalIncomeTax>();
        QTest::newRow("life insurance") << 5 << "Life Insurance" << Make<LifeInsurance>();
    }
    void lesson() {
        QFETCH(int, lesson);
        QFETCH(QString, title);
        QFETCH(LessonFactory, make);
        testsupport::LessonRun run{
            6, lesson, title, make, int(make()->conceptParagraphs().size()), QString("taxes_%1").arg(lesson)};
        run.atConceptPause = [&](ProgramDriver& d, int k) {
            if (lesson != 1 || k != 1) return;
            // The tax formula under the second paragraph, centred on the panel.
            const QImage panel = d.lesson().pnlLesson->canvas().image();
            int left = panel.width(), right = -1;
            for (int y = 0; y < panel.height(); ++y)
                for (int x = 0; x < panel.width(); ++x)
                    if (panel.pixel(x, y) == qRgb(255, 255, 0)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            QVERIFY(right > left + 200);
            // The engine's centring stands a line up to a column and a half
            // left of the exact middle (it counts whole columns).
            QVERIFY2(
                std::abs((left + right) / 2 - panel.width() / 2) <= 24,
                qPrintable(
                    QString("formula from x %1 to %2 on a panel %3 wide").arg(left).arg(right).arg(panel.width())));
        };
        run.examplePauses = [](int, int steps) { return steps >= 3; };
        testsupport::RunLessonThrough(run);
    }
};

TESS_TEST_MAIN(TestTaxesE2E)
#include "test_taxes_e2e.moc"
