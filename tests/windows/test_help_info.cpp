// The overview, about and technical-support windows: captions, the texts
// filled at load, placement, and their one button.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>

#include "platform/controls.h"
#include "runner/app.h"
#include "runner/state.h"
#include "support/modalwatch.h"
#include "support/testmain.h"
#include "windows/frmAbout.h"
#include "windows/frmHelp.h"
#include "windows/frmTechSupport.h"
#include "windows/help.h"

using namespace plat;

namespace {
// A label's text as read: without the invisible break points of paths.
QString shownInfo(const QLabel* l) { return l->text().remove(QChar(0x200B)); }

// Every line of a label fits its width and the lines fit its height.
bool fits(const QLabel* l) {
    const QFontMetrics fm(l->font());
    // Lays the text out word-wrapped in the label's width with an ample height of 10000, then
    // checks the needed box against the label's size.
    const QRect need =
        fm.boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap | int(l->alignment()), l->text());
    return need.width() <= l->width() && need.height() <= l->height();
}
}  // namespace

// Checks the overview, about and technical-support windows: captions, texts set at load, that
// every label fits its box, placement on the screen, and that each show function waits for its
// modal window.
class TestHelpInfo : public QObject {
    Q_OBJECT
private slots:
    void overview() {
        frmHelp w;
        w.Form_Load();
        w.show();
        QCOMPARE(caption(&w), std::string("Program Overview"));
        // The first tab is current after load.
        QCOMPARE(w.sstabHelp->currentIndex(), 0);
        const QStringList tabs{"&Overview", "Using the &Menu", "Using a &Lesson", "Student &Records"};
        for (int i = 0; i < 4; ++i) QCOMPARE(w.sstabHelp->tabText(i), tabs[i]);
        QCOMPARE(w.lblOverview[0]->text(), QString("Welcome to Tessivar."));
        QCOMPARE(w.lblOverview[0]->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(w.lblOverview[1]->text(),
                 QString("TESSIVAR is a complete and self-contained course designed for students and others engaged "
                         "in self-study.  The lessons in the course teach the fundamentals of business mathematics.  "
                         "The program "
                         "provides a wealth of examples and practice problems for the student.  Students can also "
                         "measure their progress with lesson tests."));
        // Each listed label's wrapped text must fit its box; a failure prints the label's text.
        for (QLabel* l : {w.lblOverview[0], w.lblOverview[1], w.lblOverview[2], w.lblMenu[0], w.lblMenu[1],
                          w.lblMenu[2], w.lblLesson[0], w.lblLesson[1], w.lblLesson[2], w.lblLesson[3], w.Label1,
                          w.lblRecords[0], w.lblRecords[1], w.lblRecords[2]})
            QVERIFY2(fits(l), qPrintable(l->text()));
        // The page's places count from the top of the tab control.
        QVERIFY(std::abs(w.lblOverview[0]->mapTo(w.sstabHelp, QPoint(0, 0)).y() - 700 / 15) <= 4);
        // Centred across, 275 twips below the centre.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The window's horizontal centre lies within 1 pixel of the screen's.
        QVERIFY(std::abs(w.x() + w.width() / 2 - screen.width() / 2) <= 1);
        // 275 twips at 15 twips per pixel is 18 pixels, so the window's centre sits 18 pixels
        // below the screen's.
        QVERIFY(std::abs(w.y() + w.height() / 2 - (screen.height() / 2 + 18)) <= 1);
        for (int i = 0; i < 4; ++i) {
            // Each tab page is saved as its own screenshot.
            w.sstabHelp->setCurrentIndex(i);
            w.grab().save(testsupport::artifactPath(QString("help_page%1.png").arg(i)));
        }
        // Esc does nothing; Close unloads.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    // The about box tells the program's own facts: name, release, where the
    // records are kept, its licence and where to report a problem.
    void about() {
        // A long, two-level folder name checks that the data path wraps and still fits its label.
        QTemporaryDir data;
        const QString folder = data.filePath("a folder with a rather long name/and another level below it");
        // The path is set with a trailing slash, yet the label must show the folder without it.
        gDataPath = folder.toStdString() + "/";
        frmAbout w;
        w.Form_Load();
        w.show();
        QCOMPARE(caption(&w), std::string("About Quorlin Tessivar"));
        QCOMPARE(w.Label1[0]->text(), QString("Quorlin Software Series"));
        QCOMPARE(w.Label1[1]->text(), QString("Tessivar"));
        QCOMPARE(w.Label1[2]->text(), QString("Dravolen Series"));
        QCOMPARE(w.Label1[5]->text(), QString("Release 5.0"));
        QCOMPARE(shownInfo(w.Label1[3]), "Data folder: " + QDir::toNativeSeparators(folder));
        QCOMPARE(shownInfo(w.Label1[4]), QString("Licence: none stated (no licence file comes with Tessivar).\n"
                                                 "To report a problem, see Help > Technical Support."));
        for (QLabel* l : w.Label1) QVERIFY2(!l->text().contains('['), qPrintable(l->text()));  // no placeholder
        QCOMPARE(w.cmdOK->text(), QString("&OK"));
        for (QLabel* l : w.Label1) QVERIFY2(fits(l), qPrintable(l->text()));
        w.grab().save(testsupport::artifactPath("help_about.png"));
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    // Technical support points to the project's README, found beside the
    // program or one folder up (a build folder of the project).
    void techSupport() {
        QTemporaryDir project;
        // Mimics a project layout: the program folder is "build" and README.md lies one level
        // above it.
        QVERIFY(QDir(project.path()).mkdir("build"));
        QFile readme(project.filePath("README.md"));
        QVERIFY(readme.open(QIODevice::WriteOnly));
        // An empty file is enough; the test only needs it to exist.
        readme.close();
        SetProgramFolder(project.filePath("build"));
        frmTechSupport w;
        w.Form_Load();
        w.show();
        QCOMPARE(caption(&w), std::string("Technical Support"));
        QCOMPARE(w.Label1[0]->text(), QString("For help with this program, or to report a problem, please read the "
                                              "project's README file:"));
        QCOMPARE(w.Label1[1]->text(), QString("README.md"));
        QCOMPARE(w.Label1[2]->text(), QString("It is in the folder:"));
        // The folder shown is the one holding the README, not the program folder.
        QCOMPARE(shownInfo(w.Label1[3]), QDir::toNativeSeparators(project.path()));
        for (QLabel* l : w.Label1) QVERIFY2(!l->text().contains('['), qPrintable(l->text()));
        for (QLabel* l : w.Label1) QVERIFY2(fits(l), qPrintable(l->text()));
        w.grab().save(testsupport::artifactPath("help_support.png"));
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        QVERIFY(!w.isVisible());

        // Without a README beside the program (an installed copy), the
        // window says where the README comes from and names the program's
        // folder.
        QVERIFY(QDir(project.path()).mkpath("opt/tessivar"));
        SetProgramFolder(project.filePath("opt/tessivar"));
        frmTechSupport other;
        other.Form_Load();
        other.show();
        QVERIFY2(other.Label1[0]->text().contains("came with this copy of Tessivar"), qPrintable(other.Label1[0]->text() + " / " + other.Label1[3]->text()));
        QCOMPARE(other.Label1[2]->text(), QString("It is not beside the program's folder:"));
        QCOMPARE(shownInfo(other.Label1[3]), QDir::toNativeSeparators(project.filePath("opt/tessivar")));
        for (QLabel* l : other.Label1) QVERIFY2(fits(l), qPrintable(l->text()));
        // Clears the program folder so later tests do not see this one.
        SetProgramFolder(QString());
    }

    void showFunctionsWaitUntilClosed_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("title");
        QTest::newRow("overview") << 0 << "Program Overview";
        QTest::newRow("about") << 1 << "About Quorlin Tessivar";
        QTest::newRow("support") << 2 << "Technical Support";
    }
    void showFunctionsWaitUntilClosed() {
        QFETCH(int, which);
        QFETCH(QString, title);
        QString seen;
        // Records the title, then clicks every visible button so the window closes and the show
        // call can return.
        testsupport::whenModalOpens([&](QWidget* m) {
            seen = m->windowTitle();
            for (auto* b : m->findChildren<QPushButton*>())
                if (b->isVisible()) b->click();
        });
        if (which == 0) ShowHelp();
        if (which == 1) ShowAbout();
        if (which == 2) ShowTechSupport();
        // An empty seen means no modal window opened.
        QCOMPARE(seen, title);
    }
};

TESS_TEST_MAIN(TestHelpInfo)
#include "test_help_info.moc"
