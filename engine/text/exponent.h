#pragma once
// Raised and lowered text in the tutor font: each character of a run is the
// same font at a smaller size, shifted by a fraction of a row and a column,
// one grid column per character. Markup: "^...^" raised, character 250 pairs
// lowered (the backquote in lesson text); the marks take no room.
#include <string>

#include "engine/text/markuptext.h"

// size 10..15 (else an authoring error); dy in rows, added to every row offset.
void isPrintExponent1(const std::string& s, int size, double dy = 0);
void isPrintSubscript1(const std::string& s, int size, double dy = 0);
void wbisPrintExponent1(const std::string& s, int size);
// Plain runs through isPrints, raised and lowered runs at `size`; unpaired
// or nested marks end the program with a message.
void isPrintExponentExpression(const std::string& s, int size, double dy = 0);
