#pragma once
// Results of a lesson test: five rows of letters, the percent, a Review
// button per problem and Continue.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "runner/modalform.h"

class frmLessonTestResults : public ModalForm {
    Q_OBJECT
public:
    explicit frmLessonTestResults(QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QLabel* lblLessonName = nullptr;
    std::array<QLabel*, 6> lblTestProbNo{};  // 1..5
    std::array<QLabel*, 6> lblCorrectAns{};
    std::array<QLabel*, 6> lblYourAns{};
    std::array<QLabel*, 6> lblIsCorrect{};
    std::array<QPushButton*, 6> cmdReview{};
    QLabel* lblPercent = nullptr;
    QPushButton* cmdContinue = nullptr;

    void Form_Load();
    void cmdReview_Click(int i);
    void cmdContinue_Click();

protected:
    void Form_Escape() override { cmdContinue_Click(); }
};
