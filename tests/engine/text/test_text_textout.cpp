// Character output of the tutor-font surfaces: the background band, runs of
// plain and special characters, line graphics, glyphs copied from the
// generated glyph sheet, and the colour left after a "Symbol" character.
#include <QImage>

#include "engine/text/glyphsheet.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "engine/text/textout.h"
#include "platform/authoring.h"
#include "platform/canvas.h"
#include "platform/gdi.h"
#include "runner/frmPR.h"
#include "support/engine_surfaces.h"
#include "support/panel_lines.h"
#include "support/testmain.h"

using testsupport::CharText;
using testsupport::LessonCanvas;
using namespace plat;

namespace {

// True when the 16 x 25 block at (x, y) of `c` equals the sheet cell at (sx, sy).
bool sameAsSheet(const Canvas& c, int x, int y, int sx, int sy) {
    return c.image().copy(x, y, 16, 25) == GlyphSheet().image().copy(sx, sy, 16, 25);
}

int countColor(const Canvas& c, QRect r, Color col) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (c.pixel(x, y) == col) ++n;
    return n;
}
}  // namespace

class TestTextTextOut : public QObject {
    Q_OBJECT
    Canvas& wiper() { return LessonWindow().picWiperBox->canvas(); }
private slots:
    void init() {
        LessonWindow().picWiperBox->setClientSize(400, 150);
        LessonCanvas().setBackColor(colors::Blue);
        RestoreTutorFont();
        wbRestoreTutorFont();
        wbSetBackColor(colors::White);
        ClearDontEraseBackground();
        wbClearDontEraseBackground();
        gSuppressPrint = 0;
        gStayOnLine = 0;
    }

    void glyphSheetLayout() {
        const Canvas& s = GlyphSheet();
        QCOMPARE(s.pixelWidth(), 921);
        QCOMPARE(s.pixelHeight(), 455);
        QCOMPARE(GlyphCell(135, 1), QPoint(148, 200));
        QCOMPARE(GlyphCell(135, 2), QPoint(148, 285));
        QCOMPARE(GlyphCell(226, 1), QPoint(228, 250));
        QCOMPARE(GlyphCell(249, 2), QPoint(596, 336));
        QCOMPARE(GlyphCell(170, 3), QPoint(20, 395));
        // Every copied cell holds its glyph on the band's background.
        struct Band {
            int target;
            Color fore, back;
        };
        for (Band b : {Band{1, colors::White, colors::Blue}, Band{2, colors::Black, colors::White},
                       Band{3, colors::Black, colors::LightCyan}}) {
            for (int code : {135, 136, 218, 226, 230, 231, 249}) {
                const QPoint p = GlyphCell(code, b.target);
                const QRect cell(p, QSize(16, 25));
                const int fore = countColor(s, cell, b.fore), back = countColor(s, cell, b.back);
                QVERIFY2(fore > 8, qPrintable(QString("code %1 band %2 has no glyph").arg(code).arg(b.target)));
                QCOMPARE(fore + back, 16 * 25);
            }
        }
        QVERIFY(GlyphSheetImage().save(testsupport::artifactPath("text_glyph_sheet.png")));
    }

    void runs() {
        QCOMPARE(SpecialCharRuns("").size(), size_t(1));
        const auto r = SpecialCharRuns("2" + CharText(141) + "3");
        QCOMPARE(r.size(), size_t(3));
        QCOMPARE(r[1].code, 141);
        QCOMPARE(r[2].first, 3);
        QVERIFY(!IsSpecialCode(189) && !IsSpecialCode(128) && !IsSpecialCode(140) && IsSpecialCode(255));
        QCOMPARE(SpecialCharRuns("a" + CharText(189) + CharText(128) + "b").size(), size_t(1));
        InitSpecialCharList();
        QCOMPARE(gSpecialChars.size(), size_t(29));
        QCOMPARE(gSpecialChars.front(), char(127));
        QCOMPARE(gSpecialChars.back(), char(255));
    }

    void emptyTextPaintsNothing() {
        LessonCanvas().setBackColor(colors::Red);
        const QImage before = LessonCanvas().image();
        Locate(3, 1);
        isTextOut("");
        QCOMPARE(LessonCanvas().image(), before);
    }

    void suppressedPrintDrawsNothing() {
        LessonCanvas().setBackColor(colors::Red);
        const QImage before = LessonCanvas().image();
        gSuppressPrint = 1;
        Locate(3, 1);
        isTextOut("abc");
        QCOMPARE(LessonCanvas().image(), before);
        SetDontEraseBackground();  // the don't-erase flag wins over suppression
        isTextOut("abc");
        QVERIFY(LessonCanvas().image() != before);
    }

    void eachRunInItsCell() {
        std::vector<PrintedPiece> log;
        PrintLogScope scope(log);
        Locate(4, 3);
        isTextOut("2" + CharText(141) + "3");
        QCOMPARE(log.size(), size_t(3));
        QCOMPARE(log[0].col, 3.0);
        QCOMPARE(log[1].col, 4.0);
        QCOMPARE(log[1].text, CharText(141));
        QCOMPARE(log[2].col, 5.0);
        QCOMPARE(log[2].row, 4.0);
        // The times sign is drawn in its own cell: white strokes inside it.
        const int x = GridX(4), y = GridY(4);
        QVERIFY(countColor(LessonCanvas(), QRect(x, y + 4, 16, 25), colors::White) > 10);
        QCOMPARE(gCurX, GridX(3));  // the output never moves the print position
    }

    void lineGraphics() {
        Locate(5, 2);
        isTextOut(CharText(219) + CharText(253) + CharText(255));
        const int x = GridX(2), y = GridY(5);
        // Vertical bar: three one-pixel lines at x + 7..9 from y + 5 to y + 25.
        for (int dx : {7, 8, 9}) {
            QCOMPARE(LessonCanvas().pixel(x + dx, y + 5), colors::White);
            QCOMPARE(LessonCanvas().pixel(x + dx, y + 25), colors::White);
        }
        QCOMPARE(LessonCanvas().pixel(x + 6, y + 15), colors::Blue);
        QCOMPARE(LessonCanvas().pixel(x + 10, y + 15), colors::Blue);
        // Filled box from (4, 12) to (11, 19) of the next cell.
        QCOMPARE(LessonCanvas().pixel(x + 16 + 4, y + 12), colors::White);
        QCOMPARE(LessonCanvas().pixel(x + 16 + 11, y + 19), colors::White);
        QCOMPARE(LessonCanvas().pixel(x + 16 + 12, y + 19), colors::Blue);
        // The blank (255) paints its band and leaves the cell blank.
        QCOMPARE(countColor(LessonCanvas(), QRect(x + 32, y + 4, 16, 25), colors::Blue), 16 * 25);
        QCOMPARE(LessonCanvas().drawWidth, 1);
    }

    void glyphsFromTheSheet() {
        Locate(6, 1);
        SetColor(colors::Yellow);
        isTextOut(CharText(135) + CharText(226) + CharText(230) + CharText(129));
        const int x = GridX(1), y = GridY(6);
        QVERIFY(sameAsSheet(LessonCanvas(), x, y + 4, 148, 200));
        QVERIFY(sameAsSheet(LessonCanvas(), x + 16, y + 4, 228, 250));
        // An alpha stays white on blue whatever the colour; a theta is yellow.
        QCOMPARE(countColor(LessonCanvas(), QRect(x + 32, y + 4, 16, 25), colors::Yellow), 0);
        QVERIFY(countColor(LessonCanvas(), QRect(x + 48, y, 16, 29), colors::Yellow) > 10);

        wbLocate(2, 3);
        wbisTextOut(CharText(135));
        QVERIFY(sameAsSheet(wiper(), wbGridX(3), wbGridY(2) + 4, 148, 285));
    }

    void bltIntoAnyCanvas() {
        Canvas own(100, 60, colors::White);
        BltSpecialChar(249, 10, 20, 2, own);
        QVERIFY(sameAsSheet(own, 10, 24, 596, 336));
        Canvas answer(100, 60, colors::LightCyan);
        BltSpecialChar(230, 0, 0, 3, answer);
        QVERIFY(sameAsSheet(answer, 0, 1, GlyphCell(230, 3).x(), GlyphCell(230, 3).y()));
        BltSpecialChar(218, 5, 5, 3, 2);
        QVERIFY(sameAsSheet(LessonWindow().picAnswer[2]->canvas(), 5, 6, GlyphCell(218, 3).x(), GlyphCell(218, 3).y()));
        QVERIFY_THROWS_EXCEPTION(AuthoringError, BltSpecialChar(126, 0, 0, 1, 0));
        QVERIFY_THROWS_EXCEPTION(AuthoringError, BltSpecialChar(135, 0, 0, 4, 0));
        QVERIFY_THROWS_EXCEPTION(AuthoringError, BltSpecialChar(135, 0, 0, 3, 6));
    }

    void symbolCharacterRestoresWhite() {
        std::vector<PrintedPiece> log;
        PrintLogScope scope(log);
        SetColor(colors::Cyan);
        Locate(7, 1);
        isTextOut("ab" + CharText(249) + "cd");
        QCOMPARE(log.size(), size_t(3));
        QCOMPARE(log[0].color, colors::Cyan);
        QCOMPARE(log[2].color, colors::White);
        QCOMPARE(gForeColor, colors::White);
        QCOMPARE(LessonCanvas().font.name, std::string("Courier New"));
        QCOMPARE(LessonCanvas().font.size, 20.0);
        // The pi itself is drawn (cyan) in its cell.
        QVERIFY(countColor(LessonCanvas(), QRect(GridX(3), GridY(7), 16, 29), colors::Cyan) > 5);
        // 216 leaves the size at 20.
        isTextOut(CharText(216));
        QCOMPARE(LessonCanvas().font.size, 20.0);
    }

    void wiperBandAndColours() {
        gwbBackColor = colors::Yellow;  // the band's colour; the box itself stays white
        wbLocate(1, 1);
        wbisTextOut("ab" + CharText(218));
        QCOMPARE(wiper().pixel(16, 9), colors::Yellow);
        QCOMPARE(wiper().pixel(16 + 47, 9 + 24), colors::Yellow);
        QCOMPARE(wiper().pixel(16 + 48, 9), colors::White);
        QCOMPARE(gwbForeColor, colors::Black);
        QVERIFY(countColor(wiper(), QRect(48, 5, 16, 29), colors::Black) > 5);  // the infinity sign
    }

    // Printing over text in the same cells leaves nothing of it: the band
    // reaches as high as the lesson font paints (brackets, ascenders).
    void overprintLeavesNoFragment_data() {
        QTest::addColumn<bool>("wiperBox");
        QTest::newRow("lesson panel") << false;
        QTest::newRow("wiper box") << true;
    }
    void overprintLeavesNoFragment() {
        QFETCH(bool, wiperBox);
        Canvas& c = wiperBox ? wiper() : LessonCanvas();
        const Color back = wiperBox ? colors::White : colors::Blue;
        const std::string old = "(a) hdlb|[gy]";
        const int n = int(old.size());
        int x = 0, y = 0;
        if (wiperBox) {
            wbLocate(2, 2);
            x = gwbCurX, y = gwbCurY;
            wbisTextOut(old);
            wbisTextOut(std::string(size_t(n), ' '));
        } else {
            Locate(8, 2);
            x = gCurX, y = gCurY;
            isTextOut(old);
            isTextOut(std::string(size_t(n), ' '));
        }
        // Nothing above or below on this surface: the whole height the
        // font may paint holds the background.
        const QRect cells(x, y - 2, n * 16, 33);
        QCOMPARE(countColor(c, cells, back), cells.width() * cells.height());
    }

    // The raised digits 143 to 152 are drawn, not taken from the font
    // (which has punctuation there): the digit at the raised size, at the
    // top of its cell.
    void raisedDigitsDrawn() {
        Locate(6, 1);
        isTextOut("a" + CharText(145) + CharText(152));
        for (int d : {2, 9}) {
            Canvas want(16, 30, colors::Blue);
            want.font = LessonCanvas().font;
            want.font.size = 14;
            want.foreColor = colors::White;
            gdi::TextOut(want, 0, 0, std::to_string(d));
            const QImage got = LessonCanvas().image().copy(GridX(d == 2 ? 2 : 3), GridY(6), 16, 30);
            QCOMPARE(got, want.image());
        }
        QCOMPARE(LessonCanvas().font.size, 20.0);
    }
};

TESS_TEST_MAIN(TestTextTextOut)
#include "test_text_textout.moc"
