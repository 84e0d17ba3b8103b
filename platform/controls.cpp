/*
 * Applies twip geometry, Windows-1252 captions, 0x00BBGGRR colours and lesson fonts to Qt widgets,
 * converting the value at each call and writing it to the widget's own properties or palette.
 * Captions go to the property that shows text for the widget's type, falling back to the window
 * title, and caption reads them back in the same order.
 */
#include "platform/controls.h"

#include <QAbstractButton>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "platform/cp1252.h"
#include "platform/picturebox.h"
#include "platform/qtcolor.h"
#include "platform/units.h"

namespace plat {

void setTwipsGeometry(QWidget* w, double left, double top, double width, double height) {
    // On a window, move sets the frame position and resize sets the client size; a child takes
    // both in one setGeometry.
    if (w->isWindow()) {
        w->resize(twipsToPixels(width), twipsToPixels(height));
        w->move(twipsToPixels(left), twipsToPixels(top));
    } else {
        w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
        if (auto* pb = qobject_cast<PictureBox*>(w)) pb->syncCanvasSize();
    }
}

void moveTwips(QWidget* w, double left, double top) { w->move(twipsToPixels(left), twipsToPixels(top)); }
// Positions come back from whole pixels, so a twip value set earlier may read back changed.
double leftTwips(const QWidget* w) { return pixelsToTwips(w->x()); }
double topTwips(const QWidget* w) { return pixelsToTwips(w->y()); }
double widthTwips(const QWidget* w) { return pixelsToTwips(w->width()); }
double heightTwips(const QWidget* w) { return pixelsToTwips(w->height()); }

void setCaption(QWidget* w, const std::string& text) {
    const QString q = toQt(text);
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(q);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // A single '&' marks the access key on buttons, as on the old platform.
        b->setText(q);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(q);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(q);
    } else {
        w->setWindowTitle(q);
    }
}

std::string caption(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return fromQt(l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return fromQt(b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return fromQt(g->title());
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return fromQt(e->text());
    return fromQt(w->windowTitle());
}

// The colour goes into the Window, Base and Button roles, covering whichever one a widget's kind
// paints its background from; autofill makes a plain widget paint it.
void setBackColor(QWidget* w, Color c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(c));
    p.setColor(QPalette::Base, toQColor(c));
    p.setColor(QPalette::Button, toQColor(c));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setForeColor(QWidget* w, Color c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, toQColor(c));
    p.setColor(QPalette::Text, toQColor(c));
    p.setColor(QPalette::ButtonText, toQColor(c));
    w->setPalette(p);
}

void keepTextReadableWhenDisabled(QWidget* w) {
    // findChildren searches all descendants, and the widget is prepended so that one loop covers
    // it too, copying each Active text colour into the Disabled group.
    QList<QWidget*> all = w->findChildren<QWidget*>();
    all.prepend(w);
    for (QWidget* x : all) {
        QPalette p = x->palette();
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, r, p.color(QPalette::Active, r));
        x->setPalette(p);
    }
}

void setFont(QWidget* w, const FontSpec& font) { w->setFont(widgetFont(font)); }

void centerOnScreen(QWidget* w) {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect avail = s->availableGeometry();
    // Before a window is shown its frame size may be invalid, and the plain widget size then
    // stands in.
    const QSize size = w->frameGeometry().size().isValid() ? w->frameGeometry().size() : w->size();
    // For example, an 800 by 600 window in a 1920 by 1040 area at 0,0 is moved to 560, 220.
    w->move(avail.left() + (avail.width() - size.width()) / 2, avail.top() + (avail.height() - size.height()) / 2);
}

}  // namespace plat
