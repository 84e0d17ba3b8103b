// Word wrap with markup and raised/lowered text, read from the print log:
// where lines break, which colour each piece has, which characters are
// raised, and where the print position ends. Plus the markup errors, words
// longer than a line, and a rendered sample screen kept as an artifact.
#include <QImage>

#include "engine/text/exponent.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "engine/text/textout.h"
#include "engine/text/wordwrap.h"
#include "platform/authoring.h"
#include "runner/frmPR.h"
#include "support/engine_surfaces.h"
#include "support/panel_lines.h"
#include "support/testmain.h"

using testsupport::CharText;
using testsupport::LessonCanvas;
using namespace plat;

namespace {

// One line of the log: "row,col:text" with a colour letter and "^" or "_"
// for raised and lowered pieces, so whole layouts compare at a glance.
QString describe(const std::vector<PrintedPiece>& log) {
    QStringList out;
    for (const PrintedPiece& p : log) {
        // Common colours become one letter; any other colour is written as its value in
        // hexadecimal, so an unexpected colour still shows in the layout string.
        QString colour = p.color == colors::White    ? "w"
                         : p.color == colors::Red    ? "r"
                         : p.color == colors::Yellow ? "y"
                         : p.color == colors::Black  ? "k"
                         : p.color == colors::Cyan   ? "c"
                         : p.color == colors::Blue   ? "b"
                         : p.color == colors::Green  ? "g"
                                                     : QString::number(p.color, 16);
        // raised is positive for raised pieces and negative for lowered ones, giving "^" and "_";
        // zero adds nothing.
        const QString kind = p.raised > 0 ? "^" : p.raised < 0 ? "_" : "";
        // Rows and columns use 'g' with 4 digits, so whole positions print as "3" and fractional
        // ones as "2.72"; Latin-1 maps each byte to one character, so code 129 compares equal to
        // QChar(129).
        out << QString("%1,%2%3%4:%5")
                   .arg(p.row, 0, 'g', 4)
                   .arg(p.col, 0, 'g', 4)
                   .arg(colour)
                   .arg(kind)
                   .arg(QString::fromLatin1(p.text.c_str()));
    }
    return out.join(" | ");
}

// Returns the AuthoringError message of f, or an empty string when f returns normally; exceptions
// of other types pass through to the test.
QString errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const AuthoringError& e) {
        return QString::fromStdString(e.what());
    }
    return QString();
}
}  // namespace

class TestTextWordWrap : public QObject {
    Q_OBJECT
    std::vector<PrintedPiece> log;

    // UpdateRowCol recomputes gCurRow and gCurCol from the pixel position, so this checks where
    // printing left the cursor in grid terms.
    void lessonRowCol(float row, float col) {
        UpdateRowCol();
        QCOMPARE(gCurRow, row);
        QCOMPARE(gCurCol, col);
    }
private slots:
    // Fixes the right margin at column 40 and the wiper box at 10 columns, clears all indent,
    // narrow, spacing and erase flags, and attaches the log for this test.
    void init() {
        LessonWindow().picWiperBox->setClientSize(400, 200);
        LessonCanvas().cls();
        RestoreTutorFont();
        wbRestoreTutorFont();
        wbSetBackColor(colors::White);
        gRightMargin = 40;
        gwbCols = 10;
        gStayOnLine = 0;
        gIndentOn = gNarrowOn = 0;
        gExtraLineSpacing = gwbExtraLineSpacing = 0;
        ClearDontEraseBackground();
        gSuppressPrint = 0;
        log.clear();
        gPrintLog = &log;
    }
    // Detaches the log so printing after the test is not recorded into a member that is cleared in
    // the next init.
    void cleanup() { gPrintLog = nullptr; }

    void textCodes() {
        QCOMPARE(ExpandTextCodes("\\ST\\"), "sin " + CharText(129));
        QCOMPARE(ExpandTextCodes("\\TS2T\\"), "\"sin^2^" + CharText(129) + "\"");
        QCOMPARE(ExpandTextCodes("\\TS2TPC2T\\"), "\"sin^2^" + CharText(129) + " + cos^2^" + CharText(129) + "\"");
        QCOMPARE(ExpandTextCodes("~x~ a`2` \\249\\r\\141\\\\13\\"), "\"x\" a" + CharText(250) + "2" + CharText(250) +
                                                                        " " + CharText(249) + "r" + CharText(141) +
                                                                        "\\13\\");
    }

    // With right margin 40, -1 means the text fits, -2 that no blank gives a usable break or the
    // start is already past the margin, -3 that the text fits but its trailing blank lies past the
    // margin, and a non-negative value is the index of the blank to break at.
    void breakSearch_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<int>("result");
        QTest::newRow("fits") << 1 << "hello world"
                              << "" << -1;
        QTest::newRow("fits to the margin") << 31 << "0123456789"
                                            << "" << -1;
        // From column 31 the ten digits fill columns 31 to 40, so the blank at index 10 is the
        // break.
        QTest::newRow("word ends at the margin before a blank") << 31 << "0123456789 abc"
                                                                << "" << 10;
        // The carets take no room: from column 38, x is at 38, a at 39 and the blank at 40; from
        // column 39 the blank falls at 41, which gives -3.
        QTest::newRow("ends with a blank at the margin") << 38 << "x^a^ "
                                                         << "" << -1;
        // "Power Rule" would end exactly at column 40, but "Rule" runs on into ": x^a^", so the
        // break falls at the blank at index 5.
        QTest::newRow("continued word does not fit") << 31 << "Power Rule"
                                                     << ": x^a^" << 5;
        QTest::newRow("ends with a blank past the margin") << 39 << "x^a^ "
                                                           << "" << -3;
        QTest::newRow("past the margin") << 41 << "x"
                                         << "" << -2;
        QTest::newRow("no blank early enough") << 30 << "abcdefghijklmn op"
                                               << "" << -2;
        QTest::newRow("leading blank only") << 35 << " abcdefghijk"
                                            << "" << 0;
        // A blank inside ^...^ is not a break point, so no blank is found early enough.
        QTest::newRow("blank inside a raised run") << 35 << "ab^c d^efghi"
                                                   << "" << -2;
        // a, b, c, blank and d fill columns 35 to 39; the blank after the run, at index 7 counting
        // the carets, falls at column 40.
        QTest::newRow("break after a raised run") << 35 << "ab^c d^ efgh"
                                                  << "" << 7;
        // "x2 + y2" fills columns 33 to 39, so the blank at index 11, counted with the carets, is
        // the last one before the margin.
        QTest::newRow("marks take no room") << 33 << "x^2^ + y^2^ = z"
                                            << "" << 11;
    }
    void breakSearch() {
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QString, rest);
        QFETCH(int, result);
        // The continuation is protected as the wrap does, so blanks inside its raised runs are not
        // breaks; clearing it afterwards keeps it from affecting later calls.
        gWordWrapRest = ProtectExponentSpaces(rest.toStdString());
        QCOMPARE(WordWrapFindBreak(col, 40, text.toStdString()), result);
        gWordWrapRest.clear();
    }

    void indentedNarrowParagraph() {
        Locate(9, 6);
        // The second line starts again at the indent column 6, and both flags are cleared by the
        // call.
        WordWrapIndentNarrow("Don't forget to simplify before solving!", 6, 34);
        QCOMPARE(describe(log), QString("9,6w:Don't forget to simplify | 10,6w:before solving!"));
        lessonRowCol(11, 1);
        QCOMPARE(gIndentOn, 0);
        QCOMPARE(gNarrowOn, 0);
    }

    void colourSegmentsAndRaisedRun() {
        Locate(3, 1);
        SetColor(colors::Yellow);
        // \z returns to the current colour set by SetColor, here yellow, not to white; the raised
        // "a" is a separate piece at size 14.
        WordWrap("\\rPower Rule\\z: x^a^");
        QCOMPARE(describe(log), QString("3,1r:Power Rule | 3,11y:: x | 3,14y^:a"));
        QCOMPARE(log.back().size, 14.0);
        QCOMPARE(LessonCanvas().foreColor, colors::Yellow);
        lessonRowCol(4, 1);
    }

    void continuedWordMovesWithItsContinuation() {
        Locate(3, 31);
        WordWrap("\\rPower Rule\\z: x^a^");
        // From column 31 "Power Rule" would end at 40, but "Rule" joins ": x" of the next segment,
        // so it moves to row 4 with its continuation.
        QCOMPARE(describe(log), QString("3,31r:Power | 4,1r:Rule | 4,5w:: x | 4,8w^:a"));
        lessonRowCol(5, 1);
    }

    void emptyTextsAndLineBreaks() {
        Locate(3, 5);
        // WordWraps with empty text leaves the position where it was, while WordWrap with empty
        // text prints nothing but still moves to the start of the next row.
        WordWraps("");
        lessonRowCol(3, 5);
        WordWrap("");
        QVERIFY(log.empty());
        lessonRowCol(4, 1);
        WordWrap("first\rsecond");
        QCOMPARE(describe(log), QString("4,1w:first | 5,1w:second"));
        lessonRowCol(6, 1);
    }

    void stayOnLineEndsPastTheMargin() {
        Locate(3, 39);
        // x at 39 and the raised a at 40 leave the position at column 41, past the margin; the
        // next call then starts on row 4 and drops its leading blank.
        WordWraps("x^a^ ");
        lessonRowCol(3, 41);
        WordWraps(" yz");
        QCOMPARE(describe(log), QString("3,39w:x | 3,40w^:a | 4,1w:yz"));
    }

    void colourCodesAtTheEdges() {
        Locate(2, 1);
        // A code at the very end of the text, such as \n or \y, prints no piece; the second call
        // starts on row 3 because WordWrap ended the line.
        WordWrap("\\Bblue\\Ggreen\\n");
        QCOMPARE(describe(log), QString("2,1b:blue | 2,5g:green"));
        log.clear();
        WordWrap("plain\\y");
        QCOMPARE(describe(log), QString("3,1w:plain"));
    }

    void loweredRunsAndSpecialCharacters() {
        Locate(2, 1);
        WordWrap("A`1` = \\129\\ x 2");
        QCOMPARE(describe(log), QString("2,1w:A | 2.72,2.125w_:1 | 2,3w: =  | 2,6w:") + QChar(129) + " | 2,7w: x 2");
    }

    void wordLongerThanTheLineIsCut() {
        // Formerly the break search gave "nothing fits" on every new line.
        Locate(2, 1);
        // A 45-letter word has no blank, so it is cut after 40 letters and the last 5 go on row 3.
        WordWrap(std::string(45, 'w'));
        QCOMPARE(describe(log), QString("2,1w:%1 | 3,1w:%2").arg(QString(40, 'w'), QString(5, 'w')));
        lessonRowCol(4, 1);
        log.clear();
        Locate(2, 35);
        // "ab" fits from column 35; the 42-letter word starts row 3, is cut after 40 letters, and
        // its last two letters go on with " cd".
        WordWrap("ab " + std::string(42, 'v') + " cd");
        QCOMPARE(describe(log), QString("2,35w:ab | 3,1w:%1 | 4,1w:vv cd").arg(QString(40, 'v')));
        log.clear();
        // A raised run cut at the margin is closed and reopened.
        Locate(2, 1);
        // Raised characters are logged one per piece, so twelve raised pieces means no digit was
        // lost at the cut; the text takes rows 2 and 3 and ends at row 4.
        WordWrapNarrow("x^" + std::string(12, '2') + "^", 10);
        QCOMPARE(describe(log).count("^:"), 12);
        UpdateRowCol();
        QCOMPARE(gCurRow, 4.0f);
    }

    void markupErrors() {
        Locate(2, 1);
        // A width of 9 is rejected, and the in-segment flag must be back to 0 after the throw.
        QCOMPARE(errorOf([] { WordWrapNarrow("text", 9); }), QString("The value of wid is too small"));
        QCOMPARE(gWordWrapInSegment, 0);
        gNarrowOn = 0;  // the program would have ended
        // \Q is no known code; its error message begins with "(no message)".
        QVERIFY(errorOf([] { WordWrap("a \\Qb"); }).startsWith("(no message)"));
        QCOMPARE(gWordWrapInSegment, 0);
        QCOMPARE(errorOf([] { isPrintExponentExpression("x^2", 14); }),
                 QString("An incorrect number of ^ or Chr$(250) characters appears in the string \r\n"
                         "supplied to SUB isPrintExponentExpression"));
        QVERIFY(!errorOf([] {
                     isPrintExponentExpression("x^2" + CharText(250) + "3" + CharText(250) + "^", 14);
                 }).isEmpty());
        // "^^" encloses an empty run, which also raises an error beginning with "(no message)".
        QVERIFY(errorOf([] { isPrintExponentExpression("^^", 14); }).startsWith("(no message)"));
        // isPrintExponent1 rejects size 9 but accepts size 12, even with empty text.
        QVERIFY(!errorOf([] { isPrintExponent1("", 9); }).isEmpty());
        QVERIFY(errorOf([] { isPrintExponent1("", 12); }).isEmpty());
        // A raised run across a colour code leaves odd marks in each piece.
        QVERIFY(!errorOf([] { WordWrap("x^2\\r3^"); }).isEmpty());
        // The failed call above can leave the flag set, and init does not reset it.
        gWordWrapInSegment = 0;
    }

    void raisedAndLoweredPlacement() {
        Locate(5, 3);
        // Raised at size 12, each character takes one cell: x moves from column 3 to 4, and the
        // position ends at column 5.
        isPrintExponent1("23", 12);
        // Row 4.7 is pixel 72.5, which rounds to 72.
        QCOMPARE(log[0].y, 72);
        QCOMPARE(log[0].x, GridX(3));
        QCOMPARE(log[1].x, GridX(4));
        QCOMPARE(log[0].size, 12.0);
        lessonRowCol(5, 5);
        QCOMPARE(LessonCanvas().font.size, 20.0);
        log.clear();

        Locate(5, 3);
        // At size 10 the offsets differ: n at column 3.05, row 5.05, and p at column 4.25.
        isPrintExponent1("np", 10);
        QCOMPARE(log[0].x, GridX(3.05));
        QCOMPARE(log[0].y, GridY(5.05));
        QCOMPARE(log[1].x, GridX(4.25));
        log.clear();

        Locate(5, 3);
        // The lowered "." sits at row 5.6 and column 3.05, and "a" at row 5.7 and column 4.1,
        // logged with raised -1.
        isPrintSubscript1(".a", 14);
        QCOMPARE(log[0].y, GridY(5.6));
        QCOMPARE(log[0].x, GridX(3.05));
        QCOMPARE(log[1].y, 97);  // row 5.7 held in single precision lies a little above pixel 97.5
        QCOMPARE(log[1].x, GridX(4.1));
        QCOMPARE(log[1].raised, -1);
        log.clear();

        wbLocate(2, 2);
        // Character 174 is logged as "." in the wiper box, at box row 2.6 and column 2.05.
        wbisPrintExponent1(CharText(174), 14);
        QCOMPARE(log[0].text, std::string("."));
        QCOMPARE(log[0].y, wbGridY(2.6));
        QCOMPARE(log[0].x, wbGridX(2.05));
    }

    void exponentTextRoutines() {
        // Raised-digit characters become caret runs, with neighbouring raised characters merged
        // into one run, as 145 and 146 give "^23^".
        QCOMPARE(ExponentCharsToCarets(CharText(145) + CharText(146)), std::string("^23^"));
        QCOMPARE(ExponentCharsToCarets(CharText(130) + CharText(145)), std::string("^-2^"));
        QCOMPARE(ExponentCharsToCarets("x" + CharText(145) + "y" + CharText(152)), std::string("x^2^y^9^"));
        QCOMPARE(ExponentCharsToCarets(CharText(145) + "+" + CharText(146)), std::string("^2^+^3^"));
        // Blanks inside ^ runs and inside character-250 runs become X, while blanks inside
        // backquote runs stay.
        QCOMPARE(ProtectExponentSpaces("a ^b c^ d`e f`"), "a ^bXc^ d`e f`");
        QCOMPARE(ProtectExponentSpaces("a " + CharText(250) + "e f" + CharText(250)),
                 "a " + CharText(250) + "eXf" + CharText(250));
        QCOMPARE(CollapseSpaces("a    b  c"), std::string("a b c"));
        QCOMPARE(StripExponentMarks("x^2^" + CharText(250) + "1" + CharText(250)), std::string("x21"));
        QVERIFY(IsValidExponentMarkup("a^2^ + b" + CharText(250) + "1" + CharText(250)));
        // Marks of the two kinds must not interleave or stay open.
        QVERIFY(!IsValidExponentMarkup("a^2 " + CharText(250) + "^" + CharText(250)));
        QVERIFY(!IsValidExponentMarkup("^a" + CharText(250) + "b" + CharText(250) + "^"));
    }

    void expressionRuns() {
        Locate(4, 1);
        // Each raised 2 is one column after its base; the text between runs keeps its blanks, and
        // the position ends at column 13.
        isPrintExponentExpression("a^2^ + b^2^ = c^2^", 14);
        QCOMPARE(describe(log), QString("4,1w:a | 4,2w^:2 | 4,3w: + b | 4,7w^:2 | 4,8w: = c | 4,12w^:2"));
        lessonRowCol(4, 13);
    }

    void wiperBoxWrap() {
        wbLocate(1, 1);
        wbWordWrap("a^m+n^ is \\rred\\z ok");
        // "a" at 1, the raised m, + and n at 2 to 4, and " is " at 5 to 8 leave no room for "red"
        // before column 10, so it starts row 2.
        QCOMPARE(describe(log), QString("1,1k:a | 1,2k^:m | 1,3k^:+ | 1,4k^:n | 1,5k: is  | 2,1r:red | 2,4k: ok"));
        QCOMPARE(LessonWindow().picWiperBox->canvas().foreColor, colors::Black);
        // After the call the join and raised-run flags are back to 0, so a later call starts
        // fresh.
        QCOMPARE(gWordWrapJoinNext, 0);
        QCOMPARE(gExponentRun, 0);
        QCOMPARE(gwbCurY, wbGridY(3));
    }

    // The boxes' line search, in the wiper box (10 columns).
    void boxLines_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("layout");
        // Ten characters from column 1 end exactly at the box margin 10 and stay on one line.
        QTest::newRow("fits to the margin") << 1 << "abcd efghi"
                                            << "1,1k:abcd efghi";
        QTest::newRow("fits to the margin from column 5") << 5 << "efg ij"
                                                          << "1,5k:efg ij";
        QTest::newRow("word ends at the margin before a blank") << 1 << "abcd efghi jk"
                                                                << "1,1k:abcd efghi | 2,1k:jk";
        // Eleven characters pass the margin by one, so the line breaks at the blank.
        QTest::newRow("one past the margin") << 1 << "abcd efghij"
                                             << "1,1k:abcd | 2,1k:efghij";
    }
    void boxLines() {
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QString, layout);
        wbLocate(1, col);
        wbWordWrap(text.toStdString());
        QCOMPARE(describe(log), layout);
    }

    void wiperBoxJoinedWordMovesWhole() {
        // "defghi" would end exactly at the margin but runs on into "jk".
        wbLocate(1, 1);
        wbWordWrap("abc defghi\\rjk");
        // "defghi" would end at column 10 on row 1, but it joins "jk" of the red segment, so both
        // move to row 2.
        QCOMPARE(describe(log), QString("1,1k:abc | 2,1k:defghi | 2,7r:jk"));
    }

    void wiperBoxLongWordIsCut() {
        // Formerly "no blank found" started a new line for ever.
        wbLocate(1, 1);
        // A word longer than the 10 box columns is cut after ten letters and the rest wraps
        // normally.
        wbWordWrap("abcdefghijklmnop qr");
        QCOMPARE(describe(log), QString("1,1k:abcdefghij | 2,1k:klmnop qr"));
        log.clear();
        wbLocate(1, 1);
        wbWordWrap("abcdefghijklmnopqrstuvwxyz");
        QCOMPARE(describe(log), QString("1,1k:abcdefghij | 2,1k:klmnopqrst | 3,1k:uvwxyz"));
        log.clear();
        // A word exactly as wide as the box that runs on into the next segment.
        wbLocate(1, 1);
        // Here the cut word fills row 1 by itself, so only the red "x" moves to row 2.
        wbWordWrap("abcdefghij\\rx");
        QCOMPARE(describe(log), QString("1,1k:abcdefghij | 2,1r:x"));
    }

    void sampleScreen() {
        // Logging is off, so only the rendered canvas is checked and kept as an image.
        gPrintLog = nullptr;
        LessonCanvas().cls();
        RestoreTutorFont();
        Locate(2, 1);
        WordWrap("\\yFinding the Net Price\\z");
        // SkipLines with 0.5 leaves half a row between the blocks.
        SkipLines(0.5);
        WordWrap("The \\cnet price\\z is the list price less the \\rtrade discount\\z: "
                 "N = L \\141\\ (1 - d). With L = $1,250 and d = 20%, N = $1,000.");
        SkipLines(0.5);
        WordWrapIndent("\\g" + CharText(253) +
                           "\\z Chain discounts: 100% \\141\\ 0.8 \\141\\ 0.9 = 72%, so the single "
                           "equivalent is 28%.",
                       3);
        SkipLines(0.5);
        WordWrap("Powers and indices: x^2^ + y^2^ = r^2^, a`1` + a`2` = 2a`0`; "
                 "\\T1MS2T\\ = cos^2^\\129\\; \\249\\r^2^ \\216\\");
        SkipLines(0.5);
        // Two rows of special characters printed with isPrint, without wrapping.
        isPrint(std::string("Signs: ") + CharText(127) + " " + CharText(131) + " " + CharText(132) + " " +
                CharText(133) + " " + CharText(134) + " " + CharText(135) + " " + CharText(136) + " " + CharText(161) +
                " " + CharText(162) + " " + CharText(168) + " " + CharText(169) + " " + CharText(171) + " " +
                CharText(173) + " " + CharText(174));
        isPrint(std::string("       ") + CharText(176) + " " + CharText(177) + " " + CharText(191) + " " +
                CharText(217) + " " + CharText(218) + " " + CharText(219) + " " + CharText(221) + " " + CharText(226) +
                " " + CharText(230) + " " + CharText(231) + " " + CharText(248) + " " + CharText(170) + " " +
                CharText(157) + " " + CharText(130));
        QVERIFY(LessonCanvas().image().save(testsupport::artifactPath("text_sample_screen.png")));
        // After all the colour segments and special characters the colour is back to white.
        QCOMPARE(gForeColor, colors::White);
    }
};

TESS_TEST_MAIN(TestTextWordWrap)
#include "test_text_wordwrap.moc"
