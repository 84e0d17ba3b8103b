// The reasons window and its printer, and the new-screen resets of the
// second wiper box and of the reasons window.
#include <QApplication>

#include "engine/text/glyphsheet.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "engine/text/wordwrapstate.h"
#include "platform/authoring.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "runner/frmPR.h"
#include "runner/header.h"
#include "support/modalwatch.h"
#include "support/panel_lines.h"
#include "support/testmain.h"
#include "windows/frmGeoUtility.h"
#include "windows/routines_supplementary2.h"

using testsupport::CharText;
using namespace plat;

namespace {

// The reasons window's picture box; tests read its pixels and compare each print-log piece's
// surface with its address.
Canvas& utility() { return GeoUtilityWindow().picUtility->canvas(); }

// Only the colours these tests print get a letter; any other colour shows as '?' so an unexpected
// colour still makes the compared string differ.
char colorLetter(Color c) {
    switch (c) {
        case colors::Black: return 'k';
        case colors::Red: return 'r';
        case colors::Green: return 'g';
        case colors::Blue: return 'b';
        default: return '?';
    }
}

// "row.col colour[^size]:text" for every piece, joined by " | ".
QString describe(const std::vector<PrintedPiece>& log) {
    // Row and column are printed as stored, so fractional rows such as 2.48 appear in expected
    // strings; the size is shown only for raised pieces.
    QStringList parts;
    for (const PrintedPiece& p : log) {
        QString s = QString("%1,%2 %3").arg(p.row).arg(p.col).arg(colorLetter(p.color));
        if (p.raised) s += QString("^%1").arg(p.size);
        parts << s + ":" + QString::fromLatin1(p.text.c_str());
    }
    return parts.join(" | ");
}

// QRect's right and bottom are inclusive, so the loops count width times height pixels, e.g.
// QRect(16, 36, 496, 2) covers 992.
int countColor(const Canvas& c, QRect r, Color colour) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += c.pixel(x, y) == colour;
    return n;
}

// A fresh printer in a white box, 30 columns wide.
void freshPrinter() {
    // The font and the don't-erase flag are restored first so a test that changed them cannot
    // alter where or how the next test's text lands.
    picUtilityRestoreTutorFont();
    picUtilityClearDontEraseBackground();
    gpicUtilityExtraLineSpacing = 0;
    gpicUtilityBackColor = colors::White;
    utility().setBackColor(colors::White);
    // Thirty columns of 16 pixels from the left margin at x 16; the word-wrap rows below are
    // written against this line width.
    gpicUtilityCols = 30;
    // Row 1, column 1 is pixel (16, 5): x is 16 per column and y is 5 plus 25 for each row after
    // the first.
    picUtilityLocate(1, 1);
}

}  // namespace

class TestHelpReasons : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before every test function, so each starts from the fresh printer
    // regardless of what the previous test changed.
    void init() { freshPrinter(); }

    void wordWrap_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");
        const std::string x40(40, 'x'), x30(30, 'x'), x10(10, 'x');
        QTest::newRow("word longer than the line is cut at the margin")
            << QString::fromStdString("ab " + x40)
            << QString::fromStdString("1,1 k:ab | 2,1 k:" + x30 + " | 3,1 k:" + x10);
        QTest::newRow("long word at the start of the text")
            << QString::fromStdString(x40 + " cd")
            << QString::fromStdString("1,1 k:" + x30 + " | 2,1 k:" + x10 + " cd");
        // A backslash and a letter set the colour and \z returns to black; 'Because' fills columns
        // 1 to 7, so the next piece starts at column 8.
        QTest::newRow("colour code, then back to the default") << "\\rBecause\\z the sum"
                                                               << "1,1 r:Because | 1,8 k: the sum";
        QTest::newRow("trailing backslash prints nothing") << "abc\\"
                                                           << "1,1 k:abc";
        QTest::newRow("colour code as the last two characters") << "abc\\g"
                                                                << "1,1 k:abc";
        QTest::newRow("segment ending at the last column, word continued")
            << QString::fromStdString("xxxxxxxxx xxxxxxxxx " + x10 + "\\gyy")
            << QString::fromStdString("1,1 k:xxxxxxxxx xxxxxxxxx | 2,1 k:" + x10 + " | 2,11 g:yy");
        // Text between carets prints as a raised piece of size 14 in its own column, and normal
        // text resumes in the column after it.
        QTest::newRow("raised digit in the next column") << "x^2^ + 1"
                                                         << "1,1 k:x | 1,2 k^14:2 | 1,3 k: + 1";
        QTest::newRow("every raised character a run of its own") << "a^12^"
                                                                 << "1,1 k:a | 1,2 k^14:1 | 1,3 k^14:2";
        // \r breaks the line and each ~ prints as a double quote.
        QTest::newRow("line break and double quote") << "ab\r~cd~"
                                                     << "1,1 k:ab | 2,1 k:\"cd\"";
        QTest::newRow("special code placed in the text") << QString::fromLatin1("a\x8D"
                                                                                "b")
                                                         << QString::fromLatin1("1,1 k:a | 1,2 k:\x8D | 1,3 k:b");
    }
    void wordWrap() {
        QFETCH(QString, text);
        QFETCH(QString, printed);
        std::vector<PrintedPiece> log;
        {
            PrintLogScope scope(log);
            picUtilityWordWrap(text.toLatin1().toStdString());
        }
        QCOMPARE(describe(log), printed);
        // Every piece went to the reasons window's own box.
        for (const PrintedPiece& p : log) QCOMPARE(p.surface, &utility());
        // Both word-wrap flags must be zero and the colour black after every call, or they would
        // carry into the next text printed.
        QCOMPARE(gWordWrapInSegment, 0);
        QCOMPARE(gWordWrapJoinNext, 0);
        QCOMPARE(utility().foreColor, colors::Black);
    }

    void wordWrapLineAdvance() {
        // Ends on a new line at the indent, extra spacing added; a colour
        // letter outside the set is an authoring error, and so is a
        // character code, which this printer does not read.
        gpicUtilityExtraLineSpacing = 3;
        // With 3 extra pixels a line advance is 28 instead of 25, so the text ends at column 1 of
        // the next line, y 5 + 28.
        picUtilityWordWrap("one two");
        QCOMPARE(gpicUtilityCurX, 16);
        QCOMPARE(gpicUtilityCurY, 5 + 28);
        gIndentOn = 1;
        gIndentCol = 3;
        picUtilityWordWrap("x");
        gIndentOn = 0;
        // With the indent on at column 3, the new line starts at x 48 instead of 16.
        QCOMPARE(gpicUtilityCurX, 48);
        QVERIFY_THROWS_EXCEPTION(AuthoringError, picUtilityWordWrap("a\\qb"));
        QVERIFY_THROWS_EXCEPTION(AuthoringError, picUtilityWordWrap("\\129\\"));
        // The segment flag is cleared even after a call that threw.
        QCOMPARE(gWordWrapInSegment, 0);
    }

    void linePrinter() {
        std::vector<PrintedPiece> log;
        PrintLogScope scope(log);
        gpicUtilityCols = 10;
        picUtilityLocate(1, 5);
        picUtilityisPrint("abcdefghijklmno\rpq");
        QCOMPARE(describe(log), QString("1,5 k:abcdef | 2,1 k:ghijklmno | 3,1 k:pq"));
        // isPrint ends with a line advance: after three lines y is at row 4, 5 + 3 * 25.
        QCOMPARE(gpicUtilityCurY, 5 + 3 * 25);
        // Right of the last column the text starts whole on the next line.
        log.clear();
        // Column 12 is past the last of the 10 columns.
        picUtilityLocate(1, 12);
        picUtilityisPrints("ab");
        QCOMPARE(describe(log), QString("2,1 k:ab"));
        // isPrints does not advance the line; x stops after the two letters, at column 3.
        QCOMPARE(gpicUtilityCurX, 16 + 32);
    }

    void locateRounding() {
        picUtilityLocate(2.5, 1);
        QCOMPARE(gpicUtilityCurY, 42);  // 42.5, a half to the even pixel
        picUtilityLocate(1, 2.25);
        // Column 2.25 is 16 * 2.25 = 36 exactly, so no rounding happens.
        QCOMPARE(gpicUtilityCurX, 36);
        // Converting the pixel position back gives the fractional column unchanged.
        picUtilityUpdateRowCol();
        QCOMPARE(gpicUtilityCurCol, 2.25f);
        QCOMPARE(gpicUtilityCurRow, 1.0f);
    }

    void textOutBackgroundAndColours() {
        Canvas& c = utility();
        gpicUtilityBackColor = colors::Yellow;
        picUtilitySetColor(colors::Blue);
        picUtilityLocate(2, 3);
        // Row 2, column 3 is pixel (48, 30).
        const int x = 48, y = 30;
        picUtilityisTextOut("a b");
        QCOMPARE(gpicUtilityCurX, x);  // the print position does not move
        // The band behind the three cells, from 2 pixels below y (where the
        // font paints) to 28.
        QCOMPARE(c.pixel(x + 20, y + 2), colors::Yellow);
        QCOMPARE(c.pixel(x + 47, y + 28), colors::Yellow);
        QCOMPARE(c.pixel(x + 20, y + 1), colors::White);
        QCOMPARE(c.pixel(x + 20, y + 29), colors::White);
        // x + 48 is the first pixel past the three 16-pixel cells of 'a b'.
        QCOMPARE(c.pixel(x + 48, y + 10), colors::White);
        QVERIFY(countColor(c, QRect(x, y, 16, 29), colors::Blue) > 10);
        // With the don't-erase flag the background stays.
        gpicUtilityDontEraseBackground = 1;
        picUtilityLocate(4, 3);
        picUtilityisTextOut("a");
        // Row 4 is y 80; with the flag set, the pixel that the band would have filled stays white.
        QCOMPARE(c.pixel(x + 1, 80 + 5), colors::White);
        QVERIFY(countColor(c, QRect(x, 80, 16, 29), colors::Blue) > 10);
        picUtilityClearDontEraseBackground();
        QCOMPARE(gpicUtilityDontEraseBackground, 0);
    }

    void specialCharacters() {
        // The glyph-sheet characters land in the utility box itself, copied
        // from the wiper box's band; the wiper box is left alone.
        const QImage wiperBefore = LessonWindow().picWiperBox->canvas().image().copy();
        const QImage panelBefore = LessonWindow().pnlLesson->canvas().image().copy();
        Canvas& c = utility();
        std::vector<PrintedPiece> log;
        PrintLogScope scope(log);
        picUtilityLocate(2, 1);
        // Five codes drawn from the glyph sheet, two characters the font prints itself, then 248
        // and 141 at columns 10 and 11.
        const std::string s = "a" + CharText(218) + CharText(226) + CharText(230) + CharText(231) + CharText(249) +
                              CharText(135) + CharText(136) + "b" + CharText(248) + CharText(141);
        picUtilityisTextOut(s);
        QCOMPARE(LessonWindow().picWiperBox->canvas().image(), wiperBefore);
        QCOMPARE(LessonWindow().pnlLesson->canvas().image(), panelBefore);
        // 135 and 136 are ordinary characters of the font, in one run with b.
        QStringList texts;
        for (const PrintedPiece& p : log) texts << QString::number(p.col);
        // The run of 135, 136 and b starts at column 7 and spans three cells, so the next piece is
        // at column 10.
        QCOMPARE(texts.join(","), QString("1,2,3,4,5,6,7,10,11"));
        QCOMPARE(log[6].text, CharText(135) + CharText(136) + "b");
        const int y = 30;
        const Canvas& sheet = GlyphSheet();
        int k = 1;
        for (int code : {218, 226, 230, 231, 249}) {
            const QPoint src = GlyphCell(code, 2);
            // Code 218 has k = 1, at x 32, the second cell; each cell copied from the sheet is 16
            // by 25 and lands 4 pixels below the row's y.
            const int x = 16 + 16 * k++;
            QCOMPARE(c.image().copy(x, y + 4, 16, 25), sheet.image().copy(src.x(), src.y(), 16, 25));
        }
        // The dot: a 4 x 4 square of the fore colour.
        const int dotX = 16 + 16 * 9;
        // Column 10 starts at x 160; the dot sits 5 pixels in and 10 below the cell's top, and the
        // second count shows no other black in the cell.
        QCOMPARE(countColor(c, QRect(dotX + 5, y + 14, 4, 4), colors::Black), 16);
        QCOMPARE(countColor(c, QRect(dotX, y + 4, 16, 25), colors::Black), 16);
        // The times sign is drawn with strokes in its cell.
        QVERIFY(countColor(c, QRect(16 + 16 * 10, y + 4, 16, 25), colors::Black) > 10);
        // Drawing the special characters leaves the box's font at its normal size.
        QCOMPARE(c.font.size, 20.0);
    }

    void raisedText() {
        std::vector<PrintedPiece> log;
        PrintLogScope scope(log);
        picUtilityLocate(2, 3);
        // At (48, 30), the size-10 digit is moved 0.05 of a 16-pixel column (0.8, rounding to 1)
        // and 0.05 of a 25-pixel row (1.25, to 1).
        picUtilityisPrintExponent1("2p", 10);
        QCOMPARE(log.size(), size_t(2));
        QCOMPARE(log[0].size, 10.0);
        QCOMPARE(log[0].raised, 1);
        QCOMPARE(log[0].x, 16 + 32 + 1);  // 0.05 column right
        QCOMPARE(log[0].y, 30 + 1);       // 0.05 row lower
        QCOMPARE(log[1].x, 16 + 48 + 4);  // "p" 0.25 column right
        QCOMPARE(utility().font.size, 20.0);
        // The position ends after both characters, at column 5, and the row is unchanged by the
        // raised offset.
        QCOMPARE(gpicUtilityCurX, 16 + 64);  // after the text, same row
        QCOMPARE(gpicUtilityCurY, 30);
        log.clear();
        picUtilityisPrintExponent1("3", 12);
        // 0.3 row higher: row 1.7 held in single precision, y 22.5000012.
        QCOMPARE(log[0].y, 23);
        picUtilityisPrintExponent1("", 14);  // nothing
        // Sizes 16 and 9 are authoring errors, unlike the 10, 12 and 14 used above.
        QVERIFY_THROWS_EXCEPTION(AuthoringError, picUtilityisPrintExponent1("3", 16));
        QVERIFY_THROWS_EXCEPTION(AuthoringError, picUtilityisPrintExponent1("3", 9));
    }

    void horizontalRule() {
        Canvas& c = utility();
        picUtilitySetColor(colors::Red);
        // Columns 1 to 31 are 31 cells of 16 pixels, x 16 to 511, and thickness 2 fills y 36 and
        // 37; the checks at y 35 and 38 and x 15 and 512 show nothing spills past.
        picUtilityisDrawHorizLine(1.75, 1, 31, 2);
        QCOMPARE(countColor(c, QRect(16, 36, 496, 2), colors::Red), 2 * 496);
        QCOMPARE(countColor(c, QRect(0, 35, c.pixelWidth(), 1), colors::Red), 0);
        QCOMPARE(countColor(c, QRect(0, 38, c.pixelWidth(), 1), colors::Red), 0);
        QCOMPARE(c.pixel(15, 36), colors::White);
        QCOMPARE(c.pixel(512, 36), colors::White);
    }

    void windowShowsTheReason() {
        gReasonStatementNumber = "3";
        gReasonText = "\\rVertical\\z angles are equal.";
        frmGeoUtility& w = GeoUtilityWindow();
        QVERIFY(!w.isVisible());
        QCOMPARE(caption(&w), std::string("Reasons - Explanations"));
        QString printed;
        int width = 0, cols = 0, rule = 0;
        std::vector<PrintedPiece> log;
        PrintLogScope scope(log);
        // exec blocks while the window is modal, so the checks run in this callback while it is
        // open, and clicking Close ends exec.
        testsupport::whenModalOpens([&](QWidget* m) {
            if (m == &w) {
                printed = describe(log);
                const Canvas& c = w.picUtility->canvas();
                width = c.pixelWidth();
                cols = gpicUtilityCols;
                rule = countColor(c, QRect(16, 36, 496, 2), colors::Red);
                w.grab().save(testsupport::artifactPath("help_reasons.png"));
            }
            QTest::mouseClick(w.cmdClose, Qt::LeftButton);
        });
        w.exec();
        // The heading goes at row 1 in red; the reason goes at row 2.48 with its colour codes
        // applied.
        QCOMPARE(printed, QString("1,1 r:Statement #3 - Reason | 2.48,1 r:Vertical | 2.48,9 k: angles are equal."));
        QCOMPARE(width, 525);
        QCOMPARE(cols, 30);
        // The reason window draws the same red rule as horizontalRule under the heading.
        QCOMPARE(rule, 2 * 496);
        QVERIFY(w.activationError.empty());
        QVERIFY(!GeoUtilityWindowLoaded());  // Close unloads it
        QCOMPARE(gpicUtilityForeColor, colors::Black);
        // Cleared so later tests start with empty reason globals.
        gReasonStatementNumber.clear();
        gReasonText.clear();
    }

    void emptyGlobalsShowHeadingOnly() {
        frmGeoUtility& w = GeoUtilityWindow();
        std::vector<PrintedPiece> log;
        PrintLogScope scope(log);
        // Calling Form_Activate directly prints the window's content without the modal loop; an
        // empty number leaves just '#' in the heading.
        w.Form_Activate();
        QCOMPARE(describe(log), QString("1,1 r:Statement # - Reason"));
        const Canvas& c = w.picUtility->canvas();
        // Every pixel from y 40 down is white, so nothing is printed below the heading and rule
        // when the reason text is empty.
        QCOMPARE(countColor(c, QRect(0, 40, c.pixelWidth(), c.pixelHeight() - 40), colors::White),
                 c.pixelWidth() * (c.pixelHeight() - 40));
        UnloadGeoUtilityWindow();
    }

    // What a new lesson screen resets of the second wiper box and the
    // reasons window.
    void newScreenResets() {
        UnloadGeoUtilityWindow();
        // Delivers pending deferred deletions so a window scheduled for deletion is gone before
        // the loaded check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!GeoUtilityWindowLoaded());
        frmPR& pr = LessonWindow();
        Canvas& wb2 = pr.picWiperBox2->canvas();
        // Values other than the defaults, so each reset done by Header shows in the checks that
        // follow.
        wb2.font = FontSpec{"Arial", 15, false, true, true, true};
        wb2.foreColor = colors::Red;
        gwb2ForeColor = colors::Red;
        pr.picWiperBox2->show();
        gwb2DontEraseBackground = 1;
        gpicUtilityDontEraseBackground = 1;
        gpicUtilityExtraLineSpacing = 4;

        Header("A screen");

        QVERIFY(pr.picWiperBox2->isHidden());
        // The second wiper box gets the same font spec as the reasons window's box below.
        QCOMPARE(wb2.font, (FontSpec{"Courier New", 20, true}));
        QCOMPARE(wb2.foreColor, colors::Black);
        QCOMPARE(gwb2ForeColor, colors::Black);
        QCOMPARE(gwb2DontEraseBackground, 0);
        QCOMPARE(gpicUtilityDontEraseBackground, 0);
        QCOMPARE(gpicUtilityExtraLineSpacing, 0);
        // The first reset loads the reasons window without showing it.
        QVERIFY(GeoUtilityWindowLoaded());
        QVERIFY(!GeoUtilityWindow().isVisible());
        QCOMPARE(utility().font, (FontSpec{"Courier New", 20, true}));
        QCOMPARE(utility().foreColor, colors::Black);
        QCOMPARE(gpicUtilityForeColor, colors::Black);
        // A second screen keeps the same window.
        frmGeoUtility* first = &GeoUtilityWindow();
        // Green is set on the reasons window; the second Header resets it to black and keeps the
        // same window object instead of loading a new one.
        picUtilitySetColor(colors::Green);
        Header("Another screen");
        QCOMPARE(&GeoUtilityWindow(), first);
        QCOMPARE(gpicUtilityForeColor, colors::Black);
    }
};

TESS_TEST_MAIN(TestHelpReasons)
#include "test_help_reasons.moc"
