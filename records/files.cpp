/*
 * Reads and writes the fixed-length record files of the data folder. DataFile resolves a file by
 * name, and every reader and writer goes through it; the parse and text members turn records into
 * fields and back with LeadingNumber, PadRight and ZeroPad. Readers either take every record and
 * end the program when the file cannot be read, or filter through an IsSound check and count the
 * rest. TellUnreadableRecords reports those counts, once per count while an UnreadableRecordsOnce
 * scope is open. A failed append falls back to a copy in the user's folder through TellUnsaved.
 */
#include "records/files.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "engine/drawing/busywait.h"
#include "engine/text/helpers.h"
#include "platform/cp1252.h"
#include "platform/installation.h"
#include "platform/msgbox.h"
#include "platform/programend.h"
#include "records/state.h"

// Digits past the ninth are still consumed but no longer added, so the value stays below a billion
// and cannot overflow int: "1234567890" reads 123456789. A field with no digits, or a sign with
// none after it, reads 0.
int LeadingNumber(std::string_view field) {
    size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
        negative = field[i] == '-';
        ++i;
    }
    long value = 0;
    bool any = false;
    while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]))) {
        if (value < 100000000) value = value * 10 + (field[i] - '0');
        any = true;
        ++i;
    }
    if (!any) return 0;
    return int(negative ? -value : value);
}

std::string PadRight(std::string_view text, int n) {
    if (n <= 0) return "";
    std::string s(text.substr(0, size_t(n)));
    s.resize(size_t(n), ' ');
    return s;
}

// The sign counts toward width: ZeroPad(-5, 3) pads "5" with one zero and gives "-05". Negating
// through long keeps INT_MIN from overflowing, and a value wider than width is never cut.
std::string ZeroPad(int value, int width) {
    std::string digits = std::to_string(value < 0 ? -long(value) : long(value));
    const int pad = width - int(digits.size()) - (value < 0 ? 1 : 0);
    if (pad > 0) digits.insert(0, size_t(pad), '0');
    return value < 0 ? "-" + digits : digits;
}

std::string NameField(std::string_view entry) { return std::string(entry.substr(0, 21)); }

namespace {
constexpr size_t kKeyGap = 100;
}

// A shown text already at or past keyColumn is not cut; the key follows it directly.
std::string ListEntryAt(std::string_view shown, std::string_view key, size_t keyColumn) {
    std::string e(shown);
    if (e.size() < keyColumn) e.append(keyColumn - e.size(), ' ');
    e += key;
    return e;
}

std::string ListEntry(std::string_view shown, std::string_view key) {
    return ListEntryAt(shown, key, shown.size() + kKeyGap);
}

// Clamping to the entry's size gives an empty key for a short entry instead of throwing
// out_of_range. Example: ListEntry("Ann", "07") puts the key at column 103, and
// ListEntryKey(entry, 3) reads "07" back.
std::string_view ListEntryKeyAt(std::string_view entry, size_t keyColumn) {
    return entry.substr(std::min(entry.size(), keyColumn));
}

std::string_view ListEntryKey(std::string_view entry, size_t shownWidth) {
    return ListEntryKeyAt(entry, shownWidth + kKeyGap);
}

std::string ProductTitle(std::string_view) {
    // The heading of printed pages names the product of a record. This
    // program's own code ("C9") has no title line, and no other product of
    // the data folder is known to this program, so every code gives "".
    return "";
}

// --- LessonRecord ---------------------------------------------------------

LessonRecord LessonRecord::parse(std::string_view r) {
    // Padding to the record length first lets a short or empty input parse without substr
    // throwing: missing numbers read 0 and missing text is blanks.
    std::string rec(r);
    rec.resize(kLessonRecordLength, ' ');
    const std::string_view v(rec);
    LessonRecord x;
    x.product = rec.substr(0, 2);
    x.classNum = LeadingNumber(v.substr(2, 2));
    x.studentNum = LeadingNumber(v.substr(4, 2));
    x.date = rec.substr(6, 6);
    x.unitField = LeadingNumber(v.substr(12, 2));
    x.lessonField = LeadingNumber(v.substr(14, 2));
    x.attempted = LeadingNumber(v.substr(16, 3));
    x.correct = LeadingNumber(v.substr(19, 3));
    x.minutes = LeadingNumber(v.substr(22, 3));
    return x;
}

// Each number is zero-padded to its field width, so a record parsed from "5 " is written back as
// "05".
std::string LessonRecord::text() const {
    return product + ZeroPad(classNum, 2) + ZeroPad(studentNum, 2) + date + ZeroPad(unitField, 2) +
           ZeroPad(lessonField, 2) + ZeroPad(attempted, 3) + ZeroPad(correct, 3) + ZeroPad(minutes, 3);
}

// --- Student and class records --------------------------------------------

StudentRecord StudentRecord::parse(std::string_view r) {
    // A record of 21 characters or fewer keeps the default number 0 and class 99. The name is
    // always blank-padded to 21 characters.
    StudentRecord s;
    s.name = PadRight(r.substr(0, std::min<size_t>(21, r.size())), 21);
    if (r.size() > 21) s.number = LeadingNumber(r.substr(21, 2));
    if (r.size() > 23) s.classNum = LeadingNumber(r.substr(23, 2));
    return s;
}

// The number is written left-aligned as plain text, so 5 becomes "5 ". Every student gets class
// "99".
std::string MakeStudentRecord(std::string_view name, int number) {
    return PadRight(name, 21) + PadRight(std::to_string(number), 2) + PadRight("99", 2);
}

NetStudentRecord NetStudentRecord::parse(std::string_view r) {
    std::string rec(r);
    rec.resize(kNetStudentRecordLength, ' ');
    NetStudentRecord s;
    s.name = rec.substr(0, 21);
    s.number = LeadingNumber(std::string_view(rec).substr(21, 2));
    s.classNum = LeadingNumber(std::string_view(rec).substr(23, 2));
    s.passwordField = rec.substr(25, 6);
    return s;
}

ClassRecord ClassRecord::parse(std::string_view r) {
    std::string rec(r);
    rec.resize(kClassRecordLength, ' ');
    ClassRecord c;
    c.name = rec.substr(0, 25);
    c.percentField = rec.substr(27, 3);
    c.classNum = LeadingNumber(std::string_view(rec).substr(30, 2));
    return c;
}

// After trimming, the field may hold only digits and at most one point. "8.5" gives 8.5 and " 75"
// gives 75, while ".", "1.2.3", "-5" and an all-blank field give 60.
double PassPercentOfField(std::string_view field) {
    const std::string t = TrimBlanks(field);
    int points = 0, digits = 0;
    for (char c : t) {
        if (c == '.')
            ++points;
        else if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else
            return 60;
    }
    if (points > 1 || digits == 0) return 60;
    return std::strtod(t.c_str(), nullptr);
}

double ClassRecord::passPercent() const { return PassPercentOfField(percentField); }

// --- Files ----------------------------------------------------------------

plat::RecordFile DataFile(const char* name, int recordLength) {
    // The one-millisecond lock retry pause is installed once, on the first call, before any
    // RecordFile is made, because a function-local static runs its initializer only once.
    static const bool paused = [] {
        plat::setLockRetryPause([] { Wait(0.001); });
        return true;
    }();
    (void)paused;
    const QString folder = gDataPath.empty() ? QDir::currentPath() : QString::fromStdString(gDataPath);
    return plat::RecordFile(plat::resolveFileNoCase(folder, QString::fromLatin1(name)), recordLength);
}

std::string ReadFailureMessage(const char* name, const plat::RecordResult& why) {
    const std::string caps = plat::upperCase(name);
    std::string msg = "Failed in attempt to read file " + caps;
    const QString path = DataFile(name, 1).path();
    msg += "\r\n\r\n" + QDir::toNativeSeparators(path).toStdString();
    if (!why.error.empty()) msg += "\r\n" + why.error;
    return msg;
}

std::vector<std::string> ReadRecordsOrEnd(const char* name, int recordLength) {
    std::vector<std::string> records;
    const plat::RecordResult r = DataFile(name, recordLength).readAll(records);
    if (!r.ok()) plat::endProgram(ReadFailureMessage(name, r));
    return records;
}

namespace {
// Every character must be a digit or a blank. With needDigit, at least one digit is also required,
// so an all-blank field passes only without it.
bool digitsOrBlanks(std::string_view field, bool needDigit) {
    bool digit = false;
    for (char c : field) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            digit = true;
        else if (c != ' ')
            return false;
    }
    return digit || !needDigit;
}

// Names are Windows-1252 text: no control characters.
bool textField(std::string_view field) {
    // Control bytes below 0x20 and DEL are rejected. Bytes from 0x80 up pass, since Windows-1252
    // letters live there.
    return std::none_of(field.begin(), field.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// Rejects 0 ("00" or " 0") and anything above kMaxStudents. Both "5 " and " 5" pass as 5.
bool studentNumberField(std::string_view field) {
    if (!digitsOrBlanks(field, true)) return false;
    const int n = LeadingNumber(field);
    return n >= 1 && n <= kMaxStudents;
}
}  // namespace

bool IsSoundLessonRecord(std::string_view r) {
    if (int(r.size()) != kLessonRecordLength) return false;
    // The two product characters must be ASCII letters or digits. The 0x7F test keeps isalnum from
    // accepting high bytes under another locale.
    for (size_t i = 0; i < 2; ++i)
        if (!std::isalnum(static_cast<unsigned char>(r[i])) || static_cast<unsigned char>(r[i]) > 0x7F) return false;
    // Everything after the product, from class through minutes, must be digits or blanks. The
    // student number and the date must also hold at least one digit.
    if (!digitsOrBlanks(r.substr(2), false) || !digitsOrBlanks(r.substr(4, 2), true) ||
        !digitsOrBlanks(r.substr(6, 6), true))
        return false;
    // More right than attempted, or a day no calendar has, is no record
    // anyone saved.
    const int attempted = LeadingNumber(r.substr(16, 3)), correct = LeadingNumber(r.substr(19, 3));
    if (correct > attempted) return false;
    const int month = LeadingNumber(r.substr(6, 2)), day = LeadingNumber(r.substr(8, 2));
    const int year = LeadingNumber(r.substr(10, 2));
    if (month < 1 || month > 12 || day < 1) return false;
    // Two-digit years divisible by 4 count as leap years, "00" included. So "022924" allows day 29
    // through the one day added to the DaysInMonth entry for month 2.
    const int leapDay = month == 2 && year % 4 == 0 ? 1 : 0;
    return day <= DaysInMonth()[size_t(month)] + leapDay;
}

bool IsSoundStudentRecord(std::string_view r) {
    // The class field at columns 24-25 is not checked.
    return int(r.size()) == kStudentRecordLength && textField(r.substr(0, 21)) && studentNumberField(r.substr(21, 2));
}

bool IsSoundNetStudentRecord(std::string_view r) {
    // Unlike the single-user student record, the class field here must hold a digit. The password
    // field is not checked.
    return int(r.size()) == kNetStudentRecordLength && textField(r.substr(0, 21)) &&
           studentNumberField(r.substr(21, 2)) && digitsOrBlanks(r.substr(23, 2), true);
}

int ForEachSoundRecordOrEnd(const char* name, int recordLength, bool (*sound)(std::string_view),
                            const std::function<void(size_t)>& restart,
                            const std::function<void(std::string_view)>& take) {
    // tail is the length of a torn last record. It counts as one unreadable record whatever its
    // length.
    int unreadable = 0, tail = 0;
    const plat::RecordResult r = DataFile(name, recordLength)
                                     .readEach(
                                         [&](size_t records) {
                                             unreadable = 0;
                                             restart(records);
                                         },
                                         [&](std::string_view block) {
                                             // Each block is cut into record-length slices and
                                             // each slice is checked on its own, so one bad record
                                             // costs only itself.
                                             for (size_t at = 0; at < block.size(); at += size_t(recordLength)) {
                                                 const std::string_view record = block.substr(at, size_t(recordLength));
                                                 if (sound(record))
                                                     take(record);
                                                 else
                                                     ++unreadable;
                                             }
                                         },
                                         &tail);
    if (!r.ok()) plat::endProgram(ReadFailureMessage(name, r));
    return unreadable + (tail > 0 ? 1 : 0);
}

SoundRecords ReadSoundRecordsOrEnd(const char* name, int recordLength, bool (*sound)(std::string_view)) {
    SoundRecords out;
    out.unreadable = ForEachSoundRecordOrEnd(
        name, recordLength, sound,
        [&](size_t records) {
            // Clearing on restart keeps a re-read from leaving duplicates. The reserve uses the
            // file's total count, sound or not.
            out.records.clear();
            out.records.reserve(records);
        },
        [&](std::string_view record) { out.records.emplace_back(record); });
    return out;
}

namespace {
// The innermost open UnreadableRecordsOnce. Each scope links through outer_ to the one it was
// opened inside, forming a stack.
UnreadableRecordsOnce* gOnce = nullptr;
}

// Construction pushes this scope and destruction restores the outer one, so scopes must end in the
// reverse order of their creation, as automatic objects do.
UnreadableRecordsOnce::UnreadableRecordsOnce() : outer_(gOnce) { gOnce = this; }
UnreadableRecordsOnce::~UnreadableRecordsOnce() { gOnce = outer_; }

void TellUnreadableRecords(std::initializer_list<std::pair<const char*, int>> files) {
    std::string msg;
    for (const auto& [name, count] : files) {
        if (count <= 0) continue;
        if (gOnce) {
            // Only the innermost scope is consulted. A file is told and recorded the first time,
            // skipped when it was told before with the same count, and told again with its new
            // count when the count has changed.
            auto [told, added] = gOnce->told_.try_emplace(name, count);
            if (!added && told->second == count) continue;
            told->second = count;
        }
        // Messages for several files are joined by a blank line into one box. Nothing is shown
        // when no count is above 0.
        if (!msg.empty()) msg += "\r\n\r\n";
        msg += UnreadableRecordsMessage(name, count);
    }
    if (!msg.empty()) plat::MsgBox(msg, plat::vbExclamation);
}

std::string UnreadableRecordsMessage(const char* name, int count) {
    const std::string caps = plat::upperCase(name);
    const bool one = count == 1;
    return std::to_string(count) + (one ? " record of " : " records of ") + caps + " could not be read. " +
           (one ? "It is left out here, and it stays in the file as it is."
                : "They are left out here, and they stay in the file as they are.") +
           "\r\n\r\n" + QDir::toNativeSeparators(DataFile(name, 1).path()).toStdString();
}

void AppendRecordsFile(const std::string& record) {
    const plat::RecordFile file = DataFile(kRecordsFile, kLessonRecordLength);
    const plat::RecordResult r = file.append(record);
    if (!r.ok()) TellUnsaved(file, record, r);
}

void TellUnsaved(const plat::RecordFile& file, const std::string& record, const plat::RecordResult& r) {
    // A Busy status means the wait for other users ran out; any other failure gets the plain
    // wording.
    std::string msg = r.status == plat::RecordStatus::Busy
                          ? "We have tried to save your data, \r\nbut after 45 seconds it is still not possible."
                          : "We have tried to save your data, \r\nbut it is not possible.";
    msg += "\r\n\r\n" + QDir::toNativeSeparators(file.path()).toStdString() + "\r\n" + r.error;
    const QString folder = UserDataFolder();
    QDir().mkpath(folder);
    const QString keptName = "Unsaved " + QFileInfo(file.path()).fileName();
    const plat::RecordFile kept(QDir(folder).filePath(keptName), file.recordLength());
    // When the fallback resolves to the very file that failed, the first failure is reused instead
    // of trying that file again.
    const plat::RecordResult k = kept.path() == file.path() ? r : kept.append(record);
    if (k.ok())
        msg += "\r\n\r\nYour result is kept in\r\n" + QDir::toNativeSeparators(kept.path()).toStdString() +
               "\r\nPlease tell your teacher.";
    else
        msg += "\r\n\r\nIt could not be kept elsewhere either (" + k.error +
               "). Please tell your teacher, and write down this record of your result:\r\n" + record;
    plat::MsgBox(msg, plat::vbExclamation);
}

bool StudentNumberInUse(int number) {
    // Reads every record, sound or not, through ReadRecordsOrEnd. A record too short to hold a
    // number parses as number 0.
    for (const std::string& r : ReadRecordsOrEnd(kStudentsFile, kStudentRecordLength))
        if (StudentRecord::parse(r).number == number) return true;
    return false;
}
