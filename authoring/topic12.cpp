// Reference topic 12: the four characters of the lesson font that the
// engine draws itself (the raised minus, the multiplication sign and dot,
// pi): why, where it happens, and the old and the new way side by side.
#include "authoring/topics.h"

#include "engine/surfaces.h"
#include "engine/text/grid.h"
#include "engine/text/wordwrap.h"
#include "platform/canvas.h"
#include "platform/picturebox.h"

namespace Docs {

namespace {

// Every screen of the topic starts here: a new screen with the same title bar, whose second
// argument, 32, equals the title's length in characters.
void StartScreen(Frame& f) {
    f.NewScreen();
    f.TitleBar("How i Print 4 Special Characters", 32);
}

void TheCharacters(Frame& f) {
    StartScreen(f);
    SkipLines();
    WordWrap("These aren't \\yusage notes\\z.  They describe a change i made in how the program prints 4 "
             "characters.");
    f.Continue();
    SkipLines();
    WordWrap("The characters are these:");
    SkipLines();
    WordWrapIndentNarrow("\\cCHR$(130)\\z - a raised minus sign that i use to print negative exponents", 13, 38);
    // Chr(34) is the double quote, so this line shows the letter x between quotes.
    WordWrapIndent("\\cCHR$(141)\\z - multiplication " + Chr(34) + "x" + Chr(34), 15);
    WordWrapIndent("\\cCHR$(248)\\z - multiplication dot", 15);
    WordWrapIndent("\\cCHR$(249)\\z - pi", 15);
    f.Continue();
}

void WhyDrawn(Frame& f) {
    StartScreen(f);
    SkipLines();
    WordWrap("Instead of printing the Tutor font's character, i draw these characters.  On some operating systems "
             "they weren't displayed at all.");
    f.Continue();
    SkipLines();
    WordWrap("These are the only characters that gave trouble, so i don't need to change the Tutor font.");
    f.Continue();
}

void WhereItHappens(Frame& f) {
    StartScreen(f);
    SkipLines();
    WordWrap("The Tutor font is used for printing in the \\clesson window\\z, the \\cwiper box\\z and the "
             "\\ccomment boxes\\z.  Every printing routine of these ends up in these SUBs:");
    SkipLines();
    WordWrap("\\ySUB isTextOut\\z");
    WordWrap("\\ySUB wbisTextOut\\z");
    WordWrap("\\ySUB picCommentBoxisTextOut\\z");
    f.Continue();
    SkipLines();
    WordWrap("They examine the string being printed.  The 4 special characters are drawn; all other characters are "
             "printed in the Tutor font.");
    f.Continue();
}

void OldAndNew(Frame& f) {
    StartScreen(f);
    SkipLines();
    WordWrap("The code in \\ySUB isTextOut\\z and \\ySUB wbisTextOut\\z draws the 4 characters assuming the font size "
             "is 15.");
    SkipLines();
    WordWrap("\\ySUB picCommentBoxisTextOut\\z looks at the font size of the comment box, and draws the 4 characters "
             "for the sizes 10, 12 and 15.");
    f.Continue();
    SkipLines();
    WordWrap("The new approach prints the 4 characters reliably, and i think they look better.  Judge for yourself.");
    SkipLines();

    // The four special codes, separated by blanks, are held in one string so the old and the new
    // way print exactly the same characters for comparison.
    const std::string specials = Chr(130) + " " + Chr(141) + " " + Chr(248) + " " + Chr(249);
    const std::string oldLabel = "Old way: ";
    // The cursor is saved before the label prints, because the old-way print must begin on the
    // label's row rather than wherever WordWrap leaves the cursor.
    const int labelX = gCurX, labelY = gCurY;
    WordWrap(oldLabel);
    // The old way: the window's own print, with the glyphs of its font,
    // right after the label.
    plat::Canvas& panel = Surfaces().pnlLesson->canvas();
    // The panel's own print position is set directly: labelX plus one cell width for each of the
    // label's 9 characters, so the glyphs follow "Old way: " on the same row.
    panel.currentX = labelX + int(oldLabel.size()) * gCellWidth;
    panel.currentY = labelY;
    panel.print(specials);
    // The panel is refreshed after printing straight to its canvas, which bypasses the engine's
    // printer.
    Surfaces().pnlLesson->Refresh();
    // The new way: the engine's printer draws them.
    WordWrap("New way: " + specials);
    f.Continue();
    SkipLines();
    WordWrap("To print the " + Chr(34) + "old way" + Chr(34) +
             " i used the Print method: \\yfrmPR.pnlLesson.Print\\z.");
    f.Continue();
}

}  // namespace

// Runs the four screens in order, each ending on a Continue pause, and then returns to the topic
// menu.
TopicEnd Topic12SpecialCharacters(Frame& f) {
    TheCharacters(f);
    WhyDrawn(f);
    WhereItHappens(f);
    OldAndNew(f);
    return TopicEnd::BackToMenu;
}

}  // namespace Docs
