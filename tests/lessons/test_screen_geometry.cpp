// What the student sees of every lesson's concept screen and worked
// solutions, and of the reference lesson: no printed piece outside its
// surface or under the wiper box, and nothing of a piece left behind by a
// fill or a wipe that took the rest of it.
#include <QLabel>
#include <functional>
#include <memory>

#include "engine/drawing/anim.h"
#include "engine/drawing/boxprint.h"
#include "engine/drawing/busywait.h"
#include "engine/drawing/commentbox.h"
#include "engine/drawing/headings.h"
#include "engine/drawing/lines.h"
#include "engine/drawing/moves.h"
#include "engine/text/grid.h"
#include "engine/surfaces.h"
#include "engine/text/printlog.h"
#include "lessons/course_lessons.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/header.h"
#include "runner/section.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/engine_surfaces.h"
#include "support/program_driver.h"
#include "support/reference_walk.h"
#include "support/screen_geometry.h"
#include "support/testmain.h"

using testsupport::ScreenGeometryCheck;

namespace {

using Factory = std::function<std::unique_ptr<LessonContent>()>;
// Seeds spread over the whole range; the problem type is drawn from the
// seed, so every type comes up.
constexpr int kSeedStep = 733;

// Runs `body` with every pause answered at once, checking at each.
void withPauses(ScreenGeometryCheck& check, const std::function<void()>& body) {
    SetScriptWaitStep([&check](ScriptWait kind) {
        if (kind != ScriptWait::Pause) return;
        check.atPause();
        gContinueFlag = 1;
    });
    try {
        body();
    } catch (...) {
        SetScriptWaitStep({});
        throw;
    }
    SetScriptWaitStep({});
    check.atPause();
}

}  // namespace

Q_DECLARE_METATYPE(Factory)
Q_DECLARE_METATYPE(std::function<void()>)

class TestScreenGeometry : public QObject {
    Q_OBJECT
private slots:
    void init() {
        gAnimSpeedUnit = 0;
        gNoStepDelays = true;
    }
    void cleanup() { gNoStepDelays = false; }

    // The check itself, on surfaces of its own: a fill that takes most of a
    // word but leaves its tops is a fault, unless by the pause a second fill
    // takes them or new text stands on them; a block moved across a word
    // carries its part as the move chose; a wipe's strip carries nothing.
    void checkJudgesErases_data() {
        using Steps = std::function<void()>;
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<bool>("fault");
        auto word = [] {
            Locate(5, 1);
            isPrint("Hello");
        };
        auto print = [](double row, const char* text) {
            Locate(row, 1);
            isPrint(text);
        };
        // The fill takes the word from a tenth of a row down: its tops stay.
        auto cutTops = [=] {
            word();
            isDrawBoxFilled(5.1, 1, 5, 10, plat::colors::Blue);
        };
        QTest::newRow("fill leaves the tops") << Steps(cutTops) << true;
        QTest::newRow("a second fill takes them") << Steps([=] {
            cutTops();
            isDrawBoxFilled(5, 1, 5, 10, plat::colors::Blue);
        }) << false;
        QTest::newRow("printing elsewhere after the fill") << Steps([=] {
            cutTops();
            print(12, "World");
        }) << true;
        QTest::newRow("printing over the tops") << Steps([=] {
            cutTops();
            print(4.5, "World");
        }) << false;
        QTest::newRow("a move carries the lower half") << Steps([=] {
            word();
            Anim2(5.3, 1, 5, 1, 2, 0.5, 300, 1);
        }) << false;
        QTest::newRow("a wipe from the word's row") << Steps([=] {
            word();
            WipeAndErase("D", 5, 3, 100);
        }) << true;
        // A wipe's strip ends where the ink of the row below it begins.
        QTest::newRow("a wipe down from the row above") << Steps([=] {
            word();
            WipeAndErase("D", 4, 3, 100);
        }) << false;
        QTest::newRow("a wipe up to the row below") << Steps([=] {
            word();
            WipeAndErase("U", 8, 2, 100);
        }) << false;
        QTest::newRow("a strip with the word's tops") << Steps([=] {
            word();
            const QRect strip(0, GridY(4) + 4, 672, 25);
            RecordErase(Surfaces().pnlLesson->canvas(), strip.united(strip.translated(0, 100)), plat::colors::Blue, {},
                        strip);
        }) << true;
    }
    void checkJudgesErases() {
        QFETCH(std::function<void()>, steps);
        QFETCH(bool, fault);
        if (!testsupport::InTestPart(0)) QSKIP("the first part of this test checks the check");
        testsupport::StandaloneSurfaces surfaces;
        surfaces.panel().canvas().cls();
        ScreenGeometryCheck check;
        steps();
        check.atPause();
        QVERIFY2(check.failures().empty() != fault, check.report().constData());
    }

    // The check sees what the box printer puts in a comment box: a line
    // wrapped below the box's bottom is cut off for the student; blanks at
    // a piece's ends paint nothing, so a box shrunk to its text holds it.
    void checkSeesCommentBoxes_data() {
        using Steps = std::function<void()>;
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<bool>("fault");
        auto threeLines = [](double rows) {
            return [rows] {
                picCommentBoxPrepare2(1, 3, 1, 20, rows, plat::colors::White, plat::colors::Blue, 15, 0);
                picCommentBoxWordWrap(1, "Three short lines\rof text\rin a box.");
            };
        };
        QTest::newRow("three lines in three rows") << Steps(threeLines(3)) << false;
        QTest::newRow("the third line past the bottom") << Steps(threeLines(2)) << true;
        QTest::newRow("shrunk to its text") << Steps([] {
            picCommentBoxPrepare2(1, 3, 1, 19, 6, plat::colors::White, plat::colors::Blue, 12, 0);
            picCommentBoxWordWrap0(1, "Don't forget: do \\rmultiplication\\z before \\raddition\\z.");
        }) << false;
    }
    void checkSeesCommentBoxes() {
        QFETCH(std::function<void()>, steps);
        QFETCH(bool, fault);
        if (!testsupport::InTestPart(0)) QSKIP("the first part of this test checks the check");
        testsupport::StandaloneSurfaces surfaces;
        ScreenGeometryCheck check;
        steps();
        check.atPause();
        QVERIFY2(check.failures().empty() != fault, check.report().constData());
    }

    // The check judges a note label's text against the label's box: a
    // label sized to its caption holds it, one cut short does not.
    void checkSeesNoteLabels_data() {
        QTest::addColumn<int>("shorter");
        QTest::addColumn<bool>("fault");
        QTest::newRow("sized to its caption") << 0 << false;
        QTest::newRow("four rows short") << 4 << true;
    }
    void checkSeesNoteLabels() {
        QFETCH(int, shorter);
        QFETCH(bool, fault);
        if (!testsupport::InTestPart(0)) QSKIP("the first part of this test checks the check");
        LessonWindow();
        lblNotesPrepare(1, 16, 1, " We kept the \r  original and \r  brought down  \r  a copy ", plat::colors::White,
                        plat::colors::Blue, "", true, false, 10);
        lblNotesShow(1);
        QLabel* label = LessonWindow().lblNotes[1];
        label->resize(label->width(), label->height() - shorter);
        ScreenGeometryCheck check;
        check.atPause();
        lblNotesHide(1);
        QVERIFY2(check.failures().empty() != fault, check.report().constData());
    }

    // Every topic of the reference lesson that shows screens, walked through
    // the real windows (topic 11 keeps offering its routines, 14 is a
    // picture viewer, 15 leaves).
    void referenceLesson() {
        if (!testsupport::InTestPart(0)) QSKIP("the first part of this test walks the reference lesson");
        gNoStepDelays = false;
        testsupport::ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(testsupport::openReferenceLesson(d));
        ScreenGeometryCheck check;
        for (int topic : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}) {
            const int screens = testsupport::walkTopic(d, topic, [&](int screen, int pause) {
                check.setWhere("topic " + std::to_string(topic) + " screen " + std::to_string(screen) + " pause " +
                               std::to_string(pause));
                check.atPause();
            });
            QVERIFY2(screens > 0, qPrintable(QString("topic %1").arg(topic)));
        }
        QVERIFY(testsupport::answerTopicBox(d, "16"));
        QVERIFY2(check.failures().empty(), check.report(400));
    }

    void lessons_data() {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<int>("part");
        // Run in parts, the first walks the reference lesson and checks the
        // check; the lessons share the others.
        const int others = testsupport::TestPartCount() - 1;
        int index = 0;
        for (const auto& [key, make] : CourseLessons()) {
            QTest::newRow(key.c_str()) << Factory(make) << (others > 0 ? 1 + index % others : 0);
            ++index;
        }
    }
    // The concept screen and the worked solutions (examples and
    // explanations run the same steps) of a spread of seeds.
    void lessons() {
        QFETCH(Factory, make);
        QFETCH(int, part);
        if (!testsupport::InTestPart(part)) QSKIP("another part of this test checks this lesson");
        LessonWindow();
        ScreenGeometryCheck check;
        {
            auto lesson = make();
            lesson->InitData();
            gLessonTitle = lesson->title();
            gSection = 1;
            gModeCode = modeConcept;
            gScreenNumber = 1;
            check.setWhere(lesson->title() + " concept");
            withPauses(check, [&] {
                Header(gLessonTitle);
                Visit v;
                v.rp = 3;
                v.cp = 1;
                v.LocateRpCp();
                lesson->conceptScreen(v);
            });
        }
        // Past the first problems of a session, so that the types some
        // lessons hold back come from the seeds too.
        for (auto& unit : gSessionCount) unit.fill(10);
        gSection = 2;
        gModeCode = modeExample;
        for (int seed = 0; seed <= 32766; seed += kSeedStep) {
            auto lesson = make();
            lesson->InitData();
            UseSeed(seed);
            Visit v;
            lesson->GenerateProblem(v);
            check.setWhere(lesson->title() + " seed " + std::to_string(seed) + " type " +
                           std::to_string(v.ProblemType));
            withPauses(check, [&] {
                Header(gLessonTitle);
                v.rp = 2;
                v.cp = 1;
                v.LocateRpCp();
                DisplayProblemHeading();
                lesson->ShowProblem(v);
                check.atPause();
                lesson->WorkedSolution(v);
            });
        }
        QVERIFY2(check.failures().empty(), check.report());
    }
};

TESS_TEST_MAIN(TestScreenGeometry)
#include "test_screen_geometry.moc"
