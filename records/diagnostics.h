#pragma once
// Diagnostic test results: one 72-character DiagRecord per student in
// "Diag.dat" in the data folder (gDataPath), and the report composed from
// one record.
//
// DiagRecord (72): product code 1-2 ("C9"), class 3-4, student 5-6 ("00"
// format), date "mmddyy" 7-12, the student's letters of problems 1-30 in
// 13-42, the correct letters in 43-72.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

constexpr int kDiagRecordLength = 72;
constexpr int kDiagProblems = 30;
inline constexpr const char* kDiagFile = "Diag.dat";

// Buffer through which "Diag.dat" is read and copied, and the record of the
// results list entry last clicked.
inline std::string gDiagRecordBuffer;
inline std::string gDiagSelectedRecord;

// Builds the record of the test just finished from the diagnostic list
// (chosen letters in column 3, kDiagChosen, correct letters in column 4,
// kDiagCorrect) and, when a student is logged in with record keeping on,
// writes it. recordNumber is the student's earlier record found when the
// test began, or -1.
void SaveDiagnosticRecord(int recordNumber);

// Writes the record. The student's earlier record (same product code, class
// and student number) is looked up again under the file's lock and
// replaced; without one the record is appended. recordNumber, the record
// found when the test began, is only a hint: the file may have changed
// since (an erase on another workstation). When it is kDiagRecordUnread
// (the file could not be read then), an earlier record found now is
// replaced only when the student says so; else nothing is written. After
// 45 s of failed attempts the program ends with its message.
void WriteDiagFile(const std::string& record, int recordNumber);

// Removes the results of one student number (studentNum > 0; of one class
// when classNum >= 0, of every class otherwise), or of everyone (-1). The
// other records keep their order. False, after a message naming the file,
// when the file could not be rewritten; it is then unchanged.
bool EraseDiagnosticRecords(int studentNum, int classNum = -1);

// The records of "Diag.dat" in file order; false (after a message naming
// the file) when it could not be read.
bool ReadDiagRecords(std::vector<std::string>& records);

// Record number (from 1) of the results of a student (this product's code,
// class and student number) in "Diag.dat"; -1 when there are none. Asked
// before a test begins, so it waits a few seconds at most for a file locked
// by someone else. A file that cannot be read is said at once, with the
// reason, and the student is asked whether to take the test anyway:
// kDiagRecordUnread when so, kDiagTestDeclined when not.
int FindDiagRecord(int classNum, int studentNum);

// The 21-character name of a student in the student file of the
// installation's kind: "STUDENTS.DAT" by number in the single-user
// installation, the network "students.dat" by class and number in the
// network installation. "" when there is none.
std::string DiagStudentName(int classNum, int studentNum);

// What a report needs beyond the record, by product code.
struct DiagReportKind {
    std::string code;
    std::string title;
    // Per problem 1-30 (index 0-29): study topic and skill area (from 1).
    // A study topic is series (2) + unit and lesson digits (4) + the unit
    // title field (its first 10 characters identify the unit) + "LESSON - "
    // + the lesson title.
    std::array<std::string, kDiagProblems> topics;
    std::array<int, kDiagProblems> areas;
    // Skill areas: name (up to 34 characters) and number of problems (3-10).
    std::vector<std::pair<std::string, int>> skillAreas;
    // Heading line of the plan of study for each topic series.
    std::vector<std::pair<std::string, std::string>> seriesHeadings;
};
const DiagReportKind* FindDiagReportKind(std::string_view productCode);

// "Poor", "Fair" or "Good" for `correct` of n problems (n 3-10).
std::string DiagPerformance(int n, int correct);

// The report lines of one record (line 1 first). `studentName` is shown as
// it is given. Empty when the record's code has no report kind.
struct DiagReport {
    std::vector<std::string> lines;
    int areas = 0;  // skill areas of the kind
};
std::optional<DiagReport> ComposeDiagnosticReport(const std::string& record, const std::string& studentName);

// The message for a record whose product code has no report kind.
std::string NoReportKindMessage(const std::string& record);
