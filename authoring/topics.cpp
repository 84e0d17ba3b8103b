/*
 * Maps a menu entry number to its topic function through a fixed table of sixteen, entries 0 to 15
 * in topic order, and supplies the single placeholder screen for a topic that is not yet built.
 */
#include "authoring/topics.h"

#include <array>
#include <string>

#include "engine/text/grid.h"
#include "engine/text/wordwrap.h"
#include "platform/authoring.h"

namespace Docs {

Topic TopicFor(int entry) {
    static constexpr std::array<Topic, 16> kTopics = {
        Topic00ExperimentalScreens, Topic01NoteLabels,
        Topic02GalleryImages,       Topic03TransparentImages,
        Topic04ShadowedHeadings,    Topic05ExplorationsInPrinting,
        Topic06CommentBoxes,        Topic07WaysOfShowingComments,
        Topic08PrintCells,          Topic09Animation,
        Topic10MovingControls,      Topic11DrawingRoutines,
        Topic12SpecialCharacters,   Topic13Exponents,
        Topic14PictureViewer,       Topic15TestingCounter,
    };
    // Entries below 0, or at 16 and above, are reported through plat::authoringError with the
    // entry number and this function's name.
    if (entry < 0 || entry >= int(kTopics.size()))
        plat::authoringError("No topic " + std::to_string(entry), "TopicFor");
    return kTopics[size_t(entry)];
}

TopicEnd TopicNotBuilt(Frame& f, int entry) {
    f.NewScreen();
    Locate(3, 1);
    WordWrap("Topic " + std::to_string(entry) + " is not part of this build yet.");
    f.Continue();
    return TopicEnd::BackToMenu;
}

}  // namespace Docs
