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

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/process_figures.h"
#include "bench/records_fixture.h"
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
            cpu0 = procfig::cpuSeconds();
            box->done(QMessageBox::Ok);
        } else if (qobject_cast<QProgressDialog*>(w) && atFirstPage == 0) {
            atFirstPage = procfig::statusBytes("VmRSS");
            peakBefore = procfig::statusBytes("VmHWM");
            procfig::resetPeak();
        }
    });
    answer.start(5);
    const double before = procfig::statusBytes("VmRSS");
    procfig::resetPeak();
    PrintStudentRecords(-1);
    const double seconds = double(plat::monotonicNs() - t0) / 1e9;
    const double cpu = procfig::cpuSeconds() - cpu0;
    const double pagesPeak = procfig::statusBytes("VmHWM");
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
