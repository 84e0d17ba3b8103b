/*
 * Builds the lesson window and handles its input. There is a single frmPR, held in gPR, loaded on
 * first use by LessonWindow() or by the engine through the surface loader registered here. Its
 * constructor makes every control, mostly hidden, and hands the drawing surfaces to the engine;
 * Form_Load then places the controls in twips and fixes the size. Its handlers set shared flags,
 * such as gAnswerChosen, gContinueFlag, gGoFlag, gCancelFlag, gScreenNumber and gSection, rather
 * than running the lesson. InputBusy and short timing guards drop input while the lesson waits or
 * animates. Esc, the close box and Return to Menu all go through leaveLesson, which asks before
 * ending a test.
 */
#include "runner/frmPR.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStyleHints>

#include "engine/drawing/busywait.h"
#include "engine/surfaces.h"
#include "engine/text/grid.h"
#include "platform/canvas.h"
#include "engine/text/helpers.h"
#include "platform/color.h"
#include "platform/cp1252.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/msgbox.h"
#include "runner/app.h"
#include "runner/frmRulesAndHints.h"
#include "runner/handshake.h"
#include "runner/hooks.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "runner/system.h"
#include "windows/help.h"

using namespace plat;

namespace {
// The one lesson window; null before the first LessonWindow() and after UnloadLessonWindow or the
// destructor.
frmPR* gPR = nullptr;

// Engine routines called before the lesson window is loaded load it, as
// any use of a window does.
[[maybe_unused]] const bool gLoaderSet = (SetSurfaceLoader([] { LessonWindow(); }), true);

// Tab focus only: a click on one of these buttons does not take keyboard focus from where it was.
QPushButton* makeButton(QWidget* parent, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}
}  // namespace

// gPR is set before Form_Load, so a call reached during the load returns this window instead of
// making another.
frmPR& LessonWindow() {
    if (!gPR) {
        gPR = new frmPR;
        gPR->Form_Load();
    }
    return *gPR;
}

bool LessonWindowLoaded() { return gPR != nullptr; }

// gPR is cleared first, so LessonWindowLoaded reports false and the destructor leaves the global
// alone. deleteLater deletes the window once control is back in the event loop, so a call from one
// of its own handlers does not delete it under that handler.
void UnloadLessonWindow() {
    if (!gPR) return;
    frmPR* w = gPR;
    gPR = nullptr;
    w->Form_Unload();
    w->hide();
    w->deleteLater();
}

// 1 is the busy value of both gWaiting and gAnimating; any other value counts as not busy.
bool InputBusy() { return gWaiting == 1 || gAnimating == 1; }

// which names the test: "Unit" gives "You are doing a Unit Test."; the result is true only on Yes.
bool ConfirmEndTest(const std::string& which) {
    return MsgBox("You are doing a " + which + " Test.\n\nDo you want to end the test?", vbYesNo | vbExclamation,
                  std::string()) == vbYes;
}

frmPR::frmPR(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmPR");
    // No minimise, maximise or close box; the size is fixed when it loads.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // The client widget fills the window under the menu bar; every control is its child or the
    // child of one.
    client = new QWidget(this);
    setCentralWidget(client);
    setBackColor(client, colors::LightGrey);

    // The panel the lesson is drawn on; Form_Load gives it its pixel scale and its place.
    pnlLesson = new PictureBox(client, 672, 589);
    pnlLesson->setObjectName("pnlLesson");
    pnlLesson->canvas().setBackColor(colors::Blue);
    pnlLesson->canvas().foreColor = colors::White;

    picWiperBox = new PictureBox(client, 100, 100);
    picWiperBox->setBorderStyle(1);
    picWiperBox->canvas().setBackColor(colors::White);
    picWiperBox->canvas().foreColor = colors::Black;
    picWiperBox->canvas().font = FontSpec{"Arial", 15, true};
    picWiperBox->hide();

    picWiperBox2 = new PictureBox(client, 100, 100);
    picWiperBox2->setBorderStyle(1);
    picWiperBox2->canvas().setBackColor(colors::White);
    picWiperBox2->canvas().foreColor = colors::Black;
    picWiperBox2->canvas().font = FontSpec{"Arial", 15, true};
    picWiperBox2->setTwipsGeometry(10350, 6240, 975, 615);
    picWiperBox2->hide();

    // These four arrays are used from index 1, and slot 0 stays null; only comment box 1 gets a
    // font here.
    for (int i = 1; i <= 5; ++i) {
        auto* cb = new PictureBox(client, 100, 50);
        cb->setBorderStyle(1);
        cb->canvas().setBackColor(colors::White);
        if (i == 1) cb->canvas().font = FontSpec{"MS Sans Serif", 12, true};
        cb->hide();
        picCommentBox[size_t(i)] = cb;

        auto* notes = new PictureBox(client, 10, 10);
        notes->canvas().setBackColor(colors::Blue);
        notes->hide();
        picNotes[size_t(i)] = notes;
        // Each notes box carries one framed label at its top-left corner.
        auto* lbl = new QLabel(notes);
        lbl->move(0, 0);
        lbl->setFrameStyle(QFrame::Box | QFrame::Plain);
        setBackColor(lbl, colors::White);
        plat::setFont(lbl, FontSpec{"MS Sans Serif", 9.75, true});
        lblNotes[size_t(i)] = lbl;

        auto* ans = new PictureBox(client, 100, 40);
        ans->canvas().setBackColor(colors::LightCyan);
        ans->hide();
        picAnswer[size_t(i)] = ans;
    }
    // picGalleryImage is used from index 0, and image 0 alone has no border.
    for (int i = 0; i <= 5; ++i) {
        auto* g = new PictureBox(client, 10, 10);
        g->canvas().setBackColor(colors::Blue);
        if (i != 0) g->setBorderStyle(1);
        g->hide();
        picGalleryImage[size_t(i)] = g;
    }
    picPrintCellBox = new PictureBox(client, 100, 100);
    picPrintCellBox->canvas().setBackColor(colors::VeryLightGrey);
    picPrintCellBox->canvas().foreColor = colors::Red;
    picPrintCellBox->canvas().font = FontSpec{"MS Sans Serif", 13.5, true};
    picPrintCellBox->setBorderStyle(1);
    picPrintCellBox->hide();
    // The twelve cells and six labels are children of picPrintCellBox and move with it.
    for (int i = 1; i <= 12; ++i) {
        auto* c = new PictureBox(picPrintCellBox, 40, 25);
        c->canvas().setBackColor(colors::PaleCyan);
        c->canvas().font = FontSpec{"Arial", 14.25, true};
        c->setBorderStyle(1);
        c->hide();
        picPrintCell[size_t(i)] = c;
    }
    for (int i = 1; i <= 6; ++i) {
        auto* l = new QLabel(picPrintCellBox);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        l->hide();
        lblPrintCell[size_t(i)] = l;
    }
    lstDrawingSubs = new QListWidget(client);
    plat::setFont(lstDrawingSubs, FontSpec{"MS Sans Serif", 9.75, false});
    lstDrawingSubs->hide();

    fraAnimSpeed = new QGroupBox(client);
    setCaption(fraAnimSpeed, "Animation");
    plat::setFont(fraAnimSpeed, FontSpec{"MS Sans Serif", 8.25, false});
    // speeds[0] is empty so that i matches the option's number, 1 to 3.
    const char* speeds[] = {"", "Slower", "Faster", "Turbo"};
    for (int i = 1; i <= 3; ++i) {
        auto* o = new QRadioButton(fraAnimSpeed);
        setCaption(o, speeds[i]);
        o->setObjectName(QString("optAnimSpeed%1").arg(i));
        optAnimSpeed[size_t(i)] = o;
    }
    // Every move disables the frame: the options stay readable meanwhile.
    keepTextReadableWhenDisabled(fraAnimSpeed);

    // Called after the arrays above exist, because buildAnswerButtons connects picAnswer and
    // connectLessonOptions connects optAnimSpeed and lstDrawingSubs.
    buildControls();
    buildMenus();
    // Installed on the whole application, so eventFilter sees Esc wherever the focus is in this
    // window.
    qApp->installEventFilter(this);  // key preview

    // The engine draws on these from now until the window closes.
    AttachSurfaces(*this);
}

void frmPR::buildControls() {
    buildNavigationButtons();
    buildAnswerButtons();
    buildLabels();
    buildScreenStrip();
    buildSectionTabs();
    buildRulesAndHints();
    connectLessonOptions();
    buildHiddenOverlays();
}

void frmPR::buildNavigationButtons() {
    // Navigation buttons. Their faces are the project's own: a word or an
    // arrow on a plain button.
    const char* faces[11] = {"\u25C0 Previous", "Next \u25B6",   "Continue",     "Return to Menu",
                             "\u23EE First",    "Skip to End",   "Skip to End",  "Skip to End",
                             "Example Again",   "Explain Again", "Explain Again"};
    // Buttons 0 to 10; Form_Load puts 5 to 7 where Next is and 8 to 10 where Previous is.
    for (int i = 0; i <= 10; ++i) {
        auto* b = makeButton(client, QString::fromUtf8(faces[i]));
        b->setObjectName(QString("cmdNavigate%1").arg(i));
        b->hide();
        // i is captured by value, so each button passes its own index.
        connect(b, &QPushButton::clicked, this, [this, i] { cmdNavigate_Click(i); });
        cmdNavigate[size_t(i)] = b;
    }
    // Button 3's text is cleared and set again through setCaption; it is coloured Rose and is the
    // only button shown from the start.
    cmdNavigate[3]->setText(QString());
    setCaption(cmdNavigate[3], "Return to Menu");
    setBackColor(cmdNavigate[3], colors::Rose);
    cmdNavigate[3]->show();
}

void frmPR::buildAnswerButtons() {
    for (int k = 0; k <= 4; ++k) {
        auto* b = makeButton(client, QString(QChar('A' + k)));
        b->setObjectName(QString("cmdAnswer%1").arg(k));
        // Stacked 700 twips apart from a top of 2600: button C (k = 2) sits at 4000.
        setTwipsGeometry(b, 480, 2600 + 700 * k, 500, 400);
        b->hide();
        // cmdAnswer_Click adds 1, so A gives answer 1, the numbering that picAnswer 1 to 5 use.
        connect(b, &QPushButton::clicked, this, [this, k] { cmdAnswer_Click(k); });
        cmdAnswer[size_t(k)] = b;
    }
    for (int i = 1; i <= 5; ++i) {
        connect(picAnswer[size_t(i)], &PictureBox::clicked, this, [this, i] { picAnswer_Click(i); });
    }
    // A click on the lesson panel raises the continue flag, as Continue does.
    connect(pnlLesson, &PictureBox::clicked, this, [this] { pnlLesson_Click(); });
}

void frmPR::buildLabels() {
    // Form_Activate sets lblSelect's caption each time the window activates.
    lblSelect = new QLabel(client);
    setTwipsGeometry(lblSelect, 65, 3500, 1300, 2000);
    setBackColor(lblSelect, colors::PaleYellow);
    setForeColor(lblSelect, colors::Blue);
    plat::setFont(lblSelect, FontSpec{"MS Sans Serif", 9.75, true});
    lblSelect->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblSelect->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblSelect->setAutoFillBackground(true);
    lblSelect->hide();

    lblScreenNumber = new QLabel(client);
    lblScreenNumber->setObjectName("lblScreenNumber");
    plat::setFont(lblScreenNumber, FontSpec{"MS Sans Serif", 9.75, true});
    lblScreenNumber->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblScreenNumber->hide();

    lblPracticeResults = new QLabel(client);
    lblPracticeResults->setObjectName("lblPracticeResults");
    plat::setFont(lblPracticeResults, FontSpec{"MS Sans Serif", 9.75, true});
    lblPracticeResults->hide();

    lblTestProbNo1 = new QLabel(client);
    setCaption(lblTestProbNo1, "   Test    Problem #");
    lblTestProbNo1->hide();
    // lblTestProbNo2 gets no text here.
    lblTestProbNo2 = new QLabel(client);
    lblTestProbNo2->hide();

    lblStudent = new QLabel(client);
    lblStudent->hide();
}

void frmPR::buildScreenStrip() {
    picScreenBox = new PictureBox(client, 290, 50);
    picScreenBox->setObjectName("picScreenBox");
    picScreenBox->canvas().setBackColor(colors::LightGrey);
    picScreenBox->hide();
    for (int i = 1; i <= 9; ++i) {
        auto* p = new PictureBox(picScreenBox, 26, 26);
        p->setObjectName(QString("picScreenNum%1").arg(i));
        p->canvas().font = FontSpec{"Arial", 15.75, true};
        // Left edges 30 pixels apart starting at 13: box 4 sits at 103. Form_Load places them the
        // same way again.
        p->setOuterGeometry(30 * (i - 1) + 13, 18, 26, 26);
        p->hide();
        // picScreenNum_Click jumps to screen i.
        connect(p, &PictureBox::clicked, this, [this, i] { picScreenNum_Click(i); });
        picScreenNum[size_t(i)] = p;
    }
}

void frmPR::buildSectionTabs() {
    fraNav = new QFrame(client);
    fraNav->setObjectName("fraNav");
    setTwipsGeometry(fraNav, 11635, 1620, 1700, 6650);
    setBackColor(fraNav, RGB(209, 214, 235));
    fraNav->setAutoFillBackground(true);
    // The tab images must exist before the loop reads picHoldImage[i + 4].
    makeTabImages();
    for (int i = 1; i <= 4; ++i) {
        auto* p = new PictureBox(fraNav, 56, 50);
        p->setObjectName(QString("picNav%1").arg(i));
        // Tabs sit 1605 twips apart from a top of 285: tab 3 sits at 3495.
        p->setTwipsGeometry(45, 285 + 1605 * (i - 1), 840, 750);
        // Every tab starts with its normal look from slots 5 to 8, then is cleared with cls.
        p->canvas().setPicture(picHoldImage[size_t(i + 4)]);
        p->canvas().cls();
        connect(p, &PictureBox::clicked, this, [this, i] { picNav_Click(i); });
        picNav[size_t(i)] = p;
    }
}

void frmPR::buildRulesAndHints() {
    cmdShowRulesandReminders = makeButton(client, QString());
    setCaption(cmdShowRulesandReminders, "Show Rules and Reminders");
    setTwipsGeometry(cmdShowRulesandReminders, 100, 1500, 1200, 2500);
    setBackColor(cmdShowRulesandReminders, RGB(255, 255, 128));
    cmdShowRulesandReminders->hide();
    connect(cmdShowRulesandReminders, &QPushButton::clicked, this, [this] { cmdShowRulesandReminders_Click(); });

    picRules1 = new QFrame(client);
    setTwipsGeometry(picRules1, 1500, 5500, 10080, 3395);
    picRules1->hide();
    lblRules1 = new QLabel(picRules1);
    setCaption(lblRules1, "RULES AND REMINDERS (Scroll to see full list)");
    lblRules1->setGeometry(0, 0, 672, 20);
    // The list only shows rules: clicks clear the selection and focus moves on to cmdHidden.
    lstRules1 = new QListWidget(picRules1);
    lstRules1->setGeometry(0, 20, 672, 200);
    setBackColor(lstRules1, colors::PaleYellow);
    setForeColor(lstRules1, colors::Blue);
    connect(lstRules1, &QListWidget::itemClicked, this, [this] { lstRules1_Click(); });
    connect(lstRules1, &QListWidget::itemDoubleClicked, this, [this] { lstRules1_Click(); });
    // The filter passes the list's focus-in events to lstRules1_GotFocus.
    lstRules1->installEventFilter(this);

    cmdShowRulesAndHints = makeButton(client, QString());
    setCaption(cmdShowRulesAndHints, "    Show         Hints");
    setTwipsGeometry(cmdShowRulesAndHints, 100, 4200, 1200, 700);
    cmdShowRulesAndHints->hide();
    connect(cmdShowRulesAndHints, &QPushButton::clicked, this, [this] { cmdShowRulesAndHints_Click(); });

    cmdHidden = makeButton(client, QString());
    // Placed off the window at -100,-100, this button serves only as a place to park keyboard
    // focus.
    cmdHidden->setGeometry(-100, -100, 10, 10);
}

void frmPR::connectLessonOptions() {
    connect(lstDrawingSubs, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { lstDrawingSubs_Click(lstDrawingSubs->row(it)); });
    // Moving the selection with the keyboard chooses the entry as a click does.
    connect(lstDrawingSubs, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) lstDrawingSubs_Click(row);
    });
    for (int i = 1; i <= 3; ++i)
        connect(optAnimSpeed[size_t(i)], &QRadioButton::clicked, this, [this, i] { optAnimSpeed_Click(i); });
}

void frmPR::buildHiddenOverlays() {
    // Overlays that stay hidden. The graph boxes are sized for a graph and
    // its labels (16 columns by 8 rows of the grid).
    for (int i = 1; i <= 5; ++i) {
        picGraph2D[size_t(i)] = new PictureBox(client, 256, 200);
        picGraph2D[size_t(i)]->hide();
    }
    for (int i = 1; i <= 8; ++i) {
        picTrigFunctions[size_t(i)] = new PictureBox(client, 10, 10);
        picTrigFunctions[size_t(i)]->hide();
    }
    picGeoProof1 = new PictureBox(client, 10, 10);
    picGeoProof1->hide();
    picGeoProofOptions = new PictureBox(client, 10, 10);
    picGeoProofOptions->hide();
    // Every element of lblGeoProofChoices and lblProblemOptions gets a hidden label.
    for (auto& l : lblGeoProofChoices) {
        l = new QLabel(picGeoProofOptions);
        l->hide();
    }
    for (auto& l : lblProblemOptions) {
        l = new QLabel(client);
        l->hide();
    }
    picTextWidth = new PictureBox(client, 10, 10);
    picTextWidth->canvas().font = FontSpec{"Times New Roman", 18, true};
    picTextWidth->hide();
}

void frmPR::makeTabImages() {
    // Selected look (1..4) and normal look (5..8) of the four section tabs.
    const char* lines[5][2] = {
        {"", ""}, {"Lesson", "Concept"}, {"Worked", "Examples"}, {"Practice", "Problems"}, {"Lesson", "Test"}};
    // For each tab i, look 0 draws the selected image (yellow, red 3-pixel edge) into slot i, and
    // look 1 draws the normal one (white, grey 1-pixel edge) into slot i + 4; lines[0] is a
    // placeholder so that i indexes the captions.
    for (int i = 1; i <= 4; ++i) {
        for (int look = 0; look < 2; ++look) {
            const bool selected = look == 0;
            Canvas c(56, 50, selected ? colors::Yellow : colors::White);
            const Color edge = selected ? colors::Red : colors::Grey;
            gdi::Rectangle(c, gdi::Rect{0, 0, 56, 50}, gdi::Pen{edge, selected ? 3 : 1}, std::nullopt);
            const FontSpec f{"Arial", 7.5, true};  // the widest caption clear of the frame
            for (int k = 0; k < 2; ++k) {
                // A 1 by 1 canvas serves only to measure the line in font f.
                Canvas probe(1, 1);
                probe.font = f;
                const int w = probe.textWidthPixels(lines[i][k]);
                // Each line is centred: a 30-pixel line starts at (56 - 30) / 2 = 13. The two
                // lines start at y 10 and 26.
                gdi::TextOutWith(c, (56 - w) / 2, 10 + 16 * k, lines[i][k], colors::Blue, f);
            }
            picHoldImage[size_t(selected ? i : i + 4)] = c.image().copy();
        }
    }
}

void frmPR::buildMenus() {
    // Unlike the menu window's menus, these go straight onto the bar.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFileRestart = file->addAction(QStringLiteral("&Restart Lesson"));
    mnuFileReturn = file->addAction(QStringLiteral("Return to &Menu"));
    file->addSeparator();
    mnuFileExit = file->addAction(QStringLiteral("E&xit"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelpProgramOverview = help->addAction(QStringLiteral("&Program Overview"));
    help->addSeparator();
    mnuHelpTechSupport = help->addAction(QStringLiteral("&Technical Support"));
    help->addSeparator();
    mnuHelpViewTables = help->addAction(QStringLiteral("View Tables"));
    help->addSeparator();
    // Its text is gAboutCaption, set in Form_Load when that caption is not empty.
    mnuHelpAbout = help->addAction(QString());
    connect(mnuFileRestart, &QAction::triggered, this, [this] { mnuFileRestart_Click(); });
    connect(mnuFileReturn, &QAction::triggered, this, [this] { mnuFileReturn_Click(); });
    connect(mnuFileExit, &QAction::triggered, this, [this] { mnuFileExit_Click(); });
    connect(mnuHelpProgramOverview, &QAction::triggered, this, [this] { mnuHelpProgramOverview_Click(); });
    connect(mnuHelpTechSupport, &QAction::triggered, this, [this] { mnuHelpTechSupport_Click(); });
    connect(mnuHelpViewTables, &QAction::triggered, this, [this] { mnuHelpViewTables_Click(); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { mnuHelpAbout_Click(); });
}

frmPR::~frmPR() {
    // The surfaces are detached and the filter removed; the global is cleared only if it still
    // names this window.
    DetachSurfaces(pnlLesson);
    qApp->removeEventFilter(this);
    if (gPR == this) gPR = nullptr;
}

void frmPR::Form_Load() {
    InitLessonMetrics();
    // The four input flags start at 0, so no answer, continue, go or cancel is pending when the
    // window loads.
    gAnswerChosen = 0;
    gContinueFlag = 0;
    gGoFlag = 0;
    gCancelFlag = 0;
    // The program's title until the first screen names the lesson.
    setCaption(this, applicationTitle());
    // 13380 x 10635 twips outside; the client area is what the frame and the
    // menu bar leave. A fixed size: it cannot be resized or maximised.
    setFixedSize(892 - 8, 709 - 30);
    setTwipsGeometry(pnlLesson, 1500, 60, 10080, 8835);
    // The lesson panel is drawn in pixels.
    pnlLesson->canvas().setScaleMode(smPixels);
    setTwipsGeometry(cmdNavigate[0], 3715, 9120, 1425, 600);
    setTwipsGeometry(cmdNavigate[1], 7895, 9120, 1425, 600);
    setTwipsGeometry(cmdNavigate[2], 6480, 9120, 1425, 600);
    setTwipsGeometry(cmdNavigate[3], 11690, 8920, 1465, 860);
    setTwipsGeometry(cmdNavigate[4], 1625, 9120, 1425, 600);
    // The three Skip to End buttons share Next's place, and buttons 8 to 10 share Previous's
    // place.
    for (int i = 5; i <= 7; ++i) setTwipsGeometry(cmdNavigate[size_t(i)], 7895, 9120, 1425, 600);
    for (int i = 8; i <= 10; ++i) setTwipsGeometry(cmdNavigate[size_t(i)], 3715, 9120, 1425, 600);
    setTwipsGeometry(lblScreenNumber, 11760, 100, 1335, 1240);
    setTwipsGeometry(lblPracticeResults, 3990, 9175, 4000, 650);
    moveTwips(picScreenBox, 1650, 9000);
    picScreenBox->hide();
    for (int i = 1; i <= 9; ++i) {
        picScreenNum[size_t(i)]->setOuterGeometry(30 * (i - 1) + 13, 18, 26, 26);
        picScreenNum[size_t(i)]->hide();
    }
    setTwipsGeometry(fraAnimSpeed, 100, 7000, 1200, 1500);
    for (int i = 1; i <= 3; ++i) setTwipsGeometry(optAnimSpeed[size_t(i)], 200, 300 + 400 * (i - 1), 800, 250);
    // A value outside 1 to 3 is clamped: 0 checks option 1, and 5 checks option 3.
    optAnimSpeed[size_t(std::clamp(gAnimSpeedOption, 1, 3))]->setChecked(true);
    lblStudent->hide();
    // An empty gAboutCaption leaves the About entry's text empty.
    if (!gAboutCaption.empty()) mnuHelpAbout->setText(toQt(gAboutCaption));
    CenterForm(this);
}

// ---------------------------------------------------------------------------
// Window events.

void frmPR::Form_Activate() {
    // Set to 1 here and back to 0 in Form_Unload.
    gLessonWindowActive = 1;
    setCaption(lblSelect, "\nClick\nthe box\ncontaining\nthe best\nanswer");
}

void frmPR::Form_Unload() {
    // The surfaces are detached here and again in the destructor; the rules and hints window is
    // closed too.
    DetachSurfaces(pnlLesson);
    gLessonWindowActive = 0;
    CloseRulesAndHints();
}

bool frmPR::event(QEvent* e) {
    // Only the registered window reacts, not one waiting to be deleted.
    if (e->type() == QEvent::WindowActivate && gPR == this) Form_Activate();
    return QMainWindow::event(e);
}

void frmPR::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Form_Activate runs here, and again if WindowActivate arrives; both runs set the same values.
    activateWindow();
    // A window manager may keep the focus elsewhere: the lesson window
    // counts as active once it is shown, so no script waits for ever.
    if (gPR == this) Form_Activate();
}

void frmPR::closeEvent(QCloseEvent* e) {
    // The window is never destroyed under a running script: a close from
    // the title bar asks to leave the lesson as Esc does.
    e->ignore();
    // The close is ignored in every case; leaveLesson runs only while a lesson is running, and in
    // a test it can still be declined.
    if (gPR == this && gLessonRunning) leaveLesson();
}

bool frmPR::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this && gPR == this) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Esc is consumed even when leaveLesson is declined, so no control receives it.
            if (k->key() == Qt::Key_Escape) {
                Form_KeyPress(27);
                return true;  // consumed
            }
        }
    }
    // Focus entering lstRules1 is passed on to cmdHidden.
    if (watched == lstRules1 && e->type() == QEvent::FocusIn) lstRules1_GotFocus();
    return QMainWindow::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------
// Input handlers.

namespace {
// A press within 0.1 seconds of the pause or answer wait starting is dropped.
bool tooSoonInPause() { return SecondsSincePauseStart() < 0.1; }
bool tooSoonInAnswerWait() { return SecondsSinceAnswerWaitStart() < 0.1; }

// A press that comes within the double-click interval of the press that
// answered the last question.
bool sameClickAsLastAnswer(std::uint64_t pressTime) {
    // With no earlier answer, or a press stamped before it, the press never counts as the same
    // click; this also keeps the unsigned subtraction below from wrapping.
    if (!gAnswerPressTime || pressTime < *gAnswerPressTime) return false;
    // With a 400 ms interval, an answer pressed at 1000 and a later press at 1300 give 300, which
    // is under 400, so the later press is dropped.
    return pressTime - *gAnswerPressTime < std::uint64_t(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}
}  // namespace

void frmPR::pnlLesson_Click() {
    if (InputBusy()) return;
    gContinueFlag = 1;
}

void frmPR::cmdAnswer_Click(int index) {
    if (InputBusy() || tooSoonInAnswerWait()) return;
    // Buttons 0 to 4 become answers 1 to 5.
    gAnswerChosen = index + 1;
}

void frmPR::picAnswer_Click(int index) {
    // One press of the mouse answers at most one question. A double-click's
    // second press never answers, and neither does a press that follows the
    // answering one within the double-click interval: the first question's
    // answer has already brought up the next, which the student has not read.
    const PictureBox* box = picAnswer[size_t(index)];
    if (box->pressWasDoubleClick() || sameClickAsLastAnswer(box->pressTimestamp())) return;
    if (InputBusy() || tooSoonInAnswerWait()) return;
    gAnswerChosen = index;
    // The time is stored only when the press answers, so sameClickAsLastAnswer measures from the
    // last answering press.
    gAnswerPressTime = box->pressTimestamp();
}

void frmPR::cmdNavigate_Click(int index) {
    if (InputBusy() || tooSoonInPause()) return;
    switch (index) {
        case 0: {
            // picNav_Click(1) resets gScreenNumber to 1, so the target is taken first: from screen
            // 5, Previous goes to 4 if gScreenStarted is 1 and stays on 5 otherwise.
            const int target = gScreenStarted == 1 ? gScreenNumber - 1 : gScreenNumber;
            picNav_Click(1);
            gScreenNumber = target;
            break;
        }
        case 1: {
            // Next from screen 5 targets 6, which is set after the reset to section 1.
            const int target = gScreenNumber + 1;
            picNav_Click(1);
            gScreenNumber = target;
            break;
        }
        case 2: gContinueFlag = 1; break;
        case 3: leaveLesson(); break;
        // First: section 1, screen 1.
        case 4:
            picNav_Click(1);
            gScreenNumber = 1;
            break;
        default:
            if (index >= 5 && index <= 10) {
                gContinueFlag = 1;
                // Buttons 5 to 10 raise the continue flag and set their own end flag to -1.
                gSectionEndFlags[size_t(index)] = -1;
            }
            break;
    }
}

void frmPR::picNav_Click(int index) {
    if (InputBusy()) return;
    // Any tab but 1 hides the screen strip.
    if (index != 1) picScreenBox->hide();
    // Declining a test confirmation returns with nothing changed.
    if (gUnitTestMode == 1 && !ConfirmEndTest("Unit")) return;
    if (gLessonTestMode == 1 && !ConfirmEndTest("Lesson")) return;
    // The move itself: test state cleared, continue and go raised, then screen 1 of section index.
    ClearTestState();
    gContinueFlag = 1;
    gGoFlag = 1;
    gScreenNumber = 1;
    gSection = index;
    // Tab 4 starts the lesson test at problem 1 with seeds from MakeTestSeeds.
    if (index == 4) {
        gLessonTestMode = 1;
        gLessonTestProblem = 1;
        MakeTestSeeds();
    }
    gHideNav = 0;
}

void frmPR::picScreenNum_Click(int index) {
    if (InputBusy() || tooSoonInPause()) return;
    // Goes to section 1, then sets screen index.
    picNav_Click(1);
    gScreenNumber = index;
}

void frmPR::leaveLesson() {
    // Each running test asks first, and a No returns with nothing changed; a diagnostic test also
    // sets gDiagEnded before the continue and cancel flags are raised.
    if (gUnitTestMode == 1 && !ConfirmEndTest("Unit")) return;
    if (gLessonTestMode == 1 && !ConfirmEndTest("Lesson")) return;
    if (gDiagnosticMode == 1) {
        if (!ConfirmEndTest("Diagnostic")) return;
        gDiagEnded = 1;
    }
    gContinueFlag = 1;
    gCancelFlag = 1;
    ClearTestState();
    gHideNav = 0;
}

void frmPR::Form_KeyPress(int keyAscii) {
    // 27 is Esc's code, as eventFilter passes it.
    if (keyAscii == 27) leaveLesson();
}

void frmPR::mnuFileRestart_Click() {
    if (InputBusy()) return;
    // Unlike picNav_Click, restart asks no test confirmation and leaves gScreenNumber as it is.
    gContinueFlag = 1;
    ClearTestState();
    gHideNav = 0;
    gGoFlag = 1;
    gSection = 1;
}

void frmPR::mnuFileReturn_Click() {
    if (InputBusy()) return;
    // Raises the continue and cancel flags as leaveLesson does, without asking.
    gContinueFlag = 1;
    ClearTestState();
    gHideNav = 0;
    gCancelFlag = 1;
}

void frmPR::mnuFileExit_Click() {
    if (InputBusy()) return;
    ExitProgram();
}

void frmPR::mnuHelpProgramOverview_Click() {
    if (InputBusy()) return;
    ShowHelp(this);
}

void frmPR::mnuHelpTechSupport_Click() {
    if (InputBusy()) return;
    ShowTechSupport(this);
}

void frmPR::mnuHelpAbout_Click() {
    if (InputBusy()) return;
    ShowAbout(this);
}

// Unlike the other Help entries, this one runs even while input is busy.
void frmPR::mnuHelpViewTables_Click() { ViewTables(this); }

void frmPR::optAnimSpeed_Click(int index) {
    if (InputBusy()) {
        // The click changed nothing: show the kept option again.
        optAnimSpeed[size_t(std::clamp(gAnimSpeedOption, 1, 3))]->setChecked(true);
        return;
    }
    gAnimSpeedOption = index;
    // Slower gives 0.005, Faster 0.002 and Turbo 0.
    gAnimSpeedUnit = index == 1 ? 0.005 : index == 2 ? 0.002 : 0.0;
}

void frmPR::lstDrawingSubs_Click(int row) {
    // Raises the continue flag with the chosen 0-based row.
    gContinueFlag = 1;
    gDrawingSubIndex = row;
}

void frmPR::cmdShowRulesandReminders_Click() {
    // gShowRules toggles between 0 and -1 together with the button's caption; then the continue,
    // go and repeat flags are raised together.
    if (gShowRules != 0) {
        gShowRules = 0;
        setCaption(cmdShowRulesandReminders, "Show Rules and Reminders");
    } else {
        gShowRules = -1;
        setCaption(cmdShowRulesandReminders, "Hide Rules and Reminders");
    }
    gContinueFlag = 1;
    gGoFlag = 1;
    gRepeatProblem = 1;
}

void frmPR::cmdShowRulesAndHints_Click() {
    // The button stays disabled until ShowRulesAndHints calls the callback given to it, which
    // enables the button again.
    ShowRulesAndHints(this, [this] { cmdShowRulesAndHints->setEnabled(true); });
    cmdShowRulesAndHints->setEnabled(false);
}

void frmPR::lstRules1_Click() {
    lstRules1->clearSelection();
    // Both the selection and the current row are cleared, so no entry stays marked.
    lstRules1->setCurrentRow(-1, QItemSelectionModel::Clear);
    cmdHidden->setFocus();
}

// Focus entering the list is passed straight on to cmdHidden.
void frmPR::lstRules1_GotFocus() { cmdHidden->setFocus(); }
