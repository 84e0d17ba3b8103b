#include "runner/frmPR.h"

#include "engine/text/grid.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "runner/state.h"

using namespace plat;

namespace {
frmPR* gPR = nullptr;
}

frmPR& LessonWindow() {
    if (!gPR) {
        gPR = new frmPR;
        gPR->Form_Load();
    }
    return *gPR;
}

bool LessonWindowLoaded() { return gPR != nullptr; }

void UnloadLessonWindow() {
    if (!gPR) return;
    frmPR* w = gPR;
    gPR = nullptr;
    w->hide();
    w->deleteLater();
}

frmPR::frmPR(QWidget* parent) : QMainWindow(parent) {
    client = new QWidget(this);
    setCentralWidget(client);
    setBackColor(client, RGB(192, 192, 192));

    pnlLesson = new PictureBox(client, 672, 589);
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
    picWiperBox2->hide();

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
        auto* lbl = new QLabel(notes);
        lbl->move(0, 0);
        lbl->setFrameStyle(QFrame::Box | QFrame::Plain);
        setBackColor(lbl, colors::White);
        plat::setFont(lbl, FontSpec{"MS Sans Serif", 9.75, true});
        lblNotes[size_t(i)] = lbl;

        auto* ans = new PictureBox(client, 100, 40);
        ans->canvas().setBackColor(colors::LightCyan);
        picAnswer[size_t(i)] = ans;
    }
    for (int i = 0; i <= 5; ++i) {
        auto* g = new PictureBox(client, 10, 10);
        g->canvas().setBackColor(colors::Blue);
        if (i != 0) g->setBorderStyle(1);
        g->hide();
        picGalleryImage[size_t(i)] = g;
    }
    picPrintCellBox = new PictureBox(client, 100, 100);
    picPrintCellBox->canvas().setBackColor(RGB(224, 224, 224));
    picPrintCellBox->canvas().foreColor = colors::Red;
    picPrintCellBox->canvas().font = FontSpec{"MS Sans Serif", 13.5, true};
    picPrintCellBox->setBorderStyle(1);
    picPrintCellBox->hide();
    for (int i = 1; i <= 12; ++i) {
        auto* c = new PictureBox(picPrintCellBox, 40, 25);
        c->canvas().setBackColor(RGB(192, 255, 255));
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
    const char* speeds[] = {"", "Slower", "Faster", "Turbo"};
    for (int i = 1; i <= 3; ++i) {
        auto* o = new QRadioButton(fraAnimSpeed);
        setCaption(o, speeds[i]);
        optAnimSpeed[size_t(i)] = o;
    }
}

frmPR::~frmPR() {
    if (gPR == this) gPR = nullptr;
}

void frmPR::Form_Load() {
    InitLessonMetrics();
    // 13380 x 10635 twips outside; the client area is what the frame leaves.
    resize(892 - 8, 709 - 30);
    setTwipsGeometry(pnlLesson, 1500, 60, 10080, 8835);
    pnlLesson->canvas().setScaleMode(smPixels);
    setTwipsGeometry(fraAnimSpeed, 100, 7000, 1200, 1500);
    for (int i = 1; i <= 3; ++i) setTwipsGeometry(optAnimSpeed[size_t(i)], 200, 300 + 400 * (i - 1), 800, 250);
    optAnimSpeed[size_t(std::clamp(gAnimSpeedOption, 1, 3))]->setChecked(true);
    centerOnScreen(this);
}
