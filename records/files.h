#pragma once
// The record formats of the student records and the files that hold them.
// Every file is a plain run of fixed-length Windows-1252 records in the data
// folder (gDataPath): no header, no separators, no line ends.
#include <charconv>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/recordfile.h"

// Record lengths.
constexpr int kLessonRecordLength = 25;
constexpr int kSessionRecordLength = 31;
constexpr int kStudentRecordLength = 25;
constexpr int kNetStudentRecordLength = 31;
constexpr int kClassRecordLength = 32;

// File names (found without regard to case).
inline constexpr const char* kRecordsFile = "RECORDS.DAT";
inline constexpr const char* kStudentsFile = "STUDENTS.DAT";
inline constexpr const char* kClassesFile = "classes.dat";

// This program's product code.
inline constexpr const char* kProductCode = "C9";

// The most students the single-user student file holds (two-digit numbers).
constexpr int kMaxStudents = 99;

// A numeric field read back: leading blanks skipped, the longest leading
// decimal number taken, anything else 0 ("5 " and "05" both read 5).
int LeadingNumber(std::string_view field);
// text cut or blank-padded to exactly n characters.
std::string PadRight(std::string_view text, int n);
// value as zero-padded decimal text of at least `width` digits ("00", "000").
std::string ZeroPad(int value, int width);
// value as decimal text, blank-padded on the left to at least `width`
// characters, appended to `out` (a wider value is appended whole).
inline void AppendRightAligned(std::string& out, int value, int width) {
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;
    const int len = int(end - digits);
    if (len < width) out.append(size_t(width - len), ' ');
    out.append(digits, size_t(len));
}
// The same as a text of its own.
inline std::string RightAligned(int value, int width) {
    std::string s;
    AppendRightAligned(s, value, width);
    return s;
}
// The first 21 characters of a student entry or record.
std::string NameField(std::string_view entry);
// The lists of names carry each record's key out of sight, after what they
// show: the shown text, a hundred blanks, then the key's fields. A list
// shows only the part before the blanks.
std::string ListEntry(std::string_view shown, std::string_view key);
// The key of an entry whose shown text is `shownWidth` characters wide.
std::string_view ListEntryKey(std::string_view entry, size_t shownWidth);
// A list whose rows have columns of their own carries the key at a fixed
// column instead (`keyColumn` at least the shown text's width): the shown
// text padded with blanks to it, then the key.
std::string ListEntryAt(std::string_view shown, std::string_view key, size_t keyColumn);
std::string_view ListEntryKeyAt(std::string_view entry, size_t keyColumn);
// Printed title of another product's code; "" for this program's own code
// and for every code not known.
std::string ProductTitle(std::string_view code);

// LessonRecord (25): product code 1-2, class 3-4, student 5-6, date
// "mmddyy" 7-12, unit 13-14 (+50 for a unit test), lesson 15-16 (+50 for a
// lesson test), attempted 17-19, correct 20-22, minutes 23-25.
struct LessonRecord {
    std::string product = kProductCode;
    int classNum = 0;
    int studentNum = 0;
    std::string date;  // "mmddyy"
    int unitField = 0;
    int lessonField = 0;
    int attempted = 0;
    int correct = 0;
    int minutes = 0;

    // Fields of a record text (any 25 characters; fields read as numbers).
    static LessonRecord parse(std::string_view record);
    // The record text; longer than 25 when a number is wider than its field.
    std::string text() const;

    bool isLessonTest() const { return lessonField > 50; }
    bool isUnitTest() const { return !isLessonTest() && unitField > 50; }
    bool isTest() const { return lessonField > 50 || unitField > 50; }
    int unit() const { return unitField > 50 ? unitField - 50 : unitField; }
    int lesson() const { return lessonField > 50 ? lessonField - 50 : lessonField; }
};

// StudentRecord (25): name 1-21, number 22-23 (plain text, "5 "), class "99".
struct StudentRecord {
    std::string name;
    int number = 0;
    int classNum = 99;
    static StudentRecord parse(std::string_view record);
};
std::string MakeStudentRecord(std::string_view name, int number);

// NetStudentRecord (31): name 1-21, number 22-23, class 24-25, scrambled
// password 26-31 (all blanks: none). Written by an outside tool.
struct NetStudentRecord {
    std::string name;
    int number = 0;
    int classNum = 0;
    std::string passwordField;
    static NetStudentRecord parse(std::string_view record);
};

// ClassRecord (32): name 1-25, 26-27 unused, passing percent 28-30 (text
// that is not a number means 60), class number 31-32. Written by an
// outside tool.
struct ClassRecord {
    std::string name;
    std::string percentField;
    int classNum = 0;
    double passPercent() const;  // PassPercentOfField(percentField)
    static ClassRecord parse(std::string_view record);
};
// A class's passing percent field read: its value when the field without
// its surrounding blanks is a decimal number (" 75", "8.5"), else 60
// (blanks, "xx", "7x").
double PassPercentOfField(std::string_view field);

// A file of the data folder by name, found without regard to case.
plat::RecordFile DataFile(const char* name, int recordLength);

// Reads the whole records of a file of the data folder. A file that cannot
// be read ends the program with "Failed in attempt to read file " and the
// name in capitals, and the reason on a second line.
std::vector<std::string> ReadRecordsOrEnd(const char* name, int recordLength);
// The message for a file that could not be read.
std::string ReadFailureMessage(const char* name, const plat::RecordResult& why);

// Records that hold what their format holds. A record that is not (binary
// garbage, NUL bytes, a number field that is not a number, a torn last
// record, more problems right than attempted, a month or day no calendar
// has) cannot be read: readers leave it out, keep it in the file as it
// is, and say how many there were.
bool IsSoundLessonRecord(std::string_view record);
bool IsSoundStudentRecord(std::string_view record);
bool IsSoundNetStudentRecord(std::string_view record);

struct SoundRecords {
    std::vector<std::string> records;  // the sound ones, in file order
    int unreadable = 0;                // the others, a torn last record included
};
// The records of a file of the data folder that pass `sound`; a file that
// cannot be read at all ends the program as ReadRecordsOrEnd does.
SoundRecords ReadSoundRecordsOrEnd(const char* name, int recordLength, bool (*sound)(std::string_view));
// The same, each sound record handed to `take` in file order (valid during
// the call only); returns how many could not be read. `restart` is told
// first how many records the file holds, sound or not, and again when the
// reading starts over: what was taken before is to be dropped.
int ForEachSoundRecordOrEnd(const char* name, int recordLength, bool (*sound)(std::string_view),
                            const std::function<void(size_t)>& restart,
                            const std::function<void(std::string_view)>& take);
// What a window says once about the records of a file it could not read:
// how many, which file and where, and that they stay in the file.
std::string UnreadableRecordsMessage(const char* name, int count);
// Says in one message box, for each file with a count above 0, that its
// records could not be read. While an UnreadableRecordsOnce is alive a
// file is not told again with the count it was told with: a window that
// reads the files more than once, or opens windows that read them, says it
// once.
void TellUnreadableRecords(std::initializer_list<std::pair<const char*, int>> files);
class UnreadableRecordsOnce {
public:
    UnreadableRecordsOnce();
    ~UnreadableRecordsOnce();
    UnreadableRecordsOnce(const UnreadableRecordsOnce&) = delete;
    UnreadableRecordsOnce& operator=(const UnreadableRecordsOnce&) = delete;

private:
    friend void TellUnreadableRecords(std::initializer_list<std::pair<const char*, int>>);
    std::map<std::string, int> told_;  // file name, count told
    UnreadableRecordsOnce* outer_;
};

// Appends one lesson record to the records file, waiting up to 45 s for
// other users; where it cannot be saved, the student is told why and where
// the record was kept instead (TellUnsaved).
void AppendRecordsFile(const std::string& record);

// A record that could not be saved in `file` (`r` says why) is kept in a
// file of the user's own data folder, "Unsaved " and the file's name, and
// the student is told why and where it is, and to tell the teacher; where
// even that fails, the message shows the record itself. The program goes on.
void TellUnsaved(const plat::RecordFile& file, const std::string& record, const plat::RecordResult& r);

// True when some record of the student file has this student number.
bool StudentNumberInUse(int number);
