// The last screen of every lesson's worked solution, through the real
// windows: a practice problem answered, its explanation worked to the end,
// and at the Continue after the last step, as the options ("Try problem
// again", "Try a Different Problem", ...) open, the working is still on the
// lesson panel as it stood at the last pause, and in sight: no piece of it,
// no comment box and none of the lesson window's controls lie under the
// options window, which stays on the screen. One problem of each type a
// lesson draws; run on a 1280x1024 screen and again on 1024x768.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/printlog.h"
#include "lessons/course_lessons.h"
#include "lessons/frame.h"
#include "runner/frmCorrect.h"
#include "runner/frmPR.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using testsupport::DialogAs;
using testsupport::ProgramDriver;
using testsupport::Waiting;

namespace {

// A seed of each problem type the lesson draws (at the session's counts as
// they stand), by type.
std::map<int, int> SeedOfEachType(LessonFactory make) {
    std::map<int, int> seeds;
    for (int seed = 1; seed <= 32766; seed += 97) {
        std::unique_ptr<LessonContent> lesson = make();
        lesson->InitData();
        UseSeed(seed);
        Visit v;
        lesson->GenerateProblem(v);
        seeds.try_emplace(v.ProblemType, seed);
    }
    return seeds;
}

// Empty when the two pictures of the panel agree, else the rows that differ.
QString ChangedPanelRows(const QImage& before, const QImage& after) {
    int first = -1, last = -1;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    if (first < 0) return {};
    return QString("pixel rows %1 to %2 changed").arg(first).arg(last);
}

// Whether anything but the panel's background shows in `r` (panel pixels).
bool ShowsInk(const plat::PictureBox& panel, const QRect& r) {
    const QImage& image = panel.canvas().image();
    const QRgb back = image.pixel(0, 0);
    const QRect inside = r.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixel(x, y) != back) return true;
    return false;
}

// The pieces of text the solution printed on the panel, still showing,
// that `over` (a window, in screen pixels) hides, each with its place.
QStringList HiddenPieces(const std::vector<PrintedPiece>& log, const plat::PictureBox& panel, const QRect& over) {
    QStringList hidden;
    for (const PrintedPiece& piece : log) {
        if (piece.surface != &panel.canvas() || piece.text.find_first_not_of(' ') == std::string::npos) continue;
        const QRect onPanel(piece.x, piece.inkTop, piece.width, piece.inkBottom - piece.inkTop);
        const QRect ink(panel.mapToGlobal(onPanel.topLeft()), onPanel.size());
        if (over.intersects(ink) && ShowsInk(panel, onPanel.intersected(QRect(panel.mapFromGlobal(over.topLeft()), over.size()))))
            hidden << QString("\"%1\" at %2, %3").arg(QString::fromLatin1(piece.text)).arg(piece.x).arg(piece.y);
    }
    return hidden;
}

// The lesson window's controls that show and that `over` (a window, in
// screen pixels) hides: comment boxes, notes, answer boxes, buttons,
// labels; the panel itself is judged by what is printed on it.
QStringList CoveredControls(frmPR& pr, const QRect& over) {
    QStringList covered;
    for (QWidget* w : pr.client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == pr.pnlLesson || !w->isVisible()) continue;
        const QRect onScreen(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (over.intersects(onScreen))
            covered << QString("%1 %2 at %3, %4")
                           .arg(w->metaObject()->className(), w->objectName())
                           .arg(onScreen.x())
                           .arg(onScreen.y());
    }
    return covered;
}

struct LessonPlace {
    int unit = 0, lesson = 0;
    LessonFactory make;
};

}  // namespace

Q_DECLARE_METATYPE(LessonPlace)

class TestSolutionLastScreen : public QObject {
    Q_OBJECT
private slots:
    void lessons_data() {
        QTest::addColumn<LessonPlace>("place");
        const std::vector<ListedUnit>& units = CourseUnits();
        for (size_t u = 0; u < units.size(); ++u)
            for (size_t l = 0; l < units[u].lessons.size(); ++l) {
                const ListedLesson& lesson = units[u].lessons[l];
                QTest::newRow(lesson.title) << LessonPlace{int(u + 1), int(l + 1), lesson.make};
            }
    }
    void lessons() {
        QFETCH(LessonPlace, place);
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(d.startLesson(place.unit, place.lesson));
        QVERIFY(d.clickTab(3));
        // Past the first problems of the session, so that the types some
        // lessons hold back come from the seeds too.
        for (auto& unit : gSessionCount) unit.fill(10);
        const std::map<int, int> seeds = SeedOfEachType(place.make);
        QVERIFY(!seeds.empty());
        for (const auto& [type, seed] : seeds) {
            const QString where = QString("type %1, seed %2").arg(type).arg(seed);
            // Answered (right or wrong: the explanation is the same).
            QCOMPARE(d.waiting(), Waiting::Answer);
            QVERIFY(d.clickAnswerBox(1));
            auto* correct = DialogAs<frmCorrect>(d);
            QVERIFY(correct);
            // The explanation works the problem of the seed it is given.
            gSeed = seed;
            QVERIFY(d.click(correct->cmdOption[2]));  // See Explanation of Problem
            QCOMPARE(int(gModeCode), modeExplainProblem);
            // The statement, then the solution's steps, logged.
            QCOMPARE(d.waiting(), Waiting::Pause);
            QVERIFY(d.clickContinue());
            std::vector<PrintedPiece> log;
            QImage last;
            int steps = 0;
            {
                PrintLogScope scope(log);
                while (d.waiting() == Waiting::Pause && steps < 60) {
                    last = d.lesson().pnlLesson->canvas().image().copy();
                    QVERIFY(d.clickContinue());
                    ++steps;
                }
            }
            QVERIFY2(steps >= 1, qPrintable(where));
            correct = DialogAs<frmCorrect>(d);  // the options only
            QVERIFY2(correct, qPrintable(where));
            const QString changed = ChangedPanelRows(last, d.lesson().pnlLesson->canvas().image());
            QVERIFY2(changed.isEmpty(), qPrintable(where + ": " + changed));
            const QStringList hidden = HiddenPieces(log, *d.lesson().pnlLesson, correct->frameGeometry());
            QVERIFY2(hidden.isEmpty(), qPrintable(where + ", under the options: " + hidden.join("; ")));
            const QStringList covered = CoveredControls(d.lesson(), correct->frameGeometry());
            QVERIFY2(covered.isEmpty(), qPrintable(where + ", under the options: " + covered.join("; ")));
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            QVERIFY2(screen.contains(correct->frameGeometry()), qPrintable(where + ": the options run off the screen"));
            if (type == seeds.begin()->first && place.unit <= 3 && place.lesson == 1) {
                // The screen as a student sees it: the lesson window, the options over it.
                QImage shot(screen.size(), QImage::Format_RGB32);
                shot.fill(Qt::black);
                QPainter p(&shot);
                p.drawPixmap(d.lesson().geometry().topLeft(), d.lesson().grab());
                p.drawPixmap(correct->geometry().topLeft(), correct->grab());
                p.end();
                shot.save(testsupport::artifactPath(
                    QString("options_unit%1_%2x%3.png").arg(place.unit).arg(screen.width()).arg(screen.height())));
            }
            QVERIFY(d.click(correct->cmdOption[1]));  // Try a Different Problem
        }
        QVERIFY(d.leaveLesson());
    }
};

TESS_TEST_MAIN(TestSolutionLastScreen)
#include "test_solution_last_screen.moc"
