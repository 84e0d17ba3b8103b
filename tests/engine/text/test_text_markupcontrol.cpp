// Prose in a proportional font in the lesson panel, the wiper box and other
// picture boxes: colour runs, raised runs, hard blanks, line breaks and the
// wrap against the right limit, checked through the record of printed
// pieces.
#include <functional>

#include "engine/text/grid.h"
#include "engine/text/markupcontrol.h"
#include "engine/text/printlog.h"
#include "engine/text/wiperbox.h"
#include "platform/authoring.h"
#include "runner/frmPR.h"
#include "support/testmain.h"

using namespace plat;

// Each slot prints through the markup printers and checks the pieces recorded in log. Positions
// are checked against widths measured here, so the expectations follow the font metrics rather
// than fixed pixel counts.
class TestTextMarkupControl : public QObject {
    Q_OBJECT
    std::vector<PrintedPiece> log;
    // The lesson window whose panel and wiper box most slots print into.
    frmPR& pr() { return LessonWindow(); }
    // The lesson panel's canvas, which init clears before every slot.
    Canvas& panel() { return pr().pnlLesson->canvas(); }

    // Measures a string in pixels on a throwaway canvas set to the given font and size. The
    // expected ends of lines and cursor positions are worked from this.
    static int width(const std::string& s, double size, const std::string& font = "Arial") {
        Canvas c;
        c.font = FontSpec{font, size, true};
        return c.textWidthPixels(s);
    }
    // The pieces printed with y, as one string per line.
    std::vector<std::pair<int, std::string>> lines() const {
        // Consecutive pieces that share a y become one entry. A piece at another y starts a new
        // entry, even when the line then carries on: raised text at y - 4 splits one printed line
        // into three entries.
        std::vector<std::pair<int, std::string>> out;
        for (const auto& p : log) {
            if (out.empty() || out.back().first != p.y) out.push_back({p.y, ""});
            out.back().second += p.text;
        }
        return out;
    }

private slots:
    // From here on, every piece any printer puts out is appended to log.
    void initTestCase() { gPrintLog = &log; }
    // Resets the log, the panel, both fonts, the print position and the wiper box before each
    // slot, so no slot depends on where the last one stopped.
    void init() {
        log.clear();
        panel().cls();
        RestoreTutorFont();
        wbRestoreTutorFont();
        Locate(2, 1);
        wbPrepare(19, 38, 0, colors::White, colors::Black);
        wbShow();
    }

    void wiperSentenceStaysOnOneLine() {
        const std::string s = "Now let's find the depreciable amount.";
        wbArialPrint(s, 15);
        // The whole sentence fits the box, so it prints as one line at y 5, starting at x 16.
        QCOMPARE(lines().size(), size_t(1));
        QCOMPARE(lines()[0].first, 5);
        QCOMPARE(lines()[0].second, s);
        QCOMPARE(log.front().x, 16);
        QCOMPARE(log.front().color, colors::Black);
        QCOMPARE(log.front().surface, &pr().picWiperBox->canvas());
        // The cursor ends just past the sentence: 16 plus its width at size 15.
        QCOMPARE(gwbCurX, 16 + width(s, 15));
        QCOMPARE(gwbCurY, 5);
        // The box's font is its own again.
        QCOMPARE(pr().picWiperBox->canvas().font.name, std::string("Courier New"));
    }

    void colourRunsAndTheDefaultColour() {
        wbArialPrint("\\rDeposit 1.\\z ", 15);
        // \r opens a red run and \z closes it. The run is split at its blank into "Deposit " and
        // "1.", and the blank after \z is a third piece in the default black, placed right where
        // the run ended.
        QCOMPARE(log.size(), size_t(3));
        QCOMPARE(log[0].text, std::string("Deposit "));
        QCOMPARE(log[0].color, colors::Red);
        QCOMPARE(log[1].text, std::string("1."));
        QCOMPARE(log[2].text, std::string(" "));
        QCOMPARE(log[2].color, colors::Black);
        QCOMPARE(log[2].x, log[1].x + log[1].width);

        // A black run in the lesson window, whose default is white.
        log.clear();
        // The lesson window's default colour is white, so text outside the \k run prints white and
        // only "black" prints black.
        PrintStatement("a \\kblack\\z word");
        QCOMPARE(log[0].color, colors::White);
        QCOMPARE(log[1].text, std::string("black"));
        QCOMPARE(log[1].color, colors::Black);
        QCOMPARE(log[2].color, colors::White);

        // Codes in capitals are the same codes, as in every other printer.
        log.clear();
        PrintStatement("a \\Kblack\\Z word");
        QCOMPARE(log[1].text, std::string("black"));
        QCOMPARE(log[1].color, colors::Black);
        QCOMPARE(log[2].color, colors::White);
    }

    void lineBreakQuotesAndTimes() {
        PrintMarkupInControl(pr().pnlLesson, "In this lesson we will continue to use the \\13\\ formula \\yI = PRT\\z.",
                             -1, -1, 32, 16, 25, 0, 0, colors::White, "Arial", true, 18);
        const auto ls = lines();
        QCOMPARE(ls.size(), size_t(2));
        QCOMPARE(ls[0].second, std::string("In this lesson we will continue to use the "));
        QCOMPARE(ls[1].first, 5 + 25);
        QCOMPARE(ls[1].second, std::string("formula I = PRT."));
        const PrintedPiece& prt = log[log.size() - 2];
        QCOMPARE(prt.text, std::string("PRT"));
        QCOMPARE(prt.color, colors::Yellow);
        QCOMPARE(log.back().text, std::string("."));
        QCOMPARE(log.back().x, prt.x + prt.width);
        QCOMPARE(log.back().color, colors::White);
        for (const auto& p : log)
            if (p.text == "formula ") QCOMPARE(p.x, 16);
        QCOMPARE(gCurY, 30);

        log.clear();
        PrintStatement("In the equation ~Base~ refers to Compound \\215\\ table", {.row = 2, .fontSize = 16});
        QCOMPARE(lines().size(), size_t(1));
        QCOMPARE(lines()[0].second, std::string("In the equation \"Base\" refers to Compound ") + char(215) + " table");
    }

    void wrapsAtTheRightLimit_data() {
        // The limit for the lesson panel is 672 less the margin. A margin of 0 counts as 32
        // pixels, a negative margin counts in columns of 16 pixels (-20 gives 672 - 320 = 352),
        // and a positive one in pixels (10 gives 662).
        QTest::addColumn<int>("which");  // 0 lesson panel, 1 wiper box, 2 other box
        QTest::addColumn<double>("rightMargin");
        QTest::addColumn<int>("limit");
        QTest::newRow("lesson 0 is 32 pixels") << 0 << 0.0 << 672 - 32;
        QTest::newRow("lesson -20 is 20 columns") << 0 << -20.0 << 672 - 320;
        QTest::newRow("lesson 10 pixels") << 0 << 10.0 << 662;
        QTest::newRow("wiper 0 is 32 pixels") << 1 << 0.0 << 636 - 32;
        QTest::newRow("other box 0 is its edge") << 2 << 0.0 << 300;
    }
    void wrapsAtTheRightLimit() {
        QFETCH(int, which);
        QFETCH(double, rightMargin);
        QFETCH(int, limit);
        PictureBox other(nullptr, 300, 200);
        PictureBox* ctrl = which == 0 ? pr().pnlLesson : which == 1 ? pr().picWiperBox : &other;
        std::string s;
        for (int i = 0; i < 40; ++i) s += "word" + std::to_string(i) + " ";
        PrintMarkupInControl(ctrl, s, 16, 5, rightMargin, 16, 25, 0, 0, colors::Black, "Arial", true, 16);
        int lineCount = 0;
        for (size_t i = 0; i < log.size(); ++i) {
            // Only the text before the first blank is measured, so a trailing blank may run past
            // the limit without failing the check.
            const std::string word = log[i].text.substr(0, log[i].text.find(' '));
            const int end = log[i].x + width(word, 16);
            QVERIFY2(end <= limit, log[i].text.c_str());
            // A change of y marks a wrap. The wrapped word must start at the left margin of 16 and
            // must not have fitted after the previous piece.
            if (i > 0 && log[i].y != log[i - 1].y) {
                ++lineCount;
                QCOMPARE(log[i].x, 16);
                // It would not have fitted after the previous word.
                QVERIFY(log[i - 1].x + log[i - 1].width + width(word, 16) > limit);
            }
        }
        // Forty words must wrap at least twice at every limit, so the checks above really run.
        QVERIFY(lineCount >= 2);
    }

    void hardBlankJoinsWords() {
        // The box is 2 pixels wider than "Payment left" needs, so "left" alone would fit. The hard
        // blank ties it to "right", and "left right" moves to the next row as a single piece.
        const int p = width("Payment ", 16), left = width("left", 16);
        PictureBox other(nullptr, 16 + p + left + 2, 100);
        PrintMarkupInControl(&other, "Payment left\\255\\right", 16, 5, 0, 16, 25, 0, 0, colors::Black, "Arial", true,
                             16);
        QCOMPARE(log.size(), size_t(2));
        QCOMPARE(log[1].text, std::string("left right"));
        QCOMPARE(log[1].x, 16);
        QCOMPARE(log[1].y, 30);
    }

    void lastBlankAndOverlongWord() {
        PrintStatement("Hello ");
        // A trailing blank is counted in the cursor: gCurX moves by the width of "Hello " at size
        // 18.
        QCOMPARE(gCurX, 16 + width("Hello ", 18));
        Locate(2, 1);
        PrintStatement("Hello");
        QCOMPARE(gCurX, 16 + width("Hello", 18));
        // Too wide for any line: moves down once and runs past the limit.
        log.clear();
        PictureBox narrow(nullptr, 100, 100);
        // A word wider than the box still moves down one row to y 30, then prints whole past the
        // right edge.
        PrintMarkupInControl(&narrow, "Supercalifragilistic", 16, 5, 0, 16, 25, 0, 0, colors::Black, "Arial", true, 16);
        QCOMPARE(log.size(), size_t(1));
        QCOMPARE(log[0].y, 30);
        QVERIFY(log[0].x + log[0].width > 100);
    }

    void raisedText() {
        // Carets raise "2" by 4 pixels at size 14 against the base size 18. Printing returns to
        // size 18 and the base y for the blank after it.
        PrintStatement("x^2^ more");
        QCOMPARE(log[0].text, std::string("x"));
        QCOMPARE(log[0].size, 18.0);
        QCOMPARE(log[1].text, std::string("2"));
        QCOMPARE(log[1].size, 14.0);
        QCOMPARE(log[1].y, log[0].y - 4);
        QCOMPARE(log[1].x, log[0].x + log[0].width);
        QCOMPARE(log[2].text, std::string(" "));
        QCOMPARE(log[2].y, log[0].y);
        QCOMPARE(log[2].size, 18.0);
        // The wrap measured the word with its carets at full size.
        QCOMPARE(log[3].x, 16 + width("x", 18) + width("2", 14) + width(" ", 18));
        // After printing, the panel's font is at size 20, not the 18 or 14 used for the pieces.
        QCOMPARE(panel().font.size, 20.0);
    }

    void emptyTextPrintsNothing() {
        Locate(7, 3);
        // Empty text prints nothing and leaves the cursor at the grid position Locate(7, 3) set:
        // column 3, row 7.
        PrintStatement("");
        QVERIFY(log.empty());
        QCOMPARE(gCurX, GridX(3));
        QCOMPARE(gCurY, GridY(7));
    }

    void authoringErrors_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("otherBox");
        QTest::newRow("Z with no run open") << "a \\Z b" << false;
        QTest::newRow("z with no run open") << "a \\z b" << false;
        QTest::newRow("digit") << "\\129\\ theta" << false;
        QTest::newRow("b inside a run") << "\\ra\\bb" << false;
        QTest::newRow("odd carets") << "x^2 more" << false;
        // Codes split the text into segments, so "0\r1\z2" is three segments. Eleven segments
        // throw, and so do ten that end on a closing code, while nine ending in a closed run print
        // without error.
        QTest::newRow("eleven segments") << "0\\r1\\z2\\r3\\z4\\r5\\z6\\r7\\z8\\r9\\z10" << false;
        QTest::newRow("ten and a closing code") << "0\\r1\\z2\\r3\\z4\\r5\\z6\\r7\\z8\\r9\\z" << false;
        // The print position -1, -1 is rejected in a box other than the lesson panel.
        QTest::newRow("print position in another box") << "text" << true;
    }
    void authoringErrors() {
        QFETCH(QString, text);
        QFETCH(bool, otherBox);
        PictureBox other(nullptr, 300, 100);
        // The rejected texts go to the lesson panel. Only the "otherBox" row prints into a
        // separate 300 by 100 box.
        PictureBox* ctrl = otherBox ? &other : pr().pnlLesson;
        QVERIFY_THROWS_EXCEPTION(AuthoringError, PrintMarkupInControl(ctrl, text.toStdString(), -1, -1, 0, 16, 25, 0, 0,
                                                                      colors::White, "Arial", true, 18));
        // Nine segments ending in a closed run are fine.
        PrintMarkupInControl(pr().pnlLesson, "0\\r1\\z2\\r3\\z4\\r5\\z6\\r7\\z8", -1, -1, 0, 16, 25, 0, 0,
                             colors::White, "Arial", true, 18);
    }
};

TESS_TEST_MAIN(TestTextMarkupControl)
#include "test_text_markupcontrol.moc"
