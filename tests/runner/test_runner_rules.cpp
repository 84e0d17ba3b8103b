// The lesson window's layout and its rules-and-hints mechanism.
#include "engine/drawing/busywait.h"
#include "platform/authoring.h"
#include "platform/controls.h"
#include "runner/frmPR.h"
#include "runner/frmRulesAndHints.h"
#include "runner/state.h"
#include "support/testmain.h"

class TestRunnerRules : public QObject {
    Q_OBJECT
private slots:
    // Each test loads a fresh lesson window. layout depends on the load clearing the request
    // flags.
    void cleanup() { UnloadLessonWindow(); }

    void layout() {
        // The flags are set to a non-zero value so that the sum of 0 below shows the load reset
        // each one.
        gAnswerChosen = gContinueFlag = gGoFlag = gCancelFlag = 3;
        frmPR& pr = LessonWindow();
        QCOMPARE(gContinueFlag + gGoFlag + gCancelFlag + gAnswerChosen, 0);  // cleared by the load
        QCOMPARE(pr.pnlLesson->geometry(), QRect(100, 4, 672, 589));
        QCOMPARE(pr.cmdNavigate[3]->geometry(), QRect(779, 595, 98, 57));
        QCOMPARE(plat::caption(pr.cmdNavigate[3]), std::string("Return to Menu"));
        QCOMPARE(pr.picNav[4]->geometry(), QRect(3, 19 + 321, 56, 50));
        QCOMPARE(pr.cmdAnswer[4]->text(), QString("E"));
        QVERIFY(pr.cmdAnswer[0]->isHidden());
        QCOMPARE(pr.lblTestProbNo1->text(), QString("   Test    Problem #"));
        QVERIFY(pr.lblTestProbNo1->isHidden());
        QCOMPARE(pr.optAnimSpeed[1]->text(), QString("Slower"));
        QCOMPARE(pr.fraAnimSpeed->title(), QString("Animation"));
        // The window has neither a close button nor a maximize button.
        QVERIFY(!(pr.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(pr.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // Each section tab's two caption lines stand clear of its frame, at
    // least 3 pixels of the tab's own colour between the frame and the
    // caption, selected or not.
    void tabCaptionsClearOfTheirFrame() {
        frmPR& pr = LessonWindow();
        for (int i = 1; i <= 8; ++i) {
            const QImage tab = pr.picHoldImage[size_t(i)].convertToFormat(QImage::Format_RGB32);
            // The tab's own colour is taken one pixel inside the left edge at mid height.
            const QRgb inside = tab.pixel(1, tab.height() / 2);
            int left = tab.width(), right = -1, top = tab.height(), bottom = -1;
            // The scan skips the outermost ring of pixels, where the frame is. It finds the
            // bounding box of every pixel that differs from the tab colour, which is the caption.
            for (int y = 1; y + 1 < tab.height(); ++y)
                for (int x = 1; x + 1 < tab.width(); ++x)
                    if (tab.pixel(x, y) != inside) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            const QString where = QString("tab image %1: caption at x %2..%3, y %4..%5 of %6 x %7")
                                      .arg(i).arg(left).arg(right).arg(top).arg(bottom).arg(tab.width()).arg(tab.height());
            // A caption at least 21 pixels wide shows that something was found. With nothing
            // found, left stays at the width and right at −1, so this check fails.
            QVERIFY2(right > left + 20, qPrintable(where));
            // With the frame at column 0, left ≥ 4 leaves columns 1 to 3 in the tab colour. right
            // ≤ width − 5 does the same at the far edge, and top and bottom do the same
            // vertically.
            QVERIFY2(left >= 4 && right <= tab.width() - 5 && top >= 4 && bottom <= tab.height() - 5, qPrintable(where));
        }
    }

    // Each click toggles gShowRules between −1 and 0 and switches the caption to match. The click
    // that shows the rules also sets the go, continue and repeat flags to 1, so the current
    // problem is shown again with the rules.
    void rulesButtonShowsTheSameProblemAgain() {
        frmPR& pr = LessonWindow();
        gShowRules = 0;
        gGoFlag = gContinueFlag = gRepeatProblem = 0;
        gWaiting = 1;  // no busy guard
        pr.cmdShowRulesandReminders_Click();
        gWaiting = 0;
        QCOMPARE(gShowRules, -1);
        QCOMPARE(pr.cmdShowRulesandReminders->text(), QString("Hide Rules and Reminders"));
        QCOMPARE(gGoFlag + gContinueFlag + gRepeatProblem, 3);
        pr.cmdShowRulesandReminders_Click();
        QCOMPARE(gShowRules, 0);
        QCOMPARE(pr.cmdShowRulesandReminders->text(), QString("Show Rules and Reminders"));
        // Cleared so that later tests do not start with pending requests.
        gGoFlag = gContinueFlag = gRepeatProblem = 0;
    }

    // Clicking an item leaves no selection and does not take focus.
    void rulesListKeepsNoSelection() {
        frmPR& pr = LessonWindow();
        pr.show();
        pr.picRules1->show();
        pr.lstRules1->addItems({"Rule one", "Rule two"});
        const QRect r = pr.lstRules1->visualItemRect(pr.lstRules1->item(1));
        QTest::mouseClick(pr.lstRules1->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QVERIFY(pr.lstRules1->selectedItems().isEmpty());
        QVERIFY(!pr.lstRules1->hasFocus());
    }

    // The hints button opens one window and stays disabled until that window closes. The window is
    // as wide as gallery picture 1 and 60 pixels taller. Esc leaves it open. Its close button
    // destroys the window, so RulesAndHintsWindow returns null, and re-enables the button. Asking
    // for picture 2 of set 1 throws.
    void hintsButtonOnceUntilClosed() {
        frmPR& pr = LessonWindow();
        pr.show();
        pr.cmdShowRulesAndHints->show();
        QTest::mouseClick(pr.cmdShowRulesAndHints, Qt::LeftButton);
        frmRulesAndHints* h = RulesAndHintsWindow();
        QVERIFY(h && h->isVisible());
        QCOMPARE(h->windowTitle(), QString("Hints"));
        QVERIFY(!pr.cmdShowRulesAndHints->isEnabled());
        const QImage& pic = RulesGalleryPicture(1);
        QCOMPARE(h->size(), QSize(pic.width(), pic.height() + 60));
        QTest::keyClick(h, Qt::Key_Escape);  // no control box: Esc does nothing
        QVERIFY(h->isVisible());
        QTest::mouseClick(h->cmdClose, Qt::LeftButton);
        QCOMPARE(RulesAndHintsWindow(), nullptr);
        QVERIFY(pr.cmdShowRulesAndHints->isEnabled());
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, DisplayRulesAndHintsImage(1, 2));
    }
};

TESS_TEST_MAIN(TestRunnerRules)
#include "test_runner_rules.moc"
