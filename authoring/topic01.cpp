// Reference topic 1: note labels. The two control arrays behind them, their
// three routines, the arguments of lblNotesPrepare shown as a listing and
// then called with exactly those values, other fonts and colours, special
// characters, a multi-line label, and that the labels stay steady while the
// lesson window animates.
#include <vector>

#include "authoring/topics.h"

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

void TitleBar(Frame& f) {
    f.TitleBar("Using lblNotes() - to show comments", 35);
    isPrint("");
}

// Listing lines from the current row, one per row.
void Listing(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) WordWrap(line);
}

// Yellow captions at column 20 from row `row` down.
void Captions(double row, const std::vector<std::string>& captions) {
    for (const std::string& caption : captions) {
        Locate(row++, 20);
        isColorPrint(caption, Yellow);
    }
}

const std::vector<std::string> kArgumentCaptions = {
    "r,c upr lft corner", "text to display", "backcolor", "forecolor", "font;Def=MS San Serif", "bold", "italic",
    "font size",
};

void TypicalUseHeading(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    WordWrap("Here's a typical use of SUB \\clblNotesPrepare\\z:");
    isPrint("");
}

}  // namespace

TopicEnd Topic01NoteLabels(Frame& f) {
    // Screen 1: the two control arrays.
    f.NewScreen();
    TitleBar(f);
    WordWrap("We have a control array: \\clblNotes(1-5)\\z");
    isPrint("");
    WordWrap("We have another control array: \\cpicNotes(1-5)\\z");
    isPrint("");
    WordWraps("Each \\clblNotes()\\z control is contained by the corresponding ");
    WordWraps("\\cpicNotes()\\z control.  We need to do that to avoid having the label ");
    WordWrap("control flash when there is animation in pnlLesson.");
    f.Continue();

    // Screen 2: the routines.
    f.NewScreen();
    TitleBar(f);
    WordWraps("We use the \\clblNotes()\\z controls to show comments.  We can have up to 5 ");
    WordWrap("showing at a time (i could increase that if necessary).");
    f.Continue();
    isPrint("");
    WordWrap("There are 3 SUBs for working with the \\clblNotes()\\z controls:");
    isPrint("");
    WordWrap("- lblNotesPrepare");
    WordWrap("- lblNotesShow");
    WordWrap("- lblNotesHide");
    f.Continue();

    // Screen 3: the arguments, then the call with those values.
    TypicalUseHeading(f);
    Listing({"lblNotesPrepare 1, ", " 7.5, 30,      ", " " + Quoted(" Hello ") + ",", " vbWhite,", " vbBlue,",
             " " + Quoted("") + ",", " True,", " False,", " 12"});
    Captions(9, kArgumentCaptions);
    lblNotesPrepare(1, 7.5, 30, " Hello ", White, Blue, "", true, false, 12);
    lblNotesShow(1);
    f.Continue();
    Locate(18, 1);
    WordWrapNarrow("You can also see that it doesn't flash during animation.", 22);
    f.Continue();
    Locate(18, 27);
    WordWrap("a^2^ + b^2^ = c^2^");
    f.Continue();
    MultiAnim(18, 27, 12, 1, "D04U04", 100, 1, 0);
    f.Continue();

    // Screen 4: another font and other colours.
    TypicalUseHeading(f);
    Listing({"lblNotesPrepare 1, ", " 7, 30,      ", " " + Quoted(" Hello ") + ",", " vbYellow,", " vbRed,",
             " " + Quoted("Times New Roman") + ",", " True,", " False,", " 14"});
    Captions(9, kArgumentCaptions);
    lblNotesPrepare(1, 7, 30, " Hello ", Yellow, Red, "Times New Roman", true, false, 14);
    lblNotesShow(1);
    Locate(18, 1);
    WordWrap("Here we've changed the font, the font size, and the colors.");
    f.Continue();

    // Screen 5: special characters in a label. The listing names character
    // 145; the label is given the label font's raised 2 (178).
    TypicalUseHeading(f);
    Listing({"lblNotesPrepare 1, ", " 7, 30,      ",
             " " + Quoted(" A = ") + "+chr$(249)+" + Quoted("r") + "+chr$(145),", " vbYellow,", " vbBlack,",
             " " + Quoted("Courier New") + ",", " True,", " False,", " 15"});
    lblNotesPrepare(1, 7, 30, " A = " + Chr(249) + "r" + Chr(178), Yellow, Black, "Courier New", true, false, 15);
    lblNotesShow(1);
    Locate(17.5, 1);
    WordWraps("Here we've used the Tutor font to show special characters ");
    WordWrap("(e.g., exponents).");
    f.Continue();
    Locate(19.7, 1);
    WordWrap(std::string("Drawbacks of the lblNotes() controls: We can't do drawing or ") +
             "graphics inside the box, or print with a shadow effect. " + "Also, we can only print in one color.");
    isDrawBoxInverse(19.7, 1, 22.7, 40);
    f.Continue();

    // Screen 6: a label over several lines.
    const std::string menu = " Select a section to see" + Chr(13) + Chr(13) + "  1. Use of lblNotes" + Chr(13) +
                             "  2. Displaying images" + Chr(13) + "  3. Leave lesson";
    f.NewScreen();
    TitleBar(f);
    WordWrap("Here's an example that uses \\clblNotes()\\z to show text over multiple lines.");
    lblNotesPrepare(1, 8, 1, menu, White, Blue, "", true, false, 10);
    lblNotesShow(1);
    f.Continue();
    Locate(18, 1);
    WordWrapNarrow("You can also see that it doesn't flash during animation.", 22);
    f.Continue();
    Locate(8, 27);
    isPrint("a" + Chr(145) + " + b" + Chr(145) + " = c" + Chr(145));
    f.Continue();
    MultiAnim(8, 27, 12, 1, "D10U10", 25, 1, 0);
    f.Continue();

    // Screen 7: the code behind the multi-line label. The listing is as the
    // authors wrote it, a little apart from the call.
    f.NewScreen();
    Locate(3, 1);
    isPrint("Using lblNotes()");
    isDrawBoxInverse(3, 1, 3, 16);
    lblNotesPrepare(1, 2.5, 20, menu, White, Blue, "", true, false, 10);
    lblNotesShow(1);
    isDrawBoxFilled(7.4, 0.5, 23, 40.2, LightCyan);
    SetDontEraseBackground();
    SetColor(Black);
    Locate(7.5, 1);
    WordWrap("Here's the code that produced the \\rlblNotes()\\z control above:");
    isPrint("");
    Locate(10.5, 1);
    Listing({"ps$=" + Quoted("Select a section to see") + "+Chr$(13)", "ps$=ps$+Chr$(13)",
             "ps$=ps$+" + Quoted(" 1. Use of lblNotes") + "+Chr$(13)",
             "ps$=ps$+" + Quoted(" 2. Displaying images") + "+Chr$(13)",
             "ps$=ps$+" + Quoted(" 3. Leave lesson") + "+Chr$(13)", "lblNotesPrepare 1, ", " 3, 20,", " ps$,",
             " vbWhite, vbBlue,", " " + Quoted("") + ",", " True,", " False,", " 10"});
    SetColor(Red);
    const std::vector<std::string> captions = {
        "r,c upr lft corner", "text to display", "backcolr, forecolr", "font;Def=MS San Serif", "bold?", "italic?",
        "font size"};
    double row = 16.5;
    for (const std::string& caption : captions) {
        Locate(row++, 20);
        isPrint(caption);
    }
    f.Continue();

    // Screen 8: a technical comment.
    f.NewScreen();
    TitleBar(f);
    WordWrap("\\yA Technical Comment\\z");
    isPrint("");
    WordWrap(
        std::string("Each \\clblNotes()\\z control is contained by the \\cpicNotes()\\z control of the same index, ") +
        "and the label's \\yAutosize\\z property is \\yTrue\\z, so the label is sized to fit its text.");
    f.Continue();
    isPrint("");
    WordWrap("But the \\cpicNotes()\\z control that contains it does not resize itself to fit the label.");
    f.Continue();
    isPrint("");
    WordWrap(std::string("So i put code in \\cSUB lblNotesPrepare\\z to set the width and ") +
             "height of the \\cpicNotes()\\z control to the values for " + "the \\clblNotes()\\z control.");
    f.Continue();
    return TopicEnd::BackToMenu;
}

}  // namespace Docs
