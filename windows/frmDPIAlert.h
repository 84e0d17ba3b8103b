#pragma once
// The display-setting warning: why the lessons' characters would overlap
// at the screen's dots-per-inch setting, the steps to set 96 DPI for three
// Windows versions or the display scale of a Linux desktop (this system),
// and a printout of those steps.
#include <array>
#include <string>
#include <vector>

#include "platform/picturebox.h"
#include "windows/ui.h"

class frmDPIAlert : public aux::AuxWindow {
    Q_OBJECT
public:
    explicit frmDPIAlert(QWidget* owner = nullptr);

    QLabel* lblTop = nullptr;
    plat::PictureBox* picAlert = nullptr;
    QLabel* lblWinVersion = nullptr;
    QGroupBox* frmWinVersion = nullptr;
    std::array<QRadioButton*, 5> optWinVersion{};  // 1 XP, 2 Vista, 3 Windows 7, 4 Linux
    plat::PictureBox* picInstructions = nullptr;
    plat::PictureBox* picWinXP = nullptr;
    plat::PictureBox* picWinVista = nullptr;
    plat::PictureBox* picWin7 = nullptr;
    plat::PictureBox* picLinux = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_Load();
    void InitStuff();
    void optWinVersion_Click(int index);
    void cmdPrint_Click();
    void cmdClose_Click();

    // The explanatory text of a version (1 to 4), built by InitStuff.
    const std::string& VersionText(int index) const { return texts_[size_t(index)]; }
    // The version whose option is selected, 0 for none.
    int SelectedVersion() const;

private:
    std::array<std::string, 5> texts_;
};

// The printed steps of a version (1 XP, 2 Vista, 3 Windows 7, 4 Linux): the
// heading, then one entry per printed line ("" for an empty line). No lines
// for any other number.
std::vector<std::string> DPIInstructionLines(int version);

// Prints the steps of a version on one Letter page. On failure the user is
// told why; false then (also when the print dialog was cancelled). A
// version without steps starts no print job.
bool PrintDPIInstructions(int version);
