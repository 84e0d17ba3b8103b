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

// A figure of /proc/self/status in bytes ("VmRSS", "VmHWM").
double statusBytes(const char* field) {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(QByteArray(field) + ":"))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ')[0].toDouble() * 1024;
    return 0;
}
// The peak resident memory starts again from what is resident now.
void resetPeak() {
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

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

// Each size in a process of its own, so that each starts from an empty window.
int runSizes(const char* self) {
    int failed = 0;
    for (const char* n : {"100000", "1000000"}) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QString::fromLocal8Bit(self), {n});
        if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) return 1;
        failed += p.exitCode();
    }
    std::printf("%d of the targets missed at both sizes\n", failed);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return runSizes(argv[0]);
    QApplication app(argc, argv);
    const std::string fonts = InitToolkit();
    if (!fonts.empty()) std::fprintf(stderr, "%s\n", fonts.c_str());
    const int n = std::atoi(argv[1]);
    AttachCourseLessons();
    InitPackageData();
    QTemporaryDir dir;
    gDataPath = dir.path().toStdString() + "/";
    std::string students;
    for (int s = 1; s <= 99; ++s) students += MakeStudentRecord("Student " + std::to_string(100 - s), s);
    if (!writeFile(dir.path() + "/STUDENTS.DAT", students)) return 1;
    {
        QFile f(dir.path() + "/RECORDS.DAT");
        if (!f.open(QIODevice::WriteOnly)) return 1;
        std::string records;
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
            if (records.size() >= (1 << 20) || i + 1 == n) {
                if (f.write(records.data(), qint64(records.size())) != qint64(records.size())) return 1;
                records.clear();
            }
        }
    }

    std::printf("platform: %s\n%d records\n", qPrintable(QGuiApplication::platformName()), n);
    frmDisplay d;
    PaintWatch watch;
    d.lstRecords->viewport()->installEventFilter(&watch);
    // The empty window, shown and painted: the memory the records add to.
    d.Form_Load();
    d.show();
    for (const auto t0 = plat::monotonicNs(); !watch.painted && plat::monotonicNs() - t0 < 10'000'000'000LL;)
        plat::waitForEventOrDeadline(t0 + 10'000'000'000LL);
    const double empty = statusBytes("VmRSS");
    const QString linesFile = dir.path() + "/shown.txt";
    // The step, then the event loop until the list has painted.
    auto timed = [&](const std::string& what, auto&& step) {
        resetPeak();
        watch.painted = false;
        const auto t0 = plat::monotonicNs();
        step();
        while (!watch.painted && plat::monotonicNs() - t0 < 600'000'000'000LL)
            plat::waitForEventOrDeadline(t0 + 600'000'000'000LL);
        const double ms = double(plat::monotonicNs() - t0) / 1e6;
        const double perRecord = (statusBytes("VmHWM") - empty) / n;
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
