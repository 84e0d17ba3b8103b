// Reference topic 14: the viewer of the stored pictures, opened over the
// lesson window; the topic menu stays behind it and comes back when the
// viewer closes.
#include "authoring/topics.h"

#include "runner/frmPR.h"
#include "windows/help.h"

namespace Docs {

TopicEnd Topic14PictureViewer(Frame&) {
    ShowPictureViewer(&LessonWindow());
    return TopicEnd::BackToMenu;
}

}  // namespace Docs
