// Reference topic 3: transparent images.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic03TransparentImages(Frame& f) { return TopicNotBuilt(f, 3); }

}  // namespace Docs
