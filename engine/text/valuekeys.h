#pragma once
// Numbers and value keys of shown texts read without new strings or
// vectors on every call, for the choice builder, which compares many texts
// for each problem.
#include <string>
#include <vector>

struct NumberToken;  // engine/text/helpers.h
enum class ChoiceCompare;  // engine/text/helpers.h

// NumbersIn(s) (engine/text/helpers.h) into `out` (emptied first): a
// caller that reads many texts keeps one vector and its room.
void NumbersIn(const std::string& s, std::vector<NumberToken>& out);
// ChoiceValueKey(FormatMoney(amount)), which is also that of
// FormatMoneyCents(amount), without writing the amount out where it is a
// whole number of cents.
std::string MoneyValueKey(double amount);
// Whether ChoiceValueKey(text, numbers, how) is the text itself, told
// without writing the key: each number of the text is written as its key
// writes it (no thousands commas, no leading or trailing zeros, at most 15
// digits, not below 0.0001), none is read as a fraction, and the text has
// no blank at either end. False where the key may differ.
bool ValueKeyIsText(const std::string& text, const std::vector<NumberToken>& numbers, ChoiceCompare how);
// WrittenInCents(amount, cents): engine/text/helpers.h.
