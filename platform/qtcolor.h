#pragma once
// The toolkit's colours for ours: the one place that converts them. Kept
// apart from platform/color.h so that code that only names colours does not
// read the toolkit's headers.
#include <QColor>

#include "platform/color.h"

namespace plat {

// Opaque Qt pixel value for a colour, and back (alpha ignored).
constexpr QRgb toQRgb(Color c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }
constexpr Color fromQRgb(QRgb v) { return RGB(qRed(v), qGreen(v), qBlue(v)); }
inline QColor toQColor(Color c) { return QColor(toQRgb(c)); }
inline Color fromQColor(const QColor& q) { return RGB(q.red(), q.green(), q.blue()); }

}  // namespace plat
