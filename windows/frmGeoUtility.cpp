/*
 * Keeps one reasons window registered at a time in gGeoUtility, and makes it the box the printer
 * routines draw into. GeoUtilityWindow creates and loads the window on first use.
 * UnloadGeoUtilityWindow clears the pointer before unloading, so the next call builds a new
 * window. Each activation clears picUtility and prints the statement heading, a rule and
 * gReasonText. An authoring error thrown while drawing is stored in activationError instead of
 * leaving the event.
 */
#include "windows/frmGeoUtility.h"

#include <QEvent>

#include "engine/text/helpers.h"
#include "platform/authoring.h"
#include "platform/controls.h"
#include "platform/eventpump.h"
#include "platform/units.h"
#include "windows/routines_supplementary2.h"

using namespace plat;

namespace {
frmGeoUtility* gGeoUtility = nullptr;

// The printer (routines_supplementary2.h) prints into this window's box,
// loading the window, hidden, when it is not loaded.
[[maybe_unused]] const bool gBoxSet =
    (SetUtilityBox([]() -> PictureBox& { return *GeoUtilityWindow().picUtility; }), true);
}  // namespace

frmGeoUtility& GeoUtilityWindow() {
    // The constructor registers the new window in gGeoUtility, so the pointer is set by the time
    // it is returned.
    if (!gGeoUtility) (new frmGeoUtility)->Form_Load();
    return *gGeoUtility;
}

bool GeoUtilityWindowLoaded() { return gGeoUtility != nullptr; }

void UnloadGeoUtilityWindow() {
    if (!gGeoUtility) return;
    frmGeoUtility* w = gGeoUtility;
    // The pointer is cleared first, so the destructor, run later through deleteLater, finds
    // another or no window registered and leaves gGeoUtility alone.
    gGeoUtility = nullptr;
    w->unload();
    w->hide();
    w->deleteLater();
}

frmGeoUtility::frmGeoUtility(QWidget* owner) : AuxWindow(owner, false) {
    // The printer draws into the loaded window; a window made while none is
    // loaded becomes it.
    if (!gGeoUtility) gGeoUtility = this;
    setObjectName("frmGeoUtility");
    setCaption(this, "Reasons - Explanations");
    picUtility = new PictureBox(this, 100, 100);
    picUtility->canvas().setBackColor(colors::White);
    picUtility->canvas().foreColor = colors::Black;
    picUtility->canvas().font = FontSpec{"Courier New", 20.25, true};
    cmdClose = aux::button(this, 6600, 120, 1095, 375, "Close", FontSpec{"Arial", 9.75, true});
    cmdClose->raise();
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmGeoUtility::~frmGeoUtility() {
    // Clears the pointer only if this window is still the registered one.
    if (gGeoUtility == this) gGeoUtility = nullptr;
}

void frmGeoUtility::Form_Load() {
    // 8000 x 3790 twips outside; the client area is what the frame leaves.
    setFixedSize(twipsToPixels(8000) - 8, twipsToPixels(3790) - 30);
    CenterForm(this);
    // The picture box fills the whole client area, and its canvas is then resized to match.
    picUtility->setOuterGeometry(0, 0, width(), height());
    picUtility->syncCanvasSize();
    gpicUtilityBackColor = colors::White;
}

bool frmGeoUtility::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        try {
            Form_Activate();
        } catch (const AuthoringError& err) {
            activationError = err.what();
        }
    }
    return AuxWindow::event(e);
}

void frmGeoUtility::Form_Activate() {
    Canvas& c = picUtility->canvas();
    c.setBackColor(colors::White);
    c.cls();
    // Sets the column count to one per 16 pixels, less 2. For example, a 528-pixel canvas gives 33
    // - 2 = 31 columns.
    gpicUtilityCols = int(Int(c.pixelWidth() / 16.0)) - 2;
    picUtilityLocate(1, 1);
    picUtilitySetColor(colors::Red);
    picUtilityWordWrap("Statement #" + gReasonStatementNumber + " - Reason");
    picUtilityisDrawHorizLine(1.75, 1, 31, 2);
    picUtilitySetColor(colors::Black);
    picUtilityLocate(2.5, 1);
    picUtilityWordWrap(gReasonText);
    picUtility->Refresh();
}

void frmGeoUtility::cmdClose_Click() {
    // Only the registered window goes through UnloadGeoUtilityWindow, which clears the pointer.
    // Any other instance is just unloaded and hidden.
    if (gGeoUtility == this) {
        UnloadGeoUtilityWindow();
    } else {
        unload();
        hide();
    }
    pumpEvents();
}
