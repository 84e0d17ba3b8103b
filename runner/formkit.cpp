/*
 * Builds labels, command buttons and plain one-colour panels as children of a given parent, each
 * given its caption or colour and font, then placed with setTwipsGeometry from twip coordinates.
 * The Qt parent owns each widget, and callers may keep or drop the returned pointer.
 */
#include "runner/formkit.h"

#include "platform/commandbutton.h"
#include "platform/controls.h"

using namespace plat;

QLabel* makeLabel(QWidget* parent, const std::string& text, double left, double top, double width, double height,
                  const FontSpec& font, Qt::Alignment align) {
    auto* l = new QLabel(parent);
    setCaption(l, text);
    plat::setFont(l, font);
    l->setAlignment(align);
    // Labels always word-wrap; the unit-test results window relies on this to find lesson names
    // that take two lines.
    l->setWordWrap(true);
    setTwipsGeometry(l, left, top, width, height);
    return l;
}

QPushButton* makeButton(QWidget* parent, const std::string& text, double left, double top, double width,
                        double height) {
    auto* b = new CommandButton(parent);
    setCaption(b, text);
    plat::setFont(b, FontSpec{"MS Sans Serif", 9.75, true});
    // With autoDefault off, a button does not become the default button when it gains focus.
    b->setAutoDefault(false);
    setTwipsGeometry(b, left, top, width, height);
    return b;
}

QWidget* makePanel(QWidget* parent, Color back, double left, double top, double width, double height) {
    auto* p = new QWidget(parent);
    p->setAutoFillBackground(true);
    setBackColor(p, back);
    setTwipsGeometry(p, left, top, width, height);
    return p;
}
