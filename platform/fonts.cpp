/*
 * Turns the lesson's font descriptions into QFonts of the free substitute families, sized in whole
 * pixels, and measures the pixel rows each font's printable characters paint. One table of
 * substitutes serves three things: the family lookup, the substitutions registered with Qt at
 * startup, and the message naming packages whose families are missing. Ink is measured by drawing
 * every character once per font on an unantialiased image. The result is kept for the life of the
 * process, so later calls for the same font only search that cache.
 */
#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace plat {

// Rounds half away from zero: the default 8.25 pt gives 8.25 * 96 / 72 = 11 px, and 9 pt gives 12.
int pointsToPixels(double points) { return int(std::lround(points * 96.0 / 72.0)); }

namespace {
struct Mapping {
    const char* name;
    const char* family;
    const char* package;
    const char* file;  // where the Debian package installs the family's regular face
};
const Mapping kMap[] = {
    {"courier new", "Liberation Mono", "fonts-liberation",
     "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf"},
    {"arial", "Liberation Sans", "fonts-liberation", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
    {"times new roman", "Liberation Serif", "fonts-liberation",
     "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"},
    {"ms sans serif", "Liberation Sans", "fonts-liberation",
     "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
    {"symbol", "DejaVu Sans", "fonts-dejavu-core", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
};
}  // namespace

// Matches the trimmed, lowercased name, so " Arial " and "ARIAL" find the same family; an unknown
// name comes back exactly as given, untrimmed.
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
    // The floor of one keeps a zero or negative point size from giving a pixel size Qt cannot use.
    f.setPixelSize(std::max(1, pointsToPixels(font.size)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    // With kerning off, the gap between two characters does not depend on which pair they are.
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

namespace {
// The rows each character of a font paints (codes 33 to 126), measured once.
const std::array<InkRows, 128>& charInk(const FontSpec& font) {
    // A deque, not a vector: appending a new font leaves the arrays already handed out by
    // reference where they are. Fonts are found by a linear search and never removed.
    static std::deque<std::pair<FontSpec, std::array<InkRows, 128>>> measured;  // stable references
    for (const auto& [f, rows] : measured)
        if (f == font) return rows;
    const QFont qf = canvasFont(font);
    const QFontMetrics fm(qf);
    // The padding of a line height plus four on every side leaves room for characters that reach
    // above the ascent, below the descent or left of the origin, so their ink is not cut off.
    const int pad = fm.height() + 4;
    QImage img(fm.maxWidth() + 2 * pad, fm.height() + 2 * pad, QImage::Format_RGB32);
    std::array<InkRows, 128> rows{};
    for (char16_t ch = 33; ch < 127; ++ch) {
        img.fill(Qt::black);
        {
            QPainter p(&img);
            p.setFont(qf);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setPen(Qt::white);
            // The baseline sits at pad + ascent, so image row pad is the top of the text;
            // subtracting pad below makes the rows relative to it.
            p.drawText(pad, pad + fm.ascent(), QString(QChar(ch)));
        }
        int top = img.height(), bottom = -img.height();
        for (int y = 0; y < img.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if ((row[x] & 0xFFFFFF) != 0) {
                    top = std::min(top, y - pad);
                    bottom = std::max(bottom, y - pad + 1);
                    break;
                }
        }
        if (bottom > top) rows[ch] = {top, bottom};
    }
    measured.emplace_back(font, rows);
    return measured.back().second;
}
}  // namespace

InkRows inkRows(const FontSpec& font) {
    const std::array<InkRows, 128>& rows = charInk(font);
    // Starts from the capital A's rows and widens them to cover every character with ink, giving
    // the span the tallest and deepest characters reach together.
    InkRows all{rows['A'].top, rows['A'].bottom};
    for (int ch = 33; ch < 127; ++ch)
        if (rows[size_t(ch)].bottom > rows[size_t(ch)].top) {
            all.top = std::min(all.top, rows[size_t(ch)].top);
            all.bottom = std::max(all.bottom, rows[size_t(ch)].bottom);
        }
    return all;
}

InkRows inkRows(const FontSpec& font, const std::string& text) {
    const std::array<InkRows, 128>& rows = charInk(font);
    InkRows got{0, 0};
    bool any = false;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u == ' ') continue;
        // Characters outside the measured set take the whole font's rows.
        const InkRows r = (u > 32 && u < 127) ? rows[u] : inkRows(font);
        if (r.bottom <= r.top) continue;
        // The first inked character sets the rows and each later one widens them; an empty text,
        // or one of blanks only, returns {0, 0}.
        got = any ? InkRows{std::min(got.top, r.top), std::max(got.bottom, r.bottom)} : r;
        any = true;
    }
    return got;
}

bool fontFamilyInstalled(const QString& family) { return QFontDatabase::hasFamily(family); }

std::string missingFontMessage(const std::function<bool(const QString& family, const QString& file)>& installed) {
    std::string missing;
    for (const auto& m : kMap) {
        if (installed(QString::fromLatin1(m.family), QString::fromLatin1(m.file))) continue;
        const std::string line =
            std::string("The font \"") + m.family + "\" is missing: install the Debian package " + m.package + ".";
        // Several lesson names share one family and package, so a line already present is not
        // added twice; lines are joined by newlines, with none after the last.
        if (missing.find(line) == std::string::npos) missing += (missing.empty() ? "" : "\n") + line;
    }
    return missing;
}

std::string installFontSubstitutes() {
    for (const auto& m : kMap) {
        const QString fam = QString::fromLatin1(m.family), name = QString::fromLatin1(m.name);
        // Windows names as the lessons spell them, in title case too.
        QString title;
        // Capitalises the first letter of each word: "times new roman" becomes "Times New Roman"
        // and "ms sans serif" becomes "Ms Sans Serif".
        for (const QString& w : name.split(' ')) title += (title.isEmpty() ? "" : " ") + w.left(1).toUpper() + w.mid(1);
        QFont::insertSubstitution(title, fam);
        QFont::insertSubstitution(name, fam);
    }
    // The package's own file answers for the family without loading the
    // font database (the whole font configuration), which the first window
    // then loads after it is on the screen. Only a family whose file is not
    // where the package puts it is looked up in the database.
    return missingFontMessage([](const QString& family, const QString& file) {
        return QFileInfo(file).isFile() || fontFamilyInstalled(family);
    });
}
}  // namespace plat
