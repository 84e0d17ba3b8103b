// Reference topic 7: the three ways of showing comments over the lesson
// window -- note labels, gallery images and comment boxes. One live example
// of each side by side, then a screen for each with its strengths, a live
// example and when to use it, and a conclusion.
#include "authoring/topics.h"

#include "engine/drawing/boxprint.h"
#include "engine/drawing/commentbox.h"
#include "engine/drawing/figures.h"
#include "engine/drawing/headings.h"
#include "engine/drawing/lines.h"
#include "engine/text/exponent.h"
#include "engine/text/grid.h"
#include "engine/text/wordwrap.h"
#include "platform/color.h"

namespace Docs {

namespace {

using namespace plat::colors;

// The filled box that starts each "When to use it:" line.
const std::string kBullet = Chr(253);

// Each screen calls this right after NewScreen. The 34 equals the number of characters in the
// title, as the number passed does in every topic's title bar. The isPrint("") then leaves one
// empty line under the title, where the screen's text begins.
void TitleBar(Frame& f) {
    f.TitleBar("Comparing Ways of Showing Comments", 34);
    isPrint("");
}

// The first screen names the three controls and then adds two more sentences, each after a pause
// and an empty line.
void TheWays(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    WordWrap("i have 3 different ways to show comments, reminders, etc.:");
    isPrint("");
    WordWrap("- \\clblNotes()\\z control");
    // Only this item is long enough to wrap at 40 columns, so it alone uses the indenting variant
    // with an indent of 3.
    WordWrapIndent("- \\cpicGalleryImage()\\z control, which displays prestored images", 3);
    WordWrap("- \\cpicCommentBox()\\z control");
    // Each f.Continue is a pause between steps. The isPrint("") after it separates the next
    // sentence by an empty line.
    f.Continue();
    isPrint("");
    WordWrap("Each of them was covered in an earlier topic, so i won't describe them in detail here.");
    f.Continue();
    isPrint("");
    WordWrap("Rather, i'll display examples and see if we can come to any conclusions about when to use each one.");
    f.Continue();
}

// Two 2-pixel lines across all 40 columns, at rows 10 and 17, split the screen into three bands,
// one per control. The labels start at row 5, the gallery image at row 11 and the comment box at
// row 18. Each band's caption is printed at column 1, with its example to the right of it.
void OneOfEach(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    Locate(5, 1);
    // Chr(13) breaks the caption into two lines, so it fits left of the examples.
    WordWrap("\\clblNotes()" + Chr(13) + "examples\\z");
    // Label 1 is placed at row 5, column 18, in Times New Roman at size 14. The notes-label screen
    // later names the choice of font as this control's strength.
    lblNotesPrepare(1, 5, 18, " Hello ", Yellow, Red, "Times New Roman", true, false, 14);
    lblNotesShow(1);
    f.Continue();
    // The menu's lines are joined by Chr(13). The pair after the first line leaves an empty line
    // before the numbered items.
    const std::string menu = " Select a section to see" + Chr(13) + Chr(13) + "  1. Use of lblNotes" + Chr(13) +
                             "  2. Displaying images" + Chr(13) + "  3. Leave lesson";
    // Label 2 is placed at row 5, column 25, to the right of label 1, at size 10.
    lblNotesPrepare(2, 5, 25, menu, White, Blue, "", true, false, 10);
    lblNotesShow(2);
    isDrawHorizLine(10, 1, 40, 2);
    f.Continue();
    Locate(11, 1);
    WordWrap("\\cpicGalleryImage()" + Chr(13) + "example\\z");
    picGalleryImagePrepare(1, 4, 11, 20, 1);
    picGalleryImageShow(1);
    isDrawHorizLine(17, 1, 40, 2);
    f.Continue();
    Locate(18, 1);
    WordWrap("\\cpicCommentBox()" + Chr(13) + "example\\z");
    // Comment box 2 stands at row 18, column 20, and is 15 columns wide and 6 rows high. Its text
    // is wrapped in before the box is shown.
    picCommentBoxPrepare2(2, 18, 20, 15, 6, LightYellow, Blue, 12, 0);
    picCommentBoxWordWrap0(2, "The \\rPythagorean Theorem\\z states the following: " + Chr(13) + "a" + Chr(145) +
                                  " + b" + Chr(145) + " = c" + Chr(145));
    picCommentBoxShow(2);
    f.Continue();
}

// Two Cyan bullets at rows 7 and 9 carry text from column 3. Label 1 then shows the quoted example
// text, and a worked power with two pointing labels follows the "When to use it" list.
void NoteLabels(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    Locate(5, 1);
    WordWrap("\\clblNotes() control:\\z");
    isDrawBullet(7, 1, Cyan);
    Locate(7, 3);
    WordWrap("You can use fonts other than Tutor");
    isDrawBullet(9, 1, Cyan);
    Locate(9, 3);
    WordWrapIndent("You can change the text of the label in program code.  For example, one problem might show " +
                       Chr(34) + "Tom is t years old" + Chr(34) + " and another " + Chr(34) + "Sam is s years old" +
                       Chr(34) + ".",
                   3);
    // Label 1 carries the very text quoted in the bullet above. The fractional row 13.6 sets it
    // between text rows, at column 13.
    lblNotesPrepare(1, 13.6, 13, " Tom is t years old ", Yellow, Red, "Times New Roman", true, false, 14);
    lblNotesShow(1);
    f.Continue();
    Locate(15.7, 1);
    WordWrap("When to use it:");
    Locate(17, 1);
    WordWrapIndent(kBullet + " to help an explanation by pointing to something", 3);
    WordWrapIndent(kBullet + " to show a comment specific to a problem", 3);
    // The print position is set through the frame's rp and cp fields, so the base can start at the
    // fractional column 15.6. isPrints prints the 5, and isPrintExponent1 prints the 4 as its
    // exponent.
    f.rp = 22;
    f.cp = 15.6;
    f.LocateRpCp();
    isPrints("5");
    isPrintExponent1("4", 12);
    f.Continue();
    // Label 3, at row 22.12, column 2, names the base. Its right-pointing arrow has its head at
    // column 14.1. At length 4 the tail reaches column 11.1 (14.1 - 3), so the arrow ends just
    // left of the 5 at column 15.6.
    lblNotesPrepare(3, 22.12, 2, "The repeated factor", White, Red, "", true, false, 8);
    lblNotesShow(3);
    isDrawArrowPointingRightWithColor(21.95, 14.1, Cyan, 4);
    // Label 2, at row 21.57, column 21, names the exponent. The left arrow's head at column 17.8
    // points back at the 4, and its tail ends at column 20.8 (17.8 + 3), just before the label.
    // Labels 2 and 3 are used here so that label 1 stays in place.
    lblNotesPrepare(2, 21.57, 21, "The number of times the factor appears", White, Red, "", true, false, 8);
    lblNotesShow(2);
    isDrawArrowPointingLeftWithColor(21.46, 17.8, Cyan, 4);
    f.Continue();
}

// One bullet is followed by two gallery images, each shown after its own pause. The "When to use
// it" list then starts at row 17.2.
void GalleryImages(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    Locate(5, 1);
    WordWrap("\\cpicGalleryImage() control:\\z");
    isDrawBullet(7, 1, Cyan);
    Locate(7, 3);
    WordWrapIndent("Gives the ability to show any content, as elaborate as you want - text, pictures.", 3);
    f.Continue();
    // Image 1 is prepared with the same first three arguments as on the one-of-each screen. Only
    // the fourth argument changes, from 20 to 2.5.
    picGalleryImagePrepare(1, 4, 11, 2.5, 1);
    picGalleryImageShow(1);
    f.Continue();
    picGalleryImagePrepare(2, 5, 10.5, 24, 1);
    picGalleryImageShow(2);
    f.Continue();
    Locate(17.2, 1);
    WordWrap("When to use it:");
    Locate(18.5, 1);
    WordWrapIndent(kBullet + " to show an attractive summary of rules or steps to follow", 3);
    WordWrapIndent(kBullet +
                       " for special effects; humor; to enhance a problem, e.g., by showing a picture of a plane in a "
                       "D=RT problem",
                   3);
    f.Continue();
}

// Three bullets stand at rows 6, 8 and 10, each after a pause. Two comment boxes then appear side
// by side, followed by the "When to use it" list.
void CommentBoxes(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    Locate(4.5, 1);
    WordWrap("\\cpicCommentBox() control:\\z");
    isDrawBullet(6, 1, Cyan);
    Locate(6, 3);
    WordWrapIndent("You're limited to the Tutor font, but you can display special characters.", 3);
    f.Continue();
    isDrawBullet(8, 1, Cyan);
    Locate(8, 3);
    WordWrapIndent("You can mix colors, which is good for emphasis.", 3);
    f.Continue();
    isDrawBullet(10, 1, Cyan);
    Locate(10, 3);
    WordWrapIndent("Just like the lblNotes() control, you can change the text in program code.", 3);
    f.Continue();
    // Box 1 starts at column 1 and box 2 at column 21. At 19 columns wide each, the two stand side
    // by side at row 12.3 without overlapping. Both are 6 high and share colors and size.
    picCommentBoxPrepare2(1, 12.3, 1, 19, 6, LightYellow, Blue, 12, 0);
    picCommentBoxWordWrap0(1, "Don't forget: do \\rmultiplication\\z before \\raddition\\z.");
    picCommentBoxShow(1);
    f.Continue();
    picCommentBoxPrepare2(2, 12.3, 21, 19, 6, LightYellow, Blue, 12, 0);
    // The two reminders differ only in the highlighted operation. This shows the third bullet's
    // point that the text can change from problem to problem.
    picCommentBoxWordWrap0(2, "Don't forget: do \\rdivision\\z before \\raddition\\z.");
    picCommentBoxShow(2);
    f.Continue();
    Locate(15.5, 1);
    WordWrap("When to use it:");
    Locate(16.5, 1);
    WordWrapIndent(kBullet + " to show comments/reminders specific to a problem", 3);
    WordWrapIndent(kBullet +
                       " Anywhere!  Its font and tidy look suit general comments too, where a gallery image for each "
                       "one would be too much trouble.",
                   3);
    f.Continue();
}

// The heading is printed at row 5, column 1, at size 24. The two closing sentences follow from row
// 7.5, each after a pause.
void Conclusion(Frame& f) {
    f.NewScreen();
    TitleBar(f);
    PrintNiceHeading(0, "Conclusion:", 5, 1, "", true, false, 24, Yellow, Yellow, 0, 0);
    Locate(7.5, 1);
    WordWrap("What we've seen are general guidelines for each of the 3 methods.  Experience will tell when to use "
             "which one.");
    f.Continue();
    isPrint("");
    WordWrap("The key point is that we have the 3 methods at hand, and it's easy to change from one to another "
             "later.");
    f.Continue();
}

}  // namespace

// The six screens run in this fixed order, and each begins with NewScreen. Returning BackToMenu
// ends the topic.
TopicEnd Topic07WaysOfShowingComments(Frame& f) {
    TheWays(f);
    OneOfEach(f);
    NoteLabels(f);
    GalleryImages(f);
    CommentBoxes(f);
    Conclusion(f);
    return TopicEnd::BackToMenu;
}

}  // namespace Docs
