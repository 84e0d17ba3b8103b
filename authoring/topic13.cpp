// Reference topic 13: exponents.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic13Exponents(Frame& f) { return TopicNotBuilt(f, 13); }

}  // namespace Docs
