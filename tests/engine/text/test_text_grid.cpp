// The lesson grid: positions, the line printers' cuts at the margin, line
// skipping, and the cells' background band on the lesson panel. The engine
// draws here on surfaces of the test's own, without the lesson window.
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "engine/text/textout.h"
#include "platform/authoring.h"
#include "support/engine_surfaces.h"
#include "support/testmain.h"

using namespace plat;

class TestTextGrid : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::StandaloneSurfaces> surfaces;
    Canvas& panel() { return surfaces->panel().canvas(); }
private slots:
    void initTestCase() {
        // Nothing may load a lesson window behind the test's back.
        SetSurfaceLoader(nullptr);
        surfaces = std::make_unique<testsupport::StandaloneSurfaces>();
    }
    void cleanupTestCase() {
        surfaces.reset();
        QVERIFY(!AttachedSurfaces());
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, isPrint("x"));
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(w->objectName() != "frmPR");
    }
    void init() {
        panel().cls();
        RestoreTutorFont();
        gRightMargin = 40;
        gStayOnLine = 0;
        ClearDontEraseBackground();
        gSuppressPrint = 0;
    }

    void locate_data() {
        QTest::addColumn<double>("rp");
        QTest::addColumn<double>("cp");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("2,1") << 2.0 << 1.0 << 16 << 5;
        QTest::newRow("9,6") << 9.0 << 6.0 << 96 << 180;
        QTest::newRow("2.5,1.5") << 2.5 << 1.5 << 24 << 18;  // 17.5 -> 18 (even)
    }
    void locate() {
        QFETCH(double, rp);
        QFETCH(double, cp);
        QFETCH(int, x);
        QFETCH(int, y);
        Locate(rp, cp);
        QCOMPARE(gCurX, x);
        QCOMPARE(gCurY, y);
        QCOMPARE(gCurXSaved, x);
        wbLocate(1, 1);
        QCOMPARE(gwbCurX, 16);
        QCOMPARE(gwbCurY, 5);
        Locate(3, 5.5);
        UpdateRowCol();
        QCOMPARE(gCurCol, 5.5f);
        QCOMPARE(gCurRow, 3.0f);
    }

    void printCutsAtTheMargin() {
        Locate(2, 1);
        isPrint(std::string(45, 'x'));
        UpdateRowCol();
        QCOMPARE(gCurRow, 4.0f);
        QCOMPARE(gCurCol, 1.0f);
        Locate(5, 38);
        isPrints("abcdefghij");
        UpdateRowCol();
        QCOMPARE(gCurRow, 6.0f);
        QCOMPARE(gCurCol, 8.0f);  // 7 characters on the next row
    }

    void printSplitsAtCarriageReturns() {
        Locate(5, 3);
        isPrint("ab\rcd");
        UpdateRowCol();
        QCOMPARE(gCurRow, 7.0f);
        QCOMPARE(gCurCol, 1.0f);
        Locate(5, 3);
        isPrints("ab\rcd");
        UpdateRowCol();
        QCOMPARE(gCurRow, 5.0f);
        QCOMPARE(gCurCol, 7.0f);
        Locate(5, 1);
        isPrint("ab\r");
        UpdateRowCol();
        QCOMPARE(gCurRow, 7.0f);
    }

    void printWithoutArgumentAlwaysMakesANewLine() {
        Locate(4, 10);
        gStayOnLine = 1;
        isPrint();
        UpdateRowCol();
        QCOMPARE(gCurRow, 5.0f);
        QCOMPARE(gCurCol, 1.0f);
        Locate(4, 10);
        isPrint("");
        UpdateRowCol();
        QCOMPARE(gCurRow, 4.0f);
        gStayOnLine = 0;
    }

    void printRightOfTheMarginDoesNotHang() {
        std::vector<PrintedPiece> log;
        PrintLogScope scope(log);
        Locate(3, 45);
        isPrint("abc");
        UpdateRowCol();
        QCOMPARE(gCurRow, 5.0f);
        // The text starts at column 1 of the next row, whole.
        QCOMPARE(log.size(), size_t(1));
        QCOMPARE(log[0].row, 4.0);
        QCOMPARE(log[0].col, 1.0);
        QCOMPARE(log[0].text, std::string("abc"));
        // Half a column past the margin, and with a margin below one column.
        Locate(3, 41.5);
        isPrints("de");
        QCOMPARE(log[1].row, 4.0);
        QCOMPARE(log[1].col, 1.0);
        gRightMargin = 0;
        Locate(6, 1);
        isPrint("xyz");
        UpdateRowCol();
        QVERIFY(gCurRow > 7 && gCurRow < 12);  // ends, a character or so a row
        gRightMargin = 40;
    }

    void skipLines() {
        Locate(2, 7);
        SkipLines(0.5);
        QCOMPARE(gCurY, 18);
        QCOMPARE(gCurX, 16);
        Locate(4, 7);
        SkipLines(0);
        QCOMPARE(gCurX, 16);
        QCOMPARE(gCurY, GridY(4));
    }

    void backgroundBandAndCells() {
        panel().setBackColor(colors::Red);  // shows where the band goes
        Locate(2, 1);
        isPrints("IIIIIIIIII");
        // Band from (16, 7) to (175, 33), blue: from where the font paints.
        QCOMPARE(panel().pixel(16, 7), colors::Blue);
        QCOMPARE(panel().pixel(175, 33), colors::Blue);
        QCOMPARE(panel().pixel(176, 20), colors::Red);
        QCOMPARE(panel().pixel(100, 6), colors::Red);
        QCOMPARE(panel().pixel(100, 34), colors::Red);
        // Each character inside its own 16-pixel cell: the 10th 'I' ends
        // before x = 176.
        int rightmost = 0;
        for (int y = 5; y < 34; ++y)
            for (int x = 16; x < 200; ++x)
                if (panel().pixel(x, y) == colors::White) rightmost = std::max(rightmost, x);
        QVERIFY(rightmost > 160 && rightmost < 176);
        // Don't-erase keeps the red between the glyphs.
        SetDontEraseBackground();
        Locate(5, 1);
        isPrints("I");
        QCOMPARE(panel().pixel(17, GridY(5) + 10), colors::Red);
        panel().setBackColor(colors::Blue);
    }

    void colours() {
        SetColor(colors::Cyan);
        QCOMPARE(panel().foreColor, colors::Cyan);
        panel().foreColor = colors::Red;
        RestoreColor();
        QCOMPARE(panel().foreColor, colors::Cyan);
        RestoreTutorFont();
        RestoreColor();
        QCOMPARE(panel().foreColor, colors::White);
        QCOMPARE(panel().font.name, std::string("Courier New"));
        QCOMPARE(panel().font.size, 20.0);
    }
};

TESS_TEST_MAIN(TestTextGrid)
#include "test_text_grid.moc"
