// Record formats, saving records and the session list, progress codes, and
// record files that are short, foreign or damaged.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "platform/clock.h"
#include "platform/picturebox.h"
#include "platform/programend.h"
#include "records/records.h"
#include "runner/app.h"
#include "runner/course.h"
#include "runner/state.h"
#include "support/dialogdriver.h"
#include "support/fixturefiles.h"
#include "support/testmain.h"

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// Tests the record-keeping code through its files. Fixed-width lesson, student, network student
// and class records are parsed and written. Practice and test results are saved both to
// RECORDS.DAT and to the in-memory session list. Further tests check how LoadProgressCodes
// rebuilds C, T and W codes and percents from that file, how ShowProgressMarks draws them, and how
// short, foreign, damaged, locked or replaced files are read or reported while left unchanged.
// Every test runs in a temporary folder that init makes the data folder, with the clock fixed, and
// drives the program mostly through globals such as gUnitNum, gPracticeAttempted and
// gProgressCode.
QByteArray fixture(const char* name) {
    const QString p = QFINDTESTDATA(QString("fixtures/") + name);
    return readBytes(p);
}

// The codes of a unit's entries joined with '.', and the percents, e.g. "W..C." / "..60.".
QString codesOf(int unit) {
    // Entries count from 1; entry 0 of a unit holds its summary and is left out here. An empty
    // code shows as '.', so after practice on lesson 2 of unit 1 this reads ".W...". The codes
    // here are single letters, so there is one character per entry.
    QString s;
    for (int l = 1; l <= ProgressUnitEntries(unit); ++l)
        s += QString::fromStdString(
            gProgressCode[size_t(unit)][size_t(l)][1].empty() ? "." : gProgressCode[size_t(unit)][size_t(l)][1]);
    return s;
}
// Gives the percents of entries 1 to the unit's count, joined with commas. An entry with no
// percent leaves an empty slot, so five entries with a percent only on the first read "60,,,,".
QString percentsOf(int unit) {
    QStringList s;
    for (int l = 1; l <= ProgressUnitEntries(unit); ++l)
        s << QString::fromStdString(gProgressCode[size_t(unit)][size_t(l)][2]);
    return s.join(',');
}

// Builds one 25-character lesson record through LessonRecord::text(), with a fixed date of 010225
// and 5 minutes, so cases differ only in product, class, student, the two coded fields and the
// counts. Callers give the kind through the fields: lesson field 51 to 54 is a lesson test of
// lessons 1 to 4, and unit field 51 with lesson field 5 is the unit test, entry 5, of unit 1.
std::string recFiles(const char* product, int cls, int student, int unitField, int lessonField, int attempted,
                     int correct) {
    LessonRecord r;
    r.product = product;
    r.classNum = cls;
    r.studentNum = student;
    r.date = "010225";
    r.unitField = unitField;
    r.lessonField = lessonField;
    r.attempted = attempted;
    r.correct = correct;
    r.minutes = 5;
    return r.text();
}

}  // namespace

// One temporary folder serves every test. init empties it and resets the program's globals, so
// each test starts with an empty data folder, no session records and no progress codes.
class TestRecordsFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Paths inside the temporary folder, which init makes the data folder, so these are the very
    // files the program reads and writes.
    QString dataFile(const char* name) const { return dir.filePath(name); }

private slots:
    void init() {
        // Empties the folder between tests, because the QTemporaryDir lives as long as the test
        // object. A folder left in place of RECORDS.DAT by badRecordsFiles needs
        // removeRecursively; files, links and the pipe go with QFile::remove.
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(dir.filePath(f)).exists() ? void(QDir(dir.filePath(f)).removeRecursively())
                                           : void(QFile::remove(dir.filePath(f)));
        // The data path is kept with a trailing slash, the same form ChooseDataFolder returns.
        gDataPath = dir.path().toStdString() + "/";
        InitPackageData();
        gInstallation = Installation::SingleUser;
        gRecordKeepingEnabled = 1;
        gClassName = "Non-Network";
        gClassNum = 99;
        gStudentName = PadRight("Ann Lee", 21);
        gStudentNum = 7;
        gTestPassPercent = 60;
        gPracticeAttempted = gPracticeCorrect = 0;
        gUnitTestMode = gLessonTestMode = 0;
        gSessionRecords.clear();
        // Progress codes and the session list are global, so they are cleared here; otherwise a
        // test would see the codes and records left by the one before it.
        ClearProgressCodes();
        // 45 s is the wait the failure message speaks of. Tests that meet a lock shorten it
        // themselves so they do not stall.
        plat::setLockRetrySeconds(45);
        // The fixed clock gives saved records the date 030305 (mmddyy) and session records second
        // 50709 of the day.
        plat::fixNow(QDateTime(QDate(2005, 3, 3), QTime(14, 5, 9)));
    }
    // Gives the real clock back once every test has run.
    void cleanupTestCase() { plat::fixNow(std::nullopt); }

    // --- formats -------------------------------------------------------------

    void lessonRecordLayout_data() {
        // Each row picks a record of the RECORDS.DAT fixture by index and gives the fields it must
        // parse to. unit and lesson give the meaning of the coded fields: lesson field 53 is a
        // lesson test of lesson 3, and unit field 52 with lesson field 5 is the unit test, entry
        // 5, of unit 2.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("cls");
        QTest::addColumn<int>("student");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("unitField");
        QTest::addColumn<int>("lessonField");
        QTest::addColumn<int>("attempted");
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("lesson");
        QTest::newRow("lesson test 2/3") << 0 << "C9" << 99 << 7 << "030305" << 2 << 53 << 5 << 4 << 3 << "lesson test"
                                         << 2 << 3;
        QTest::newRow("unit test of unit 2")
            << 1 << "C9" << 99 << 7 << "030305" << 52 << 5 << 10 << 8 << 12 << "unit test" << 2 << 5;
        QTest::newRow("practice 1/2") << 2 << "C9" << 99 << 3 << "121524" << 1 << 2 << 7 << 5 << 2 << "practice" << 1
                                      << 2;
        QTest::newRow("another product") << 3 << "B4" << 12 << 7 << "010224" << 3 << 1 << 4 << 2 << 10 << "practice"
                                         << 3 << 1;
        QTest::newRow("number then blank")
            << 4 << "C9" << 99 << 5 << "010124" << 4 << 1 << 3 << 3 << 0 << "practice" << 4 << 1;
    }
    void lessonRecordLayout() {
        QFETCH(int, index);
        const QByteArray bytes = fixture("RECORDS.DAT");
        // The 25-byte layout has two characters each for product, class and student, six for the
        // date, two each for the unit and lesson fields, and three each for attempted, correct and
        // minutes.
        QCOMPARE(bytes.size(), 5 * kLessonRecordLength);
        writeBytes(dataFile("RECORDS.DAT"), bytes);
        // Cuts the file into records of the given length; the fixture's five whole records come
        // back as five strings.
        const std::vector<std::string> records = ReadRecordsOrEnd(kRecordsFile, kLessonRecordLength);
        QCOMPARE(int(records.size()), 5);
        const LessonRecord r = LessonRecord::parse(records[size_t(index)]);
        QTEST(QString::fromStdString(r.product), "product");
        QTEST(r.classNum, "cls");
        QTEST(r.studentNum, "student");
        QTEST(QString::fromStdString(r.date), "date");
        QTEST(r.unitField, "unitField");
        QTEST(r.lessonField, "lessonField");
        QTEST(r.attempted, "attempted");
        QTEST(r.correct, "correct");
        QTEST(r.minutes, "minutes");
        // The kind is taken in this order: lesson test first, then unit test, otherwise practice.
        QTEST(QString(r.isLessonTest() ? "lesson test" : r.isUnitTest() ? "unit test" : "practice"), "kind");
        QTEST(r.unit(), "unit");
        QTEST(r.lesson(), "lesson");
        // Writing the fields back gives the same characters (where the fixture is zero-padded).
        if (index < 4) QCOMPARE(r.text(), records[size_t(index)]);
    }

    void otherLayouts() {
        const QByteArray students = fixture("STUDENTS.DAT");
        // Student records are 25 bytes: a 21-character name, then the number and the class.
        QCOMPARE(students.size(), 3 * kStudentRecordLength);
        const StudentRecord a = StudentRecord::parse(students.left(25).toStdString());
        const StudentRecord b = StudentRecord::parse(students.mid(25, 25).toStdString());
        QCOMPARE(a.name, PadRight("Ann Lee", 21));
        QCOMPARE(a.number, 5);
        QCOMPARE(a.classNum, 99);
        // A name longer than 21 characters is cut to 21, both when read and when written by
        // MakeStudentRecord.
        QCOMPARE(b.name, std::string("Robert Fitzgerald-Lon"));
        QCOMPARE(b.number, 12);
        QCOMPARE(MakeStudentRecord("Ann Lee", 5), students.left(25).toStdString());
        QCOMPARE(MakeStudentRecord("Robert Fitzgerald-Longfellow", 12), students.mid(25, 25).toStdString());
        // Only a name and a number are passed, yet class 99 is written, the class init sets. The
        // name is padded to 21 characters.
        QCOMPARE(MakeStudentRecord("Sue", 5), std::string("Sue") + std::string(18, ' ') + "5 99");
        QCOMPARE(NameField(MakeStudentRecord("Sue", 5)), PadRight("Sue", 21));

        // Network student records are 31 bytes and end in a 6-character password field. That field
        // is all blanks when there is no password.
        const QByteArray net = fixture("students.net");
        const NetStudentRecord m = NetStudentRecord::parse(net.left(31).toStdString());
        QCOMPARE(m.name, PadRight("Maria Ortiz", 21));
        QCOMPARE(m.number, 7);
        QCOMPARE(m.classNum, 3);
        QCOMPARE(m.passwordField, std::string("ABC   "));
        QCOMPARE(NetStudentRecord::parse(net.mid(31, 31).toStdString()).passwordField, std::string(6, ' '));

        // Class records are 32 bytes with a 25-character name. A pass-percent field that is not a
        // number reads as 60.
        const QByteArray classes = fixture("classes.dat");
        const ClassRecord c1 = ClassRecord::parse(classes.left(32).toStdString());
        const ClassRecord c2 = ClassRecord::parse(classes.mid(32, 32).toStdString());
        QCOMPARE(c1.name, PadRight("Accounting 101", 25));
        QCOMPARE(c1.passPercent(), 75.0);
        QCOMPARE(c1.classNum, 3);
        QCOMPARE(c2.passPercent(), 60.0);  // not a number
        QCOMPARE(c2.classNum, 12);

        // PadRight cuts a longer string as well as padding a shorter one, so the result always has
        // the given width.
        QCOMPARE(PadRight("abcdefghij", 4), std::string("abcd"));
        QCOMPARE(PadRight("", 3), std::string("   "));
        QCOMPARE(ProductTitle("C9"), std::string());
        QCOMPARE(ProductTitle("c9"), std::string());
        // LeadingNumber skips leading blanks and stops at the first non-digit. A string with no
        // leading digits gives 0.
        QCOMPARE(LeadingNumber("  12x"), 12);
        QCOMPARE(LeadingNumber("ab"), 0);
    }

    // Names compare in capitals for every letter of the files' code page.
    void sameStudentNames_data() {
        // The rows show the rule: blanks at either end and letter case do not count, but an accent
        // or a blank inside the name does.
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("blanks and case") << QByteArray("  ann lee ") << QByteArray("ANN LEE") << true;
        QTest::newRow("acute") << QByteArray("\xE9mile") << QByteArray("\xC9MILE") << true;
        QTest::newRow("y diaeresis") << QByteArray("\xFFves") << QByteArray("\x9FVES") << true;
        QTest::newRow("oe and caron") << QByteArray("\x9C\x9A") << QByteArray("\x8C\x8A") << true;
        QTest::newRow("accent differs") << QByteArray("\xE9mile") << QByteArray("EMILE") << false;
        QTest::newRow("inner blank") << QByteArray("Ann Lee") << QByteArray("AnnLee") << false;
        // As they look: a no-break space is a blank, a soft hyphen nothing.
        QTest::newRow("no-break space after") << QByteArray("Anna\xA0") << QByteArray("anna") << true;
        QTest::newRow("no-break space inside") << QByteArray("Ann\xA0Lee") << QByteArray("Ann Lee") << true;
        QTest::newRow("soft hyphen inside") << QByteArray("An\xADna") << QByteArray("Anna") << true;
        // A name made only of such invisible characters matches the empty name.
        QTest::newRow("nothing to see") << QByteArray("\xA0\xAD ") << QByteArray("") << true;
    }
    void sameStudentNames() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QTEST(SameStudentName(a.toStdString(), b.toStdString()), "same");
    }

    void dataFolder() {
        // A single-user installation keeps its data in the program folder itself.
        const DataFolderChoice single = ChooseDataFolder(Installation::SingleUser, dir.path());
        QCOMPARE(QString::fromStdString(single.path), dir.path() + "/");
        QVERIFY(!single.fallback);
        // A network installation keeps its data in the folder above the program folder.
        const DataFolderChoice network = ChooseDataFolder(Installation::Network, dir.path());
        QCOMPARE(QString::fromStdString(network.path), QFileInfo(dir.path()).path() + "/");
        // A program folder that cannot be written: the application data folder.
        const DataFolderChoice system = ChooseDataFolder(Installation::SingleUser, dir.filePath("no/such/folder"));
        QVERIFY(system.fallback);
        QCOMPARE(QString::fromStdString(system.path),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/");
        // The fallback folder is created, so it exists before any record is saved there.
        QVERIFY(QFileInfo(QString::fromStdString(system.path)).isDir());
    }

    void studentNumbers() {
        // With no STUDENTS.DAT, every number counts as free.
        QVERIFY(!StudentNumberInUse(1));  // no file
        writeBytes(dataFile("STUDENTS.DAT"), fixture("STUDENTS.DAT"));
        QVERIFY(StudentNumberInUse(5));
        QVERIFY(StudentNumberInUse(12));
        QVERIFY(!StudentNumberInUse(1));
    }

    // --- saving --------------------------------------------------------------

    void practiceRecord() {
        // Student 3 practised lesson 2 of unit 1, answering 7 with 5 right.
        gStudentNum = 3;
        gUnitNum = 1;
        gLessonNum = 2;
        gPracticeAttempted = 7;
        gPracticeCorrect = 5;
        // A start 90 s before the fixed clock gives 2 minutes, the same result the minutes table
        // gives for 90 s.
        gLessonStartNs = plat::monotonicNs() - 90'000'000'000LL;
        SavePracticeRecord();
        // The expected fields are product C9, class 99, student 03, today's date, unit 01, lesson
        // 02, then 007 attempted, 005 correct and 002 minutes.
        const std::string expected = "C9"
                                     "99"
                                     "03"
                                     "030305"
                                     "01"
                                     "02"
                                     "007"
                                     "005"
                                     "002";
        QCOMPARE(readBytes(dataFile("RECORDS.DAT")).toStdString(), expected);
        QCOMPARE(int(gSessionRecords.size()), 1);
        // The session record is the file record plus a kind letter (P for practice) and the second
        // of the day: 14×3600 + 5×60 + 9 = 50709.
        QCOMPARE(gSessionRecords[0], expected + "P" + "50709");  // 14:05:09 is second 50709
        // The counters are reset after the save, which is why the second save below finds nothing
        // to record.
        QCOMPARE(gPracticeAttempted, 0);
        QCOMPARE(gPracticeCorrect, 0);
        // Practice marks its entry W, and the unit summary in entry 0 becomes W as well.
        QCOMPARE(codesOf(1), QString(".W..."));
        QCOMPARE(QString::fromStdString(gProgressCode[1][0][1]), QString("W"));

        // Leaving without answering saves nothing.
        SavePracticeRecord();
        QCOMPARE(int(gSessionRecords.size()), 1);
        // The file still holds the one 25-byte record.
        QCOMPARE(readBytes(dataFile("RECORDS.DAT")).size(), 25);
    }

    void testRecords_data() {
        // fields holds characters 12 to 15 of the record. A unit test writes 50 + unit and then
        // the lesson number, e.g. "5404"; a lesson test writes the unit and then 50 + lesson, e.g.
        // "0451". The percent is correct/attempted rounded to a whole number, and the code is C
        // when that rounded number reaches the pass percent: 2 of 3 is 66.7, giving 67 and C,
        // while 118 of 200 is 59, giving T at 60.
        QTest::addColumn<int>("unitMode");
        QTest::addColumn<int>("lessonMode");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("attempted");
        QTest::addColumn<int>("correct");
        QTest::addColumn<double>("pass");
        QTest::addColumn<QString>("fields");  // unit and lesson fields
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("percent");
        QTest::newRow("lesson test 4/1") << 0 << 1 << 4 << 1 << 5 << 3 << 60.0 << "0451"
                                         << "C"
                                         << "60";
        QTest::newRow("unit test 4") << 1 << 0 << 4 << 4 << 20 << 19 << 60.0 << "5404"
                                     << "C"
                                     << "95";
        QTest::newRow("7 of 10 at 70") << 0 << 1 << 2 << 1 << 10 << 7 << 70.0 << "0251"
                                       << "C"
                                       << "70";
        QTest::newRow("6 of 10 at 70") << 0 << 1 << 2 << 1 << 10 << 6 << 70.0 << "0251"
                                       << "T"
                                       << "60";
        QTest::newRow("2 of 5 at 60") << 0 << 1 << 1 << 3 << 5 << 2 << 60.0 << "0153"
                                      << "T"
                                      << "40";
        QTest::newRow("2 of 3 rounds") << 0 << 1 << 1 << 3 << 3 << 2 << 60.0 << "0153"
                                       << "C"
                                       << "67";
        // The verdict the records display shows: 59.5% shows as 60 and passes.
        QTest::newRow("119 of 200 at 60") << 0 << 1 << 1 << 2 << 200 << 119 << 60.0 << "0152"
                                          << "C"
                                          << "60";
        QTest::newRow("118 of 200 at 60") << 1 << 0 << 1 << 5 << 200 << 118 << 60.0 << "5105"
                                          << "T"
                                          << "59";
    }
    void testRecords() {
        QFETCH(int, unit);
        QFETCH(int, lesson);
        QFETCH(QString, fields);
        QFETCH(int, unitMode);
        QFETCH(int, lessonMode);
        gUnitTestMode = unitMode;
        gLessonTestMode = lessonMode;
        gUnitNum = unit;
        gLessonNum = lesson;
        QFETCH(int, attempted);
        QFETCH(int, correct);
        QFETCH(double, pass);
        gTestPassPercent = pass;
        gPracticeAttempted = attempted;
        gPracticeCorrect = correct;
        // 30 s of work, so these records hold 1 minute.
        gLessonStartNs = plat::monotonicNs() - 30'000'000'000LL;
        // A passed test earlier is replaced by this one's result.
        gProgressCode[size_t(unit)][size_t(lesson)][1] = "C";
        SaveTestRecord();
        const std::string r = readBytes(dataFile("RECORDS.DAT")).toStdString();
        // Offsets 12 to 15 hold the coded fields and 16 to 21 the two three-digit counts.
        QCOMPARE(QString::fromStdString(r.substr(12, 4)), fields);
        QCOMPARE(r.substr(16, 6), ZeroPad(attempted, 3) + ZeroPad(correct, 3));
        // Character 25 of a session record, just past the file record, is the kind letter: T for
        // tests here, P for practice above.
        QCOMPARE(gSessionRecords.back()[25], 'T');
        // The earlier C is overwritten either way, so a failed retest shows T.
        QTEST(QString::fromStdString(gProgressCode[size_t(unit)][size_t(lesson)][1]), "code");
        QTEST(QString::fromStdString(gProgressCode[size_t(unit)][size_t(lesson)][2]), "percent");
        QCOMPARE(gPracticeAttempted, 0);
    }

    void testModeMustBeClear() {
        gPracticeAttempted = 5;
        gUnitTestMode = gLessonTestMode = 1;
        // Both test modes set at once ends the program rather than saving a record.
        QVERIFY_THROWS_EXCEPTION(plat::ProgramEnd, SaveTestRecord());
        gUnitTestMode = gLessonTestMode = 0;
        // Neither mode set ends the program too; the message checked below says so.
        try {
            SaveTestRecord();
            QFAIL("no end");
        } catch (const plat::ProgramEnd& e) {
            QCOMPARE(QString(e.what()), QString("Not clear if you are doing a test or not"));
        }
        // Neither attempt left a session record.
        QVERIFY(gSessionRecords.empty());
    }

    void minutes_data() {
        // Converts elapsed seconds to the minutes a record stores. Seconds are rounded (59.5
        // becomes 60), and the stored value is the whole minutes passed plus one, so 0 s gives 1
        // and 60 s gives 2. The three-digit field stops at 999: 59,880 s is 998 minutes and
        // already gives 999, as do a whole day and a clock that went back 120 s. A clock only 5 s
        // behind the start gives 1.
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("minutes");
        QTest::newRow("0 s") << 0.0 << 1;
        QTest::newRow("59 s") << 59.0 << 1;
        QTest::newRow("59.5 s goes to 60") << 59.5 << 2;
        QTest::newRow("60 s") << 60.0 << 2;
        QTest::newRow("90 s, as across midnight") << 90.0 << 2;
        QTest::newRow("998 min") << 59880.0 << 999;
        QTest::newRow("999 min") << 59940.0 << 999;
        QTest::newRow("a day") << 86400.0 << 999;
        QTest::newRow("clock before start") << -5.0 << 1;
        QTest::newRow("far before start") << -120.0 << 999;
    }
    void minutes() {
        QFETCH(double, seconds);
        const std::int64_t start = 1'000'000'000'000LL;
        // Only the difference between the two times matters; the start is just a large value so
        // that it can be subtracted from.
        QTEST(RecordMinutes(start, start + std::int64_t(seconds * 1e9)), "minutes");
    }

    void nobodyLoggedInKeepsTheFile() {
        // Record keeping is off and no student is logged in.
        gRecordKeepingEnabled = 0;
        gStudentName.clear();
        gUnitNum = 3;
        gLessonNum = 1;
        gPracticeAttempted = 2;
        SavePracticeRecord();
        // No file is written, but the session list and the progress code still take the result.
        QVERIFY(!QFile::exists(dataFile("RECORDS.DAT")));
        QCOMPARE(int(gSessionRecords.size()), 1);
        QCOMPARE(codesOf(3), QString("W...."));

        // The network installation needs a class as well.
        gInstallation = Installation::Network;
        // Record keeping is back on and a student is named, but there is no class yet, so this
        // save must write nothing.
        gRecordKeepingEnabled = 1;
        gStudentName = "Maria";
        gClassName.clear();
        gPracticeAttempted = 2;
        SavePracticeRecord();
        QVERIFY(!QFile::exists(dataFile("RECORDS.DAT")));
        gClassName = "Accounting 101";
        gPracticeAttempted = 2;
        SavePracticeRecord();
        // Exactly one record: the save without a class wrote nothing, and the save with a class
        // wrote once.
        QCOMPARE(readBytes(dataFile("RECORDS.DAT")).size(), 25);
    }

    void sessionListHasNoFixedSize() {
        gUnitNum = 1;
        gLessonNum = 1;
        // Each save appends to both the file and the session list.
        for (int i = 0; i < 150; ++i) {
            gPracticeAttempted = 1;
            SavePracticeRecord();
        }
        QCOMPARE(int(gSessionRecords.size()), 150);
        QCOMPARE(readBytes(dataFile("RECORDS.DAT")).size(), 150 * 25);
        // Every session record has the same fixed length, however many are kept.
        for (const std::string& s : gSessionRecords) QCOMPARE(int(s.size()), kSessionRecordLength);
        ClearSessionRecords();
        QVERIFY(gSessionRecords.empty());
    }

    // A save that waited 45 s in vain, or failed at once, keeps the record
    // in the user's own data folder and says so; the program goes on.
    static QString unsavedMessage(const std::function<void()>& save) {
        // The driver answers each message box with OK so the save can return. The first message
        // text is returned, or an empty string if no box was shown.
        testsupport::DialogDriver driver;
        driver.on("QMessageBox", [](QWidget* w) { testsupport::clickButton(w, "OK"); });
        save();
        return driver.messages.value(0);
    }
    static QString keptRecords() {
        // The file in the user's application data folder where a record that could not be saved is
        // kept.
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("Unsaved RECORDS.DAT");
    }

    void appendWaitsForALockThenKeepsTheRecord() {
        // Clears anything a previous run left, so the size checked later counts only this save.
        QFile::remove(keptRecords());
        writeBytes(dataFile("RECORDS.DAT"), QByteArray::fromStdString(recFiles("C9", 99, 7, 1, 1, 1, 1)));
        // An open-file-description write lock with zero start and length covers the whole file,
        // like a writer in another program would hold. The save's lock attempts fail until it is
        // closed.
        const int fd = ::open(QFile::encodeName(dataFile("RECORDS.DAT")).constData(), O_RDWR);
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        QCOMPARE(::fcntl(fd, F_OFD_SETLK, &fl), 0);
        // Shortens the real wait so the test runs fast; the message checked below still speaks of
        // 45 seconds.
        plat::setLockRetrySeconds(0.2);
        gUnitNum = gLessonNum = 1;
        gPracticeAttempted = 1;
        const QString message = unsavedMessage([] { SavePracticeRecord(); });
        ::close(fd);
        QVERIFY2(message.startsWith(
                     "We have tried to save your data, \r\nbut after 45 seconds it is still not possible."),
                 qPrintable(message));
        QVERIFY(message.contains("RECORDS.DAT"));
        QVERIFY2(message.contains(QDir::toNativeSeparators(keptRecords())), qPrintable(message));
        // The locked file keeps its one old record, and the new 25-byte record is in the kept
        // file.
        QCOMPARE(readBytes(dataFile("RECORDS.DAT")).size(), 25);
        QCOMPARE(readBytes(keptRecords()).size(), 25);
        QFile::remove(keptRecords());
    }

    // A test result that cannot be saved (the disk full, here a file-size
    // limit that lets only part of the record be written) leaves the file as
    // it was: the later erase of another student's records makes no record
    // of the part, and the student's display shows no test never saved.
    void aFailedSaveLeavesNoPartOfItsRecord() {
        // Two records, for students 7 and 8, 50 bytes in all.
        const std::string before = recFiles("C9", 99, 7, 1, 1, 10, 9) + recFiles("C9", 99, 8, 1, 1, 10, 8);
        writeBytes(dataFile("RECORDS.DAT"), QByteArray::fromStdString(before));
        gUnitNum = gLessonNum = 1;
        gLessonTestMode = 1;
        gPracticeAttempted = 20;
        gPracticeCorrect = 19;
        // The current limit is saved so it can be restored right after the save.
        struct rlimit saved {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG ("File too large") instead
        // of ending the process.
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = saved;
        // 50 + 21 = 71 bytes, so a write stops four bytes short of a whole record.
        limit.rlim_cur = before.size() + 21;  // 21 bytes of the record fit
        QFile::remove(keptRecords());
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        const QString message = unsavedMessage([] { SaveTestRecord(); });
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldSignal);
        // Reported at once: waiting does not make room.
        QVERIFY2(message.startsWith("We have tried to save your data, \r\nbut it is not possible."),
                 qPrintable(message));
        QVERIFY2(message.contains("File too large"), qPrintable(message));
        // The 21 bytes that were written are gone; the file is exactly as before.
        QCOMPARE(readBytes(dataFile("RECORDS.DAT")).toStdString(), before);
        // The result is kept where the student's own files are.
        QCOMPARE(readBytes(keptRecords()).size(), 25);
        QFile::remove(keptRecords());

        // If part of the failed record were still in the file, erasing student 8 would leave more
        // than student 7's record.
        QVERIFY(EraseStudentRecords(8, 1));
        QCOMPARE(readBytes(dataFile("RECORDS.DAT")).toStdString(), recFiles("C9", 99, 7, 1, 1, 10, 9));
    }

    // --- progress codes ---------------------------------------------------------

    void progressCodes_data() {
        // Each row gives the bytes of RECORDS.DAT, the class to load for, and the expected codes,
        // percents and summary of unit 1 for student 7.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("classNo");
        QTest::addColumn<QString>("unit1");
        QTest::addColumn<QString>("percents1");
        QTest::addColumn<QString>("summary1");
        auto join = [](std::initializer_list<std::string> rs) {
            QByteArray b;
            for (const std::string& r : rs) b += QByteArray::fromStdString(r);
            return b;
        };
        // With no file, unit 1 has no codes, no percents and no summary.
        QTest::newRow("no records") << QByteArray() << 99 << "....."
                                    << ",,,,"
                                    << "";
        // Practice after a passed lesson test keeps C and the test's percent, 3 of 5 = 60.
        QTest::newRow("practice after a pass keeps C")
            << join({recFiles("C9", 99, 7, 1, 51, 5, 3), recFiles("C9", 99, 7, 1, 1, 4, 4)}) << 99 << "C...."
            << "60,,,,"
            << "W";
        // The later test decides: 2 of 5 turns the C into T with 40.
        QTest::newRow("a failed test after a pass")
            << join({recFiles("C9", 99, 7, 1, 51, 5, 5), recFiles("C9", 99, 7, 1, 51, 5, 2)}) << 99 << "T...."
            << "40,,,,"
            << "W";
        // All four lessons passed still gives the summary W until the unit test is passed too.
        QTest::newRow("all lessons passed, no unit test")
            << join({recFiles("C9", 99, 7, 1, 51, 5, 5), recFiles("C9", 99, 7, 1, 52, 5, 5),
                     recFiles("C9", 99, 7, 1, 53, 5, 5), recFiles("C9", 99, 7, 1, 54, 5, 5)})
            << 99 << "CCCC."
            << "100,100,100,100,"
            << "W";
        // The unit test of 12 of 16 gives entry 5 a C with 75, and the summary becomes C.
        QTest::newRow("everything passed")
            << join({recFiles("C9", 99, 7, 1, 51, 5, 5), recFiles("C9", 99, 7, 1, 52, 5, 5),
                     recFiles("C9", 99, 7, 1, 53, 5, 5), recFiles("C9", 99, 7, 1, 54, 5, 5),
                     recFiles("C9", 99, 7, 51, 5, 16, 12)})
            << 99 << "CCCCC"
            << "100,100,100,100,75"
            << "C";
        // In single-user mode, records of any class and product count, but only this student's;
        // student 8's record leaves entry 3 blank.
        QTest::newRow("single-user: every class and product")
            << join({recFiles("C9", 3, 7, 1, 1, 1, 1), recFiles("B4", 12, 7, 1, 2, 1, 1),
                     recFiles("C9", 99, 8, 1, 3, 1, 1)})
            << 99 << "WW..."
            << ",,,,"
            << "W";
        // In network mode only class 3 and product C9 count, so only entry 1 is marked.
        QTest::newRow("network: own class and product only")
            << join({recFiles("C9", 3, 7, 1, 1, 1, 1), recFiles("B4", 3, 7, 1, 2, 1, 1),
                     recFiles("C9", 4, 7, 1, 3, 1, 1)})
            << 3 << "W...."
            << ",,,,"
            << "W";
        // Every record before the last is unsound and skipped, including the unreadable bytes.
        // Only the lesson 4 test of 1 of 5 counts, giving T and 20.
        QTest::newRow("damaged records are skipped")
            << join({recFiles("C9", 99, 7, 9, 1, 1, 1),    // unit beyond the course
                     recFiles("C9", 99, 7, 1, 6, 1, 1),    // entry beyond unit 1
                     recFiles("C9", 99, 7, 1, 50, 5, 5),   // lesson 0 as a test
                     recFiles("C9", 99, 7, 1, 52, 0, 0),   // a test with nothing attempted
                     recFiles("C9", 99, 7, 1, 53, 5, 6),   // more right than attempted
                     recFiles("C9", 99, 7, 1, 2, 1, 999),  // the same in practice
                     std::string("C99907\x01\xff\x80garbage!!!123456"), recFiles("C9", 99, 7, 1, 54, 5, 1)})
            << 99 << "...T."
            << ",,,20,"
            << "W";
        // Dated mmddyy: a day no calendar has (Feb. 29 of a common year,
        // Apr. 31) makes no record.
        auto dated = [](std::string r, const char* date) { return r.replace(6, 6, date); };
        // Only 022904 (2004, a leap year) and 123125 are real days, so only lessons 2 and 4 get W.
        QTest::newRow("days no calendar has are skipped") << join({dated(recFiles("C9", 99, 7, 1, 1, 1, 1), "022901"),
                                                                   dated(recFiles("C9", 99, 7, 1, 2, 1, 1), "022904"),
                                                                   dated(recFiles("C9", 99, 7, 1, 3, 1, 1), "043125"),
                                                                   dated(recFiles("C9", 99, 7, 1, 4, 1, 1), "123125")})
                                                          << 99 << ".W.W."
                                                          << ",,,,"
                                                          << "W";
    }
    void progressCodes() {
        QFETCH(QByteArray, file);
        QFETCH(int, classNo);
        // An empty row leaves no RECORDS.DAT at all.
        if (!file.isEmpty()) writeBytes(dataFile("RECORDS.DAT"), file);
        // A code in unit 2 that no record supports, which the load must clear.
        gProgressCode[2][1][1] = "W";  // left from before: cleared by the load
        LoadProgressCodes(classNo, 7);
        QTEST(codesOf(1), "unit1");
        QTEST(percentsOf(1), "percents1");
        QTEST(QString::fromStdString(gProgressCode[1][0][1]), "summary1");
        QCOMPARE(codesOf(2), QString("....."));
        // The load only reads; the file is unchanged afterwards.
        QCOMPARE(readBytes(dataFile("RECORDS.DAT")), file);  // read only
    }

    // Files as another program or a crash may leave them: each case gives the
    // codes of its whole, sound records or a message naming the file, and the
    // file stays as it was.
    void badRecordsFiles_data() {
        // Values in angle brackets are markers: the test body makes a folder, a pipe, a link or a
        // lock instead of writing them, and writes the bytes after the marker where there are any.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("unit1");
        QTest::addColumn<QString>("message");
        const QByteArray good = QByteArray::fromStdString(recFiles("C9", 99, 7, 1, 51, 5, 4));
        QByteArray garbage;
        // 100 bytes, four record lengths of unsound bytes before the good record.
        for (int i = 0; i < 100; ++i) garbage += char((i * 37 + 11) & 0xFF);
        // Eight bytes, less than one record: nothing counts and no error is raised.
        QTest::newRow("shorter than a record") << QByteArray("C9990701") << "....."
                                               << "";
        // The incomplete tail is ignored, and the whole record before it still gives C.
        QTest::newRow("torn last record") << good + "C99907010"
                                          << "C...."
                                          << "";
        // The first record is unsound and skipped; the second has product ZZ and still counts,
        // because this is a single-user installation.
        QTest::newRow("foreign product codes")
            << QByteArray("ZZ9907010101XX0030030010 ") + "ZZ" + good.mid(2) << "C...."
            << "";
        QTest::newRow("garbage bytes") << garbage + good << "C...."
                                       << "";
        // Something other than a plain file in RECORDS.DAT's place ends the program with a message
        // naming the file.
        QTest::newRow("a folder in its place") << QByteArray("<folder>") << ""
                                               << "Failed in attempt to read file RECORDS.DAT";
        QTest::newRow("a pipe in its place") << QByteArray("<pipe>") << ""
                                             << "Failed in attempt to read file RECORDS.DAT";
        QTest::newRow("a link in its place") << QByteArray("<link>") + good << ""
                                             << "Failed in attempt to read file RECORDS.DAT";
        QTest::newRow("locked by a writer") << QByteArray("<locked>") + good << ""
                                            << "Failed in attempt to read file RECORDS.DAT";
    }
    void badRecordsFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // -1 means no lock is held, so there is nothing to close afterwards.
        int lockFd = -1;
        const bool link = bytes.startsWith("<link>");
        if (bytes == "<folder>") {
            QDir(dir.path()).mkdir("RECORDS.DAT");
        } else if (bytes == "<pipe>") {
            QCOMPARE(::mkfifo(QFile::encodeName(dataFile("RECORDS.DAT")).constData(), 0666), 0);
            ::alarm(60);  // a blocked open would hang the test for good
        } else if (link) {
            // The marker is stripped, the bytes go to another file, and RECORDS.DAT becomes a link
            // to it.
            bytes = bytes.mid(6);
            writeBytes(dataFile("elsewhere.dat"), bytes);
            QVERIFY(QFile::link(dataFile("elsewhere.dat"), dataFile("RECORDS.DAT")));
        } else if (bytes.startsWith("<locked>")) {
            bytes = bytes.mid(8);
            writeBytes(dataFile("RECORDS.DAT"), bytes);
            // A whole-file write lock held by this test for the time of the load. With the wait
            // shortened, the load gives up with the message.
            lockFd = ::open(QFile::encodeName(dataFile("RECORDS.DAT")).constData(), O_RDWR);
            struct flock fl {};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            QCOMPARE(::fcntl(lockFd, F_OFD_SETLK, &fl), 0);
            plat::setLockRetrySeconds(0.2);
        } else {
            writeBytes(dataFile("RECORDS.DAT"), bytes);
        }
        QString got;
        // Ending the program raises ProgramEnd, whose text is the message shown.
        try {
            LoadProgressCodes(99, 7);
        } catch (const plat::ProgramEnd& e) {
            got = e.what();
        }
        ::alarm(0);
        // Releases the write lock after the load, whether it read or ended.
        if (lockFd >= 0) ::close(lockFd);
        if (message.isEmpty()) {
            QCOMPARE(got, QString());
            QTEST(codesOf(1), "unit1");
        } else {
            QVERIFY2(got.startsWith(message), qPrintable(got));
            // The message includes the folder, so the user can find the file.
            QVERIFY(got.contains(dir.path()));  // where the file is
            if (link)                           // and where the link leads
                QVERIFY2(got.contains("RECORDS.DAT is a symbolic link to \"" + dataFile("elsewhere.dat") + "\""),
                         qPrintable(got));
        }
        if (bytes == "<pipe>") QVERIFY2(got.contains("pipe"), qPrintable(got));
        // Apart from the folder and the pipe, the file's bytes are unchanged; for the link, the
        // read goes through to the target's bytes.
        if (bytes != "<folder>" && bytes != "<pipe>") QCOMPARE(readBytes(dataFile("RECORDS.DAT")), bytes);
        if (bytes == "<pipe>") ::unlink(QFile::encodeName(dataFile("RECORDS.DAT")).constData());
    }

    // A read that fails part way (the file cut short meanwhile by a program
    // that takes no lock) starts over: what was taken and the unreadable
    // records counted before are forgotten.
    void aRetriedReadCountsAnew() {
        std::string bytes;
        // 6000 records with every tenth all zero bytes, so the full file holds 600 unsound
        // records.
        for (int i = 0; i < 6000; ++i)
            bytes += i % 10 == 0 ? std::string(kLessonRecordLength, '\0') : recFiles("C9", 99, 7, 1, 1, 5, 4);
        writeBytes(dataFile("RECORDS.DAT"), QByteArray::fromStdString(bytes));
        int starts = 0, taken = 0;
        // The first callback runs at the start of each pass over the file and resets the count
        // taken; the second gets each sound record. The result is the number of unsound records.
        const int unreadable = ForEachSoundRecordOrEnd(
            kRecordsFile, kLessonRecordLength, IsSoundLessonRecord,
            [&](size_t) {
                ++starts;
                taken = 0;
            },
            [&](std::string_view) {
                // Past the first block of the reading, the file loses its second half.
                if (++taken == 2700 && starts == 1)
                    QCOMPARE(::truncate(QFile::encodeName(dataFile("RECORDS.DAT")).constData(),
                                        3000 * kLessonRecordLength),
                             0);
            });
        // Cutting the file made the first pass fail, and reading began once more.
        QCOMPARE(starts, 2);
        // 2700 sound records are what remain in the 3000 left after the cut.
        QCOMPARE(taken, 2700);
        // 300 zero records among those 3000; the first pass's count is not added to it.
        QCOMPARE(unreadable, 300);
    }

    void twoReadersAtOnce() {
        // One lesson test of unit 2, lesson 1, with 5 of 5 right.
        const QByteArray bytes = QByteArray::fromStdString(recFiles("C9", 99, 7, 2, 51, 5, 5));
        // Written under a lower-case name; codesOf(2) below shows the load still finds it.
        writeBytes(dataFile("records.dat"), bytes);
        // Another student's login holds a shared lock while reading.
        const int fd = ::open(QFile::encodeName(dataFile("records.dat")).constData(), O_RDONLY);
        struct flock fl {};
        fl.l_type = F_RDLCK;
        fl.l_whence = SEEK_SET;
        // A shared read lock held by someone else; a reader must be able to read alongside it.
        QCOMPARE(::fcntl(fd, F_OFD_SETLK, &fl), 0);
        plat::setLockRetrySeconds(0.2);
        LoadProgressCodes(99, 7);
        ::close(fd);
        QCOMPARE(codesOf(2), QString("C...."));
    }

    void marksOnTheMenu() {
        // p1 shows unit summaries: 14 scale rows over 284 pixels, about 20 pixels each. p2 shows
        // the entries of one unit: 10 rows over 200 pixels, exactly 20 each.
        plat::PictureBox p1(nullptr, 19, 284), p2(nullptr, 27, 200);
        p1->setScale(0, 0, 1, 14);
        p2->setScale(0, 0, 1, 10);
        p1->drawWidth = 2;
        p2->drawWidth = 3;
        p1->font = {"MS Sans Serif", 9.75, true};
        p2->font = {"MS Sans Serif", 12, true};
        // Entry 3 of unit 4 has no code, and units 2 and 3 have no summary.
        gProgressCode[4][1][1] = "C";
        gProgressCode[4][2][1] = "T";
        gProgressCode[4][4][1] = "W";
        gProgressCode[1][0][1] = "C";
        gProgressCode[4][0][1] = "W";
        // Tells the program where to draw; ShowProgressMarks draws in these boxes.
        SetProgressMarkBoxes(&p1, &p2);
        ShowProgressMarks(4);
        auto rowHas = [](const plat::Canvas& c, int y0, int y1, plat::Color colour) {
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < c.pixelWidth(); ++x)
                    if (c.pixel(x, y) == colour) return true;
            return false;
        };
        // A C is drawn as a blue tick, while T and W are drawn in red.
        const plat::Color blue = plat::RGB(0, 0, 255), red = plat::RGB(255, 0, 0);
        QVERIFY(rowHas(p2.canvas(), 0, 20, blue));  // tick of entry 1
        QVERIFY(rowHas(p2.canvas(), 20, 40, red));  // T of entry 2
        // Entry 3 has no code, so its row has no mark of either colour.
        QVERIFY(!rowHas(p2.canvas(), 40, 60, red) && !rowHas(p2.canvas(), 40, 60, blue));
        QVERIFY(rowHas(p2.canvas(), 60, 80, red));  // W of entry 4
        QVERIFY(rowHas(p1.canvas(), 0, 20, blue));  // unit 1 summary tick
        // Unit 4's row starts at 3 × 284/14 ≈ 60.9, so it is checked from pixel 61.
        QVERIFY(rowHas(p1.canvas(), 61, 81, red));  // unit 4 W
        QVERIFY(!rowHas(p1.canvas(), 21, 60, red) && !rowHas(p1.canvas(), 21, 60, blue));
        // Another unit: the lesson column clears.
        ShowProgressMarks(2);
        QVERIFY(!rowHas(p2.canvas(), 0, 200, red) && !rowHas(p2.canvas(), 0, 200, blue));
        // The boxes are locals of this test, so they are unhooked before they are destroyed.
        SetProgressMarkBoxes(nullptr, nullptr);
    }

    // Tests read back from the file at the passing percent's boundary get the
    // verdict the records display shows: 119 of 200 (59.5%, shown 60) passed,
    // 118 of 200 (59%) not, on the menu too.
    void progressAtThePassingBoundary() {
        // Two lesson tests in unit 1: 119 of 200 for lesson 1 and 118 of 200 for lesson 2.
        writeBytes(dataFile("RECORDS.DAT"), QByteArray::fromStdString(recFiles("C9", 99, 7, 1, 51, 200, 119) +
                                                                      recFiles("C9", 99, 7, 1, 52, 200, 118)));
        LoadProgressCodes(99, 7);
        QCOMPARE(codesOf(1), QString("CT..."));
        QCOMPARE(percentsOf(1), QString("60,59,,,"));
        // The lines of student 7's records as the records display lists them.
        const RecordLineTable lines = CollectRecordLines(7);
        for (size_t i = 0; i < lines.lineCount(); ++i) {
            const std::string line(lines[i]);
            const bool passed = ParseRecordLine(line).correct == 119;
            // Characters 87 to 106 of a formatted line hold the shown percent and the pass
            // verdict.
            QCOMPARE(QString::fromStdString(FormatRecordLine(line)).mid(87, 20).simplified(),
                     passed ? QString("60 Yes") : QString("59 No"));
        }
        plat::PictureBox p1(nullptr, 19, 284), p2(nullptr, 27, 200);
        p2->setScale(0, 0, 1, 10);
        p2->drawWidth = 3;
        p2->font = {"MS Sans Serif", 12, true};
        SetProgressMarkBoxes(&p1, &p2);
        // Draws unit 1's entries into p2, which is then checked for the right colours.
        ShowProgressMarks(1);
        SetProgressMarkBoxes(nullptr, nullptr);
        auto rowHas = [&p2](int y0, int y1, plat::Color colour) {
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < p2->pixelWidth(); ++x)
                    if (p2->pixel(x, y) == colour) return true;
            return false;
        };
        const plat::Color blue = plat::RGB(0, 0, 255), red = plat::RGB(255, 0, 0);
        // Lesson 1 passed, so its row has only the blue tick and no red.
        QVERIFY(rowHas(0, 20, blue) && !rowHas(0, 20, red));    // the tick of entry 1
        QVERIFY(rowHas(20, 40, red) && !rowHas(20, 40, blue));  // the T of entry 2
    }
};

TESS_TEST_MAIN(TestRecordsFiles)
#include "test_records_files.moc"
