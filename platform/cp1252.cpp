/*
 * Converts between single-byte Windows-1252 text and Qt's UTF-16 strings, maps Symbol-font bytes
 * to Unicode, and changes letter case and compares text within that code page. Decoding looks up
 * 0x80..0x9F in a 32-entry table and keeps every other byte's value. Encoding scans the same table
 * in reverse, so both directions follow that one table. The case functions map byte to byte and
 * never change a string's length.
 */
#include "platform/cp1252.h"

#include <algorithm>

namespace plat {

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five undefined codes, which pass
// through as the C1 control of the same number.
const char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                            0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Symbol font's codes 0x20..0xFF (Adobe Symbol encoding).
const char16_t kSymbol[224] = {
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212,
    0x002E, 0x002F,
    // 0x30
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D,
    0x003E, 0x003F,
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C,
    0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D,
    0x22A5, 0x005F,
    // 0x60
    0xF8E5, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC,
    0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D,
    0x223C, 0x0020,
    // 0x80 .. 0x9F unused
    0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020,
    0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020,
    0x0020, 0x0020, 0x0020, 0x0020,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191,
    0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0,
    0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286,
    0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1,
    0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8,
    0x23A9, 0x23AA,
    // 0xF0
    0x0020, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC,
    0x23AD, 0x0020};
}  // namespace

QChar cp1252ToUnicode(unsigned char c) {
    // Only 0x80..0x9F differ from Latin-1; for a zero entry, byte c comes back as the code unit of
    // the same value c.
    if (c >= 0x80 && c <= 0x9F) {
        char16_t u = kHigh[c - 0x80];
        return QChar(u ? u : char16_t(c));
    }
    return QChar(char16_t(c));
}

QString toQt(std::string_view s) {
    // One character for each byte, written in place (long lists convert
    // every line).
    QString out(qsizetype(s.size()), Qt::Uninitialized);
    // The string was sized to s.size() beforehand, so each byte fills exactly one of its slots.
    QChar* d = out.data();
    for (unsigned char c : s) *d++ = cp1252ToUnicode(c);
    return out;
}

std::string fromQt(const QString& s) {
    std::string out;
    out.reserve(size_t(s.size()));
    for (QChar q : s) {
        char16_t u = q.unicode();
        // ASCII and 0xA0..0xFF have the same numbers in Unicode, so each passes as one byte.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(char(u));
            continue;
        }
        char found = '?';
        // The zero-entry test also takes back a C1 control that decoding produced, so an undefined
        // byte survives toQt followed by fromQt.
        for (int i = 0; i < 32; ++i) {
            if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i)) {
                found = char(0x80 + i);
                break;
            }
        }
        // A character that is not found, such as U+4E2D, becomes '?'; the output has one byte per
        // UTF-16 unit, so a surrogate pair yields two.
        out.push_back(found);
    }
    return out;
}

QStringList charactersOutsideCp1252(const QString& s) {
    QStringList out;
    // UCS-4 keeps a character outside the BMP as one entry rather than two surrogate halves, and
    // the contains check drops repeats.
    for (char32_t u : s.toUcs4()) {
        bool found = u < 0x80 || (u >= 0xA0 && u <= 0xFF);
        for (int i = 0; i < 32 && !found; ++i) found = kHigh[i] == u || (kHigh[i] == 0 && u == char32_t(0x80 + i));
        const QString c = QString::fromUcs4(&u, 1);
        if (!found && !out.contains(c)) out << c;
    }
    return out;
}

QChar symbolToUnicode(unsigned char c) {
    // Codes below 0x20 lie outside the table and pass unchanged; from 0x20 the table is indexed
    // from 0, so 0xFF reads its last of 224 entries.
    if (c < 0x20) return QChar(char16_t(c));
    return QChar(kSymbol[c - 0x20]);
}

QString symbolToQt(std::string_view s) {
    QString out;
    for (unsigned char c : s) out.append(symbolToUnicode(c));
    return out;
}

char upperChar(char ch, Letters letters) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // ASCII letters change in both modes, before the Letters::Ascii check returns.
    if (c >= 'a' && c <= 'z') return char(c - 32);
    if (letters == Letters::Ascii) return ch;
    // Small accented letters sit 32 above their capitals, for example 0xE9 to 0xC9; 0xF7 is not a
    // letter and is skipped.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return char(c - 32);
    // These three sit 16 above their capitals inside the 0x80 block.
    if (c == 0x9A || c == 0x9C || c == 0x9E) return char(c - 16);  // š œ ž
    if (c == 0xFF) return char(0x9F);                              // ÿ
    return ch;
}

char lowerChar(char ch, Letters letters) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'A' && c <= 'Z') return char(c + 32);
    if (letters == Letters::Ascii) return ch;
    // Capitals 0xC0..0xDE map 32 up, for example 0xC9 to 0xE9; 0xD7, the multiplication sign,
    // stays.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return char(c + 32);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return char(c + 16);  // Š Œ Ž
    if (c == 0x9F) return char(0xFF);                              // Ÿ
    return ch;
}

std::string upperCase(std::string_view s, Letters letters) {
    // The conversion works on a copy, byte by byte, so positions in the text keep their meaning.
    std::string r(s);
    for (char& c : r) c = upperChar(c, letters);
    return r;
}

std::string lowerCase(std::string_view s, Letters letters) {
    std::string r(s);
    for (char& c : r) c = lowerChar(c, letters);
    return r;
}

int compareNoCase(std::string_view a, std::string_view b) {
    // Only the shared prefix is compared, with ASCII letters folded to capitals; accented letters
    // compare by their raw byte.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The bytes are read as unsigned, so codes of 0x80 and above sort after ASCII rather than
        // before it.
        const int x = static_cast<unsigned char>(upperChar(a[i], Letters::Ascii));
        const int y = static_cast<unsigned char>(upperChar(b[i], Letters::Ascii));
        if (x != y) return x < y ? -1 : 1;
    }
    // When the prefixes are equal, length decides: "ab" sorts before "abc", while "AB" and "ab"
    // compare equal.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace plat
