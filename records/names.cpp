#include "records/names.h"

#include <QStringList>

#include "platform/cp1252.h"
#include "platform/shownname.h"

namespace {

using plat::CharacterCode;

// Whether a character shows a mark of its own: letters, accents, digits,
// punctuation and symbols Unicode has given, except the blank braille
// pattern.
bool showsAMark(char32_t u) {
    switch (QChar::category(u)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return false;
        default: return u != 0x2800 && !plat::ShowsNothing(u);
    }
}

// How a character the student file cannot hold is named in a message:
// always by its code, after its name or the character itself where it
// shows one (a private-use or unassigned character would show as a blank
// or a box).
QString shown(char32_t u) {
    if (u == '\t') return "Tab (" + CharacterCode(u) + ")";
    if (u == '\n' || u == '\r') return "line break (" + CharacterCode(u) + ")";
    if (!showsAMark(u)) return CharacterCode(u);
    QString c = QString::fromUcs4(&u, 1);
    // An accent that stands alone is shown on a dotted circle.
    if (QChar::category(u) == QChar::Mark_NonSpacing || QChar::category(u) == QChar::Mark_Enclosing)
        c.prepend(QChar(0x25CC));
    return c + " (" + CharacterCode(u) + ")";
}

// What a name looks like: spaces made plain, unseen characters gone,
// without blanks at either end, in capitals.
QString looks(std::string_view stored) {
    QString out;
    for (char32_t u : plat::toQt(stored).toUcs4()) {
        if (plat::ShowsNothing(u)) continue;
        if (plat::SpaceLike(u)) u = ' ';
        out += QString::fromUcs4(&u, 1);
    }
    return out.trimmed().toUpper();
}

}  // namespace

EnteredName TakeEnteredName(const QString& typed) {
    QString kept;
    QStringList refused;
    for (char32_t u : typed.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (plat::SpaceLike(u)) u = ' ';
        const QString c = QString::fromUcs4(&u, 1);
        if (plat::ShowsNothing(u) || !plat::charactersOutsideCp1252(c).isEmpty()) {
            if (!refused.contains(shown(u))) refused << shown(u);
            continue;
        }
        kept += c;
    }
    EnteredName e;
    if (!refused.isEmpty()) {
        e.refusal = QString::fromLatin1(refused.size() == 1 ? "This character cannot" : "These characters cannot") +
                    " be stored in a student's name: " + refused.join(QStringLiteral("  ")) +
                    "\r\n\r\nPlease type the name with other letters.";
        return e;
    }
    kept = kept.trimmed();
    if (kept.size() > kStudentNameLength) {
        e.refusal = "A student's name can have at most " + QString::number(kStudentNameLength) + " characters; \"" +
                    kept + "\" has " + QString::number(kept.size()) + ".\r\n\r\nPlease type a shorter name.";
        return e;
    }
    e.name = plat::fromQt(kept);
    return e;
}

bool SameStudentName(std::string_view a, std::string_view b) { return looks(a) == looks(b); }

bool BlankStudentName(std::string_view name) { return looks(name).isEmpty(); }
