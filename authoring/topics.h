#pragma once
// The topics of the reference lesson, one file each (topicNN.cpp), and
// their table (topics.cpp). Every topic starts with a new screen of its own
// (topic 14 aside), separates its steps with the frame's Continue and ends
// after its last pause by returning BackToMenu (topic 15: LeaveLesson).
#include "authoring/docs.h"

namespace Docs {

TopicEnd Topic00ExperimentalScreens(Frame& f);
TopicEnd Topic01NoteLabels(Frame& f);
TopicEnd Topic02GalleryImages(Frame& f);
TopicEnd Topic03TransparentImages(Frame& f);
TopicEnd Topic04ShadowedHeadings(Frame& f);
TopicEnd Topic05ExplorationsInPrinting(Frame& f);
TopicEnd Topic06CommentBoxes(Frame& f);
TopicEnd Topic07WaysOfShowingComments(Frame& f);
TopicEnd Topic08PrintCells(Frame& f);
TopicEnd Topic09Animation(Frame& f);
TopicEnd Topic10MovingControls(Frame& f);
TopicEnd Topic11DrawingRoutines(Frame& f);
TopicEnd Topic12SpecialCharacters(Frame& f);
TopicEnd Topic13Exponents(Frame& f);
TopicEnd Topic14PictureViewer(Frame& f);
TopicEnd Topic15TestingCounter(Frame& f);

// A topic that is not part of this build yet: one screen that says so, one
// pause, back to the menu.
TopicEnd TopicNotBuilt(Frame& f, int entry);

}  // namespace Docs
