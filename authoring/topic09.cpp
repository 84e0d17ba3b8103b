// Reference topic 9: animation.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic09Animation(Frame& f) { return TopicNotBuilt(f, 9); }

}  // namespace Docs
