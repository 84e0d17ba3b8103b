#pragma once
// The session results window: the records saved in this run of the program
// (gSessionRecords), whether or not a student is logged in, and their
// printout. It does not read the records file.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>
#include <vector>

#include "platform/sortedlistbox.h"

// The 140-character list entry of a session record line (name and date
// blank); columns 101-140 hold the longer title the printout uses.
std::string FormatSessionLine(const std::string& line);

class frmDisplaySession : public QDialog {
    Q_OBJECT
public:
    explicit frmDisplaySession(QWidget* parent = nullptr);

    // Column headings: Lesson, Activity, # of Probs Attempted, # of Correct
    // Answers, Percent Correct.
    std::array<QLabel*, 5> lblHeading{};
    QLabel* lblStudentName2 = nullptr;
    QLabel* lblDate2 = nullptr;
    plat::ListBox* lstRecords = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOK = nullptr;

    void Form_Load();
    void Form_Activate();
    void FillSessionDisplay();
    void cmdOK_Click();
    void cmdPrint_Click();
    void SetPrinterParameters(double fSiz = 11);
    void HandleNewPage();
    void showModal();

protected:
    void showEvent(QShowEvent* e) override;

private:
    int pageCount_ = 0;
    int pageLabelCol_ = 6;
    double bottom_ = 10.5, top_ = 0.5, left_ = 0.4;
    // Each shown record's whole entry (FormatSessionLine), in list order:
    // what the printout reads.
    std::vector<std::string> printEntries_;
};

void ShowDisplaySession(QWidget* parent = nullptr);
