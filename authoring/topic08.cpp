// Reference topic 8: print cells.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic08PrintCells(Frame& f) { return TopicNotBuilt(f, 8); }

}  // namespace Docs
