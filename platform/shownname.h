#pragma once
// How names kept in the program's files are shown. A name may hold
// characters that show nothing (a soft hyphen, a control kept by an older
// copy) or that look like the plain space (a no-break space); shown as
// they are, two different names would look the same and a blank of no
// width would pull a row's columns to the left. Every list, display and
// printout shows a name through ShownName.
#include <QString>
#include <string>
#include <string_view>

namespace plat {

// Characters that show nothing and are not spaces: controls, format
// characters, line and paragraph separators, and the few others Unicode
// leaves unseen (combining grapheme joiner, variation selectors, fillers).
bool ShowsNothing(char32_t u);
// Characters that look like a space (the plain space among them).
bool SpaceLike(char32_t u);
// A character's code as messages name it: "U+00A0".
QString CharacterCode(char32_t u);

// A stored Windows-1252 name as it is shown, one byte a column: each
// character that shows nothing or looks like a space but is not the plain
// space stands as its code in angle brackets ("Ann<U+00A0>Lee"), and so
// does a "<" that would begin such a code, so that two different names
// never show alike. A name without such characters is shown as it is,
// byte for byte.
std::string ShownName(std::string_view stored);
// The same, appended to `out`.
void AppendShownName(std::string& out, std::string_view stored);

}  // namespace plat
