// Reading, sorting and showing lesson records in the records display window
// (shown, its list painted), and re-sorting them by each key, each against
// `sort -f` of the lines the window shows (the same number of lines of the
// same length, read from a file and written out, in the C locale), at
// 100,000 and at 1,000,000 records, each size in a process of its own.
// Targets: at most 1.5 times `sort -f`; at most 150 bytes of memory a record
// above the empty window (the peak resident memory of each step). Run by
// hand: ./run.sh bench, or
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

#include "bench/process_figures.h"
#include "bench/records_fixture.h"
#include "bench/targets.h"
#include "lessons/course_lessons.h"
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
constexpr double kTargetBytesPerRecord = 150;

// Notes when a widget is painted.
struct PaintWatch : QObject {
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};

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
        if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return 0;
        runs.push_back(double(plat::monotonicNs() - t0) / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    return runs[1];
}

// The lines the list shows, one a line, written a block at a time.
bool writeShownLines(const QString& path, const plat::LineListBox& list) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    std::string block;
    for (int i = 0; i < list.ListCount(); ++i) {
        block += list.List(i);
        block += '\n';
        if (block.size() >= (1 << 20) || i + 1 == list.ListCount()) {
            if (f.write(block.data(), qint64(block.size())) != qint64(block.size())) return false;
            block.clear();
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return benchrecords::RunEachSize(argv[0]);
    QApplication app(argc, argv);
    const std::string fonts = InitToolkit();
    if (!fonts.empty()) std::fprintf(stderr, "%s\n", fonts.c_str());
    const int n = std::atoi(argv[1]);
    AttachCourseLessons();
    InitPackageData();
    QTemporaryDir dir;
    gDataPath = dir.path().toStdString() + "/";
    if (!benchrecords::WriteRecordsFixture(dir.path(), n)) return 1;

    std::printf("platform: %s\n%d records\n", qPrintable(QGuiApplication::platformName()), n);
    frmDisplay d;
    PaintWatch watch;
    d.lstRecords->viewport()->installEventFilter(&watch);
    // The empty window, shown and painted: the memory the records add to.
    d.Form_Load();
    d.show();
    for (const auto t0 = plat::monotonicNs(); !watch.painted && plat::monotonicNs() - t0 < 10'000'000'000LL;)
        plat::waitForEventOrDeadline(t0 + 10'000'000'000LL);
    const double empty = procfig::statusBytes("VmRSS");
    const QString linesFile = dir.path() + "/shown.txt";
    // The step, then the event loop until the list has painted.
    auto timed = [&](const std::string& what, auto&& step) {
        procfig::resetPeak();
        watch.painted = false;
        const auto t0 = plat::monotonicNs();
        step();
        while (!watch.painted && plat::monotonicNs() - t0 < 600'000'000'000LL)
            plat::waitForEventOrDeadline(t0 + 600'000'000'000LL);
        const double ms = double(plat::monotonicNs() - t0) / 1e6;
        const double perRecord = (procfig::statusBytes("VmHWM") - empty) / n;
        if (!writeShownLines(linesFile, *d.lstRecords)) return;
        const double sort = sortMs(linesFile);
        const double ratio = sort > 0 ? ms / sort : 0;
        std::printf(
            "%-44s %8.1f ms, sort -f %7.1f ms: %.2f x (target <= %.1f) %s; %5.0f bytes/record (target <= %.0f) %s\n",
            what.c_str(), ms, sort, ratio, kTargetRatio, Mark(sort > 0 && ratio <= kTargetRatio), perRecord,
            kTargetBytesPerRecord, Mark(perRecord <= kTargetBytesPerRecord));
        std::fflush(stdout);
    };
    timed("read, sort by name, fill and show the window", [&] { FillRecordsDisplay(-1); });
    for (int key : {2, 3, 4}) {
        timed("re-sort by key " + std::to_string(key), [&] { d.optSort_Click(key); });
    }
    timed("re-sort decreasing", [&] { d.optSortDir_Click(2); });
    std::printf("lines shown: %d (target %d) %s\n", d.lstRecords->ListCount(), n, Mark(d.lstRecords->ListCount() == n));
    PrintMissedTargets();
    return gMissedTargets;
}
