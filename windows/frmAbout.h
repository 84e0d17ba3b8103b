#pragma once
// The about box: series, title, release and the maker's notice.
#include <array>

#include "windows/ui.h"

class frmAbout : public aux::AuxWindow {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);

    std::array<QLabel*, 6> Label1{};
    QPushButton* cmdOK = nullptr;

    void Form_Load();
    void cmdOK_Click();
};
