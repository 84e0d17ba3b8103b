#pragma once
// The reasons window: the reason given for one numbered statement, printed
// into picUtility from gReasonStatementNumber and gReasonText at every
// activation. It is loaded (hidden) by the first new lesson screen and
// stays loaded until Close unloads it.
#include <string>

#include "platform/picturebox.h"
#include "windows/ui.h"

class frmGeoUtility : public aux::AuxWindow {
    Q_OBJECT
public:
    explicit frmGeoUtility(QWidget* owner = nullptr);
    ~frmGeoUtility() override;

    QPushButton* cmdClose = nullptr;
    plat::PictureBox* picUtility = nullptr;

    void Form_Load();
    void Form_Activate();
    void cmdClose_Click();

    // An authoring error met while the window drew itself on activation
    // (the event is not the place to raise it); empty when none.
    std::string activationError;

protected:
    bool event(QEvent* e) override;
};

// The window the printer draws into, loaded (hidden) on first use.
frmGeoUtility& GeoUtilityWindow();
bool GeoUtilityWindowLoaded();
// Unloads it; the next GeoUtilityWindow() loads it anew.
void UnloadGeoUtilityWindow();
