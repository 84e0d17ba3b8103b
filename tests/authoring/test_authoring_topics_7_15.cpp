// Topics 7 to 15 of the reference lesson, each run from the topic box at
// Turbo speed through the real windows; a picture of every screen (and of
// every entry of the drawing-routine list) is kept in the build's artifact
// folder. The checks look at what a topic promises on screen: the routine
// lists highlighted on their own rows, moves and animations that end where
// the text says, the drawing-routine list placed over the panel and filled
// once, the viewer and the testing counter.
#include <QInputDialog>
#include <QListWidget>
#include <QTest>
#include <map>

#include "authoring/docs.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "platform/qtcolor.h"
#include "platform/picturebox.h"
#include "runner/frmMenu.h"
#include "runner/frmPR.h"
#include "runner/state.h"
#include "support/program_driver.h"
#include "support/reference_walk.h"
#include "support/testmain.h"
#include "windows/frmViewpicGalleryImages.h"

using namespace testsupport;
using namespace plat::colors;

namespace {

// Pixels of grid cells of the lesson panel: a cell's text band starts 4
// pixels below its row's top.
int cellX(double col) { return gLeft + int((col - 1) * gCellWidth); }
int cellY(double row) { return gTop + int((row - 2) * gCellHeight) + 4; }

QImage panelImage(ProgramDriver& d) { return d.lesson().pnlLesson->canvas().image(); }

// Cells (row, col1..col2) of the lesson panel; `dy` moves the band down
// (Anim3 moves the cells' pixels from 2 pixels lower).
QImage cells(ProgramDriver& d, double row, double col1, double col2, int dy = 0) {
    return panelImage(d).copy(cellX(col1), cellY(row) + dy, int((col2 - col1 + 1) * gCellWidth), gCellHeight);
}

bool blank(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (plat::fromQRgb(img.pixel(x, y)) != Blue) return false;
    return true;
}

plat::Color panelPixel(ProgramDriver& d, int x, int y) { return d.lesson().pnlLesson->canvas().pixel(x, y); }

// True when nothing is printed on a comment box: all of it is its back
// colour.
bool plainBox(const plat::PictureBox* box) {
    const QImage img = box->canvas().image();
    const QRgb back = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != back) return false;
    return true;
}

bool clickListItem(ProgramDriver& d, int row) {
    QListWidget* l = d.lesson().lstDrawingSubs;
    if (!l->isVisible() || row >= l->count()) return false;
    return d.run([l, row] {
        l->scrollToItem(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(l->item(row)).center());
    });
}

QInputDialog* inputBox(ProgramDriver& d, const char* prompt) {
    auto* box = qobject_cast<QInputDialog*>(d.dialog());
    return box && box->labelText() == QString::fromLatin1(prompt) ? box : nullptr;
}

// Opens the reference lesson at Turbo speed and enters the topic; true at
// the topic's first pause.
bool atTopic(ProgramDriver& d, int topic) {
    return d.openMenu() && d.chooseSpeed(3) && openReferenceLesson(d) && answerTopicBox(d, QString::number(topic)) &&
           d.waiting() == Waiting::Pause;
}

constexpr const char* kCounterPrompt = "Enter testing counter (e.g., 25)";

}  // namespace

class TestAuthoringTopics715 : public QObject {
    Q_OBJECT
private slots:
    // The test runs in parts side by side (TESSIVAR_TEST_PART): its cases,
    // every data row on its own, go to the parts in turn.
    void init() {
        if (!InTestPart(case_++)) QSKIP("another part of this test runs this case");
    }

    void everyTopicRunsAndReturns_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("screens");
        QTest::newRow("7 ways of showing comments") << 7 << 6;
        QTest::newRow("8 print cells") << 8 << 4;
        QTest::newRow("9 animation") << 9 << 4;
        QTest::newRow("10 moving controls") << 10 << 2;
        QTest::newRow("12 special characters") << 12 << 4;
        QTest::newRow("13 exponents") << 13 << 8;
    }
    void everyTopicRunsAndReturns() {
        QFETCH(int, topic);
        QFETCH(int, screens);
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(openReferenceLesson(d));
        QCOMPARE(walkTopic(d, topic), screens);
        // Chosen again, the topic shows the same screens.
        QCOMPARE(walkTopic(d, topic), screens);
        QVERIFY(answerTopicBox(d, "16"));
        QCOMPARE(d.waiting(), Waiting::Idle);
    }

    // The routine lists of topics 8, 9 and 10: the names stand one a row
    // from their first row, and every reprint of a name (highlighted, then
    // done with) lands exactly on that name's row.
    void routineListsHighlightInPlace_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("listScreen");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("names");
        QTest::newRow("8 print cells") << 8 << 3 << 9 << 7;
        QTest::newRow("9 animation") << 9 << 4 << 6 << 7;
        QTest::newRow("10 moving controls") << 10 << 2 << 8 << 5;
    }
    void routineListsHighlightInPlace() {
        QFETCH(int, topic);
        QFETCH(int, listScreen);
        QFETCH(int, firstRow);
        QFETCH(int, names);
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(openReferenceLesson(d));
        std::vector<PrintedPiece> log;
        PrintLogScope scope(log);
        size_t mark = 0, listFrom = 0, listTo = 0;
        bool listSeen = false, listDone = false;
        QVERIFY(walkTopic(d, topic, [&](int screen, int pause) {
                    if (screen == listScreen && pause == 1) {
                        listFrom = mark;
                        listSeen = true;
                    }
                    if (screen > listScreen && !listDone) {
                        listTo = mark;
                        listDone = true;
                    }
                    mark = log.size();
                }) > 0);
        QVERIFY(listSeen);
        if (!listDone) listTo = log.size();
        const plat::Canvas* panel = &d.lesson().pnlLesson->canvas();
        std::map<std::string, double> rowOf;
        std::vector<std::string> order;
        int cyanReprints = 0;
        for (size_t i = listFrom; i < listTo; ++i) {
            const PrintedPiece& p = log[i];
            if (p.surface != panel || p.text.size() < 3 || p.text.rfind("- ", 0) != 0) continue;
            auto it = rowOf.find(p.text);
            if (it == rowOf.end()) {
                rowOf[p.text] = p.row;
                order.push_back(p.text);
                continue;
            }
            QVERIFY2(p.row == it->second, p.text.c_str());
            QCOMPARE(p.col, 1.0);
            if (p.color == Cyan) ++cyanReprints;
        }
        QCOMPARE(int(order.size()), names);
        for (int i = 0; i < names; ++i) QCOMPARE(rowOf[order[size_t(i)]], double(firstRow + i));
        QVERIFY(cyanReprints >= 1);
        QVERIFY(answerTopicBox(d, "16"));
    }

    // Topic 8: the table shown with its two values glides 2.5 rows (62
    // pixels) down and keeps its column; the dividing line under the
    // routine list survives every wipe of the explanations.
    void printCellTableGlidesDown() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(openReferenceLesson(d));
        QPoint before, after;
        int lineChecks = 0;
        const int lineX = cellX(20) + 8;
        QCOMPARE(walkTopic(d, 8,
                           [&](int screen, int pause) {
                               if (screen == 3 && pause >= 2) {
                                   bool white = false;
                                   for (int y = cellY(16) - 4; y < cellY(17); ++y)
                                       white = white || panelPixel(d, lineX, y) == White;
                                   QVERIFY2(white, qPrintable(QString("pause %1").arg(pause)));
                                   ++lineChecks;
                               }
                               if (screen == 4) {
                                   QVERIFY(d.lesson().picPrintCellBox->isVisible());
                                   (pause == 1 ? before : after) = d.lesson().picPrintCellBox->pos();
                               }
                           }),
                 4);
        QCOMPARE(lineChecks, 5);
        QCOMPARE(after - before, QPoint(0, 62));
        QVERIFY(answerTopicBox(d, "16"));
    }

    // Topic 9: the copy of the equation stands two rows under it; three
    // Anim3 calls swap the letters of "a + b"; MultiAnim ends five columns
    // to the right on the same row.
    void animationsEndWhereTheTextSays() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(openReferenceLesson(d));
        QImage a, b, sum;
        int checks = 0;
        bool noteSeen = false;
        QCOMPARE(walkTopic(d, 9,
                           [&](int screen, int pause) {
                               // The note beside the copy shows its last line
                               // whole: a row of its white lies between the
                               // descenders of "a copy" and the frame, as
                               // above its first line.
                               plat::PictureBox* note = d.lesson().picNotes[1];
                               if (screen == 2 && !noteSeen && note->isVisible()) {
                                   noteSeen = true;
                                   const QImage img = note->grab().toImage();
                                   for (int y : {1, img.height() - 2})
                                       for (int x = 1; x + 1 < img.width(); ++x)
                                           QVERIFY2(plat::fromQRgb(img.pixel(x, y)) == White,
                                                    qPrintable(QString("ink at (%1, %2) of a note %3 high")
                                                                   .arg(x)
                                                                   .arg(y)
                                                                   .arg(img.height())));
                               }
                               if (screen == 2 && pause == 4) {
                                   const QImage equation = cells(d, 15, 14, 27);
                                   QVERIFY(!blank(equation));
                                   QCOMPARE(cells(d, 17, 14, 27), equation);
                                   ++checks;
                               }
                               if (screen == 4 && pause == 8) {
                                   a = cells(d, 21, 18, 18, 2);
                                   b = cells(d, 21, 22, 22, 2);
                                   QVERIFY(!blank(a) && !blank(b) && a != b);
                               }
                               if (screen == 4 && pause == 9) {
                                   QCOMPARE(cells(d, 21, 18, 18, 2), b);
                                   QCOMPARE(cells(d, 21, 22, 22, 2), a);
                                   for (double row : {20.0, 22.0})
                                       for (double col : {18.0, 22.0}) QVERIFY(blank(cells(d, row, col, col, 2)));
                                   ++checks;
                               }
                               if (screen == 4 && pause == 12) sum = cells(d, 22, 18, 22);
                               if (screen == 4 && pause == 13) {
                                   QVERIFY(!blank(sum));
                                   QCOMPARE(cells(d, 22, 23, 27), sum);
                                   QVERIFY(blank(cells(d, 22, 18, 22)));
                                   ++checks;
                               }
                           }),
                 4);
        QCOMPARE(checks, 3);
        QVERIFY(noteSeen);
        QVERIFY(answerTopicBox(d, "16"));
    }

    // Topic 10: the comment box glides 5 columns right and 2 rows down.
    void commentBoxGlides() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(openReferenceLesson(d));
        QPoint before, after;
        QCOMPARE(walkTopic(d, 10,
                           [&](int screen, int pause) {
                               if (screen != 2) return;
                               plat::PictureBox* box = d.lesson().picCommentBox[1];
                               if (pause == 3) before = box->pos();
                               if (pause == 4) after = box->pos();
                               if (pause == 5) QVERIFY(!box->isVisible());
                           }),
                 2);
        QCOMPARE(after - before, QPoint(5 * gCellWidth, 2 * gCellHeight));
        QCOMPARE(before - d.lesson().pnlLesson->pos(), QPoint(cellX(10), gTop + 16 * gCellHeight));
        QVERIFY(answerTopicBox(d, "16"));
    }

    // Topic 11: the list stands over the panel left of the description box
    // and above the usage box, filled with the 26 names once, even when the
    // lesson starts over; every entry (the two withdrawn ray routines
    // included) shows its own usage line, and nothing ends the program.
    void drawingRoutineBrowser() {
        ProgramDriver d;
        QVERIFY(atTopic(d, 11));
        frmPR& w = d.lesson();
        QListWidget* list = w.lstDrawingSubs;
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 26);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(gDrawingSubIndex, 0);
        const QRect at = list->geometry();
        QVERIFY(w.pnlLesson->geometry().contains(at));
        QVERIFY(at.right() < w.picCommentBox[2]->geometry().left());
        QVERIFY(at.bottom() < w.picCommentBox[1]->geometry().top());
        QCOMPARE(at.topLeft() - w.pnlLesson->pos(), QPoint(cellX(0.5), gTop + 3 * gCellHeight));
        QVERIFY(!plainBox(w.picCommentBox[1]));
        const QImage bracketUsage = w.picCommentBox[1]->canvas().image();

        // Started over from a section tab, the topic keeps one copy of
        // each name.
        QVERIFY(d.clickTab(2));
        QVERIFY(atTopicBox(d));
        QVERIFY(!list->isVisible());
        QVERIFY(answerTopicBox(d, "11"));
        QCOMPARE(list->count(), 26);
        QStringList names;
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
        QCOMPARE(names.removeDuplicates(), qsizetype(0));
        QVERIFY(!names.contains(QString()));
        QCOMPARE(w.picCommentBox[1]->canvas().image(), bracketUsage);
        QStringList sorted = names;
        sorted.sort(Qt::CaseInsensitive);
        QCOMPARE(sorted, names);

        QList<QImage> usages;
        for (int i = 0; i < list->count(); ++i) {
            std::vector<PrintedPiece> printed;
            {
                PrintLogScope scope(printed);
                QVERIFY2(clickListItem(d, i), qPrintable(names[i]));
            }
            // The listing's lines stand apart: a row of the box's pink
            // between the ink of one line and the next.
            std::map<int, std::pair<int, int>> lines;  // a line's top: the rows its ink paints
            for (const PrintedPiece& p : printed) {
                if (p.surface != &w.picCommentBox[3]->canvas() || p.inkBottom <= p.inkTop) continue;
                auto [it, added] = lines.try_emplace(p.y, p.inkTop, p.inkBottom);
                if (!added)
                    it->second = {std::min(it->second.first, p.inkTop), std::max(it->second.second, p.inkBottom)};
            }
            for (auto line = lines.begin(); line != lines.end() && std::next(line) != lines.end(); ++line)
                QVERIFY2(line->second.second < std::next(line)->second.first,
                         qPrintable(QString("%1: a line's ink ends at row %2, the next one's starts at row %3")
                                        .arg(names[i])
                                        .arg(line->second.second - 1)
                                        .arg(std::next(line)->second.first)));
            QCOMPARE(d.waiting(), Waiting::Pause);
            QCOMPARE(gDrawingSubIndex, i);
            QCOMPARE(list->currentRow(), i);
            // Each entry its own usage line, a description, and (PaintGraph
            // aside) a listing.
            const QImage usage = w.picCommentBox[1]->canvas().image();
            QVERIFY2(!plainBox(w.picCommentBox[1]), qPrintable(names[i]));
            QVERIFY2(!usages.contains(usage), qPrintable(names[i]));
            usages << usage;
            QVERIFY2(!plainBox(w.picCommentBox[2]), qPrintable(names[i]));
            QCOMPARE(plainBox(w.picCommentBox[3]), names[i] == "PaintGraph");
            lessonShot(d).save(artifactPath(QString("reference_topic11_entry%1.png").arg(i, 2, 10, QChar('0'))));

            if (names[i] == "isDrawBoxInverse") {
                // Shown again, freshly drawn: the inversion is not undone.
                const QImage once = cells(d, 18, 25, 38);
                QVERIFY(d.clickContinue());
                QCOMPARE(gDrawingSubIndex, i);
                QCOMPARE(list->currentRow(), i);
                QCOMPARE(cells(d, 18, 25, 38), once);
            }
            if (names[i] == "isPaint") QCOMPARE(panelPixel(d, 430, 335), Red);
            if (names[i] == "Paint2") {
                // Only the triangle is filled: the middle of cell (20, 35)
                // is red, the panel left of the triangle is not.
                QCOMPARE(panelPixel(d, cellX(35) + gCellWidth / 2, cellY(20) + gCellHeight / 2), Red);
                QCOMPARE(panelPixel(d, cellX(29), cellY(20) + gCellHeight / 2), Blue);
            }
        }
        QVERIFY(d.leaveLesson());
        QCOMPARE(d.waiting(), Waiting::Idle);
    }

    // Topic 11: moving the selection with the arrow keys shows the entry
    // the selection lands on, exactly as a click on that line shows it.
    void drawingRoutineKeyboardChoice() {
        ProgramDriver d;
        QVERIFY(atTopic(d, 11));
        frmPR& w = d.lesson();
        QListWidget* list = w.lstDrawingSubs;
        QCOMPARE(list->currentRow(), 0);
        auto shown = [&] {
            QList<QImage> all{panelImage(d)};
            for (int i = 1; i <= 3; ++i) all << w.picCommentBox[size_t(i)]->canvas().image();
            return all;
        };
        const QList<QImage> first = shown();

        QVERIFY(d.pressKey(list, Qt::Key_Down));
        QCOMPARE(d.waiting(), Waiting::Pause);
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(gDrawingSubIndex, 1);
        const QList<QImage> byKey = shown();
        QVERIFY(byKey != first);
        QVERIFY(clickListItem(d, 1));
        QCOMPARE(gDrawingSubIndex, 1);
        QVERIFY(shown() == byKey);

        QVERIFY(d.pressKey(list, Qt::Key_Up));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(gDrawingSubIndex, 0);
        QVERIFY(shown() == first);
        QVERIFY(d.leaveLesson());
    }

    // Topic 12: the old way's characters stand right after their label,
    // the new way's are drawn by the engine on the next row.
    void specialCharactersOldAndNew() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(openReferenceLesson(d));
        std::vector<PrintedPiece> log;
        PrintLogScope scope(log);
        bool checked = false;
        QCOMPARE(walkTopic(d, 12,
                           [&](int screen, int pause) {
                               if (screen != 4 || pause != 2) return;
                               const plat::Canvas* panel = &d.lesson().pnlLesson->canvas();
                               double oldRow = 0;
                               std::string newRow;
                               for (const PrintedPiece& p : log) {
                                   if (p.surface != panel) continue;
                                   if (p.text.rfind("Old way:", 0) == 0) oldRow = p.row;
                                   if (oldRow > 0 && p.row == oldRow + 1 && p.text.size() == 1 &&
                                       static_cast<unsigned char>(p.text[0]) >= 127)
                                       newRow += p.text;
                               }
                               QVERIFY(oldRow > 0);
                               QVERIFY(!blank(cells(d, oldRow, 10, 16)));
                               QCOMPARE(newRow, Docs::Chr(130) + Docs::Chr(141) + Docs::Chr(248) + Docs::Chr(249));
                               checked = true;
                           }),
                 4);
        QVERIFY(checked);
        QVERIFY(answerTopicBox(d, "16"));
    }

    // Topic 13: each code panel is printed over its light-cyan box without
    // erasing it, the code in black and the notes in red; the code lines
    // of ways 3 and 4 show their carets and colour codes as typed.
    void exponentCodePanels() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(openReferenceLesson(d));
        std::vector<PrintedPiece> log;
        PrintLogScope scope(log);
        size_t mark = 0;
        int panels = 0;
        QCOMPARE(walkTopic(d, 13,
                           [&](int screen, int pause) {
                               if (screen >= 3 && screen <= 5 && pause == 2) {
                                   QCOMPARE(panelPixel(d, cellX(39) + 8, cellY(15) + 2), LightCyan);
                                   QCOMPARE(panelPixel(d, cellX(2) + 2, cellY(14) + 2), LightCyan);
                                   std::string code;
                                   bool red = false;
                                   for (size_t i = mark; i < log.size(); ++i) {
                                       if (log[i].color == Black) code += log[i].text;
                                       red = red || (log[i].color == Red && log[i].row >= 18.5);
                                   }
                                   QVERIFY(red);
                                   if (screen == 4) QVERIFY(code.find("x^a^x^b^=x^a+b^") != std::string::npos);
                                   if (screen == 5) QVERIFY(code.find("\\rPythagorean") != std::string::npos);
                                   ++panels;
                               }
                               mark = log.size();
                           }),
                 8);
        QCOMPARE(panels, 3);
        QVERIFY(answerTopicBox(d, "16"));
    }

    // Topic 14: the viewer opens over the topic menu, which comes back when
    // it closes; the topic starts no screen of its own.
    void pictureViewer() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(openReferenceLesson(d));
        const int before = Docs::ScreensStarted();
        QVERIFY(answerTopicBox(d, "14"));
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QWidget* viewer = d.dialog();
        QVERIFY(qobject_cast<frmViewpicGalleryImages*>(viewer));
        QCOMPARE(Docs::ScreensStarted(), before);
        viewer->grab().save(artifactPath("reference_topic14_screen01.png"));
        QVERIFY(d.answerDialog("Exit"));
        QVERIFY(atTopicBox(d));
        QCOMPARE(Docs::ScreensStarted(), before + 1);
        QVERIFY(answerTopicBox(d, "16"));
    }

    // Topic 15: the number typed becomes the counter (whole, halves to
    // even; no number, an empty answer or Cancel: 0) and the lesson ends; a
    // number the counter cannot hold is asked for again.
    void testingCounter_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("counter");
        QTest::newRow("25") << QStringList{"25"} << 25;
        QTest::newRow("2.5 to even") << QStringList{"2.5"} << 2;
        QTest::newRow("3.5 to even") << QStringList{"3.5"} << 4;
        QTest::newRow("blanks around") << QStringList{"  7 "} << 7;
        QTest::newRow("number then text") << QStringList{"12 problems"} << 12;
        QTest::newRow("letters") << QStringList{"abc"} << 0;
        QTest::newRow("empty") << QStringList{""} << 0;
        QTest::newRow("negative") << QStringList{"-3"} << -3;
        QTest::newRow("largest") << QStringList{"32767"} << 32767;
        QTest::newRow("too large, asked again") << QStringList{"40000", "99999999999", "1e9", "5"} << 5;
        QTest::newRow("too small, asked again") << QStringList{"-32769", "-32768"} << -32768;
        QTest::newRow("cancel") << QStringList{} << 0;
    }
    void testingCounter() {
        QFETCH(QStringList, answers);
        QFETCH(int, counter);
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(openReferenceLesson(d));
        gTestClicks = 99;
        QVERIFY(answerTopicBox(d, "15"));
        QVERIFY(inputBox(d, kCounterPrompt));
        d.dialog()->grab().save(artifactPath("reference_topic15_screen01.png"));
        if (answers.isEmpty()) {
            QVERIFY(d.answerDialog("Cancel"));
        } else {
            for (const QString& a : answers) {
                QVERIFY2(inputBox(d, kCounterPrompt), qPrintable(a));
                inputBox(d, kCounterPrompt)->setTextValue(a);
                QVERIFY(d.answerDialog("OK"));
            }
        }
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
        QCOMPARE(gTestClicks, counter);
        gTestClicks = 0;
    }

private:
    int case_ = 0;
};

TESS_TEST_MAIN(TestAuthoringTopics715)
#include "test_authoring_topics_7_15.moc"
