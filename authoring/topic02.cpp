// Reference topic 2: images stored on a hidden window.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic02GalleryImages(Frame& f) { return TopicNotBuilt(f, 2); }

}  // namespace Docs
