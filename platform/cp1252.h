#pragma once
// Texts inside the program are single-byte Windows-1252 strings (one byte,
// one column). They become Unicode only at the Qt boundary, here.
#include <QString>
#include <string>
#include <string_view>

namespace plat {

QChar cp1252ToUnicode(unsigned char c);
QString toQt(std::string_view s);
// Characters with no Windows-1252 code become '?'.
std::string fromQt(const QString& s);

// The "Symbol" font's character codes as the Unicode characters they stood for.
QChar symbolToUnicode(unsigned char c);
QString symbolToQt(std::string_view s);

}  // namespace plat
