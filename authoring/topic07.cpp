// Reference topic 7: ways of showing comments.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic07WaysOfShowingComments(Frame& f) { return TopicNotBuilt(f, 7); }

}  // namespace Docs
