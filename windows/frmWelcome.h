#pragma once
// The first-run welcome: shown by the single-user login when the student
// file is empty, before the student-names window.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "platform/picturebox.h"

class frmWelcome : public QDialog {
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

protected:
    void reject() override {}  // only OK closes it
};
