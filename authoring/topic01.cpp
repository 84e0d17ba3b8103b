// Reference topic 1: note labels.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic01NoteLabels(Frame& f) { return TopicNotBuilt(f, 1); }

}  // namespace Docs
