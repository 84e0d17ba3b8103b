#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <cmath>

namespace plat {

int pointsToPixels(double points) { return int(std::lround(points * 96.0 / 72.0)); }

namespace {
struct Mapping {
    const char* name;
    const char* family;
    const char* package;
};
const Mapping kMap[] = {
    {"courier new", "Liberation Mono", "fonts-liberation"},
    {"arial", "Liberation Sans", "fonts-liberation"},
    {"times new roman", "Liberation Serif", "fonts-liberation"},
    {"ms sans serif", "Liberation Sans", "fonts-liberation"},
    {"symbol", "DejaVu Sans", "fonts-dejavu-core"},
};
}  // namespace

QString substituteFamily(const std::string& name) {
    QString lower = QString::fromStdString(name).toLower().trimmed();
    for (const auto& m : kMap)
        if (lower == QLatin1String(m.name)) return QString::fromLatin1(m.family);
    return QString::fromStdString(name);
}

bool isSymbolFont(const std::string& name) {
    return QString::fromStdString(name).trimmed().compare(QLatin1String("symbol"), Qt::CaseInsensitive) == 0;
}

static QFont makeFont(const FontSpec& font) {
    QFont f(substituteFamily(font.name));
    f.setPixelSize(std::max(1, pointsToPixels(font.size)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    f.setKerning(false);
    return f;
}

QFont canvasFont(const FontSpec& font) {
    QFont f = makeFont(font);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont widgetFont(const FontSpec& font) { return makeFont(font); }

std::string installFontSubstitutes() {
    const QStringList families = QFontDatabase::families();
    std::string missing;
    for (const auto& m : kMap) {
        QString fam = QString::fromLatin1(m.family);
        QString name = QString::fromLatin1(m.name);
        // Windows names as the lessons spell them, in title case too.
        QString title;
        for (const QString& w : name.split(' ')) title += (title.isEmpty() ? "" : " ") + w.left(1).toUpper() + w.mid(1);
        QFont::insertSubstitution(title, fam);
        QFont::insertSubstitution(name, fam);
        if (!families.contains(fam, Qt::CaseInsensitive)) {
            std::string line = std::string("The font \"") + m.family + "\" is missing: install the Debian package " + m.package + ".";
            if (missing.find(line) == std::string::npos) missing += (missing.empty() ? "" : "\n") + line;
        }
    }
    return missing;
}

}  // namespace plat
