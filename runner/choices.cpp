// Choices compared by the values they show.
#include "runner/choices.h"

bool ChoicesShowSameValue(const std::string& a, const std::string& b, ChoiceCompare how) {
    return ChoiceValueKey(a, how) == ChoiceValueKey(b, how);
}

bool HasDuplicateChoices(int n, const ChoiceTexts& choices, ChoiceCompare how) {
    return HasDuplicates(n, choices, how);
}
