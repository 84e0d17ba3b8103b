// Reference topic 0: experimental screens, the authors' try-out bench. Two
// screens of short samples side by side: colour codes, raised text, special
// characters, print sizes, filled boxes behind text, comment boxes,
// shadowed headings and the wiper box.
#include "authoring/topics.h"

#include "engine/drawing/boxprint.h"
#include "engine/drawing/commentbox.h"
#include "engine/drawing/headings.h"
#include "engine/drawing/lines.h"
#include "engine/surfaces.h"
#include "engine/text/anybox.h"
#include "engine/text/exponent.h"
#include "engine/text/grid.h"
#include "engine/text/nontutor.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wordwrap.h"
#include "platform/color.h"
#include "runner/frmPR.h"

namespace Docs {

namespace {

using namespace plat::colors;

struct Cells {
    double r1, c1, r2, c2;
};

// A panel over its shadow, then a word printed over the panel's colour.
void ShadowedPanel(Cells shadowCells, plat::Color shadow, Cells panelCells, plat::Color panel, double wordRow,
                   double wordCol, plat::Color wordColor) {
    isDrawBoxFilled(shadowCells.r1, shadowCells.c1, shadowCells.r2, shadowCells.c2, shadow);
    isDrawBoxFilled(panelCells.r1, panelCells.c1, panelCells.r2, panelCells.c2, panel);
    SetDontEraseBackground();
    Locate(wordRow, wordCol);
    SetColor(wordColor);
    isPrint("Exponents");
}

void ScreenOne(Frame& f) {
    f.NewScreen();
    Locate(5, 1);
    WordWrap("hello");
    ShowGridCells();
    double x = 0;
    isTextOutInObject(*LessonWindow().picGraph2D[1], "2" + Chr(249) + " " + Chr(133) + "2cos(30" + Chr(216) + ")", x, 0,
                      Black);
    f.Continue();

    Locate(6, 1);
    NonTutorWordWrapSetup("Arial", true, 20, 16, 656, 0);
    NonTutorWordWrap("Hello and \\ywelcome\\z to the x^2^ + y^2^ first tryout of this exciting new SUB.");
    f.Continue();

    picCommentBoxPrepare2(1, 6.3, 2.5, 36, 6, Cyan, Red, 15, 0);
    picCommentBoxShow(1);
    PrintNiceHeading(1, "Rule for a^m^ times a^n^", 1, -1, "", true, false, 14, Black, White, 1, 1);
    PrintNiceHeading(1, "a^m . ^a^n^ = a^m+n^", 2.5, -1, "", true, false, 24, Red, White, 0, 1);
    PrintNiceHeading(1, "for all positive integers m and n", 5, -1, "", true, false, 14, Black, White, 0, 1);
    f.Continue();

    const std::string rule = "a^m^" + Chr(248) + "a^n^ = a^m+n^";
    picCommentBoxPrepare2(1, 5, -1, 36, 5.7, LightCyan, Black, 10, 0);
    picCommentBoxShow(1);
    picCommentBoxLocate(1, 1, 4);
    picCommentBoxSetColor(1, Red);
    picCommentBoxLocate(1, 3.2, 13);
    picCommentBoxisPrintExponentExpression(1, rule, 8);
    picCommentBoxSetColor(1, Black);
    PrintNiceHeading(1, "for all positive integers m and n", 5, -1, "MS Sans Serif", true, false, 14, Black, White, 0,
                     1);
    PrintNiceHeading(1, "Rule For Multiplying Powers", 1, 8, "", true, false, 14, Black, White, 0, 1);
    f.Continue();

    picCommentBoxPrepare2(2, 14, -1, 36, 5.7, Cyan, Red, 15, 0);
    picCommentBoxShow(2);
    PrintNiceHeading(2, "Rule For Multiplying Powers", 1, -1, "", true, false, 14, Black, White, 0, 1);
    picCommentBoxLocate(2, 3.2, 13);
    picCommentBoxisPrintExponentExpression(2, rule, 12);
    PrintNiceHeading(2, "for all positive integers m and n", 5, -1, "", true, false, 14, Black, White, 0, 1);
    f.Continue();

    // The line goes into comment box 2; the target returns to the lesson
    // window by itself.
    gDrawTarget = 2;
    isDrawHorizLineWithColor(5, 1, 10, 2, Black);
    f.Continue();

    ShadowedPanel({6.1, 20.15, 10.8, 35.15}, Grey, {6, 20, 10.7, 35}, PaleCyan, 8, 24, Blue);
    f.Continue();
    ShadowedPanel({6.2, 20.2, 10.9, 35.3}, VeryLightGrey, {6, 20, 10.7, 35}, Cyan, 8, 23, Black);
    f.Continue();
    // The word goes to row 8, not into the new panel.
    ShadowedPanel({16.1, 1.15, 20.8, 15.15}, Cyan, {16, 1, 20.7, 15}, VeryLightGrey, 8, 4, Black);
    f.Continue();
    ShadowedPanel({16.1, 20.15, 20.8, 35.15}, VeryLightGrey, {16, 20, 20.7, 35}, Cyan, 8, 23, Black);
    f.Continue();

    // The box is printed before it is shown.
    picCommentBoxPrepare2(1, 3, 1, 15, 6, LightYellow, Blue, 12, 0);
    picCommentBoxWordWrap(1, "The \\rPythagorean Theorem\\z states the following: " + Chr(13) + "a" + Chr(145) +
                                 " + b" + Chr(145) + " = c" + Chr(145));
    picCommentBoxShow(1);
    f.Continue();

    picCommentBoxPrepare2(2, 10, 5, 20, 6, LightYellow, Blue, 12, 0);
    picCommentBoxLocate(2, 1, 3);
    picCommentBoxWordWrap(2,
                          std::string("Let's see how it looks at this size when we have exponents a^m^a^n^ = a^m+n^ ") +
                              "such as in this case");
    picCommentBoxShow(2);
    f.Continue();

    // The same four characters by the window's own print (the font's
    // glyphs) and by the engine's printer (its own glyphs).
    const std::string specials = Chr(130) + " " + Chr(141) + " " + Chr(248) + " " + Chr(249);
    plat::Canvas& panel = LessonWindow().pnlLesson->canvas();
    panel.currentX = 12;
    panel.currentY = 20;
    panel.print(specials);
    Locate(5, 1);
    isPrint(specials);
    f.Continue();
}

void ScreenTwo(Frame& f) {
    f.NewScreen();
    isDrawBoxFilled(5, 10, 12, 30, LightGrey);
    SetDontEraseBackground();
    Locate(6, 15);
    isColorPrint("Exponents", Red);
    Locate(8, 15);
    isColorPrint("Exponents", Blue);
    Locate(10, 15);
    isColorPrint("Exponents", Black);
    f.Continue();

    const std::string rule = "x^a^ " + Chr(248) + " x^b^ = x^a+b^";
    // Eleven lines at this size need a fifth of a row more than eight rows.
    picCommentBoxPrepare2(1, 5, 15, 20, 8.2, LightYellow, Blue, 15, 0);
    picCommentBoxShow(1);
    picCommentBoxLocate(1, 2, 1);
    picCommentBoxisPrintExponentExpression(1, rule, 12);
    f.Continue();
    picCommentBoxLocate(1, 4, 1);
    picCommentBoxisPrintExponentExpression(1, rule, 10);
    f.Continue();
    picCommentBoxLocate(1, 6, 1);
    picCommentBoxisPrintExponentExpression(1, rule, 8);
    f.Continue();

    picCommentBoxisPrint(1, "Line 2");
    picCommentBoxisPrints(1, "x");
    picCommentBoxisPrintExponent1(1, "2", int(gpicCommentBoxPrintInfo[1][10]));
    picCommentBoxisPrint(1, "=2");
    picCommentBoxWordWrap(1,
                          "We have seen that \\r" + rule + "\\z is a very nice rule and we should try to remember it.");
    f.Continue();

    // The wiper box stands below everything this screen prints in the
    // lesson window, so that the rule in the box and the same rule in the
    // window are both seen.
    wbPrepare(18, 36, 4.5, White, Black);
    wbShow();
    wbLocate(1, 1);
    wbWordWrap("Exponents Rule: " + rule);
    f.Continue();
    const std::string powerRule = "\\rPower Rule\\z: x^a^" + Chr(248) + "x^b^ = x^a+b^";
    wbSkipLines();
    wbWordWrap(powerRule);
    f.Continue();

    Locate(3, 1);
    WordWrap(powerRule);
    f.Continue();
    WordWrap("3 " + Chr(141) + " 4 + 5");
    f.Continue();
    WordWrap("A sample sentence of sixty characters that wraps at the end.");
    f.Continue();
    WordWrap("Exponents Rule: " + rule);
    f.Continue();

    SkipLines();
    SkipLines();
    isPrintExponentExpression("Exponents Rule: " + rule, 12);
    f.Continue();
    isPrint("");
    WordWrap("a");
    f.Continue();

    // The same special characters at three print sizes.
    const std::string chars = "a" + Chr(141) + "x" + Chr(248) + "y" + Chr(130) + "z" + Chr(249);
    picCommentBoxPrepare2(1, 5, 25, 15, 6, LightYellow, Blue, 12, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, chars + "hello sir yes how are you today");
    f.Continue();
    picCommentBoxPrepare2(2, 5, 1, 15, 6, LightYellow, Blue, 10, 0);
    picCommentBoxShow(2);
    picCommentBoxWordWrap(2, chars + "a");
    f.Continue();
    picCommentBoxPrepare2(3, 12, 1, 15, 6, LightYellow, Blue, 15, 0);
    picCommentBoxShow(3);
    picCommentBoxWordWrap(3, chars);
    f.Continue();

    Locate(3, 10);
    isPrintExponentExpression("x^a^" + Chr(248) + "x^b^ = x^a+b^", 12);
    f.Continue();

    // The rule built piece by piece in the wiper box.
    isDrawBoxFilled(5.2, 10.3, 8.2, 30.3, LightGrey);
    isDrawBoxFilled(5, 10, 7, 30, VeryLightGrey);
    wbPrepare(18, 31, 4, White, Black);
    wbShow();
    wbLocate(3, 10);
    wbSetColor(Red);
    wbWordWraps("x");
    wbisPrintExponent1("a", 12);
    wbWordWraps(Chr(248) + "x");
    wbisPrintExponent1("b", 12);
    wbWordWraps(" = x");
    wbisPrintExponent1("a+b", 12);
    f.Continue();

    // The cell outlines; the menu's new screen clears them at once.
    ShowGrid(2);
}

}  // namespace

TopicEnd Topic00ExperimentalScreens(Frame& f) {
    ScreenOne(f);
    ScreenTwo(f);
    return TopicEnd::BackToMenu;
}

}  // namespace Docs
