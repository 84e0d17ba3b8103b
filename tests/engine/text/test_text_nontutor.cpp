// The word wrap in other fonts: setup, colour segments, exponents, line
// breaks and wrap points at the pixel margins, and an overlong word.
#include "engine/text/grid.h"
#include "engine/text/nontutor.h"
#include "engine/text/printlog.h"
#include "platform/authoring.h"
#include "runner/frmPR.h"
#include "support/engine_surfaces.h"
#include "support/testmain.h"

using testsupport::LessonCanvas;
using namespace plat;

class TestTextNonTutor : public QObject {
    Q_OBJECT
    std::vector<PrintedPiece> log;
    // Measures the pixel width of s in the lesson canvas font at the given size on a separate
    // Canvas, so expected x positions come from the same measurement the wrap uses while the
    // lesson canvas font stays unchanged.
    int width(const std::string& s, double size) {
        FontSpec f = LessonCanvas().font;
        f.size = size;
        Canvas c;
        c.font = f;
        return c.textWidthPixels(s);
    }

private slots:
    // Every print call while gPrintLog points here appends a PrintedPiece with its position, text,
    // colour and size, which the checks below read instead of pixels.
    void initTestCase() { gPrintLog = &log; }
    // Resets the ready flag to 0 so no test inherits a setup; withoutSetupItSaysSo relies on this,
    // and every other test calls NonTutorWordWrapSetup itself.
    void init() {
        log.clear();
        LessonCanvas().cls();
        RestoreTutorFont();
        gStayOnLine = 0;
        gNonTutorWordWrapReady = 0;
    }

    // Each row gives a base size and the values expected at gNonTutorSizes[2] and [3]; for example
    // base 20 expects 13 and 16, base 25 expects 16 and 20.
    void setup_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<int>("point");
        QTest::newRow("20") << 20 << 13 << 16;
        QTest::newRow("15") << 15 << 10 << 12;
        QTest::newRow("25") << 25 << 16 << 20;
    }
    void setup() {
        QFETCH(int, size);
        QFETCH(int, exponent);
        QFETCH(int, point);
        // An empty font name with bold false is expected to select non-bold Times New Roman; the
        // last argument 3 is added to the text height to give the line height checked below.
        NonTutorWordWrapSetup("", false, size, 16, 656, 3);
        QCOMPARE(LessonCanvas().font.name, std::string("Times New Roman"));
        QCOMPARE(LessonCanvas().font.bold, false);
        QCOMPARE(gNonTutorSizes[1], size);
        QCOMPARE(gNonTutorSizes[2], exponent);
        QCOMPARE(gNonTutorSizes[3], point);
        QCOMPARE(gNonTutorLineHeight, 3 + LessonCanvas().textHeightPixels());
        QCOMPARE(gNonTutorWordWrapReady, -1);
    }

    void paragraphWrapsAtThePixelMargins() {
        Locate(6, 1);
        // The last argument 0 adds nothing, so lh equals the text height of Arial bold at 20.
        NonTutorWordWrapSetup("Arial", true, 20, 16, 656, 0);
        const int lh = gNonTutorLineHeight;
        // The \y...\z segment prints "welcome" in yellow, and each ^2^ is printed as a separate
        // raised piece at the exponent size 13.
        NonTutorWordWrap("Hello and \\ywelcome\\z to the x^2^ + y^2^ first tryout of this exciting new SUB.");
        QCOMPARE(log.front().x, 16);
        QCOMPARE(log.front().y, 105);
        std::string all;
        int lastY = 0, lines = 0;
        // Every piece must end within the right margin 656; a change of y marks a new line, which
        // must start at the left margin 16 and lie exactly lh below the previous one.
        for (const auto& p : log) {
            all += p.text;
            QVERIFY2(p.x + p.width <= 656, p.text.c_str());
            if (p.y != lastY) {
                ++lines;
                QCOMPARE(p.x, 16);
                // lastY starts at 0, so the first line has no previous line to measure from.
                if (lastY) QCOMPARE(p.y, lastY + lh);
                lastY = p.y;
            }
            if (p.text == "welcome")
                QCOMPARE(p.color, colors::Yellow);
            else
                QCOMPARE(p.color, colors::White);
            // Only the two raised digits are at size 13; all other pieces keep the base size 20.
            if (p.text == "2") {
                QCOMPARE(p.size, 13.0);
            } else {
                QCOMPARE(p.size, 20.0);
            }
        }
        QVERIFY(lines >= 2);
        // Breaks fall at blanks; the blanks at the breaks are not printed.
        QCOMPARE(QString::fromStdString(all).remove(' '),
                 QString("Helloandwelcometothex2+y2firsttryoutofthisexcitingnewSUB."));
        // The wrap keeps its own saved position: left margin, one line below the last printed
        // line.
        QCOMPARE(gCurXSaved, 16);
        QCOMPARE(gCurYSaved, lastY + lh);
        // The yellow segment must not leave its colour on the canvas.
        QCOMPARE(LessonCanvas().foreColor, gForeColor);
        // The main print position is untouched.
        QCOMPARE(gCurX, 16);
        QCOMPARE(gCurY, 105);
    }

    void lineBreaksExponentsAndStayingOnTheLine() {
        Locate(3, 1);
        NonTutorWordWrapSetup("Arial", true, 20, 16, 656, 0);
        const int lh = gNonTutorLineHeight;
        // The \r forces a break between "a" and "b"; the saved position ends one more line down,
        // two lines below "a".
        NonTutorWordWrap("a\rb");
        QCOMPARE(log.size(), size_t(2));
        QCOMPARE(log[1].y, log[0].y + lh);
        QCOMPARE(gCurYSaved, log[0].y + 2 * lh);
        log.clear();
        Locate(3, 1);
        // A trailing \r still counts as a line, so the saved position is two lines below row 3
        // even though only "a" is printed.
        NonTutorWordWrap("a\r");
        QCOMPARE(gCurYSaved, GridY(3) + 2 * lh);

        log.clear();
        Locate(3, 1);
        // Size 20 gives exponent size 13 and size 16 for the third entry; "1" and "5" are raised
        // at 13 while "." is printed at 16, and "5" starts after both widths: 16 + width("1", 13)
        // + width(".", 16).
        NonTutorWordWrap("^1.5^");
        QCOMPARE(log.size(), size_t(3));
        QCOMPARE(log[0].size, 13.0);
        QCOMPARE(log[1].text, std::string("."));
        QCOMPARE(log[1].size, 16.0);
        QCOMPARE(log[2].x, 16 + width("1", 13) + width(".", 16));
        QCOMPARE(log[2].y, log[0].y);  // top-aligned with the line

        Locate(3, 1);
        // With gStayOnLine set, the saved position stays at the end of the text on the same row
        // instead of moving down a line.
        gStayOnLine = 1;
        NonTutorWordWrap("abc");
        gStayOnLine = 0;
        QCOMPARE(gCurXSaved, 16 + width("abc", 20));
        QCOMPARE(gCurYSaved, GridY(3));
    }

    void colourCodes() {
        NonTutorWordWrapSetup("Arial", true, 20, 16, 656, 0);
        // \B starts blue and \z returns to the default white; the trailing backslash prints
        // nothing, so only two pieces are logged.
        NonTutorWordWrap("\\Bblue\\zdefault\\");
        QCOMPARE(log.size(), size_t(2));
        QCOMPARE(log[0].color, colors::Blue);
        QCOMPARE(log[1].text, std::string("default"));
        QCOMPARE(log[1].color, colors::White);
        // Unknown codes such as \1 and \x throw; the fore colour is still checked afterwards to
        // match gForeColor.
        QVERIFY_THROWS_EXCEPTION(AuthoringError, NonTutorWordWrap("a \\1 b"));
        QVERIFY_THROWS_EXCEPTION(AuthoringError, NonTutorWordWrap("\\xa"));
        QCOMPARE(LessonCanvas().foreColor, gForeColor);
    }

    void withoutSetupItSaysSo() {
        try {
            // init left gNonTutorWordWrapReady at 0, so this call must throw before printing
            // anything.
            NonTutorWordWrap("text");
            QFAIL("no error");
        } catch (const AuthoringError& e) {
            QCOMPARE(std::string(e.what()),
                     std::string("You are calling NonTutorWordWrap\rbut haven't called NonTutorWordWrapSetup"));
        }
        QVERIFY(log.empty());
    }

    // A word wider than the space between the margins ends the call: it is
    // cut at the right margin, on a line of its own.
    void overlongWordIsCutAtTheMargin() {
        Locate(2, 4);
        // The margins 16 and 136 leave 120 pixels, narrower than the long word at size 20.
        NonTutorWordWrapSetup("Arial", true, 20, 16, 136, 0);
        const std::string word = "Supercalifragilisticexpialidocious";
        NonTutorWordWrap("An " + word + " day");
        std::string all;
        for (const auto& p : log) {
            all += p.text;
            // Each cut piece of the word must also end within the right margin 136.
            QVERIFY2(p.x + p.width <= 136, p.text.c_str());
        }
        // Removing blanks must give back the whole text, so no character is lost at a cut.
        QCOMPARE(QString::fromStdString(all).remove(' '), QString::fromStdString("An" + word + "day"));
        // "An" on the first line; the word starts the next one at the margin.
        QCOMPARE(log[0].text, std::string("An"));
        QCOMPARE(log[1].x, 16);
        QCOMPARE(log[1].y, log[0].y + gNonTutorLineHeight);
        // "An" and at least two cut pieces of the word make at least four pieces.
        QVERIFY(log.size() >= 4);
    }
};

TESS_TEST_MAIN(TestTextNonTutor)
#include "test_text_nontutor.moc"
