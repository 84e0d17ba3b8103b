/*
 * Implements PictureBox, a widget that paints its Canvas inside an optional two-pixel sunken
 * border and turns mouse events into canvas-scale coordinates. Every geometry change goes through
 * syncCanvasSize, which keeps the canvas equal to the widget size minus the border on each side.
 * The canvas's change callback schedules a repaint. The Refresh methods repaint at once when the
 * box is visible and otherwise only schedule. The press, release and double-click handlers share
 * pressed_ to decide when a click is emitted.
 */
#include "platform/picturebox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include "platform/qtcolor.h"
#include "platform/units.h"

namespace plat {

PictureBox::PictureBox(QWidget* parent, int clientWidth, int clientHeight)
    : QWidget(parent), canvas_(clientWidth, clientHeight, colors::White) {
    // Any change to the canvas schedules a repaint, and paintEvent then draws the whole canvas
    // image.
    canvas_.onChanged = [this] { update(); };
    // paintEvent draws the border and the canvas over the whole widget, so no background is erased
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(clientWidth, clientHeight);
}

void PictureBox::setBorderStyle(int style) {
    // Taken before the style changes, so the client size stays the same while the outer size grows
    // or shrinks by the border.
    const QSize client(canvas_.pixelWidth(), canvas_.pixelHeight());
    borderStyle_ = style;
    resize(client.width() + 2 * borderPixels(), client.height() + 2 * borderPixels());
    syncCanvasSize();
    update();
}

void PictureBox::setOuterGeometry(int x, int y, int w, int h) {
    setGeometry(x, y, w, h);
    syncCanvasSize();
}

void PictureBox::setTwipsGeometry(double left, double top, double width, double height) {
    setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    syncCanvasSize();
}

void PictureBox::setClientSize(int w, int h) {
    resize(w + 2 * borderPixels(), h + 2 * borderPixels());
    syncCanvasSize();
}

// Example: a 104×104 box with a border leaves a 100×100 canvas.
void PictureBox::syncCanvasSize() { canvas_.resizePixels(width() - 2 * borderPixels(), height() - 2 * borderPixels()); }

void PictureBox::autoSizeToPicture() {
    if (!canvas_.picture().isNull()) setClientSize(canvas_.picture().width(), canvas_.picture().height());
}

void PictureBox::resizeEvent(QResizeEvent*) { syncCanvasSize(); }

void PictureBox::Refresh() {
    update();
    // repaint paints at once only when the box is visible; when it is hidden, update alone
    // schedules the paint.
    if (isVisible()) repaint();
}

void PictureBox::RefreshRect(const QRect& pixels) {
    // Canvas pixels are shifted past the border and clipped to the widget, so nothing outside it
    // is painted.
    const QRect r = pixels.translated(borderPixels(), borderPixels()).intersected(rect());
    if (r.isEmpty()) return;
    if (isVisible())
        repaint(r);
    else
        update(r);
}

void PictureBox::RefreshMoved(const QRect& from, int dx, int dy) {
    const QPoint b(borderPixels(), borderPixels());
    const QRect client(b, QSize(canvas_.pixelWidth(), canvas_.pixelHeight()));
    // Example, with no border: from (0,0,10,10) moved by dx 5 gives area (0,0,15,10), and paint is
    // the strip x 0 to 4 that the block left.
    const QRect area = from.united(from.translated(dx, dy)).translated(b).intersected(client);
    const QRegion paint = QRegion(area).subtracted(area.translated(dx, dy));
    if (!isVisible()) {
        update(paint + area);
        return;
    }
    // The toolkit moves what the screen shows within `area`, and paints
    // again what it cannot move (a part hidden under another control).
    if (!area.isEmpty()) scroll(dx, dy, area);
    if (!paint.isEmpty()) repaint(paint);
}

void PictureBox::setMousePointer(int pointer) {
    switch (pointer) {
        case 0: unsetCursor(); break;
        case 1: setCursor(Qt::ArrowCursor); break;
        case 2: setCursor(Qt::CrossCursor); break;
        case 3: setCursor(Qt::IBeamCursor); break;
        // Codes not listed here, and 99, get the pointing hand.
        case 11: setCursor(Qt::WaitCursor); break;
        case 99:
        default: setCursor(Qt::PointingHandCursor); break;
    }
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int b = borderPixels();
    if (b > 0) {
        // Sunken edge: dark grey and black above and left, light below and right.
        const QRect r = rect();
        p.setPen(toQColor(colors::Grey));
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(toQColor(colors::White));
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        p.setPen(toQColor(colors::Black));
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
        p.setPen(QColor(212, 208, 200));
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
    p.drawImage(b, b, canvas_.image());
}

namespace {
int vbButton(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}
int vbButtons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
int vbShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

void PictureBox::mousePressEvent(QMouseEvent* e) {
    pressed_ = true;
    pressTimestamp_ = e->timestamp();
    pressWasDoubleClick_ = false;
    // Positions are taken relative to the client area, then converted to canvas scale units.
    const QPointF p = e->position() - QPointF(borderPixels(), borderPixels());
    emit mouseDown(vbButton(e->button()), vbShift(e->modifiers()), canvas_.fromPixelX(p.x()),
                   canvas_.fromPixelY(p.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF p = e->position() - QPointF(borderPixels(), borderPixels());
    emit mouseUp(vbButton(e->button()), vbShift(e->modifiers()), canvas_.fromPixelX(p.x()), canvas_.fromPixelY(p.y()));
    // A click needs a press in the box and a release within the widget's rectangle; a release
    // dragged outside emits only mouseUp.
    if (pressed_ && rect().contains(e->position().toPoint())) {
        pressed_ = false;
        emit clicked();
    }
    pressed_ = false;
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
    // A double-click press also arms pressed_, so its release emits clicked too, and it sets the
    // flag that tells this press apart.
    pressed_ = true;
    pressTimestamp_ = e->timestamp();
    pressWasDoubleClick_ = true;
    emit doubleClicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    const QPointF p = e->position() - QPointF(borderPixels(), borderPixels());
    emit mouseMove(vbButtons(e->buttons()), vbShift(e->modifiers()), canvas_.fromPixelX(p.x()),
                   canvas_.fromPixelY(p.y()));
}

}  // namespace plat
