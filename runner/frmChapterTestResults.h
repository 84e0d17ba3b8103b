#pragma once
// Results of a unit test: up to 20 rows in two panels, the percent, a
// Review button per problem and Continue.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "runner/modalform.h"

class frmChapterTestResults : public ModalForm {
    Q_OBJECT
public:
    explicit frmChapterTestResults(QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QLabel* lblChapterName = nullptr;
    QWidget* picLeft = nullptr;               // rows 1..10
    QWidget* picRight = nullptr;              // rows 11..20
    std::array<QLabel*, 21> lblTestProbNo{};  // 1..20
    std::array<QLabel*, 21> lblLessonDesc{};
    std::array<QLabel*, 21> lblCorrectAns{};
    std::array<QLabel*, 21> lblYourAns{};
    std::array<QLabel*, 21> lblIsCorrect{};
    std::array<QPushButton*, 21> cmdReview{};
    QLabel* lblPercent = nullptr;
    QPushButton* cmdContinue = nullptr;

    void Form_Load();
    void cmdReview_Click(int i);
    void cmdContinue_Click();

protected:
    void Form_Escape() override { cmdContinue_Click(); }
};
