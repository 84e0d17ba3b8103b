/*
 * Lists the stored diagnostic test records by student name, and shows, prints or erases their
 * results for the selected student or for every listed student. Each list entry is the name padded
 * to kNameWidth characters followed by the whole record, so the record can be recovered from any
 * entry. A click stores the entry's record in gDiagSelectedRecord and enables the per-student
 * buttons. Display and print pass that record, or "ALL", to ShowDiagnosticResults and
 * PrintDiagnosticResults, which compose one report per record. Every erase ends by rebuilding the
 * list, which clears the selection again.
 */
#include "records/frmDiagnostics.h"

#include <QApplication>

#include "engine/text/helpers.h"
#include "platform/authoring.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/units.h"
#include "platform/shownname.h"
#include "records/diagnostics.h"
#include "records/display.h"
#include "records/files.h"
#include "records/names.h"

namespace {

// The shown part of a results list entry: the longest shown name, every
// character of the name by its code ("<U+00A0>"), so that the entry holds
// the whole name.
constexpr int kNameWidth = kStudentNameLength * 8;

// The record part of a results list entry; it is always a whole record.
std::string recordOfEntry(const std::string& entry) {
    // Splits off what follows the kNameWidth-character name field; a remainder that is not exactly
    // kDiagRecordLength long is reported through plat::authoringError.
    const std::string_view rec = ListEntryKey(entry, kNameWidth);
    if (rec.size() != size_t(kDiagRecordLength))
        plat::authoringError("A diagnostic results entry does not hold a whole record.", "frmDiagnostics");
    return std::string(rec);
}

// Reads the two-character numbers at record offsets 2 and 4, the same fields SelectedClassNumber
// and SelectedStudentNumber read, and turns them into the name shown for the student.
std::string nameOfRecord(const std::string& rec) {
    return plat::ShownName(DiagStudentName(LeadingNumber(std::string_view(rec).substr(2, 2)),
                                           LeadingNumber(std::string_view(rec).substr(4, 2))));
}

// "ALL" yields the record of every list entry in list order; any other string is taken to be a
// record itself and yields just that one.
std::vector<std::string> recordsFor(const std::string& which, const frmDiagnostics& from) {
    std::vector<std::string> out;
    if (which == "ALL") {
        for (int i = 0; i < from.lstStudents->ListCount(); ++i) out.push_back(recordOfEntry(from.lstStudents->List(i)));
    } else {
        out.push_back(which);
    }
    return out;
}

// Printer page state of the diagnostic printout: portrait Letter, one
// unit per inch, half-inch margins.
struct PrintPage {
    double top = 0.5, left = 0.5, bottom = 10.5;
};

// With a scale of 8.5 by 11, positions are in inches; the bottom margin is measured from the
// scaled height, so on this page it comes to 11 - 0.5 = 10.5.
PrintPage setupPrinter(double fontSize) {
    plat::Printer& p = plat::printer();
    p.setOrientation(plat::kPortrait);
    p.font = plat::FontSpec{"Courier New", fontSize, false};
    p.setScale(0, 0, 8.5, 11);
    PrintPage page;
    page.bottom = p.scaleHeight() - 0.5;
    return page;
}

// Starts a new page at the top margin when the next line would pass the bottom margin, and always
// prints at the left margin.
void printLine(const PrintPage& page, const std::string& text) {
    plat::Printer& p = plat::printer();
    if (p.currentY + p.textHeight() > page.bottom) {  // a plan of study longer than the page
        p.newPage();
        p.currentY = page.top;
    }
    p.currentX = page.left;
    p.print(text);
}

void printReport(const PrintPage& page, const std::string& title, const DiagReport& r) {
    plat::Printer& p = plat::printer();
    const std::vector<std::string>& L = r.lines;
    const size_t a = size_t(r.areas);
    p.currentY = page.top;
    printLine(page, title + "                     Page 1 of 2");
    for (size_t i = 2; i <= 32 + a && i <= L.size(); ++i) printLine(page, L[i - 1]);
    p.newPage();
    p.currentY = page.top;
    printLine(page, title + "                     Page 2 of 2");
    for (size_t i = 2; i <= 5 && i <= L.size(); ++i) printLine(page, L[i - 1]);
    for (size_t i = 35 + a; i <= L.size(); ++i) printLine(page, L[i - 1]);
    // Ejects the second page so that the next report begins on a fresh sheet.
    p.newPage();
}

}  // namespace

// --- frmDisplayDiagnostics -----------------------------------------------------

frmDisplayDiagnostics::frmDisplayDiagnostics(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setFixedSize(plat::twipsToPixels(12300), plat::twipsToPixels(9000));

    lblHeading = new QLabel(this);
    lblHeading->setTextFormat(Qt::PlainText);
    plat::setTwipsGeometry(lblHeading, 240, 120, 11820, 435);
    plat::setFont(lblHeading, {"MS Sans Serif", 12, true});
    lblHeading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    lstRecords = new plat::ListBox(this);
    plat::setTwipsGeometry(lstRecords, 240, 600, 11820, 7440);
    plat::setFont(lstRecords, {"Courier New", 9.75, true});
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    cmdOK = new QPushButton(this);
    plat::setTwipsGeometry(cmdOK, 5280, 8220, 1695, 495);
    plat::setCaption(cmdOK, "Close");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmDisplayDiagnostics::Form_Load() { CenterForm(this); }
void frmDisplayDiagnostics::cmdOK_Click() { done(QDialog::Accepted); }
void frmDisplayDiagnostics::showModal() {
    Form_Load();
    exec();
}

// --- frmDiagnostics ----------------------------------------------------------

frmDiagnostics::frmDiagnostics(QWidget* parent) : QDialog(parent) {
    setModal(true);
    plat::setCaption(this, "Managing Diagnostic Test Results");
    setFixedSize(plat::twipsToPixels(11400), plat::twipsToPixels(8400));

    Label1 = new QLabel(this);
    plat::setTwipsGeometry(Label1, 240, 120, 10920, 435);
    plat::setFont(Label1, {"MS Sans Serif", 12, true});
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    plat::setCaption(Label1, "Diagnostic Test Results");

    lstStudents = new plat::ListBox(this, true, kNameWidth);
    plat::setTwipsGeometry(lstStudents, 240, 600, 10920, 4320);
    plat::setFont(lstStudents, {"Courier New", 12, true});
    connect(lstStudents, &plat::ListBox::Click, this, [this] { lstStudents_Click(); });

    static const char* const all[3] = {"Display Diagnostic Test Results for All Students Shown In List",
                                       "Print Diagnostic Test Results for All Students Shown In List",
                                       "Erase Diagnostic Test Results for All Students Shown In List"};
    static const char* const selected[3] = {"Display Diagnostic Test Results for Selected Student",
                                            "Print Diagnostic Test Results for Selected Student",
                                            "Erase Diagnostic Test Results for Selected Student"};
    for (int i = 0; i < 3; ++i) {
        cmdAll[size_t(i)] = new QPushButton(this);
        // Rows step down 600 twips, giving tops of 5100, 5700 and 6300; the "All" buttons form the
        // left column and the selected-student buttons the right.
        plat::setTwipsGeometry(cmdAll[size_t(i)], 240, 5100 + i * 600, 5340, 495);
        plat::setFont(cmdAll[size_t(i)], {"MS Sans Serif", 8.25, true});
        plat::setCaption(cmdAll[size_t(i)], all[i]);
        // Keeps a focused button from becoming the default that Enter presses, so Enter does not
        // start a display, print or erase.
        cmdAll[size_t(i)]->setAutoDefault(false);
        // i is captured by value, so each button passes its own index to the dispatcher.
        connect(cmdAll[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdAll_Click(i); });

        cmdSelected[size_t(i)] = new QPushButton(this);
        plat::setTwipsGeometry(cmdSelected[size_t(i)], 5820, 5100 + i * 600, 5340, 495);
        plat::setFont(cmdSelected[size_t(i)], {"MS Sans Serif", 8.25, true});
        plat::setCaption(cmdSelected[size_t(i)], selected[i]);
        cmdSelected[size_t(i)]->setAutoDefault(false);
        connect(cmdSelected[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSelected_Click(i); });
    }

    cmdMenu = new QPushButton(this);
    plat::setTwipsGeometry(cmdMenu, 4860, 7080, 1695, 495);
    plat::setCaption(cmdMenu, "Return to Menu");
    cmdMenu->setAutoDefault(false);
    connect(cmdMenu, &QPushButton::clicked, this, [this] { cmdMenu_Click(); });
}

void frmDiagnostics::Form_Load() {
    CenterForm(this);
    UpdateStudentList();
}

void frmDiagnostics::showModal() {
    Form_Load();
    exec();
}

// Reads every stored record anew and rebuilds the list from nothing, so it reflects erasures made
// since the window opened.
void frmDiagnostics::UpdateStudentList() {
    lstStudents->Clear();
    std::vector<std::string> records;
    ReadDiagRecords(records);
    for (const std::string& rec : records) {
        gDiagRecordBuffer = rec;
        lstStudents->AddItem(ListEntry(PadRight(nameOfRecord(rec), kNameWidth), rec));
    }
    // Gives ShowNamesApart, for each entry, its padded name field and the number read at record
    // offset 4.
    ShowNamesApart(lstStudents, [](const std::string& entry) {
        return ListedStudent{entry.substr(0, size_t(kNameWidth)), LeadingNumber(recordOfEntry(entry).substr(4, 2))};
    });
    // No entry is selected afterwards, so the three per-student buttons stay disabled until a
    // click; the "All" buttons are enabled only when the list has at least one entry.
    lstStudents->setListIndex(-1);
    const int any = lstStudents->ListCount() > 0 ? 1 : 0;
    SetButtonStates(any, any, any, 0, 0, 0);
}

void frmDiagnostics::lstStudents_Click() {
    const int i = lstStudents->ListIndex();
    if (i < 0) return;
    // The record is kept as text, so display and print use it without reading it back from the
    // list.
    gDiagSelectedRecord = recordOfEntry(lstStudents->List(i));
    SetButtonStates(1, 1, 1, 1, 1, 1);
}

void frmDiagnostics::cmdAll_Click(int index) {
    switch (index) {
        case 0: DisplayDiagnosticDataAll(); break;
        case 1: PrintDiagnosticDataAll(); break;
        case 2: EraseDiagnosticDataAll(); break;
        default: break;
    }
}

void frmDiagnostics::cmdSelected_Click(int index) {
    switch (index) {
        case 0: DisplayDiagnosticData(); break;
        case 1: PrintDiagnosticData(); break;
        case 2: EraseDiagnosticData(); break;
        default: break;
    }
}

void frmDiagnostics::DisplayDiagnosticDataAll() {
    frmDisplayDiagnostics d(this);
    plat::setCaption(&d, "STUDENT DIAGNOSTICS: All Students");
    plat::setCaption(d.lblHeading, "Diagnostic Test Results");
    d.lstRecords->Clear();
    ShowDiagnosticResults("ALL", *this, d);
    d.showModal();
}

void frmDiagnostics::DisplayDiagnosticData() {
    frmDisplayDiagnostics d(this);
    plat::setCaption(&d, "STUDENT DIAGNOSTICS: " + SelectedStudentName());
    plat::setCaption(d.lblHeading, "Diagnostic Test Results");
    d.lstRecords->Clear();
    ShowDiagnosticResults(gDiagSelectedRecord, *this, d);
    d.showModal();
}

void frmDiagnostics::PrintDiagnosticDataAll() { PrintDiagnosticResults("ALL", *this); }
void frmDiagnostics::PrintDiagnosticData() { PrintDiagnosticResults(gDiagSelectedRecord, *this); }

void frmDiagnostics::EraseDiagnosticDataAll() {
    // The records are erased only on Yes, but the list is rebuilt on either answer.
    if (plat::MsgBox("Are you sure you want to erase the Diagnostic Test results for ALL students?",
                     plat::vbYesNo + plat::vbExclamation, std::string()) == plat::vbYes)
        EraseDiagnosticRecords(-1);
    UpdateStudentList();
}

void frmDiagnostics::EraseDiagnosticData() {
    // The name in the question and the numbers passed to EraseDiagnosticRecords all come from the
    // current entry, read before UpdateStudentList clears the list.
    if (plat::MsgBox("Are you sure you want to erase this student's Diagnostic Test results?\r\n\r\n" +
                         SelectedStudentName(),
                     plat::vbYesNo + plat::vbExclamation, std::string()) == plat::vbYes)
        EraseDiagnosticRecords(SelectedStudentNumber(), SelectedClassNumber());
    UpdateStudentList();
}

void frmDiagnostics::SetButtonStates(int a0, int a1, int a2, int s0, int s1, int s2) {
    const int v[6] = {a0, a1, a2, s0, s1, s2};
    for (int i = 0; i < 6; ++i) {
        // Arguments 0 to 2 go to cmdAll, and arguments 3 to 5 go to cmdSelected at index i - 3.
        QPushButton* b = i < 3 ? cmdAll[size_t(i)] : cmdSelected[size_t(i - 3)];
        if (v[i] == 0)
            b->setEnabled(false);
        else if (v[i] == 1)
            b->setEnabled(true);
    }
}

int frmDiagnostics::SelectedStudentNumber() const {
    const std::string e = lstStudents->List(lstStudents->ListIndex());
    const std::string_view rec = ListEntryKey(e, kNameWidth);
    // The student number is the two characters at record offset 4; a record part shorter than 6
    // characters gives 0.
    return rec.size() >= 6 ? LeadingNumber(rec.substr(4, 2)) : 0;
}

int frmDiagnostics::SelectedClassNumber() const {
    const std::string e = lstStudents->List(lstStudents->ListIndex());
    const std::string_view rec = ListEntryKey(e, kNameWidth);
    // The class number comes from record offset 2; a record part shorter than 4 characters gives
    // -1.
    return rec.size() >= 4 ? LeadingNumber(rec.substr(2, 2)) : -1;
}

std::string frmDiagnostics::SelectedStudentName() const {
    return TrimBlanks(lstStudents->List(lstStudents->ListIndex()).substr(0, kNameWidth));
}

void frmDiagnostics::cmdMenu_Click() { done(QDialog::Accepted); }

// --- Reports -----------------------------------------------------------------

void ShowDiagnosticResults(const std::string& which, const frmDiagnostics& from, frmDisplayDiagnostics& to) {
    // first turns false only after a report is composed, so separators stand only between reports
    // that appear. With three records of which the second fails, the list gets report 1, the
    // separator rows, then report 3.
    bool first = true;
    for (const std::string& rec : recordsFor(which, from)) {
        const std::optional<DiagReport> r = ComposeDiagnosticReport(rec, nameOfRecord(rec));
        if (!r) {
            // A record that gives no report is announced and skipped, and the remaining records
            // still run.
            plat::MsgBox(NoReportKindMessage(rec), plat::vbExclamation);
            continue;
        }
        if (!first) {
            to.lstRecords->AddItem(" ");
            to.lstRecords->AddItem(std::string(94, '='));
            to.lstRecords->AddItem(std::string(94, '='));
            to.lstRecords->AddItem(" ");
        }
        first = false;
        for (const std::string& line : r->lines) to.lstRecords->AddItem(line);
    }
}

// The printer is set up once at 11 points, and every report goes into the same print job, which is
// ended only after the loop.
void PrintDiagnosticResults(const std::string& which, const frmDiagnostics& from) {
    const PrintPage page = setupPrinter(11);
    for (const std::string& rec : recordsFor(which, from)) {
        const std::optional<DiagReport> r = ComposeDiagnosticReport(rec, nameOfRecord(rec));
        if (!r) {
            plat::MsgBox(NoReportKindMessage(rec), plat::vbExclamation);
            continue;
        }
        printReport(page, r->lines.front(), *r);
    }
    plat::Printer& p = plat::printer();
    // A failed end of job is reported and the job discarded, except when the failure is a
    // cancellation, which passes silently.
    if (!p.endDoc() && p.error() != plat::PrinterError::Cancelled) {
        plat::MsgBox("The diagnostic test results could not be printed.\r\n\r\n" + p.errorText(), plat::vbExclamation);
        p.killDoc();
    }
}

void ShowDiagnostics(QWidget* parent) {
    // With no parent given, the active window becomes the parent of the modal dialog.
    frmDiagnostics f(parent ? parent : QApplication::activeWindow());
    f.showModal();
}
