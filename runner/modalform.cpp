#include "runner/modalform.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "platform/units.h"

namespace {
// Fixed dialog frame of the old platform: 3 pixels each side, a 19-pixel
// title bar.
constexpr int kFrameWidth = 6, kFrameHeight = 25;
}  // namespace

ModalForm::ModalForm(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The program's title unless the window sets its own caption.
    setWindowTitle(plat::toQt(plat::applicationTitle()));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void ModalForm::ShowModal() {
    unloading_ = false;
    exec();
}

void ModalForm::Unload() {
    unloading_ = true;
    done(0);
}

void ModalForm::setFormSizeTwips(double width, double height) {
    setFixedSize(plat::twipsToPixels(width) - kFrameWidth, plat::twipsToPixels(height) - kFrameHeight);
}

void ModalForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        Form_Escape();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void ModalForm::closeEvent(QCloseEvent* e) {
    if (unloading_)
        QDialog::closeEvent(e);
    else
        e->ignore();
}
