#pragma once
// The splash window the login windows show first: title, series line,
// record-keeping mode of the installation, release and a picture.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>

#include "platform/picturebox.h"
#include "windows/ui.h"

class frmLogo : public aux::AuxWindow {
    Q_OBJECT
public:
    explicit frmLogo(QWidget* parent = nullptr);

    QFrame* Frame1 = nullptr;
    QLabel* lblProgramName = nullptr;
    std::array<QLabel*, 1> Label2{};  // 0
    QLabel* lblVersion = nullptr;
    QLabel* Label1 = nullptr;
    plat::PictureBox* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;

    void Form_Load();
    void Command1_Click();

    // Shows the window modally; returns when it is closed.
    void showModal();

    // The captions the menu gives the splash window at start-up: program
    // title, series line (in capitals) and release; every showing uses them.
    static void SetCaptions(const std::string& program, const std::string& series, const std::string& release);

    // Work that waits for the splash window to be on the screen: it runs
    // once, after the next splash window's first paint (or when that window
    // closes unpainted), so that what the splash does not show is made
    // while the student reads it rather than before it appears.
    static void AfterFirstPaint(std::function<void()> task);

protected:
    void paintEvent(QPaintEvent* e) override;
    void runPendingTask();

private:
    bool pictureDrawn_ = false;
};

// The caption of lblVersion for the installation's record keeping.
std::string RecordKeepingModeText();
