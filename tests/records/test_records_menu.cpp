// The records in the running program: the single-user login through the
// splash and login windows, the logged-in student's marks on the menu, and a
// practice run that becomes a record of the records file and a new mark.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>

#include "platform/clock.h"
#include "platform/controls.h"
#include "records/records.h"
#include "runner/app.h"
#include "runner/frmMenu.h"
#include "windows/frmLogo.h"
#include "support/handshake_lesson.h"
#include "support/program_driver.h"
#include "support/fixturefiles.h"
#include "support/testmain.h"

using testsupport::ProgramDriver;
using testsupport::Waiting;

using testsupport::readBytes;

namespace {

// Rows (1-based) of a progress column that hold a pixel of the colour.
QList<int> rowsWith(const plat::PictureBox* box, plat::Color colour, int rows) {
    QList<int> found;
    const plat::Canvas& c = box->canvas();
    const int h = c.pixelHeight() / rows;
    for (int r = 0; r < rows; ++r) {
        bool any = false;
        for (int y = r * h; y < (r + 1) * h && !any; ++y)
            for (int x = 0; x < c.pixelWidth() && !any; ++x) any = c.pixel(x, y) == colour;
        if (any) found << r + 1;
    }
    return found;
}

}  // namespace

class TestRecordsMenu : public QObject {
    Q_OBJECT

private slots:
    void loginMarksAndAPracticeRecord() {
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        QVERIFY(QFile::copy(QFINDTESTDATA("fixtures/STUDENTS.DAT"), dir.filePath("STUDENTS.DAT")));
        QVERIFY(QFile::copy(QFINDTESTDATA("fixtures/RECORDS.DAT"), dir.filePath("RECORDS.DAT")));
        testsupport::HandshakeLesson lesson;
        ProgramDriver d;
        AttachRecordsWindows();

        QVERIFY(d.openMenu(false));
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QVERIFY(d.dialog()->inherits("frmLogo"));
        // The splash shows its picture: two ledger pages and a red graph
        // on them.
        // (The window's first frame draws the picture; the second shows it.)
        auto* logo = qobject_cast<frmLogo*>(d.dialog());
        logo->grab();
        const QImage splash =
            logo->grab(QRect(logo->Picture1->mapTo(logo, QPoint(0, 0)), logo->Picture1->size())).toImage();
        int paper = 0, graph = 0;
        for (int y = 0; y < splash.height(); ++y)
            for (int x = 0; x < splash.width(); ++x) {
                const QRgb p = splash.pixel(x, y) & 0xffffff;
                paper += p == 0xfffff0;
                graph += p == 0xc80000;
            }
        QVERIFY2(paper > splash.width() * splash.height() / 3, qPrintable(QString::number(paper)));
        QVERIFY2(graph > splash.width() / 3, qPrintable(QString::number(graph)));
        // The left page's rules run between its figures' lines, never
        // through a figure (a row with ink inside the page's frame holds no
        // rule).
        int ruled = 0;
        for (int y = 0; y < splash.height(); ++y) {
            bool ink = false, rule = false;
            for (int x = 14; x < splash.width() / 2 - 12; ++x) {
                const QColor p = splash.pixelColor(x, y);
                ink = ink || p.red() + p.green() < 200;
                rule = rule || (p.rgb() & 0xffffff) == 0x96b4dc;
            }
            ruled += rule;
            QVERIFY2(!(ink && rule), qPrintable(QString("a rule through the figures at row %1").arg(y)));
        }
        QVERIFY2(ruled >= 4, qPrintable(QString::number(ruled)));
        QVERIFY(d.answerDialog("Click to Continue"));
        auto* login = qobject_cast<frmLogin*>(d.dialog());
        QVERIFY(login);
        QVERIFY(d.run([login] {
            plat::ListBox* l = login->lstStudents;
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
        }));
        QCOMPARE(login->lstStudents->item(1)->text().trimmed(), QString("gail park"));
        QVERIFY(d.answerDialog("Login"));
        QCOMPARE(d.waiting(), Waiting::Idle);

        frmMenu& m = d.menu();
        QCOMPARE(gDataPath, dir.path().toStdString() + "/");
        QCOMPARE(gStudentNum, 7);
        QVERIFY(m.lblStudent->isVisible());
        QVERIFY(plat::caption(m.lblStudent).find("gail park") != std::string::npos);
        QVERIFY(m.picProgress2->isVisible());
        const plat::Color blue = plat::RGB(0, 0, 255), red = plat::RGB(255, 0, 0);
        QCOMPARE(rowsWith(m.picProgress2, blue, 10), QList<int>());  // unit 1: nothing yet
        // Unit 2: the passed lesson test of lesson 3 and the passed unit test.
        QVERIFY(d.run([&m] {
            QTest::mouseClick(m.lstChapter->viewport(), Qt::LeftButton, {},
                              m.lstChapter->visualItemRect(m.lstChapter->item(1)).center());
        }));
        QCOMPARE(rowsWith(m.picProgress2, blue, 10), (QList<int>{3, 5}));

        // Two practice problems of unit 1, lesson 1 become one record.
        const QByteArray before = readBytes(dir.filePath("RECORDS.DAT"));
        QVERIFY(d.startLesson(1, 1));
        QVERIFY(d.clickTab(3));
        QVERIFY(d.clickContinue());
        QVERIFY(d.leaveLesson());
        QCOMPARE(d.waiting(), Waiting::Idle);
        const QByteArray after = readBytes(dir.filePath("RECORDS.DAT"));
        QCOMPARE(after.size(), before.size() + 25);
        QVERIFY(after.startsWith(before));
        const QByteArray added = after.right(25);
        QCOMPARE(added.left(12), "C99907" + plat::today().toString("MMddyy").toLatin1());
        QCOMPARE(added.mid(12, 10), QByteArray("0101002000"));
        QCOMPARE(added.right(3), QByteArray("001"));
        QCOMPARE(int(gSessionRecords.size()), 1);
        QCOMPARE(gSessionRecords[0].substr(0, 25), added.toStdString());
        QCOMPARE(rowsWith(m.picProgress2, red, 10), QList<int>{1});  // "W" beside lesson 1
    }
};

TESS_TEST_MAIN(TestRecordsMenu)
#include "test_records_menu.moc"
