/*
 * Shows the results of the current session, one row per record in gSessionRecords, and prints them
 * on landscape pages with a header on each. Opening the window runs Form_Load, then the show event
 * calls FillSessionDisplay. That method rebuilds the shared gRecordLines from the session entries
 * and formats each line into fixed columns. Each formatted row keeps a title at character 100 for
 * the printout; the list shows only what comes before it, and the full rows stay in printEntries_
 * for cmdPrint_Click.
 */
#include "records/frmDisplaySession.h"

#include <QApplication>
#include <QDate>
#include <array>

#include "engine/text/helpers.h"
#include "platform/authoring.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/units.h"
#include "platform/shownname.h"
#include "records/display.h"
#include "records/files.h"
#include "records/frmDisplay.h"
#include "records/printing.h"
#include "records/state.h"
#include "runner/course.h"

namespace {

// Each row of the list carries its title, out of sight, for the printout.
constexpr size_t kTitleColumn = 100, kTitleWidth = 40;
// Where a row's columns start (from 0): the title, the activity, the
// problems attempted, the correct answers and the percent.
constexpr size_t kActivityAt = kRecordTitleWidth + 2, kAttemptedAt = kActivityAt + 13, kCorrectAt = kAttemptedAt + 8,
                 kPercentAt = kCorrectAt + 9;
// The headings over them (characters from 1).
constexpr std::array<HeadingColumn, 5> kSessionColumns{{
    {"Lesson", 1, int(kRecordTitleWidth), true},
    {"Activity", int(kActivityAt) + 1, int(kActivityAt) + 11, true},
    {"# of Probs Attempted", int(kAttemptedAt) + 1, int(kAttemptedAt) + 3, false},
    {"# of Correct Answers", int(kCorrectAt) + 1, int(kCorrectAt) + 4, false},
    {" Percent Correct", int(kPercentAt) + 1, int(kPercentAt) + 4, false},
}};

// Today's date as two-digit month, day and year, used in the Date label and the page header.
std::string today() { return plat::today().toString("MM/dd/yy").toStdString(); }

std::string sessionTitle(const RecordLineFields& f) {
    // A unit record ("U") whose code starts with B or C is titled by its unit; a unit number
    // outside 0 to kMaxUnits gets the "Unit n: " prefix with no title after it.
    if (f.kind == "U" && !f.code.empty() && (f.code[0] == 'B' || f.code[0] == 'C'))
        return "Unit " + std::to_string(f.unit) + ": " +
               (f.unit >= 0 && f.unit <= kMaxUnits ? gUnitTitles[size_t(f.unit)] : std::string());
    return RecordLineTitle(f);
}

}  // namespace

std::string FormatSessionLine(const std::string& line) {
    const RecordLineFields f = ParseRecordLine(line);
    const std::string title = sessionTitle(f);
    // The title is padded to kRecordTitleWidth, followed by two blanks and the activity in 11
    // characters, then two more blanks. Next come the attempted count in 3, the correct count in 4
    // and the percent in 4, each right-aligned with 5 blanks between. With a title width of 40,
    // these fields start at 0, 42, 55, 63 and 72.
    std::string s = PadRight(title, kRecordTitleWidth) + "  " + PadRight(ActivityName(f.kind), 11) + "  " +
                    RightAligned(f.attempted, 3) + std::string(5, ' ') + RightAligned(f.correct, 4) +
                    std::string(5, ' ') + RightAligned(RecordPercent(f.attempted, f.correct), 4);
    // The title, padded to 40 characters, is placed at character 100 of the row.
    return ListEntryAt(s, PadRight(title, kTitleWidth), kTitleColumn);
}

frmDisplaySession::frmDisplaySession(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setFixedSize(plat::twipsToPixels(11400), plat::twipsToPixels(7800));

    auto label = [this](const std::string& text, int x, int y, int w, int h, double size) {
        auto* l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        plat::setTwipsGeometry(l, x, y, w, h);
        plat::setFont(l, {"MS Sans Serif", size, true});
        plat::setCaption(l, text);
        return l;
    };
    label("Session Results", 240, 120, 10920, 400, 12)->setAlignment(Qt::AlignHCenter);
    label("Student:", 240, 600, 900, 300, 8.25);
    lblStudentName2 = label("", 1200, 600, 4000, 300, 8.25);
    label("Date:", 6000, 600, 700, 300, 8.25);
    lblDate2 = label("", 6720, 600, 1600, 300, 8.25);
    MakeColumnHeadings(this, lblHeading, kSessionColumns);

    lstRecords = new plat::ListBox(this);
    plat::setTwipsGeometry(lstRecords, 240, 1560, 10920, 5100);
    plat::setFont(lstRecords, {"Courier New", 12, true});
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstRecords->setUniformItemSizes(true);

    cmdPrint = new QPushButton(this);
    plat::setCaption(cmdPrint, "Print");
    plat::setTwipsGeometry(cmdPrint, 3600, 6900, 1695, 495);
    cmdPrint->setAutoDefault(false);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    cmdOK = new QPushButton(this);
    plat::setCaption(cmdOK, "Close");
    plat::setTwipsGeometry(cmdOK, 6000, 6900, 1695, 495);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmDisplaySession::Form_Load() {
    plat::setCaption(this, "Tessivar");
    CenterForm(this);
    PlaceColumnHeadings(lstRecords, lblHeading, kSessionColumns, plat::twipsToPixels(1020));
    plat::setCaption(lblStudentName2, plat::ShownName(gStudentName));
    plat::setCaption(lblDate2, today());
}

void frmDisplaySession::Form_Activate() { FillSessionDisplay(); }

// Form_Activate runs on every show, after the base class has handled the event, so the list is
// refilled each time the window appears.
void frmDisplaySession::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Form_Activate();
}

void frmDisplaySession::FillSessionDisplay() {
    // gRecordLines is shared with the records display, so filling this window replaces whatever
    // lines that display had collected.
    gRecordLines.clearLines();
    for (const std::string& entry : gSessionRecords) {
        std::string line = MakeRecordLine(std::string_view(entry).substr(0, kLessonRecordLength), std::string());
        line.replace(21, 6, std::string(6, ' '));  // no date either
        gRecordLines.addLine(line);
    }
    gRecordsShown = int(gRecordLines.lineCount());
    lstRecords->Clear();
    printEntries_.clear();
    if (gRecordLines.lineCount() == 0) {
        // With no records, the list holds a placeholder row and printEntries_ stays empty, so a
        // printout has only its header and column heading.
        lstRecords->AddItem("No records found");
        return;
    }
    // The list shows the columns under the headings; the longer title the
    // printout uses stays with the entry, out of the list, so that nothing
    // can be scrolled into sight beside the columns.
    for (size_t i = 0; i < gRecordLines.lineCount(); ++i) {
        printEntries_.push_back(FormatSessionLine(std::string(gRecordLines[i])));
        std::string shown = printEntries_.back().substr(0, kTitleColumn);
        // Trailing blanks are dropped; an all-blank row becomes empty because npos + 1 wraps to 0.
        shown.erase(shown.find_last_not_of(' ') + 1);
        lstRecords->AddItem(shown);
    }
}

void frmDisplaySession::cmdOK_Click() { done(QDialog::Accepted); }

void frmDisplaySession::SetPrinterParameters(double fSiz) {
    plat::Printer& p = plat::printer();
    p.font = plat::FontSpec{"Courier New", fSiz, false};
    // Portrait and landscape pages are scaled in inches, 8.5 by 11 or 11 by 8.5, with the page
    // label at 6 or 8 inches across.
    if (p.orientation() == plat::kPortrait) {
        pageLabelCol_ = 6;
        p.setScale(0, 0, 8.5, 11);
    } else if (p.orientation() == plat::kLandscape) {
        pageLabelCol_ = 8;
        p.setScale(0, 0, 11, 8.5);
    } else {
        plat::authoringError("Stop Point 022", "frmDisplaySession");
    }
    // The bottom margin sits half an inch above the page end, at 8 inches in landscape; pageCount_
    // restarts so the next HandleNewPage does not eject a page.
    bottom_ = p.scaleHeight() - 0.5;
    top_ = 0.5;
    left_ = 0.4;
    pageCount_ = 0;
}

void frmDisplaySession::HandleNewPage() {
    plat::Printer& p = plat::printer();
    ++pageCount_;
    if (pageCount_ > 1) p.newPage();
    const std::string name = TrimBlanks(plat::ShownName(gStudentName));
    p.currentX = left_;
    p.currentY = top_;
    // An empty trimmed name leaves only the date after the title.
    p.print(std::string("Tessivar") + " - Session Records - " + (name.empty() ? today() : name + " - " + today()),
            true);
    p.currentX = pageLabelCol_;
    p.currentY = top_;
    p.print("             Page " + std::to_string(p.page()));
}

void frmDisplaySession::cmdPrint_Click() {
    plat::MsgBox("Turn printer on, then click OK", plat::vbOKOnly, std::string("Printing Student Records"));
    plat::Printer& p = plat::printer();
    auto atLeft = [&](const std::string& text) {
        p.currentX = left_;
        p.print(text);
    };
    auto heading = [&] {
        atLeft("");
        atLeft("                 Lesson                     Activity      Attempted     Correct      Pct Correct");
        atLeft("----------------------------------------  ------------  ------------  ------------  ------------");
    };
    // Landscape is set before SetPrinterParameters, which reads the orientation to choose the
    // scale and page-label column; it is reset to portrait after the job.
    p.setOrientation(plat::kLandscape);
    SetPrinterParameters(12);
    HandleNewPage();
    heading();
    const int n = int(printEntries_.size());
    for (int i = 0; i < n; ++i) {
        // Padding to kTitleColumn + kTitleWidth characters gives a short entry the length that the
        // fixed-offset substr calls read from.
        const std::string e = PadRight(printEntries_[size_t(i)], kTitleColumn + kTitleWidth);
        atLeft(TrimBlanks(std::string(ListEntryKeyAt(e, kTitleColumn)) + "  " + e.substr(kActivityAt, 11) +
                          std::string(12, ' ') + e.substr(kAttemptedAt, 3) + std::string(10, ' ') +
                          e.substr(kCorrectAt, 4) + std::string(10, ' ') + e.substr(kPercentAt, 4)));
        // A new page with its heading is started only when more rows remain, so no blank page
        // follows the last row.
        if (p.currentY >= bottom_ && i + 1 < n) {
            HandleNewPage();
            heading();
        }
    }
    EndPrintJob();
    p.setOrientation(plat::kPortrait);
}

void frmDisplaySession::showModal() {
    Form_Load();
    exec();
}

void ShowDisplaySession(QWidget* parent) {
    frmDisplaySession f(parent ? parent : QApplication::activeWindow());
    // With no parent given, the active window becomes the parent of the modal dialog.
    f.showModal();
}
