// The answer boxes: their layout on the lesson window, the letter badge,
// the box printer (cells, raised characters, special characters, fonts) and
// the authoring errors of the printer and the layout.
#include <algorithm>
#include <set>
#include <vector>

#include "engine/text/grid.h"
#include "engine/text/textout.h"
#include "platform/authoring.h"
#include "platform/controls.h"
#include "runner/answerbox.h"
#include "runner/answers.h"
#include "runner/header.h"
#include "runner/frmPR.h"
#include "runner/state.h"
#include "support/answers_driver.h"
#include "support/testmain.h"

using namespace plat;

namespace {

QRect boxRect(int b) { return LessonWindow().picAnswer[size_t(b)]->geometry(); }
Canvas& boxCanvas(int b) { return LessonWindow().picAnswer[size_t(b)]->canvas(); }

// Lays out four (or five) empty boxes.
void layout(int kind, double width, int count = 5) {
    Header("Boxes");
    picAnswerSetParameters(kind, 18, 1, 21, 0, width, 50, 27);
    gChoiceCount = count;
    picAnswerLayout();
}

// The pixels of `r`, offset by (x, y), that are not the background `back`.
std::vector<bool> inkOf(const Canvas& c, int x, int y, QRect r, Color back) {
    std::vector<bool> ink;
    for (int j = r.top(); j <= r.bottom(); ++j)
        for (int i = r.left(); i <= r.right(); ++i) ink.push_back(c.pixel(x + i, y + j) != back);
    return ink;
}

int blackIn(const Canvas& c, QRect r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (c.pixel(x, y) == colors::Black) ++n;
    return n;
}

}  // namespace

class TestAnswersBoxes : public QObject {
    Q_OBJECT
private slots:
    void init() { answerstest::resetLessonState(); }

    void twoColumnLayout() {
        layout(2, 16);
        const QRect pnl = LessonWindow().pnlLesson->geometry();
        const int x1 = pnl.x() + 16, x21 = pnl.x() + 16 + 16 * 20, y18 = pnl.y() + 5 + 25 * 16;
        QCOMPARE(boxRect(1), QRect(x1, y18, 256, 50));
        QCOMPARE(boxRect(2), QRect(x21, y18, 256, 50));
        QCOMPARE(boxRect(3), QRect(x1, y18 + 77, 256, 50));
        QCOMPARE(boxRect(4), QRect(x21, y18 + 77, 256, 50));
        QCOMPARE(boxRect(5), QRect(x1, y18 + 154, 256, 50));
        for (int b = 1; b <= 5; ++b) QVERIFY(LessonWindow().picAnswer[size_t(b)]->isVisible());
    }

    void otherLayouts() {
        const QRect pnl = LessonWindow().pnlLesson->geometry();
        // Kind 3: E centred on the 40 columns, from column 13.5.
        layout(3, 15);
        QCOMPARE(boxRect(5).x(), pnl.x() + 16 + 16 * 12 + 8);
        QCOMPARE(boxRect(5).y(), boxRect(1).y() + 154);
        // Kind 1: one column, a box row per box.
        layout(1, 16);
        for (int b = 2; b <= 5; ++b) QCOMPARE(boxRect(b), boxRect(1).translated(0, 77 * (b - 1)));
        // Kind 4: three columns, then two (the runner hides the boxes between visits).
        for (int b = 1; b <= 5; ++b) LessonWindow().picAnswer[size_t(b)]->hide();
        Header("Boxes");
        picAnswerSetParameters(4, 18, 1, 14, 27, 12, 50, 27);
        gChoiceCount = 4;
        picAnswerLayout();
        QCOMPARE(boxRect(3).x(), pnl.x() + 16 + 16 * 26);
        QCOMPARE(boxRect(4).topLeft(), boxRect(1).topLeft() + QPoint(0, 77));
        QCOMPARE(boxRect(5).topLeft(), boxRect(2).topLeft() + QPoint(0, 77));
        // Only the boxes of the question are shown.
        QVERIFY(!LessonWindow().picAnswer[5]->isVisible());
    }

    void badgeAtTheLeftEdge() {
        layout(2, 16, 4);
        const Canvas& c = boxCanvas(1);
        // Badge centred on the inner height 50: top (50 - 34) / 2 = 8, left 5.
        const Color badge = c.pixel(5 + 16, 8 + 16);
        QVERIFY(badge != colors::LightCyan);
        QCOMPARE(c.pixel(5 + 16, 8 - 2), colors::LightCyan);
        // Its old place is painted over in the box colour.
        for (int x = 100; x < 134; ++x) QCOMPARE(c.pixel(x, 16), colors::LightCyan);
        // Each box carries its own letter.
        QVERIFY(boxCanvas(1).image().copy(0, 0, 45, 50) != boxCanvas(2).image().copy(0, 0, 45, 50));
    }

    void printerAdvancesOneCellPerCharacter_data() {
        QTest::addColumn<QString>("font");
        QTest::newRow("Courier New") << "";
        QTest::newRow("Times New Roman") << "TNR";
    }
    void printerAdvancesOneCellPerCharacter() {
        QFETCH(QString, font);
        Header("Boxes");
        picAnswerSetParameters(2, 18, 1, 21, 0, 16, 50, 27, font.toStdString());
        QCOMPARE(gpicAnswerFontName, std::string(font.isEmpty() ? "Courier New" : "Times New Roman"));
        gChoiceCount = 4;
        picAnswerLayout();
        picAnswerLocate(1, 12, 55);
        picAnswerisPrint(1, "$1,234.50");
        QCOMPARE(gpicAnswerCurX[1], 55 + 144);
        QCOMPARE(gpicAnswerCurY[1], 12);
        QVERIFY(blackIn(boxCanvas(1), QRect(55, 12, 144, 30)) > 0);
        QCOMPARE(blackIn(boxCanvas(1), QRect(55 + 150, 0, 50, 50)), 0);
    }

    // A smaller fixed-pitch type sets its characters at its own advance:
    // a long two-amount choice fits the wide box it was sized for, where
    // 16-pixel cells would run its last figures off the edge.
    void smallerTypeKeepsItsOwnAdvance() {
        Header("Boxes");
        picAnswerSetParameters(1, 15.5, 3, 21, 0, 36, 50, 10, "Courier New", 15);
        gChoiceCount = 4;
        picAnswerLayout();
        const std::string choice = "Refund = $43.93, Payoff Amount = $1003.40";
        picAnswerLocate(1, 12, 55);
        picAnswerisPrint(1, choice);
        const Canvas& c = boxCanvas(1);
        QCOMPARE(c.pixelWidth(), 36 * 16);
        int right = 0;
        for (int y = 0; y < c.pixelHeight(); ++y)
            for (int x = 55; x < c.pixelWidth(); ++x)
                if (c.pixel(x, y) == colors::Black) right = std::max(right, x);
        QVERIFY2(right > 55 + 40 * 12 && right < 55 + 41 * 12 + 4, QByteArray::number(right));
    }

    // A text font keeps its own advances: a long choice in Times New Roman
    // fits a wide box, its ink ending where the text's width says, while
    // the print position still moves one cell per character.
    void textFontKeepsItsAdvances() {
        Header("Boxes");
        picAnswerSetParameters(1, 14, 1, 21, 0, 39, 50, 20, "TNR", 14);
        gChoiceCount = 4;
        picAnswerLayout();
        const std::string text = "Company A: $117,000, Company B: $42,000, Company C: $31,000";
        picAnswerLocate(1, 12, 55);
        picAnswerisPrint(1, text);
        QCOMPARE(gpicAnswerCurX[1], 55 + 16 * int(text.size()));
        Canvas& c = boxCanvas(1);
        const int width = c.textWidthPixels(text);
        int right = 0;
        for (int y = 0; y < c.pixelHeight(); ++y)
            for (int x = 55; x < c.pixelWidth(); ++x)
                if (c.pixel(x, y) == colors::Black) right = std::max(right, x);
        QVERIFY(55 + width < c.pixelWidth());
        QVERIFY2(right > 55 + width - 16 && right <= 55 + width + 2, QByteArray::number(right));
    }

    void printAndPrintsAreTheSame() {
        layout(2, 16, 4);
        picAnswerLocate(1, 12, 55);
        picAnswerisPrint(1, "12\141\3");
        picAnswerLocate(2, 12, 55);
        picAnswerisPrints(2, "12\141\3");
        QCOMPARE(boxCanvas(1).image().copy(50, 0, 200, 50), boxCanvas(2).image().copy(50, 0, 200, 50));
    }

    void yOffsetMovesTheLocate() {
        Header("Boxes");
        picAnswerSetParameters(2, 18, 1, 21, 0, 16, 50, 27, "Courier New", 16, 4);
        QCOMPARE(gpicAnswerFontSize, 16.0);
        picAnswerLocate(3, 12, 55);
        QCOMPARE(gpicAnswerCurY[3], 16);
    }

    void raisedCharactersAreSmallerNotLifted() {
        layout(2, 16, 4);
        picAnswerLocate(1, 12, 55);
        picAnswerisPrintExponentExpression(1, "x^2^", 14);
        QCOMPARE(gpicAnswerCurX[1], 55 + 32);
        QCOMPARE(gpicAnswerCurY[1], 12);
        QCOMPARE(boxCanvas(1).font.size, 20.0);
        // The 2 is drawn in the second cell, from the same top as the x.
        QVERIFY(blackIn(boxCanvas(1), QRect(71, 12, 16, 25)) > 0);
        QCOMPARE(blackIn(boxCanvas(1), QRect(71, 0, 16, 12)), 0);
        // Every raised size moves on by one cell per character.
        for (int size : {10, 11, 12, 13, 15}) {
            picAnswerLocate(2, 12, 55);
            picAnswerisPrintExponent1(2, "23", size);
            QCOMPARE(gpicAnswerCurX[2], 55 + 32);
            QCOMPARE(gpicAnswerCurY[2], 12);
        }
    }

    void piPutsTheTutorFontBack() {
        Header("Boxes");
        picAnswerSetParameters(2, 18, 1, 21, 0, 16, 50, 27, "tnr");
        gChoiceCount = 4;
        picAnswerLayout();
        QCOMPARE(boxCanvas(1).font.name, std::string("Times New Roman"));
        picAnswerLocate(1, 12, 55);
        picAnswerisPrint(1, "2\371r");
        QCOMPARE(boxCanvas(1).font, (FontSpec{"Courier New", 20, true}));
        QCOMPARE(gpicAnswerCurX[1], 55 + 48);
        QVERIFY(blackIn(boxCanvas(1), QRect(71, 12, 16, 25)) > 0);
    }

    void specialCharacters_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QPoint>("ink");
        QTest::addColumn<QPoint>("blank");
        QTest::newRow("multiplication") << 141 << QPoint(7, 15) << QPoint(7, 5);
        QTest::newRow("greater or equal") << 131 << QPoint(7, 21) << QPoint(13, 3);
        QTest::newRow("parallel") << 169 << QPoint(10, 14) << QPoint(7, 14);
        QTest::newRow("perpendicular") << 170 << QPoint(7, 14) << QPoint(2, 14);
        QTest::newRow("division") << 134 << QPoint(8, 15) << QPoint(8, 12);
        QTest::newRow("vertical bar") << 219 << QPoint(8, 20) << QPoint(3, 20);
        QTest::newRow("filled box") << 253 << QPoint(7, 15) << QPoint(2, 15);
        QTest::newRow("not equal") << 221 << QPoint(2, 11) << QPoint(14, 24);
        QTest::newRow("a bar") << 162 << QPoint(13, 3) << QPoint(13, 24);
        QTest::newRow("raised plus") << 157 << QPoint(8, 13) << QPoint(8, 20);
        QTest::newRow("delta") << 127 << QPoint(8, 22) << QPoint(8, 15);
    }
    void specialCharacters() {
        QFETCH(int, code);
        QFETCH(QPoint, ink);
        QFETCH(QPoint, blank);
        layout(2, 16, 4);
        picAnswerLocate(1, 12, 55);
        picAnswerisTextOut(1, std::string(1, char(code)));
        QCOMPARE(gpicAnswerCurX[1], 55 + 16);
        const Canvas& c = boxCanvas(1);
        QCOMPARE(c.pixel(55 + ink.x(), 12 + ink.y()), colors::Black);
        QVERIFY(c.pixel(55 + blank.x(), 12 + blank.y()) != colors::Black);
        QCOMPARE(c.drawWidth, 1);
    }

    // Every special character in an answer box and in the lesson window:
    // a mark in its cell in both (the blank none), and the same mark where
    // both draw it with the pen and the tutor font. The arrows, the
    // infinity sign, pi and the sheet's glyphs differ on purpose.
    void specialCharactersAsInTheLessonWindow() {
        const QRect around(-2, -8, 20, 40);
        const std::set<int> ownGlyphs = {135, 136, 218, 226, 230, 231, 249};
        Canvas& pnl = LessonWindow().pnlLesson->canvas();
        for (int code = 127; code <= 255; ++code) {
            if (!IsSpecialCode(uchar(code))) continue;
            layout(2, 16, 4);
            const std::string s(1, char(code));
            Locate(6, 2);
            const int px = gCurX, py = gCurY;
            isTextOut(s);
            picAnswerLocate(1, 12, 55);
            picAnswerisTextOut(1, s);
            const std::vector<bool> inPanel = inkOf(pnl, px, py, around, colors::Blue);
            const std::vector<bool> inBox = inkOf(boxCanvas(1), 55, 12, around, colors::LightCyan);
            const QString what = QString("code %1").arg(code);
            QVERIFY2((code == 255) == (std::count(inPanel.begin(), inPanel.end(), true) == 0), qPrintable(what));
            QVERIFY2((code == 255) == (std::count(inBox.begin(), inBox.end(), true) == 0), qPrintable(what));
            if (!ownGlyphs.count(code)) QVERIFY2(inBox == inPanel, qPrintable(what));
        }
    }

    void authoringErrors_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("message");
        QTest::newRow("odd carets") << 0
                                    << "An incorrect number of ^ characters appears in the string \nsupplied to SUB "
                                       "isPrintExponentExpression";
        QTest::newRow("raised size") << 1 << "";
        QTest::newRow("row or column") << 2 << "Function RowOrColumnInTwips: Improper parameter";
        QTest::newRow("layout kind") << 3 << "";
        QTest::newRow("no choice count") << 4 << "gChoiceCount% hasn't been set!";
        QTest::newRow("no parameters") << 5 << "SUB picAnswerSetParameters was not called";
    }
    void authoringErrors() {
        QFETCH(int, which);
        QFETCH(QString, message);
        layout(2, 16, 4);
        ChoiceTexts choices{"", "1", "2", "3", "4", ""};
        ChoiceOrder order{};
        try {
            switch (which) {
                case 0: picAnswerisPrintExponentExpression(1, "x^2^^3", 14); break;
                case 1: picAnswerisPrintExponent1(1, "2", 16); break;
                case 2: RowOrColumnInTwips("X", 3); break;
                case 3:
                    picAnswerSetParameters(5, 18, 1, 21, 0, 16, 50, 27);
                    picAnswerLayout();
                    break;
                case 4:
                    gChoiceCount = 0;
                    picAnswerLayout();
                    break;
                case 5:
                    Header("Boxes");
                    picAnswerShowChoices(-1, choices, order, 1);
                    break;
            }
            QFAIL("no authoring error");
        } catch (const AuthoringError& e) {
            if (!message.isEmpty()) QCOMPARE(QString(e.what()), message);
        }
    }
};

TESS_TEST_MAIN(TestAnswersBoxes)
#include "test_answers_boxes.moc"
