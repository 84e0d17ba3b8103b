// Reading, sorting and showing 100,000 lesson records in the records display
// window (shown, its list painted), and re-sorting them by each key, each
// against `sort -f` of the lines the window shows (the same number of lines
// of the same length, read from a file and written out, in the C locale).
// Target: at most 1.5 times `sort -f`. Run by hand: ./run.sh bench, or
//   build/bench_records [records]
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/targets.h"
#include "platform/clock.h"
#include "platform/eventpump.h"
#include "records/display.h"
#include "records/files.h"
#include "records/frmDisplay.h"
#include "records/state.h"
#include "runner/app.h"
#include "runner/course.h"

namespace {

constexpr double kTargetRatio = 1.5;

// Notes when a widget is painted.
struct PaintWatch : QObject {
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};

bool writeFile(const QString& path, const std::string& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// Milliseconds of `sort -f` of the file, the median of three runs; 0 when
// sort could not be run.
double sortMs(const QString& path) {
    std::vector<double> runs;
    for (int k = 0; k < 3; ++k) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "C");
        p.setProcessEnvironment(env);
        p.setStandardOutputFile(QProcess::nullDevice());
        const auto t0 = plat::monotonicNs();
        p.start("sort", {"-f", path});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return 0;
        runs.push_back(double(plat::monotonicNs() - t0) / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    return runs[1];
}

std::string shownLines(const plat::LineListBox& list) {
    std::string all;
    for (int i = 0; i < list.ListCount(); ++i) all += list.List(i) + "\n";
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string fonts = InitToolkit();
    if (!fonts.empty()) std::fprintf(stderr, "%s\n", fonts.c_str());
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
    if (!writeFile(dir.path() + "/STUDENTS.DAT", students) || !writeFile(dir.path() + "/RECORDS.DAT", records))
        return 1;

    std::printf("platform: %s\n%d records\n", qPrintable(QGuiApplication::platformName()), n);
    frmDisplay d;
    PaintWatch watch;
    d.lstRecords->viewport()->installEventFilter(&watch);
    const QString linesFile = dir.path() + "/shown.txt";
    // The step, then the event loop until the list has painted.
    auto timed = [&](const std::string& what, auto&& step) {
        watch.painted = false;
        const auto t0 = plat::monotonicNs();
        step();
        while (!watch.painted && plat::monotonicNs() - t0 < 60'000'000'000LL) plat::waitForEventOrDeadline(t0 + 60'000'000'000LL);
        const double ms = double(plat::monotonicNs() - t0) / 1e6;
        if (!writeFile(linesFile, shownLines(*d.lstRecords))) return;
        const double sort = sortMs(linesFile);
        const double ratio = sort > 0 ? ms / sort : 0;
        std::printf("%-48s %8.1f ms, sort -f %6.1f ms: %.2f x (target <= %.1f) %s\n", what.c_str(), ms, sort, ratio,
                    kTargetRatio, Mark(sort > 0 && ratio <= kTargetRatio));
    };
    timed("read, sort by name, fill and show the window", [&] {
        FillRecordsDisplay(-1);
        d.Form_Load();
        d.show();
    });
    for (int key : {2, 3, 4}) {
        timed("re-sort by key " + std::to_string(key), [&] { d.optSort_Click(key); });
    }
    timed("re-sort decreasing", [&] { d.optSortDir_Click(2); });
    std::printf("lines shown: %d (target %d) %s\n", d.lstRecords->ListCount(), n, Mark(d.lstRecords->ListCount() == n));
    PrintMissedTargets();
    return 0;
}
