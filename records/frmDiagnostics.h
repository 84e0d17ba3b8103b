#pragma once
// Managing diagnostic test results: the list of stored results with the
// students' names, and for one student or every listed student a report
// shown in a window, printed, or the results erased.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>

#include "platform/sortedlistbox.h"

class frmDisplayDiagnostics : public QDialog {
    Q_OBJECT
public:
    explicit frmDisplayDiagnostics(QWidget* parent = nullptr);

    QLabel* lblHeading = nullptr;
    plat::ListBox* lstRecords = nullptr;
    QPushButton* cmdOK = nullptr;

    void Form_Load();
    void cmdOK_Click();
    void showModal();
};

class frmDiagnostics : public QDialog {
    Q_OBJECT
public:
    explicit frmDiagnostics(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    // Entries: the name blank-padded to 50 characters, then the record.
    plat::ListBox* lstStudents = nullptr;
    std::array<QPushButton*, 3> cmdAll{};       // 0 display, 1 print, 2 erase
    std::array<QPushButton*, 3> cmdSelected{};  // the same for the selected student
    QPushButton* cmdMenu = nullptr;

    void Form_Load();
    void UpdateStudentList();
    void lstStudents_Click();
    void cmdAll_Click(int index);
    void cmdSelected_Click(int index);
    void DisplayDiagnosticDataAll();
    void DisplayDiagnosticData();
    void PrintDiagnosticDataAll();
    void PrintDiagnosticData();
    void EraseDiagnosticDataAll();
    void EraseDiagnosticData();
    // 0 disables, 1 enables, other values leave a button as it is.
    void SetButtonStates(int a0, int a1, int a2, int s0, int s1, int s2);
    int SelectedStudentNumber() const;
    int SelectedClassNumber() const;
    std::string SelectedStudentName() const;
    void cmdMenu_Click();

    void showModal();
};

// Appends the report of a record, or of every entry of the results list for
// "ALL", to the display window's list.
void ShowDiagnosticResults(const std::string& which, const frmDiagnostics& from, frmDisplayDiagnostics& to);
// Prints the same reports (two pages each) on the printer set up for them.
void PrintDiagnosticResults(const std::string& which, const frmDiagnostics& from);

// Opens the diagnostics window modally.
void ShowDiagnostics(QWidget* parent = nullptr);
