/*
 * Runs the single-user login. The student file is read into gStudentEntries and shown in
 * lstStudents, and a click on a real name enables Login, which sets the logged-in globals and
 * accepts the dialog. Form_Load must run before exec: it reports unreadable records and sends a
 * first run with no students through the welcome and student-editing windows. It then reads the
 * file again so that students added there appear. Skip, Esc and the ignored close request all end
 * in cmdSkip_Click, which turns record keeping off.
 */
#include "records/frmLogin.h"

#include <QCloseEvent>

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/units.h"
#include "platform/msgbox.h"
#include "platform/programend.h"
#include "platform/shownname.h"
#include "records/display.h"
#include "records/files.h"
#include "records/frmStudents.h"
#include "records/names.h"
#include "records/state.h"
#include "windows/frmLogo.h"
#include "windows/frmWelcome.h"

namespace {
// The students of the student file; a file that cannot be read, or one
// with more students than student numbers, ends the program.
SoundRecords readStudentFile() {
    SoundRecords students = ReadSoundRecordsOrEnd(kStudentsFile, kStudentRecordLength, IsSoundStudentRecord);
    // A file with more students than kMaxStudents ends the program with a read-failure message
    // instead of returning part of the list.
    if (students.records.size() > size_t(kMaxStudents))
        plat::endProgram(ReadFailureMessage(kStudentsFile, {plat::RecordStatus::Failed,
                                                            "It holds " + std::to_string(students.records.size()) +
                                                                " students; the most it can hold is 99."}));
    return students;
}
}  // namespace

frmLogin::frmLogin(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
    plat::setCaption(this, "Student Login");
    setFixedSize(plat::twipsToPixels(6000), plat::twipsToPixels(5400));

    picInstructions = new QWidget(this);
    plat::setTwipsGeometry(picInstructions, 240, 240, 5520, 855);
    plat::setBackColor(picInstructions, plat::colors::PaleGreen);
    lblInstructions = new QLabel(picInstructions);
    plat::setTwipsGeometry(lblInstructions, 120, 60, 5280, 735);
    plat::setFont(lblInstructions, {"MS Sans Serif", 9.75, true});
    lblInstructions->setWordWrap(true);
    plat::setCaption(lblInstructions,
                     "In order to keep records for a student, select the student's name and click \"Login\".");

    lstStudents = new plat::ListBox(this, true, 21);
    plat::setTwipsGeometry(lstStudents, 240, 1320, 5520, 3060);
    plat::setFont(lstStudents, {"Courier New", 12, true});
    lstStudents->setShownText([](const std::string& e) { return plat::ShownName(NameField(e)); });
    connect(lstStudents, &plat::ListBox::Click, this, [this] { lstStudents_Click(); });

    cmdLogin = new QPushButton(this);
    plat::setTwipsGeometry(cmdLogin, 1080, 4620, 1695, 495);
    plat::setCaption(cmdLogin, "&Login");
    cmdLogin->setEnabled(false);
    cmdLogin->setDefault(true);
    connect(cmdLogin, &QPushButton::clicked, this, [this] { cmdLogin_Click(); });

    cmdSkip = new QPushButton(this);
    plat::setTwipsGeometry(cmdSkip, 3225, 4620, 1695, 495);
    plat::setCaption(cmdSkip, "&Skip Login");
    cmdSkip->setAutoDefault(false);
    connect(cmdSkip, &QPushButton::clicked, this, [this] { cmdSkip_Click(); });
}

void frmLogin::Form_Load() {
    CenterForm(this);
    // This first read only counts the students and reports unreadable records; ReadStudents reads
    // the file again afterwards and makes no second report.
    const SoundRecords students = readStudentFile();
    if (students.unreadable > 0)
        plat::MsgBox(UnreadableRecordsMessage(kStudentsFile, students.unreadable), plat::vbExclamation);
    studentCount_ = int(students.records.size());
    // With no students, the welcome window is shown and destroyed in its own scope before the
    // student editor opens.
    if (studentCount_ <= 0) {
        {
            frmWelcome welcome(this);
            welcome.showModal();
        }
        frmStudents students(this);
        students.showModal();
    }
    ReadStudents();
    FillStudentList();
}

void frmLogin::ReadStudents() {
    gStudentEntries.clear();
    for (const std::string& r : readStudentFile().records) {
        // Each entry is the name field keyed by the two characters at offset 21, the student
        // number that cmdLogin_Click reads back.
        gStudentEntries.push_back(ListEntry(NameField(r), r.substr(21, 2)));
    }
    studentCount_ = int(gStudentEntries.size());
}

void frmLogin::FillStudentList() {
    lstStudents->Clear();
    for (const std::string& e : gStudentEntries) lstStudents->AddItem(e);
    ShowNamesApart(lstStudents);
    // No row starts selected, so Login stays disabled until lstStudents_Click sees a name that
    // shows something.
    lstStudents->setListIndex(-1);
}

void frmLogin::lstStudents_Click() {
    const int i = lstStudents->ListIndex();
    if (i < 0) return;
    const std::string entry = lstStudents->List(i);
    cmdLogin->setEnabled(!BlankStudentName(NameField(entry)));  // a name that shows nothing is no one's
}

void frmLogin::cmdLogin_Click() {
    const int i = lstStudents->ListIndex();
    // Login is the default button, so Enter can reach here with nothing picked.
    if (i < 0) {
        plat::MsgBox("Be sure to select a student before clicking the LOGIN button", plat::vbExclamation,
                     "Login Warning");
        return;
    }
    const std::string entry = lstStudents->List(i);
    // A single-user login always files the student under the class "Non-Network", number 99.
    gClassName = "Non-Network";
    gClassNum = 99;
    gStudentName = NameField(entry);
    // The key after the 21-character name begins with the two-digit student number.
    gStudentNum = LeadingNumber(ListEntryKey(entry, 21));
    accept();
}

void frmLogin::cmdSkip_Click() {
    // Only record keeping is turned off; the student and class globals are left as they were.
    gRecordKeepingEnabled = 0;
    done(QDialog::Rejected);
}

void frmLogin::closeEvent(QCloseEvent* e) { e->ignore(); }  // no control box: Login or Skip only

void ShowLogin(QWidget* parent) {
    // The splash comes first; the login window is made once it closes.
    {
        // The splash is destroyed at the end of this scope, before the login window exists.
        frmLogo logo(parent);
        logo.showModal();
    }
    frmLogin login(parent);
    // Form_Load runs before exec, so a program-ending read or the first-run windows happen before
    // the login appears.
    login.Form_Load();
    login.exec();
}
