/*
 * Builds the grey answer-result dialog: a result picture box, three info labels, a two-line
 * vertical divider and five option buttons. The tick and cross are drawn once into hidden picture
 * boxes. Clicking option i stores i + 1 in gModeCode and unloads the form. ArrangeOptions hides
 * the verdict parts and lays the visible buttons out in a grid. Nothing here fills picResult or
 * lblInfo2's caption.
 */
#include "runner/frmCorrect.h"

#include <algorithm>

#include "engine/text/helpers.h"
#include "platform/commandbutton.h"
#include "platform/controls.h"
#include "runner/state.h"

using namespace plat;

namespace {

// The window's grey, behind the result pictures too.
constexpr Color kBack = RGB(0xE7, 0xE7, 0xE7);
// The tick's green and the cross's red.
constexpr Color kTickGreen = RGB(0, 160, 0);
constexpr Color kCrossRed = RGB(220, 0, 0);

// The two result pictures (660 x 750 twips): a green tick and a red cross.
void drawTick(Canvas& c) {
    // The boxes are 44 by 50, the 660 by 750 twips of picResult at 15 twips each. Lines are drawn
    // 6 wide, and the width is reset to 1 afterwards.
    c.setBackColor(kBack);
    c.drawWidth = 6;
    // The tick is a short stroke down to (18, 38), which lineTo continues up to (36, 10).
    c.line(8, 26, 18, 38, kTickGreen);
    c.lineTo(36, 10, kTickGreen);
    c.drawWidth = 1;
}
void drawCross(Canvas& c) {
    c.setBackColor(kBack);
    c.drawWidth = 6;
    c.line(10, 12, 34, 38, kCrossRed);
    c.line(34, 12, 10, 38, kCrossRed);
    c.drawWidth = 1;
}

// Each divider line is 30 twips wide and runs from 240 to 4080 twips. The white one at 2730 sits
// directly left of the shadow-grey one at 2760.
QFrame* verticalLine(QWidget* parent, double x, Color c) {
    auto* f = new QFrame(parent);
    f->setAutoFillBackground(true);
    setBackColor(f, c);
    setTwipsGeometry(f, x, 240, 30, 4080 - 240);
    return f;
}

}  // namespace

frmCorrect::frmCorrect(QWidget* parent) : ModalForm(parent) {
    setCaption(this, " ");
    setAutoFillBackground(true);
    setBackColor(this, kBack);
    setFormSizeTwips(5460, 4275);

    picResult = new PictureBox(this, 44, 50);
    setTwipsGeometry(picResult, 0, 600, 660, 750);
    picCorrect = new PictureBox(this, 44, 50);
    drawTick(picCorrect->canvas());
    picCorrect->hide();
    picIncorrect = new PictureBox(this, 44, 50);
    drawCross(picIncorrect->canvas());
    picIncorrect->hide();

    lblInfo1 = new QLabel(this);
    setCaption(lblInfo1, "Your answer is:");
    plat::setFont(lblInfo1, FontSpec{"Arial", 12, true});
    setForeColor(lblInfo1, colors::Black);
    setTwipsGeometry(lblInfo1, 720, 600, 1935, 375);

    lblInfo2 = new QLabel(this);
    plat::setFont(lblInfo2, FontSpec{"Arial", 18, true});
    lblInfo2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTwipsGeometry(lblInfo2, 720, 960, 1935, 495);

    lblInfo3 = new QLabel(this);
    setCaption(lblInfo3, "Please select one of the choices to the right");
    plat::setFont(lblInfo3, FontSpec{"MS Sans Serif", 12, true});
    setForeColor(lblInfo3, colors::Blue);
    lblInfo3->setWordWrap(true);
    lblInfo3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTwipsGeometry(lblInfo3, 720, 1920, 1815, 1335);

    const char* captions[] = {"Try problem again", "Try a Different   Problem", "See Explanation of Problem",
                              "See an example", "Leave Lesson"};
    // Options 2 and 3 share the top 2309 because option 3 is hidden.
    const double tops[] = {400, 1347, 2309, 2309, 3240};
    for (int i = 0; i <= 4; ++i) {
        auto* b = new CommandButton(this);
        setCaption(b, captions[i]);
        plat::setFont(b, FontSpec{"MS Sans Serif", 9.75, true});
        setTwipsGeometry(b, 3000, tops[i], 2175, 615);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        cmdOption[size_t(i)] = b;
    }
    // "See an example" is never offered.
    cmdOption[3]->setEnabled(false);
    cmdOption[3]->hide();

    Line1 = verticalLine(this, 2760, colors::ShadowGrey);
    Line2 = verticalLine(this, 2730, colors::White);
    Form_Load();
}

void frmCorrect::Form_Load() { CenterForm(this); }

void frmCorrect::ArrangeOptions(int columns, QSize button, int gap) {
    for (QWidget* w : {static_cast<QWidget*>(picResult), static_cast<QWidget*>(lblInfo1),
                       static_cast<QWidget*>(lblInfo2), static_cast<QWidget*>(lblInfo3), static_cast<QWidget*>(Line1),
                       static_cast<QWidget*>(Line2)})
        w->hide();
    // An empty size falls back to the constructor's 2175 by 615 twips, converted to pixels.
    if (button.isEmpty()) button = QSize(twipsToPixels(2175), twipsToPixels(615));
    int shown = 0;
    for (QPushButton* b : cmdOption) {
        // Hidden buttons are skipped, so the grid has no gaps.
        if (b->isHidden()) continue;
        // The position comes from the count of buttons placed so far. For example, with 2 columns,
        // gap 6 and a button 145 by 41, the third shown button lands at x = 6 and y = 6 + 47 = 53.
        b->setGeometry(gap + (shown % columns) * (button.width() + gap), gap + (shown / columns) * (button.height() + gap),
                       button.width(), button.height());
        ++shown;
    }
    // The row count rounds up. For example, 4 buttons in 3 columns give 2 rows, 3 across, and a
    // width of 6 + 3 * (w + 6).
    const int rows = (shown + columns - 1) / columns, across = std::min(shown, columns);
    setFixedSize(gap + across * (button.width() + gap), gap + rows * (button.height() + gap));
}

void frmCorrect::cmdOption_Click(int Index) {
    // Option indexes 0..4 become mode codes 1..5.
    gModeCode = Index + 1;
    Unload();
}
