/*
 * Runs the network login and its password check. Form_Load fills the class list from the classes
 * file; a class click records the class number and pass percent and reads that class's students
 * into gStudentEntries and the student list. Login takes the selected class and student and runs
 * frmPassword when the stored password field is not blank. It sets the logged-in globals only
 * after that check succeeds. frmPassword filters every key itself, scrambles the typed text with
 * ScrambleString, compares it with the stored field, and overwrites each copy of the entry once
 * checked; gDialogResult carries its answer back.
 */
#include "records/frmNetworkLogin.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "platform/programend.h"
#include "platform/units.h"
#include "platform/shownname.h"
#include "records/display.h"
#include "records/files.h"
#include "records/names.h"
#include "records/state.h"
#include "windows/frmLogo.h"

namespace {

// The most classes, and students of one class, the lists take (two-digit numbers).
constexpr int kMaxListEntries = 99;

// True for an empty string as well, so an empty password field counts as no password.
bool isBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Each character is overwritten with zero before the string is cleared, so the old characters are
// not left in the buffer it keeps.
void wipe(std::string& s) {
    std::fill(s.begin(), s.end(), '\0');
    s.clear();
}

void wipe(QString& s) {
    s.fill(QChar(u'\0'));
    s.clear();
}

std::vector<std::string> readListFile(const char* name, int recordLength) {
    return ReadRecordsOrEnd(name, recordLength);
}

// Ends the program; the count and the noun go into the read-failure message.
[[noreturn]] void tooMany(const char* name, size_t count, const char* what) {
    plat::endProgram(
        ReadFailureMessage(name, {plat::RecordStatus::Failed, "It holds " + std::to_string(count) + " " + what +
                                                                  "; the most the list can hold is 99."}));
}

}  // namespace

// Walks the clear text from its end, adding the shift to each byte taken as unsigned; e.g. with a
// shift of 1, "AB1" is reversed to "1BA" and becomes "2CB".
std::string ScrambleString(const std::string& clear) {
    const int shift = PasswordScrambleShift();
    std::string out;
    out.reserve(clear.size());
    for (auto it = clear.rbegin(); it != clear.rend(); ++it)
        out.push_back(char(static_cast<unsigned char>(*it) + shift));
    return out;
}

// --- frmNetworkLogin ---------------------------------------------------------

frmNetworkLogin::frmNetworkLogin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
    plat::setCaption(this, "Student Login");
    setFixedSize(plat::twipsToPixels(8520), plat::twipsToPixels(6300));

    // Every heading and note label is plain text, bold, centred and word-wrapped; only the text,
    // place and font size differ.
    auto label = [this](const char* text, double left, double top, double width, double height, double size) {
        auto* l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        plat::setTwipsGeometry(l, left, top, width, height);
        plat::setFont(l, {"MS Sans Serif", size, true});
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        plat::setCaption(l, text);
        return l;
    };
    lblClasses = label("CLASSES", 240, 180, 3900, 300, 9.75);
    lblStudents = label("STUDENTS", 4380, 180, 3900, 300, 9.75);

    lstClasses = new plat::ListBox(this, true, 25);
    // The class list shows only the 25-character name; the passing percent and class number after
    // it stay hidden in the entry.
    lstClasses->setShownText([](const std::string& e) { return plat::ShownName(std::string_view(e).substr(0, 25)); });
    plat::setTwipsGeometry(lstClasses, 240, 540, 3900, 3600);
    plat::setFont(lstClasses, {"Courier New", 9.75, true});
    connect(lstClasses, &plat::ListBox::Click, this, [this] { lstClasses_Click(); });

    lstStudents = new plat::ListBox(this, true, 21);
    lstStudents->setShownText([](const std::string& e) { return plat::ShownName(NameField(e)); });
    plat::setTwipsGeometry(lstStudents, 4380, 540, 3900, 3600);
    plat::setFont(lstStudents, {"Courier New", 9.75, true});
    connect(lstStudents, &plat::ListBox::Click, this, [this] { lstStudents_Click(); });

    lblClassesNote = label("First Select Your Class From The List Above", 240, 4200, 3900, 495, 8.25);
    lblStudentsNote = label("Then Select Your Name in the Student List Above", 4380, 4200, 3900, 495, 8.25);

    cmdLogin = new QPushButton(this);
    plat::setTwipsGeometry(cmdLogin, 2100, 5160, 1695, 495);
    plat::setCaption(cmdLogin, "&Login");
    cmdLogin->setEnabled(false);
    cmdLogin->setDefault(true);
    connect(cmdLogin, &QPushButton::clicked, this, [this] { cmdLogin_Click(); });

    cmdSkip = new QPushButton(this);
    plat::setTwipsGeometry(cmdSkip, 4725, 5160, 1695, 495);
    plat::setCaption(cmdSkip, "&Skip Login");
    cmdSkip->setAutoDefault(false);
    connect(cmdSkip, &QPushButton::clicked, this, [this] { cmdSkip_Click(); });
}

void frmNetworkLogin::Form_Load() {
    CenterForm(this);
    ReadClasses();
    FillClassList();
}

void frmNetworkLogin::ReadClasses() {
    // The class and student choice is cleared before reading, so nothing from an earlier pick
    // survives a reload.
    gClassName.clear();
    gClassNum = 0;
    gClassEntries.clear();
    const std::vector<std::string> records = readListFile(kClassesFile, kClassRecordLength);
    // More than 99 classes ends the program.
    if (records.size() > size_t(kMaxListEntries)) tooMany(kClassesFile, records.size(), "classes");
    for (const std::string& r : records)
        gClassEntries.push_back(ListEntry(r.substr(0, 25), r.substr(27, 5)));  // passing percent, number
}

void frmNetworkLogin::FillClassList() {
    lstClasses->Clear();
    for (const std::string& e : gClassEntries) lstClasses->AddItem(e);
    // No class starts selected, so the student list stays empty until a class is clicked.
    lstClasses->setListIndex(-1);
}

void frmNetworkLogin::lstClasses_Click() {
    const int i = lstClasses->ListIndex();
    if (i < 0) return;
    const std::string entry = lstClasses->List(i);
    // The key holds the 3-character percent and then the 2-character number: a key "07012" gives
    // the percent field "070" and class 12.
    gClassNum = LeadingNumber(ListEntryKey(entry, 25).substr(3, 2));
    gTestPassPercent = PassPercentOfField(ListEntryKey(entry, 25).substr(0, 3));
    // Each class click rereads the student file, so the student list always belongs to the class
    // picked last.
    ReadStudents(gClassNum);
    FillStudentList();
}

void frmNetworkLogin::ReadStudents(int cid) {
    gStudentName.clear();
    gStudentNum = 0;
    gStudentEntries.clear();
    const SoundRecords students =
        ReadSoundRecordsOrEnd(kStudentsFile, kNetStudentRecordLength, IsSoundNetStudentRecord);
    // unreadableTold_ keeps the warning to one per window, however many classes are clicked.
    if (students.unreadable > 0 && !unreadableTold_) {
        unreadableTold_ = true;
        plat::MsgBox(UnreadableRecordsMessage(kStudentsFile, students.unreadable), plat::vbExclamation);
    }
    for (const std::string& r : students.records) {
        // The two characters at offset 23 of a network student record hold its class number;
        // students of other classes are skipped.
        if (LeadingNumber(std::string_view(r).substr(23, 2)) != cid) continue;
        // The 100th student of one class ends the program; the count in the message includes that
        // student.
        if (gStudentEntries.size() == size_t(kMaxListEntries))
            tooMany(kStudentsFile, gStudentEntries.size() + 1, "students of the class");
        gStudentEntries.push_back(ListEntry(r.substr(0, 21), r.substr(21, 2) + r.substr(25, 6)));  // number, password
    }
}

void frmNetworkLogin::FillStudentList() {
    lstStudents->Clear();
    // A name that shows nothing is no one's: no row a student could pick
    // only to find Login stays off.
    for (const std::string& e : gStudentEntries)
        if (!BlankStudentName(NameField(e))) lstStudents->AddItem(e);
    ShowNamesApart(lstStudents);
    lstStudents->setListIndex(-1);
}

void frmNetworkLogin::lstStudents_Click() {
    const int i = lstStudents->ListIndex();
    if (i < 0) return;
    // A name that shows nothing is no one's, as in the single-user login.
    if (!BlankStudentName(NameField(lstStudents->List(i)))) cmdLogin->setEnabled(true);
}

void frmNetworkLogin::cmdLogin_Click() {
    const int s = lstStudents->ListIndex();
    const int c = lstClasses->ListIndex();
    // The student entry is read only when a row is selected; the empty string used otherwise also
    // fails the blank-name test.
    const std::string student = s >= 0 ? lstStudents->List(s) : std::string();
    if (s < 0 || c < 0 || BlankStudentName(NameField(student))) {
        plat::MsgBox("You must first select a class and then\nselect your name");
        return;
    }
    const std::string classEntry = lstClasses->List(c);
    const std::string name = NameField(student);
    // After the 21-character name, the key is the 2-character number and then the 6-character
    // password field, so the password starts at offset 2; the min keeps a key shorter than 2 from
    // throwing in substr.
    const std::string_view key = ListEntryKey(student, 21);  // number, password
    const std::string storedPassword(key.substr(std::min<size_t>(2, key.size())));

    // gDialogResult is set to 0 first, so only frmPassword's success value of -1 lets the login go
    // on; Cancel or three misses return here with the login still open.
    if (!isBlank(storedPassword)) {
        gDialogResult = 0;
        frmPassword password(name, storedPassword, this);
        password.Form_Load();
        password.exec();
        if (gDialogResult == 0) return;
    }
    gClassName = classEntry.substr(0, 25);
    // The class number is read again from the selected class entry instead of being taken from
    // lstClasses_Click.
    gClassNum = LeadingNumber(ListEntryKey(classEntry, 25).substr(3, 2));
    gStudentName = name;
    gStudentNum = LeadingNumber(key.substr(0, 2));
    accept();
}

void frmNetworkLogin::cmdSkip_Click() {
    // Unlike the single-user Skip, this also clears the class and student globals.
    gClassName.clear();
    gStudentName.clear();
    gClassNum = 0;
    gStudentNum = 0;
    gRecordKeepingEnabled = 0;
    done(QDialog::Rejected);
}

void frmNetworkLogin::closeEvent(QCloseEvent* e) { e->ignore(); }  // no control box: Login or Skip only

void ShowNetworkLogin(QWidget* parent) {
    // The splash comes first; the login window is made once it closes.
    {
        // The splash is destroyed at the end of this scope, before the login window is made.
        frmLogo logo(parent);
        logo.showModal();
    }
    frmNetworkLogin login(parent);
    login.Form_Load();
    login.exec();
}

// --- frmPassword -------------------------------------------------------------

frmPassword::frmPassword(const std::string& studentName, const std::string& storedField, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      name_(studentName),
      stored_(TrimBlanks(storedField)) {
    setModal(true);
    plat::setCaption(this, "Password");
    setFixedSize(plat::twipsToPixels(4680), plat::twipsToPixels(3420));

    Label1 = new QLabel(this);
    Label1->setTextFormat(Qt::PlainText);  // the name comes from the administration tool's file
    plat::setTwipsGeometry(Label1, 240, 180, 4200, 615);
    plat::setFont(Label1, {"MS Sans Serif", 9.75, true});

    txtPassword = new QLineEdit(this);
    plat::setTwipsGeometry(txtPassword, 1320, 900, 2040, 435);
    plat::setFont(txtPassword, {"MS Sans Serif", 12, true});
    // Six characters is the width of the stored password field.
    txtPassword->setMaxLength(6);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setContextMenuPolicy(Qt::NoContextMenu);
    // Pasted text obeys the same rule as typed keys.
    txtPassword->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Z0-9]{0,6}"), txtPassword));
    // The filter sees every key before the line edit does; eventFilter decides what is inserted.
    txtPassword->installEventFilter(this);

    Label2 = new QLabel(this);
    Label2->setTextFormat(Qt::PlainText);
    plat::setTwipsGeometry(Label2, 240, 1500, 4200, 615);
    plat::setFont(Label2, {"MS Sans Serif", 8.25, false});
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The rule on two lines, as the runs of blanks of the form's caption
    // meant it to break.
    plat::setCaption(Label2, "Allowable password characters:\nA - Z and 0 - 9");

    cmdOK = new QPushButton(this);
    plat::setTwipsGeometry(cmdOK, 720, 2400, 1335, 495);
    plat::setCaption(cmdOK, "OK");
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    cmdCancel = new QPushButton(this);
    plat::setTwipsGeometry(cmdCancel, 2625, 2400, 1335, 495);
    plat::setCaption(cmdCancel, "Cancel");
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmPassword::~frmPassword() {
    // When the dialog is destroyed, both the text in the box and the stored field are overwritten.
    wipeEntry();
    wipe(stored_);
}

void frmPassword::Form_Load() {
    CenterForm(this);
    plat::setCaption(Label1, "Enter Password For:\n" + plat::ShownName(name_));
    // The attempt count starts over each time the dialog is loaded.
    attemptCounter_ = 0;
    txtPassword->setFocus();
}

bool frmPassword::txtPassword_KeyPress(int& key) {
    // Backspace (8) removes the last character of the text wherever the caret is, then moves the
    // caret to the end; the temporary copy is wiped.
    if (key == 8) {
        QString t = txtPassword->text();
        if (!t.isEmpty()) {
            t.chop(1);
            txtPassword->setText(t);
            wipe(t);
            txtPassword->end(false);
        }
        return false;
    }
    // Only the codes of 0-9, A-Z and a-z pass; anything below 48, from 58 to 64, from 91 to 96 or
    // above 122 is dropped.
    if (key < 48 || (key >= 58 && key <= 64) || (key >= 91 && key <= 96) || key > 122) return false;
    // Lower case is raised by 32 to upper case: 'a' (97) becomes 'A' (65).
    if (key >= 97 && key <= 122) key -= 32;
    return true;
}

bool frmPassword::eventFilter(QObject* watched, QEvent* event) {
    // Events for other objects, and events that are not key presses, get the dialog's usual
    // handling.
    if (watched != txtPassword || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    // Keys that move between controls or answer the dialog are not characters.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape ||
        k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
        return false;
    int code = 0;
    // Backspace becomes code 8, and a single ASCII character becomes its own code; e.g. '-' (45)
    // is then dropped by txtPassword_KeyPress, and 'q' is inserted as 'Q'.
    if (k->key() == Qt::Key_Backspace)
        code = 8;
    else if (k->text().size() == 1 && k->text()[0].unicode() < 128)
        code = k->text()[0].unicode();
    else if (k->text().isEmpty())
        return false;  // caret keys and the like
    else
        return true;  // other characters are discarded
    if (txtPassword_KeyPress(code)) txtPassword->insert(QString(QChar(code)));
    // The event is always consumed here, so the line edit never handles a character key itself.
    return true;
}

void frmPassword::cmdOK_Click() {
    // The count goes up before the check, so after two wrong answers the third wrong one closes
    // the dialog.
    ++attemptCounter_;
    QString typed = txtPassword->text();
    std::string entry = plat::fromQt(typed);
    wipe(typed);
    std::string scrambled = ScrambleString(TrimBlanks(entry));
    wipe(entry);
    // An empty stored field never matches, even though an empty entry scrambles to an empty
    // string.
    const bool right = !stored_.empty() && scrambled == stored_;
    wipe(scrambled);
    // The box is emptied after every check, right or wrong, so each attempt is typed afresh.
    wipeEntry();
    if (right) {
        // -1 is the success value cmdLogin_Click waits for; a failure leaves the 0 it set.
        gDialogResult = -1;
        done(QDialog::Accepted);
        return;
    }
    if (attemptCounter_ < 3) {
        plat::MsgBox("Password is incorrect.", plat::vbOKOnly, std::string("Password"));
        txtPassword->setFocus();
        return;
    }
    plat::MsgBox("3 Password attempts have failed.", plat::vbOKOnly, std::string("Password"));
    // The dialog is rejected after the third failure, and gDialogResult keeps the caller's 0.
    done(QDialog::Rejected);
}

void frmPassword::cmdCancel_Click() {
    wipeEntry();
    done(QDialog::Rejected);
}

void frmPassword::wipeEntry() {
    if (!txtPassword) return;
    txtPassword->clear();
}

void frmPassword::closeEvent(QCloseEvent* e) { e->ignore(); }  // no control box
