#include "support/screen_geometry.h"

#include <QWidget>
#include <algorithm>

#include "engine/surfaces.h"
#include "platform/canvas.h"
#include "platform/picturebox.h"
#include "support/testmain.h"

namespace testsupport {

namespace {

QRect paintedBox(const PrintedPiece& p) { return QRect(p.x, p.inkTop, p.width, p.inkBottom - p.inkTop); }

bool isBackground(const plat::Canvas& c, QPoint at, plat::Color erase) {
    const plat::Color px = c.pixel(at.x(), at.y()) & 0xFFFFFF;
    return px == (erase & 0xFFFFFF) || px == (c.backColor() & 0xFFFFFF);
}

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
    if (failures_.size() < 8 && p.surface)
        p.surface->image().save(artifactPath(QString("screen_geometry_%1.png").arg(failures_.size())));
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

void ScreenGeometryCheck::erased(const ErasedArea& e) {
    printed();
    std::vector<PrintedPiece> kept;
    for (const PrintedPiece& p : live_) {
        const QRect box = paintedBox(p);
        const QRect cut = box.intersected(e.rect);
        if (p.surface != e.surface || cut.isEmpty()) {
            kept.push_back(p);
            continue;
        }
        // A neighbouring row's erase may touch the edge of a piece; one that
        // takes most of its height was meant to take it all.
        if (cut.height() * 2 < box.height()) {
            kept.push_back(p);
            continue;
        }
        int left = 0;
        QPoint first;
        // What lies outside the surface was reported when it was printed.
        const QRect shown = box.intersected(QRect(0, 0, p.surface->pixelWidth(), p.surface->pixelHeight()));
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            for (int x = cut.left(); x <= cut.right(); ++x)
                if (!e.rect.contains(x, y) && !isBackground(*p.surface, {x, y}, e.color) && left++ == 0) first = {x, y};
        if (left > 0)
            fail(p, "leaves " + std::to_string(left) + " pixels (the first at " + std::to_string(first.x()) + ", " +
                        std::to_string(first.y()) + ") after an erase of rows " + std::to_string(e.rect.top()) +
                        ".." + std::to_string(e.rect.bottom()));
    }
    live_ = std::move(kept);
}

void ScreenGeometryCheck::atPause() {
    printed();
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
