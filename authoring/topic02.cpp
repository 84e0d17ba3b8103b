// Reference topic 2: images stored on a hidden window, shown over the
// lesson window in gallery picture boxes.
#include "authoring/topics.h"

#include "engine/drawing/headings.h"
#include "engine/drawing/lines.h"
#include "engine/drawing/moves.h"
#include "engine/text/anybox.h"
#include "engine/text/grid.h"
#include "engine/text/wordwrap.h"
#include "platform/color.h"

namespace Docs {

namespace {

// Every screen of this topic opens with this bar, inverted from column 1 to column 17, then an
// empty print so the text starts below it.
void TitleBar(Frame& f) {
    f.TitleBar("Displaying images", 17);
    isPrint("");
}

}  // namespace

// Four screens, each begun by NewScreen, with a Continue pause between steps; the topic returns
// BackToMenu unless one of those pauses throws to end the lesson.
TopicEnd Topic02GalleryImages(Frame& f) {
    // Screen 1: where the pictures are held.
    f.NewScreen();
    TitleBar(f);
    WordWrap("We have a hidden form called \\cfrmHoldPictures\\z.");
    isPrint("");
    WordWrap("This form holds images that we can display in the lessons.");
    isPrint("");
    WordWraps("The library of pre-stored images is contained in a control array ");
    WordWraps("called \\cpicGallery()\\z.  It can hold up to 10 images but i can ");
    WordWrap("have as many as i want.");
    f.Continue();
    isPrint("");
    WordWrap("i can show up to 5 images on the screen at a time.");
    f.Continue();

    // Screen 2: the routines.
    f.NewScreen();
    TitleBar(f);
    WordWraps("We just learned that pre-loaded images are stored on a hidden form in a ");
    WordWrap("control array called \\cpicGallery()\\z.");
    isPrint("");
    WordWraps("When we want to display one of these images in a lesson, we call a SUB ");
    WordWraps("that transfers the image to one of the elements of control array ");
    WordWrap("\\cpicGalleryImage()\\z on lesson form \\cfrmPR\\z.");
    f.Continue();
    isPrint("");
    WordWrap("There are 3 SUBs for working with the images:");
    isPrint("");
    WordWrap("- picGalleryImagePrepare");
    WordWrap("- picGalleryImageShow");
    WordWrap("- picGalleryImageHide");
    f.Continue();

    // Screen 3: the arguments, and the call with those values.
    f.NewScreen();
    TitleBar(f);
    WordWrap("Here's a typical use of SUB \\cpicGalleryImagePrepare\\z:");
    isPrint("");
    WordWrap("picGalleryImagePrepare");
    WordWrap(" 1,");
    WordWrap(" 1,");
    WordWrap(" 15, 25,");
    WordWrap(" SHOWBORDER");
    // The captions go to rows 9 to 12 at column 18, one beside each of the four argument lines
    // printed just above.
    const char* captions[] = {"image # on frmPR", "image # on hidden form", "r,c upr lft corner",
                              "SHOWBORDER/NOBORDER"};
    for (int i = 0; i < 4; ++i) {
        Locate(9 + i, 18);
        isColorPrint(captions[i], plat::colors::Yellow);
    }
    f.Continue();
    Locate(15, 1);
    WordWrapNarrow("Click to see an image displayed.", 22);
    f.Continue();
    // Called with exactly the values listed: gallery box 1 receives hidden-form image 1 at row 15,
    // column 25, with a border. The summary screen says both Prepare and Show are needed to
    // display it.
    picGalleryImagePrepare(1, 1, 15, 25, SHOWBORDER);
    picGalleryImageShow(1);
    f.Continue();
    Locate(19, 1);
    WordWrapNarrow("You can display without a border.", 22);
    f.Continue();
    // Box 2 shows the same hidden-form image 1, four rows lower and without a border, which is the
    // case the following comments talk about.
    picGalleryImagePrepare(2, 1, 19, 25, NOBORDER);
    picGalleryImageShow(2);
    f.Continue();
    // Each comment replaces the one before in the rows below row 18; the
    // gallery boxes are controls of their own and stay.
    for (const char* comment : {"There's a problem!  The image to the right shouldn't have that funny border.",
                                "i think it happens because the image is already in use.",
                                "One possible solution is to transfer the original image's bits, rather than a "
                                "handle to the image."}) {
        WipeAndErase("D", 18, 4, 100);
        // The narrow wrap with 22, used for every prompt on this screen, keeps the text clear of
        // the gallery boxes placed at column 25.
        Locate(19, 1);
        WordWrapNarrow(comment, 22);
        f.Continue();
    }

    // Screen 4: summary.
    f.NewScreen();
    TitleBar(f);
    WordWrap("A few additional points:");
    isPrint("");
    // Each numbered point gets its own pause, so the summary builds up one point at a time on a
    // single screen.
    WordWrapIndentNarrow("(1) To display an image you need to call two SUBs:", 5, 38);
    isPrint("");
    WordWrap("    \\cpicGalleryImagePrepare");
    WordWrap("    \\cpicGalleryImageShow");
    f.Continue();
    isPrint("");
    WordWrapIndent("(2) To erase an image call this SUB:", 5);
    isPrint("");
    WordWrap("    \\cpicGalleryImageHide");
    f.Continue();
    isPrint("");
    WordWrapIndent(std::string(
                       "(3) The elements of control array \\cpicGalleryImage()\\z on lesson form \\cfrmPR\\z ") +
                       "have their \\cAutosize\\z property set to \\cTrue\\z.  So they will be " +
                       "automatically sized to the size of the image they are displaying.",
                   5);
    f.Continue();
    // Reached only when no pause threw; the frame then shows the topic menu again.
    return TopicEnd::BackToMenu;
}

}  // namespace Docs
