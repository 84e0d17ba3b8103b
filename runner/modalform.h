#pragma once
// Base of the modal windows shown inside a lesson visit: a dialog without a
// close box whose Esc key does only what the window says (nothing unless a
// window presses one of its buttons with it), closed by its own handlers.
#include <QDialog>

class ModalForm : public QDialog {
    Q_OBJECT
public:
    explicit ModalForm(QWidget* parent = nullptr);
    // Shows the window modally; returns when a handler unloads it.
    void ShowModal();
    // Closes the window.
    void Unload();
    // Outer size of the window in twips (borders and title bar included).
    void setFormSizeTwips(double width, double height);

protected:
    // Esc: what the window does with it; nothing by default.
    virtual void Form_Escape() {}
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool unloading_ = false;
};
