// Reference topic 6: comment boxes as a way of showing comments. The old
// way (free drawing on a box through gCtrl), the heading box and the
// word-wrapping box printer that replace it, their pros and cons, the
// tighter box of picCommentBoxWordWrap0, and the box printer's routines.
// Every demonstration runs live and is followed by its listing.
#include <vector>

#include "authoring/topics.h"

#include "engine/drawing/boxprint.h"
#include "engine/drawing/commentbox.h"
#include "engine/drawing/figures.h"
#include "engine/drawing/headings.h"
#include "engine/drawing/lines.h"
#include "engine/drawing/moves.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/wordwrap.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/picturebox.h"

namespace Docs {

namespace {

using namespace plat::colors;

// Shared by TitleBar and Screen7; its 40 characters are the length passed along with it.
const std::string kTitle = "Using picCommentBox() - to show comments";

// Every screen except the last uses this, so its first text starts after the skipped lines below
// the title bar.
void TitleBar(Frame& f) {
    f.TitleBar(kTitle, 40);
    SkipLines();
}

// Rebuilt on each call and used by the live boxes on screens 3, 5 and 6; the \r and \z codes
// colour the theorem's name, and Chr(13) starts a new line before the equation, whose three terms
// are each followed by Chr(145).
std::string TheoremText() {
    return "The \\rPythagorean Theorem\\z states the following: " + Chr(13) + "a" + Chr(145) + " + b" + Chr(145) +
           " = c" + Chr(145);
}

// The theorem text as a listing line: slashes stand where the live text has
// backslashes, so the box shows the colour codes instead of obeying them.
const std::string kTheoremListing = "ps$ = " + Quoted("The /rPythagorean Theorem/z states the following: ") +
                                    " + Chr$(13) + " + Quoted("a") + " + Chr$(145) + " + Quoted(" + b") +
                                    " + Chr$(145) + " + Quoted(" = c") + " + Chr$(145)";

// The old way: a not-equal sign and two words drawn and printed on comment
// box 1 through the global control reference.
void DrawThroughCtrl() {
    // Unlike the Prepare2 calls elsewhere, this call names a font, MS Sans Serif, with bold and
    // italic flags and size 12.
    picCommentBoxPrepare1(1, 15, 1, 11.5, 3.5, White, Black, "MS Sans Serif", true, false, 12);
    // Everything drawn below goes to box 1 through gCtrl, which must point at a picture box
    // because the next line casts it to reach the canvas.
    gCtrl = picCommentBoxTarget(1);
    plat::Canvas& c = static_cast<plat::PictureBox*>(gCtrl)->canvas();
    // Two filled thin bars form an equals sign, and the thicker diagonal drawn next crosses them.
    c.line(20, 10, 35, 11, Red, plat::LineKind::FilledBox);
    c.line(20, 14, 35, 15, Red, plat::LineKind::FilledBox);
    c.drawWidth = 2;
    c.line(20, 20, 35, 6, Red);
    // drawWidth stays set on the canvas, so it goes back to 1 before anything else is drawn.
    c.drawWidth = 1;
    // Each print starts at currentX and currentY, so both are set before it: "means" goes to the
    // right of the sign, and the quoted phrase lower down at the left.
    c.currentX = 45;
    c.currentY = 5;
    c.print("means");
    c.currentX = 2;
    c.currentY = 30;
    c.print("\"is not equal to\"");
    // Shown only after all the drawing on the prepared box is done.
    picCommentBoxShow(1);
}

void Screen1(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    WordWrap("One of the controls we can use to show comments is \\cpicCommentBox()\\z.");
    f.Continue();
    SkipLines();
    WordWrap("Until recently i had no SUBs to make \\cpicCommentBox()\\z easy to use, so every box took a lot of "
             "work.");
    f.Continue();
    SkipLines();
    WordWrap("Here's one of the ways i originally used \\cpicCommentBox()\\z:");
    DrawThroughCtrl();
    f.Continue();
    // The wipe and the move use the same ten rows: moving box 1 by -10 and 25 takes it from row
    // 15, column 1 up beside the text, which is wrapped to 22 columns at row 5.
    WipeAndErase("U", 14, 10, 50);
    picCommentBoxMove(1, -10, 25, "V", 50);
    Locate(5, 1);
    WordWrapNarrow("It took quite a bit of code to do it.  See the box below.", 22);
    f.Continue();
    picCommentBoxPrepare2(2, 10, 0.5, 40, 12, Cyan, Black, 11, 0);
    picCommentBoxShow(2);
    // Fourteen listing lines, one for each step of DrawThroughCtrl, written into box 2.
    for (const std::string& line :
         {"picCommentBoxPrepare1 1, 15, 1, 11.5, 3.5, vbWhite, vbBlack, " + Quoted("MS Sans Serif") +
              ", True, False, 12",
          std::string("Set gCtrl = frmPR.picCommentBox(1)"), std::string("gCtrl.Line (20, 10)-(35, 11), vbRed, BF"),
          std::string("gCtrl.Line (20, 14)-(35, 15), vbRed, BF"), std::string("gCtrl.DrawWidth = 2"),
          std::string("gCtrl.Line (20, 20)-(35, 6), vbRed"), std::string("gCtrl.DrawWidth = 1"),
          std::string("gCtrl.CurrentX = 45"), std::string("gCtrl.CurrentY = 5"), "gCtrl.Print " + Quoted("means"),
          std::string("gCtrl.CurrentX = 2"), std::string("gCtrl.CurrentY = 30"),
          "gCtrl.Print QT$ + " + Quoted("is not equal to") + " + QT$", std::string("picCommentBoxShow 1")})
        picCommentBoxWordWrap(2, line);
    f.Continue();
}

void Screen2(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    WordWrap("Sometimes i'll have to write a lot of code to get the right look for a particular comment box.");
    f.Continue();
    SkipLines();
    WordWrap("But now i have 2 ways to simplify using \\cpicCommentBox()\\z.");
    f.Continue();
    SkipLines();
    WordWrap("One is for creating a nice looking one line heading, with or without shadows, like this:");
    f.Continue();
    // The heading box of topic 4, here at row 16 and centred.
    picCommentBoxWithNiceHeadingPrepare(1, Cyan, "Solving Equations", 16, -1, "", true, false, 24, Black, White, 2, 8,
                                        8);
    picCommentBoxWithNiceHeadingShow(1);
    f.Continue();
    Locate(19.5, 1);
    WordWrap("We covered this use of \\cpicCommentBox()\\z in a previous topic.");
    f.Continue();
}

void Screen3(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    WordWrapNarrow("Here's an illustration of the other way i have to use \\cpicCommentBox()\\z.", 22);
    // Box 1 sits at row 5 and column 25; the text before it is wrapped to 22 columns so the two
    // don't overlap.
    picCommentBoxPrepare2(1, 5, 25, 15, 6, LightYellow, Blue, 12, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, TheoremText());
    f.Continue();
    Locate(12, 1);
    WordWrap("Here's the code that produced the comment box:");
    picCommentBoxPrepare2(2, 15, 0.5, 40, 7, Cyan, Black, 11, 0);
    picCommentBoxShow(2);
    picCommentBoxWordWrapIndent(2, "picCommentBoxPrepare2 1, 5, 25, 15, 6, RGB(255, 255, 224), vbBlue, 12, 0", 3);
    picCommentBoxWordWrap(2, "picCommentBoxShow 1");
    picCommentBoxWordWrapIndent(2, kTheoremListing, 3);
    picCommentBoxWordWrap(2, "picCommentBoxWordWrap 1, ps$");
    f.Continue();
}

void Screen4(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    WordWrap("The SUBs that allow me to do multi-line printing to \\cpicCommentBox()\\z have these pros/cons:");
    f.Continue();
    // One bullet per entry: cyan bullets mark the pros and yellow the con, and each entry waits
    // for Continue before the next one appears.
    struct Item {
        double row;
        plat::Color bullet;
        const char* text;
    };
    const Item items[] = {
        {10, Cyan,
         "Pro: Good control over formatting; i can have embedded color codes, just like i do when using "
         "\\cSub WordWrap\\z in the lesson window."},
        {14.5, Cyan,
         "Pro: i have to use the Tutor font, so i can display special characters, and i can specify a font size "
         "from 9-15."},
        {18, Cyan,
         "Pro: i could do drawing in the box if i needed to, although i don't have any SUBS to help me with that."},
        {21.5, Yellow, "Con: The SUBs are only set up to use the Tutor font."},
    };
    for (const Item& item : items) {
        isDrawBullet(item.row, 1, item.bullet);
        Locate(item.row, 3);
        WordWrapIndent(item.text, 3);
        f.Continue();
    }
}

void Screen5(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    PrintNiceHeading(0, "Extra! Extra!", 5, 1, "", true, false, 24, Yellow, Yellow, 0, 0);
    Locate(7.5, 1);
    WordWrap("i thought the box printer was perfect, but now it's even better!");
    f.Continue();
    Locate(10.5, 1);
    WordWrap("Instead of this:");
    // Box 1 is shown first and filled afterwards, so it keeps the size given to Prepare2.
    picCommentBoxPrepare2(1, 10.5, 25, 15, 4.5, LightYellow, Blue, 12, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, TheoremText());
    // Both arrows end at column 23.5, pointing from their captions towards the boxes at column 25.
    isDrawArrow1Segment(10.7, 17.5, 10.7, 23.5, Yellow, "na", "a");
    f.Continue();
    Locate(16, 1);
    WordWrap("We can have this:");
    picCommentBoxPrepare2(2, 16, 25, 15, 6, LightYellow, Blue, 12, 0);
    // Here the text goes in before Show, since picCommentBoxWordWrap0 resizes the box to fit the
    // text, as its entry on the last screen notes.
    picCommentBoxWordWrap0(2, TheoremText());
    picCommentBoxShow(2);
    isDrawArrow1Segment(16.2, 18.5, 16.2, 23.5, Yellow, "na", "a");
    f.Continue();
    Locate(20.5, 1);
    WordWrap("The second one looks better because i've removed the excess space below and to the right of the "
             "text.");
    f.Continue();
}

void Screen6(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    // Both boxes share row 4.7 and differ only in column, height and wrapping routine, so the
    // tighter one can be compared side by side with the plain one.
    picCommentBoxPrepare2(1, 4.7, 1, 15, 4.5, LightYellow, Blue, 12, 0);
    picCommentBoxWordWrap(1, TheoremText());
    picCommentBoxShow(1);
    picCommentBoxPrepare2(2, 4.7, 20, 15, 6, LightYellow, Blue, 12, 0);
    picCommentBoxWordWrap0(2, TheoremText());
    picCommentBoxShow(2);
    f.Continue();
    // The listings give row 5 where the boxes stand at row 4.7.
    Locate(9.2, 1);
    WordWrap("Here's the code for the first box:");
    // Listing boxes 3 and 4 each hold three lines at font size 10 within a height of 4.6.
    picCommentBoxPrepare2(3, 10.4, 0.5, 40, 4.6, Cyan, Black, 10, 0);
    picCommentBoxShow(3);
    picCommentBoxWordWrapIndent(3, "picCommentBoxPrepare2 1, 5, 1, 15, 4.5, RGB(255, 255, 224), vbBlue, 12, 0", 3);
    picCommentBoxWordWrapIndent(3, kTheoremListing, 3);
    picCommentBoxWordWrap(3, "picCommentBoxWordWrap 1, ps$ : picCommentBoxShow 1");
    f.Continue();
    Locate(15, 1);
    WordWrap("Here's the code for the second box:");
    picCommentBoxPrepare2(4, 16.1, 0.5, 40, 4.6, Cyan, Black, 10, 0);
    picCommentBoxShow(4);
    picCommentBoxWordWrapIndent(4, "picCommentBoxPrepare2 2, 5, 20, 15, 6, RGB(255, 255, 224), vbBlue, 12, 0", 3);
    picCommentBoxWordWrapIndent(4, kTheoremListing, 3);
    // The \r code colours the one routine name that differs from the first listing.
    picCommentBoxWordWrap(4, "\\rpicCommentBoxWordWrap0\\z 2, ps$ : picCommentBoxShow 2");
    f.Continue();
    Locate(21, 1);
    WordWrap("Use \\cpicCommentBoxWordWrap0\\z instead of \\cpicCommentBoxWordWrap\\z to achieve the tighter look.");
    f.Continue();
}

void Screen7(Frame& f) {
    f.NewScreen();
    // Only this screen passes a third argument, 2.5, and it skips SkipLines, locating its text
    // directly at row 3.5.
    f.TitleBar(kTitle, 40, 2.5);
    Locate(3.5, 1);
    WordWrap("The primary routine for printing in a comment box is \\cSUB picCommentBoxWordWrap\\z.  This SUB is "
             "similar to SUB Wordwrap.  It will intelligently word wrap, and also allows you to have embedded color "
             "codes and embedded CHR$(13).");
    f.Continue();
    Locate(11, 1);
    WordWrap("Like SUB Wordwrap, it has variations for indenting, etc.  Here are the SUBs for printing in "
             "\\cpicCommentBox()\\z:");
    f.Continue();
    Locate(14.5, 1);
    // Nine names, one per line from row 14.5; the yellow note marks the one that resizes its box.
    for (const char* name :
         {"- picCommentBoxWordWrap", "- picCommentBoxWordWraps", "- picCommentBoxWordWrap0 \\y<-- to resize\\z",
          "- picCommentBoxWordWrapIndent", "- picCommentBoxWordWrapIndents", "- picCommentBoxWordWrapNarrow",
          "- picCommentBoxWordWrapNarrows", "- picCommentBoxWordWrapIndentNarrow",
          "- picCommentBoxWordWrapIndentNarrows"})
        WordWrap(name);
    f.Continue();
}

}  // namespace

// Each screen function opens its own screen with NewScreen, so they run one after another in this
// fixed order before returning to the menu.
TopicEnd Topic06CommentBoxes(Frame& f) {
    Screen1(f);
    Screen2(f);
    Screen3(f);
    Screen4(f);
    Screen5(f);
    Screen6(f);
    Screen7(f);
    return TopicEnd::BackToMenu;
}

}  // namespace Docs
