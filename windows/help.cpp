#include "windows/help.h"

#include <QDir>
#include <QFileInfo>

#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "platform/installation.h"
#include "platform/launch.h"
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

void ViewTables(QWidget* owner) {
    const QString& name = kTablesDocumentName;
    const QString folder = ProgramFolder();
    const QString path = TablesDocumentPath();
    const QString where = QDir::toNativeSeparators(folder);
    if (!QFileInfo(path).isFile()) {
        plat::MsgBoxUnicode("The tables document " + name + " is not in the program folder:\r\n\r\n" + where,
                            plat::vbExclamation);
        return;
    }
    if (!plat::openDocument(path))
        plat::MsgBoxUnicode("No program of this computer could open the tables document " + name +
                                ".\r\n\r\nIt is in the program folder:\r\n" + where,
                            plat::vbExclamation);
}

#include "windows/frmTutorCharsDisplay.h"
#include "windows/frmViewpicGalleryImages.h"

void ShowTutorChars(QWidget* owner) { showModal<frmTutorCharsDisplay>(owner); }

void ShowPictureViewer(QWidget* owner) {
    frmViewpicGalleryImages w(owner);
    w.exec();
}
