// Reference topic 4: shadowed headings, in a comment box of their own and
// printed straight into the lesson window or a comment box, with their
// listings; and several headed lines in one word-wrapping comment box.
#include <vector>

#include "authoring/topics.h"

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
#include "platform/picturebox.h"

namespace Docs {

namespace {

using namespace plat::colors;

// The 27 equals the length in characters of the title string, just as 29 and 40 do for the titles
// of topics 3 and 6.
void TitleBar(Frame& f) { f.TitleBar("Printing a shadowed heading", 27); }

// A listing from `row` down at column 1, each argument line with its
// yellow label at column 22 (an empty label: none).
void ListingWithLabels(double row, const std::vector<std::pair<std::string, std::string>>& lines) {
    // Each entry advances row by exactly one, so a label printed at column 22 stays level with its
    // line; with 12 entries starting at 11.5, the last line lands on row 22.5. Because row is a
    // double, half-row starts such as 10.5 work.
    for (const auto& [line, label] : lines) {
        Locate(row, 1);
        WordWrap(line);
        if (!label.empty()) {
            Locate(row, 22);
            isColorPrint(label, Yellow);
        }
        ++row;
    }
}

// Puts a leading space and a trailing comma around the quoted string so it reads as one argument
// line, for example " " + Quoted("Exponents") + ",".
std::string QuotedArg(const std::string& s) { return " " + Quoted(s) + ","; }

// The label for the empty font argument: an empty quoted string followed by "= Times NR", as the
// listings present it.
const std::string kFontLabel = "font; " + Quoted("") + " = Times NR";

// Fixes every argument except text, row and padding: box 1, cyan, column -1 (centred, per the
// listing labels), empty font name, bold, not italic, size 24, black text with a white shadow of
// thickness 2. Prepare must come before Show.
void HeadingBox(const std::string& text, double rp, int hPad, int vPad) {
    picCommentBoxWithNiceHeadingPrepare(1, Cyan, text, rp, -1, "", true, false, 24, Black, White, 2, hPad, vPad);
    picCommentBoxWithNiceHeadingShow(1);
}

}  // namespace

TopicEnd Topic04ShadowedHeadings(Frame& f) {
    // Screen 1: the three looks.
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    isPrint("There are 2 ways.");
    isPrint("");
    isPrint("Inside a comment box:");
    // The box sits at row 9; the next text starts at row 12.5, leaving room below it.
    HeadingBox("Solving Equations", 9, 8, 8);
    f.Continue();
    Locate(12.5, 1);
    isPrint("With no box:");
    // Index 0 sends the heading to the lesson window rather than to a comment box, as the note at
    // the end of screen 6 explains; row 14 and column -1 centre it, with white text and a red
    // shadow.
    PrintNiceHeading(0, "Solving Equations", 14, -1, "", true, false, 24, White, Red, 2, 0);
    f.Continue();
    Locate(16.2, 1);
    WordWrap("A third way is this:");
    // The third look is put together by hand: a filled rounded box over rows 18 to 20 and columns
    // 5 to 35, then a heading at row 18.3, column 11.5, placed inside it instead of centred.
    isDrawRoundRectFilled(18, 5, 20, 35, 3, White, Cyan);
    PrintNiceHeading(0, "Using Exponents", 18.3, 11.5, "", true, false, 24, Black, White, 2, 0);
    f.Continue();
    // Puts back the default Tutor font and white fore colour, as topic 5 describes
    // RestoreTutorFont, before plain text resumes under the headings.
    RestoreTutorFont();
    Locate(21, 1);
    WordWrap("i have SUBs to do the first two.  i'll hold off doing the third.  i'm not sure it's worth the effort.");
    f.Continue();

    // Screen 2: the heading box's routines.
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    HeadingBox("Solving Equations", 5, 8, 8);
    Locate(9, 1);
    WordWrap("We're using one of the elements of control array \\cpicCommentBox(1-5)\\z to display this heading.");
    f.Continue();
    isPrint("");
    WordWrapIndentNarrow("(1) To display a heading like this you need to call two SUBs:", 5, 38);
    isPrint("");
    WordWrap("    \\cpicCommentBoxWithNiceHeadingPrepare");
    WordWrap("    \\cpicCommentBoxWithNiceHeadingShow");
    f.Continue();
    isPrint("");
    WordWrapIndent("(2) To erase the heading call this SUB:", 5);
    isPrint("");
    WordWrap("    \\cpicCommentBoxWithNiceHeadingHide");
    f.Continue();

    // Screen 3: the heading box's arguments.
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    // The text "Exponents" and the padding 12, 4 match the listing below, whose last line reads
    // "12, 4".
    HeadingBox("Exponents", 5, 12, 4);
    Locate(8.5, 1);
    WordWrap("Here's the code that produced the heading above:");
    isPrint("");
    // Twelve listing lines from row 11.5 fill rows 11.5 to 22.5; each label on the right names the
    // argument on its line.
    ListingWithLabels(11.5, {{"picCommentBoxWithNiceHeadingPrepare", ""},
                             {" 1,", "picCommentBox(?)"},
                             {" vbCyan, ", "backcolor"},
                             {QuotedArg("Exponents"), "text to print"},
                             {" 5, -1, ", "r,c; -1 = centered"},
                             {QuotedArg(""), kFontLabel},
                             {" True, ", "Bold?"},
                             {" False, ", "Italic?"},
                             {" 24,", "Font size"},
                             {" vbBlack, vbWhite, ", "front, shadow colrs"},
                             {" 2,", "shadow thickness"},
                             {" 12, 4", "horiz, vert padding"}});
    f.Continue();

    // Screen 4: headings printed straight into the lesson window.
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    // Three variations of one call: yellow on yellow with thickness 0 shows no separate shadow;
    // column 1 with size 12 starts at the left edge; size 48 with a red shadow of 2 is centred.
    PrintNiceHeading(0, "Solving Equations", 5, -1, "", true, false, 24, Yellow, Yellow, 0, 0);
    PrintNiceHeading(0, "Solving Equations", 7.5, 1, "", true, false, 12, Cyan, White, 1, 0);
    PrintNiceHeading(0, "1 + 1 = 2", 9, -1, "", true, false, 48, White, Red, 2, 0);
    Locate(14, 1);
    WordWrap("Here are sample uses of the second kind of shadowed heading.");
    f.Continue();
    Locate(17, 1);
    WordWrap("You can use this effect for headings or any text you want to emphasize.");
    f.Continue();
    Locate(20, 1);
    WordWrap("But you are limited to showing one line of text.  Handling multiple lines would be a bit tricky."
             "  Then again, so is juggling, and people do that for fun.");
    f.Continue();

    // Screen 5: the arguments of PrintNiceHeading.
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    PrintNiceHeading(0, "Solving Equations", 5, -1, "", true, false, 24, Yellow, Yellow, 0, 0);
    Locate(7.5, 1);
    WordWrap("Here's the code that produced the heading above:");
    isPrint("");
    // Nine lines from row 10.5 end at row 18.5, so the closing remark at row 20 fits below them.
    ListingWithLabels(10.5, {{"PrintNiceHeading 0,", ""},
                             {QuotedArg("Solving Equations"), "text to print"},
                             {" 5, -1, ", "r,c; -1 = centered"},
                             {QuotedArg(""), kFontLabel},
                             {" True, ", "Bold?"},
                             {" False, ", "Italic?"},
                             {" 24,", "Font size"},
                             {" vbYellow, vbYellow, ", "front, shadow colrs"},
                             {" 0", "shadow thickness"}});
    f.Continue();
    Locate(20, 1);
    WordWrap("To erase this kind of heading, print blank lines or use a SUB like \\cisDrawBoxFilled\\z to clear a "
             "rectangular area.");
    f.Continue();

    // Screen 6: several headed lines in one comment box.
    f.NewScreen();
    TitleBar(f);
    SkipLines();
    PrintNiceHeading(0, "Extra! Extra!", 5, 1, "", true, false, 24, Yellow, Yellow, 0, 0);
    Locate(7.5, 1);
    WordWrap("We now have the ability to print several shadowed or unshadowed lines in a \\cpicCommentBox()\\z "
             "element.");
    f.Continue();
    Locate(12, 1);
    WordWrap("Here's an example:");
    // Comment box 1 at row 14 holds three lines; the heading, locate and exponent calls that
    // follow give rows such as 0.7 and 3.2, counted within the box.
    picCommentBoxPrepare2(1, 14, -1, 36, 5.7, LightCyan, Red, 15, 0);
    picCommentBoxShow(1);
    // Index 1 sends the heading into comment box 1 instead of the lesson window.
    PrintNiceHeading(1, "Rule For Multiplying Powers", 0.7, -1, "", true, false, 24, Black, White, 2, 1);
    picCommentBoxLocate(1, 3.2, 13);
    picCommentBoxisPrintExponentExpression(1, "a^m^" + Chr(248) + "a^n^ = a^m+n^", 12);
    PrintNiceHeading(1, "for all positive integers m and n", 5, -1, "", true, false, 14, Black, White, 0, 1);
    f.Continue();
    // Rows 4 to 13 end blank; the comment box glides up beside them.
    WipeAndErase("U", 13, 9, 50);
    // The -9 matches the nine rows wiped upward, taking the box from row 14 to row 5 so the
    // listing box can use the rows from 13 down.
    picCommentBoxMove(1, -9, 0, "V", 50);
    Locate(11.5, 1);
    WordWrap("Here's the code that produced it:");
    picCommentBoxPrepare2(2, 13, 0.5, 40, 10.5, Cyan, Black, 10, 0);
    picCommentBoxShow(2);
    // The listing as the authors kept it ("@" stands for the caret, which
    // the box printer would read as raised text).
    for (const std::string& line :
         {std::string("picCommentBoxPrepare2 1, 15, -1, 36, 6.7, RGB(128, 255, 255), vbRed, 15, 0"),
          std::string("picCommentBoxShow 1"),
          "PrintNiceHeading 1, " + Quoted("Rule For Multiplying Powers") + ", 1.7, -1, " + Quoted("") +
              ", True, False, 24, vbBlack, vbWhite, 2",
          std::string("picCommentBoxLocate 1, 4.2, 13"),
          "picCommentBoxisPrintExponentExpression 1, " + Quoted("a@m@") + " + Chr$(248) + " + Quoted("a@n@ = a@m+n@") +
              ", 12   '@ is really carat",
          "PrintNiceHeading 1, " + Quoted("for all positive integers m and n") + ", 7, -1, " + Quoted("") +
              ", True, False, 14, vbBlack, vbWhite, 0"})
        picCommentBoxWordWrapIndent(2, line, 4);
    // A rule across the box at its print position, in its fore colour.
    picCommentBoxLocate(2, 11.3, 1);
    // Read only after the locate on the line before, so y is the vertical position of row 11.3
    // inside box 2; the rule then runs from x 0 to 1000 in black.
    const double y = gpicCommentBoxPrintInfo[2][6];
    picCommentBoxTarget(2)->canvas().line(0, y, 1000, y, Black);
    // Changing the box colour to red after the rule sets the closing note apart from the black
    // listing.
    picCommentBoxSetColor(2, Red);
    picCommentBoxLocate(2, 12, 1);
    picCommentBoxWordWrap(2, "Some of this code won't make sense until you read Topic 6. The key thing is that "
                             "\\bSUB PrintNiceHeading\\z now has the parameter \\bindx\\z.  If 0, it prints in the "
                             "lesson window. If 1-5, it prints in a picCommentBox() element.");
    f.Continue();
    return TopicEnd::BackToMenu;
}

}  // namespace Docs
