#pragma once
// Which mistakes a type lists, for whoever asks: each builder of choices
// from mistakes (MistakeChoices, MoneyChoices and the builders that stand
// in for them) tells the name of every mistake it is handed, drawn or not,
// so that a check can count how often a listed mistake becomes a choice
// and find one that never does. Nothing is told while no listener is set,
// and telling draws nothing: the choices are the same either way.
#include <string_view>

// Called with each listed mistake's name. A builder that hands its list on
// to another tells the names again: a listener counts a name once per
// problem.
using MistakeListener = void (*)(void* context, std::string_view name);

// Sets the listener (nullptr: none) and returns the one set before.
struct MistakeListening {
    MistakeListener listener = nullptr;
    void* context = nullptr;
};
MistakeListening ListenToMistakes(MistakeListening listening);

namespace choicelisting {
extern MistakeListening current;
}  // namespace choicelisting

// Tells the name of every mistake of `mistakes` (anything with a `name`).
template <class List>
void TellListedMistakes(const List& mistakes) {
    const MistakeListening& l = choicelisting::current;
    if (l.listener == nullptr) return;
    for (const auto& m : mistakes) l.listener(l.context, std::string_view(m.name));
}
