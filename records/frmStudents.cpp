/*
 * The student-names window and its name dialog: the window lists the readable records of the
 * student file and sends each of its four buttons to Add, Edit, Delete or Clear, which ask the
 * user, rewrite the student file and then reload the list. Each file change goes through
 * rewriteStudents with start, each and finish steps, so duplicates and free numbers are judged on
 * the file itself and not only on the list. The name dialog hands its result back through
 * gEnteredName and gDialogResult; callers set gDialogResult to 0 before exec and read both after
 * the dialog is gone.
 */
#include "records/frmStudents.h"

#include <QCloseEvent>
#include <QDir>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/units.h"
#include "platform/msgbox.h"
#include "platform/shownname.h"
#include "records/display.h"
#include "records/erase.h"
#include "records/files.h"
#include "records/names.h"
#include "records/state.h"

const char* const kStudentListFullMessage =
    "The student list is full: it holds 99 students, the most it can hold.\r\n\r\n"
    "Delete a student before adding another.";

namespace {

// Where a name given for a student is taken already: by a student of the
// list, or by a record of the student file that could not be read (which
// the list does not show).
enum class NameTaken { No, Listed, Unreadable };

// Only the name field (the first 21 characters) is compared. A readable match always sets Listed,
// while an unreadable one only moves No to Unreadable, so a listed match wins whatever order the
// records come in.
void noteTaken(NameTaken& taken, std::string_view record, const std::string& name) {
    if (!SameStudentName(record.substr(0, 21), name)) return;
    if (IsSoundStudentRecord(record))
        taken = NameTaken::Listed;
    else if (taken == NameTaken::No)
        taken = NameTaken::Unreadable;
}

// The default Listed is what the dialog's own list check relies on, since it only ever compares
// against listed names.
void sayDuplicate(const std::string& name, NameTaken taken = NameTaken::Listed) {
    const std::string shown = "\"" + plat::ShownName(name) + "\"";
    if (taken == NameTaken::Unreadable) {
        // The message gives the file's full native path so the user can find the record that the
        // list does not show.
        plat::MsgBox("The name " + shown + " is taken by a record of " + std::string(kStudentsFile) +
                         " that could not be read, so the student list does not show it; the record stays in "
                         "the file as it is.\r\n\r\n" +
                         QDir::toNativeSeparators(DataFile(kStudentsFile, 1).path()).toStdString() +
                         "\r\n\r\nPlease try another name.",
                     plat::vbExclamation, "");
        return;
    }
    plat::MsgBox("Another student already has the name " + shown + ".\r\n\r\nPlease try another name.",
                 plat::vbExclamation, "");
}

// The name box takes at most 21 characters of the name in composed form
// (a letter typed as a base letter and an accent becomes the one letter),
// and never a part of a character: of a longer insertion, what fits.
class NameBoxValidator : public QValidator {
public:
    // before_ starts as the current text and follows each accepted change through textChanged, so
    // validate always sees the text as it stood before the change it is judging.
    explicit NameBoxValidator(QLineEdit* box) : QValidator(box), before_(box->text()) {
        // The box's text as it was before the change being judged.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    }

    State validate(QString& input, int& pos) const override {
        const QString composed = input.normalized(QString::NormalizationForm_C);
        // The cursor is mapped by composing the text to its left. For example, "e" plus a
        // combining acute with pos 2 becomes "é" with pos 1; the result is clamped to the composed
        // length.
        pos = std::min(int(input.left(pos).normalized(QString::NormalizationForm_C).size()), int(composed.size()));
        input = composed;
        // Characters are counted as code points, so a character outside the Basic Multilingual
        // Plane counts once even though it takes two QChars.
        if (characters(input) <= kStudentNameLength) return Acceptable;
        // The part that changed, between what stayed before and after it.
        const QString& old = before_;
        // head is the length of the shared start and tail the length of the shared end, with tail
        // kept from overlapping head. For old "ABC" and input "AXYZBC", head is 1, tail is 2 and
        // the added part is "XYZ".
        qsizetype head = 0;
        while (head < old.size() && head < input.size() && old[head] == input[head]) ++head;
        qsizetype tail = 0;
        while (tail < old.size() - head && tail < input.size() - head &&
               old[old.size() - 1 - tail] == input[input.size() - 1 - tail])
            ++tail;
        const QString added = input.mid(head, input.size() - head - tail);
        // With 20 characters kept around the change, room is 1.
        const qsizetype room = kStudentNameLength - characters(input.left(head)) - characters(input.right(tail));
        QTextBoundaryFinder edges(QTextBoundaryFinder::Grapheme, added);
        qsizetype fits = 0;
        // Grapheme boundaries are walked in order and fits keeps the last one that still fits, so
        // a base letter is never cut from its accents. The loop stops at the first boundary that
        // does not fit.
        for (qsizetype at = edges.toNextBoundary(); at > 0 && characters(added.left(at)) <= room;
             at = edges.toNextBoundary())
            fits = at;
        // Nothing whole fits, so the change is refused and the box keeps its old text.
        if (fits == 0) return Invalid;
        input = input.left(head) + added.left(fits) + input.right(tail);
        // The cursor goes right after the part that was kept.
        pos = int(head + fits);
        return Acceptable;
    }

private:
    static qsizetype characters(const QString& s) { return s.toUcs4().size(); }
    QString before_;
};

// Reads back the student number that UpdateStudentList put after the 21-character name field.
int entryNumber(const std::string& entry) { return LeadingNumber(ListEntryKey(entry, 21)); }

int studentNumberOf(std::string_view record) { return StudentRecord::parse(record).number; }

// On failure the message names the student file and its path, and the caller gets false.
bool rewriteStudents(const plat::RecordFile::Rewrite& steps) {
    const plat::RecordFile file = DataFile(kStudentsFile, kStudentRecordLength);
    const plat::RecordResult r = file.rewrite(steps);
    if (r.ok()) return true;
    plat::MsgBox(WriteFailureMessage(kStudentsFile, file.path().toStdString(), r.error), plat::vbExclamation);
    return false;
}

// Usable student numbers in the file.
int studentsInFile() {
    int n = 0;
    for (const std::string& r : ReadRecordsOrEnd(kStudentsFile, kStudentRecordLength)) {
        const int number = studentNumberOf(r);
        if (number >= 1 && number <= kMaxStudents) ++n;
    }
    return n;
}

}  // namespace

// --- frmStudents ------------------------------------------------------------

frmStudents::frmStudents(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
    plat::setCaption(this, "Managing Student Names");
    setFixedSize(plat::twipsToPixels(8880), plat::twipsToPixels(5760));

    lblStudentList = new QLabel(this);
    plat::setTwipsGeometry(lblStudentList, 240, 180, 4800, 300);
    plat::setFont(lblStudentList, {"MS Sans Serif", 9.75, true});
    plat::setCaption(lblStudentList, "Student List");

    lstStudents = new plat::ListBox(this, true, 21);
    plat::setTwipsGeometry(lstStudents, 240, 540, 4800, 4920);
    plat::setFont(lstStudents, {"Courier New", 12, true});
    lstStudents->setShownText([](const std::string& e) { return plat::ShownName(NameField(e)); });
    connect(lstStudents, &plat::ListBox::Click, this, [this] { lstStudents_Click(); });

    // Index 0 is empty so that captions and cmdStudent match the 1-based button numbers;
    // cmdStudent[0] stays null.
    const char* captions[] = {"", "&Add a Student", "&Edit Selected Student's Name", "&Delete Selected Student",
                              "&Clear List of Student Names"};
    for (int i = 1; i <= 4; ++i) {
        cmdStudent[size_t(i)] = new QPushButton(this);
        // The buttons are stacked 720 twips apart.
        plat::setTwipsGeometry(cmdStudent[size_t(i)], 5400, 540 + (i - 1) * 720, 3240, 495);
        plat::setCaption(cmdStudent[size_t(i)], captions[i]);
        cmdStudent[size_t(i)]->setAutoDefault(false);
        connect(cmdStudent[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdStudent_Click(i); });
    }
    cmdMenu = new QPushButton(this);
    plat::setTwipsGeometry(cmdMenu, 5400, 4965, 3240, 495);
    plat::setCaption(cmdMenu, "&Return to Menu");
    cmdMenu->setAutoDefault(false);
    connect(cmdMenu, &QPushButton::clicked, this, [this] { cmdMenu_Click(); });
}

void frmStudents::showModal() {
    // Lives for the whole exec, so the reports cover the window's entire time on screen.
    UnreadableRecordsOnce once;  // each file's unreadable records told once while the window is open
    Form_Load();
    exec();
}

void frmStudents::Form_Load() {
    CenterForm(this);
    UpdateStudentList();
}

// Closing from the title bar is ignored; the window leaves only through Return to Menu, or through
// Esc, which reject sends there.
void frmStudents::closeEvent(QCloseEvent* e) { e->ignore(); }

void frmStudents::cmdStudent_Click(int index) {
    switch (index) {
        case 1: AddStudent(); break;
        case 2: EditStudent(); break;
        case 3: DeleteStudent(); break;
        case 4: EraseAllStudents(); break;
        default: break;
    }
}

void frmStudents::lstStudents_Click() { SetButtonStates(1, 1, 1, 1); }

void frmStudents::cmdMenu_Click() { done(QDialog::Accepted); }

void frmStudents::SetButtonStates(int add, int edit, int del, int clear) {
    // v[0] is a placeholder so that v[i] lines up with button i.
    const int v[] = {0, add, edit, del, clear};
    for (int i = 1; i <= 4; ++i)
        if (v[i] == 0 || v[i] == 1) cmdStudent[size_t(i)]->setEnabled(v[i] == 1);
}

void frmStudents::UpdateStudentList() {
    lstStudents->Clear();
    const SoundRecords students = ReadSoundRecordsOrEnd(kStudentsFile, kStudentRecordLength, IsSoundStudentRecord);
    for (const std::string& r : students.records) lstStudents->AddItem(ListEntry(NameField(r), r.substr(21, 2)));
    ShowNamesApart(lstStudents);
    // With no selection, Edit and Delete stay disabled until a student is clicked; Clear is
    // enabled only when the list has someone in it.
    lstStudents->setListIndex(-1);
    TellUnreadableRecords({{kStudentsFile, students.unreadable}});
    SetButtonStates(1, 0, 0, lstStudents->ListCount() > 0 ? 1 : 0);
}

void frmStudents::AddStudent() {
    // An early check against the file, before the dialog opens; FileAddStudent checks again while
    // it rewrites.
    if (studentsInFile() >= kMaxStudents) {
        plat::MsgBox(kStudentListFullMessage, plat::vbExclamation, "");
        return;
    }
    {
        // The dialog lives in its own scope, so it is destroyed before the list is reloaded.
        frmAddStudent dlg(this);
        plat::setCaption(&dlg, "Add Student");
        plat::setCaption(dlg.Label2, "In the box below, enter name of student to add");
        // Any way out of the dialog other than OK leaves this 0.
        gDialogResult = 0;
        dlg.exec();
    }
    if (gDialogResult == 0 || TrimBlanks(gEnteredName).empty()) return;
    FileAddStudent(gEnteredName);
    UpdateStudentList();
    SetButtonStates(1, 0, 0, 1);
}

bool frmStudents::FileAddStudent(const std::string& studentnam) {
    bool full = false;
    NameTaken duplicate = NameTaken::No;
    std::array<bool, kMaxStudents + 1> taken{};
    plat::RecordFile::Rewrite steps;
    // start clears everything that each gathers, so every pass of the rewrite begins from nothing.
    steps.start = [&] {
        full = false;
        duplicate = NameTaken::No;
        taken.fill(false);
    };
    steps.each = [&](std::string_view r, std::string& out) {
        // Checked again under the lock: another program may have added the
        // name since the list was read.
        noteTaken(duplicate, r, studentnam);
        const int number = studentNumberOf(r);
        if (number >= 1 && number <= kMaxStudents) taken[size_t(number)] = true;
        out += r;
    };
    // Returning false leaves the file unchanged.
    steps.finish = [&](std::string& out) {
        if (duplicate != NameTaken::No) return false;
        // The smallest number not in use, so the numbers of deleted students
        // come back; never more than two digits.
        int n = 1;
        while (n <= kMaxStudents && taken[size_t(n)]) ++n;
        if (n > kMaxStudents) {
            full = true;
            return false;
        }
        out += MakeStudentRecord(studentnam, n);
        return true;
    };
    const bool ok = rewriteStudents(steps);
    // The messages are shown only after the rewrite has returned.
    if (full) plat::MsgBox(kStudentListFullMessage, plat::vbExclamation, "");
    if (duplicate != NameTaken::No) sayDuplicate(studentnam, duplicate);
    return ok && !full && duplicate == NameTaken::No;
}

void frmStudents::EditStudent() {
    const int i = lstStudents->ListIndex();
    if (i < 0) {
        plat::MsgBox("You must select a student from the class roster.");
        return;
    }
    const std::string entry = lstStudents->List(i);
    const std::string name = TrimBlanks(NameField(entry));
    // The number is taken before the dialog opens, so the rename goes to this student's record.
    const int number = entryNumber(entry);
    {
        frmAddStudent dlg(this);
        plat::setCaption(&dlg, "Edit Student Name");
        plat::setCaption(dlg.Label2, "In the box below, enter new name of student: " + plat::ShownName(name));
        gDialogResult = 0;
        dlg.exec();
    }
    // Only OK, which sets -1, leads to a rename.
    if (gDialogResult == -1 && !TrimBlanks(gEnteredName).empty()) {
        FileEditStudent(number, gEnteredName);
        UpdateStudentList();
    }
}

bool frmStudents::FileEditStudent(int studentnum, const std::string& Newstudentnam) {
    NameTaken duplicate = NameTaken::No;
    plat::RecordFile::Rewrite steps;
    steps.start = [&] { duplicate = NameTaken::No; };
    steps.each = [&](std::string_view r, std::string& out) {
        // Records are matched by number, not by name; the rest of the matched record, from
        // position 21 on, is kept as it is.
        if (studentNumberOf(r) != studentnum) {
            // Another student of that name, added meanwhile by another program.
            noteTaken(duplicate, r, Newstudentnam);
            out += r;
            return;
        }
        // The name is padded to 21 characters to keep the fixed record layout.
        out += PadRight(Newstudentnam, 21);
        out += r.substr(21);
    };
    // finish adds nothing; it only abandons the rewrite when a duplicate was found.
    steps.finish = [&](std::string&) { return duplicate == NameTaken::No; };
    const bool ok = rewriteStudents(steps);
    if (duplicate != NameTaken::No) sayDuplicate(Newstudentnam, duplicate);
    return ok && duplicate == NameTaken::No;
}

void frmStudents::DeleteStudent() {
    const int i = lstStudents->ListIndex();
    if (i < 0) {
        plat::MsgBox("You must select a student to delete from the class roster.");
        return;
    }
    const std::string entry = lstStudents->List(i);
    const int answer =
        plat::MsgBox("Are you sure you want to delete this student?\r\n\r\n" + plat::ShownName(NameField(entry)),
                     plat::vbExclamation + plat::vbYesNo, "");
    if (answer == plat::vbYes) {
        const int number = entryNumber(entry);
        // FileAddStudent hands out the smallest free number again, so the student leaves the file
        // only after their lesson records have been erased.
        if (EraseStudentRecords(number, 1)) FileDeleteStudent(number, 1);
        UpdateStudentList();
    } else {
        // On No, the selection is cleared and Edit and Delete are disabled.
        lstStudents->setListIndex(-1);
        SetButtonStates(1, 0, 0, 1);
    }
}

bool frmStudents::FileDeleteStudent(int studentnum, int deletecase) {
    plat::RecordFile::Rewrite steps;
    steps.each = [&](std::string_view r, std::string& out) {
        // With deletecase 2 every record is dropped and studentnum is not used; otherwise only
        // records carrying that number are dropped.
        if (deletecase != 2 && studentNumberOf(r) != studentnum) out += r;
    };
    return rewriteStudents(steps);
}

void frmStudents::EraseAllStudents() {
    if (plat::MsgBox("Are you sure you want to clear ALL student names?", plat::vbExclamation + plat::vbYesNo, "") !=
        plat::vbYes)
        return;
    // Number 0 with case 2 means every student, both for the lesson records and for the student
    // file.
    if (EraseStudentRecords(0, 2)) FileDeleteStudent(0, 2);
    UpdateStudentList();
    SetButtonStates(1, 0, 0, 0);
}

// --- frmAddStudent -----------------------------------------------------------

frmAddStudent::frmAddStudent(frmStudents* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), owner_(owner) {
    setModal(true);
    setFixedSize(plat::twipsToPixels(5520), plat::twipsToPixels(2520));

    Label2 = new QLabel(this);
    plat::setTwipsGeometry(Label2, 240, 180, 5040, 495);
    plat::setFont(Label2, {"MS Sans Serif", 9.75, true});
    Label2->setWordWrap(true);

    txtName = new QLineEdit(this);
    plat::setTwipsGeometry(txtName, 240, 780, 5040, 435);
    plat::setFont(txtName, {"Arial", 12, true});
    // The validator is parented to the box, so the box owns it.
    txtName->setValidator(new NameBoxValidator(txtName));

    Label1 = new QLabel(this);
    plat::setTwipsGeometry(Label1, 240, 1260, 3000, 255);
    plat::setCaption(Label1, "(Max 21 characters)");

    cmdOK = new QPushButton(this);
    plat::setTwipsGeometry(cmdOK, 1200, 1800, 1215, 375);
    plat::setCaption(cmdOK, "OK");
    // OK is the default button, so Enter presses it; Cancel never takes the default.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    cmdCancel = new QPushButton(this);
    plat::setTwipsGeometry(cmdCancel, 3000, 1800, 1215, 375);
    plat::setCaption(cmdCancel, "Cancel");
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    CenterForm(this);
}

void frmAddStudent::cmdOK_Click() {
    const EnteredName entered = TakeEnteredName(txtName->text());
    // The dialog stays open with the text as typed, so the user can correct it.
    if (!entered.refusal.isEmpty()) {
        plat::MsgBoxUnicode(entered.refusal, plat::vbExclamation, "");
        return;
    }
    gEnteredName = entered.name;
    // Only names shown in the owner's list are checked here; names held by unreadable records are
    // caught later, while the file is rewritten.
    for (int i = 0; owner_ && i < owner_->lstStudents->ListCount(); ++i) {
        if (SameStudentName(NameField(owner_->lstStudents->List(i)), gEnteredName)) {
            sayDuplicate(gEnteredName);
            return;
        }
    }
    // -1 is the value both callers read as acceptance.
    gDialogResult = -1;
    accept();
}

void frmAddStudent::cmdCancel_Click() {
    gDialogResult = 0;
    // Esc also arrives here, through the reject override.
    done(QDialog::Rejected);
}
