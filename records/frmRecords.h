#pragma once
// Managing student records (single-user installation): display, print or
// erase the lesson records of the selected student or of every student, and
// choose the test passing percent.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <string>

#include "platform/sortedlistbox.h"

class frmRecords : public QDialog {
    Q_OBJECT
public:
    explicit frmRecords(QWidget* parent = nullptr);

    // Entries: name (21), 100 blanks, student number (2); the name shows.
    plat::ListBox* lstStudents = nullptr;
    std::array<QPushButton*, 4> cmdAll{};                  // 1 display, 2 print, 3 erase
    std::array<QPushButton*, 4> cmdSelected{};             // the same for the selected student
    std::array<QRadioButton*, 6> optTestPassingPercent{};  // 1-5: 60 to 100 %
    QPushButton* cmdMenu = nullptr;

    void Form_Load();
    void lstStudents_Click();
    void cmdAll_Click(int index);
    void cmdSelected_Click(int index);
    void optTestPassingPercent_Click(int index);
    void cmdMenu_Click();
    void UpdateStudentList();
    void SetButtonStates(int a1, int a2, int a3, int s1, int s2, int s3);
    void DisplayAll();
    void DisplayRecords();
    void PrintAll();
    void PrintRecords();
    void EraseAll();
    void EraseRecords();
    int SelectedStudentNumber() const;
    std::string SelectedStudentName() const;

    void showModal();

private:
};

void ShowRecords(QWidget* parent = nullptr);
