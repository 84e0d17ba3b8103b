#pragma once
// Fonts by the names the lessons use ("Courier New", "Arial", ...), mapped
// to the free substitutes installed with the program, sized in whole pixels.
#include <functional>
#include <string>

class QFont;
class QString;

namespace plat {

struct FontSpec {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const FontSpec&) const = default;
};

// Point size to whole pixels at 96 dpi: round(pt * 96 / 72).
int pointsToPixels(double points);

// The installed family that stands for a font name.
QString substituteFamily(const std::string& name);

// True for the "Symbol" font, whose codes print as the Unicode characters
// they stood for.
bool isSymbolFont(const std::string& name);

// A QFont for canvases: exact pixel size, no antialiasing, so that every
// pixel has one of the colours drawn.
QFont canvasFont(const FontSpec& font);
// The same for ordinary widgets (antialiasing left to the toolkit).
QFont widgetFont(const FontSpec& font);

// The pixel rows a font's printable characters paint, counted from the top
// of a text drawn there: top inclusive, bottom exclusive. Measured once per
// font on a canvas, as the engine draws text.
struct InkRows {
    int top = 0, bottom = 0;
};
InkRows inkRows(const FontSpec& font);
// The rows the characters of `text` paint in the font (none for blanks).
InkRows inkRows(const FontSpec& font, const std::string& text);

// Registers the substitutes with Qt so widgets given the lesson font names
// find them. Returns an empty string when every substitute resolves, or a
// message naming the missing Debian package.
std::string installFontSubstitutes();

// The message installFontSubstitutes gives, one line a missing family
// naming its package, for what `installed` says of each substitute family
// (its name and the file its package installs).
std::string missingFontMessage(const std::function<bool(const QString& family, const QString& file)>& installed);
// True when the font database holds the family.
bool fontFamilyInstalled(const QString& family);

}  // namespace plat
