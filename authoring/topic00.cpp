// Reference topic 0: experimental screens.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic00ExperimentalScreens(Frame& f) { return TopicNotBuilt(f, 0); }

}  // namespace Docs
