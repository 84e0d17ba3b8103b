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
        // The display: the names as shown, cut to their column of 16, and
        // each row's date 18 columns from its start.
        QCOMPARE(display.size(), int(kNames.size()));
        QStringList cut;
        for (const QString& s : expectedShown()) cut << s.left(16);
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

    // Long shown names the lists have no room for: a pair the cut would
    // join shows apart by its ends, a pair alike to the last characters by
    // its numbers, in every student list; names that fit show whole.
    void longNamesInTheListsShowApart() {
        const std::vector<std::string> stored = {"Ann\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0Lee",
                                                 "Ann\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0Lee",
                                                 "Bob\xA0\xA0\xA0\xA0Smith", "Bob\xA0\xA0\xA0\xA0Smyth", "Cy"};
        std::string all;
        for (size_t i = 0; i < stored.size(); ++i) all += MakeStudentRecord(stored[i], int(i) + 1);
        writeBytes(data() + "/STUDENTS.DAT", QByteArray::fromStdString(all));
        QList<QStringList> lists;
        QStringList runOff;  // shown names wider than their list: cut by the list where nobody sees
        const auto take = [&](plat::ListBox* list) {
            lists << shownItems(list);
            const QFontMetricsF fm(list->font());
            for (const QString& item : lists.last())
                if (fm.horizontalAdvance(item) > list->viewport()->width()) runOff << item;
        };
        DialogDriver driver;
        driver.on("frmLogo", [](QWidget* w) { clickButton(w, "Click to Continue"); }).on("frmLogin", [&](QWidget* w) {
            take(qobject_cast<frmLogin*>(w)->lstStudents);
            clickButton(w, "Skip Login");
        });
        ShowLogin();
        driver.on("frmStudents", [&](QWidget* w) {
            take(qobject_cast<frmStudents*>(w)->lstStudents);
            clickButton(w, "Return to Menu");
        });
        {
            frmStudents f;
            f.showModal();
        }
        driver.on("frmRecords", [&](QWidget* w) {
            take(qobject_cast<frmRecords*>(w)->lstStudents);
            clickButton(w, "Return to Menu");
        });
        ShowRecords();
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
        QCOMPARE(lists.size(), 3);
        QVERIFY2(runOff.isEmpty(), qPrintable(runOff.join(" | ")));
        for (const QStringList& list : lists) {
            QStringList seen;
            for (const QString& item : list) seen << looks(item).trimmed();
            QCOMPARE(seen.size(), int(stored.size()));
            QCOMPARE(QSet<QString>(seen.begin(), seen.end()).size(), int(stored.size()));
            QVERIFY2(seen.contains("Cy"), qPrintable(seen.join(" | ")));
            QVERIFY2(seen.filter("~#0").size() == 2 && seen.filter(QRegularExpression("~i?t?h$")).size() == 1 &&
                         seen.filter(QRegularExpression("~y?t?h$")).size() == 1,
                     qPrintable(seen.join(" | ")));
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
