/*
 * Entry points for the help windows and the tables document. Each help window is built on the
 * stack by a template, loaded with Form_Load, then shown with exec until it closes. ViewTables
 * looks for a whole PDF in the program folder, then in the user folder. It rewrites the document
 * through the writer registered by SetTablesDocumentWriter, then opens it in an outside viewer.
 * With no writer registered, a missing document is only reported.
 */
#include "windows/help.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "platform/installation.h"
#include "platform/launch.h"
#include "windows/frmAbout.h"
#include "windows/frmDPIAlert.h"
#include "windows/frmHelp.h"
#include "windows/frmTechSupport.h"

namespace {
// W needs a constructor taking the owner, a Form_Load and exec; the window is destroyed when exec
// returns.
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

namespace {
// Both start empty. An empty check accepts any whole PDF, and an empty writer means no document is
// rewritten.
TablesDocumentWriter gTablesWriter;
TablesDocumentCheck gTablesCurrent;

// A file a viewer can read: a PDF from its header to its end mark (a write
// that stopped halfway leaves no end mark).
bool wholePdf(const QString& path) {
    QFile f(path);
    // Files under 16 bytes are rejected. The header is the first 5 bytes, and the end mark is
    // looked for in the last 1024 bytes, or in the whole file when it is smaller.
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly) || f.size() < 16) return false;
    if (!f.read(5).startsWith("%PDF-") || !f.seek(std::max<qint64>(0, f.size() - 1024))) return false;
    return f.readAll().contains("%%EOF");
}

// The document a viewer can read, written again where there is none; ""
// after a message saying why there is none.
QString readableTablesDocument() {
    const QString inProgram = TablesDocumentPath(), inUser = UserTablesDocumentPath();
    // The program folder is tried before the user folder; the first copy that is whole and passes
    // the check wins.
    for (const QString& p : {inProgram, inUser})
        if (wholePdf(p) && (!gTablesCurrent || gTablesCurrent(p))) return p;
    if (!gTablesWriter) {
        plat::MsgBoxUnicode("The tables document " + plat::Unbroken(kTablesDocumentName) +
                                " is not in the program folder:\r\n\r\n" +
                                plat::Unbroken(QDir::toNativeSeparators(ProgramFolder())),
                            plat::vbExclamation);
        return {};
    }
    QString why;
    for (const QString& p : {inProgram, inUser}) {
        // The folder is created first, so a writer can write into a user folder that does not
        // exist yet. An empty error string means success, and each failure's text is added to why.
        QDir().mkpath(QFileInfo(p).absolutePath());
        const std::string error = gTablesWriter(p);
        if (error.empty()) return p;
        // The path as the error names it, kept whole.
        const QString named = plat::toQt(plat::fromQt(QFileInfo(p).absoluteFilePath()));
        // Each error keeps its text, but the path it names is replaced by its unbreakable form.
        why += "\r\n\r\n" + plat::toQt(error).replace(named, plat::Unbroken(named));
    }
    plat::MsgBoxUnicode("The tables document " + plat::Unbroken(kTablesDocumentName) +
                            " is missing or damaged, and it could not be written again." + why,
                        plat::vbExclamation);
    return {};
}
}  // namespace

void SetTablesDocumentWriter(TablesDocumentWriter writer, TablesDocumentCheck current) {
    gTablesWriter = std::move(writer);
    gTablesCurrent = std::move(current);
}

void ViewTables(QWidget* owner) {
    const QString path = readableTablesDocument();
    // An empty path means readableTablesDocument has already shown its message.
    if (path.isEmpty()) return;
    const QString folder = QFileInfo(path).absolutePath();
    // The message names the program folder when the document was found or written there, and the
    // user folder otherwise.
    const QString where = (folder == QFileInfo(ProgramFolder()).absoluteFilePath() ? "It is in the program folder:\r\n"
                                                                                   : "It is in the folder:\r\n") +
                          plat::Unbroken(QDir::toNativeSeparators(folder));
    const QString message = "No program of this computer could open the tables document " +
                            plat::Unbroken(kTablesDocumentName) + ".\r\n\r\n" + where;
    // The same message is given to openDocument to show and is shown here when openDocument
    // returns false.
    if (!plat::openDocument(path, [message] { plat::MsgBoxUnicode(message, plat::vbExclamation); }))
        plat::MsgBoxUnicode(message, plat::vbExclamation);
}

#include "windows/frmTutorCharsDisplay.h"
#include "windows/frmViewpicGalleryImages.h"

// The table is drawn when the window is shown, through Form_Activate.
void ShowTutorChars(QWidget* owner) { showModal<frmTutorCharsDisplay>(owner); }

// The viewer has no Form_Load, so it is not shown through the showModal template.
void ShowPictureViewer(QWidget* owner) {
    frmViewpicGalleryImages w(owner);
    w.exec();
}
