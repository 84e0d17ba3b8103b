// The reference lesson's frame: reached by the menu's hidden key, its topic
// menu and input box, the topics it dispatches to, and every way of leaving.
#include <QFontMetrics>
#include <QLabel>

#include "authoring/docs.h"
#include "engine/surfaces.h"
#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "runner/frmMenu.h"
#include "runner/frmPR.h"
#include "runner/state.h"
#include "support/program_driver.h"
#include "support/reference_walk.h"
#include "support/testmain.h"

using namespace testsupport;

class TestAuthoringReference : public QObject {
    Q_OBJECT

    // At the topic box, with the menu label showing.
    static void verifyMenuScreen(ProgramDriver& d) {
        QVERIFY(atTopicBox(d));
        QVERIFY(d.lesson().isVisible());
        QVERIFY(!d.menu().isVisible());
        QCOMPARE(plat::caption(&d.lesson()), std::string("Scientific Notation"));
        const EngineSurfaces& s = *AttachedSurfaces();
        QVERIFY(s.picNotes[1]->isVisible());
        const QString label = s.lblNotes[1]->text();
        QVERIFY(label.startsWith(" Pick the documentation you want to see"));
        QVERIFY(label.endsWith(" 16. Leave lesson"));
        for (int i = 2; i <= 5; ++i) QVERIFY(!s.picNotes[size_t(i)]->isVisible());
    }

private slots:
    void topicNumbers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("entry");  // -1: asked again
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("leave") << "16" << 16;
        QTest::newRow("blanks around") << " 3 " << 3;
        QTest::newRow("leading zero") << "07" << 7;
        QTest::newRow("above") << "17" << -1;
        QTest::newRow("far above") << "100" << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("fraction near 0") << "0.3" << -1;
        QTest::newRow("fraction near 16") << "15.8" << -1;
        QTest::newRow("letters") << "abc" << -1;
        QTest::newRow("number then letters") << "3x" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("blanks only") << "   " << -1;
        QTest::newRow("huge") << "99999999999999999999" << -1;
    }
    void topicNumbers() {
        QFETCH(QString, answer);
        QFETCH(int, entry);
        const std::optional<int> got = Docs::TopicNumber(answer.toStdString());
        QCOMPARE(got.value_or(-1), entry);
    }

    void menuText() {
        const std::string t = Docs::MenuText();
        QVERIFY(t.rfind(" Pick the documentation you want to see\r\r  0. See new experimental stuff\r", 0) == 0);
        QVERIFY(t.find("\r 15. Enter testing counter\r 16. Leave lesson") != std::string::npos);
        QVERIFY(t.back() == 'n');
        QCOMPARE(int(std::count(t.begin(), t.end(), '\r')), 18);
    }

    // Wrong answers rebuild the menu screen and ask again, with no message;
    // 16 leaves and the menu window returns.
    void wrongAnswersAskAgainAndSixteenLeaves() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(openReferenceLesson(d));
        QCOMPARE(gRunDocumentation, -1);
        verifyMenuScreen(d);
        QCOMPARE(gModeCode, 9.0);
        lessonShot(d).save(artifactPath("reference_menu.png"));
        for (const char* wrong : {"17", "-1", "100", "0.3", "15.8", "abc", ""}) {
            const int screens = Docs::ScreensStarted();
            QVERIFY2(answerTopicBox(d, wrong), wrong);
            verifyMenuScreen(d);
            QCOMPARE(Docs::ScreensStarted(), screens + 1);
        }
        QVERIFY(answerTopicBox(d, "16"));
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
        QVERIFY(!LessonWindowLoaded());
        QCOMPARE(gRunDocumentation, 0);
        QVERIFY(gCtrl == nullptr);
    }

    // The topic box stands on the lesson window, clear of the numbers of
    // the menu lines, and goes with the window when it moves.
    void topicBoxBesideTheMenuNumbers() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(openReferenceLesson(d));
        const QLabel* menu = AttachedSurfaces()->lblNotes[1];
        const QFontMetrics fm(menu->font());
        // The numbers column: from the label's left edge to the end of the
        // widest number, down the label's whole height (all 17 entries).
        const QRect numbers(menu->mapToGlobal(menu->contentsRect().topLeft()),
                            QSize(fm.horizontalAdvance(" 16.") + 1, menu->contentsRect().height()));
        QVERIFY(menu->text().contains(" 16. Leave lesson"));
        QRect box = d.dialog()->frameGeometry();
        QVERIFY2(!box.intersects(numbers), qPrintable(QString("box (%1, %2) %3 x %4, numbers up to x %5")
                                                          .arg(box.x())
                                                          .arg(box.y())
                                                          .arg(box.width())
                                                          .arg(box.height())
                                                          .arg(numbers.right())));
        QVERIFY(d.lesson().frameGeometry().contains(box.topLeft()));

        const QPoint shift(-40, 30);
        const QPoint offset = box.topLeft() - d.lesson().pos();
        d.lesson().move(d.lesson().pos() + shift);
        QVERIFY(answerTopicBox(d, "abc"));  // asked again, from the moved window
        box = d.dialog()->frameGeometry();
        QCOMPARE(box.topLeft() - d.lesson().pos(), offset);
        QVERIFY(answerTopicBox(d, "16"));
    }

    void cancelLeavesTheLesson() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(openReferenceLesson(d));
        QVERIFY(cancelTopicBox(d));
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
        QVERIFY(!LessonWindowLoaded());
    }

    // A topic runs from the box with blanks around its number; Return to
    // Menu at a pause ends the lesson, a section tab starts it over at its
    // menu.
    void pausesLeaveOrRestart() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(openReferenceLesson(d));
        QVERIFY(answerTopicBox(d, " 3"));
        QCOMPARE(d.waiting(), Waiting::Pause);
        QCOMPARE(plat::caption(&d.lesson()), std::string("Scientific Notation"));
        QVERIFY(d.clickTab(2));
        verifyMenuScreen(d);
        QCOMPARE(gModeCode, 9.0);
        QVERIFY(answerTopicBox(d, "1"));
        QCOMPARE(d.waiting(), Waiting::Pause);
        QVERIFY(d.leaveLesson());
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
        QVERIFY(!LessonWindowLoaded());
        // And again from the menu: the lesson starts at its topic box.
        QVERIFY(openReferenceLesson(d));
        verifyMenuScreen(d);
        QVERIFY(answerTopicBox(d, "5"));
        QVERIFY(d.pressEsc());
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
    }

    // The control reference a topic's code sample draws through is released
    // when the lesson is left in the middle of that topic.
    void leavingReleasesTheControlReference() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(openReferenceLesson(d));
        QVERIFY(answerTopicBox(d, "6"));
        for (int i = 0; i < 2; ++i) QVERIFY(d.clickContinue());
        QVERIFY(gCtrl != nullptr);
        QVERIFY(d.leaveLesson());
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(gCtrl == nullptr);
    }
};

TESS_TEST_MAIN(TestAuthoringReference)
#include "test_authoring_reference.moc"
