// Reference topic 8: the print-cell table. The table shown live, the
// controls it is made of, its routines one at a time (each name highlighted
// in turn, the previous explanation wiped away), and a listing followed by
// the same code run live, the table gliding down at the end.
#include <initializer_list>
#include <utility>

#include "authoring/topics.h"

#include "engine/drawing/anim.h"
#include "engine/drawing/boxprint.h"
#include "engine/drawing/commentbox.h"
#include "engine/drawing/lines.h"
#include "engine/drawing/moves.h"
#include "engine/drawing/printcells.h"
#include "engine/text/anybox.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/wordwrap.h"
#include "platform/color.h"

namespace Docs {

namespace {

using namespace plat::colors;

// 17 is the number of characters in the title. The empty line under the title is where each
// screen's text starts.
void TitleBar(Frame& f) {
    f.TitleBar("Using Print Cells", 17);
    isPrint("");
}

// The opening paragraph wraps at the narrower width of 38. The table itself appears lower down,
// after the sentence at row 11.
void WhatItIsFor(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    WordWrapNarrow("Some kinds of problems are easier to follow with a table or grid of the quantities and variables "
                   "involved.  Mixture problems are one example.",
                   38);
    f.Continue();
    Locate(11, 1);
    WordWrap("Below you see the table i used in the lesson on mixture problems.");
    // The box is prepared with 14, the same value the listing on the last screen passes. It is
    // shown here without any cell printed in it.
    picPrintCellBoxPrepare1(14);
    picPrintCellBoxShow();
    f.Continue();
}

// Each of the three controls gets its own line, revealed one pause at a time. The ranges 1-12 and
// 1-6 are the array sizes the text gives for the cells and the margin labels.
void TheControls(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    WordWrap("The print cell table contains these controls:");
    isPrint("");
    WordWrapIndent("* a picture control that displays the outer box everything appears in: \\cpicPrintCellBox\\z", 3);
    f.Continue();
    isPrint("");
    WordWrapIndent("* a control array for the print cells that we display the data in: \\cpicPrintCell(1-12)\\z", 3);
    f.Continue();
    isPrint("");
    WordWrapIndent("* a control array to display the labels that appear in the margin: \\clblPrintCell(1-6)\\z", 3);
    f.Continue();
}

// The routine list of screen 3 stands on rows 9 to 15, one name a row.
void Highlight(double row, std::initializer_list<std::pair<const char*, plat::Color>> names) {
    // Each name overprints its own entry in the list. Names must therefore come in list order,
    // starting at the row of the first one. Successive isColorPrint calls land on successive rows,
    // so Highlight(9, three names) covers rows 9, 10 and 11.
    Locate(row, 1);
    for (const auto& [name, colr] : names) isColorPrint(name, colr);
}

// The seven routine names fill rows 9-15, a separator follows at row 16, and each explanation is
// written from row 17. Each step turns the previous names back to White and the next ones to Cyan.
void TheRoutines(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    WordWrap("Here are the SUBs i have for working with the print cell box and its contents:");
    isPrint("");
    for (const char* name :
         {"- picPrintCellBoxPrepare1", "- picPrintCellBoxPrepare2", "- picPrintCellBoxPrepare3",
          "- picPrintCellBoxShow", "- picPrintCellBoxHide", "- picPrintCellBoxPrint", "- picPrintCellBoxMove"})
        WordWrap(name);
    f.Continue();

    // The 2-pixel line across all 40 columns at row 16 separates the list from the explanations
    // below it.
    isDrawHorizLine(16, 1, 40, 2);
    Highlight(9, {{"- picPrintCellBoxPrepare1", Cyan}});
    Locate(17, 1);
    WordWrap("\\cSUB picPrintCellBoxPrepare1\\z was custom coded to achieve the particular look i wanted for the "
             "table in the " +
             Quoted("mixture problems") + " lesson.");
    f.Continue();

    // The strip at row 21 moves up 4 rows to row 17. This wipes the previous explanation off rows
    // 17-20 before the next one is written there.
    WipeAndErase("U", 21, 4, 50);
    // Prepare1 returns to White, and both remaining Prepare entries turn Cyan together, because
    // one explanation covers both.
    Highlight(9, {{"- picPrintCellBoxPrepare1", White},
                  {"- picPrintCellBoxPrepare2", Cyan},
                  {"- picPrintCellBoxPrepare3", Cyan}});
    Locate(17, 1);
    WordWrap("\\cSUB picPrintCellBoxPrepare2\\z and \\cSUB" + Chr(255) +
             "picPrintCellBoxPrepare3\\z will be custom coded to achieve the particular look i need for other "
             "lessons.");
    f.Continue();

    WipeAndErase("U", 21, 4, 50);
    // This call starts at row 10, Prepare2's row, because Prepare1 is already White.
    Highlight(10, {{"- picPrintCellBoxPrepare2", White},
                   {"- picPrintCellBoxPrepare3", White},
                   {"- picPrintCellBoxShow", Cyan},
                   {"- picPrintCellBoxHide", Cyan}});
    Locate(17, 1);
    WordWrap("\\cSUB picPrintCellBoxShow\\z makes the print cell box visible." + Chr(13) + Chr(13) +
             "\\cSUB picPrintCellBoxHide\\z makes the print cell box invisible.");
    f.Continue();

    // The wipe starts one row lower and travels 5 rows, one more than before. The Show/Hide
    // explanation is two paragraphs with an empty line between them.
    WipeAndErase("U", 22, 5, 50);
    Highlight(12,
              {{"- picPrintCellBoxShow", White}, {"- picPrintCellBoxHide", White}, {"- picPrintCellBoxPrint", Cyan}});
    Locate(17, 1);
    WordWrap("\\cSUB picPrintCellBoxPrint\\z makes it easy to print in a print cell.  In the example below, "
             "\\ywstring$\\z is printed in print cell 1 in black.  Text is always centered.");
    // The example call is printed in Yellow at row 22.5, column 1.5, below the explanation it
    // illustrates.
    Locate(22.5, 1.5);
    isColorPrint("picPrintCellPrint 1, wstring$, vbBlack", Yellow);
    f.Continue();

    // A thin strip from below the last text row sweeps the explanation away
    // from the bottom up.
    Anim2(23.7, 1, 40, 0.1, 1, 6.7, 50, 1);
    // The sweep above uses a 40-wide, 0.1-high strip at row 23.7, moved up (dr 1) 6.7 rows with
    // erase on. It stops at row 17, the first explanation row. After it, only Print and Move need
    // recoloring.
    Highlight(14, {{"- picPrintCellBoxPrint", White}, {"- picPrintCellBoxMove", Cyan}});
    Locate(17, 1);
    WordWrap("\\cSUB picPrintCellBoxMove\\z lets you animate the movement of the print cell box to make room for "
             "other text or the explanation.");
    f.Continue();
}

// Box 1 stands at row 8, column 0.5, is 40 wide and 5.5 high, and holds the listing. The calls
// below it then run the same code live, so the listing and the run have to be changed together.
void ListingAndLiveRun(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    Locate(4.5, 1);
    WordWrap("Here's the code that produced the print cell box at the bottom, and does the movement.");
    // The box is shown first and then written line by line. The calls and GoSub lines are indented
    // by 3.
    picCommentBoxPrepare2(1, 8, 0.5, 40, 5.5, Cyan, Black, 11, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, "picPrintCellBoxPrepare1 14");
    picCommentBoxWordWrap(1, "picPrintCellBoxShow");
    picCommentBoxWordWrapIndent(1, "picPrintCellPrint 1, " + Quoted("3.45") + ", vbBlack", 3);
    picCommentBoxWordWrapIndent(1, "picPrintCellPrint 2, " + Quoted("4.56") + ", vbBlack", 3);
    picCommentBoxWordWrapIndent(1, "GoSub 1900", 3);
    picCommentBoxWordWrapIndent(1, "picPrintCellBoxMove 2.5, 0, " + Quoted("") + ", 100", 3);
    picCommentBoxWordWrapIndent(1, "GoSub 1900", 3);

    // The live run mirrors the listing line for line. Its two pauses stand where the listing has
    // GoSub 1900.
    picPrintCellBoxPrepare1(14);
    picPrintCellBoxShow();
    picPrintCellPrint(1, "3.45", Black);
    picPrintCellPrint(2, "4.56", Black);
    f.Continue();
    // The table moves 2.5 rows down and 0 columns at speed 100. Per the next topic's rule, a
    // positive row count moves a control downward.
    picPrintCellBoxMove(2.5, 0, "", 100);
    f.Continue();
}

}  // namespace

// The four screens run in order, each starting with NewScreen. Returning BackToMenu ends the
// topic.
TopicEnd Topic08PrintCells(Frame& f) {
    WhatItIsFor(f);
    TheControls(f);
    TheRoutines(f);
    ListingAndLiveRun(f);
    return TopicEnd::BackToMenu;
}

}  // namespace Docs
