// Reference topic 14: the picture viewer.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic14PictureViewer(Frame& f) { return TopicNotBuilt(f, 14); }

}  // namespace Docs
