// Reference topic 9: animation. What the engine means by it (a rectangle
// moving up, down, left or right), a first example that brings down a copy
// of an equation, the eight animation parameters, and the animation
// routines one at a time, each demonstrated live and wiped away.
#include "authoring/topics.h"

#include "engine/drawing/anim.h"
#include "engine/drawing/boxprint.h"
#include "engine/drawing/commentbox.h"
#include "engine/drawing/figures.h"
#include "engine/drawing/headings.h"
#include "engine/drawing/lines.h"
#include "engine/drawing/moves.h"
#include "engine/text/anybox.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/wordwrap.h"
#include "platform/color.h"

namespace Docs {

namespace {

using namespace plat::colors;

// Unlike topics 7 and 8, this title bar adds no empty line, so each screen prints its own
// isPrint(""). 18 is the title's character count.
void TitleBar(Frame& f) { f.TitleBar("Types of animation", 18); }

// Every paragraph of this topic wraps at 38 columns through this one helper.
void Narrow(const std::string& s) { WordWrapNarrow(s, 38); }

// Three paragraphs are shown, each preceded by an empty line and followed by a pause.
void WhatItIs(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    Narrow("\\yAnimation\\z is a really important feature of the lessons.  It clarifies the presentation and draws "
           "the student's attention.  Teachers and students like it.");
    f.Continue();
    isPrint("");
    Narrow("\\yAnimation\\z is simply the movement of a rectangular area up, down, left or right.  Diagonal movement "
           "is not possible.");
    f.Continue();
    isPrint("");
    Narrow("Maybe someday i'll try to implement diagonal animation.  Right now that doesn't seem important.");
    f.Continue();
}

void FirstExample(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    Narrow("Remember, animation is the movement of a rectangular area up, down, left or right.  Let's look at an "
           "example.");
    f.Continue();
    isPrint("");
    Narrow("When teaching how to solve an equation, the lesson shows the equation and then brings down a copy of it "
           "to work with.");
    f.Continue();
    // "2x + 1 = x - 5" is 14 characters long and starts at column 14. That is why the animation
    // below is 14 columns wide.
    Locate(15, 14);
    isPrint("2x + 1 = x - 5");
    f.Continue();
    // Down two rows without erasing: the equation stays and a copy moves.
    Anim(15, 14, 14, 1, 2, 2, 100, 0);
    // The Anim values are row 15, column 14, 14 wide, 1 high, direction 2 (down), 2 rows, speed
    // 100 and erase 0. The copy lands on row 17, while the original stays on row 15.
    f.Continue();
    // The label at row 16, column 1 stands left of the copy. The arrow's head at row 17, column 12
    // points at the copy starting at column 14, and its 10-column length puts the tail back at
    // column 3.
    lblNotesPrepare(1, 16, 1,
                    " We kept the " + Chr(13) + "  original and " + Chr(13) + "  brought down  " + Chr(13) +
                        "  a copy ",
                    White, Blue, "", true, false, 10);
    lblNotesShow(1);
    isDrawArrowPointingRightWithColor(17, 12, Cyan, 10);
    f.Continue();
    Locate(20.5, 1);
    Narrow("In this example, we didn't want to \\yerase\\z the original.  So we gave the \\yerase\\z parameter a "
           "value of 0.");
    f.Continue();
}

// The eight parameter names fill rows 8-15, in the order the animation routines take them.
// Brackets, arrows and meanings are then added one pause at a time.
void TheParameters(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    Narrow("Here are the parameters we must specify when we do an animation: ");
    f.Continue();
    isPrint("");
    // One name is printed per row in Cyan: rp through ht take rows 8-11, and dr through er take
    // rows 12-15.
    for (const char* name : {"rp", "cp", "wd", "ht", "dr", "ds", "sp", "er"}) isColorPrint(name, Cyan);
    f.Continue();
    // The vertical bracket has its midpoint at row 9.7, column 4.5, is 4.1 high and 1 wide, and
    // opens to the "R" side. It spans the four names on rows 8-11 that define the rectangle. The
    // arrow at row 9.5 has its head at column 6 and its tail at column 9, and the text starts at
    // column 10.
    Bracket2(9.7, 4.5, 4.1, 1, "R");
    isDrawArrowPointingLeftWithColor(9.5, 6, Yellow, 4);
    Locate(9, 10);
    isColorPrint("These define the", Yellow);
    Locate(10, 10);
    isColorPrint("rectangular area", Yellow);
    f.Continue();
    // row starts at 12, dr's row, and rises by one per meaning. Direction, Distance, Speed and
    // Erase flag therefore face dr, ds, sp and er on rows 12-15, each after its own pause.
    double row = 12;
    for (const char* meaning : {"Direction: 1=U,2=D,3=L,4=R", "Distance: in rows or columns",
                                "Speed: a larger # means slower", "Erase flag: 1=erase, 0=no erase"}) {
        isDrawArrowPointingLeftWithColor(row, 6, Yellow, 4);
        Locate(row, 10);
        isColorPrint(meaning, Yellow);
        f.Continue();
        ++row;
    }
    // Box 1 stands at row 17, column 2, and is 36 wide and 5 high. It is shown before its text is
    // written into it.
    picCommentBoxPrepare2(1, 17, 2, 36, 5, Cyan, Black, 12, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, "\\rIMPORTANT POINT\\z");
    // Box 1's print position is set to row 3, column 1, leaving space after the heading line.
    picCommentBoxLocate(1, 3, 1);
    picCommentBoxWordWrap(1, "If the animation goes left or right (dr=3 or dr=4) and you want \\r" +
                                 Quoted("no erase") + "\\z then set er=-1 (not er=0).");
    f.Continue();
}

// The routine list of screen 4 stands on rows 6 to 12, one name a row.
void Mark(double row, const char* name, plat::Color colr) {
    // The name is reprinted over its own list entry in the given color, so the row must be that
    // name's row. A following isColorPrint continues on the next row, which TheRoutines uses to
    // color the next name.
    Locate(row, 1);
    isColorPrint(name, colr);
}

// The seven routine names fill rows 6-12, a separator follows at row 13.2, and explanations start
// at row 14. Each section erases the previous one with WipeAndErase, hiding any overlay control
// first.
void TheRoutines(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    WordWrap("Here are the SUBs i have for animation:");
    SkipLines();
    for (const char* name :
         {"- Anim", "- Anim2", "- Anim3", "- Anim4", "- MultiAnim", "- AnimGenlCase", "- WipeAndErase"})
        WordWrap(name);
    f.Continue();

    // The 2-pixel line at row 13.2 sits between the list and the explanations.
    isDrawHorizLine(13.2, 1, 40, 2);
    Mark(6, "- Anim", Cyan);
    Locate(14, 1);
    WordWrap("\\cSUB Anim\\z is the basic SUB for doing animation.  It requires that all parameters are integers.");
    f.Continue();

    // Row 17 moves up 3 rows to row 14, erasing the Anim explanation.
    WipeAndErase("U", 17, 3, 50);
    Mark(6, "- Anim", White);
    // This print lands on row 7, Anim2's row, right after Mark reprinted row 6.
    isColorPrint("- Anim2", Cyan);
    Locate(14, 1);
    WordWrap("\\cSUB Anim2\\z allows us to have fractional values for these parameters: " + Chr(13) +
             "\\yrp,cp,wd,ht,ds\\z");
    f.Continue();
    Locate(18, 1);
    isPrint("x+y");
    f.Continue();
    // Only the lower half of the text moves down.
    Anim2(18.5, 1, 3, 1, 2, 0.5, 300, 1);
    f.Continue();
    // Box 1, at row 18, column 8 beside the split text, lists the values of the Anim2 call above.
    // The box text and that call have to be changed together.
    picCommentBoxPrepare2(1, 18, 8, 30, 5, Cyan, Black, 12, 0);
    picCommentBoxWordWrap0(1, "The parameters were:" + Chr(13) + "rp=18.5,cp=1,wd=3,ht=1" + Chr(13) +
                                  "dr=2,ds=.5,sp=300,er=1");
    picCommentBoxShow(1);
    f.Continue();

    // The box is hidden before the wipe, since it is a control of its own. The wipe then moves row
    // 20 up 6 rows to row 14.
    picCommentBoxHide(1);
    WipeAndErase("U", 20, 6, 50);
    Mark(7, "- Anim2", White);
    isColorPrint("- Anim3", Cyan);
    Locate(14, 1);
    WordWrap("\\cSUB Anim3\\z animates two rectangular areas at the same time.  Well, it only looks simultaneous: "
             "box 1 moves one pixel, then box 2 moves one pixel, and so on until done.");
    f.Continue();
    // In "a + b" printed at column 18, the a stands at column 18 and the b at column 22.
    Locate(21, 18);
    isPrint("a + b");
    f.Continue();
    // The two letters change places.
    Anim3(21, 18, 1, 1, 2, 21, 22, 1, 1, 1, 1, 100, 1);
    // In the first call, a moved down to row 22 and b up to row 20. This call slides them past
    // each other 4 columns, a right to column 22 and b left to column 18.
    Anim3(22, 18, 1, 1, 4, 20, 22, 1, 1, 3, 4, 100, 1);
    // Both letters come back one row to row 21, with b now at column 18 and a at column 22. Each
    // box is 1 wide and 1 high, holding one letter.
    Anim3(22, 22, 1, 1, 1, 20, 18, 1, 1, 2, 1, 100, 1);
    f.Continue();
    // The label stands at row 20.5, column 28. The arrow's head at row 21, column 24 points left
    // at the letters, and its tail reaches column 30.
    lblNotesPrepare(1, 20.5, 28, " This took 3 calls " + Chr(13) + "  to SUB Anim3 ", White, Blue, "", true, false, 10);
    lblNotesShow(1);
    isDrawArrowPointingLeftWithColor(21, 24, Cyan, 7);
    f.Continue();

    // The label is hidden before the wipe, which moves row 22 up 8 rows to row 14.
    lblNotesHide(1);
    WipeAndErase("U", 22, 8, 50);
    Mark(8, "- Anim3", White);
    // Mark skips row 9 and goes straight to MultiAnim on row 10. Anim4 (row 9) and AnimGenlCase
    // (row 11) are never highlighted.
    Mark(10, "- MultiAnim", Cyan);
    Locate(14, 1);
    WordWrap("\\cSUB MultiAnim\\z is like \\ySUB Anim\\z except that several moves take place one after the "
             "other.  To move a box up 2, right 5 and down 2, you give the string " +
             Quoted("U02R05D02") + ".");
    f.Continue();
    Locate(22, 18);
    isPrint("a + b");
    f.Continue();
    // The box at row 22, column 18 is 5 wide, the length of "a + b". The string moves it up 2
    // rows, right 5 columns and down 2 rows, so it ends at row 22, column 23.
    MultiAnim(22, 18, 5, 1, "U02R05D02", 100, 1, 0.1);
    f.Continue();

    // The wipe goes 9 rows from row 23, one row more than before, because the moved text reaches
    // row 22.
    WipeAndErase("U", 23, 9, 50);
    Mark(10, "- MultiAnim", White);
    Mark(12, "- WipeAndErase", Cyan);
    Locate(14, 1);
    WordWrap("\\cSUB WipeAndErase\\z moves a row (all 40 columns) up or down.  It's often used to erase an area "
             "before printing in it again.");
    f.Continue();
    // This wipe is the demonstration itself: row 22 moves up 8 rows and clears the explanation on
    // rows 14-21.
    WipeAndErase("U", 22, 8, 50);
    Locate(14, 1);
    WordWrap("Like that!");
    f.Continue();
    Locate(16, 1);
    WordWrap("The row that moves is usually blank, but sometimes it has content.  For example, you can erase by "
             "moving a line up.");
    f.Continue();
    // A white 2-pixel line is drawn across all 40 columns at row 21, below the second paragraph.
    isDrawHorizLineWithColor(21, 1, 40, 2, White);
    f.Continue();
    // The strip carries the white line up over the explanation.
    WipeAndErase("U", 21, 7.9, 50);
    // The line's strip travels 7.9 rows, from row 21 to row 13.1. That stops just short of the
    // separator at row 13.2.
    f.Continue();
}

}  // namespace

// The four screens run in order, each starting with NewScreen. Returning BackToMenu ends the
// topic.
TopicEnd Topic09Animation(Frame& f) {
    WhatItIs(f);
    FirstExample(f);
    TheParameters(f);
    TheRoutines(f);
    return TopicEnd::BackToMenu;
}

}  // namespace Docs
