#pragma once
// The special characters (codes 127 to 255) with their names, the size and
// vertical offset at which the character table shows them, and the Unicode
// text each one stands for. The text engine uses the same map wherever a
// special character has to come out of an ordinary font.
#include <QString>
#include <array>

struct TutorChar {
    const char* name;
    int code;
    int size;       // points
    double offset;  // rows, downwards
    const char16_t* unicode;
};

// The 67 entries of the character table, in table order.
const std::array<TutorChar, 67>& TutorCharTable();

// What a character code stands for: the table's character for its codes,
// alpha, beta and the blank for 230, 231 and 255 (which the engine draws
// but the table leaves out), and the Windows-1252 character otherwise.
QString TutorCharToUnicode(unsigned char code);
