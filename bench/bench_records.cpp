// Reading, sorting and showing 100,000 lesson records in the records
// display window, and re-sorting them by each key. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench_records [records]
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

#include "platform/clock.h"
#include "records/display.h"
#include "records/files.h"
#include "records/frmDisplay.h"
#include "records/state.h"
#include "runner/course.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    InitPackageData();
    QTemporaryDir dir;
    gDataPath = dir.path().toStdString() + "/";
    std::string students, records;
    for (int s = 1; s <= 99; ++s) students += MakeStudentRecord("Student " + std::to_string(100 - s), s);
    for (int i = 0; i < n; ++i) {
        LessonRecord r;
        r.classNum = 99;
        r.studentNum = 1 + (i * 37) % 99;
        r.date = ZeroPad(1 + i % 12, 2) + ZeroPad(1 + i % 28, 2) + ZeroPad((i / 7) % 30, 2);
        r.unitField = 1 + i % 7 + (i % 11 == 0 ? 50 : 0);
        r.lessonField = 1 + i % 5 + (i % 13 == 0 ? 50 : 0);
        r.attempted = i % 12;
        r.correct = r.attempted ? i % (r.attempted + 1) : 0;
        r.minutes = 1 + i % 40;
        records += r.text();
    }
    for (auto [name, bytes] : {std::pair{"/STUDENTS.DAT", &students}, std::pair{"/RECORDS.DAT", &records}}) {
        QFile f(dir.path() + name);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(bytes->data(), qint64(bytes->size()));
    }

    frmDisplay d;
    auto timed = [&](const char* what, auto&& step) {
        const auto t0 = plat::monotonicNs();
        step();
        std::printf("%-40s %8.1f ms\n", what, double(plat::monotonicNs() - t0) / 1e6);
    };
    std::printf("%d records\n", n);
    timed("read, sort by name, fill the list", [] { FillRecordsDisplay(-1); });
    for (int key : {2, 3, 4}) {
        gSortKey = key;
        const std::string what = "re-sort by key " + std::to_string(key);
        timed(what.c_str(), [] { FillRecordsDisplay(-99); });
    }
    gSortDirection = 2;
    timed("re-sort decreasing", [] { FillRecordsDisplay(-99); });
    std::printf("lines shown: %d\n", d.lstRecords->ListCount());
    return 0;
}
