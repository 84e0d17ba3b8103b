#pragma once
// The single-user login: pick a student to keep records for, or skip.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "platform/sortedlistbox.h"

class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    QWidget* picInstructions = nullptr;
    QLabel* lblInstructions = nullptr;
    plat::ListBox* lstStudents = nullptr;
    QPushButton* cmdLogin = nullptr;
    QPushButton* cmdSkip = nullptr;

    // The first-run path for an empty student file, then the list (ShowLogin
    // shows the splash window before it makes this one).
    void Form_Load();
    void ReadStudents();
    void FillStudentList();
    void lstStudents_Click();
    void cmdLogin_Click();
    void cmdSkip_Click();

protected:
    void reject() override { cmdSkip_Click(); }  // Esc is Skip Login
    void closeEvent(QCloseEvent* e) override;

private:
    int studentCount_ = 0;
};

// Opens the login modally (its load runs first) and returns when a student
// is logged in (gStudentName, gStudentNum, gClassName "Non-Network",
// gClassNum 99) or the login was skipped (gRecordKeepingEnabled 0).
void ShowLogin(QWidget* parent = nullptr);
