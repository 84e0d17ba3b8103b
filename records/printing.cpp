#include "records/printing.h"

#include <QApplication>
#include <QFontMetrics>
#include <QProgressDialog>

#include "engine/text/helpers.h"
#include "platform/authoring.h"
#include "platform/clock.h"
#include "platform/eventpump.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/shownname.h"
#include "records/display.h"
#include "records/files.h"
#include "records/state.h"

namespace {

void printAtLeft(const std::string& text) {
    plat::Printer& p = plat::printer();
    p.currentX = gPrintLeft;
    p.print(text);
}

void printHeading(const std::string& name) {
    printAtLeft("STUDENT RECORDS: " + TrimBlanks(plat::ShownName(name)) + std::string(10, ' ') +
                "Test Passing Grade: " + PercentText(gTestPassPercent));
    printAtLeft("");
    printAtLeft(std::string(77, ' ') + "#     #     %   Practice  Pass     # ");
    printAtLeft(
        "       Name        Date                Lesson                    Activity   Att   Cor   Cor    Grade   "
        "Test?  Mins");
    printAtLeft(
        "----------------  ------  ------------------------------------  ----------- ---  ----  ----  --------  "
        "-----  ----");
}

}  // namespace

void SetupPrinter(double fontSize) {
    plat::Printer& p = plat::printer();
    p.font = plat::FontSpec{"Courier New", fontSize, false};
    if (p.orientation() == plat::kPortrait) {
        gPrintPageLabelCol = 6;
        p.setScale(0, 0, 8.5, 11);
    } else if (p.orientation() == plat::kLandscape) {
        gPrintPageLabelCol = 9;
        p.setScale(0, 0, 11, 8.5);
    } else {
        plat::authoringError("Stop Point 022", "SetupPrinter");
    }
    gPrintBottom = p.scaleHeight() - 0.5;
    gPrintTop = 0.5;
    gPrintLeft = 0.5;
    gPrintPageCount = 0;
}

void NewPrintPage() {
    plat::Printer& p = plat::printer();
    ++gPrintPageCount;
    if (gPrintPageCount > 1) p.newPage();
    p.currentX = gPrintLeft;
    p.currentY = gPrintTop;
    p.print(ProductTitle(kProductCode), true);
    p.currentX = gPrintPageLabelCol;
    p.currentY = gPrintTop;
    p.print("          Page " + std::to_string(p.page()));
}

std::string FormatPrintLine(const std::string& line) {
    const RecordLineFields f = ParseRecordLine(line);
    const int pct = RecordPercent(f.attempted, f.correct);
    std::string verdict;
    if (f.kind == "T" || f.kind == "U")
        verdict = TestPassed(f.attempted, f.correct) ? "           Yes  " : "           No   ";
    else
        verdict = "    " + PracticeGrade(f.attempted, pct) + std::string(11, ' ');
    return NameColumn(f.name) + "  " + f.mmdd + f.yy + "  " + PadRight(RecordLineTitle(f), kRecordTitleWidth) +
           "  " + PadRight(ActivityName(f.kind), 11) + " " + RightAligned(f.attempted, 3) + "  " +
           RightAligned(f.correct, 4) + "  " + RightAligned(pct, 4) + "  " + verdict + RightAligned(f.minutes, 4);
}

namespace {

// After the printer failed to open or to finish: a printer that is not
// ready or out of paper is asked about (true: try again); any other failure
// is reported with its number. A cancelled print dialog says nothing.
bool askToTryAgain(plat::PrinterError e) {
    if (e == plat::PrinterError::Cancelled) return false;
    std::string prompt;
    if (e == plat::PrinterError::NotReady)
        prompt = "Turn printer on, then click OK to continue.";
    else if (e == plat::PrinterError::OutOfPaper)
        prompt = "Printer is out of paper.\rInsert paper, then click OK to continue";
    if (prompt.empty()) {
        // The number, and the reason in words where it is known.
        const std::string why = plat::printer().errorText();
        plat::MsgBox("Error = " + std::to_string(int(e)) + (why.empty() ? "" : "\r\n\r\n" + why), plat::vbOKOnly);
        return false;
    }
    plat::Beep();
    return plat::MsgBox(prompt, plat::vbOKCancel) == plat::vbOK;
}

}  // namespace

bool BeginPrintJob() {
    plat::Printer& p = plat::printer();
    for (;;) {
        if (p.beginDoc()) return true;
        if (!askToTryAgain(p.error())) {
            p.killDoc();
            return false;
        }
    }
}

bool EndPrintJob() {
    plat::Printer& p = plat::printer();
    for (;;) {
        if (p.endDoc()) return true;
        if (!askToTryAgain(p.error())) {
            p.killDoc();
            return false;
        }
    }
}

void PrintStudentRecords(int studentNo) {
    const std::string name = studentNo == -1 ? std::string("All Students") : StudentNameByNumber(studentNo);
    UnreadableCounts unreadable;
    RecordLineTable lines = CollectRecordLines(studentNo, &unreadable);
    TellUnreadable(unreadable);
    if (lines.lineCount() == 0) {
        plat::MsgBox("No records found.", plat::vbOKOnly);
        return;
    }
    SortRecordLines(lines, gSortDirection);  // the lines are their own keys
    gSortKeys.clear();
    gRecordLines = std::move(lines);

    plat::MsgBox("Turn printer on, then click OK", plat::vbOKOnly, std::string("Printing Student Records"));
    plat::Printer& p = plat::printer();
    p.setOrientation(plat::kLandscape);
    SetupPrinter(10);
    // The printer (and its print dialog) first; then each page goes out as
    // it is made, with the progress shown and the window kept responsive.
    if (!BeginPrintJob()) {
        p.setOrientation(plat::kPortrait);
        return;
    }
    const size_t n = gRecordLines.lineCount();
    QProgressDialog progress(QApplication::activeWindow());
    progress.setWindowTitle("Printing Student Records");
    // Wide enough for a window manager to show the title whole, beside the
    // window's icon and its buttons, each about as wide as the title bar
    // is high.
    QFont titleFont = progress.font();
    titleFont.setBold(true);
    const QFontMetrics titleMetrics(titleFont);
    progress.setMinimumWidth(titleMetrics.horizontalAdvance(progress.windowTitle()) +
                             4 * (titleMetrics.height() + 12));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    progress.setRange(0, int(n));
    // Events every page; the figures a few times a second, which is all
    // anyone can read and keeps their drawing out of the printing time.
    std::int64_t shownAt = 0;
    auto showProgress = [&](size_t done) {
        const std::int64_t now = plat::monotonicNs();
        if (done == 0 || now - shownAt >= 100'000'000) {
            shownAt = now;
            progress.setLabelText(
                QString("Page %1, record %2 of %3").arg(gPrintPageCount).arg(qulonglong(done + 1)).arg(qulonglong(n)));
            progress.setValue(int(done));
        }
        plat::pumpEvents();
        return !progress.wasCanceled();
    };
    progress.show();

    NewPrintPage();
    printHeading(name);
    bool cancelled = !showProgress(0);
    std::string_view previous;  // the name field of the line before: each student's lines a group
    for (size_t i = 0; i < n && !cancelled; ++i) {
        const std::string_view line = gRecordLines[i];
        if (i > 0 && line.substr(0, 21) != previous) printAtLeft(" ");
        previous = line.substr(0, 21);
        printAtLeft(FormatPrintLine(std::string(line)));
        if (p.currentY >= gPrintBottom && i + 1 < n) {
            NewPrintPage();
            printHeading(name);
            cancelled = !showProgress(i + 1);
        }
    }
    progress.close();
    if (cancelled)
        p.killDoc();  // nothing of it is printed
    else
        EndPrintJob();
    p.setOrientation(plat::kPortrait);
}
