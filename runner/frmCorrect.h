#pragma once
// The result dialog of a practice answer: the verdict with its picture, and
// the options for what comes next (their index + 1 becomes the mode code).
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/picturebox.h"
#include "runner/modalform.h"

class frmCorrect : public ModalForm {
    Q_OBJECT
public:
    explicit frmCorrect(QWidget* parent = nullptr);

    plat::PictureBox* picResult = nullptr;
    plat::PictureBox* picCorrect = nullptr;    // hidden: picture of a right answer
    plat::PictureBox* picIncorrect = nullptr;  // hidden: picture of a wrong answer
    QLabel* lblInfo1 = nullptr;
    QLabel* lblInfo2 = nullptr;
    QLabel* lblInfo3 = nullptr;
    std::array<QPushButton*, 5> cmdOption{};  // 0..4
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;

    void Form_Load();
    void cmdOption_Click(int Index);

    // The options alone, without the verdict: the shown option buttons in
    // a grid of `columns` columns (a row with 4, a column with 1), each of
    // `button` size (empty: as the form has them), `gap` pixels apart and
    // from the edges, the form as small as they allow.
    void ArrangeOptions(int columns, QSize button = {}, int gap = 6);
};
