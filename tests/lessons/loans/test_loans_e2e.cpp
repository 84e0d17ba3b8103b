// The lessons of the loans unit from the real menu through the real
// windows (early payoffs in a file of its own): the concept screen, a worked
// example, practice with every result option, and the lesson test with its
// results and a review. The correct box
// of every problem is worked out from its seed: the problem's draws, its
// choices, then the shuffle, as the lesson makes them.
#include "lessons/loans/installment_loans.h"
#include "lessons/loans/open_end_credit.h"
#include "lessons/loans/personal_property_loans.h"
#include "lessons/loans/real_estate_loans.h"
#include "platform/authoring.h"
#include "runner/answerbox.h"
#include "runner/course.h"
#include "support/lesson_e2e.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using testsupport::LessonFactory;
using testsupport::Make;
using testsupport::ProgramDriver;

namespace {
// Open-end credit with the answer boxes of its one problem type left out.
class CreditWithoutBoxes : public OpenEndCredit {
public:
    std::map<int, AnswerBoxParams> answerBoxesByType() const override { return {{2, AnswerBoxParams::Wide()}}; }
};
}  // namespace

class TestLoansE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("title");
        QTest::addColumn<LessonFactory>("make");
        QTest::addColumn<int>("paragraphs");
        // The pauses of a worked solution, the statement's and one per step:
        // one of these, or at least 6 where none are listed.
        QTest::addColumn<QList<int>>("pauses");
        QTest::newRow("open-end credit") << 1 << "Open End Credit and Charge Cards" << Make<OpenEndCredit>() << 4
                                         << QList<int>{};
        QTest::newRow("installment loans") << 2 << "Installment Loans" << Make<InstallmentLoans>() << 4 << QList<int>{};
        QTest::newRow("personal property loans")
            << 4 << "Personal Property Loans" << Make<PersonalPropertyLoans>() << 4 << QList<int>{};
        QTest::newRow("real estate loans")
            << 5 << "Real Estate Loans" << Make<RealEstateLoans>() << 5 << QList<int>{1 + 6, 1 + 9};
    }
    void lesson() {
        QFETCH(int, lesson);
        QFETCH(QString, title);
        QFETCH(LessonFactory, make);
        QFETCH(int, paragraphs);
        QFETCH(QList<int>, pauses);
        testsupport::LessonRun run{5, lesson, title, make, paragraphs, QString("loans_%1").arg(lesson)};
        run.examplePauses = run.explanationPauses = [pauses](int, int steps) {
            return pauses.isEmpty() ? steps >= 6 : pauses.contains(steps);
        };
        run.atPractice = [](ProgramDriver&) {
            // Two rows of two boxes 17 columns wide, the second row 20 pixels lower.
            QCOMPARE(gpicAnswerWidth, 17.0);
            QCOMPARE(gpicAnswerGap, 20.0);
            QCOMPARE(gpicAnswerRow, 18.0);
        };
        run.reviewed = 5;
        run.reviewExplained = true;
        testsupport::RunLessonThrough(run);
    }

    // A lesson that lists the problem types it answers with choices but
    // leaves out a type it draws fails loudly at that problem, instead of
    // showing it without answer boxes (a test could never move on).
    void problemTypeWithoutAnswerBoxes() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));  // "Turbo", as a student chooses it
        const LessonProcedure saved = SetLessonProcedure("OPEN END CREDIT AND CHARGE CARDS", [] {
            CreditWithoutBoxes lesson;
            RunLesson(lesson);
        });
        struct Restore {
            LessonProcedure p;
            ~Restore() { SetLessonProcedure("OPEN END CREDIT AND CHARGE CARDS", p); }
        } restore{saved};
        QVERIFY(d.startLesson(5, 1));
        std::string message;
        try {
            d.clickTab(3);
        } catch (const plat::AuthoringError& e) {
            message = e.what();
        }
        QCOMPARE(message, std::string("No answer boxes for problem type 1 of Open End Credit and Charge Cards"));
    }
};

TESS_TEST_MAIN(TestLoansE2E)
#include "test_loans_e2e.moc"
