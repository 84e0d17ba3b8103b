// Names as an older copy left them in the student file: a name with a
// no-break space beside one with a plain space, a name with a soft hyphen
// beside one without, and a name that holds the code form itself. Every
// list, the records display and the printout show them apart, with the
// columns after the name in place; adding a name that only an unreadable
// record holds says so.
#include <QDir>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "platform/cp1252.h"
#include "platform/printer.h"
#include "records/records.h"
#include "runner/course.h"
#include "support/dialogdriver.h"
#include "support/fixturefiles.h"
#include "support/pdftext.h"
#include "support/testmain.h"

using testsupport::clickButton;
using testsupport::DialogDriver;
using testsupport::messageText;
using testsupport::readBytes;
using testsupport::shownItems;
using testsupport::writeBytes;

namespace {

// Students 1 to 5 as stored, and each as every window and the printout
// show it.
const std::vector<std::pair<std::string, QString>> kNames = {
    {"Ann Lee", "Ann Lee"},
    {"Ann\xA0Lee", "Ann<U+00A0>Lee"},
    {"Ann", "Ann"},
    {"An\xADn", "An<U+00AD>n"},
    {"Ann<U+00A0>Lee", "Ann<U+003C>U+00A0>Lee"},
};

// The student file: the five, and a record of "Eve" whose number field is
// not a number.
QByteArray studentFileShownnames() {
    std::string all;
    for (size_t i = 0; i < kNames.size(); ++i) all += MakeStudentRecord(kNames[i].first, int(i) + 1);
    std::string eve = MakeStudentRecord("Eve", 6);
    eve[21] = '?';
    return QByteArray::fromStdString(all + eve);
}

// One practice record of each of the five on 1 February 2026.
QByteArray recordsFile() {
    std::string all;
    for (int s = 1; s <= int(kNames.size()); ++s) {
        LessonRecord r;
        r.classNum = 99;
        r.studentNum = s;
        r.date = "020126";
        r.unitField = 1;
        r.lessonField = 1;
        r.attempted = 5;
        r.correct = 4;
        r.minutes = 3;
        all += r.text();
    }
    return QByteArray::fromStdString(all);
}

QStringList expectedShown() {
    QStringList s;
    for (const auto& n : kNames) s << n.second;
    s.sort();
    return s;
}

// Names as a list shows them: trailing blanks dropped, in text order.
QStringList names(QStringList items) {
    for (QString& s : items) {
        while (s.endsWith(' ')) s.chop(1);
    }
    items.sort();
    return items;
}

// What a text looks like to a reader: every space-like character a
// space, characters that print nothing gone.
QString looks(const QString& s) {
    QString out;
    for (QChar c : s)
        if (c.isSpace())
            out += ' ';
        else if (c.isPrint())
            out += c;
    return out;
}

void dismissUnreadable(QWidget* w) {
    QVERIFY2(messageText(w).startsWith("1 record of STUDENTS.DAT could not be read."), qPrintable(messageText(w)));
    clickButton(w, "OK");
}

}  // namespace

class TestRecordsShownNames : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString data() const { return dir.filePath("data"); }

private slots:
    void initTestCase() { InitPackageData(); }
    void init() {
        QDir(data()).removeRecursively();
        QVERIFY(QDir().mkpath(data()));
        gDataPath = data().toStdString() + "/";
        gInstallation = Installation::SingleUser;
        gRecordKeepingEnabled = 1;
        gTestPassPercent = 60;
        gSortKey = 1;
        gSortDirection = 1;
        writeBytes(data() + "/STUDENTS.DAT", studentFileShownnames());
        writeBytes(data() + "/RECORDS.DAT", recordsFile());
    }
    void cleanupTestCase() { plat::setPrinterOutputFile({}); }

    void lookAlikeNamesShowApart() {
        QStringList login, roster, records, display;
        QList<double> dateX;  // where each display row's date begins, in pixels
        double advance = 0;
        DialogDriver driver;
        driver.on("frmLogo", [](QWidget* w) { clickButton(w, "Click to Continue"); })
            .on("QMessageBox", dismissUnreadable)
            .on("frmLogin", [&](QWidget* w) {
                login = shownItems(qobject_cast<frmLogin*>(w)->lstStudents);
                clickButton(w, "Skip Login");
            });
        ShowLogin();
        driver.on("QMessageBox", dismissUnreadable).on("frmStudents", [&](QWidget* w) {
            roster = shownItems(qobject_cast<frmStudents*>(w)->lstStudents);
            clickButton(w, "Return to Menu");
        });
        {
            frmStudents f;
            f.showModal();
        }
        const QString pdf = testsupport::artifactPath("records_shown_names.pdf");
        QFile::remove(pdf);
        plat::setPrinterOutputFile(pdf);
        driver.on("QMessageBox", dismissUnreadable)
            .on("frmRecords",
                [&](QWidget* w) {
                    records = shownItems(qobject_cast<frmRecords*>(w)->lstStudents);
                    clickButton(w, "Display Records for All Students");
                    clickButton(w, "Print Records for All Students");
                    clickButton(w, "Return to Menu");
                })
            .on("frmDisplay",
                [&](QWidget* w) {
                    auto* d = qobject_cast<frmDisplay*>(w);
                    const QFontMetricsF fm(d->lstRecords->font());
                    advance = fm.horizontalAdvance(QLatin1Char('0'));
                    for (int i = 0; i < d->lstRecords->ListCount(); ++i) {
                        const QString row = plat::toQt(d->lstRecords->List(i));
                        display << row.left(16);
                        dateX << fm.horizontalAdvance(row.left(row.indexOf("020126")));
                    }
                    clickButton(w, "Close");
                })
            .on("QMessageBox", [](QWidget* w) { clickButton(w, "OK"); });  // turn the printer on
        ShowRecords();
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));

        // Every list shows each name in its own way, nothing unseen in it.
        for (const QStringList* list : {&login, &roster, &records}) {
            QCOMPARE(names(*list), expectedShown());
            QStringList seen;
            for (const QString& s : *list) seen << looks(s);
            QCOMPARE(names(seen), expectedShown());
        }
        // The display: the names as shown in their column of 16 (the one
        // too long for it labelled with its start and number), and each
        // row's date 18 columns from its start.
        QCOMPARE(display.size(), int(kNames.size()));
        QStringList cut;
        for (const QString& s : expectedShown()) cut << (s.size() <= 16 ? s : "Ann<U+003C>U~#05");
        cut.sort();
        QCOMPARE(names(display), cut);
        for (int i = 0; i < display.size(); ++i) {
            QCOMPARE(looks(display[i]), display[i]);
            QVERIFY2(std::abs(dateX[i] - 18 * advance) < 0.5,
                     qPrintable(QString("row %1 (%2): date at %3 px, column 19 at %4 px")
                                    .arg(i)
                                    .arg(display[i])
                                    .arg(dateX[i])
                                    .arg(18 * advance)));
        }
        // The printout read back: the same names, and every date where the
        // first one stands.
        QStringList printed;
        for (const QString& line : testsupport::pdfLayoutText(pdf).split('\n')) {
            const qsizetype at = line.indexOf("020126");
            if (at >= 0) printed << looks(line.left(at).trimmed());
        }
        QCOMPARE(names(printed), cut);
        QList<double> printedDateX;
        for (const testsupport::PdfWord& w : testsupport::pdfWords(pdf))
            if (w.text == "020126") printedDateX << w.xMin;
        QCOMPARE(printedDateX.size(), int(kNames.size()));
        for (double x : printedDateX) QVERIFY2(std::abs(x - printedDateX[0]) < 0.5, qPrintable(QString::number(x)));
    }

    // Long shown names the lists have no room for, in every student list
    // (the login, the roster, the records' list, the network login and the
    // diagnostic results): a pair the cut would join shows each its start,
    // never half a character's code, and its own number; so does each of a
    // pair of one name; a name that fits shows whole, and the list cuts
    // nothing further. Deleting the one labelled "~#02" deletes student 2.
    void longNamesInTheListsShowApart() {
        const std::string ann(16, '\xA0');
        const std::vector<std::pair<std::string, int>> stored = {
            {"Ann" + ann + "Le", 1}, {"Ann" + ann + "Lo", 2}, {"Cy", 3}, {"Dee", 4}, {"Dee", 5}};
        std::string single, net, diag;
        for (const auto& [name, number] : stored) {
            single += MakeStudentRecord(name, number);
            net += PadRight(name, 21) + ZeroPad(number, 2) + "03" + std::string(6, ' ');
            diag += "C999" + ZeroPad(number, 2) + "020126" + std::string(60, 'A');
        }
        writeBytes(data() + "/STUDENTS.DAT", QByteArray::fromStdString(single));
        writeBytes(data() + "/Diag.dat", QByteArray::fromStdString(diag));
        const QList<QRegularExpression> labels = {QRegularExpression("^Ann(<U\\+00A0>)+~#01$"),
                                                  QRegularExpression("^Ann(<U\\+00A0>)+~#02$"),
                                                  QRegularExpression("^Cy$"), QRegularExpression("^Dee~#04$"),
                                                  QRegularExpression("^Dee~#05$")};
        QMap<QString, QStringList> lists;
        QStringList runOff;  // shown names wider than their list: cut by the list where nobody sees
        const auto take = [&](const QString& which, plat::ListBox* list) {
            const QFontMetricsF fm(list->font());
            for (const QString& item : shownItems(list)) {
                lists[which] << looks(item).trimmed();
                if (fm.horizontalAdvance(item.trimmed()) > list->viewport()->width()) runOff << which + ": " + item;
            }
        };
        DialogDriver driver;
        driver.on("frmLogo", [](QWidget* w) { clickButton(w, "Click to Continue"); }).on("frmLogin", [&](QWidget* w) {
            take("login", qobject_cast<frmLogin*>(w)->lstStudents);
            clickButton(w, "Skip Login");
        });
        ShowLogin();
        driver.on("frmRecords", [&](QWidget* w) {
            take("records", qobject_cast<frmRecords*>(w)->lstStudents);
            clickButton(w, "Return to Menu");
        });
        ShowRecords();
        driver.on("frmDiagnostics", [&](QWidget* w) {
            take("diagnostics", qobject_cast<frmDiagnostics*>(w)->lstStudents);
            clickButton(w, "Return to Menu");
        });
        ShowDiagnostics();
        driver
            .on("frmStudents",
                [&](QWidget* w) {
                    auto* list = qobject_cast<frmStudents*>(w)->lstStudents;
                    take("roster", list);
                    const QList<QListWidgetItem*> two = list->findItems("~#02", Qt::MatchEndsWith);
                    QCOMPARE(two.size(), 1);
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(two[0]).center());
                    clickButton(w, "Delete Selected Student");
                })
            .on("QMessageBox",
                [](QWidget* w) {
                    QVERIFY2(messageText(w).endsWith("<U+00A0>Lo"), qPrintable(messageText(w)));
                    clickButton(w, "Yes");
                })
            .on("frmStudents", [](QWidget* w) { clickButton(w, "Return to Menu"); });
        {
            frmStudents f;
            f.showModal();
        }
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
        const QByteArray left = readBytes(data() + "/STUDENTS.DAT");
        QVERIFY(left.contains(QByteArray::fromStdString(MakeStudentRecord(stored[0].first, 1))));
        QVERIFY(!left.contains(QByteArray::fromStdString(MakeStudentRecord(stored[1].first, 2))));

        gInstallation = Installation::Network;
        QVERIFY(QFile::remove(data() + "/STUDENTS.DAT"));
        writeBytes(data() + "/students.dat", QByteArray::fromStdString(net));
        QVERIFY(QFile::copy(QFINDTESTDATA("fixtures/classes.dat"), data() + "/CLASSES.DAT"));
        driver.on("frmLogo", [](QWidget* w) { clickButton(w, "Click to Continue"); })
            .on("frmNetworkLogin", [&](QWidget* w) {
                auto* l = qobject_cast<frmNetworkLogin*>(w);
                testsupport::clickItem(l->lstClasses, "Accounting");
                take("network login", l->lstStudents);
                clickButton(w, "Skip Login");
            });
        ShowNetworkLogin();
        gInstallation = Installation::SingleUser;
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));

        QCOMPARE(lists.size(), 5);
        QVERIFY2(runOff.isEmpty(), qPrintable(runOff.join(" | ")));
        for (auto list = lists.begin(); list != lists.end(); ++list) {
            QCOMPARE(list->size(), int(stored.size()));
            for (const QRegularExpression& label : labels)
                QVERIFY2(list->filter(label).size() == 1,
                         qPrintable(list.key() + ": " + label.pattern() + " in " + list->join(" | ")));
        }
    }

    // "Eve" is only in a record that cannot be read, which no list shows:
    // the refusal says so; a name of the list is refused as before.
    void nameOfAnUnreadableRecord() {
        DialogDriver driver;
        driver.on("QMessageBox", dismissUnreadable)
            .on("frmStudents", [](QWidget* w) { clickButton(w, "Add a Student"); })
            .on("frmAddStudent",
                [](QWidget* w) {
                    QTest::keyClicks(w->findChild<QLineEdit*>(), "eve");
                    clickButton(w, "OK");
                })
            .on("QMessageBox",
                [this](QWidget* w) {
                    QCOMPARE(messageText(w),
                             "The name \"eve\" is taken by a record of STUDENTS.DAT that could not be read, so the "
                             "student list does not show it; the record stays in the file as it is.\r\n\r\n" +
                                 QDir::toNativeSeparators(data() + "/STUDENTS.DAT") +
                                 "\r\n\r\nPlease try another name.");
                    clickButton(w, "OK");
                })
            .on("frmStudents", [](QWidget* w) { clickButton(w, "Return to Menu"); });
        {
            frmStudents f;
            f.showModal();
        }
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
        QCOMPARE(readBytes(data() + "/STUDENTS.DAT"), studentFileShownnames());
    }
};

TESS_TEST_MAIN(TestRecordsShownNames)
#include "test_records_shownnames.moc"
