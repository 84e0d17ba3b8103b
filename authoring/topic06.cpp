// Reference topic 6: comment boxes.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic06CommentBoxes(Frame& f) { return TopicNotBuilt(f, 6); }

}  // namespace Docs
