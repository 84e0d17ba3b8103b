// Stacked fractions in the tutor font and in a chosen font, and text in a
// chosen font at the print position, centred on a row or right-aligned.
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "runner/frmPR.h"
#include "support/engine_surfaces.h"
#include "support/testmain.h"

using testsupport::LessonCanvas;
using namespace plat;

// Checks fraction and text placement in grid terms. A column is 16 pixels and GridX(c) = 16 c.
// Each row is 25 pixels and GridY(r) = 25 r - 45, so row 10 is at y 205.
class TestTextFractions : public QObject {
    Q_OBJECT
    std::vector<PrintedPiece> log;
    // Pixel width of s on a fresh canvas with the same font spec the chosen-font calls below are
    // given, so expected columns and centring use the engine's own measure.
    static int width(const std::string& s, double size) {
        Canvas c;
        c.font = FontSpec{"Arial", size, true};
        return c.textWidthPixels(s);
    }
    // Both scans cover r inclusively on the lesson canvas. anyIn stops at the first match and
    // allIn at the first pixel that differs.
    bool anyIn(QRect r, Color c) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (LessonCanvas().pixel(x, y) == c) return true;
        return false;
    }
    bool allIn(QRect r, Color c) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (LessonCanvas().pixel(x, y) != c) return false;
        return true;
    }
    std::string joined() const {
        std::string s;
        for (const auto& p : log) s += p.text;
        return s;
    }

private slots:
    void initTestCase() { gPrintLog = &log; }
    void init() {
        log.clear();
        // Rows the fraction blanks come out blue, so any red left shows a cell the call did not
        // touch.
        LessonCanvas().setBackColor(colors::Red);  // shows where rows are blanked
        RestoreTutorFont();
        gStayOnLine = 0;
    }
    void cleanupTestCase() { LessonCanvas().setBackColor(colors::Blue); }

    void tutorFontFraction() {
        Locate(10, 5);
        // "Markup" has 6 letters, so the fraction takes columns 5 to 10, which is x 80 to 80 + 6 x
        // 16 - 1 = 175, and ends at column 11. The last argument 0.3 puts the numerator at row 10
        // - 1 + 0.3 = 9.3 and the denominator at 10 + 1 - 0.3 = 10.7.
        isPrintFraction("Markup", "Cost", 0, 0, 0.3f);
        // Ends on the bar's row after the 6 columns.
        QCOMPARE(gCurX, GridX(11));
        QCOMPARE(gCurY, GridY(10));
        // Bar: row 10.05, columns 5 to 10, 3 pixels thick, in the fore colour.
        QVERIFY(allIn(QRect(QPoint(80, 219), QPoint(175, 221)), colors::White));
        QVERIFY(!anyIn(QRect(QPoint(80, 218), QPoint(175, 218)), colors::White));
        QVERIFY(!anyIn(QRect(QPoint(176, 219), QPoint(190, 221)), colors::White));
        // Rows 9 to 11 blanked over the six columns only.
        QCOMPARE(LessonCanvas().pixel(80, GridY(9) + 4), colors::Blue);
        QCOMPARE(LessonCanvas().pixel(175, GridY(11) + 28), colors::Blue);
        QCOMPARE(LessonCanvas().pixel(176, GridY(9) + 10), colors::Red);
        // "Markup" from column 5 at row 9.3, "Cost" from column 6 at 10.7.
        QVERIFY(anyIn(QRect(80, GridY(9.3) + 4, 16, 25), colors::White));
        // "Cost" is 2 columns shorter than "Markup", so it is centred one column in and column 5
        // stays empty at that row.
        QVERIFY(!anyIn(QRect(80, GridY(10.7) + 4, 16, 25), colors::White));
        QVERIFY(anyIn(QRect(96, GridY(10.7) + 4, 16, 25), colors::White));

        // No bar in the other form.
        Locate(16, 5);
        isPrintFractionNoBar("Markup", "Cost", 0, 0, 0);
        QVERIFY(allIn(QRect(QPoint(80, GridY(16) + 12), QPoint(175, GridY(16) + 14)), colors::Blue));
    }

    // The column count is the longer of the two texts. Carets are not counted, so "x^2^" is 2
    // wide. The least width wins only when it is larger: 4 beats "a", but 2 loses to "abc" at 3.
    void tutorFractionWidth_data() {
        QTest::addColumn<QString>("num");
        QTest::addColumn<QString>("den");
        QTest::addColumn<float>("minWidth");
        QTest::addColumn<int>("columns");
        QTest::newRow("I over PT") << "I"
                                   << "PT" << 0.f << 2;
        QTest::newRow("carets not counted") << "x^2^"
                                            << "y" << 0.f << 2;
        QTest::newRow("least width") << "a"
                                     << "b" << 4.f << 4;
        QTest::newRow("least width smaller") << "abc"
                                             << "b" << 2.f << 3;
    }
    void tutorFractionWidth() {
        QFETCH(QString, num);
        QFETCH(QString, den);
        QFETCH(float, minWidth);
        QFETCH(int, columns);
        Locate(6, 3);
        isPrintFraction(num.toStdString(), den.toStdString(), minWidth, 0, 0.2f);
        QCOMPARE(gCurX, GridX(3 + columns));
        QCOMPARE(gCurY, GridY(6));
    }

    void chosenFontFraction() {
        Locate(8, 4);
        const std::string num = "Depreciable amount", den = "Years";
        // The position is rounded up to whole 16-pixel columns: a 150-pixel numerator would give
        // 150 / 16 + 1 = 10 columns. Each text is then centred in 16 x cols pixels. The -0.1 moves
        // only the bar, while 0.3 sets the text rows 7.3 and 8.7 around row 8.
        PrintFractionInFont(num, den, colors::Yellow, "Arial", true, 16, 0, -0.1f, 0.3f);
        const int wN = width(num, 16), wD = width(den, 16);
        const int cols = wN / 16 + 1;
        QCOMPARE(log.size(), size_t(2));
        QCOMPARE(log[0].x, GridX(4) + (16 * cols - wN) / 2);
        QCOMPARE(log[0].y, GridY(7.3));
        QCOMPARE(log[1].x, GridX(4) + (16 * cols - wD) / 2);
        QCOMPARE(log[1].y, GridY(8.7));
        QCOMPARE(log[0].color, colors::Yellow);
        QCOMPARE(gCurX, GridX(4 + cols));
        QCOMPARE(gCurY, GridY(8));
        // The bar in the fraction's colour; the window's font and colour back.
        const int barY = GridY(8 + 0.05 - 0.1) + 12;
        QCOMPARE(LessonCanvas().pixel(GridX(4), barY + 1), colors::Yellow);
        QCOMPARE(LessonCanvas().font.name, std::string("Courier New"));
        QCOMPARE(LessonCanvas().foreColor, colors::White);
    }

    void secondFractionReportsItsEnd() {
        Locate(12, 3);
        // The second form turns each tilde into a double quote and the backslash-enclosed 215 into
        // that one character code. It also records the row it stayed on and the column after the
        // fraction in gFractionEndRow and gFractionEndCol.
        PrintFractionInFont2("Annual", "~dep\\215\\n~", colors::Yellow, "Arial", true, 16, 0, 0, 0.5f);
        const std::string den = std::string("\"dep") + char(215) + "n\"";
        const int cols = std::max(width("Annual", 16), width(den, 16)) / 16 + 1;
        QCOMPARE(log[0].y, GridY(11.5));
        QCOMPARE(log[1].text, den);
        QCOMPARE(log[1].y, GridY(12.5));
        QCOMPARE(gFractionEndRow, 12.f);
        QCOMPARE(gFractionEndCol, float(3 + cols));
        QCOMPARE(gCurX, GridX(3 + cols));
        // The first form keeps the tilde.
        log.clear();
        PrintFractionInFont("~a~", "b", colors::White, "Arial", true, 14);
        QCOMPARE(log[0].text, std::string("~a~"));
    }

    void textAtThePrintPosition() {
        Locate(8, 4);
        // -1 for row and column prints at the current position, and 3 moves the text 3 pixels
        // down. Tildes become quotes and the raised "2" is a smaller piece 4 pixels higher. The
        // position ends at the right edge of the last piece, back on row 8, and the tutor font
        // (size 20) comes back.
        PrintTextInFont("Total ~cost~\\255\\x^2^", -1, -1, 3, colors::Yellow, "Arial", true, 16);
        QCOMPARE(log.front().x, GridX(4));
        QCOMPARE(log.front().y, GridY(8) + 3);
        QCOMPARE(joined(), std::string("Total \"cost\" x2 "));
        const PrintedPiece& two = log[log.size() - 2];
        QCOMPARE(two.size, 12.0);
        QCOMPARE(two.y, GridY(8) + 3 - 4);
        QCOMPARE(log.back().y, GridY(8) + 3);
        QCOMPARE(gCurX, log.back().x + log.back().width);
        QCOMPARE(gCurY, GridY(8));
        UpdateRowCol();
        QCOMPARE(gFractionEndRow, gCurRow);
        QCOMPARE(gFractionEndCol, gCurCol);
        QCOMPARE(LessonCanvas().font.size, 20.0);
        // An odd caret leaves the position 4 pixels higher.
        PrintTextInFont("a^b", -1, -1, 0, colors::White, "Arial", true, 16);
        QCOMPARE(gCurY, GridY(8) - 4);
    }

    void textCentredAndAtAPlace() {
        // A column of 0 centres the text on the row within 672 pixels: a 96-pixel text gives (42 -
        // 6) / 2 - 1 = 17 columns, x 272, the same as (672 - 96) / 2 - 16.
        PrintTextInFont("Centred", 5, 0, 0, colors::White, "Arial", true, 16);
        const int t = width("Centred", 16);
        QCOMPARE(log.front().x, GridX((672.0 / 16 - t / 16.0) / 2 - 1));
        QVERIFY(std::abs(log.front().x - ((672 - t) / 2 - 16)) <= 1);
        QCOMPARE(log.front().y, GridY(5));
        log.clear();
        PrintTextInFont("At", 6, 7.5, 0, colors::White, "Arial", true, 16);
        QCOMPARE(log.front().x, GridX(7.5));
        QCOMPARE(log.front().y, GridY(6));
    }

    void textRightAligned() {
        // The text is right-aligned so it ends at 16 x 35 = 560, the right edge of column 34. Row
        // 14.6 is y 25 x 14.6 - 45 = 320, and the 3-pixel offset puts the text at 323. The end
        // column is (560 - 16) / 16 + 1 = 35.
        PrintTextInFont2("1,250.00", 14.6f, 34, 3, colors::Black, "Arial", true, 12);
        QCOMPARE(log.front().y, 323);
        QCOMPARE(log.back().x + log.back().width, 560);
        QCOMPARE(gCurX, 560);
        QCOMPARE(gCurY, 320);
        QCOMPARE(gFractionEndCol, float((560 - 16) / 16.0 + 1));
        log.clear();
        // The text ends at column 20's right edge, and the trailing suffix is printed after it at
        // x 336, where column 21 begins.
        PrintTextInFont2("12.5", 15.5f, 20, 3, colors::White, "Arial", true, 16, std::string("%"));
        QCOMPARE(log.back().text, std::string("%"));
        QCOMPARE(log.back().x, 16 * 21);  // past the right edge of column 20
    }
};

TESS_TEST_MAIN(TestTextFractions)
#include "test_text_fractions.moc"
