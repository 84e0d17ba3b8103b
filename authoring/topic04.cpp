// Reference topic 4: shadowed headings.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic04ShadowedHeadings(Frame& f) { return TopicNotBuilt(f, 4); }

}  // namespace Docs
