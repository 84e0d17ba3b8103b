/*
 * Maps the lesson character codes 127 to 255 to Unicode text. A fixed table of 67 entries pairs
 * each code with its name, the point size and vertical offset used to show it, and its Unicode
 * text. TutorCharTable hands the whole table to the character table, and TutorCharToUnicode
 * searches it by code. Codes the table lacks fall through to three fixed cases and then to the
 * Windows-1252 conversion.
 */
#include "windows/charmap.h"

#include "platform/cp1252.h"

namespace {
// A letter with a bar over it: the letter and a combining overline.
#define BAR(c) u"" c "\u0305"

// Entries run in ascending code order and each code appears once, so a search stops at the only
// match. BAR relies on literal concatenation: the leading u"" makes the joined literal char16_t,
// so BAR("a") becomes 'a' followed by U+0305, two code units drawn as one barred letter.
const std::array<TutorChar, 67> kTable = {{
    {"Delta", 127, 16, 0, u"\u0394"},
    {"Theta", 129, 16, 0, u"\u03B8"},
    {"Raised minus", 130, 18, 0, u"\u207B"},
    {"Greater than or equal", 131, 16, 0, u"\u2265"},
    {"Less than or equal", 132, 16, 0, u"\u2264"},
    {"Square root", 133, 16, 0, u"\u221A"},
    {"Division", 134, 16, 0, u"\u00F7"},
    {"Left arrow", 135, 20, 0, u"\u2190"},
    {"Right arrow", 136, 20, 0, u"\u2192"},
    {"Down arrow", 137, 18, 0, u"\u2193"},
    {"Up arrow", 138, 18, 0, u"\u2191"},
    {"Multiplication", 141, 18, 0, u"\u00D7"},
    {"Exponent 0", 143, 18, 0, u"\u2070"},
    {"Exponent 1", 144, 18, 0, u"\u00B9"},
    {"Exponent 2", 145, 20, 0, u"\u00B2"},
    {"Exponent 3", 146, 20, 0, u"\u00B3"},
    {"Exponent 4", 147, 20, 0, u"\u2074"},
    {"Exponent 5", 148, 20, 0, u"\u2075"},
    {"Exponent 6", 149, 20, 0, u"\u2076"},
    {"Exponent 7", 150, 20, 0, u"\u2077"},
    {"Exponent 8", 151, 20, 0, u"\u2078"},
    {"Exponent 9", 152, 20, 0, u"\u2079"},
    {"Exponent m", 153, 18, 0, u"\u1D50"},
    {"Exponent n", 154, 18, 0, u"\u207F"},
    {"Exponent p", 155, 18, 0, u"\u1D56"},
    {"Raised dot", 156, 18, 0, u"\u02D9"},
    {"Raised +", 157, 18, 0, u"\u207A"},
    {"Circle with dot", 161, 20, -0.15, u"\u2299"},
    {"a bar", 162, 16, 0, BAR("a")},
    {"b bar", 163, 16, 0, BAR("b")},
    {"c bar", 164, 16, 0, BAR("c")},
    {"d bar", 165, 16, 0, BAR("d")},
    {"e bar", 166, 16, 0, BAR("e")},
    {"o bar", 167, 16, 0, BAR("o")},
    {"Congruent", 168, 16, 0, u"\u2245"},
    {"Parallel", 169, 16, 0, u"\u2225"},
    {"Perpendicular", 170, 16, 0, u"\u22A5"},
    {"Parallelogram", 171, 18, -0.05, u"\u25B1"},
    {"Circle", 172, 18, -0.1, u"\u25CB"},
    {"Square", 173, 18, -0.1, u"\u25A1"},
    {"Trapezoid", 174, 18, -0.1, u"\u23E2"},
    {"p bar", 176, 14, 0, BAR("p")},
    {"Similar", 177, 16, 0, u"\u223C"},
    {"Raised (", 179, 18, 0, u"\u207D"},
    {"Raised )", 180, 18, 0, u"\u207E"},
    {"Plus or minus", 191, 16, 0, u"\u00B1"},
    {"One half", 192, 16, 0, u"\u00BD"},
    {"Diagonal arrow 1", 212, 16, 0, u"\u2197"},
    {"Diagonal arrow 2", 213, 16, 0, u"\u2196"},
    {"Diagonal arrow 3", 214, 16, 0, u"\u2199"},
    {"Diagonal arrow 4", 215, 16, 0, u"\u2198"},
    // The table names it so, but the character is the small raised circle
    // that the lesson printers draw: the degree sign.
    {"Right arrow", 216, 16, -0.3, u"\u00B0"},
    {"Angle", 217, 16, 0, u"\u2220"},
    {"Infinity", 218, 16, 0, u"\u221E"},
    {"Vertical bar", 219, 12, 0.1, u"|"},
    {"Raised x", 220, 16, 0, u"\u02E3"},
    {"Not equal", 221, 16, 0, u"\u2260"},
    {"Apostrophe", 223, 18, 0, u"'"},
    {"Top loop", 224, 16, -0.3, u"\u25E0"},
    {"Bottom loop", 225, 16, 0.1, u"\u25E1"},
    {"Approximately", 226, 16, 0, u"\u2248"},
    {"Raised minus", 247, 16, 0, u"\u207B"},
    {"Dot", 248, 20, -0.2, u"\u00B7"},
    {"Pi", 249, 16, 0, u"\u03C0"},
    {"Underline", 251, 16, -0.3, u"_"},
    {"Fraction bar", 252, 16, 0, u"\u2044"},
    {"Filled box", 253, 16, 0, u"\u25A0"},
}};
#undef BAR
}  // namespace

// Returns a reference to the static table, which lives for the whole run of the program.
const std::array<TutorChar, 67>& TutorCharTable() { return kTable; }

// A linear search over all 67 entries; the table wins over the switch below. For example, code 133
// gives the square root sign.
QString TutorCharToUnicode(unsigned char code) {
    for (const TutorChar& t : kTable)
        if (t.code == code) return QString::fromUtf16(t.unicode);
    // Reached only for codes missing from the table. For example, 128 lies between 127 and 129, so
    // it goes to the Windows-1252 conversion, and 65 does too.
    switch (code) {
        case 230: return QString(QChar(0x03B1));
        case 231: return QString(QChar(0x03B2));
        case 255: return QStringLiteral(" ");
        default: return QString(plat::cp1252ToUnicode(code));
    }
}
