// Printing the records of every student to a PDF file, at 100,000 and at
// 1,000,000 records (about 2,400 and 24,000 pages), each size in a process
// of its own: the time from the click on OK to the finished file (and the
// processor time, which the load of a shared machine does not stretch), the
// peak resident memory of the printout above the program before it, and the
// peak of the page production above its first page. Pages go out as they
// are made, so the memory follows the records read, not the pages: the two
// sizes show it. Target: 1,000,000
// records in under 2 minutes. Run by hand: ./run.sh bench, or
//   build/bench_printing [records]
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/targets.h"
#include "lessons/course_lessons.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "records/files.h"
#include "records/printing.h"
#include "records/state.h"
#include "runner/app.h"
#include "runner/course.h"

namespace {

constexpr double kTargetSeconds = 120;
constexpr int kTargetRecords = 1000000;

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

// Processor time of this process so far, in seconds.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Each size in a process of its own.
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
    {
        std::string students;
        for (int s = 1; s <= 99; ++s) students += MakeStudentRecord("Student " + std::to_string(100 - s), s);
        QFile f(dir.path() + "/STUDENTS.DAT");
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(students.data(), qint64(students.size())) != qint64(students.size()))
            return 1;
    }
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
    const QString pdf = dir.path() + "/printout.pdf";
    plat::setPrinterOutputFile(pdf);
    std::printf("platform: %s\n%d records\n", qPrintable(QGuiApplication::platformName()), n);
    std::fflush(stdout);

    // "Turn printer on, then click OK": the clock starts at the click. When
    // the progress window first shows, the records are read and the printer
    // is open: what the pages add to the memory is measured from there.
    std::int64_t t0 = 0;
    double cpu0 = 0;
    double atFirstPage = 0;
    double peakBefore = 0;  // the peak up to the first page
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            t0 = plat::monotonicNs();
            cpu0 = cpuSeconds();
            box->done(QMessageBox::Ok);
        } else if (qobject_cast<QProgressDialog*>(w) && atFirstPage == 0) {
            atFirstPage = statusBytes("VmRSS");
            peakBefore = statusBytes("VmHWM");
            resetPeak();
        }
    });
    answer.start(5);
    const double before = statusBytes("VmRSS");
    resetPeak();
    PrintStudentRecords(-1);
    const double seconds = double(plat::monotonicNs() - t0) / 1e9;
    const double cpu = cpuSeconds() - cpu0;
    const double pagesPeak = statusBytes("VmHWM");
    const double peak = std::max(peakBefore, pagesPeak);
    const int pages = plat::printer().lastJobPages();
    std::printf("%d pages, %.1f MB of PDF\n", pages, double(QFile(pdf).size()) / 1e6);
    if (n >= kTargetRecords)
        std::printf("print time %8.1f s, processor %.1f s (target < %.0f s) %s\n", seconds, cpu, kTargetSeconds,
                    Mark(pages > 0 && seconds < kTargetSeconds));
    else
        std::printf("print time %8.1f s, processor %.1f s\n", seconds, cpu);
    std::printf("peak resident %.1f MB, %.1f MB above the program before it (%.0f bytes a record)\n", peak / 1e6,
                (peak - before) / 1e6, (peak - before) / n);
    std::printf("pages produced: peak %.1f MB above the first page (records read, printer open)\n",
                (pagesPeak - atFirstPage) / 1e6);
    PrintMissedTargets();
    return gMissedTargets;
}
