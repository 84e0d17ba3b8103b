// The messages of View Tables name the document's file and its folder:
// however the box wraps the text, neither is broken across lines.
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextLayout>

#include "platform/installation.h"
#include "platform/launch.h"
#include "support/dialogdriver.h"
#include "support/testmain.h"
#include "windows/help.h"

using testsupport::clickButton;
using testsupport::DialogDriver;

namespace {
// The lines of a message box's text as its label lays them out.
QStringList shownLines(QMessageBox* box) {
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return {};
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width() - 2 * label->margin());
        lines << label->text().mid(line.textStart(), line.textLength()).remove(QChar(0x2060)).trimmed();
    }
    layout.endLayout();
    return lines;
}
}  // namespace

class TestHelpTablesMessage : public QObject {
    Q_OBJECT
private slots:
    // Both messages that name the document and its folder: it is missing,
    // or no program opens it. Folders of several lengths move the places
    // where the box wraps.
    void fileAndFolderStayWhole_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("folderName");
        for (bool present : {false, true}) {
            const char* what = present ? "no viewer" : "missing";
            QTest::addRow("%s, hyphens in the folder", what)
                << present << "course-files/business-math-tutorial/program-folder-for-all-students";
            for (int n : {1, 13, 25, 40}) QTest::addRow("%s, folder of %d", what, n) << present << QString(n, 'x');
        }
    }
    void fileAndFolderStayWhole() {
        QFETCH(bool, present);
        QFETCH(QString, folderName);
        QFile::remove(UserTablesDocumentPath());
        QTemporaryDir root;
        const QString folder = root.filePath(folderName);
        QVERIFY(QDir().mkpath(folder));
        if (present) {
            QFile pdf(QDir(folder).filePath(kTablesDocumentName));
            QVERIFY(pdf.open(QIODevice::WriteOnly));
            pdf.write("%PDF-1.4\n% a stand-in\n%%EOF\n");
        }
        SetProgramFolder(folder);
        SetTablesDocumentWriter({});
        plat::setLaunchRecorder({{}, [](const QString&) { return false; }});
        QStringList lines;
        DialogDriver driver;
        driver.on("QMessageBox", [&](QWidget* w) {
            lines = shownLines(qobject_cast<QMessageBox*>(w));
            clickButton(w, "OK");
        });
        ViewTables(nullptr);
        SetProgramFolder({});
        plat::setLaunchRecorder({});
        QCOMPARE(driver.pending(), 0);
        QVERIFY(lines.size() > 1);
        const auto whole = [&](const QString& name) {
            return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(name); });
        };
        QVERIFY2(whole(kTablesDocumentName), qPrintable(lines.join(" | ")));
        QVERIFY2(whole(QDir::toNativeSeparators(folder)), qPrintable(lines.join(" | ")));
    }
};

TESS_TEST_MAIN(TestHelpTablesMessage)
#include "test_help_tables_message.moc"
