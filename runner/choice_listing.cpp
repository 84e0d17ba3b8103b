/*
 * Keeps the one current mistake listener; ListenToMistakes installs another and returns the
 * previous one.
 */
#include "runner/choice_listing.h"

namespace choicelisting {
MistakeListening current;
}  // namespace choicelisting

MistakeListening ListenToMistakes(MistakeListening listening) {
    const MistakeListening before = choicelisting::current;
    choicelisting::current = listening;
    return before;
}
