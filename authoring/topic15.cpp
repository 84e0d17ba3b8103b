// Reference topic 15: the testing counter.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic15TestingCounter(Frame& f) { return TopicNotBuilt(f, 15); }

}  // namespace Docs
