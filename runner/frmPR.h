#pragma once
// The lesson window: the lesson panel and, in front of it, the engine's
// other surfaces and overlays, all placed in the window's twips; around it
// the navigation buttons, the section tabs, the screen-number strip, the
// answer buttons, the animation-speed options and the rules controls.
// Its handlers never call into a lesson script: they only set the shared
// flags of runner/state.h, which the scripts poll while they wait.
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "engine/surfaces.h"
#include "platform/picturebox.h"

// The surfaces the engine draws on (engine/surfaces.h) are the window's
// own controls: it hands them over when it loads and takes them back when
// it closes.
class frmPR : public QMainWindow, public EngineSurfaces {
    Q_OBJECT
public:
    explicit frmPR(QWidget* parent = nullptr);
    ~frmPR() override;

    // The client area: controls are its children, placed in twips.
    QWidget* client = nullptr;

    // The animation-speed options, in the frame fraAnimSpeed.
    std::array<QRadioButton*, 4> optAnimSpeed{};  // 1..3

    // Navigation and furniture.
    std::array<QPushButton*, 11> cmdNavigate{};  // 0..10
    std::array<QPushButton*, 5> cmdAnswer{};     // 0..4, "A".."E"
    QLabel* lblSelect = nullptr;
    QLabel* lblScreenNumber = nullptr;
    QLabel* lblPracticeResults = nullptr;
    QLabel* lblTestProbNo1 = nullptr;
    QLabel* lblTestProbNo2 = nullptr;
    QLabel* lblStudent = nullptr;
    plat::PictureBox* picScreenBox = nullptr;
    std::array<plat::PictureBox*, 10> picScreenNum{};  // 1..9
    QFrame* fraNav = nullptr;
    std::array<plat::PictureBox*, 5> picNav{};  // 1..4
    std::array<QImage, 9> picHoldImage{};       // 1..4 selected look, 5..8 normal look

    // Rules and hints.
    QPushButton* cmdShowRulesandReminders = nullptr;
    QFrame* picRules1 = nullptr;
    QLabel* lblRules1 = nullptr;
    QListWidget* lstRules1 = nullptr;
    QPushButton* cmdShowRulesAndHints = nullptr;
    QPushButton* cmdHidden = nullptr;

    // Overlays that stay hidden in this course.
    std::array<plat::PictureBox*, 6> picGraph2D{};        // 1..5
    std::array<plat::PictureBox*, 9> picTrigFunctions{};  // 1..8
    plat::PictureBox* picGeoProof1 = nullptr;
    plat::PictureBox* picGeoProofOptions = nullptr;
    std::array<QLabel*, 2> lblGeoProofChoices{};
    std::array<QLabel*, 7> lblProblemOptions{};
    plat::PictureBox* picTextWidth = nullptr;  // measures heading text

    // Menus.
    QAction* mnuFileRestart = nullptr;
    QAction* mnuFileReturn = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuHelpProgramOverview = nullptr;
    QAction* mnuHelpTechSupport = nullptr;
    QAction* mnuHelpViewTables = nullptr;
    QAction* mnuHelpAbout = nullptr;

    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    // Handlers (also callable by code, as the scripts call picNav_Click).
    void pnlLesson_Click();
    void cmdAnswer_Click(int index);
    void picAnswer_Click(int index);
    void cmdNavigate_Click(int index);
    void picNav_Click(int index);
    void picScreenNum_Click(int index);
    void Form_KeyPress(int keyAscii);
    void mnuFileRestart_Click();
    void mnuFileReturn_Click();
    void mnuFileExit_Click();
    void mnuHelpProgramOverview_Click();
    void mnuHelpTechSupport_Click();
    void mnuHelpAbout_Click();
    void mnuHelpViewTables_Click();
    void optAnimSpeed_Click(int index);
    void lstDrawingSubs_Click(int row);
    void cmdShowRulesandReminders_Click();
    void cmdShowRulesAndHints_Click();
    void lstRules1_Click();
    void lstRules1_GotFocus();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The controls after the lesson panel and its boxes, made in this order
    // (a later one stacks above an earlier one):
    void buildControls();
    void buildNavigationButtons();  // the navigation buttons, Return to Menu shown
    void buildAnswerButtons();      // A to E, and the clicks on the answer boxes and the panel
    void buildLabels();             // select prompt, screen number, practice results, test problem, student
    void buildScreenStrip();        // the screen-number strip and its numbers
    void buildSectionTabs();        // the section tabs and their pictures
    void buildRulesAndHints();      // the rules list, the hints button and the focus sink beside them
    void connectLessonOptions();    // the drawing list and the animation speeds
    void buildHiddenOverlays();     // overlays that stay hidden in this course
    void buildMenus();
    void makeTabImages();
    // The leave sequence of Return to Menu and Esc.
    void leaveLesson();
};

// The lesson window, created (loaded) on first use, as windows are.
frmPR& LessonWindow();
bool LessonWindowLoaded();
// Unloads it; the next LessonWindow() loads it anew.
void UnloadLessonWindow();

// Caption of the About entries ("&About Quorlin " and the program title),
// kept for every later load of the lesson window.
inline std::string gAboutCaption;

// While a delay or an animation runs, guarded input is dropped.
bool InputBusy();
// "You are doing a ... Test." with "Do you want to end the test?"; true on Yes.
bool ConfirmEndTest(const std::string& which);
