/*
 * Declares the start dialog. Its option buttons are indexed 1..3 to match the argument of
 * optNumProbs_Click. Escape goes to cmdStart_Click, so pressing it before a choice is made shows
 * the selection reminder rather than cancelling.
 */
#pragma once
// Start window of a unit test: problems per lesson, the resulting count,
// Begin and Cancel.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "runner/modalform.h"

class frmChapterTestStart : public ModalForm {
    Q_OBJECT
public:
    explicit frmChapterTestStart(QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QLabel* lblChapterName = nullptr;
    QGroupBox* fraNumberOfProbs = nullptr;
    std::array<QRadioButton*, 4> optNumProbs{};  // 1..3: "2", "3", "4"
    QLabel* lblNum1 = nullptr;
    QLabel* lblNum2 = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Load();
    void optNumProbs_Click(int i);
    void cmdStart_Click();
    void cmdCancel_Click();

protected:
    void Form_Escape() override { cmdStart_Click(); }
};
