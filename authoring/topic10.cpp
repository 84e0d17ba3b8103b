// Reference topic 10: moving controls smoothly.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic10MovingControls(Frame& f) { return TopicNotBuilt(f, 10); }

}  // namespace Docs
