// Section start (mode codes, seeds, request flags, practice label, the
// practice record on leaving practice), the new-screen resets and the
// screen furniture.
#include "engine/text/grid.h"
#include "engine/text/textout.h"
#include "engine/text/wordwrapstate.h"
#include "platform/authoring.h"
#include "platform/controls.h"
#include "platform/random.h"
#include "records/records.h"
#include "runner/frmPR.h"
#include "runner/frmRulesAndHints.h"
#include "runner/handshake.h"
#include "runner/header.h"
#include "runner/section.h"
#include "runner/state.h"
#include "support/testmain.h"

namespace {
// One scripted draw of 0.5. A fresh seed is therefore floor(0.5 × 32767) = 16383, which is the
// value the rows expect.
struct ScriptedSection {
    plat::ScriptedRandom src{0.5f};
    ScriptedSection() { plat::setRandomSource(&src); }
    ~ScriptedSection() { plat::setRandomSource(nullptr); }
};

// gSeed is 77 so that a reused seed can be told apart from a fresh one. Test seeds are 101 to 105.
// The three list entries are the seeds that the rows for unit problem 3, unit review 4 and
// diagnostic problem 2 restart from.
void resetState() {
    gSection = 0;
    gPrevSection.clear();
    gSameExample = gRepeatProblem = gExplainProblem = 0;
    ClearTestState();
    gScreenNumber = 0;
    gSeed = 77;
    gHideNav = 0;
    gPracticeAttempted = gPracticeCorrect = 0;
    gSessionRecords.clear();
    gUnitNum = 1;
    gLessonNum = 2;
    for (int i = 1; i <= 5; ++i) gTestSeeds[size_t(i)] = 100 + i;
    gUnitTestList[3][2] = "1234";
    gUnitTestList[4][2] = "4321";
    gDiagList[2][2] = "55";
}

// Uses isHidden, not isVisible, so buttons are counted correctly while the window itself is not
// shown.
QSet<int> visibleButtons(frmPR& pr) {
    QSet<int> r;
    for (int i = 0; i <= 10; ++i)
        if (!pr.cmdNavigate[size_t(i)]->isHidden()) r << i;
    return r;
}
}  // namespace

class TestRunnerSection : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { UnloadLessonWindow(); }

    void startSection_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("prev");
        QTest::addColumn<QString>("setup");  // flags set before the start
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("restartSeed");  // -1: no restart
        QTest::addColumn<bool>("freshSeed");
        QTest::addColumn<QString>("practiceLabel");  // "" hidden
        QTest::addColumn<int>("saved");
        // Section 0 becomes section 1 with mode 9. It neither restarts nor draws, and the screen
        // number goes to 1.
        QTest::newRow("first start") << 0 << ""
                                     << "attempted" << 9 << -1 << false << "" << 0;
        QTest::newRow("example") << 2 << "1"
                                 << "" << 4 << 16383 << true << "" << 0;
        // A same-example request reuses gSeed 77 without drawing, and the request is consumed.
        QTest::newRow("same example") << 2 << "2"
                                      << "same" << 4 << 77 << false << "" << 0;
        // Entering practice from another section shows zero counts and saves no record, even
        // though 2 attempted and 1 correct were set beforehand.
        QTest::newRow("practice entered")
            << 3 << "2"
            << "attempted" << 2 << 16383 << true << " Practice Probs Attempted: 0  Correct: 0 " << 0;
        QTest::newRow("practice again") << 3 << "3"
                                        << "attempted" << 2 << 16383 << true
                                        << " Practice Probs Attempted: 2  Correct: 1 " << 0;
        QTest::newRow("repeat") << 3 << "3"
                                << "repeat" << 1 << 77 << false << " Practice Probs Attempted: 0  Correct: 0 " << 0;
        QTest::newRow("explain") << 3 << "3"
                                 << "explain" << 3 << 77 << false << "" << 0;
        // Leaving practice for section 4 saves one record and zeroes the attempted count. Test
        // problem 1 restarts from gTestSeeds[1] = 101.
        QTest::newRow("practice to test") << 4 << "3"
                                          << "attempted" << 6 << 101 << false << "" << 1;
        QTest::newRow("practice to examples") << 2 << "3"
                                              << "attempted" << 4 << 16383 << true << "" << 1;
        // Problem 3 restarts from gTestSeeds[3] = 103. Reviews use the review number instead:
        // review 2 restarts from 102 and review 4 from 104.
        QTest::newRow("test problem 3") << 4 << "4"
                                        << "problem3" << 6 << 103 << false << "" << 0;
        QTest::newRow("test review 2") << 4 << "4"
                                       << "review2" << 7 << 102 << false << "" << 0;
        QTest::newRow("test review 4 explained") << 4 << "4"
                                                 << "review4explain" << 8 << 104 << false << "" << 0;
        QTest::newRow("unit test problem 3") << 5 << "5"
                                             << "unit3" << 10 << 1234 << false << "" << 0;
        QTest::newRow("unit review 4") << 5 << "5"
                                       << "unitreview4" << 11 << 4321 << false << "" << 0;
        QTest::newRow("unit review 4 explained") << 5 << "5"
                                                 << "unitreview4explain" << 12 << 4321 << false << "" << 0;
        QTest::newRow("diagnostic") << 6 << ""
                                    << "diag2" << 13 << 55 << false << "" << 0;
        // A repeat request outside practice is ignored and left set, and a fresh seed is drawn.
        QTest::newRow("repeat waits for practice") << 2 << "2"
                                                   << "repeat" << 4 << 16383 << true << "" << 0;
    }
    void startSection() {
        QFETCH(int, section);
        QFETCH(QString, prev);
        QFETCH(QString, setup);
        QFETCH(int, mode);
        QFETCH(int, restartSeed);
        QFETCH(bool, freshSeed);
        QFETCH(QString, practiceLabel);
        QFETCH(int, saved);
        resetState();
        ScriptedSection s;
        frmPR& pr = LessonWindow();
        gSection = section;
        gPrevSection = prev.toStdString();
        gLessonTestProblem = 1;
        if (setup == "attempted") gPracticeAttempted = 2, gPracticeCorrect = 1;
        if (setup == "same") gSameExample = 1;
        if (setup == "repeat") gRepeatProblem = 1;
        if (setup == "explain") gExplainProblem = 1;
        if (setup == "problem3") gLessonTestProblem = 3;
        if (setup == "review2") gLessonTestReview = 2;
        if (setup == "review4explain") gLessonTestReview = 4, gLessonTestExplain = 1;
        if (setup == "unit3") gUnitTestProblem = 3;
        if (setup.startsWith("unitreview4")) gUnitTestReview = 4, gUnitTestExplain = setup.endsWith("explain");
        if (setup == "diag2") gDiagProblem = 2;
        // Unit 1, lesson 2, from resetState. Only a fresh seed adds to this count.
        const int countBefore = gSessionCount[1][2];

        StartSection();

        QCOMPARE(int(gModeCode), mode);
        QCOMPARE(gSection, section == 0 ? 1 : section);
        QCOMPARE(gPrevSection, std::to_string(gSection));
        QCOMPARE(s.src.restarts, restartSeed < 0 ? 0 : 1);
        // lastSeed is the seed given to the one restart call.
        if (restartSeed >= 0) QCOMPARE(int(s.src.lastSeed), restartSeed);
        QCOMPARE(s.src.draws(), freshSeed ? 1 : 0);
        QCOMPARE(gSessionCount[1][2] - countBefore, freshSeed ? 1 : 0);
        if (freshSeed) QCOMPARE(gSeed, 16383);
        QCOMPARE(!pr.lblPracticeResults->isHidden(), !practiceLabel.isEmpty());
        if (!practiceLabel.isEmpty()) QCOMPARE(pr.lblPracticeResults->text(), practiceLabel);
        QCOMPARE(int(gSessionRecords.size()), saved);
        if (saved) QCOMPARE(gPracticeAttempted, 0);
        if (section == 1 || section == 0) QCOMPARE(gScreenNumber, 1);
        // The label holds the review number when a review is active, otherwise the problem number.
        // It is checked as hidden just below.
        if (section == 4)
            QCOMPARE(pr.lblTestProbNo2->text().toInt(), gLessonTestReview > 0 ? gLessonTestReview : gLessonTestProblem);
        QVERIFY(pr.lblTestProbNo1->isHidden());
        QVERIFY(pr.lblTestProbNo2->isHidden());
        // One-shot requests are consumed by their own section only.
        QCOMPARE(gSameExample, 0);
        // A repeat request stays set in any section but practice.
        QCOMPARE(gRepeatProblem, section == 3 ? 0 : (setup == "repeat" ? 1 : 0));
        QCOMPARE(gExplainProblem, 0);
    }

    // Repeat and explain requested together in practice throw, and so does section 7.
    void startSectionRefusesImpossibleStates() {
        resetState();
        LessonWindow();
        gSection = 3;
        gRepeatProblem = gExplainProblem = 1;
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, StartSection());
        resetState();
        gSection = 7;
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, StartSection());
    }

    void sectionTabs() {
        resetState();
        frmPR& pr = LessonWindow();
        gSection = 3;
        StartSection();
        QVERIFY(!pr.fraNav->isHidden());
        // Tab i shows hold image i + 4, except the current section's tab, which shows hold image
        // 3. So hold images 1 to 4 are the selected looks and 5 to 8 the unselected ones.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(pr.picNav[size_t(i)]->canvas().image().convertToFormat(QImage::Format_RGB32),
                     pr.picHoldImage[size_t(i == 3 ? 3 : i + 4)].convertToFormat(QImage::Format_RGB32));
        // With gHideNav set in a unit test, the tab frame stays hidden and the tab images are not
        // redrawn.
        gHideNav = -1;
        gSection = 5;
        gUnitTestProblem = 3;
        StartSection();
        QVERIFY(pr.fraNav->isHidden());
        // The tab images are left as they were.
        QCOMPARE(pr.picNav[3]->canvas().image().convertToFormat(QImage::Format_RGB32),
                 pr.picHoldImage[3].convertToFormat(QImage::Format_RGB32));
    }

    void headerResetsTheScreen() {
        resetState();
        frmPR& pr = LessonWindow();
        gModeCode = 9;
        gScreenNumber = 2;
        gScreenCount = 4;
        // Every item below is put into a non-default state so that Header's reset of each one can
        // be seen.
        pr.pnlLesson->canvas().setPixelRaw(100, 100, plat::colors::Red);
        pr.picWiperBox->show();
        pr.picWiperBox2->show();
        for (int i = 1; i <= 5; ++i) {
            pr.picCommentBox[size_t(i)]->show();
            pr.picNotes[size_t(i)]->show();
            pr.picGalleryImage[size_t(i)]->show();
            pr.picGraph2D[size_t(i)]->show();
            pr.picAnswer[size_t(i)]->canvas().font = plat::FontSpec{"Arial", 9, false};
        }
        pr.picTrigFunctions[4]->show();
        pr.picPrintCellBox->show();
        pr.lstDrawingSubs->show();
        pr.picRules1->show();
        pr.picGeoProof1->show();
        pr.cmdShowRulesAndHints->show();
        ShowRulesAndHints(&pr);
        for (auto* b : pr.cmdNavigate) b->show();
        pr.fraNav->hide();
        gSuppressPrint = 1;
        gExtraLineSpacing = 3;
        gwbExtraLineSpacing = 4;
        gDontEraseBackground = -1;
        gwbDontEraseBackground = -1;
        gForeColor = plat::colors::Red;
        Locate(10, 10);

        Header("A title");

        QCOMPARE(pr.windowTitle(), QString("A title"));
        // Header repaints the panel, so the red pixel becomes the blue background.
        QCOMPARE(pr.pnlLesson->canvas().pixel(100, 100), plat::colors::Blue);
        // Of navigate buttons 0 to 10, only index 3, the Return to Menu button, stays visible.
        QCOMPARE(visibleButtons(pr), QSet<int>{3});
        QVERIFY(pr.picWiperBox->isHidden() && pr.picWiperBox2->isHidden());
        for (int i = 1; i <= 5; ++i) {
            QVERIFY(pr.picCommentBox[size_t(i)]->isHidden());
            QVERIFY(pr.picNotes[size_t(i)]->isHidden());
            QVERIFY(pr.picGalleryImage[size_t(i)]->isHidden());
            QVERIFY(pr.picGraph2D[size_t(i)]->isHidden());
            // Every answer box gets its font reset to Courier New 20 bold.
            QCOMPARE(pr.picAnswer[size_t(i)]->canvas().font, (plat::FontSpec{"Courier New", 20, true}));
        }
        QVERIFY(pr.picTrigFunctions[4]->isHidden());
        QVERIFY(pr.picPrintCellBox->isHidden());
        QVERIFY(pr.lstDrawingSubs->isHidden());
        QVERIFY(pr.picRules1->isHidden() && pr.cmdShowRulesAndHints->isHidden() && pr.picGeoProof1->isHidden());
        QCOMPARE(RulesAndHintsWindow(), nullptr);
        QVERIFY(!pr.fraNav->isHidden());
        QCOMPARE(gSuppressPrint, 0);
        QCOMPARE(gExtraLineSpacing, 0);
        QCOMPARE(gwbExtraLineSpacing, 0);
        QCOMPARE(gDontEraseBackground, 0);
        QCOMPARE(gwbDontEraseBackground, 0);
        QCOMPARE(gForeColor, plat::colors::White);
        QCOMPARE(gCurX, 16);
        QCOMPARE(gCurY, 5);
        // The label reads gScreenNumber of gScreenCount, here 2 of 4.
        QCOMPARE(pr.lblScreenNumber->text(), QString("Lesson\nConcept\nScreen\n2 of 4"));
        QVERIFY(!pr.lblScreenNumber->isHidden());
        QVERIFY(pr.cmdShowRulesandReminders->isHidden());

        // The tabs stay hidden in a unit test.
        gHideNav = -1;
        // The frame is hidden by hand first, so this checks that Header does not show it again
        // while gHideNav is set.
        pr.fraNav->hide();
        Header("A title");
        QVERIFY(pr.fraNav->isHidden());
    }

    // The animation frame appears in modes 3, 4, 8, 9 and 12. The screen label and screen box
    // appear only in mode 9. The rules button appears only below mode 3. The continue button,
    // index 2, sits at 6480 twips in mode 9 and at 5805 in the other modes.
    void headerFurnitureByMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("animation");
        QTest::addColumn<QSet<int>>("buttons");  // after ShowScreenNumbers
        QTest::addColumn<int>("continueLeft");   // twips
        QTest::newRow("1") << 1 << false << QSet<int>{3} << 5805;
        QTest::newRow("2") << 2 << false << QSet<int>{3} << 5805;
        QTest::newRow("3") << 3 << true << QSet<int>{2, 3, 6, 9} << 5805;
        QTest::newRow("4") << 4 << true << QSet<int>{2, 3, 5, 8} << 5805;
        QTest::newRow("6") << 6 << false << QSet<int>{3} << 5805;
        QTest::newRow("7") << 7 << false << QSet<int>{3} << 5805;
        QTest::newRow("8") << 8 << true << QSet<int>{2, 3, 7, 10} << 5805;
        QTest::newRow("9") << 9 << true << QSet<int>{2, 3} << 6480;
        QTest::newRow("10") << 10 << false << QSet<int>{3} << 5805;
        QTest::newRow("11") << 11 << false << QSet<int>{3} << 5805;
        QTest::newRow("12") << 12 << true << QSet<int>{2, 3, 7, 10} << 5805;
        QTest::newRow("13") << 13 << false << QSet<int>{3} << 5805;
    }
    void headerFurnitureByMode() {
        QFETCH(int, mode);
        QFETCH(bool, animation);
        QFETCH(QSet<int>, buttons);
        QFETCH(int, continueLeft);
        resetState();
        frmPR& pr = LessonWindow();
        gModeCode = mode;
        gScreenNumber = 1;
        gScreenCount = 1;
        // Rules are both available and shown, so the rules button appears and offers to hide them.
        gRulesAvailable = -1;
        gShowRules = -1;
        Header("T");
        QCOMPARE(!pr.fraAnimSpeed->isHidden(), animation);
        QCOMPARE(!pr.lblScreenNumber->isHidden(), mode == 9);
        QCOMPARE(!pr.cmdShowRulesandReminders->isHidden(), mode < 3);
        if (mode < 3) QCOMPARE(pr.cmdShowRulesandReminders->text(), QString("Hide Rules and Reminders"));
        ShowScreenNumbers();
        QCOMPARE(visibleButtons(pr), buttons);
        QCOMPARE(int(plat::leftTwips(pr.cmdNavigate[2])), continueLeft);
        QCOMPARE(!pr.picScreenBox->isHidden(), mode == 9);
        // Reset so that later tests start with rules neither available nor shown.
        gRulesAvailable = 0;
        gShowRules = 0;
    }

    void oneConceptScreenStrip() {
        resetState();
        frmPR& pr = LessonWindow();
        gModeCode = 9;
        gScreenNumber = 1;
        gScreenCount = 1;
        Header("T");
        ShowScreenNumbers();
        // A single screen box sits at x 27, is 26 pixels square and is filled red, with a white
        // digit somewhere inside.
        QCOMPARE(pr.picScreenNum[1]->geometry(), QRect(27, 18, 26, 26));
        QCOMPARE(pr.picScreenNum[1]->canvas().pixel(0, 0), plat::colors::Red);
        bool white = false;
        for (int y = 0; y < 26 && !white; ++y)
            for (int x = 0; x < 26 && !white; ++x)
                white = pr.picScreenNum[1]->canvas().pixel(x, y) == plat::colors::White;
        QVERIFY(white);  // the digit
        for (int i = 2; i <= 9; ++i) QVERIFY(pr.picScreenNum[size_t(i)]->isHidden());
        // Nine screens: boxes 30 pixels apart from 13.
        gScreenCount = 9;
        ShowScreenNumbers();
        QCOMPARE(pr.picScreenNum[9]->x(), 30 * 8 + 13);
        gScreenCount = 7;
        ShowScreenNumbers();
        // Seven screens space the boxes 35 pixels apart starting at 27, so box 7 is at 35 × 6 + 27
        // = 237, and box 8 is hidden.
        QCOMPARE(pr.picScreenNum[7]->x(), 35 * 6 + 27);
        QVERIFY(pr.picScreenNum[8]->isHidden());
    }

    void problemHeading_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Try the following problem";
        QTest::newRow("2") << 2 << "Try the following problem";
        QTest::newRow("3") << 3 << "Explanation of previous problem";
        QTest::newRow("4") << 4 << "Here's an example";
        QTest::newRow("6") << 6 << "Lesson Test Problem 3";
        QTest::newRow("7") << 7 << "Lesson Test Problem 4";
        QTest::newRow("8") << 8 << "Explanation: Lesson Test Problem 4";
        QTest::newRow("10") << 10 << "Unit Test Problem 12";
        QTest::newRow("11") << 11 << "Unit Test Problem 7";
        QTest::newRow("12") << 12 << "Explanation: Unit Test Problem 7";
        QTest::newRow("13") << 13 << "Diagnostic Test Problem 5";
    }
    // Each mode reads its own counter. Modes 6, 7 and 8 use the lesson test problem or review.
    // Modes 10, 11 and 12 use the unit test problem or review. Mode 13 uses the diagnostic
    // problem.
    void problemHeading() {
        QFETCH(int, mode);
        QFETCH(QString, text);
        gModeCode = mode;
        gLessonTestProblem = 3;
        gLessonTestReview = 4;
        gUnitTestProblem = 12;
        gUnitTestReview = 7;
        gDiagProblem = 5;
        QCOMPARE(QString::fromStdString(ProblemHeadingText()), text);
        // Clears the test counters set above so that later tests do not inherit them.
        ClearTestState();
    }

    void problemHeadingBox() {
        resetState();
        frmPR& pr = LessonWindow();
        // An offset dy moves the whole heading box down 25 pixels per unit. The red outline is at
        // x 17 in row 28 + 25 × dy, the panel's blue shows 25 rows above it, and cyan heading text
        // appears 8 rows above that row.
        for (double dy : {0.0, 1.0}) {
            gModeCode = 2;
            Header("T");
            DisplayProblemHeading(dy);
            const plat::Canvas& c = pr.pnlLesson->canvas();
            const int mid = 28 + int(25 * dy);
            QCOMPARE(c.pixel(17, mid), plat::colors::Red);        // outline
            QCOMPARE(c.pixel(17, mid - 25), plat::colors::Blue);  // above: the panel
            bool cyan = false;
            for (int x = 20; x < 400 && !cyan; ++x) cyan = c.pixel(x, mid - 8) == plat::RGB(128, 255, 255);
            QVERIFY(cyan);
        }
        // Modes 9 and 5 have no problem heading, so drawing one throws.
        gModeCode = 9;
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, DisplayProblemHeading());
        gModeCode = 5;
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, DisplayProblemHeading());
    }
};

TESS_TEST_MAIN(TestRunnerSection)
#include "test_runner_section.moc"
