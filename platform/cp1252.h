#pragma once
// Texts inside the program are single-byte Windows-1252 strings (one byte,
// one column). They become Unicode only at the Qt boundary, here.
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

namespace plat {

QChar cp1252ToUnicode(unsigned char c);
QString toQt(std::string_view s);
// Characters with no Windows-1252 code become '?'.
std::string fromQt(const QString& s);
// The characters of s that have no Windows-1252 code, each once, in the
// order they first appear ("" when fromQt keeps every character).
QStringList charactersOutsideCp1252(const QString& s);

// The "Symbol" font's character codes as the Unicode characters they stood for.
QChar symbolToUnicode(unsigned char c);
QString symbolToQt(std::string_view s);

// Which letters change case: all of Windows-1252's (a-z, the accented
// letters, š œ ž ÿ and their capitals), or only a-z, where a text must
// compare as it did byte by byte whatever letters it holds.
enum class Letters { Cp1252, Ascii };
char upperChar(char c, Letters letters = Letters::Cp1252);
char lowerChar(char c, Letters letters = Letters::Cp1252);
std::string upperCase(std::string_view s, Letters letters = Letters::Cp1252);
std::string lowerCase(std::string_view s, Letters letters = Letters::Cp1252);

// The order of sorted lists: byte by byte with ASCII letters of either case
// alike, a text before any longer one it begins; -1, 0 or 1.
int compareNoCase(std::string_view a, std::string_view b);

}  // namespace plat
