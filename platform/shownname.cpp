/*
 * Classifies characters that show nothing or look like spaces, and renders stored Windows-1252
 * names with those bytes replaced by codes such as "<U+00A0>". AppendShownName builds a 256-entry
 * table once from the Windows-1252 mapping, then walks the name byte by byte. A literal "<" that
 * starts a code-shaped run is escaped as well, so an escaped name can never match another name
 * shown as it is.
 */
#include "platform/shownname.h"

#include <array>

#include "platform/cp1252.h"

namespace plat {

bool ShowsNothing(char32_t u) {
    switch (QChar::category(u)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return true;
        default: break;
    }
    // These code points lie outside the control, format and separator categories yet show nothing,
    // so they are listed by value.
    return u == 0x034F || u == 0x115F || u == 0x1160 || u == 0x17B4 || u == 0x17B5 || (u >= 0x180B && u <= 0x180F) ||
           u == 0x3164 || (u >= 0xFE00 && u <= 0xFE0F) || u == 0xFFA0 || (u >= 0xE0100 && u <= 0xE01EF);
}

bool SpaceLike(char32_t u) { return QChar::category(u) == QChar::Separator_Space; }

QString CharacterCode(char32_t u) { return QStringLiteral("U+%1").arg(quint32(u), 4, 16, QLatin1Char('0')).toUpper(); }

namespace {
bool hex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Whether text begins with a code as ShownName writes one: "<U+", four to
// six hex digits, ">".
bool beginsCode(std::string_view text) {
    if (!text.starts_with("<U+")) return false;
    size_t n = 3;
    while (n < text.size() && n < 9 && hex(text[n])) ++n;
    // A code needs at least four hex digits (n reaches 7) and a ">" right after at most six of
    // them: "<U+00A0>" passes, "<U+0A>" does not.
    return n >= 7 && n < text.size() && text[n] == '>';
}
}  // namespace

std::string ShownName(std::string_view stored) {
    std::string out;
    AppendShownName(out, stored);
    return out;
}

void AppendShownName(std::string& out, std::string_view stored) {
    // The bytes shown by their code (long lists show a name on every row).
    static const std::array<bool, 256> coded = [] {
        std::array<bool, 256> a{};
        for (int b = 0; b < 256; ++b) {
            const char32_t u = cp1252ToUnicode(static_cast<unsigned char>(b)).unicode();
            // The plain space is kept as it is, although SpaceLike is true for it.
            a[size_t(b)] = u != ' ' && (ShowsNothing(u) || SpaceLike(u));
        }
        return a;
    }();
    for (size_t i = 0; i < stored.size(); ++i) {
        const auto b = static_cast<unsigned char>(stored[i]);
        if (coded[b] || (b == '<' && beginsCode(stored.substr(i))))
            out += "<" + CharacterCode(cp1252ToUnicode(b).unicode()).toStdString() + ">";
        else
            out += char(b);
    }
}

}  // namespace plat
