// Fire insurance from the real menu through the real windows at Turbo
// speed: the concept screen, worked examples until every problem type has
// been worked, practice with every result option and a shared loss problem
// in its one column of wide boxes, and the lesson test with its results and
// a review. The correct box of every problem is worked out independently
// from its seed: the problem's draws, its choices, then the shuffle.
#include <set>

#include "lessons/taxes_insurance/fire_insurance.h"
#include "platform/controls.h"
#include "runner/frmPR.h"
#include "runner/section.h"
#include "runner/state.h"
#include "support/lesson_e2e.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using testsupport::ProgramDriver;
using testsupport::Waiting;

class TestTaxesFireInsuranceE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson() {
        const auto make = testsupport::Make<FireInsurance>();
        const auto typeOf = [make](int seed) { return testsupport::DrawProblem(make, seed).type; };
        testsupport::LessonRun run{6, 3, "Fire Insurance", make, 5, "fire"};
        // Every worked solution: the statement's pause, then the type's own steps.
        static const int pausesOfType[4] = {0, 1 + 11, 1 + 7, 1 + 10};
        std::set<int> worked;
        int firstType = 0;
        run.examplePauses = [&](int seed, int steps) {
            firstType = typeOf(seed);
            return steps == pausesOfType[firstType];
        };
        run.explanationPauses = [&](int seed, int steps) { return steps == pausesOfType[typeOf(seed)]; };
        // Examples until every problem type has been worked.
        run.afterExample = [&](ProgramDriver& d) {
            d.lesson().grab().save(testsupport::artifactPath(QString("fire_example_type%1.png").arg(firstType)));
            worked.insert(firstType);
            for (int k = 0; k < 40 && worked.size() < 3; ++k) {
                QVERIFY(d.answerDialog("Yes"));
                QCOMPARE(int(gModeCode), modeExample);
                const int type = typeOf(gSeed);
                QCOMPARE(testsupport::StepThrough(d), pausesOfType[type]);
                if (!worked.count(type))
                    d.lesson().grab().save(testsupport::artifactPath(QString("fire_example_type%1.png").arg(type)));
                worked.insert(type);
                QCOMPARE(d.waiting(), Waiting::Dialog);
                QCOMPARE(d.dialogText(), QString("Would you like to see another example?"));
            }
            QCOMPARE(worked.size(), size_t(3));
        };
        // Different problems until a shared loss problem: four wide boxes in
        // one column, each showing one whole set of the three amounts.
        bool sawShared = false;
        run.atNewProblem = [&](ProgramDriver& d, const testsupport::Drawn& p, int) {
            if (p.type != 3 || sawShared) return;
            sawShared = true;
            const QRect a = d.lesson().picAnswer[1]->geometry(), b = d.lesson().picAnswer[2]->geometry();
            QCOMPARE(a.width(), 39 * 16);
            QCOMPARE(b.x(), a.x());
            QCOMPARE(b.y(), a.y() + 70);
            QCOMPARE(d.lesson().picAnswer[1]->canvas().font.name, std::string("Times New Roman"));
            d.lesson().grab().save(testsupport::artifactPath("fire_shared_practice.png"));
        };
        run.morePractice = [&] { return !sawShared; };
        run.reviewed = 5;
        run.reviewExplained = true;
        testsupport::RunLessonThrough(run);
        QCOMPARE(worked.size(), size_t(3));
        QVERIFY(sawShared);
    }
};

TESS_TEST_MAIN(TestTaxesFireInsuranceE2E)
#include "test_taxes_fire_insurance_e2e.moc"
