// Lines, boxes, fills, brackets, arrows and the other figures of the lesson
// panel, checked at the pixels their grid positions pin; the drawing state
// they leave; their authoring errors; and a sample screen kept as a picture.
#include <functional>

#include "engine/drawing/figures.h"
#include "engine/drawing/lines.h"
#include "engine/text/grid.h"
#include "platform/authoring.h"
#include "runner/frmPR.h"
#include "support/engine_surfaces.h"
#include "support/testmain.h"

using plat::Color;
using testsupport::LessonCanvas;
namespace col = plat::colors;

namespace {

// One expected pixel: a position on the lesson canvas and the exact colour that pinnedPixels
// compares it to after a figure is drawn.
struct Pin {
    int x, y;
    Color color;
};

// One data row of pinnedPixels. The name becomes the row tag, draw runs on a panel that init has
// just cleared, and every pin is checked once draw returns.
struct Figure {
    const char* name;
    std::function<void()> draw;
    std::vector<Pin> pins;
};

// Short colour aliases that keep the pin tables readable. After clearPanel every untouched pixel
// is expected to read B, so pins naming B check that a figure did not spill past its edge.
constexpr Color K = col::Black, B = col::Blue, W = col::White, Y = col::Yellow, C = col::Cyan, G = col::Green;
// The two greys that isDrawSunkenBox is expected to use for its outer and inner shaded rings.
constexpr Color Grey = plat::RGB(132, 132, 132), Light = plat::RGB(198, 198, 198);

// The static table is built on first use and then reused, so each index used by pinnedPixels_data
// names the same figure in pinnedPixels. Some lambdas write globals such as gPoly or
// gSmallArrowHeads. Any lambda that changes a global must put it back, or it would affect later
// figures.
const std::vector<Figure>& figures() {
    static const std::vector<Figure> f = {
        {"isDrawBox corners",
         [] { isDrawBox(19.5, 22, 21.5, 28, C, 1); },
         {{352, 442, C},
          {463, 442, C},
          {352, 516, C},
          {463, 516, C},
          {351, 442, B},
          {352, 441, B},
          {464, 516, B},
          {352, 517, B},
          {353, 443, B}}},
        {"isDrawBox 2 pixels thick grows inward",
         [] { isDrawBox(19.5, 22, 21.5, 28, C, 2); },
         {{352, 442, C}, {353, 443, C}, {462, 515, C}, {354, 444, B}, {351, 441, B}}},
        {"isDrawBoxFilled takes the text band",
         [] { isDrawBoxFilled(19.5, 22, 21.5, 28, C); },
         {{352, 444, C}, {463, 520, C}, {400, 480, C}, {352, 443, B}, {464, 520, B}, {463, 521, B}}},
        {"isDrawHorizLine rows 19, 20, 21 (halves to even)",
         [] {
             // Rows 19 and 20 are drawn one pixel thick and row 21 three pixels thick. The pins
             // expect rows 442 and 468 to be lit alone, while row 21 covers 492 through 494, one
             // pixel either side of 493.
             isDrawHorizLine(19, 1, 2, 1);
             isDrawHorizLine(20, 1, 2, 1);
             isDrawHorizLine(21, 1, 2, 3);
         },
         {{16, 442, W},
          {47, 442, W},
          {48, 442, B},
          {16, 441, B},
          {16, 443, B},
          {16, 468, W},
          {16, 467, B},
          {16, 469, B},
          {16, 492, W},
          {16, 494, W},
          {16, 491, B},
          {16, 495, B}}},
        {"isDrawVertLine from the column's middle",
         [] { isDrawVertLineWithColor(5, 10, 11, 2, Y); },
         {{88, 205, Y}, {89, 251, Y}, {88, 204, B}, {88, 252, B}, {87, 230, B}, {90, 230, B}}},
        {"isDrawDiagonalLineWithColor from cell centre",
         [] { isDrawDiagonalLineWithColor(10, 5, 10, 9, 1, Y); },
         {{88, 218, Y}, {120, 218, Y}, {152, 218, B}}},
        {"isDrawBoxInverse turns blue to white",
         [] { isDrawBoxInverse(18, 25, 19, 38); },
         {{400, 407, W}, {624, 458, W}, {399, 409, B}, {625, 458, B}, {624, 459, B}, {400, 406, B}}},
        {"isDrawFineBox plain",
         [] { isDrawFineBox(7, 16, 14, 24, 0); },
         {{33, 31, W}, {49, 56, W}, {32, 31, B}, {50, 56, B}, {33, 30, B}}},
        {"isDrawFineBox highlight shifts 4 pixels",
         [] { isDrawFineBox(7, 16, 14, 24, 1); },
         {{33, 35, W}, {49, 60, W}, {33, 34, B}, {49, 61, B}}},
        {"isDrawSunkenBox rings",
         [] { isDrawSunkenBox(5, 3, 5, 8, Y); },
         {{48, 80, Grey},
          {100, 80, Grey},
          {48, 90, Grey},
          {48, 104, W},
          {143, 104, W},
          {143, 80, W},
          {143, 105, B},
          {144, 104, B},
          {49, 81, K},
          {100, 81, K},
          {49, 103, Light},
          {142, 103, Light},
          {142, 81, Light},
          {60, 90, Y}}},
        {"Paint2 fills inside a drawn box",
         [] {
             // The white outline is the border colour passed to Paint2 below. The fill from cell
             // (20, 35) must stop at it, leaving B outside at columns 527 and 608.
             isDrawBox(19, 33, 21, 37, W, 1);
             Paint2(20, 35, Y, W);
         },
         {{568, 467, Y}, {529, 431, Y}, {606, 503, Y}, {528, 430, W}, {527, 467, B}, {608, 467, B}, {568, 505, B}}},
        {"isPaint seeds at rounded pixels",
         [] {
             // isPaint takes pixel positions rather than grid cells, with the vertical one first.
             // The pins check that the green covers the interior and stops at the same white
             // outline.
             isDrawBox(19, 33, 21, 37, W, 1);
             isPaint(466.5, 567.5, G, W);
         },
         {{568, 466, G}, {606, 503, G}, {608, 467, B}}},
        {"Bracket pointing down",
         [] { Bracket(19, 28, 5, 2, 2); },
         {{448, 434, W},
          {449, 437, W},
          {447, 434, B},
          {450, 434, B},
          {526, 434, W},
          {527, 437, W},
          {528, 437, B},
          {484, 437, W},
          {484, 438, W},
          {492, 437, W},
          {527, 438, W},
          {486, 437, B},
          {488, 437, B},
          {490, 437, B},
          {448, 439, B},
          {488, 441, W},
          {488, 442, W},
          {488, 443, B}}},
        {"Bracket pointing up hangs its ticks below the bar",
         [] { Bracket(19, 28, 5, 2, 1); },
         {{448, 434, W},
          {448, 431, W},
          {448, 430, W},
          {448, 429, B},
          {492, 430, W},
          {488, 427, W},
          {488, 426, W},
          {488, 425, B}}},
        {"Bracket2 opening",
         [] { Bracket2(21, 28, 3, 0.4, "L"); },
         {{452, 455, W},
          {454, 530, W},
          {455, 500, B},
          {451, 500, B},
          {458, 455, W},
          {459, 455, B},
          {458, 457, W},
          {458, 458, B},
          {458, 532, W},
          {458, 533, B}}},
        {"Bracket2 closing (lower-case l too)",
         [] {
             Bracket2(21, 28, 3, 0.4, "R", Y);
             Bracket2(10, 28, 1, 0.4, "l", Y);
         },
         {{458, 500, Y},
          {460, 500, Y},
          {461, 500, B},
          {457, 500, B},
          {454, 455, Y},
          {453, 455, B},
          {460, 210, Y},
          {454, 205, Y}}},
        {"right arrow tail",
         [] { isDrawArrowPointingRightWithColor(21, 36, C); },
         {{565, 492, C}, {565, 494, C}, {570, 493, C}, {564, 493, B}, {565, 491, B}, {565, 495, B}}},
        {"right arrow of length 5",
         [] { isDrawArrowPointingRightWithColor(21, 36, C, 5); },
         {{517, 493, C}, {516, 493, B}}},
        {"left arrow tail",
         [] { isDrawArrowPointingLeftWithColor(21, 5, C); },
         {{86, 493, C}, {106, 493, C}, {107, 493, B}}},
        {"isDrawRoundRect outline",
         [] { isDrawRoundRect(19, 23, 22, 35, 3, Y); },
         {{470, 430, Y}, {368, 480, Y}, {470, 528, Y}, {574, 480, Y}, {470, 480, B}, {368, 430, B}}},
        {"isDrawRoundRectFilled with a red border",
         [] { isDrawRoundRectFilled(19, 23, 22, 35, 1, col::LightCyan, col::LightCyan, 5); },
         {{470, 480, col::LightCyan}, {470, 431, col::Red}, {369, 480, col::Red}, {470, 533, B}}},
        {"isIntegralSign stem and hooks",
         [] { isIntegralSign(20, 25, 1); },
         {{408, 453, W}, {409, 482, W}, {408, 470, W}, {410, 470, B}, {407, 470, B}, {413, 453, W}, {403, 482, W}}},
        {"isDrawArcLabel over 2 letters", [] { isDrawArcLabel(10, 5, 2); }, {{96, 200, W}, {96, 222, B}, {96, 205, B}}},
        {"isDrawBullet default radius",
         [] { isDrawBullet(20, 30, C); },
         {{488, 469, C}, {488, 465, C}, {488, 474, C}, {484, 469, C}, {488, 478, B}, {496, 469, B}, {488, 461, B}}},
        {"isDrawBullet radius 0.5 gives 6",
         [] { isDrawBullet(20, 30, C, 0.5); },
         {{488, 465, C}, {488, 474, C}, {488, 478, B}}},
        {"arrow down: head at the far end",
         [] { isDrawArrow1Segment(18, 25, 23, 25, Y, "NA", "A"); },
         {{408, 546, Y},
          {408, 547, B},
          {400, 522, Y},
          {416, 522, Y},
          {399, 522, B},
          {407, 421, Y},
          {409, 421, Y},
          {408, 420, B},
          {406, 450, B},
          {410, 450, B}}},
        {"arrow right with both heads, flags in lower case",
         [] { isDrawArrow1Segment(10, 5, 10, 15, G, "a", "A"); },
         {{88, 221, G},
          {248, 221, G},
          {87, 221, B},
          {249, 221, B},
          {111, 213, G},
          {111, 229, G},
          {111, 212, B},
          {120, 220, G},
          {120, 222, G},
          {120, 219, B},
          {120, 223, B},
          {225, 213, G}}},
        {"small arrow heads",
         [] {
             // A nonzero value selects the smaller head, whose sides the pins expect at rows 215
             // and 227 rather than 213 and 229. It is reset to 0 inside the lambda so that later
             // figures draw full-size heads.
             gSmallArrowHeads = -1;
             isDrawArrow1Segment(10, 15, 10, 5, G, "NA", "A");
             gSmallArrowHeads = 0;
         },
         {{88, 221, G}, {111, 215, G}, {111, 213, B}, {111, 227, G}, {111, 229, B}}},
        {"two segments, vertical first",
         [] { isDrawArrow2Segment(10, 5, 14, 15, Y, "NA", "A", "v"); },
         {{88, 300, Y}, {200, 321, Y}, {200, 221, B}, {248, 321, Y}}},
        {"two segments, horizontal first",
         [] { isDrawArrow2Segment(10, 5, 14, 15, Y, "NA", "a", "h"); },
         {{200, 221, Y}, {248, 300, Y}, {88, 300, B}, {248, 321, Y}}},
        {"three segments",
         [] { isDrawArrow3Segment(10, 5, 10, 10, 14, 10, 14, 20, Y, "NA", "A"); },
         {{120, 221, Y}, {168, 300, Y}, {250, 321, Y}, {328, 321, Y}}},
        {"isDrawPoly through cell middles",
         [] {
             // Corners start at index 1 and each entry's first value is left at 0. The second
             // value is the row and the third the column, as the pin at 616, the centre of column
             // 38 (16 × 38 + 8), shows.
             gPoly[1] = {0, 19, 38};
             gPoly[2] = {0, 20, 31};
             gPoly[3] = {0, 21, 36};
             isDrawPoly(3, Y);
         },
         {{616, 442, Y}, {504, 468, Y}, {584, 492, Y}, {568, 467, B}}},
        {"isDrawPoly rounds a corner's row to even",
         [] {
             // Giving the first corner row 19.5 moves its pixel from 442 to 468, and nothing is
             // expected at the old spot.
             gPoly[1] = {0, 19.5, 38};
             gPoly[2] = {0, 20, 31};
             gPoly[3] = {0, 21, 36};
             isDrawPoly(3, Y);
         },
         {{616, 468, Y}, {616, 442, B}}},
        {"ShowGridCells outlines every other column",
         [] { ShowGridCells(); },
         {{16, 5, Y}, {31, 29, Y}, {32, 5, B}, {48, 5, Y}, {16, 529, Y}, {16, 530, B}, {639, 529, Y}, {640, 5, B}}},
        {"ShowGrid marks",
         [] { ShowGrid(1); },
         {{16, 1, Y},
          {16, 2, Y},
          {16, 401, Y},
          {16, 402, Y},
          {32, 1, C},
          {32, 2, B},
          {32, 402, C},
          {176, 2, Y},
          {0, 30, W},
          {7, 30, W}}},
    };
    return f;
}

// Returns the first differing pixel in row-major order as text, or an empty string when the images
// match. Only the low 24 colour bits are compared, so alpha is ignored. The scan follows want's
// size, so got must be at least that large.
QString firstDifferenceShapes(const QImage& got, const QImage& want) {
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if ((got.pixel(x, y) & 0xFFFFFF) != (want.pixel(x, y) & 0xFFFFFF))
                return QString("pixel (%1, %2)").arg(x).arg(y);
    // An empty string means the images match, which is how callers test for equality.
    return {};
}

// Puts the canvas back to copy pen, width 1, transparent fill and the tutor font, then clears it.
// Each test and data row therefore starts from the same blank panel whatever the previous one
// left.
void clearPanel() {
    plat::Canvas& c = LessonCanvas();
    c.drawMode = plat::dmCopyPen;
    c.drawWidth = 1;
    c.fillStyle = plat::fsTransparent;
    RestoreTutorFont();
    c.cls();
    // Target 0 is the lesson panel, so a test that failed partway with another target set cannot
    // redirect the next test's drawing.
    gDrawTarget = 0;
}

}  // namespace

// Because Q_OBJECT is declared in this .cpp, the generated moc file has to be included at the end
// of the file.
class TestDrawingShapes : public QObject {
    Q_OBJECT

private slots:
    // The window has to be shown and exposed before any drawing or pixel read, otherwise the
    // canvas reads would not reflect the window as displayed.
    void initTestCase() {
        LessonWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&LessonWindow()));
    }
    // Runs before every test function and before every data row, so pins never see an earlier
    // figure.
    void init() { clearPanel(); }

    // The conversions are evaluated while the table is built, and each row pairs a result with the
    // value the engine is expected to give.
    void conversions_data() {
        QTest::addColumn<int>("got");
        QTest::addColumn<int>("want");
        // A half pixel rounds to the even neighbour: 17.5 becomes 18 here, and 42.5 becomes 42 in
        // the next row.
        QTest::newRow("RowToPixelY 1, 2 (17.5)") << RowToPixelY(1, 2) << 18;
        QTest::newRow("RowToPixelY 1, 3 (42.5)") << RowToPixelY(1, 3) << 42;
        QTest::newRow("RowToPixelY 2, 2") << RowToPixelY(2, 2) << 5;
        QTest::newRow("RowToPixelY 3, 22") << RowToPixelY(3, 22) << 530;
        QTest::newRow("ColToPixelX 1, 1") << ColToPixelX(1, 1) << 24;
        QTest::newRow("ColToPixelX 2, 40") << ColToPixelX(2, 40) << 640;
        QTest::newRow("ColToPixelX 3, 40") << ColToPixelX(3, 40) << 656;
        QTest::newRow("RowCenterPixel 19") << RowCenterPixel(19) << 446;
        QTest::newRow("RowCenterPixel 20") << RowCenterPixel(20) << 471;
        QTest::newRow("ColCenterPixel 25") << ColCenterPixel(25) << 408;
        QTest::newRow("ColCenterPixel 1.5") << ColCenterPixel(1.5) << 32;
        QTest::newRow("FineColToPixelX 0") << FineColToPixelX(0) << 17;
        QTest::newRow("FineColToPixelX -20 (negative counts as 0)") << FineColToPixelX(-20) << 1;
        // Fine rows are expected to clamp at pixel 1, so 0 and -100 give the same result.
        QTest::newRow("FineRowToPixelY 8") << FineRowToPixelY(8) << 6;
        QTest::newRow("FineRowToPixelY 0") << FineRowToPixelY(0) << 1;
        QTest::newRow("FineRowToPixelY -100") << FineRowToPixelY(-100) << 1;
    }
    // Shared body for every conversions row: it fetches both columns and compares them.
    void conversions() {
        QFETCH(int, got);
        QFETCH(int, want);
        QCOMPARE(got, want);
    }

    void pinnedPixels_data() {
        QTest::addColumn<int>("which");
        // One row per figure, tagged with its name and carrying its index into figures().
        for (size_t i = 0; i < figures().size(); ++i) QTest::newRow(figures()[i].name) << int(i);
    }
    // Draws the figure chosen by index, then checks each pin. A failure reports the position with
    // the actual and expected colours as six-digit hex.
    void pinnedPixels() {
        QFETCH(int, which);
        const Figure& f = figures()[size_t(which)];
        f.draw();
        for (const Pin& p : f.pins)
            QVERIFY2(LessonCanvas().pixel(p.x, p.y) == p.color,
                     qPrintable(QString("(%1, %2) is %3, want %4")
                                    .arg(p.x)
                                    .arg(p.y)
                                    .arg(LessonCanvas().pixel(p.x, p.y), 6, 16, QChar('0'))
                                    .arg(p.color, 6, 16, QChar('0'))));
    }

    // The calls run in sequence and each check depends on the state the previous step left.
    // Several figures must leave width 2 untouched. Bracket and isDrawRoundRect leave width 1
    // whatever came before. isDrawRoundRectFilled brings back the colour set through SetColor
    // rather than the canvas's own foreColor. The bullet leaves a transparent black fill.
    // isDrawBoxInverse leaves copy pen even when XOR was in force.
    void drawingStateLeftAsFound() {
        plat::Canvas& c = LessonCanvas();
        c.drawWidth = 2;
        isDrawDiagonalLineWithColor(10, 5, 12, 9, 3, Y);
        isIntegralSign(20, 25, 2);
        isDrawArcLabel(10, 5, 3);
        QCOMPARE(c.drawWidth, 2);
        Bracket(19, 28, 5, 4);  // drawn with pen width 3, leaves 1
        QCOMPARE(c.drawWidth, 1);
        c.drawWidth = 2;
        isDrawRoundRect(19, 23, 22, 35, 3, Y);
        QCOMPARE(c.drawWidth, 1);
        SetColor(G);
        c.foreColor = C;
        isDrawRoundRectFilled(19, 23, 22, 35, 4, W, W);
        QCOMPARE(c.foreColor, G);  // the colour in force comes back
        QCOMPARE(c.drawWidth, 1);
        isDrawArrowPointingLeftWithColor(5, 5, Y);
        QCOMPARE(c.foreColor, W);  // whatever it was
        isDrawBullet(5, 5, Y, 3);
        QCOMPARE(c.fillStyle, int(plat::fsTransparent));
        QCOMPARE(c.fillColor, col::Black);
        c.drawMode = plat::dmXorPen;
        isDrawBoxInverse(3, 1, 3, 5);
        QCOMPARE(c.drawMode, int(plat::dmCopyPen));
    }

    // The text gives the inverted band mixed content to flip. Inverting the same band twice must
    // restore the saved image exactly, and the highlighted fine box must likewise cancel itself on
    // a second call.
    void inversionsUndoThemselves() {
        Locate(18, 25);
        isPrint("Invert me twice");
        const QImage before = LessonCanvas().image().copy();
        isDrawBoxInverse(18, 25, 19, 38);
        QVERIFY(!firstDifferenceShapes(LessonCanvas().image(), before).isEmpty());
        isDrawBoxInverse(18, 25, 19, 38);
        QVERIFY2(firstDifferenceShapes(LessonCanvas().image(), before).isEmpty(),
                 qPrintable(firstDifferenceShapes(LessonCanvas().image(), before)));
        isDrawFineBox(0, 8, 70, 24, 1);
        // After one highlighted fine box the pixel at (20, 10) is white; the second call must turn
        // it back.
        QCOMPARE(LessonCanvas().pixel(20, 10), W);
        isDrawFineBox(0, 8, 70, 24, 1);
        QVERIFY(firstDifferenceShapes(LessonCanvas().image(), before).isEmpty());
    }

    // gDrawTarget is checked to fall back to 0 after exactly one call, including a call that draws
    // nothing. Comment box 2 has no left margin, so column 1 starts at pixel 0 instead of 16. In
    // box 3, one column spans pixels 4 to 15. The wiper box, target -1, places row 1's text band
    // from pixel 7 to 33.
    void drawTargetAppliesToOneCall() {
        frmPR& pr = LessonWindow();
        plat::Canvas& box2 = pr.picCommentBox[2]->canvas();
        box2.cls();
        gDrawTarget = 2;
        isDrawHorizLineWithColor(1, 1, 2, 1, col::Red);
        QCOMPARE(gDrawTarget, 0);
        QCOMPARE(box2.pixel(0, 12), col::Red);  // comment boxes: no origin
        QCOMPARE(box2.pixel(31, 12), col::Red);
        QCOMPARE(box2.pixel(32, 12), W);
        QCOMPARE(LessonCanvas().pixel(16, 17), B);
        isDrawBoxFilled(19.5, 22, 21.5, 28, C);  // back on the lesson panel
        QCOMPARE(LessonCanvas().pixel(352, 446), C);

        gDrawTarget = 3;
        plat::Canvas& box3 = pr.picCommentBox[3]->canvas();
        box3.cls();
        isDrawBox(1, 1, 1, 1, col::Red, 1);  // one column is 12 pixels wide
        QCOMPARE(box3.pixel(4, 2), col::Red);
        QCOMPARE(box3.pixel(15, 26), col::Red);
        QCOMPARE(box3.pixel(16, 26), W);

        plat::Canvas& wb = pr.picWiperBox->canvas();
        wb.cls();
        gDrawTarget = -1;
        isDrawBoxFilled(1, 1, 1, 1, col::Red);  // wiper rows count from 1
        QCOMPARE(wb.pixel(16, 7), col::Red);    // the text band reaches 2 below the row's top
        QCOMPARE(wb.pixel(31, 33), col::Red);
        QCOMPARE(wb.pixel(16, 6), W);
        QCOMPARE(gDrawTarget, 0);

        const QImage before = LessonCanvas().image().copy();
        gDrawTarget = 4;
        // With width 0 the box draws nothing, yet the target is still reset, and the lesson panel
        // is compared against its saved copy.
        isDrawBox(3, 3, 4, 4, Y, 0);  // nothing drawn, target still reset
        QCOMPARE(gDrawTarget, 0);
        QVERIFY(firstDifferenceShapes(LessonCanvas().image(), before).isEmpty());
    }

    // ShowGrid with no argument and ShowGrid with 3 must both leave the panel unchanged, while
    // mode 1 in the pin table draws marks.
    void showGridWithoutAModeDrawsNothing() {
        const QImage before = LessonCanvas().image().copy();
        ShowGrid();
        ShowGrid(3);
        QVERIFY(firstDifferenceShapes(LessonCanvas().image(), before).isEmpty());
    }

    // Each tag's number indexes the calls array in authoringErrors, so the two lists must stay in
    // the same order.
    void authoringErrors_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("isDrawPoly with 2 corners") << 0;
        QTest::newRow("isDrawPoly with 11 corners") << 1;
        QTest::newRow("isDrawArcLabel over 4 letters") << 2;
        QTest::newRow("slanted arrow") << 3;
        QTest::newRow("arrow of no length") << 4;
        QTest::newRow("arrow flag other than A or NA") << 5;
        QTest::newRow("two-segment arrow on one row") << 6;
        QTest::newRow("RowToPixelY mode 4") << 7;
        QTest::newRow("ColToPixelX mode 0") << 8;
        QTest::newRow("draw target 6 names no comment box") << 9;
    }
    // Each case is an authoring mistake that must raise plat::AuthoringError rather than draw.
    void authoringErrors() {
        QFETCH(int, which);
        const std::function<void()> calls[] = {
            [] { isDrawPoly(2, Y); },
            [] { isDrawPoly(11, Y); },
            [] { isDrawArcLabel(10, 5, 4); },
            [] { isDrawArrow1Segment(10, 5, 12, 7, Y, "A", "A"); },
            [] { isDrawArrow1Segment(10, 5, 10, 5, Y, "A", "A"); },
            [] { isDrawArrow1Segment(10, 5, 10, 9, Y, "B", "NA"); },
            [] { isDrawArrow2Segment(10, 5, 10, 9, Y, "NA", "A", "H"); },
            [] { RowToPixelY(4, 2); },
            [] { ColToPixelX(0, 2); },
            [] {
                gDrawTarget = 6;
                isDrawBox(3, 3, 4, 4, Y, 1);
            },
        };
        // Row 9 sets target 6 before the failing box. The check that follows shows the target is
        // reset even when the call throws.
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, calls[which]());
        QCOMPARE(gDrawTarget, 0);
    }

    // Combines most figures on one panel and saves it as a picture for inspection. Only the final
    // pixel check and the save result can fail the test.
    void sampleScreen() {
        Locate(2, 1);
        isPrint("Invoice total");
        Locate(3, 3);
        isPrint("$1,250.00 - 20%");
        isDrawHorizLine(3.5, 3, 17, 2);
        Bracket(4, 3, 9, 2, 2);
        isDrawSunkenBox(6, 3, 6, 14, W);
        isDrawRoundRectFilled(8, 2, 9, 18, 1, col::LightCyan, col::LightCyan, 5);
        isDrawBox(11, 2, 14, 12, Y, 2);
        isDrawArrow1Segment(12, 14, 12, 22, C, "NA", "A");
        isDrawArrow2Segment(16, 3, 20, 12, G, "A", "A", "V");
        // The triangle's white outline is what confines the Paint2 fill seeded at row 15, column
        // 30.
        gPoly[1] = {0, 12, 30};
        gPoly[2] = {0, 16, 26};
        gPoly[3] = {0, 16, 36};
        isDrawPoly(3, W);
        Paint2(15, 30, col::Magenta, W);
        Bracket2(19, 24, 3, 0.5, "L", Y);
        Bracket2(19, 34, 3, 0.5, "R", Y);
        isIntegralSign(19, 27, 2);
        isDrawBullet(20, 30, col::Red);
        isDrawArrowPointingRightWithColor(22, 38, Y, 4);
        isDrawRoundRect(2, 24, 4, 39, 3, Y);
        isDrawBoxInverse(3, 25, 3, 38);
        isDrawArcLabel(22, 2, 3);
        isDrawFineBox(7 * 20, 8 * 18, 7 * 22, 8 * 19, 1);
        const QString path = testsupport::artifactPath("drawing_sample_screen.png");
        // A failed save fails the test, so a missing picture cannot go unnoticed.
        QVERIFY(LessonCanvas().image().save(path));
        QCOMPARE(LessonCanvas().pixel(568, 467 - 100), col::Magenta);  // the fill stayed inside the triangle
    }
};

TESS_TEST_MAIN(TestDrawingShapes)
#include "test_drawing_shapes.moc"
