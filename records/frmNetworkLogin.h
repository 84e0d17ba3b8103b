#pragma once
// The network login: a student picks a class from "classes.dat", then a name
// from the network "students.dat" (both written by the administration tool),
// and types a password when the student has one.
//
// Passwords: the student file holds them scrambled. The typed entry is
// scrambled the same way and compared with the stored field, so the clear
// password is never known to the program, and the typed text is wiped as
// soon as it has been checked.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/sortedlistbox.h"

// The stored form of a clear password: each code raised by the
// administration tool's shift (PasswordScrambleShift), in reverse order.
// UnscrambleString(ScrambleString(p)) == p.
std::string ScrambleString(const std::string& clear);

// The class entries of the login list: the 25-character class name, 100
// blanks, the 3-character passing percent and the 2-character class number.
inline std::vector<std::string> gClassEntries;

class frmNetworkLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmNetworkLogin(QWidget* parent = nullptr);

    QLabel* lblClasses = nullptr;
    QLabel* lblClassesNote = nullptr;
    QLabel* lblStudents = nullptr;
    QLabel* lblStudentsNote = nullptr;
    plat::ListBox* lstClasses = nullptr;
    plat::ListBox* lstStudents = nullptr;
    QPushButton* cmdLogin = nullptr;
    QPushButton* cmdSkip = nullptr;

    // The class list (ShowNetworkLogin shows the splash window before it
    // makes this one).
    void Form_Load();
    void ReadClasses();
    void FillClassList();
    void lstClasses_Click();
    void ReadStudents(int cid);
    void FillStudentList();
    void lstStudents_Click();
    void cmdLogin_Click();
    void cmdSkip_Click();

protected:
    void reject() override { cmdSkip_Click(); }  // Esc is Skip Login
    void closeEvent(QCloseEvent* e) override;

private:
    bool unreadableTold_ = false;  // the student file's unreadable records were reported
};

// The password dialog for one student. It is given the student's stored
// (scrambled) password field; gDialogResult is -1 after a right password,
// 0 after Cancel or three wrong ones.
class frmPassword : public QDialog {
    Q_OBJECT
public:
    frmPassword(const std::string& studentName, const std::string& storedField, QWidget* parent = nullptr);
    ~frmPassword() override;

    QLabel* Label1 = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Load();
    // Returns false when the key is discarded; `key` may be changed.
    bool txtPassword_KeyPress(int& key);
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override { cmdCancel_Click(); }
    void closeEvent(QCloseEvent* e) override;

private:
    void wipeEntry();
    std::string name_;
    std::string stored_;  // scrambled, without surrounding blanks
    int attemptCounter_ = 0;
};

// Opens the network login modally (its load runs first) and returns when a
// student is logged in (gClassName, gClassNum, gStudentName, gStudentNum;
// gTestPassPercent the class's) or the login was skipped
// (gRecordKeepingEnabled 0).
void ShowNetworkLogin(QWidget* parent = nullptr);
