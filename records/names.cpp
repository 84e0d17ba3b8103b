#include "records/names.h"

#include <QStringList>

#include "platform/cp1252.h"

namespace {

// Characters that show nothing and are not spaces: controls, format
// characters, line and paragraph separators, and the few others Unicode
// leaves unseen (combining grapheme joiner, variation selectors, fillers).
bool invisible(char32_t u) {
    switch (QChar::category(u)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return true;
        default: break;
    }
    return u == 0x034F || u == 0x115F || u == 0x1160 || u == 0x17B4 || u == 0x17B5 || (u >= 0x180B && u <= 0x180F) ||
           u == 0x3164 || (u >= 0xFE00 && u <= 0xFE0F) || u == 0xFFA0 || (u >= 0xE0100 && u <= 0xE01EF);
}

bool space(char32_t u) { return QChar::category(u) == QChar::Separator_Space; }

QString codeOf(char32_t u) { return QStringLiteral("U+%1").arg(quint32(u), 4, 16, QLatin1Char('0')).toUpper(); }

// How a character the student file cannot hold is named in a message.
QString shown(char32_t u) {
    if (u == '\t') return QStringLiteral("Tab");
    if (u == '\n' || u == '\r') return QStringLiteral("line break");
    if (invisible(u)) return codeOf(u);
    QString c = QString::fromUcs4(&u, 1);
    // An accent that stands alone is shown on a dotted circle.
    if (QChar::category(u) == QChar::Mark_NonSpacing || QChar::category(u) == QChar::Mark_Enclosing)
        c.prepend(QChar(0x25CC));
    return c;
}

// What a name looks like: spaces made plain, unseen characters gone,
// without blanks at either end, in capitals.
QString looks(std::string_view stored) {
    QString out;
    for (char32_t u : plat::toQt(stored).toUcs4()) {
        if (invisible(u)) continue;
        if (space(u)) u = ' ';
        out += QString::fromUcs4(&u, 1);
    }
    return out.trimmed().toUpper();
}

}  // namespace

EnteredName TakeEnteredName(const QString& typed) {
    QString kept;
    QStringList refused;
    for (char32_t u : typed.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (space(u)) u = ' ';
        const QString c = QString::fromUcs4(&u, 1);
        if (invisible(u) || !plat::charactersOutsideCp1252(c).isEmpty()) {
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
