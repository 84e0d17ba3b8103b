// Reference topic 3: transparent images, copied straight onto the lesson
// window with their white pixels left out and removed by restoring the
// window from the copy saved before.
#include "authoring/topics.h"

#include "engine/drawing/headings.h"
#include "engine/drawing/lines.h"
#include "engine/drawing/moves.h"
#include "engine/drawing/transparent.h"
#include "engine/text/anybox.h"
#include "engine/text/grid.h"
#include "engine/text/wordwrap.h"
#include "platform/color.h"

namespace Docs {

namespace {

// Runs topic 3 as two screens, each opened by f.NewScreen and TitleBar, with f.Continue pauses
// between steps. The first screen builds the demonstration live: a message, a transparent image
// over it, text printed on top, a regular copy of the image for contrast, and finally
// RestorepnlLesson undoing the image and the later printing. Comment clears the shared comment
// rows before each explanation, so each new comment replaces the one before instead of piling up.
// The second screen shows the call's arguments with yellow captions, then the topic returns
// BackToMenu.
void TitleBar(Frame& f) { f.TitleBar("Displaying transparent images", 29); }

// A comment in the rows below row 15, after wiping what stood there.
void Comment(const std::string& text) {
    // The wipe must come before Locate and WordWrap; otherwise a shorter comment would be printed
    // over the leftover words of a longer one before it.
    WipeAndErase("D", 15, 7, 100);
    Locate(16, 1);
    WordWrap(text);
}

}  // namespace

TopicEnd Topic03TransparentImages(Frame& f) {
    // Screen 1: a transparent image, live.
    f.NewScreen();
    TitleBar(f);
    Locate(9, 12);
    WordWrapIndentNarrow("Your answer is correct!  Nice going.", 12, 28);
    f.Continue();
    // Per the captions on the second screen, 2 is the image number on the hidden form and 7, 12
    // the row and column of its upper-left corner, two rows above the message printed at row 9,
    // column 12.
    DisplayTransparentImage(2, 7, 12);
    f.Continue();
    Locate(16, 1);
    WordWrap("To achieve this kind of effect you need to use a \\ctransparent image\\z.");
    f.Continue();
    isPrint("");
    WordWrap(std::string("If you were to use a regular image, it would cover the entire ") +
             "rectangular area of the picture control that holds the image.");
    f.Continue();
    Comment(std::string("A transparent image is no different from any other pre-stored image ") +
            "in control array \\cpicGallery()\\z on the hidden form. " +
            "We simply treat any white pixels as transparent (we don't show them).");
    f.Continue();
    Comment(std::string("Here is a very important point.  \\cTransparent images\\z are ") +
            "\\yBlt'ed\\z to form pnlLesson.  They aren't contained by a picture " +
            "box control like regular images.");
    f.Continue();
    isPrint("");
    WordWrap("As a result, you can print over them.");
    f.Continue();
    Locate(14, 15);
    WordWrap("Hello");
    f.Continue();
    Comment(std::string("Here is the same image treated as a regular image. ") +
            "You can see that the white areas weren't displayed " + "when it is treated as a transparent image.");
    picGalleryImagePrepare(1, 2, 7, 28, SHOWBORDER);
    picGalleryImageShow(1);
    f.Continue();
    Comment(std::string("To erase a transparent image we call SUB \\cRestorepnlLesson\\z. ") +
            "The SUB restores the contents that appeared before the " + "transparent image was displayed.");
    f.Continue();
    RestorepnlLesson();
    f.Continue();
    isPrint("");
    WordWrap(std::string("You can see it also erases printing done \\yafter\\z the transparent ") +
             "image was displayed.");
    f.Continue();

    // Screen 2: the arguments.
    f.NewScreen();
    TitleBar(f);
    isPrint("");
    WordWrap("Here's a typical use of SUB \\cDisplayTransparentImage\\z:");
    isPrint("");
    WordWrap("DisplayTransparentImage");
    WordWrap(" 2,");
    WordWrap(" 7, 12");
    // One caption per loop pass at rows 9, 10 and 11, column 25, level with the listing lines they
    // label.
    const char* captions[] = {"img # on hdn frm", "r,c  of", "upper lft corner"};
    for (int i = 0; i < 3; ++i) {
        Locate(9 + i, 25);
        isColorPrint(captions[i], plat::colors::Yellow);
    }
    f.Continue();
    Locate(13, 1);
    WordWrap("To erase a transparent image call SUB \\cRestorepnlLesson\\z. ");
    f.Continue();
    Locate(16, 1);
    WordWrap("One last point.  You can only display \\cone\\z transparent image at a time.");
    f.Continue();
    return TopicEnd::BackToMenu;
}

}  // namespace Docs
