#include "records/display.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <numeric>

#include "records/files.h"
#include "records/state.h"
#include "runner/course.h"

namespace {

// A record line's fields, read in place.
struct LineView {
    std::string_view name, yy, mmdd, code, kind;
    int unit = 0, lesson = 0, attempted = 0, correct = 0, minutes = 0;
};

std::string_view field(std::string_view s, size_t pos, size_t n) {
    return pos < s.size() ? s.substr(pos, n) : std::string_view();
}

LineView parseLine(std::string_view line) {
    LineView f;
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

// text cut or blank-padded to n characters, appended.
void appendPadded(std::string& out, std::string_view text, size_t n) {
    const size_t k = std::min(text.size(), n);
    out.append(text.data(), k);
    out.append(n - k, ' ');
}
// What was appended since `from`, cut or blank-padded to n characters.
void fitFrom(std::string& out, size_t from, size_t n) { out.resize(from + n, ' '); }

void appendRight(std::string& out, int value, int width) {
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;
    const int len = int(end - digits);
    if (len < width) out.append(size_t(width - len), ' ');
    out.append(digits, size_t(len));
}

bool courseCode(std::string_view code) { return !code.empty() && (code[0] == 'B' || code[0] == 'C'); }

std::string_view lessonShortTitle(int unit, int lesson) {
    if (unit < 0 || unit > 20 || lesson < 0 || lesson > 20) return {};
    return gLessonShortTitles[size_t(unit)][size_t(lesson)];
}
std::string_view unitShortTitle(int unit) {
    return unit >= 0 && unit <= 20 ? std::string_view(gUnitShortTitles[size_t(unit)]) : std::string_view();
}

constexpr std::string_view kVariousTypes = "Test...various prob types";

void appendLineTitle(std::string& out, std::string_view code, std::string_view kind, int unit, int lesson) {
    if (courseCode(code)) {
        if (kind == "U") {
            out += "Unit ";
            out += std::to_string(unit);
            out += ": ";
            out += unitShortTitle(unit);
        } else {
            out += lessonShortTitle(unit, lesson);
        }
    } else if (unit == 99) {
        out += kVariousTypes;
    }
}

void appendLessonTitle(std::string& out, std::string_view code, int unit, int lesson, std::string_view kind) {
    if (kind == "U") {
        out += "Unit Test: ";
        out += unitShortTitle(unit);
    } else if (courseCode(code)) {
        out += lessonShortTitle(unit, lesson);
    } else if (lesson == 99) {
        out += kVariousTypes;
    }
}

std::string_view activityName(std::string_view kind) {
    if (kind == "T") return "Lesson Test";
    if (kind == "U") return "Unit Test";
    return "Practice";
}

void appendKeyPart(std::string& out, const LineView& f) {
    const auto nameDate = [&] {
        out += f.name;
        out += f.yy;
        out += f.mmdd;
    };
    switch (gSortKey) {
        case 2:
            if (f.correct == 0)
                out += "   ";
            else
                out += ZeroPad(RecordPercent(f.attempted, f.correct), 3);
            nameDate();
            break;
        case 3:
            out += f.yy;
            out += f.mmdd;
            out += f.name;
            break;
        case 4:
            appendLessonTitle(out, f.code, f.unit, f.lesson, f.kind);
            nameDate();
            break;
        default: nameDate();
    }
}

}  // namespace

std::string MakeRecordLine(std::string_view rec, const std::string& nameField) {
    char record[kLessonRecordLength];
    const size_t n = std::min(rec.size(), size_t(kLessonRecordLength));
    std::copy_n(rec.data(), n, record);
    std::fill(record + n, record + kLessonRecordLength, ' ');
    const std::string_view code(record, 2);
    char tail[13];
    std::copy_n(record + 12, 13, tail);
    char kind = ' ';
    if (courseCode(code)) {
        const int unit = LeadingNumber(std::string_view(tail, 2));
        const int lesson = LeadingNumber(std::string_view(tail + 2, 2));
        // A test's field holds 51-99, so the number without the offset has two digits.
        if (lesson > 50) {
            kind = 'T';
            std::copy_n(ZeroPad(lesson - 50, 2).data(), 2, tail + 2);
        } else if (unit > 50) {
            kind = 'U';
            std::copy_n(ZeroPad(unit - 50, 2).data(), 2, tail);
        }
    }
    std::string line;
    line.reserve(43);
    appendPadded(line, nameField, 21);
    line.append(record + 10, 2);
    line.append(record + 6, 4);
    line += code;
    line.append(tail, sizeof tail);
    line += kind;
    return line;
}

RecordLineFields ParseRecordLine(std::string_view line) {
    const LineView v = parseLine(line);
    RecordLineFields f;
    f.name = v.name;
    f.yy = v.yy;
    f.mmdd = v.mmdd;
    f.code = v.code;
    f.kind = v.kind;
    f.unit = v.unit;
    f.lesson = v.lesson;
    f.attempted = v.attempted;
    f.correct = v.correct;
    f.minutes = v.minutes;
    return f;
}

int RecordPercent(int attempted, int correct) {
    if (attempted == 0) return 100;
    return (correct * 200 + attempted) / (2 * attempted);  // whole part of x + 0.5
}

bool TestPassed(int attempted, int correct) { return TestPassedAt(attempted, correct, gTestPassPercent); }
bool TestPassedAt(int attempted, int correct, double passPercent) {
    return RecordPercent(attempted, correct) >= passPercent;
}

std::string PracticeGrade(int attempted, int percent) {
    if (attempted < 5) return " ";
    if (percent >= 90) return "A";
    if (percent >= 80) return "B";
    if (percent >= 70) return "C";
    return "D";
}

std::string ActivityName(const std::string& kind) { return std::string(activityName(kind)); }

std::string RecordLineTitle(const RecordLineFields& f) {
    std::string title;
    appendLineTitle(title, f.code, f.kind, f.unit, f.lesson);
    return title;
}

std::string RecordLessonTitle(const std::string& code, int unit, int lesson, const std::string& kind) {
    std::string title;
    appendLessonTitle(title, code, unit, lesson, kind);
    return title;
}

std::string FormatRecordLine(const std::string& line) { return FormatRecordLine(line, gTestPassPercent); }

std::string FormatRecordLine(std::string_view line, double passPercent) {
    const LineView f = parseLine(line);
    const int pct = RecordPercent(f.attempted, f.correct);
    std::string s;
    s.reserve(112);
    appendPadded(s, f.name, 16);
    s += "  ";
    s += f.mmdd;
    s += f.yy;
    s += "  ";
    const size_t title = s.size();
    appendLineTitle(s, f.code, f.kind, f.unit, f.lesson);
    fitFrom(s, title, 24);
    s += "  ";
    appendPadded(s, activityName(f.kind), 11);
    s += ' ';
    appendRight(s, f.attempted, 3);
    s += "  ";
    appendRight(s, f.correct, 4);
    s += "  ";
    appendRight(s, pct, 4);
    s += "  ";
    if (f.kind == "T" || f.kind == "U") {
        s += TestPassedAt(f.attempted, f.correct, passPercent) ? "         Yes  " : "         No   ";
    } else {
        s += "   ";
        s += PracticeGrade(f.attempted, pct);
        s.append(10, ' ');
    }
    appendRight(s, f.minutes, 3);
    return s;
}

void SortRecordKeys(std::vector<std::string>& keys, std::vector<std::string>& lines, int direction) {
    if (direction != 1 && direction != 2) return;
    const size_t n = std::min(keys.size(), lines.size());
    keys.resize(n);
    lines.resize(n);
    std::vector<uint32_t> order(n);  // order[i]: the entry that goes to place i
    std::iota(order.begin(), order.end(), uint32_t(0));
    if (direction == 1)
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
    else
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return keys[b] < keys[a]; });
    // Each entry moves once, cycle by cycle.
    for (size_t i = 0; i < n; ++i) {
        if (order[i] == i) continue;
        std::string key = std::move(keys[i]), line = std::move(lines[i]);
        size_t to = i;
        for (;;) {
            const size_t from = order[to];
            order[to] = uint32_t(to);
            if (from == i) break;
            keys[to] = std::move(keys[from]);
            lines[to] = std::move(lines[from]);
            to = from;
        }
        keys[to] = std::move(key);
        lines[to] = std::move(line);
    }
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
    std::vector<std::string> lines;
    const int unreadableRecords = ForEachSoundRecordOrEnd(
        kRecordsFile, kLessonRecordLength, IsSoundLessonRecord,
        [&](size_t records) {
            lines.clear();
            lines.reserve(studentNo == -1 ? records : 0);
        },
        [&](std::string_view rec) {
            const int number = LeadingNumber(rec.substr(4, 2));
            if (studentNo != -1 && number != studentNo) return;
            const auto it = names.find(number);
            lines.push_back(MakeRecordLine(rec, it == names.end() ? std::string() : it->second));
        });
    if (unreadable) *unreadable = {unreadableRecords, students.unreadable};
    return lines;
}

std::vector<std::string> RecordSortKeys(const std::vector<std::string>& lines) {
    std::vector<std::string> keys;
    keys.reserve(lines.size());
    // The place in the file ends every key, so no two are equal.
    const int width = std::max<int>(4, int(std::to_string(lines.size()).size()));
    std::string key;
    for (size_t i = 0; i < lines.size(); ++i) {
        key.clear();
        appendKeyPart(key, parseLine(lines[i]));
        key += ZeroPad(int(i + 1), width);
        keys.push_back(key);  // as long as it is, no longer
    }
    return keys;
}
