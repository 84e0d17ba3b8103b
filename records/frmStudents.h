#pragma once
// The student list manager of the single-user installation: add, rename and
// delete students, or clear the list (with the lesson records of the
// students removed).
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "platform/sortedlistbox.h"

class frmStudents : public QDialog {
    Q_OBJECT
public:
    explicit frmStudents(QWidget* parent = nullptr);

    QLabel* lblStudentList = nullptr;
    plat::ListBox* lstStudents = nullptr;
    std::array<QPushButton*, 5> cmdStudent{};  // 1..4: Add, Edit, Delete, Clear
    QPushButton* cmdMenu = nullptr;

    void Form_Load();
    void cmdStudent_Click(int index);
    void lstStudents_Click();
    void cmdMenu_Click();
    void UpdateStudentList();
    // 0 disables a button, 1 enables it, anything else leaves it.
    void SetButtonStates(int add, int edit, int del, int clear);

    void AddStudent();
    void EditStudent();
    void DeleteStudent();
    void EraseAllStudents();

    // File steps; each returns false (after a message naming the file) when
    // the student file was left unchanged.
    bool FileAddStudent(const std::string& studentnam);
    bool FileEditStudent(int studentnum, const std::string& Newstudentnam);
    bool FileDeleteStudent(int studentnum, int deletecase);

    // Shows the window modally (its load runs first).
    void showModal();

protected:
    void reject() override { cmdMenu_Click(); }  // Esc is Return to Menu
    void closeEvent(QCloseEvent* e) override;

private:
};

// The name dialog of Add and Edit; the caller sets the caption and prompt.
class frmAddStudent : public QDialog {
    Q_OBJECT
public:
    explicit frmAddStudent(frmStudents* owner);

    QLabel* Label2 = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void reject() override { cmdCancel_Click(); }

private:
    frmStudents* owner_;
};

// The message shown when the list already holds 99 students.
extern const char* const kStudentListFullMessage;
