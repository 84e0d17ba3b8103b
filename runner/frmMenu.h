#pragma once
// The menu window: the first window of the program and its home. Its load
// runs the start-up sequence; the student picks a unit and a lesson and
// starts it; closing it ends the program.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <string>
#include <vector>

#include "platform/picturebox.h"

// The hidden key of the menu window that starts the authoring reference
// lesson: Ctrl+D (character code 4).
constexpr int kDocumentationKey = 4;

class frmMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMenu(QWidget* parent = nullptr);
    ~frmMenu() override;

    QWidget* client = nullptr;
    std::array<QLabel*, 4> Label1{};  // 1..3
    QLabel* lblProgramMenu = nullptr;
    QFrame* picUnits = nullptr;
    QListWidget* lstChapter = nullptr;
    QFrame* picLessons1 = nullptr;
    QLabel* lblLessons1 = nullptr;
    QLabel* lblLessons2 = nullptr;
    QLabel* lblLessons3 = nullptr;
    QLabel* lblLessons4 = nullptr;
    QLabel* lblLessons5 = nullptr;
    QFrame* linLessons1 = nullptr;
    QFrame* linLessons2 = nullptr;
    QFrame* picLessons11 = nullptr;
    QListWidget* lstLesson = nullptr;
    plat::PictureBox* picProgress1 = nullptr;
    plat::PictureBox* picProgress2 = nullptr;
    plat::PictureBox* picLegend = nullptr;
    QFrame* picTestScore = nullptr;
    QLabel* lblTestScoreCaption = nullptr;
    QLabel* lblTestScore = nullptr;
    QLabel* lblTestPassPercent = nullptr;
    QLabel* lblStudent = nullptr;
    QFrame* picInstructions = nullptr;
    QLabel* lblInstructions = nullptr;
    QPushButton* cmdStart = nullptr;

    QAction* mnuFileExit = nullptr;
    QMenu* mnuRecords = nullptr;
    QAction* mnuRecordsStudents = nullptr;
    QAction* mnuRecordsRecords = nullptr;
    QAction* mnuRecordsSessionSee = nullptr;
    QAction* mnuRecordsSessionClear = nullptr;
    QAction* mnuRecordsProgress = nullptr;
    QMenu* mnuDiagnostics = nullptr;
    QAction* mnuDiagnosticsTest = nullptr;
    QAction* mnuDiagnosticsResults = nullptr;
    QAction* mnuHelpProgramOverview = nullptr;
    QAction* mnuHelpProgramTourSeparator = nullptr;
    QAction* mnuHelpProgramTour = nullptr;
    QAction* mnuHelpTechSupport = nullptr;
    QAction* mnuHelpViewTables = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // The unit whose lessons the lesson list shows (1..).
    int SelectedUnit = 0;

    // Loads the window: the login first (its splash, then the login
    // window), the controls made once the splash has painted.
    void Form_Load();
    void Form_Activate();
    void Form_KeyPress(int keyAscii);  // true when consumed
    void Form_Unload();
    void FillUnitList();
    // At the end of the load: the labels that take their text's size
    // (Units, Program Menu, the lesson box's headings) are sized, and the
    // menus put on the menu bar.
    void CompleteLayout();
    void DisplayLessonData();
    std::string SelectedLessonText() const;

    void lstChapter_Click();
    void cmdStart_Click();
    void lstLesson_DblClick();
    void mnuFileExit_Click();
    void mnuRecordsStudents_Click();
    void mnuRecordsRecords_Click();
    void mnuRecordsSessionSee_Click();
    void mnuRecordsSessionClear_Click();
    void mnuRecordsProgress_Click();
    void mnuDiagnosticsTest_Click();
    void mnuDiagnosticsResults_Click();
    void mnuHelpProgramOverview_Click();
    void mnuHelpProgramTour_Click();
    void mnuHelpTechSupport_Click();
    void mnuHelpViewTables_Click();
    void mnuHelpAbout_Click();
    void picProgress2_MouseMove(double y);
    void picLessons1_MouseMove();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The controls, made in this order (a later one stacks above an earlier
    // one), and the menus.
    void buildTitles();               // the program's title, the units' heading, "Program Menu"
    void buildUnitList();             // the list of units
    void buildLessonPanel();          // the unit's panel: its headings and the list of lessons
    void buildProgressBoxes();        // the progress marks beside units and lessons, and their legend
    void buildTestScoreAndStudent();  // the test score box, the passing percent and the student's name
    void buildStartControls();        // the instructions and Start Lesson
    void buildMenus();                // File, Records, Diagnostics and Help
    void build();                     // all of the above, once

    std::vector<QMenu*> barMenus_;  // File, Records, Diagnostics, Help until CompleteLayout
    bool keyConsumed_ = false;
    bool checking_ = false;
};

// The menu window; MenuWindow() loads it on first use.
frmMenu& MenuWindow();
bool MenuWindowLoaded();
// Deletes it without ending the program (tests).
void DiscardMenuWindow();

// Shows or hides the menu's progress column.
void ShowMenuProgress();
// The caption of the menu's label of the passing percent.
std::string TestPassPercentCaption();
// The display checks of the menu's first activation.
void CheckDisplay();
