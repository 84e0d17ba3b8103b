#include "records/display.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "records/files.h"
#include "records/state.h"
#include "runner/course.h"

namespace {

std::string rightAlign(int value, int width) {
    std::string s = std::to_string(value);
    if (int(s.size()) < width) s.insert(0, size_t(width) - s.size(), ' ');
    return s;
}

bool courseCode(const std::string& code) { return !code.empty() && (code[0] == 'B' || code[0] == 'C'); }

std::string lessonShortTitle(int unit, int lesson) {
    if (unit < 0 || unit > 20 || lesson < 0 || lesson > 20) return {};
    return gLessonShortTitles[size_t(unit)][size_t(lesson)];
}
std::string unitShortTitle(int unit) { return unit >= 0 && unit <= 20 ? gUnitShortTitles[size_t(unit)] : std::string(); }

std::string field(std::string_view s, size_t pos, size_t n) {
    return pos < s.size() ? std::string(s.substr(pos, n)) : std::string();
}

std::string percentKey(const RecordLineFields& f) {
    if (f.correct == 0) return "   ";
    return ZeroPad(RecordPercent(f.attempted, f.correct), 3);
}

std::string keyPart(const std::string& line) {
    const RecordLineFields f = ParseRecordLine(line);
    switch (gSortKey) {
        case 2: return percentKey(f) + f.name + f.yy + f.mmdd;
        case 3: return f.yy + f.mmdd + f.name;
        case 4: return RecordLessonTitle(f.code, f.unit, f.lesson, f.kind) + f.name + f.yy + f.mmdd;
        default: return f.name + f.yy + f.mmdd;
    }
}

}  // namespace

std::string MakeRecordLine(std::string_view rec, const std::string& nameField) {
    const std::string record = PadRight(rec, kLessonRecordLength);
    const std::string code = record.substr(0, 2);
    std::string tail = record.substr(12, 13);
    std::string kind = " ";
    if (courseCode(code)) {
        const int unit = LeadingNumber(tail.substr(0, 2));
        const int lesson = LeadingNumber(tail.substr(2, 2));
        if (lesson > 50) {
            kind = "T";
            tail.replace(2, 2, ZeroPad(lesson - 50, 2));
        } else if (unit > 50) {
            kind = "U";
            tail.replace(0, 2, ZeroPad(unit - 50, 2));
        }
    }
    return PadRight(nameField.empty() ? std::string(21, ' ') : nameField, 21) + record.substr(10, 2) +
           record.substr(6, 4) + code + tail + kind;
}

RecordLineFields ParseRecordLine(std::string_view line) {
    RecordLineFields f;
    f.name = field(line, 0, 21);
    f.yy = field(line, 21, 2);
    f.mmdd = field(line, 23, 4);
    f.code = field(line, 27, 2);
    f.unit = LeadingNumber(field(line, 29, 2));
    f.lesson = LeadingNumber(field(line, 31, 2));
    f.attempted = LeadingNumber(field(line, 33, 3));
    f.correct = LeadingNumber(field(line, 36, 3));
    f.minutes = LeadingNumber(field(line, 39, 3));
    f.kind = field(line, 42, 1);
    if (f.kind.empty()) f.kind = " ";
    return f;
}

int RecordPercent(int attempted, int correct) {
    if (attempted == 0) return 100;
    return (correct * 200 + attempted) / (2 * attempted);  // whole part of x + 0.5
}

bool TestPassed(int attempted, int correct) { return RecordPercent(attempted, correct) >= gTestPassPercent; }

std::string PracticeGrade(int attempted, int percent) {
    if (attempted < 5) return " ";
    if (percent >= 90) return "A";
    if (percent >= 80) return "B";
    if (percent >= 70) return "C";
    return "D";
}

std::string ActivityName(const std::string& kind) {
    if (kind == "T") return "Lesson Test";
    if (kind == "U") return "Unit Test";
    return "Practice";
}

std::string RecordLineTitle(const RecordLineFields& f) {
    if (courseCode(f.code)) {
        if (f.kind == "U") return "Unit " + std::to_string(f.unit) + ": " + unitShortTitle(f.unit);
        return lessonShortTitle(f.unit, f.lesson);
    }
    return f.unit == 99 ? "Test...various prob types" : std::string();
}

std::string RecordLessonTitle(const std::string& code, int unit, int lesson, const std::string& kind) {
    if (kind == "U") return "Unit Test: " + unitShortTitle(unit);
    if (courseCode(code)) return lessonShortTitle(unit, lesson);
    return lesson == 99 ? "Test...various prob types" : std::string();
}

std::string FormatRecordLine(const std::string& line) {
    const RecordLineFields f = ParseRecordLine(line);
    const int pct = RecordPercent(f.attempted, f.correct);
    std::string verdict;
    if (f.kind == "T" || f.kind == "U")
        verdict = TestPassed(f.attempted, f.correct) ? "         Yes  " : "         No   ";
    else
        verdict = "   " + PracticeGrade(f.attempted, pct) + std::string(10, ' ');
    return PadRight(f.name, 16) + "  " + f.mmdd + f.yy + "  " + PadRight(RecordLineTitle(f), 24) + "  " +
           PadRight(ActivityName(f.kind), 11) + " " + rightAlign(f.attempted, 3) + "  " + rightAlign(f.correct, 4) +
           "  " + rightAlign(pct, 4) + "  " + verdict + rightAlign(f.minutes, 3);
}

void SortRecordKeys(std::vector<std::string>& keys, std::vector<std::string>& lines, int direction) {
    if (direction != 1 && direction != 2) return;
    const size_t n = std::min(keys.size(), lines.size());
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    if (direction == 1)
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    else
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[b] < keys[a]; });
    std::vector<std::string> k(n), l(n);
    for (size_t i = 0; i < n; ++i) {
        k[i] = std::move(keys[order[i]]);
        l[i] = std::move(lines[order[i]]);
    }
    keys = std::move(k);
    lines = std::move(l);
}

std::string StudentNameByNumber(int number) {
    for (const std::string& r : ReadSoundRecordsOrEnd(kStudentsFile, kStudentRecordLength, IsSoundStudentRecord).records)
        if (StudentRecord::parse(r).number == number) return NameField(r);
    return {};
}

void TellUnreadable(const UnreadableCounts& counts) {
    TellUnreadableRecords({{kRecordsFile, counts.records}, {kStudentsFile, counts.students}});
}

std::vector<std::string> CollectRecordLines(int studentNo, UnreadableCounts* unreadable) {
    const SoundRecords students = ReadSoundRecordsOrEnd(kStudentsFile, kStudentRecordLength, IsSoundStudentRecord);
    std::map<int, std::string> names;
    for (const std::string& r : students.records)
        names.emplace(StudentRecord::parse(r).number, NameField(r));  // the first of a number counts
    const SoundRecords records = ReadSoundRecordsOrEnd(kRecordsFile, kLessonRecordLength, IsSoundLessonRecord);
    std::vector<std::string> lines;
    for (const std::string& rec : records.records) {
        const int number = LeadingNumber(std::string_view(rec).substr(4, 2));
        if (studentNo != -1 && number != studentNo) continue;
        const auto it = names.find(number);
        lines.push_back(MakeRecordLine(rec, it == names.end() ? std::string() : it->second));
    }
    if (unreadable) *unreadable = {records.unreadable, students.unreadable};
    return lines;
}

std::vector<std::string> RecordSortKeys(const std::vector<std::string>& lines) {
    std::vector<std::string> keys;
    keys.reserve(lines.size());
    // The place in the file ends every key, so no two are equal.
    const int width = std::max<int>(4, int(std::to_string(lines.size()).size()));
    for (size_t i = 0; i < lines.size(); ++i) keys.push_back(keyPart(lines[i]) + ZeroPad(int(i + 1), width));
    return keys;
}
