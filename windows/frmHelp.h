#pragma once
// Program overview: four tab pages on the course, the menu, a lesson and
// the student records.
#include <QTabWidget>
#include <array>

#include "windows/ui.h"

class frmHelp : public aux::AuxWindow {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* owner = nullptr);

    QTabWidget* sstabHelp = nullptr;
    std::array<QLabel*, 3> lblOverview{};
    std::array<QLabel*, 3> lblMenu{};
    std::array<QLabel*, 4> lblLesson{};
    QFrame* Line1 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 3> lblRecords{};
    QPushButton* cmdOK = nullptr;

    void Form_Load();
    void cmdOK_Click();
};
