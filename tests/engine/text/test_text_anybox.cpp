// Printing into any picture box with the drawn special characters, and one
// coloured line in the lesson panel.
#include "engine/text/anybox.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "runner/frmPR.h"
#include "support/testmain.h"

using namespace plat;

// Points the shared print log at this object's own vector, so each case can read back the pieces
// the text routines printed, with their text, colour and size, instead of matching glyph pixels.
class TestTextAnyBox : public QObject {
    Q_OBJECT
    std::vector<PrintedPiece> log;
    // Counts the pixels of colour col in r with both edges included, so checks can ask for "enough
    // pixels of this colour" without pinning where the glyphs land.
    static int count(const Canvas& c, QRect r, Color col) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (c.pixel(x, y) == col) ++n;
        return n;
    }

private slots:
    // The log stays attached for the whole run; init empties it so each case sees only the pieces
    // it printed itself.
    void initTestCase() { gPrintLog = &log; }
    void init() { log.clear(); }

    // A graph box whose vertical scale runs upward: drawn marks and printed
    // characters share the character cells.
    void drawnCharactersInAGraphBox() {
        PictureBox box(nullptr, 400, 80);
        Canvas& c = box.canvas();
        c.setScale(0, 80, 400, 0);
        c.font = FontSpec{"Arial", 14, true};
        c.foreColor = colors::Blue;
        // None of the three high codes shows up in the printed text ("2 2cos(30)" below); each one
        // only moves x on by a drawn width, 1.1 times the width of "A" for the first and one "A"
        // width for the other two.
        const std::string s = std::string("2") + char(249) + " " + char(133) + "2cos(30" + char(216) + ")";
        double x = 10;
        isTextOutInObject(box, s, x, 70, colors::Black);
        const double w = c.textWidth("A");
        // Rebuilds the end position by adding the widths of the pieces in order, so a wrong width
        // for any drawn character or printed run makes x differ from this sum.
        double expect = 10 + c.textWidth("2") + 1.1 * w + c.textWidth(" ") + w;
        for (char ch : std::string("2cos(30")) expect += c.textWidth(std::string(1, ch));
        expect += w + c.textWidth(")");
        QVERIFY(std::abs(x - expect) < 1e-9);
        std::string printed;
        for (const auto& p : log) printed += p.text;
        QCOMPARE(printed, std::string("2 2cos(30)"));
        QCOMPARE(log.front().color, colors::Black);
        // Pi: drawn in black inside the character cell after the "2".
        const int piLeft = c.toPixelX(10 + c.textWidth("2"));
        QVERIFY(count(c, QRect(piLeft, 10, int(1.1 * w), 20), colors::Black) > 10);
        // Colour, pen width and font are the box's own again.
        QCOMPARE(c.foreColor, colors::Blue);
        QCOMPARE(c.drawWidth, 1);
        QCOMPARE(c.font.size, 14.0);
    }

    void raisedDigitsAndPlainCodes() {
        PictureBox box(nullptr, 300, 60);
        Canvas& c = box.canvas();
        c.font = FontSpec{"Arial", 12, false};
        c.foreColor = colors::Red;
        double x = 0;
        const std::string s = std::string("x") + char(145) + char(130) + char(141) + char(248);
        // With no colour given, the pieces take the box's fore colour (red). The size argument of
        // 16 overrides the font's 12 for the plain text, while code 145 comes out as a "2" at 13.
        // Codes 130 and 248 are printed as themselves.
        isTextOutInObject(box, s, x, 30, {}, 16.0);
        QCOMPARE(log.size(), size_t(5));
        QCOMPARE(log[1].text, std::string("2"));
        QCOMPARE(log[1].size, 13.0);
        QCOMPARE(log[0].size, 16.0);
        QCOMPARE(log[0].color, colors::Red);
        QCOMPARE(log[2].text, std::string(1, char(130)));
        QCOMPARE(log[4].text, std::string(1, char(248)));
        QCOMPARE(c.font.size, 12.0);
        QCOMPARE(c.foreColor, colors::Red);
        // Nothing to print changes nothing.
        log.clear();
        x = 17.5;
        c.drawWidth = 3;
        // An empty string returns before changing anything: x, the log and the pen width set just
        // before all stay as they were.
        isTextOutInObject(box, "", x, 30, colors::Green);
        QCOMPARE(x, 17.5);
        QVERIFY(log.empty());
        QCOMPARE(c.drawWidth, 3);
        QCOMPARE(c.foreColor, colors::Red);
    }

    void colourPrintKeepsTheDefault() {
        Canvas& panel = LessonWindow().pnlLesson->canvas();
        panel.cls();
        RestoreTutorFont();
        Locate(4, 1);
        // Prints one line in red and moves down one row. Both the panel's fore colour and
        // gForeColor must be white again afterwards, so the next plain isPrint draws white with no
        // red in its row.
        isColorPrint("i'm red just for this line", colors::Red);
        QVERIFY(count(panel, QRect(16, GridY(4), 400, 29), colors::Red) > 50);
        QCOMPARE(gCurY, GridY(5));
        QCOMPARE(panel.foreColor, colors::White);
        QCOMPARE(gForeColor, colors::White);
        isPrint("white");
        QCOMPARE(count(panel, QRect(16, GridY(5) + 4, 200, 25), colors::Red), 0);
        QVERIFY(count(panel, QRect(16, GridY(5) + 4, 200, 25), colors::White) > 20);
    }
};

TESS_TEST_MAIN(TestTextAnyBox)
#include "test_text_anybox.moc"
