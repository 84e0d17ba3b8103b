// Reference topic 10: moving the overlay controls of the lesson window
// smoothly, one pixel at a time. The controls that can be moved, then their
// move routines one at a time, with a comment box moved live.
#include "authoring/topics.h"

#include "engine/drawing/boxprint.h"
#include "engine/drawing/commentbox.h"
#include "engine/drawing/lines.h"
#include "engine/drawing/moves.h"
#include "engine/text/anybox.h"
#include "engine/text/grid.h"
#include "engine/text/wordwrap.h"
#include "platform/color.h"

namespace Docs {

namespace {

using namespace plat::colors;

// No empty line follows this title, so each screen adds its own. 24 is the title's character
// count.
void TitleBar(Frame& f) { f.TitleBar("Moving controls smoothly", 24); }

// One paragraph is followed by the four movable controls and a closing sentence, each step after a
// pause.
void WhatIsMoved(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    WordWrapNarrow("A number of controls are displayed in the lesson window.  Sometimes we move them elsewhere to make "
                   "room for the presentation.",
                   38);
    f.Continue();
    SkipLines();
    WordWrap("We have SUBs to move these controls:");
    SkipLines();
    for (const char* name : {"- picCommentBox()", "- picGraph2D()", "- picPrintCellBox", "- picWiperBox"})
        WordWrap(name);
    f.Continue();
    SkipLines();
    WordWrap("There are no SUBs to move \\ylblNotes()\\z or \\ypicGalleryImage()\\z, but there is a way to move "
             "these too.");
    f.Continue();
}

// The routine list of screen 2 stands on rows 8 to 12, one name a row.
void TheRoutines(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    SkipLines();
    WordWrap("Here are the SUBs i have for moving controls:");
    SkipLines();
    for (const char* name :
         {"- picCommentBoxMove", "- picGraph2DMove", "- picPrintCellBoxMove", "- wbMove", "- ctrlMove"})
        WordWrap(name);
    f.Continue();

    // The separator under the list is at row 13.2, and each explanation starts at row 14.
    isDrawHorizLine(13.2, 1, 40, 2);
    Locate(8, 1);
    isColorPrint("- picCommentBoxMove", Cyan);
    Locate(14, 1);
    WordWrap("\\cSUB picCommentBoxMove\\z lets you move a picCommentBox() control up-down and/or left-right.");
    f.Continue();
    // Box 1 stands at row 18, column 10, and is 25 wide and 5 high. It is filled before it is
    // shown.
    picCommentBoxPrepare2(1, 18, 10, 25, 5, Cyan, Black, 12, 0);
    picCommentBoxWordWrap0(1, "i am a typical" + Chr(13) + "picCommentBox() control," + Chr(13) +
                                  "perhaps \\rcuter\\z than most.");
    picCommentBoxShow(1);
    f.Continue();
    // Box 1 moves 2 rows down and 5 columns right at speed 100. The "H" fills the
    // which-direction-first slot that the next explanation describes.
    picCommentBoxMove(1, 2, 5, "H", 100);
    f.Continue();

    // The box is hidden before row 17 moves up 3 rows to row 14.
    picCommentBoxHide(1);
    WipeAndErase("U", 17, 3, 50);
    // Row 8 goes back to White, and rows 9-11 turn Cyan, because one explanation covers three
    // routines.
    Locate(8, 1);
    isColorPrint("- picCommentBoxMove", White);
    isColorPrint("- picGraph2DMove", Cyan);
    isColorPrint("- picPrintCellBoxMove", Cyan);
    isColorPrint("- wbMove", Cyan);
    Locate(14, 1);
    WordWrap("These 3 work in the same way.  You give the number of rows to move, the number of columns to move, "
             "which direction to do first, and the animation speed.");
    f.Continue();
    SkipLines();
    WordWrap("To move a control \\yupward\\z, specify the number of rows as a \\ynegative number\\z.");
    f.Continue();

    // Row 22 moves up 8 rows to row 14. The list is reprinted from row 9, since row 8 is already
    // White.
    WipeAndErase("U", 22, 8, 50);
    Locate(9, 1);
    isColorPrint("- picGraph2DMove", White);
    isColorPrint("- picPrintCellBoxMove", White);
    isColorPrint("- wbMove", White);
    isColorPrint("- ctrlMove", Cyan);
    Locate(14, 1);
    WordWrap("\\cSUB ctrlMove\\z lets you move any control up-down and/or left-right.");
    f.Continue();
    SkipLines();
    WordWrap("Here is how to move lblNotes(2) up 3 rows and right 4 columns:");
    SkipLines();
    // Chr(34) puts quotation marks around V, so the line reads as the call is written. The -3
    // moves the label upward, following the previous screen's rule.
    WordWrap("   \\yctrlMove lblNotes(2),-3,4," + Chr(34) + "V" + Chr(34) + ",50\\z");
    f.Continue();
}

}  // namespace

// Both screens run in order. Returning BackToMenu ends the topic.
TopicEnd Topic10MovingControls(Frame& f) {
    WhatIsMoved(f);
    TheRoutines(f);
    return TopicEnd::BackToMenu;
}

}  // namespace Docs
