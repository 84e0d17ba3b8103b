#pragma once
// A command button whose caption wraps onto further lines when it is wider
// than the button, centred, as command buttons of the old toolkit did.
// The caption stays the button's text.
#include <QPushButton>

namespace plat {

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr) : QPushButton(parent) {}

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace plat
