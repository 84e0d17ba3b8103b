// Reference topic 12: special characters.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic12SpecialCharacters(Frame& f) { return TopicNotBuilt(f, 12); }

}  // namespace Docs
