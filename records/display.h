#pragma once
// The records display: lesson records of one student or of every student as
// 43-character record lines, sorted and graded, and the texts shown and
// printed from them. The tables have no fixed size.
//
// RecordLine (43): name field 1-21 (UnknownStudentField when no student
// has the number), yy 22-23, mmdd 24-27, product code 28-29, unit 30-31 and lesson
// 32-33 (test offset removed), attempted 34-36, correct 37-39, minutes
// 40-42, kind 43 ("T" lesson test, "U" unit test, blank practice).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {
class ListBox;
}

constexpr int kRecordLineLength = 43;

// The record lines of a display: the lines one after another in one text,
// in the order they were read, and the order they are shown in. A display
// of a million records takes no string of its own for each.
class RecordLineTable {
public:
    size_t lineCount() const { return order_.size(); }
    // The i-th line in display order.
    std::string_view operator[](size_t i) const { return inReadOrder(order_[i]); }
    // The i-th line in the order read.
    std::string_view inReadOrder(size_t i) const {
        return std::string_view(text_).substr(i * kRecordLineLength, kRecordLineLength);
    }
    void clearLines();
    void reserveLines(size_t lines);
    // Adds a line (cut or blank-padded to a record line's length) at the
    // end of both orders.
    void addLine(std::string_view line);
    // The place in the order read of each line, in display order.
    std::vector<uint32_t>& order() { return order_; }
    const std::vector<uint32_t>& order() const { return order_; }

private:
    std::string text_;
    std::vector<uint32_t> order_;
};

inline RecordLineTable gRecordLines;  // the lines, shown in display order
// The sort key of each line under the key in force, in the order read
// (RecordSortKeys).
inline std::vector<uint64_t> gSortKeys;
inline int gRecordsShown = 0;
inline int gSortKey = 1;        // 1 Name, 2 Percent, 3 Date, 4 Lesson
inline int gSortDirection = 1;  // 1 increasing, 2 decreasing
inline int gLastStudentShown = -1;

// The record line of a 25-character lesson record with the student's name field.
std::string MakeRecordLine(std::string_view record, const std::string& nameField);
// The same, appended to `out`.
void AppendRecordLine(std::string& out, std::string_view record, std::string_view nameField);
// Fields of a record line.
struct RecordLineFields {
    std::string name, yy, mmdd, code, kind;
    int unit = 0, lesson = 0, attempted = 0, correct = 0, minutes = 0;
};
RecordLineFields ParseRecordLine(std::string_view line);

// 100 when nothing was attempted, else correct x 100 / attempted rounded (halves up).
int RecordPercent(int attempted, int correct);
// The verdict of a test, the one the student and the teacher see: passed
// when its percent as shown (RecordPercent) reaches gTestPassPercent. The
// display, the printout, the progress codes and so the menu's marks all
// judge by it.
bool TestPassed(int attempted, int correct);
bool TestPassedAt(int attempted, int correct, double passPercent);  // the same at a given percent
// "A" to "D" for a practice record of 5 or more problems, else " ".
std::string PracticeGrade(int attempted, int percent);
std::string ActivityName(const std::string& kind);
// Title of a record's lesson as the display and the printout show it.
std::string RecordLineTitle(const RecordLineFields& f);
// Characters the display, the session list and the printouts give a
// record's title: the longest, a unit test's "Unit 5: Business and
// Consumer Loans", shows whole.
constexpr size_t kRecordTitleWidth = 36;
// Title by which the Lesson key sorts.
std::string RecordLessonTitle(const std::string& code, int unit, int lesson, const std::string& kind);

// The 110-character display text of a record line, tests judged by
// gTestPassPercent, or by the passing percent given.
std::string FormatRecordLine(const std::string& line);
std::string FormatRecordLine(std::string_view line, double passPercent);
// Puts the lines in the order of their sort keys (RecordSortKeys): 1
// increasing, 2 decreasing; any other direction leaves them as they are.
// No two keys are equal, since the place of a line in the order read ends
// its key. With no keys for lines that have some, the lines are ordered by
// their key texts (see RecordSortKeys).
void SortRecordKeys(const std::vector<uint64_t>& keys, RecordLineTable& lines, int direction);
// Puts the lines in the order of their own texts (1 increasing, 2
// decreasing).
void SortRecordLines(RecordLineTable& lines, int direction);

// The name column of the display and the printout, kNameColumnWidth
// characters: the name as shown (plat::ShownName), whole where it fits.
// A name the column cuts shows as much of its start as leaves room for a
// "~#" and the student's number ("Christopher~#07"), and so does a name
// that another student has too or that ends as another number's label:
// a student's label depends on nothing but the student, so it stays the
// same whatever students are added or removed, and no two students show
// alike. A record whose student cannot be found (no entry that can be
// read, or a name that shows nothing) carries a name field of its own
// (UnknownStudentField) and shows the student's number and "unknown".
constexpr size_t kNameColumnWidth = 16;
std::string NameColumn(std::string_view nameField);
// The name field of the records of a student number (its two characters as
// the record holds them) that has no name.
std::string UnknownStudentField(std::string_view number);
// The shown names (ShownName) of students in `width` characters, each
// labelled as the display's columns are (above); `numbers` are the
// students' numbers.
std::vector<std::string> NamesApart(const std::vector<std::string>& shown, const std::vector<int>& numbers,
                                    size_t width);
// A student of a list as NamesApart takes it.
struct ListedStudent {
    std::string shown;  // the name as shown (ShownName)
    int number = 0;
};
// Shows the names of a student list labelled as the display's columns are
// (NamesApart), in the characters the list has room for: a name that fits
// shows whole. `studentOf` gives the student of an entry; unset, an entry
// is a ListEntry of the 21-character name field and a key that begins
// with the two-digit number.
void ShowNamesApart(plat::ListBox* list, const std::function<ListedStudent(const std::string& entry)>& studentOf = {});
// Sets the columns of the names of a display: (name field, student number)
// of each student, every name field a different student's.
void SetNameColumns(const std::vector<std::pair<std::string, int>>& students);

// The 21-character name field of the student with that number in
// "STUDENTS.DAT", or "".
std::string StudentNameByNumber(int number);

// How many records of each file could not be read.
struct UnreadableCounts {
    int records = 0;   // RECORDS.DAT
    int students = 0;  // STUDENTS.DAT
};
// Says what the counts hold (TellUnreadableRecords).
void TellUnreadable(const UnreadableCounts& counts);

// Reads the records file and builds the lines of one student number, or of
// every student for -1 (names from the student file, read once). Records
// of either file that cannot be read are left out and counted in
// `unreadable`, when given.
RecordLineTable CollectRecordLines(int studentNo, UnreadableCounts* unreadable = nullptr);

// The key text of a record line under gSortKey: the key part that orders
// it (Name: name, yy, mmdd; Percent: percent, or blanks for none right,
// name, yy, mmdd; Date: yy, mmdd, name; Lesson: the lesson title, name, yy,
// mmdd), compared by character codes.
std::string RecordKeyText(std::string_view line);
// The sort keys of record lines, in the order read: one number a line that
// orders the lines as their key texts order them. Empty for lines whose
// key texts no such number can order (a lesson title and name that begin
// a longer one); SortRecordKeys then compares the texts.
std::vector<uint64_t> RecordSortKeys(const RecordLineTable& lines);
