// The overview, about and technical-support windows: captions, the texts
// filled at load, placement, and their one button.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>

#include "platform/controls.h"
#include "support/modalwatch.h"
#include "support/testmain.h"
#include "windows/frmAbout.h"
#include "windows/frmHelp.h"
#include "windows/frmTechSupport.h"
#include "windows/help.h"

using namespace plat;

namespace {
// Every line of a label fits its width and the lines fit its height.
bool fits(const QLabel* l) {
    const QFontMetrics fm(l->font());
    const QRect need = fm.boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap | int(l->alignment()),
                                       l->text());
    return need.width() <= l->width() && need.height() <= l->height();
}
}  // namespace

class TestHelpInfo : public QObject {
    Q_OBJECT
private slots:
    void overview() {
        frmHelp w;
        w.Form_Load();
        w.show();
        QCOMPARE(caption(&w), std::string("Program Overview"));
        QCOMPARE(w.sstabHelp->currentIndex(), 0);
        const QStringList tabs{"&Overview", "Using the &Menu", "Using a &Lesson", "Student &Records"};
        for (int i = 0; i < 4; ++i) QCOMPARE(w.sstabHelp->tabText(i), tabs[i]);
        QCOMPARE(w.lblOverview[0]->text(), QString("Welcome to Tessivar."));
        QCOMPARE(w.lblOverview[0]->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(w.lblOverview[1]->text(),
                 QString("TESSIVAR is a complete and self-contained course designed for students and others engaged "
                         "in self-study.  The lessons in the course teach the fundamentals of tessivar.  The program "
                         "provides a wealth of examples and practice problems for the student.  Students can also "
                         "measure their progress with lesson tests."));
        for (QLabel* l : {w.lblOverview[0], w.lblOverview[1], w.lblOverview[2], w.lblMenu[0], w.lblMenu[1],
                          w.lblMenu[2], w.lblLesson[0], w.lblLesson[1], w.lblLesson[2], w.lblLesson[3], w.Label1,
                          w.lblRecords[0], w.lblRecords[1], w.lblRecords[2]})
            QVERIFY2(fits(l), qPrintable(l->text()));
        // The page's places count from the top of the tab control.
        QVERIFY(std::abs(w.lblOverview[0]->mapTo(w.sstabHelp, QPoint(0, 0)).y() - 700 / 15) <= 4);
        // Centred across, 275 twips below the centre.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(std::abs(w.x() + w.width() / 2 - screen.width() / 2) <= 1);
        QVERIFY(std::abs(w.y() + w.height() / 2 - (screen.height() / 2 + 18)) <= 1);
        for (int i = 0; i < 4; ++i) {
            w.sstabHelp->setCurrentIndex(i);
            w.grab().save(testsupport::artifactPath(QString("help_page%1.png").arg(i)));
        }
        // Esc does nothing; Close unloads.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void about() {
        frmAbout w;
        w.Form_Load();
        w.show();
        QCOMPARE(caption(&w), std::string("About Quorlin Tessivar"));
        QCOMPARE(w.Label1[0]->text(), QString("Quorlin Software Series"));
        QCOMPARE(w.Label1[1]->text(), QString("Tessivar"));
        QCOMPARE(w.Label1[2]->text(), QString("Dravolen Series"));
        QCOMPARE(w.Label1[5]->text(), QString("Release 5.0"));
        QVERIFY(w.Label1[3]->text().contains("distributor"));
        QVERIFY(w.Label1[4]->text().contains("distributor"));
        QCOMPARE(w.cmdOK->text(), QString("&OK"));
        for (QLabel* l : w.Label1) QVERIFY2(fits(l), qPrintable(l->text()));
        w.grab().save(testsupport::artifactPath("help_about.png"));
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void techSupport() {
        frmTechSupport w;
        w.Form_Load();
        w.show();
        QCOMPARE(caption(&w), std::string("Technical Support"));
        QCOMPARE(w.Label1[2]->text(), QString("Alternatively, you can call our technical support telephone number:"));
        QVERIFY(w.Label1[1]->text().contains("distributor"));
        QVERIFY(w.Label1[3]->text().contains("distributor"));
        for (QLabel* l : w.Label1) QVERIFY2(fits(l), qPrintable(l->text()));
        w.grab().save(testsupport::artifactPath("help_support.png"));
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        QVERIFY(!w.isVisible());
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
        testsupport::whenModalOpens([&](QWidget* m) {
            seen = m->windowTitle();
            for (auto* b : m->findChildren<QPushButton*>())
                if (b->isVisible()) b->click();
        });
        if (which == 0) ShowHelp();
        if (which == 1) ShowAbout();
        if (which == 2) ShowTechSupport();
        QCOMPARE(seen, title);
    }
};

TESS_TEST_MAIN(TestHelpInfo)
#include "test_help_info.moc"
