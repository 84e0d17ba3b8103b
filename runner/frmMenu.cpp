/*
 * Builds and runs the program's menu window. There is a single frmMenu, held in gMenu, created and
 * loaded on first use by MenuWindow(). Its Form_Load runs start-up: defaults, login, record
 * keeping and package data, then the unit list. Choosing a unit in lstChapter refills lstLesson
 * through DisplayLessonData. Start Lesson, a double-click or Enter then runs StartLesson through
 * RunGuarded, and the lesson code reads the choice back through the RunnerMenu hooks filled here.
 * Shared globals such as gShowProgressCodes, gTestScorePopup and gMenuActivated link the menu
 * actions, the progress column and the one-time display checks.
 */
#include "runner/frmMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/textout.h"
#include "platform/controls.h"
#include "platform/cp1252.h"
#include "platform/gdi.h"
#include "platform/msgbox.h"
#include "platform/shownname.h"
#include "windows/frmLogo.h"
#include "runner/app.h"
#include "runner/course.h"
#include "runner/diagnostic.h"
#include "runner/frmPR.h"
#include "runner/hooks.h"
#include "runner/runner.h"
#include "runner/state.h"
#include "runner/system.h"
#include "windows/frmTour.h"
#include "windows/help.h"

using namespace plat;

namespace {
// The one menu window, or null before MenuWindow() first runs and after DiscardMenuWindow or the
// window's destructor.
frmMenu* gMenu = nullptr;

// Makes a child label with its caption, font and text colour set; the parent owns it through Qt's
// parent chain.
QLabel* label(QWidget* parent, const std::string& text, const FontSpec& f, Color fore) {
    auto* l = new QLabel(parent);
    setCaption(l, text);
    plat::setFont(l, f);
    setForeColor(l, fore);
    return l;
}
}  // namespace

// gMenu is set before Form_Load runs, so code reached during the load that calls MenuWindow() gets
// this same half-loaded window instead of making a second one.
frmMenu& MenuWindow() {
    if (!gMenu) {
        gMenu = new frmMenu;
        gMenu->Form_Load();
    }
    return *gMenu;
}

// True from the moment MenuWindow() creates the window, which is before its Form_Load has
// finished.
bool MenuWindowLoaded() { return gMenu != nullptr; }

namespace {
// What a lesson run asks of the menu (runner.h).
[[maybe_unused]] const bool gRunnerMenuSet = [] {
    // Runs once while the program's statics are initialised, before any window exists; every hook
    // but loaded calls MenuWindow() and so loads the menu if it is not loaded yet.
    RunnerMenu& m = RunnerMenuHooks();
    m.window = []() -> QWidget& { return MenuWindow(); };
    m.loaded = [] { return MenuWindowLoaded(); };
    m.selectedLessonText = [] { return MenuWindow().SelectedLessonText(); };
    // List rows count from 0 and units and lessons from 1: row 2 is unit 3, and no selection (row
    // -1) gives 0.
    m.selectedUnit = [] { return MenuWindow().lstChapter->currentRow() + 1; };
    m.selectedLesson = [] { return MenuWindow().lstLesson->currentRow() + 1; };
    return true;
}();
}  // namespace

// gMenu is cleared before the delete, so MenuWindowLoaded and ShowMenuProgress no longer see the
// window while it is torn down, and the destructor's gMenu == this test fails.
void DiscardMenuWindow() {
    if (!gMenu) return;
    frmMenu* m = gMenu;
    gMenu = nullptr;
    m->hide();
    delete m;
}

// The flags give a title bar with system menu, minimise and close boxes, but no maximise box.
frmMenu::frmMenu(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMenu");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setCaption(this, "Quorlin Software Series");
    // Installed on the whole application, so eventFilter sees every key press before the focused
    // control does; eventFilter then keeps only those aimed at this window.
    qApp->installEventFilter(this);  // key preview
}

void frmMenu::build() {
    // Guarded by client, so the second call in Form_Load does nothing when the splash callback has
    // already built the controls.
    if (client) return;
    client = new QWidget(this);
    setCentralWidget(client);
    setBackColor(client, colors::PaleYellow);
    client->setAutoFillBackground(true);

    buildTitles();
    buildUnitList();
    buildLessonPanel();
    buildProgressBoxes();
    buildTestScoreAndStudent();
    buildStartControls();
    buildMenus();
}

void frmMenu::buildTitles() {
    // Label1[0] is never made: the array is used from 1 to 3. The captions of [1] and [2] are set
    // later in Form_Load.
    Label1[1] = label(client, "", FontSpec{"MS Sans Serif", 24, true, true}, colors::Red);
    setTwipsGeometry(Label1[1], 2880, 300, 6465, 540);
    Label1[1]->setAlignment(Qt::AlignCenter);
    Label1[2] = label(client, "", FontSpec{"MS Sans Serif", 8.25, false}, colors::Blue);
    setTwipsGeometry(Label1[2], 4515, 900, 3000, 255);
    Label1[2]->setAlignment(Qt::AlignCenter);
    Label1[3] = label(client, "Units", FontSpec{"MS Sans Serif", 18, true, true}, colors::Black);
    moveTwips(Label1[3], 240, 2040);
    lblProgramMenu = label(client, "Program Menu", FontSpec{"MS Sans Serif", 24, true, true}, colors::Red);
    moveTwips(lblProgramMenu, 4320, 1350);
}

void frmMenu::buildUnitList() {
    picUnits = new QFrame(client);
    setTwipsGeometry(picUnits, 300, 2520, 5535, 4995);
    // lstChapter fills picUnits, and every change of its current row, including the one
    // FillUnitList makes, runs lstChapter_Click.
    lstChapter = new QListWidget(picUnits);
    lstChapter->setObjectName("lstChapter");
    // Sized from the frame after the frame's twips geometry is set, so the list covers the whole
    // frame.
    lstChapter->setGeometry(0, 0, picUnits->width(), picUnits->height());
    plat::setFont(lstChapter, FontSpec{"MS Sans Serif", 12, true});
    connect(lstChapter, &QListWidget::currentRowChanged, this, [this](int) { lstChapter_Click(); });
}

void frmMenu::buildLessonPanel() {
    picLessons1 = new QFrame(client);
    setTwipsGeometry(picLessons1, 6270, 2520, 6525, 4995);
    setBackColor(picLessons1, colors::White);
    picLessons1->setAutoFillBackground(true);
    // Mouse tracking sends move events with no button held, and this window's filter turns them
    // into picLessons1_MouseMove, which hides the test score box when the pointer moves over the
    // panel itself.
    picLessons1->setMouseTracking(true);
    picLessons1->installEventFilter(this);
    lblLessons1 = label(picLessons1, "Unit", FontSpec{"MS Sans Serif", 12, true}, colors::Blue);
    moveTwips(lblLessons1, 240, 240);
    lblLessons2 = label(picLessons1, "", FontSpec{"MS Sans Serif", 36, true}, colors::Blue);
    setTwipsGeometry(lblLessons2, 240, 480, 900, 840);
    lblLessons3 = label(picLessons1, "", FontSpec{"MS Sans Serif", 13.5, true}, colors::Blue);
    setTwipsGeometry(lblLessons3, 1275, 600, 5000, 600);
    lblLessons4 = label(picLessons1, "Progress", FontSpec{"MS Sans Serif", 8.25, true}, colors::Black);
    moveTwips(lblLessons4, 480, 1440);
    lblLessons5 = label(picLessons1, "Lesson", FontSpec{"MS Sans Serif", 8.25, true}, colors::Black);
    moveTwips(lblLessons5, 1275, 1440);
    // Two thin horizontal rules underline the Progress and Lesson headings.
    linLessons1 = new QFrame(picLessons1);
    linLessons1->setFrameStyle(QFrame::HLine | QFrame::Plain);
    setTwipsGeometry(linLessons1, 480, 1740, 600, 60);
    linLessons2 = new QFrame(picLessons1);
    linLessons2->setFrameStyle(QFrame::HLine | QFrame::Plain);
    setTwipsGeometry(linLessons2, 1275, 1740, 5000, 60);
    // picLessons11 holds lstLesson below the headings, and the list fills it.
    picLessons11 = new QFrame(picLessons1);
    setTwipsGeometry(picLessons11, 1275, 1900, 5100, 3000);
    lstLesson = new QListWidget(picLessons11);
    lstLesson->setObjectName("lstLesson");
    lstLesson->setGeometry(0, 0, picLessons11->width(), picLessons11->height());
    lstLesson->setFrameStyle(QFrame::NoFrame);
    plat::setFont(lstLesson, FontSpec{"MS Sans Serif", 12, true});
    // A fixed row height keeps the lessons in step with the progress column, which
    // picProgress2_MouseMove reads as 300 twips a row.
    lstLesson->setStyleSheet(QStringLiteral("QListWidget::item { height: 20px; }"));
    // A double-click on a lesson starts it as Start Lesson does.
    connect(lstLesson, &QListWidget::itemDoubleClicked, this, [this] { lstLesson_DblClick(); });
}

void frmMenu::buildProgressBoxes() {
    // picProgress1 sits beside the unit list; Form_Load gives it its scale, and ShowMenuProgress
    // keeps it hidden.
    picProgress1 = new PictureBox(client, 19, 284);
    setTwipsGeometry(picProgress1, 120, 2640, 285, 4260);
    picProgress1->canvas().setBackColor(colors::LightGrey);
    // picProgress2 is a child of the lesson panel beside lstLesson, so its rows line up with the
    // lessons.
    picProgress2 = new PictureBox(picLessons1, 27, 200);
    picProgress2->setObjectName("picProgress2");
    picProgress2->setTwipsGeometry(600, 1890, 405, 3000);
    picProgress2->canvas().setBackColor(colors::White);
    picProgress2->setMouseTracking(true);
    // Only the y coordinate, in the canvas's scale units, is used, to find the lesson row under
    // the pointer.
    connect(picProgress2, &PictureBox::mouseMove, this,
            [this](int, int, double, double y) { picProgress2_MouseMove(y); });

    // The record keeping hooks draw the legend in Form_Load.
    picLegend = new PictureBox(client, 200, 80);
    picLegend->setTwipsGeometry(9570, 7800, 3000, 1200);
    picLegend->canvas().setBackColor(colors::PaleYellow);
}

void frmMenu::buildTestScoreAndStudent() {
    picTestScore = new QFrame(client);
    setTwipsGeometry(picTestScore, 4920, 4425, 1800, 435);
    setBackColor(picTestScore, colors::Rose);
    picTestScore->setAutoFillBackground(true);
    // The two lines are placed in pixels inside the box: the caption at the top and the score 14
    // pixels lower.
    lblTestScoreCaption =
        label(picTestScore, "Most recent test score", FontSpec{"MS Sans Serif", 8.25, false}, colors::Black);
    lblTestScoreCaption->setGeometry(2, 0, 118, 14);
    lblTestScore = label(picTestScore, "", FontSpec{"MS Sans Serif", 8.25, true}, colors::Black);
    lblTestScore->setGeometry(2, 14, 118, 14);
    // Hidden until picProgress2_MouseMove finds a row that has a score to show.
    picTestScore->hide();

    lblTestPassPercent = label(client, "", FontSpec{"MS Sans Serif", 8.25, true}, colors::Black);
    lblTestPassPercent->setObjectName("lblTestPassPercent");
    lblStudent = label(client, "", FontSpec{"MS Sans Serif", 8.25, true}, colors::Blue);
    // Set to plain text because Qt would otherwise take a name that looks like rich text as
    // markup.
    lblStudent->setTextFormat(Qt::PlainText);  // names come from the student files
    moveTwips(lblStudent, 150, 240);
    // Shown by Form_Load once the student is known.
    lblStudent->hide();
}

void frmMenu::buildStartControls() {
    picInstructions = new QFrame(client);
    setTwipsGeometry(picInstructions, 300, 7920, 2175, 975);
    setBackColor(picInstructions, colors::PaleGreen);
    picInstructions->setAutoFillBackground(true);
    lblInstructions = label(picInstructions, "Select a unit and a lesson.  Then click Start Lesson.",
                            FontSpec{"MS Sans Serif", 8.25, true}, colors::Black);
    lblInstructions->setWordWrap(true);
    // Fills the green box less a 4-pixel margin on each side.
    lblInstructions->setGeometry(4, 4, picInstructions->width() - 8, picInstructions->height() - 8);

    cmdStart = new QPushButton(client);
    cmdStart->setObjectName("cmdStart");
    setCaption(cmdStart, "Start Lesson");
    setTwipsGeometry(cmdStart, 5040, 8280, 1935, 615);
    // eventFilter also sends an Enter pressed on any other control of this window to this button.
    cmdStart->setDefault(true);
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
}

void frmMenu::buildMenus() {
    // The menus go on the menu bar at the end of the load (CompleteLayout).
    QMenu* file = new QMenu(QStringLiteral("&File"), this);
    // File and Help are kept only as locals; Records, Diagnostics and their actions are members so
    // Form_Load can disable or hide them.
    mnuFileExit = file->addAction(QStringLiteral("E&xit"));
    connect(mnuFileExit, &QAction::triggered, this, [this] { mnuFileExit_Click(); });
    mnuRecords = new QMenu(QStringLiteral("&Records"), this);
    mnuRecordsStudents = mnuRecords->addAction(QStringLiteral("Manage Student &Names"));
    mnuRecordsRecords = mnuRecords->addAction(QStringLiteral("Manage Student &Records"));
    mnuRecords->addSeparator();
    mnuRecordsSessionSee = mnuRecords->addAction(QStringLiteral("&See Session Records"));
    mnuRecordsSessionClear = mnuRecords->addAction(QStringLiteral("&Clear Session Records"));
    mnuRecords->addSeparator();
    mnuRecordsProgress = mnuRecords->addAction(QStringLiteral("Hide Student Progress Codes"));
    connect(mnuRecordsStudents, &QAction::triggered, this, [this] { mnuRecordsStudents_Click(); });
    connect(mnuRecordsRecords, &QAction::triggered, this, [this] { mnuRecordsRecords_Click(); });
    connect(mnuRecordsSessionSee, &QAction::triggered, this, [this] { mnuRecordsSessionSee_Click(); });
    connect(mnuRecordsSessionClear, &QAction::triggered, this, [this] { mnuRecordsSessionClear_Click(); });
    connect(mnuRecordsProgress, &QAction::triggered, this, [this] { mnuRecordsProgress_Click(); });
    mnuDiagnostics = new QMenu(QStringLiteral("&Diagnostics"), this);
    mnuDiagnosticsTest = mnuDiagnostics->addAction(QStringLiteral("Diagnostic Test"));
    mnuDiagnosticsResults = mnuDiagnostics->addAction(QStringLiteral("Manage Diagnostic Test Results"));
    connect(mnuDiagnosticsTest, &QAction::triggered, this, [this] { mnuDiagnosticsTest_Click(); });
    connect(mnuDiagnosticsResults, &QAction::triggered, this, [this] { mnuDiagnosticsResults_Click(); });
    QMenu* help = new QMenu(QStringLiteral("&Help"), this);
    // Kept in menu-bar order for CompleteLayout, which adds them to the bar and then empties the
    // list.
    barMenus_ = {file, mnuRecords, mnuDiagnostics, help};
    mnuHelpProgramOverview = help->addAction(QStringLiteral("Program Overview"));
    // Kept so that Form_Load can hide the separator along with the tour entry.
    mnuHelpProgramTourSeparator = help->addSeparator();
    mnuHelpProgramTour = help->addAction(QStringLiteral("Program Tour"));
    help->addSeparator();
    mnuHelpTechSupport = help->addAction(QStringLiteral("Technical Support"));
    help->addSeparator();
    mnuHelpViewTables = help->addAction(QStringLiteral("View Tables"));
    help->addSeparator();
    // Its text is gAboutCaption, which Form_Load sets.
    mnuHelpAbout = help->addAction(QString());
    connect(mnuHelpProgramOverview, &QAction::triggered, this, [this] { mnuHelpProgramOverview_Click(); });
    connect(mnuHelpProgramTour, &QAction::triggered, this, [this] { mnuHelpProgramTour_Click(); });
    connect(mnuHelpTechSupport, &QAction::triggered, this, [this] { mnuHelpTechSupport_Click(); });
    connect(mnuHelpViewTables, &QAction::triggered, this, [this] { mnuHelpViewTables_Click(); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { mnuHelpAbout_Click(); });
}

frmMenu::~frmMenu() {
    // The filter was installed on the application in the constructor and would otherwise still
    // point at this window.
    qApp->removeEventFilter(this);
    // Only the registered window clears the globals; gMenuDisplayLessonData holds a lambda that
    // captures this window.
    if (gMenu == this) {
        gMenu = nullptr;
        gMenuDisplayLessonData = nullptr;
    }
}

void frmMenu::Form_Load() {
    // 1. Defaults.
    gAnimSpeedOption = 1;
    // The same unit the lesson window's optAnimSpeed_Click gives option 1 (Slower).
    gAnimSpeedUnit = 0.005;
    gRightMargin = 40;
    // -1 means shown; mnuRecordsProgress_Click flips it with ~, so -1 becomes 0 and 0 becomes -1.
    gShowProgressCodes = -1;
    // 0 keeps the test score popup off; it is set to -1 below for a network installation with
    // record keeping.
    gTestScorePopup = 0;
    // Read by TestPassPercentCaption for lblTestPassPercent.
    gTestPassPercent = 60;
    // 2.
    InitSpecialCharList();
    // 3. Size and place.
    resize(867 - 8, 693 - 30);
    // Centred after the resize, so the final size is used.
    CenterForm(this);
    // 4. Data folder.
    RecordKeepingHooks().initDataPath(gInstallation);
    // 6.
    gRecordKeepingEnabled = 1;
    // 7. Splash window.
    SetLogoCaptions("Tessivar", "DRAVOLEN SERIES", "Release 5.0");
    // 9. Login by installation kind. The controls are made while the splash
    // the login shows first is on the screen, not before it appears.
    frmLogo::AfterFirstPaint([this] { build(); });
    // The callback is set only for this login. It lets the splash's first paint build the
    // controls.
    ShowLoginWindow(gInstallation == Installation::Network);
    // The callback is cleared right after, so no later splash calls it.
    frmLogo::AfterFirstPaint(nullptr);
    // build() runs here in case no splash painted; if the callback already ran, it returns at
    // once.
    build();
    // 5. Titles.
    setCaption(Label1[1], "Tessivar");
    // A smaller size than the 24 points buildTitles gave, set together with the caption.
    plat::setFont(Label1[1], FontSpec{"MS Sans Serif", 22, true, true});
    setCaption(Label1[2], "Dravolen Series");
    // 8. About entries. The lesson window takes its caption when it loads
    // (at the first lesson: start-up builds only what the first window needs).
    gAboutCaption = "&About Quorlin Tessivar";
    mnuHelpAbout->setText(toQt(gAboutCaption));
    // Covers a lesson window that already exists; one loaded later takes gAboutCaption in its own
    // Form_Load.
    if (LessonWindowLoaded()) LessonWindow().mnuHelpAbout->setText(toQt(gAboutCaption));
    // Network installations cannot manage student names or records from this menu.
    if (gInstallation == Installation::Network) {
        mnuRecordsRecords->setEnabled(false);
        mnuRecordsStudents->setEnabled(false);
    }
    // 10. Progress columns: one unit per list row.
    picProgress1->setBorderStyle(0);
    picProgress2->setBorderStyle(0);
    // picProgress1 gets 14 units down and picProgress2 10; y from picProgress2's mouse moves comes
    // in these units.
    picProgress1->canvas().setScale(0, 0, 1, 14);
    picProgress2->canvas().setScale(0, 0, 1, 10);
    picProgress1->canvas().drawWidth = 2;
    picProgress2->canvas().drawWidth = 3;
    picProgress1->canvas().font = FontSpec{"MS Sans Serif", 9.75, true};
    picProgress2->canvas().font = FontSpec{"MS Sans Serif", 12, true};
    // From here on the hooks draw the marks into these two boxes and the legend into picLegend.
    RecordKeepingHooks().setProgressMarkBoxes(picProgress1, picProgress2);
    RecordKeepingHooks().showProgressLegend(*picLegend, *picProgress2);
    // Lets other code redisplay the lesson list through this window; the destructor clears it.
    gMenuDisplayLessonData = [this] { DisplayLessonData(); };
    // 11.
    InitPackageData();
    // 12.
    if (gRecordKeepingEnabled == 1) {
        // The current student's codes are loaded before FillUnitList, so showProgressMarks in
        // DisplayLessonData has them.
        RecordKeepingHooks().loadProgressCodes(gClassNum, gStudentNum);
        RecordKeepingHooks().summarizeUnitProgress();
        // The caption puts the shown name on a second line under "Student:", and adjustSize fits
        // the label to both lines.
        setCaption(lblStudent, "Student: \n" + plat::ShownName(gStudentName));
        lblStudent->adjustSize();
        lblStudent->show();
        // Network installations get the test score popup on hover.
        if (gInstallation == Installation::Network) gTestScorePopup = -1;
    } else {
        mnuRecordsProgress->setEnabled(false);
    }
    // 13. Hidden for the whole run.
    mnuDiagnostics->menuAction()->setVisible(false);
    // The separator hides with the tour entry so that Help shows no extra separator.
    mnuHelpProgramTour->setVisible(false);
    mnuHelpProgramTourSeparator->setVisible(false);
    // 14.
    setTwipsGeometry(lblTestPassPercent, 9570, 9250, 3000, 2000);
    lblTestPassPercent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCaption(lblTestPassPercent, TestPassPercentCaption());
    // 15, 16.
    ShowMenuProgress();
    FillUnitList();
    // Last, once the login is over.
    CompleteLayout();
}

void frmMenu::CompleteLayout() {
    // Measuring text loads the fonts, and the menu bar the toolkit's image
    // readers: done once the login is over, so that the splash window the
    // login shows first comes up without waiting for them.
    for (QLabel* l : {Label1[3], lblProgramMenu, lblLessons1, lblLessons4, lblLessons5}) l->adjustSize();
    // Added in File, Records, Diagnostics, Help order; emptying barMenus_ makes a second call add
    // nothing.
    for (QMenu* m : barMenus_) menuBar()->addMenu(m);
    barMenus_.clear();
}

void frmMenu::FillUnitList() {
    // Clearing can report a row change to -1; lstChapter_Click then calls DisplayLessonData, which
    // returns at once for unit 0.
    lstChapter->clear();
    for (int i = 1; i <= gUnitCount; ++i) {
        // Single-digit numbers get a leading space so they line up with two-digit ones: unit 3
        // titled X becomes " 3 - X", and unit 12 becomes "12 - X".
        const std::string item = (i < 10 ? " " : "") + std::to_string(i) + " - " + gUnitTitles[size_t(i)];
        lstChapter->addItem(toQt(item));
    }
    // Selecting row 0 runs lstChapter_Click through the signal; the explicit call then redoes the
    // display only if the first unit left lstLesson empty.
    lstChapter->setCurrentRow(0);
    lstChapter_Click();
}

void frmMenu::DisplayLessonData() {
    // SelectedUnit takes the new row even when it is out of range; such a row, for example 0 when
    // nothing is selected, then leaves the panel as it was.
    SelectedUnit = lstChapter->currentRow() + 1;
    if (SelectedUnit < 1 || SelectedUnit > gUnitCount) return;
    setCaption(lblLessons2, std::to_string(SelectedUnit));
    setCaption(lblLessons3, gUnitTitles[size_t(SelectedUnit)]);
    lstLesson->clear();
    // gUnitEntries holds the lesson count of each unit; gLessonName is indexed from 1 at both
    // levels.
    for (int l = 1; l <= gUnitEntries[size_t(SelectedUnit)]; ++l)
        lstLesson->addItem(toQt(gLessonName[size_t(SelectedUnit)][size_t(l)]));
    RecordKeepingHooks().showProgressMarks(SelectedUnit);
    // The first lesson is selected, so Start Lesson has a lesson whenever the unit has one.
    lstLesson->setCurrentRow(0);
}

std::string frmMenu::SelectedLessonText() const {
    QListWidgetItem* it = lstLesson->currentItem();
    // Empty when no lesson is selected.
    return it ? fromQt(it->text()) : std::string();
}

void frmMenu::lstChapter_Click() {
    // The list's click fires once per change of selection.
    if (lstChapter->currentRow() + 1 != SelectedUnit || lstLesson->count() == 0) DisplayLessonData();
}

void frmMenu::cmdStart_Click() {
    gChapterTestType = 1;
    RunGuarded(StartLesson);
}

void frmMenu::lstLesson_DblClick() { cmdStart_Click(); }

void frmMenu::Form_KeyPress(int keyAscii) {
    // keyConsumed_ tells eventFilter, which calls this, whether to swallow the key; it is reset on
    // every call.
    keyConsumed_ = false;
    if (keyAscii == kDocumentationKey) {
        keyConsumed_ = true;
        // gRunDocumentation is -1 only for this StartLesson run and goes back to 0 once RunGuarded
        // returns.
        gRunDocumentation = -1;
        RunGuarded(StartLesson);
        gRunDocumentation = 0;
    }
}

void frmMenu::Form_Unload() { EndProgram(); }

void frmMenu::mnuFileExit_Click() { ExitProgram(); }
void frmMenu::mnuRecordsStudents_Click() { ShowStudentsWindow(); }
void frmMenu::mnuRecordsRecords_Click() { ShowRecordsWindow(); }
void frmMenu::mnuRecordsSessionSee_Click() { ShowSessionWindow(); }

void frmMenu::mnuRecordsSessionClear_Click() {
    // Clears only on Yes; any other answer returns without clearing.
    if (MsgBox("Are you sure you want to clear this session's records?", vbYesNo | vbExclamation, std::string()) !=
        vbYes)
        return;
    RecordKeepingHooks().clearSessionRecords();
}

void frmMenu::mnuRecordsProgress_Click() {
    const bool wereShown = gShowProgressCodes != 0;
    // The ~ flips -1 and 0. The menu text then offers the opposite of the new state: after hiding,
    // it reads Show.
    gShowProgressCodes = ~gShowProgressCodes;
    mnuRecordsProgress->setText(wereShown ? QStringLiteral("Show Student Progress Codes")
                                          : QStringLiteral("Hide Student Progress Codes"));
    // Reapplies the progress column's visibility with the new value.
    ShowMenuProgress();
}

void frmMenu::mnuDiagnosticsTest_Click() { RunGuarded(DiagnosticTestCommand); }

void frmMenu::mnuDiagnosticsResults_Click() { ShowDiagnosticsWindow(); }
void frmMenu::mnuHelpProgramOverview_Click() { ShowHelp(this); }

void frmMenu::mnuHelpProgramTour_Click() {
    ShowTour(this);
    // The menu is hidden after ShowTour returns.
    hide();
}

void frmMenu::mnuHelpTechSupport_Click() { ShowTechSupport(this); }

void frmMenu::mnuHelpViewTables_Click() { ViewTables(this); }

void frmMenu::mnuHelpAbout_Click() { ShowAbout(this); }

void frmMenu::picProgress2_MouseMove(double y) {
    // A value of 0 turns the popup off.
    if (gTestScorePopup == 0) return;
    // y is in picProgress2's scale units, one per lesson row: y = 2.7 gives row 3.
    gTestScoreRow = int(std::floor(y)) + 1;
    // A move within the row already handled does nothing, so the box does not flicker.
    if (gTestScoreRow == gTestScoreShownRow) return;
    picTestScore->hide();
    gTestScoreShownRow = -1;
    const int row = gTestScoreRow;
    // Bounds are checked against kMaxUnits and kMaxUnitEntries before gProgressCode is indexed;
    // outside them the box stays hidden.
    if (SelectedUnit < 1 || SelectedUnit > kMaxUnits || row < 1 || row > kMaxUnitEntries) return;
    const auto& cell = gProgressCode[size_t(SelectedUnit)][size_t(row)];
    // Only rows whose cell[1] is "T" or "C" get the box, captioned with cell[2] and a percent
    // sign.
    if (cell[1] == "T" || cell[1] == "C") {
        // The left edge is kept and the top is row * 300 + 4080 twips: row 3 gives 4980.
        moveTwips(picTestScore, leftTwips(picTestScore), row * 300 + 4080);
        setCaption(lblTestScore, cell[2] + "%");
        picTestScore->show();
        // Raised so it lies above the lesson panel, which it overlaps.
        picTestScore->raise();
        // Remembered so that a move within the same row returns early.
        gTestScoreShownRow = row;
    }
}

void frmMenu::picLessons1_MouseMove() {
    // A move on the panel outside picProgress2 hides the box and forgets the shown row, so coming
    // back to any row shows it again.
    if (gTestScorePopup == 0) return;
    picTestScore->hide();
    gTestScoreShownRow = -1;
}

void frmMenu::Form_Activate() {
    // CheckDisplay runs on the first activation only. checking_ blocks a nested run while its
    // message boxes take activation and give it back, and gMenuActivated becomes -1 only once no
    // check is running.
    if (gMenuActivated == 0 && !checking_) {
        checking_ = true;
        CheckDisplay();
        checking_ = false;
    }
    if (!checking_) gMenuActivated = -1;
}

bool frmMenu::event(QEvent* e) {
    // Only the registered window reacts; a window being discarded does not.
    if (e->type() == QEvent::WindowActivate && gMenu == this) Form_Activate();
    return QMainWindow::event(e);
}

void frmMenu::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // A window manager may not activate the window: the first show counts
    // as its first activation.
    if (gMenuActivated == 0)
        QTimer::singleShot(0, this, [this] {
            if (isVisible()) Form_Activate();
        });
}

void frmMenu::hideEvent(QHideEvent* e) {
    QMainWindow::hideEvent(e);
    // Hidden for a lesson, the menu gives back its window on the screen and
    // the picture of it kept for the screen (a few megabytes); showing it
    // again makes them anew.
    if (!e->spontaneous())
        QTimer::singleShot(0, this, [this] {
            if (!isVisible()) destroy();
        });
}

void frmMenu::closeEvent(QCloseEvent* e) {
    // While a lesson runs, closing the menu is refused.
    if (gLessonRunning) {
        e->ignore();
        return;
    }
    e->accept();
    // Accepting the close ends the program through Form_Unload.
    Form_Unload();
}

bool frmMenu::eventFilter(QObject* watched, QEvent* e) {
    // picLessons1 has this filter for its mouse moves, and the application-wide filter also passes
    // through here.
    if (watched == picLessons1 && e->type() == QEvent::MouseMove) picLessons1_MouseMove();
    // Every key press in the application arrives here; only one aimed at a widget in this visible
    // window is handled.
    if (e->type() == QEvent::KeyPress && gMenu == this) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this && isVisible()) {
            auto* k = static_cast<QKeyEvent*>(e);
            QString t = k->text();
            // Ctrl+D is mapped to kDocumentationKey whatever text the key event carries.
            if (k->key() == Qt::Key_D && (k->modifiers() & Qt::ControlModifier)) t = QString(QChar(kDocumentationKey));
            if (!t.isEmpty()) {
                // Only the first character of the key's text is passed on.
                Form_KeyPress(t.at(0).unicode());
                if (keyConsumed_) return true;
            }
            // Enter on any control but a push button clicks Start Lesson and is swallowed; on a
            // button it goes on to that button.
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(w)) {
                cmdStart->click();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------

std::string TestPassPercentCaption() { return "Test Passing Percent: " + PercentText(gTestPassPercent); }

void ShowMenuProgress() {
    // Does nothing when no menu window exists.
    if (!gMenu) return;
    // The column shows only when record keeping is on and the codes are shown; picProgress1 beside
    // the units is hidden in every case.
    const bool show = gRecordKeepingEnabled != 0 && gShowProgressCodes != 0;
    gMenu->picProgress2->setVisible(show);
    gMenu->picLegend->setVisible(show);
    gMenu->lblLessons4->setVisible(show);
    gMenu->linLessons1->setVisible(show);
    gMenu->lblTestPassPercent->setVisible(show);
    gMenu->picProgress1->hide();
}

void CheckDisplay() {
    // A DPI above 100 brings up the DPI alert, and a screen 800 pixels wide or less brings up the
    // resolution warning; both can appear in one run.
    gScreenDPI = GetScreenDPI();
    GetWindowsVersion();
    if (gScreenDPI > 100) ShowDPIAlert(gMenu);
    if (GetScreenWidth() <= 800)
        MsgBox("The screen resolution setting for your monitor\n"
               "is too low.  Some of the windows in the Quorlin lessons\n"
               "will be cut off.\n"
               "\n"
               "To fix this problem:\n"
               "\n"
               "   - Click OK below, then leave this program.\n"
               "   - Use the 'Display' choice in the Windows Control Panel\n"
               "     to set your screen resolution to 1024 x 768 or higher.\n"
               "   - Restart your PC, and then restart the Quorlin program.",
               vbOKOnly, std::string("Screen Resolution Problem"));
}
