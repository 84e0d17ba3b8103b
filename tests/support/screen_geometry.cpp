#include "support/screen_geometry.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QRegion>
#include <QWidget>
#include <algorithm>

#include "engine/surfaces.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "support/testmain.h"

namespace testsupport {

namespace {

QRect paintedBox(const PrintedPiece& p) { return QRect(p.x, p.inkTop, p.width, p.inkBottom - p.inkTop); }

// The wiper box's place in lesson panel pixels while it shows.
QRect wiperOnPanel() {
    const EngineSurfaces& s = Surfaces();
    if (!s.pnlLesson || !s.picWiperBox || s.picWiperBox->isHidden()) return {};
    const QWidget* top = s.pnlLesson->window();
    const QPoint panel = s.pnlLesson->mapTo(top, QPoint(0, 0));
    const QPoint box = s.picWiperBox->mapTo(top, QPoint(0, 0));
    return QRect(box - panel, s.picWiperBox->size());
}

std::string text(const PrintedPiece& p) {
    std::string t;
    for (char ch : p.text) t += static_cast<unsigned char>(ch) < 128 ? ch : '?';
    return t;
}

}  // namespace

ScreenGeometryCheck::ScreenGeometryCheck() : scope_(log_) {
    gEraseWatch = [this](const ErasedArea& e) { erased(e); };
}

ScreenGeometryCheck::~ScreenGeometryCheck() { gEraseWatch = {}; }

void ScreenGeometryCheck::fail(const PrintedPiece& p, const std::string& what) {
    // The first few failing surfaces are kept for a person to look at.
    saveSurface(p.surface);
    failures_.push_back(where_ + ": \"" + text(p) + "\" at (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                        ") " + what);
}

// Takes the pieces printed since the last look into the followed set and
// checks that each lies inside its surface.
void ScreenGeometryCheck::printed() {
    for (; seen_ < log_.size(); ++seen_) {
        const PrintedPiece& p = log_[seen_];
        // Blank pieces paint nothing; a piece without its rows is not followed.
        if (!p.surface || p.text.find_first_not_of(' ') == std::string::npos || p.inkBottom <= p.inkTop) continue;
        const QRect box = paintedBox(p);
        const QRect surface(0, 0, p.surface->pixelWidth(), p.surface->pixelHeight());
        if (!surface.contains(box))
            fail(p, "paints outside its surface (rows " + std::to_string(box.top()) + ".." +
                        std::to_string(box.bottom()) + " of " + std::to_string(surface.height()) + ")");
        live_.push_back(p);
    }
}

void ScreenGeometryCheck::saveSurface(const plat::Canvas* surface) {
    if (failures_.size() < 8 && surface)
        surface->image().save(artifactPath(QString("screen_geometry_%1.png").arg(failures_.size())));
}

// A wipe's strip carries along what lies in it, and nothing of the rows
// beside it: no piece it would take only an edge of (the tops of the row
// below, the feet of the row above).
void ScreenGeometryCheck::judgeWipe(const ErasedArea& e) {
    for (const PrintedPiece& p : live_) {
        if (p.surface != e.surface) continue;
        const QRect box = paintedBox(p), cut = box.intersected(e.strip);
        if (cut.isEmpty() || cut.height() * 2 >= box.height()) continue;
        fail(p, "loses rows " + std::to_string(cut.top()) + ".." + std::to_string(cut.bottom()) +
                    " to the strip of a wipe (rows " + std::to_string(e.strip.top()) + ".." +
                    std::to_string(e.strip.bottom()) + ")");
    }
}

void ScreenGeometryCheck::erased(const ErasedArea& e) {
    // What a piece leaves is judged at the pause, as the student sees it:
    // the erases until then count together (a panel over its shadow, a
    // wipe and the tops it then takes).
    printed();
    if (!e.strip.isEmpty()) judgeWipe(e);
    for (CutPiece& c : cut_)
        if (c.piece.surface == e.surface && paintedBox(c.piece).intersects(e.rect)) {
            c.erased += e.rect;
            c.colors.push_back(e.color);
        }
    std::vector<PrintedPiece> kept;
    for (const PrintedPiece& p : live_) {
        const QRect box = paintedBox(p);
        // What a moved block carried went with it, whole or cut at its edge
        // as the move chose.
        if (p.surface == e.surface && box.intersects(e.carried)) continue;
        const QRect cut = box.intersected(e.rect);
        // A neighbouring row's erase may touch the edge of a piece; one that
        // takes most of its height was meant to take it all.
        if (p.surface != e.surface || cut.isEmpty() || cut.height() * 2 < box.height()) {
            kept.push_back(p);
            continue;
        }
        cut_.push_back(CutPiece{p, QRegion(e.rect), {e.color}, log_.size()});
    }
    live_ = std::move(kept);
}

// The pieces erases took most of since the last pause: nothing of them is
// left outside the erased area but background. Pixels printed since the
// erase are not the pieces' own.
void ScreenGeometryCheck::judgeCut() {
    for (const CutPiece& c : cut_) {
        const PrintedPiece& p = c.piece;
        std::vector<QRect> since;
        for (size_t i = c.printedBefore; i < log_.size(); ++i)
            if (log_[i].surface == p.surface) since.push_back(paintedBox(log_[i]));
        // Only the columns the erases took; what lies outside the surface was
        // reported when it was printed.
        const QRect box = paintedBox(p);
        const QRect across = box.intersected(c.erased.boundingRect());
        const QRect shown = QRect(QPoint(across.left(), box.top()), QPoint(across.right(), box.bottom()))
                                .intersected(QRect(0, 0, p.surface->pixelWidth(), p.surface->pixelHeight()));
        const plat::Color back = p.surface->backColor() & 0xFFFFFF;
        int left = 0;
        QPoint first;
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            for (int x = shown.left(); x <= shown.right(); ++x) {
                if (c.erased.contains(QPoint(x, y))) continue;
                if (std::any_of(since.begin(), since.end(), [&](const QRect& r) { return r.contains(x, y); })) continue;
                const plat::Color px = p.surface->pixel(x, y) & 0xFFFFFF;
                const bool background = px == back || std::any_of(c.colors.begin(), c.colors.end(),
                                                                  [&](plat::Color k) { return px == (k & 0xFFFFFF); });
                if (!background && left++ == 0) first = {x, y};
            }
        if (left > 0) {
            const QRect r = c.erased.boundingRect();
            fail(p, "leaves " + std::to_string(left) + " pixels (the first at " + std::to_string(first.x()) + ", " +
                        std::to_string(first.y()) + ") after an erase of rows " + std::to_string(r.top()) + ".." +
                        std::to_string(r.bottom()));
        }
    }
    cut_.clear();
}

// The text of every note label that shows lies whole inside its box: each
// line of the caption, placed where the label lays it out, paints only rows
// inside the label's frame (the rows its characters paint in the label's
// font, as every printed piece is judged).
void ScreenGeometryCheck::judgeNoteLabels() {
    const EngineSurfaces& s = Surfaces();
    for (size_t k = 1; k < s.lblNotes.size(); ++k) {
        QLabel* label = s.lblNotes[k];
        if (!label || !s.picNotes[k] || s.picNotes[k]->isHidden()) continue;
        const QFont font = label->font();
        const plat::FontSpec drawn{font.family().toStdString(), QFontInfo(font).pixelSize() * 72.0 / 96.0, font.bold(),
                                   font.italic()};
        const QFontMetrics fm(font);
        const int baseline = fm.ascent() - QFontMetrics(plat::canvasFont(drawn)).ascent();
        const QRect inside = label->contentsRect();
        const QStringList lines = label->text().split('\n');
        const QRect block = fm.boundingRect(inside, int(label->alignment()), label->text());
        for (int i = 0; i < lines.size(); ++i) {
            const plat::InkRows ink = plat::inkRows(drawn, lines[i].toLatin1().toStdString());
            if (ink.bottom <= ink.top) continue;
            const int top = block.top() + i * fm.lineSpacing() + baseline;
            if (top + ink.top >= inside.top() && top + ink.bottom <= inside.bottom() + 1) continue;
            failures_.push_back(
                where_ + ": note label " + std::to_string(k) + " line \"" + lines[i].toStdString() + "\" paints rows " +
                std::to_string(top + ink.top) + ".." + std::to_string(top + ink.bottom - 1) + " of a box with rows " +
                std::to_string(inside.top()) + ".." + std::to_string(inside.bottom()) + " inside its frame");
        }
    }
}

void ScreenGeometryCheck::atPause() {
    printed();
    judgeCut();
    judgeNoteLabels();
    const QRect wiper = wiperOnPanel();
    if (wiper.isEmpty()) return;
    const plat::Canvas* panel = &Surfaces().pnlLesson->canvas();
    for (const PrintedPiece& p : live_)
        if (p.surface == panel && paintedBox(p).intersects(wiper))
            fail(p, "reaches into the wiper box (rows " + std::to_string(wiper.top()) + ".." +
                        std::to_string(wiper.bottom()) + ")");
    // Each piece is reported once.
    live_.erase(std::remove_if(live_.begin(), live_.end(),
                               [&](const PrintedPiece& p) {
                                   return p.surface == panel && paintedBox(p).intersects(wiper);
                               }),
                live_.end());
}

QByteArray ScreenGeometryCheck::report(size_t max) const {
    QByteArray r;
    for (size_t i = 0; i < failures_.size() && i < max; ++i) r += QByteArray::fromStdString(failures_[i]) + "\n";
    if (failures_.size() > max) r += QByteArray::number(qulonglong(failures_.size() - max)) + " more\n";
    return r;
}

}  // namespace testsupport
