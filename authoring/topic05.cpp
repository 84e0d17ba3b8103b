// Reference topic 5: explorations in printing. How colour works when
// printing in the lesson window and the wiper box: the fixed back colours,
// the default fore colours, the routines that change or bypass the fore
// colour, and why text inside a box drawn in the lesson window needs
// SetDontEraseBackground. Three screens run lesson code live with its
// listing in a comment box beneath.
#include <vector>

#include "authoring/topics.h"

#include "engine/drawing/boxprint.h"
#include "engine/drawing/commentbox.h"
#include "engine/drawing/headings.h"
#include "engine/drawing/lines.h"
#include "engine/text/anybox.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/wordwrap.h"
#include "platform/color.h"

namespace Docs {

namespace {

using namespace plat::colors;

void TitleBar(Frame& f) { f.TitleBar("Explorations in Printing", 24); }

void LessonScreenHeading(double row) {
    PrintNiceHeading(0, "Lesson Screen - frmPR.pnlLesson", row, -1, "", true, false, 18, Yellow, Red, 1, 0);
}

// A listing in comment box 1, one line at a time.
void ListingBox(double rp, double ht, const std::vector<std::string>& lines) {
    picCommentBoxPrepare2(1, rp, 0.5, 40, ht, Cyan, Black, 10, 0);
    picCommentBoxShow(1);
    for (const std::string& line : lines) picCommentBoxWordWrap(1, line);
}

const std::string kSimplify = "Don't forget to simplify before solving!";

}  // namespace

TopicEnd Topic05ExplorationsInPrinting(Frame& f) {
    // Screen 1: introduction.
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    WordWrapNarrow("The engine has \\ySO MANY WAYS\\z of printing that even i forget which one to use, and how.", 38);
    f.Continue();
    isPrint("");
    WordWrap("First i'll talk about how to print in different colors.");
    isPrint("");
    WordWrap("i'll cover printing in the lesson window \\c(frmPR.pnlLesson)\\z  and printing in the wiper box "
             "\\c(frmPR.picWiperBox)\\z.");
    f.Continue();
    isPrint("");
    WordWrap("i won't cover colors in the \\clblNotes()\\z controls or the \\cpicCommentBox()\\z controls here; "
             "their own topics covered them.");
    f.Continue();

    // Screen 2: the colours of the lesson window.
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    WordWrap("In printing, there are two colors to consider: the \\cforecolor\\z and the \\cbackcolor\\z.");
    f.Continue();
    isPrint("");
    LessonScreenHeading(9);
    Locate(11, 1);
    WordWrap("The backcolor is BLUE.  This never changes.");
    f.Continue();
    isPrint("");
    WordWrap("The forecolor is usually WHITE.  In fact, \\cSUB Header\\z, which is called at the start of each new "
             "screen, calls \\cSUB RestoreTutorFont\\z, which sets the forecolor to white.");
    f.Continue();
    isPrint("");
    WordWrap("We can change the forecolor by calling \\cSUB SetColor\\z.  The new forecolor remains in effect until "
             "you call \\cSetColor\\z again or begin a new screen.");
    f.Continue();

    // Screen 3: colour without changing the fore colour.
    f.NewScreen();
    TitleBar(f);
    LessonScreenHeading(5);
    Locate(7, 1);
    WordWrap("You can also print in different colors without explicitly changing the forecolor by calling "
             "\\cSUB SetColor\\z.  Here are two ways:");
    isPrint("");
    WordWrap("(a) Using \\cSUB isColorPrint()\\z");
    isPrint("");
    WordWrap("(b) Calling \\cSUB WordWrap()\\z and placing embedded color codes in the print string.");
    f.Continue();

    // Screen 4: the routines that affect colours.
    f.NewScreen();
    TitleBar(f);
    LessonScreenHeading(4.5);
    Locate(6, 1);
    WordWrap("These SUBs affect colors in printing:");
    struct Entry {
        double row;
        const char* usage;
        const char* description;
    };
    const Entry entries[] = {
        {7.5, "\\cSub Header\\z - ",
         "Called when we start a new screen.  Restores defaults, calls SUB RestoreTutorFont."},
        {11, "\\cSub RestoreTutorFont\\z - ",
         "Restores default font (Tutor, Bold 15) and sets forecolor to WHITE.  Called by \\ySub Header\\z."},
        {14.5, "\\cSub SetColor\\z - ", "Changes the forecolor."},
        {16, "\\cSub RestoreColor\\z - ", "A utility called by other routines."},
        {18.5, "\\cSub isColorPrint s$, colr&\\z - ",
         "Prints the string in the specified color; doesn't change forecolor."},
        {22, "\\cSub WordWrap s$\\z - ", "Allows embedded color codes; doesn't change forecolor."},
    };
    for (const Entry& e : entries) {
        Locate(e.row, 1);
        WordWraps(e.usage);
        WordWrap(e.description);
        f.Continue();
    }

    // Screen 5: the colour routines live, with their code below.
    f.NewScreen();
    TitleBar(f);
    Locate(5, 1);
    WordWrap("The following output was produced by the code in the box at bottom.");
    isDrawHorizLine(7, 1, 40, 2);
    f.Continue();
    Locate(8, 1);
    isPrint("(new screen)");
    isPrint("Forecolor is white");
    SetColor(Cyan);
    isPrint("Forecolor is cyan");
    isColorPrint("i'm red just for this line", Red);
    isPrint("Forecolor is still cyan");
    WordWrap("But \\yembedded color codes\\z are OK");
    SetColor(White);
    isPrint("(new screen)");
    isPrint("Forecolor is white");
    // Slashes stand for the backslashes of the live text, so the box shows
    // the colour codes instead of obeying them.
    const std::string newScreen = "GoSub 1600   'new screen";
    ListingBox(17, 6.5,
               {newScreen, "isPrint " + Quoted("Forecolor is white"), "SetColor vbCyan",
                "isPrint " + Quoted("Forecolor is cyan"),
                "isColorPrint " + Quoted("i'm red just for this line") + ", vbRed",
                "isPrint " + Quoted("Forecolor is still cyan"),
                "WordWrap " + Quoted("But /yembedded color codes/z are OK"), newScreen,
                "isPrint " + Quoted("Forecolor is white")});
    f.Continue();

    // Screen 6: printing inside a box drawn in the lesson window.
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    WordWrap("Previous topics have covered how to print in controls like the \\clblNotes()\\z controls or the "
             "\\cpicCommentBox()\\z controls.");
    isPrint("");
    WordWrap("Printing in a box makes the text stand out more because the box has a border or its background "
             "color is different.");
    f.Continue();
    isPrint("");
    WordWrap("But we can also draw a box in \\cfrmPR.pnlLesson\\z and print inside it.  If we do that, we have to be "
             "careful that the text doesn't spill outside the box.");
    f.Continue();

    // Screen 7: the printer fills each character cell with blue first.
    const std::vector<std::string> boxCode = {"isDrawBoxFilled 8, 5, 11, 35, RGB(128, 255, 255)", "SetColor vbBlack",
                                              "Locate 9, 6", "WordWrapIndentNarrow " + Quoted(kSimplify) + ", 6, 34"};
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    WordWrap("This box, and the printing inside it, were produced by the code below the box.");
    isDrawBoxFilled(8, 5, 11, 35, LightCyan);
    SetColor(Black);
    Locate(9, 6);
    WordWrapIndentNarrow(kSimplify, 6, 34);
    f.Continue();
    ListingBox(13, 4, boxCode);
    f.Continue();
    Locate(18, 1);
    SetColor(White);
    WordWrap("The problem is that \\cSUB TextOut\\z, which actually handles the printing, erases the background "
             "before printing, and uses what it thinks is the proper backcolor: blue.");
    f.Continue();

    // Screen 8: the fix.
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    WordWrap("To correct the problem, we need to get \\cSUB TextOut\\z to not erase the background before "
             "printing.  To do that, call \\cSUB SetDontEraseBackground\\z before printing.");
    f.Continue();
    isDrawBoxFilled(11, 5, 14, 35, LightCyan);
    SetDontEraseBackground();
    SetColor(Black);
    Locate(12, 6);
    WordWrapIndentNarrow(kSimplify, 6, 34);
    f.Continue();
    Locate(15.5, 1);
    SetColor(White);
    WordWrap("Here's the code that produced the box and the printing in the box:");
    // The listing repeats the box position of the screen before.
    ListingBox(18, 5, {boxCode[0], "SetDontEraseBackground", boxCode[1], boxCode[2], boxCode[3]});
    f.Continue();

    // Screen 9: the colours of the wiper box.
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    PrintNiceHeading(0, "Wiper Box - frmPR.picWiperBox", 5, -1, "", true, false, 18, Yellow, Red, 1, 0);
    Locate(7, 1);
    WordWrap("The backcolor of the Wiper Box is WHITE.  This never changes.");
    f.Continue();
    isPrint("");
    WordWrap("The forecolor is usually BLACK.  In fact, \\cSUB Header\\z, which is called at the start of each new "
             "screen, calls \\cSUB wbRestoreTutorFont\\z, which sets the forecolor to black.");
    f.Continue();
    isPrint("");
    WordWrap("The wiper box has printing routines like those of \\cfrmPR.pnlLesson\\z, but no narrow printing, no "
             "drawing of boxes, and no \\clblNotes()\\z or \\cpicCommentBox()\\z controls.");
    f.Continue();
    return TopicEnd::BackToMenu;
}

}  // namespace Docs
