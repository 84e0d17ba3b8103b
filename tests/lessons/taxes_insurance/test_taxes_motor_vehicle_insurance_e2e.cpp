// Motor vehicle insurance from the real menu through the real windows: the
// concept screen's six pauses, a worked example step by step (12 steps for
// a driver of 35 to 40, 14 for a youthful operator), practice with every
// result option, and the lesson test with its results and a review. The
// correct box of every problem is worked out independently from its seed:
// the problem's draws, its choices, then the shuffle.
#include "engine/drawing/busywait.h"
#include "lessons/taxes_insurance/motor_vehicle_insurance.h"
#include "support/lesson_e2e.h"
#include "support/testmain.h"

class TestTaxesMotorVehicleInsuranceE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson() {
        const auto make = testsupport::Make<MotorVehicleInsurance>();
        testsupport::LessonRun run{6, 4, "Motor Vehicle Insurance", make, 6, "taxes_4"};
        // Every worked solution: the statement's pause, then the steps of its type.
        run.examplePauses = run.explanationPauses = [make](int seed, int steps) {
            return steps == 1 + (testsupport::DrawProblem(make, seed).type == 1 ? 12 : 14);
        };
        run.reviewed = 5;
        run.reviewExplained = true;
        testsupport::RunLessonThrough(run);
    }
};

TESS_TEST_MAIN(TestTaxesMotorVehicleInsuranceE2E)
#include "test_taxes_motor_vehicle_insurance_e2e.moc"
