/*
 * A window of four labels and an OK button; Form_Load fills the folder label and centres the
 * window.
 */
#pragma once
// Where to find technical support.
#include <array>

#include "windows/ui.h"

class frmTechSupport : public aux::AuxWindow {
    Q_OBJECT
public:
    explicit frmTechSupport(QWidget* owner = nullptr);

    std::array<QLabel*, 4> Label1{};
    QPushButton* cmdOK = nullptr;

    void Form_Load();
    void cmdOK_Click();
};
