#pragma once
// The first-run welcome: shown by the single-user login when the student
// file is empty, before the student-names window.
#include <QLabel>
#include <QPushButton>

#include "windows/ui.h"

class frmWelcome : public aux::AuxWindow {
    Q_OBJECT
public:
    explicit frmWelcome(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QWidget* Picture1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdOK = nullptr;

    void Form_Load();
    void cmdOK_Click();
    void showModal();
};
