#pragma once
// Review of one answered test problem (lesson test or unit test): its
// number and letters, with the explanation on request.
#include <QLabel>
#include <QPushButton>

#include "runner/modalform.h"

class frmTestProbReview : public ModalForm {
    Q_OBJECT
public:
    explicit frmTestProbReview(QWidget* parent = nullptr);

    QLabel* lblHeading = nullptr;
    QLabel* lblTestProbNo2 = nullptr;
    QLabel* lblCorrectAns2 = nullptr;
    QLabel* lblYourAns2 = nullptr;
    QPushButton* cmdExplanation = nullptr;
    QPushButton* cmdContinue = nullptr;

    void Form_Load();
    void cmdExplanation_Click();
    void cmdContinue_Click();

protected:
    void Form_Escape() override { cmdContinue_Click(); }
};
