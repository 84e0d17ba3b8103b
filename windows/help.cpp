#include "windows/help.h"

#include "windows/frmAbout.h"
#include "windows/frmDPIAlert.h"
#include "windows/frmHelp.h"
#include "windows/frmTechSupport.h"

namespace {
template <class W>
void showModal(QWidget* owner) {
    W w(owner);
    w.Form_Load();
    w.exec();
}
}  // namespace

void ShowHelp(QWidget* owner) { showModal<frmHelp>(owner); }
void ShowAbout(QWidget* owner) { showModal<frmAbout>(owner); }
void ShowTechSupport(QWidget* owner) { showModal<frmTechSupport>(owner); }
void ShowDPIAlert(QWidget* owner) { showModal<frmDPIAlert>(owner); }

#include "windows/frmTutorCharsDisplay.h"
#include "windows/frmViewpicGalleryImages.h"

void ShowTutorChars(QWidget* owner) { showModal<frmTutorCharsDisplay>(owner); }

void ShowPictureViewer(QWidget* owner) {
    frmViewpicGalleryImages w(owner);
    w.exec();
}
