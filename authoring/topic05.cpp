// Reference topic 5: explorations in printing.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic05ExplorationsInPrinting(Frame& f) { return TopicNotBuilt(f, 5); }

}  // namespace Docs
