#include "engine/text/helpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <utility>

#include "platform/units.h"

double RoundToMultiple(double x, double unit) { return unit * std::floor(x / unit + 0.5000001); }
double RoundTo(double x, int places) { return RoundToMultiple(x, std::pow(10.0, -places)); }
double RoundWhole(double x) { return RoundToMultiple(x, 1.0); }
double RoundCents(double x) { return RoundToMultiple(x, std::pow(10.0, -2)); }
double Round3(double x) { return RoundToMultiple(x, std::pow(10.0, -3)); }
double Round4(double x) { return RoundToMultiple(x, std::pow(10.0, -4)); }

void SwapLong(std::int32_t& a, std::int32_t& b) { std::swap(a, b); }

void CenterForm(QWidget* window) {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s || !window) return;
    const QRect screen = s->geometry();
    const QSize outer = window->frameGeometry().size();
    const long sw = std::lround(screen.width() * double(plat::kTwipsPerPixel));
    const long sh = std::lround(screen.height() * double(plat::kTwipsPerPixel));
    const long ww = std::lround(outer.width() * double(plat::kTwipsPerPixel));
    const long wh = std::lround(outer.height() * double(plat::kTwipsPerPixel));
    const long left = sw / 2 - ww / 2, top = sh / 2 - wh / 2;
    window->move(screen.left() + plat::twipsToPixels(double(left)), screen.top() + plat::twipsToPixels(double(top)));
}
