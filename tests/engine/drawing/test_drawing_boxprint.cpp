// The box printer: its print-info rows, placement of the areas, the line and
// raised printers, the word wrap with markup, the drawn special characters
// and the shrink-to-fit comment box.
#include "engine/drawing/boxprint.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "engine/text/wordwrapstate.h"
#include "platform/authoring.h"
#include "platform/gdi.h"
#include "platform/picturebox.h"
#include "runner/frmPR.h"
#include "support/testmain.h"

using namespace plat;

namespace {

Canvas& box1() { return LessonWindow().picCommentBox[1]->canvas(); }
auto& info(int indx) { return gpicCommentBoxPrintInfo[indx]; }

int countColour(const Canvas& c, QRect r, Color colour) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (c.pixel(x, y) == colour) ++n;
    return n;
}

QRect inkBox(const Canvas& c, Color colour, QRect area = QRect(0, 0, 10000, 10000)) {
    QRect r;
    area = area.intersected(QRect(0, 0, c.pixelWidth(), c.pixelHeight()));
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (c.pixel(x, y) == colour) r = r.united(QRect(x, y, 1, 1));
    return r;
}

// The authoring lesson's box: row 5, column 25, 15 x 6 cells, size 12.
void prepareDocsBox(int extra = 0) {
    picCommentBoxPrepare2(1, 5, 25, 15, 6, colors::PaleYellow, colors::Blue, 12, extra);
}
}  // namespace

class TestDrawingBoxPrint : public QObject {
    Q_OBJECT
private slots:
    void init() {
        LessonWindow();
        gStayOnLine = 0;
        gNarrowOn = 0;
        gIndentOn = 0;
        gIndentCol = 1;
    }

    void prepareFillsTheRow_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<int>("perLine");
        QTest::newRow("9") << 9 << 0 << 7 << 11 << 8 << 32;
        QTest::newRow("12") << 12 << 0 << 10 << 14 << 10 << 22;
        QTest::newRow("12 spaced") << 12 << 3 << 10 << 14 << 10 << 22;
        QTest::newRow("13 has the smaller exponent") << 13 << 0 << 10 << 15 << 8 << 22;
        QTest::newRow("15") << 15 << 0 << 12 << 18 << 10 << 18;
        QTest::newRow("20") << 20 << 0 << 16 << 25 << 14 << 14;
    }
    void prepareFillsTheRow() {
        QFETCH(int, size);
        QFETCH(int, extra);
        picCommentBoxPrepare2(1, 5, 25, 15, 6, colors::PaleYellow, colors::Blue, size, extra);
        QFETCH(int, cell);
        QFETCH(int, line);
        QFETCH(int, exponent);
        QFETCH(int, perLine);
        QCOMPARE(info(1)[0], double(size));
        QCOMPARE(info(1)[1], double(cell));
        QCOMPARE(info(1)[2], double(line + extra));
        QCOMPARE(info(1)[10], double(exponent));
        QCOMPARE(info(1)[4], double(perLine));
        QCOMPARE(info(1)[3], 14.0);
        QCOMPARE(info(1)[8], 0.0);
    }

    void placesTheDocsBox() {
        PictureBox* pnl = LessonWindow().pnlLesson;
        PictureBox* b = LessonWindow().picCommentBox[1];
        b->hide();
        prepareDocsBox();
        QCOMPARE(b->x() - pnl->x(), 400);
        QCOMPARE(b->y() - pnl->y(), 80);
        QCOMPARE(b->width(), 240);
        QCOMPARE(b->height(), 150);
        QVERIFY(!b->isVisible());  // visibility left as it was
        QCOMPARE(info(1)[11], 4.0);
        QCOMPARE(info(1)[5], 4.0);
        QCOMPARE(info(1)[6], 2.0);
        QCOMPARE(info(1)[7], double(colors::Blue));
        QCOMPARE(box1().backColor(), colors::PaleYellow);
        QCOMPARE(box1().pixel(100, 100), colors::PaleYellow);  // cleared, the whole client area
        QCOMPARE(box1().font.name, std::string("Courier New"));
        QVERIFY(box1().font.bold);

        // Column 0 (or -1) centres the box over the 40 grid columns.
        picCommentBoxPrepare2(2, 5, 0, 36, 2, colors::PaleYellow, colors::Blue, 12);
        QCOMPARE(LessonWindow().picCommentBox[2]->x() - pnl->x(), 48);
        picCommentBoxPrepare2(2, 5, -1, 36, 2, colors::PaleYellow, colors::Blue, 12);
        QCOMPARE(LessonWindow().picCommentBox[2]->x() - pnl->x(), 48);

        // Extra spacing moves later rows down.
        prepareDocsBox(3);
        picCommentBoxLocate(1, 3, 1);
        QCOMPARE(info(1)[6], 36.0);
    }

    void lessonPanelRow() {
        Canvas& pnl = LessonWindow().pnlLesson->canvas();
        gdi::FillRect(pnl, {0, 0, 50, 50}, colors::Red);
        const int x = LessonWindow().pnlLesson->x();
        picCommentBoxPrepare2(0, 9, 9, 3, 3, colors::Red, colors::Yellow, 20);
        QCOMPARE(LessonWindow().pnlLesson->x(), x);  // not moved
        QCOMPARE(pnl.pixel(10, 10), colors::Blue);   // cleared to its own background
        QCOMPARE(info(0)[4], 39.0);
        QCOMPARE(info(0)[11], 16.0);
        picCommentBoxLocate(0, 2, 1);
        QCOMPARE(info(0)[5], 16.0);
        QCOMPARE(info(0)[6], 2.0);
        RestoreTutorFont();
    }

    void authoringErrors_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("prepare size 8") << 0;
        QTest::newRow("prepare size 21") << 1;
        QTest::newRow("prepare size 17") << 2;
        QTest::newRow("exponent size 9") << 3;
        QTest::newRow("exponent expression size 11") << 4;
        QTest::newRow("colour letter q") << 5;
        QTest::newRow("special character at size 9") << 6;
        QTest::newRow("shrink the lesson panel") << 7;
    }
    void authoringErrors() {
        QFETCH(int, which);
        prepareDocsBox();
        auto call = [&] {
            switch (which) {
                case 0: picCommentBoxPrepare2(1, 5, 25, 15, 6, colors::White, colors::Black, 8); break;
                case 1: picCommentBoxPrepare2(1, 5, 25, 15, 6, colors::White, colors::Black, 21); break;
                case 2: picCommentBoxPrepare2(1, 5, 25, 15, 6, colors::White, colors::Black, 17); break;
                case 3: picCommentBoxisPrintExponent1(1, "2", 9); break;
                case 4: picCommentBoxisPrintExponentExpression(1, "x^2^", 11); break;
                case 5: picCommentBoxWordWrap(1, "ab\\qcd"); break;
                case 6:
                    picCommentBoxPrepare2(1, 5, 25, 15, 6, colors::White, colors::Black, 9);
                    picCommentBoxisPrint(1, "a\xF8"
                                            "b");
                    break;
                case 7: picCommentBoxWordWrap0(0, "text"); break;
            }
        };
        QVERIFY_THROWS_EXCEPTION(AuthoringError, call());
        gWordWrapInSegment = 0;
        gWordWrapJoinNext = 0;
    }

    void sizeSeventeenIsPlacedBeforeItFails() {
        PictureBox* b = LessonWindow().picCommentBox[3];
        PictureBox* pnl = LessonWindow().pnlLesson;
        QVERIFY_THROWS_EXCEPTION(AuthoringError,
                                 picCommentBoxPrepare2(3, 4, 3, 10, 2, colors::Green, colors::Black, 17));
        QCOMPARE(b->x() - pnl->x(), 16 + 32);
        QCOMPARE(b->canvas().pixel(5, 5), colors::Green);
    }

    void linePrinterCutsAtTheLimit() {
        prepareDocsBox();
        picCommentBoxisPrint(1, std::string(23, 'x'));
        QCOMPARE(info(1)[5], 4.0);
        QCOMPARE(info(1)[6], 2.0 + 2 * 14);  // 22 characters, the last one, then a new line
        QVERIFY(countColour(box1(), QRect(4 + 220, 2, 8, 14), colors::Blue) == 0);
        QVERIFY(countColour(box1(), QRect(4, 16, 10, 14), colors::Blue) > 0);

        prepareDocsBox();
        picCommentBoxisPrint(1);
        QCOMPARE(info(1)[6], 16.0);
        picCommentBoxisPrint(1, "");
        QCOMPARE(info(1)[6], 30.0);

        prepareDocsBox();
        picCommentBoxisPrint(1, "one\rtwo\r");
        QCOMPARE(info(1)[6], 2.0 + 3 * 14);  // two words and an empty line

        prepareDocsBox();
        picCommentBoxisPrints(1, "abc");
        QCOMPARE(info(1)[5], 34.0);
        QCOMPARE(info(1)[6], 2.0);
        QCOMPARE(gStayOnLine, 0);
    }

    void raisedCharacters() {
        prepareDocsBox();
        picCommentBoxisPrintExponent1(1, "23", 10);
        QCOMPARE(info(1)[5], 24.0);
        QCOMPARE(info(1)[6], 2.0);
        QCOMPARE(box1().font.size, 12.0);
        // Both digits stand one pixel from the top, at size 10: their ink
        // lies higher than a size-12 digit printed at the print position.
        const QRect raised = inkBox(box1(), colors::Blue);
        QVERIFY(raised.left() >= 5 && raised.right() < 30);
        prepareDocsBox();
        picCommentBoxisPrints(1, "23");
        const QRect plain = inkBox(box1(), colors::Blue);
        QVERIFY2(raised.top() < plain.top(), qPrintable(QString("%1 %2").arg(raised.top()).arg(plain.top())));
        QVERIFY(raised.height() < plain.height());

        prepareDocsBox();
        picCommentBoxisPrintExponentExpression(1, "x^a^x^b^=x^a+b^", 10);
        QCOMPARE(info(1)[5], 4.0 + 9 * 10);
        QCOMPARE(info(1)[6], 2.0);
    }

    void wordWrapBreaksAtBlanks() {
        const std::string a(15, 'a'), b(15, 'b');
        prepareDocsBox();
        picCommentBoxWordWrap(1, a + " " + b);
        QVERIFY(countColour(box1(), QRect(4, 2, 150, 14), colors::Blue) > 0);
        QCOMPARE(countColour(box1(), QRect(160, 2, 70, 14), colors::Blue), 0);
        QVERIFY(countColour(box1(), QRect(4, 16, 150, 14), colors::Blue) > 0);
        QCOMPARE(info(1)[5], 4.0);
        QCOMPARE(info(1)[6], 2.0 + 2 * 14);
        QCOMPARE(gWordWrapInSegment, 0);
        QCOMPARE(gWordWrapJoinNext, 0);

        prepareDocsBox();
        picCommentBoxWordWrapIndent(1, a + " " + b, 3);
        const QRect second = inkBox(box1(), colors::Blue, QRect(0, 19, 240, 10));
        QVERIFY(countColour(box1(), QRect(4, 16, 20, 14), colors::Blue) == 0);
        QVERIFY(second.left() >= 24 && second.left() < 30);  // 20 pixels in from the margin
        QCOMPARE(gIndentOn, 0);
        QCOMPARE(info(1)[5], 24.0);  // the final new line is indented too

        // A word longer than the line goes to a new line first, even from
        // the start of one, and is cut there at the limit (22 columns).
        prepareDocsBox();
        picCommentBoxWordWrap(1, std::string(30, 'x'));
        QCOMPARE(countColour(box1(), QRect(4, 2, 230, 14), colors::Blue), 0);
        QVERIFY(countColour(box1(), QRect(4 + 210, 16, 10, 14), colors::Blue) > 0);
        QCOMPARE(countColour(box1(), QRect(4 + 220, 16, 10, 14), colors::Blue), 0);
        QVERIFY(countColour(box1(), QRect(4 + 70, 30, 10, 14), colors::Blue) > 0);
        QCOMPARE(countColour(box1(), QRect(4 + 80, 30, 150, 14), colors::Blue), 0);
        QCOMPARE(info(1)[6], 2.0 + 3 * 14);

        // A text that ends exactly at the limit stays on one line.
        prepareDocsBox();
        picCommentBoxWordWrap(1, std::string(10, 'c') + " " + std::string(11, 'd'));
        QCOMPARE(info(1)[6], 16.0);
        QVERIFY(countColour(box1(), QRect(4, 16, 230, 14), colors::Blue) == 0);
    }

    // A segment followed at once by a non-blank segment has a limit of 21
    // columns, so it breaks at its last blank, and the red "X" runs on after
    // its last word on the second line. Of 22 characters the line search
    // breaks it in any case (its last word may not end at the margin); of
    // 21 only the lost column does.
    void segmentRunningOnLosesAColumn_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lastWord");
        QTest::newRow("22 characters") << "aaaa bbbb cccc ddddeee" << 7;
        QTest::newRow("21 characters") << "aaaa bbbb cccc dddddd" << 6;
    }
    void segmentRunningOnLosesAColumn() {
        QFETCH(QString, text);
        QFETCH(int, lastWord);
        prepareDocsBox();
        picCommentBoxWordWrap(1, text.toStdString() + "\\rX");
        QVERIFY(countColour(box1(), QRect(4, 16, 230, 14), colors::Blue) > 0);
        QCOMPARE(countColour(box1(), QRect(4 + 150, 2, 80, 14), colors::Blue), 0);
        QCOMPARE(countColour(box1(), QRect(0, 2, 240, 14), colors::Red), 0);
        QVERIFY(countColour(box1(), QRect(4 + 10 * lastWord, 16, 10, 14), colors::Red) > 0);
    }

    // A line that breaks inside a run of blanks drops the rest of the run:
    // the next line starts at the margin.
    void breakInsideARunOfBlanks() {
        prepareDocsBox();
        picCommentBoxWordWrap(1, "aaaaaaaaaaaaaaaaaaaa    bbbb");  // 20 letters
        const QRect second = inkBox(box1(), colors::Blue, QRect(0, 16, 240, 14));
        QVERIFY(!second.isEmpty());
        QVERIFY2(second.left() < 4 + 10, qPrintable(QString::number(second.left())));
        QCOMPARE(info(1)[6], 2.0 + 2 * 14);
    }

    void lineBreaks() {
        prepareDocsBox();
        picCommentBoxWordWrap(1, "abc\r");
        QCOMPARE(info(1)[5], 4.0);
        QCOMPARE(info(1)[6], 2.0 + 2 * 14);
        prepareDocsBox();
        picCommentBoxWordWrap(1, "abc\r\rdef");
        QCOMPARE(countColour(box1(), QRect(4, 16, 230, 14), colors::Blue), 0);
        QVERIFY(countColour(box1(), QRect(4, 30, 30, 14), colors::Blue) > 0);
        QCOMPARE(info(1)[6], 2.0 + 3 * 14);
    }

    void coloursAndRaisedRuns() {
        prepareDocsBox();
        picCommentBoxWordWrap(1, "\\rPythagorean Theorem:\\z a^2^ + b^2^ = c^2^");
        // Line 1 holds "Pythagorean Theorem:" in red (20 columns), line 2
        // the formula in the default colour.
        QVERIFY(countColour(box1(), QRect(4, 2, 200, 14), colors::Red) > 0);
        QCOMPARE(countColour(box1(), QRect(0, 20, 240, 40), colors::Red), 0);  // below the descenders
        QCOMPARE(countColour(box1(), QRect(4, 2, 200, 14), colors::Blue), 0);
        QVERIFY(countColour(box1(), QRect(4, 16, 200, 14), colors::Blue) > 0);
        QCOMPARE(box1().foreColor, colors::Blue);  // the default colour is left in force
        QCOMPARE(gExponentRun, 0);

        // A colour code at the very end opens nothing; "~" is a double quote.
        prepareDocsBox();
        picCommentBoxWordWrap(1, "~q~\\r");
        QCOMPARE(countColour(box1(), QRect(0, 0, 240, 150), colors::Red), 0);
        const int quote = countColour(box1(), QRect(4, 2, 10, 14), colors::Blue);
        prepareDocsBox();
        picCommentBoxisPrints(1, "\"");
        QCOMPARE(countColour(box1(), QRect(4, 2, 10, 14), colors::Blue), quote);

        // The default colour follows picCommentBoxSetColor's field.
        prepareDocsBox();
        info(1)[7] = colors::Magenta;
        picCommentBoxWordWrap(1, "\\gab\\zcd");
        QVERIFY(countColour(box1(), QRect(24, 2, 20, 14), colors::Magenta) > 0);
        QVERIFY(countColour(box1(), QRect(4, 2, 20, 14), colors::Green) > 0);
    }

    void shrinkToFit() {
        prepareDocsBox();
        PictureBox* b = LessonWindow().picCommentBox[1];
        const QPoint at = b->pos();
        picCommentBoxWordWrap0(1, "abcdefghij ");
        QCOMPARE(b->width(), 4 + 100 + 9);
        QCOMPARE(b->height(), 2 + 14 + 11);
        QCOMPARE(b->pos(), at);
        // An empty text still counts the line it stands on.
        prepareDocsBox();
        picCommentBoxWordWrap0(1, "");
        QCOMPARE(b->width(), 4 + 9);
        QCOMPARE(b->height(), 2 + 14 + 11);
    }

    void drawnSpecialCharacters() {
        picCommentBoxPrepare2(1, 5, 25, 15, 6, colors::White, colors::Black, 10);
        picCommentBoxLocate(1, 2, 3);  // x = 4 + 16, y = 2 + 12
        picCommentBoxisTextOut(1, "\xF8");
        const int x = 20, y = 14;
        for (int dx = 0; dx < 8; ++dx)
            for (int dy = 0; dy < 12; ++dy) {
                const bool ink = (dy == 7 || dy == 8) && dx >= 3 && dx < 5;
                QCOMPARE(box1().pixel(x + dx, y + dy) == colors::Black, ink);
            }
        QCOMPARE(info(1)[5], 20.0);  // the character output never moves the position

        // Character 255 prints as a blank but takes its cell.
        picCommentBoxPrepare2(1, 5, 25, 15, 6, colors::White, colors::Black, 12);
        picCommentBoxisPrints(1, "\xFF"
                                 "a");
        QCOMPARE(info(1)[5], 24.0);
        QCOMPARE(countColour(box1(), QRect(4, 2, 10, 14), colors::Black), 0);
        QVERIFY(countColour(box1(), QRect(14, 2, 10, 14), colors::Black) > 0);

        // The shapes follow the area's size: pi at size 15 has feet.
        picCommentBoxPrepare2(1, 5, 25, 15, 6, colors::White, colors::Black, 15);
        picCommentBoxisTextOut(1, "\xF9");
        QCOMPARE(box1().pixel(4 + 1, 2 + 16), colors::Black);
        QCOMPARE(box1().pixel(4 + 0, 2 + 7), colors::Black);
        QCOMPARE(box1().pixel(4 + 12, 2 + 7), colors::White);  // the end point is left out
        QCOMPARE(info(1)[8], 4.0 + 12);
        QCOMPARE(info(1)[9], 2.0 + 18);
    }

    // The rows the print log gives a drawn character hold what it painted,
    // for each character at each area size (the times sign's pen is two
    // pixels wide). The log counts a line's end row, which the line leaves
    // out: its last row may be one past the ink.
    void drawnSpecialCharactersLogTheirInk_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("code");
        for (int size : {10, 12, 15})
            for (int code : {130, 141, 248, 249})
                QTest::newRow(qPrintable(QString("%1 at %2").arg(code).arg(size))) << size << code;
    }
    void drawnSpecialCharactersLogTheirInk() {
        QFETCH(int, size);
        QFETCH(int, code);
        picCommentBoxPrepare2(1, 5, 25, 15, 6, colors::White, colors::Black, size);
        std::vector<PrintedPiece> log;
        {
            PrintLogScope scope(log);
            picCommentBoxisTextOut(1, std::string(1, char(code)));
        }
        QCOMPARE(log.size(), size_t(1));
        const QRect ink = inkBox(box1(), colors::Black);
        QVERIFY(!ink.isEmpty());
        QCOMPARE(log[0].inkTop, ink.top());
        QVERIFY2(log[0].inkBottom == ink.bottom() + 1 || log[0].inkBottom == ink.bottom() + 2,
                 qPrintable(QString("logged up to %1, inked up to %2").arg(log[0].inkBottom).arg(ink.bottom() + 1)));
        QCOMPARE(box1().drawWidth, 1);
    }
};

TESS_TEST_MAIN(TestDrawingBoxPrint)
#include "test_drawing_boxprint.moc"
