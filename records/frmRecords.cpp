/*
 * Runs the records-management window. It shows a student list read from the student file, three
 * buttons for all students and three for the selected one (display, print, erase), and options
 * that set the test passing percent. showModal loads the window inside an UnreadableRecordsOnce
 * scope and then runs it modally. The buttons call the shared display, printing and erasing
 * routines, passing -1 for all students when displaying or printing, or else the number read from
 * the selected entry's key. A percent option writes gTestPassPercent and updates the menu's label
 * at once.
 */
#include "records/frmRecords.h"

#include <QApplication>
#include <QGroupBox>

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/units.h"
#include "platform/shownname.h"
#include "records/display.h"
#include "records/erase.h"
#include "records/files.h"
#include "records/frmDisplay.h"
#include "records/printing.h"
#include "records/state.h"
#include "runner/frmMenu.h"

namespace {

// Option button i maps to kPercents[i]; e.g. option 3 is 70 %. Entry 0 is not used by any option.
constexpr int kPercents[6] = {0, 60, 70, 80, 90, 100};

// The menu's label of the passing percent, wherever the menu is.
void showPercentOnMenu() {
    // Every top-level window is searched, so the label changes on whichever window holds it; if
    // none holds it, nothing changes.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = w->findChild<QLabel*>("lblTestPassPercent")) plat::setCaption(l, TestPassPercentCaption());
}

}  // namespace

frmRecords::frmRecords(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint);
    plat::setCaption(this, "Managing Student Records");
    setFixedSize(plat::twipsToPixels(9600), plat::twipsToPixels(7800));

    auto* title = new QLabel(this);
    plat::setTwipsGeometry(title, 240, 120, 4200, 300);
    plat::setFont(title, {"MS Sans Serif", 8.25, true});
    plat::setCaption(title, "Student List");

    lstStudents = new plat::ListBox(this, true, 21);
    lstStudents->setShownText([](const std::string& e) { return plat::ShownName(NameField(e)); });
    plat::setTwipsGeometry(lstStudents, 240, 420, 4200, 4800);
    plat::setFont(lstStudents, {"Courier New", 12, true});
    connect(lstStudents, &plat::ListBox::Click, this, [this] { lstStudents_Click(); });

    static const char* const all[4] = {"", "&Display Records for All Students", "&Print Records for All Students",
                                       "&Erase Records for All Students"};
    static const char* const sel[4] = {"", "D&isplay Records for Selected Student",
                                       "Pri&nt Records for Selected Student", "Er&ase Records for Selected Student"};
    // The button and caption arrays are used from index 1 to 3. Rows are 600 twips apart, and the
    // selected-student rows start at 2340.
    for (int i = 1; i <= 3; ++i) {
        auto*& a = cmdAll[size_t(i)];
        a = new QPushButton(this);
        plat::setCaption(a, all[i]);
        plat::setTwipsGeometry(a, 4680, 420 + (i - 1) * 600, 4680, 495);
        a->setAutoDefault(false);
        connect(a, &QPushButton::clicked, this, [this, i] { cmdAll_Click(i); });
        auto*& s = cmdSelected[size_t(i)];
        s = new QPushButton(this);
        plat::setCaption(s, sel[i]);
        plat::setTwipsGeometry(s, 4680, 2340 + (i - 1) * 600, 4680, 495);
        s->setAutoDefault(false);
        connect(s, &QPushButton::clicked, this, [this, i] { cmdSelected_Click(i); });
    }

    auto* frame = new QGroupBox(this);
    plat::setCaption(frame, "Test Passing Percent");
    plat::setTwipsGeometry(frame, 240, 5400, 9120, 720);
    for (int i = 1; i <= 5; ++i) {
        auto*& o = optTestPassingPercent[size_t(i)];
        o = new QRadioButton(frame);
        plat::setCaption(o, std::to_string(kPercents[i]) + " %");
        plat::setTwipsGeometry(o, 240 + (i - 1) * 1700, 300, 1400, 300);
        connect(o, &QRadioButton::clicked, this, [this, i] { optTestPassingPercent_Click(i); });
    }

    cmdMenu = new QPushButton(this);
    plat::setCaption(cmdMenu, "&Return to Menu");
    plat::setTwipsGeometry(cmdMenu, 3900, 6600, 1800, 495);
    cmdMenu->setAutoDefault(false);
    connect(cmdMenu, &QPushButton::clicked, this, [this] { cmdMenu_Click(); });
}

void frmRecords::Form_Load() {
    CenterForm(this);
    UpdateStudentList();
    // The selected-student buttons stay off until a student is clicked, because they read the
    // selected row.
    SetButtonStates(1, 1, 1, 0, 0, 0);
    // Sorting is reset to key 1 and direction 1 each time the window loads.
    gSortKey = 1;
    gSortDirection = 1;
    // The option of the percent in force; the percent is left as it is.
    for (int i = 1; i <= 5; ++i)
        if (kPercents[i] == gTestPassPercent) optTestPassingPercent[size_t(i)]->setChecked(true);
}

void frmRecords::showModal() {
    UnreadableRecordsOnce once;  // each file's unreadable records told once while the window is open
    Form_Load();
    exec();
}

void frmRecords::UpdateStudentList() {
    lstStudents->Clear();
    const SoundRecords students = ReadSoundRecordsOrEnd(kStudentsFile, kStudentRecordLength, IsSoundStudentRecord);
    for (const std::string& r : students.records)
        lstStudents->AddItem(ListEntry(NameField(r), PadRight(std::string_view(r).substr(21), 2)));
    ShowNamesApart(lstStudents);
    lstStudents->setListIndex(-1);
    // Unreadable records are reported after the list is filled, through the once-per-window
    // report.
    TellUnreadableRecords({{kStudentsFile, students.unreadable}});
}

void frmRecords::SetButtonStates(int a1, int a2, int a3, int s1, int s2, int s3) {
    const int v[6] = {a1, a2, a3, s1, s2, s3};
    for (int i = 0; i < 6; ++i) {
        // A value of 0 disables a button, 1 enables it, and any other value leaves it as it is.
        // Positions 0-2 map to cmdAll[1..3] and positions 3-5 to cmdSelected[1..3]; e.g. position
        // 4 is cmdSelected[2].
        QPushButton* b = i < 3 ? cmdAll[size_t(i + 1)] : cmdSelected[size_t(i - 2)];
        if (v[i] == 0) b->setEnabled(false);
        if (v[i] == 1) b->setEnabled(true);
    }
}

void frmRecords::lstStudents_Click() {
    // A click that selects a row turns on all six buttons; nothing here turns them off again.
    if (lstStudents->ListIndex() >= 0) SetButtonStates(1, 1, 1, 1, 1, 1);
}

void frmRecords::cmdAll_Click(int index) {
    switch (index) {
        case 1: DisplayAll(); break;
        case 2: PrintAll(); break;
        case 3: EraseAll(); break;
        default: break;
    }
}

void frmRecords::cmdSelected_Click(int index) {
    switch (index) {
        case 1: DisplayRecords(); break;
        case 2: PrintRecords(); break;
        case 3: EraseRecords(); break;
        default: break;
    }
}

void frmRecords::optTestPassingPercent_Click(int index) {
    if (index < 1 || index > 5) return;
    gTestPassPercent = kPercents[index];
    showPercentOnMenu();
}

void frmRecords::cmdMenu_Click() { done(QDialog::Accepted); }

int frmRecords::SelectedStudentNumber() const {
    // This needs a selected row; the selected-student buttons that call it are enabled only after
    // one is picked.
    const std::string e = lstStudents->List(lstStudents->ListIndex());
    return LeadingNumber(ListEntryKey(e, 21));
}

std::string frmRecords::SelectedStudentName() const {
    return TrimTrailingBlanks(plat::ShownName(NameField(lstStudents->List(lstStudents->ListIndex()))));
}

void frmRecords::DisplayAll() {
    // The display window is made before FillRecordsDisplay runs; when no records are shown, it is
    // destroyed without appearing.
    frmDisplay d(this);
    FillRecordsDisplay(-1);
    if (gRecordsShown <= 0) return;
    plat::setCaption(&d, "STUDENT RECORDS: All Students");
    d.showModal();
}

void frmRecords::DisplayRecords() {
    frmDisplay d(this);
    // A single student's records always start sorted by key 1.
    gSortKey = 1;
    FillRecordsDisplay(SelectedStudentNumber());
    if (gRecordsShown <= 0) return;
    plat::setCaption(&d, "STUDENT RECORDS: " + SelectedStudentName());
    d.showModal();
}

void frmRecords::PrintAll() { PrintStudentRecords(-1); }
void frmRecords::PrintRecords() { PrintStudentRecords(SelectedStudentNumber()); }

void frmRecords::EraseAll() {
    // Only a Yes answer erases. The all-students erase passes 0 and 2, while the selected-student
    // erase passes the student's number and 1.
    if (plat::MsgBox("Are you sure you want to erase the records for ALL students?",
                     plat::vbYesNo + plat::vbExclamation, std::string()) == plat::vbYes)
        EraseStudentRecords(0, 2);
}

void frmRecords::EraseRecords() {
    if (plat::MsgBox("Are you sure you want to erase this student's records?\r\n\r\n" + SelectedStudentName(),
                     plat::vbYesNo + plat::vbExclamation, std::string()) == plat::vbYes)
        EraseStudentRecords(SelectedStudentNumber(), 1);
}

void ShowRecords(QWidget* parent) {
    // With no parent given, the active window becomes the parent.
    frmRecords f(parent ? parent : QApplication::activeWindow());
    f.showModal();
}
