// The lesson window as a student meets it: Esc and the close box during an
// animation leave at once, the window keeps its size, the animation-speed
// options stay readable while a move disables them, and every window and
// message box on the way carries a title.
#include <QTimer>

#include "engine/drawing/anim.h"
#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "runner/course.h"
#include "runner/frmChapterTestStart.h"
#include "runner/frmMenu.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/header.h"
#include "runner/section.h"
#include "runner/state.h"
#include "support/handshake_lesson.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using testsupport::HandshakeLesson;
using testsupport::ProgramDriver;
using testsupport::Waiting;

namespace {

// A lesson of one screen: a line of text, a pause, the line moved two
// columns to the right, a second pause.
class MovingLesson {
public:
    MovingLesson() {
        previous_ = SetLessonProcedure(kKey, [this] { visit(); });
    }
    ~MovingLesson() { SetLessonProcedure(kKey, previous_); }
    int moves = 0;

private:
    static constexpr const char* kKey = "INVOICES AND TRADE DISCOUNTS";
    LessonProcedure previous_;
    void visit() {
        WaitForLessonWindow();
        gLessonTitle = "Moving Lesson";
        StartSection();
        Header(gLessonTitle);
        Locate(5, 1);
        isPrint("A line that moves.");
        WaitForStudent();
        Anim(5, 1, 18, 1, 4, 2, 0, 1);
        ++moves;
        WaitForStudent();
    }
};

// Runs `act` from the event loop once a move is under way.
class DuringAMove {
public:
    explicit DuringAMove(std::function<void()> act) : act_(std::move(act)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (gAnimating != 1) return;
            poll_.stop();
            ran = true;
            act_();
        });
        poll_.start(1);
    }
    bool ran = false;

private:
    std::function<void()> act_;
    QTimer poll_;
};

// Dark pixels (text) of the part of `image` under `r`.
int darkPixels(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++n;
    return n;
}

}  // namespace

class TestRunnerWindow : public QObject {
    Q_OBJECT
private slots:
    void leaveDuringAMoveLeavesAtItsEnd_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Esc") << false;
        QTest::newRow("close box") << true;
    }
    void leaveDuringAMoveLeavesAtItsEnd() {
        QFETCH(bool, closeBox);
        MovingLesson lesson;
        ProgramDriver d(testsupport::Delays::Real);  // the move must take time to be caught in it
        QVERIFY(d.openMenu());
        QVERIFY(d.startLesson(1, 1));
        QCOMPARE(d.waiting(), Waiting::Pause);
        frmPR& pr = d.lesson();
        DuringAMove leave([&pr, closeBox] {
            if (closeBox)
                pr.close();
            else
                QTest::keyClick(pr.pnlLesson, Qt::Key_Escape);
        });
        QVERIFY(d.clickPanel());
        QVERIFY(leave.ran);
        QCOMPARE(lesson.moves, 1);
        // The move ends, and with it the lesson: no pause waits for a click.
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
        QVERIFY(!LessonWindowLoaded());
    }

    void lessonWindowHasAFixedSize() {
        HandshakeLesson lesson;
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.startLesson(1, 1));
        frmPR& pr = d.lesson();
        const QSize size(884, 679);
        QCOMPARE(pr.size(), size);
        QCOMPARE(pr.minimumSize(), size);
        QCOMPARE(pr.maximumSize(), size);
        QVERIFY(!(pr.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(d.run([&pr] { pr.resize(1400, 1000); }));
        QCOMPARE(pr.size(), size);
        QVERIFY(d.leaveLesson());
    }

    void speedOptionsReadableDuringAMove() {
        MovingLesson lesson;
        ProgramDriver d(testsupport::Delays::Real);  // the move must take time to be caught in it
        QVERIFY(d.openMenu());
        QVERIFY(d.startLesson(1, 1));
        frmPR& pr = d.lesson();
        QVERIFY(pr.fraAnimSpeed->isVisible());
        bool enabledDuring = true;
        QImage during;
        DuringAMove look([&] {
            enabledDuring = pr.fraAnimSpeed->isEnabled();
            during = pr.fraAnimSpeed->grab().toImage();
        });
        QVERIFY(d.clickPanel());
        QVERIFY(look.ran);
        QCOMPARE(d.waiting(), Waiting::Pause);
        QVERIFY(!enabledDuring);
        QVERIFY(pr.fraAnimSpeed->isEnabled());
        const QImage after = pr.fraAnimSpeed->grab().toImage();
        // The caption and each option's text, as dark as when enabled.
        QList<QRect> texts{QRect(0, 0, pr.fraAnimSpeed->width(), pr.optAnimSpeed[1]->y())};
        for (int i = 1; i <= 3; ++i) texts << pr.optAnimSpeed[size_t(i)]->geometry().adjusted(20, 0, 0, 0);
        for (const QRect& r : texts) {
            const int enabled = darkPixels(after, r);
            QVERIFY2(enabled > 10, qPrintable(QString("no text at %1,%2").arg(r.x()).arg(r.y())));
            QVERIFY2(darkPixels(during, r) >= enabled * 9 / 10,
                     qPrintable(QString("text at %1,%2 faded while disabled").arg(r.x()).arg(r.y())));
        }
        QVERIFY(d.leaveLesson());
    }

    void windowsAndMessagesCarryATitle() {
        HandshakeLesson lesson;
        struct Missing {
            LessonProcedure previous = SetLessonProcedure("MARKUP ON COST", {});
            ~Missing() { SetLessonProcedure("MARKUP ON COST", previous); }
        } missing;
        ProgramDriver d;
        QVERIFY(d.openMenu());

        // A lesson that is not available: its message and the lesson window behind it.
        QVERIFY(d.startLesson(2, 1));
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QCOMPARE(d.dialogTitle(), QString("Tessivar"));
        QVERIFY(d.lesson().isVisible());
        QCOMPARE(d.lesson().windowTitle(), QString("Tessivar"));
        QVERIFY(d.answerDialog("OK"));

        // The unit test's start window, its message, and the end-test question.
        QVERIFY(d.startLesson(1, 5));
        auto* start = qobject_cast<frmChapterTestStart*>(d.dialog());
        QVERIFY(start);
        QCOMPARE(start->windowTitle(), QString("Unit Test"));
        QVERIFY(d.click(start->cmdStart));
        QCOMPARE(d.dialogText(),
                 QString("You must select the number of problems from each lesson\nthat will appear on the test."));
        QCOMPARE(d.dialogTitle(), QString("Tessivar"));
        QVERIFY(d.answerDialog("OK"));
        QVERIFY(d.click(start->optNumProbs[1]));
        QVERIFY(d.click(start->cmdStart));
        QCOMPARE(d.waiting(), Waiting::Pause);
        QCOMPARE(d.lesson().windowTitle(), QString("Handshake Lesson"));
        QVERIFY(d.clickNavigate(3));
        QCOMPARE(d.dialogText(), QString("You are doing a Unit Test.\n\nDo you want to end the test?"));
        QCOMPARE(d.dialogTitle(), QString("Tessivar"));
        QVERIFY(d.answerDialog("Yes"));
        QCOMPARE(d.waiting(), Waiting::Idle);
    }
};

TESS_TEST_MAIN(TestRunnerWindow)
#include "test_runner_window.moc"
