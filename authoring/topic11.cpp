// Reference topic 11: drawing routines.
#include "authoring/topics.h"

namespace Docs {

TopicEnd Topic11DrawingRoutines(Frame& f) { return TopicNotBuilt(f, 11); }

}  // namespace Docs
