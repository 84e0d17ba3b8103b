/*
 * Supplies the auxiliary windows' modal dialog base and one-call factories for labels, buttons,
 * option buttons and frames. Each factory places its control in twips, sets its font and caption,
 * and leaves ownership with the parent widget. Text helpers turn Windows-1252 strings with CR line
 * ends into label text, and turn paths into forms that can wrap.
 */
#include "windows/ui.h"

#include <QDir>
#include <QFont>
#include <QKeyEvent>

#include "platform/commandbutton.h"
#include "platform/controls.h"
#include "platform/cp1252.h"
#include "platform/eventpump.h"
#include "platform/msgbox.h"
#include "platform/units.h"

namespace aux {

plat::FontSpec sans(double size, bool bold) { return plat::FontSpec{"MS Sans Serif", size, bold}; }

AuxWindow::AuxWindow(QWidget* owner, bool closeBox) : QDialog(owner) {
    // CustomizeWindowHint with only the title hint leaves out the minimise and maximise boxes; the
    // close box is added only on request.
    Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) f |= Qt::WindowCloseButtonHint;
    setWindowFlags(f);
    // The program's title unless the window sets its own caption.
    setWindowTitle(plat::toQt(plat::applicationTitle()));
    setModal(true);
    // Closing does not delete the window, so a caller can still read its controls after exec
    // returns.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(plat::widgetFont(sans(8.25, false)));
}

void AuxWindow::setInnerTwips(double width, double height) {
    setFixedSize(plat::twipsToPixels(width), plat::twipsToPixels(height));
}

// Ends exec with Accepted.
void AuxWindow::unload() { done(QDialog::Accepted); }

void AuxWindow::keyPressEvent(QKeyEvent* e) {
    // Swallows Esc unless escapeCloses is set; otherwise QDialog's handler would reject and close
    // the window.
    if (e->key() == Qt::Key_Escape && !escapeCloses) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

QLabel* label(QWidget* parent, double left, double top, double width, double height, const std::string& text,
              const plat::FontSpec& font, Qt::Alignment align) {
    auto* l = new QLabel(parent);
    plat::setTwipsGeometry(l, left, top, width, height);
    plat::setFont(l, font);
    l->setWordWrap(true);
    l->setAlignment(align);
    // Plain text, so a '<' in a caption is not read as rich-text markup.
    l->setTextFormat(Qt::PlainText);
    setLabelText(l, text);
    return l;
}

QPushButton* button(QWidget* parent, double left, double top, double width, double height, const std::string& caption,
                    const plat::FontSpec& font) {
    auto* b = new plat::CommandButton(parent);
    plat::setTwipsGeometry(b, left, top, width, height);
    plat::setFont(b, font);
    plat::setCaption(b, caption);
    // Without this, a focused button in a QDialog becomes the default and Enter presses it.
    b->setAutoDefault(false);
    return b;
}

QRadioButton* option(QWidget* parent, double left, double top, double width, double height, const std::string& caption,
                     const plat::FontSpec& font) {
    auto* o = new QRadioButton(parent);
    plat::setTwipsGeometry(o, left, top, width, height);
    plat::setFont(o, font);
    plat::setCaption(o, caption);
    return o;
}

QGroupBox* frame(QWidget* parent, double left, double top, double width, double height, const std::string& caption,
                 const plat::FontSpec& font) {
    auto* g = new QGroupBox(parent);
    plat::setTwipsGeometry(g, left, top, width, height);
    plat::setFont(g, font);
    plat::setCaption(g, caption);
    return g;
}

void setLabelText(QLabel* l, const std::string& text) {
    QString q = plat::toQt(text);
    // CR LF must be replaced before lone CR; the other order would turn "a\r\nb" into two line
    // breaks instead of one.
    q.replace("\r\n", "\n");
    q.replace('\r', '\n');
    l->setText(q);
}

QString breakablePath(const QString& path) {
    QString p = QDir::toNativeSeparators(path);
    const QChar sep = QDir::separator();
    p.replace(sep, QString(sep) + QChar(0x200B));  // zero-width space: a place to break
    return p;
}

}  // namespace aux
