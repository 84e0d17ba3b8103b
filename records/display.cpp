#include "records/display.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <unordered_map>

#include "platform/cp1252.h"
#include "platform/shownname.h"
#include "platform/sortedlistbox.h"
#include "engine/text/helpers.h"
#include "records/files.h"
#include "records/names.h"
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

void AppendRecordLine(std::string& line, std::string_view rec, std::string_view nameField) {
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
    appendPadded(line, nameField, 21);
    line.append(record + 10, 2);
    line.append(record + 6, 4);
    line += code;
    line.append(tail, sizeof tail);
    line += kind;
}

std::string MakeRecordLine(std::string_view rec, const std::string& nameField) {
    std::string line;
    line.reserve(kRecordLineLength);
    AppendRecordLine(line, rec, nameField);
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
    s.reserve(128);
    s += NameColumn(f.name);  // fills the column
    s += "  ";
    s += f.mmdd;
    s += f.yy;
    s += "  ";
    const size_t title = s.size();
    appendLineTitle(s, f.code, f.kind, f.unit, f.lesson);
    fitFrom(s, title, kRecordTitleWidth);
    s += "  ";
    appendPadded(s, activityName(f.kind), 11);
    s += ' ';
    AppendRightAligned(s, f.attempted, 3);
    s += "  ";
    AppendRightAligned(s, f.correct, 4);
    s += "  ";
    AppendRightAligned(s, pct, 4);
    s += "  ";
    if (f.kind == "T" || f.kind == "U") {
        s += TestPassedAt(f.attempted, f.correct, passPercent) ? "         Yes  " : "         No   ";
    } else {
        s += "   ";
        s += PracticeGrade(f.attempted, pct);
        s.append(10, ' ');
    }
    AppendRightAligned(s, f.minutes, 3);
    return s;
}

// --- The line table -----------------------------------------------------------

void RecordLineTable::clearLines() {
    text_.clear();
    order_.clear();
}

void RecordLineTable::reserveLines(size_t lines) {
    text_.reserve(lines * kRecordLineLength);
    order_.reserve(lines);
}

void RecordLineTable::addLine(std::string_view line) {
    order_.push_back(uint32_t(order_.size()));
    appendPadded(text_, line, kRecordLineLength);
}

// --- Sorting ------------------------------------------------------------------

namespace {

// Puts the places 0..n-1 in increasing order of `less`, or in the reverse
// of it for direction 2. Every two places differ under `less`.
template <class Less>
void orderBy(std::vector<uint32_t>& order, size_t n, int direction, Less less) {
    order.resize(n);
    std::iota(order.begin(), order.end(), uint32_t(0));
    std::sort(order.begin(), order.end(), less);
    if (direction == 2) std::reverse(order.begin(), order.end());
}

}  // namespace

void SortRecordKeys(const std::vector<uint64_t>& keys, RecordLineTable& lines, int direction) {
    if (direction != 1 && direction != 2) return;
    const size_t n = lines.lineCount();
    if (n == 0) return;
    std::vector<uint32_t>& order = lines.order();
    if (keys.size() == n) {
        // Key and place in one pair, sorted as numbers; the places are the
        // new order.
        struct Entry {
            uint64_t key;
            uint32_t place;
        };
        std::vector<Entry> entries(n);
        for (size_t i = 0; i < n; ++i) entries[i] = {keys[i], uint32_t(i)};
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.place < b.place; });
        order.resize(n);
        for (size_t i = 0; i < n; ++i) order[direction == 1 ? i : n - 1 - i] = entries[i].place;
        return;
    }
    // Key texts, made for each comparison.
    std::string a, b;
    orderBy(order, n, direction, [&](uint32_t x, uint32_t y) {
        a.clear();
        b.clear();
        appendKeyPart(a, parseLine(lines.inReadOrder(x)));
        appendKeyPart(b, parseLine(lines.inReadOrder(y)));
        return a != b ? a < b : x < y;
    });
}

void SortRecordLines(RecordLineTable& lines, int direction) {
    if (direction != 1 && direction != 2) return;
    orderBy(lines.order(), lines.lineCount(), direction, [&](uint32_t x, uint32_t y) {
        const std::string_view a = lines.inReadOrder(x), b = lines.inReadOrder(y);
        return a != b ? a < b : x < y;
    });
}

std::string RecordKeyText(std::string_view line) {
    std::string key;
    appendKeyPart(key, parseLine(line));
    return key;
}

std::vector<uint64_t> RecordSortKeys(const RecordLineTable& lines) {
    // A key text is a group text (Name: the name; Percent: the percent and
    // the name; Lesson: the title and the name; Date: the name) and the date
    // (yy mmdd), the group first, or the date first for Date. A display has
    // few groups (some hundred students and titles) and each is ranked
    // once; the six characters of the date are a number of their own. A key
    // is the group's rank and the date's characters, high part first.
    const size_t n = lines.lineCount();
    std::vector<uint64_t> keys(n);
    const bool dateFirst = gSortKey == 3;
    // The group of each line, numbered as first met; the texts of the groups.
    std::vector<std::string> groups;
    std::unordered_map<std::string_view, uint32_t> nameIds;
    std::vector<std::string_view> names;
    std::unordered_map<uint64_t, uint32_t> titleIds;  // fields a title depends on
    std::vector<std::string> titles;
    std::unordered_map<uint64_t, uint32_t> groupIds;  // (part before the name, name)
    for (size_t i = 0; i < n; ++i) {
        const std::string_view line = lines.inReadOrder(i);
        const std::string_view name = line.substr(0, 21);
        const auto [nameAt, newName] = nameIds.try_emplace(name, uint32_t(names.size()));
        if (newName) names.push_back(name);
        uint64_t before = 0;  // what comes before the name: the percent or the title
        if (gSortKey == 2) {
            const LineView f = parseLine(line);
            before = f.correct == 0 ? 0 : uint64_t(RecordPercent(f.attempted, f.correct)) + 1;
        } else if (gSortKey == 4) {
            uint64_t fields = 0;  // code, unit, lesson and kind, one character each
            for (size_t c : {27, 28, 29, 30, 31, 32, 42}) fields = fields << 8 | uint8_t(line[c]);
            const auto [titleAt, newTitle] = titleIds.try_emplace(fields, uint32_t(titles.size()));
            if (newTitle) {
                const LineView f = parseLine(line);
                titles.emplace_back();
                appendLessonTitle(titles.back(), f.code, f.unit, f.lesson, f.kind);
            }
            before = titleAt->second;
        }
        const auto [groupAt, newGroup] = groupIds.try_emplace(before << 32 | nameAt->second, uint32_t(groups.size()));
        if (newGroup) {
            std::string g;
            if (gSortKey == 2)
                g = before == 0 ? "   " : ZeroPad(int(before - 1), 3);
            else if (gSortKey == 4)
                g = titles[before];
            g += name;
            groups.push_back(std::move(g));
        }
        uint64_t date = 0;
        for (size_t c = 21; c < 27; ++c) date = date << 8 | uint8_t(line[c]);
        keys[i] = uint64_t(groupAt->second) << 48 | date;  // the group's number for now
    }
    // Rank the groups by their texts. A group text that begins another one
    // would let the date of its lines fall among that one's characters: no
    // rank does that, and the texts are compared instead.
    std::vector<uint32_t> byText(groups.size());
    std::iota(byText.begin(), byText.end(), uint32_t(0));
    std::sort(byText.begin(), byText.end(), [&](uint32_t a, uint32_t b) { return groups[a] < groups[b]; });
    std::vector<uint64_t> rank(groups.size());
    uint64_t r = 0;  // groups of one text (titles of several fields) share a rank
    for (size_t i = 1; i < byText.size(); ++i) {
        const std::string& before = groups[byText[i - 1]];
        const std::string& text = groups[byText[i]];
        if (text == before) {
            rank[byText[i]] = r;
            continue;
        }
        if (!dateFirst && text.starts_with(before)) return {};
        rank[byText[i]] = ++r;
    }
    const int rankBits = std::max(1, int(std::bit_width(r)));
    if (rankBits > 16) return {};
    for (uint64_t& key : keys) {
        const uint64_t r = rank[key >> 48], date = key & 0xFFFF'FFFF'FFFFull;
        key = dateFirst ? date << rankBits | r : r << 48 | date;
    }
    return keys;
}

// --- The name column -----------------------------------------------------------

namespace {

// The columns of the names of the display last collected, by name field.
std::map<std::string, std::string, std::less<>> gNameColumns;

// A name field that no stored name has: a control character (which a
// stored name would show by its code) before the number.
constexpr char kUnknownMark = '\x01';

std::string trimmedRight(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::string column(std::string text) {
    text.resize(kNameColumnWidth, ' ');
    return text;
}

// The name field the records of one of several students of one name
// carry: the name's start, a control character no stored name has and the
// number, so that each is grouped, sorted and shown as a student of its
// own, after the others of the name in number order.
constexpr char kNumberedMark = '\x02';
std::string numberedField(std::string_view field, int number) {
    std::string f(field.substr(0, std::min<size_t>(field.size(), 18)));
    f.resize(18, ' ');
    return f + kNumberedMark + ZeroPad(number, 2);
}

}  // namespace

std::string UnknownStudentField(std::string_view number) {
    std::string field(1, kUnknownMark);
    field += number;
    field.resize(21, ' ');
    return field;
}

std::string NameColumn(std::string_view nameField) {
    if (const auto at = gNameColumns.find(nameField); at != gNameColumns.end()) return at->second;
    if (!nameField.empty() && nameField[0] == kUnknownMark)
        return column("#" + TrimBlanks(nameField.substr(1, 2)) + " (unknown)");
    return column(plat::ShownName(nameField));
}

namespace {

// The start of a shown name that `room` characters hold, ending before a
// character's code form ("<U+00A0>") the cut would split.
std::string startOf(const std::string& shown, size_t room) {
    size_t kept = 0;
    for (size_t at = 0; at < shown.size();) {
        size_t next = at + 1;
        if (shown.compare(at, 3, "<U+") == 0) {
            size_t end = at + 3;
            while (end < shown.size() && std::isxdigit(static_cast<unsigned char>(shown[end]))) ++end;
            if (end > at + 3 && end < shown.size() && shown[end] == '>') next = end + 1;
        }
        if (next > room) break;
        kept = at = next;
    }
    return trimmedRight(shown.substr(0, kept));
}

// The end of a label: "~#" and the student's number.
std::string numberMark(int number) { return "~#" + ZeroPad(number, 2); }

// Whether a name ends as another number's label does.
bool readsAsOtherLabel(const std::string& name, int number) {
    const size_t mark = name.rfind("~#");
    if (mark == std::string::npos || mark + 2 == name.size()) return false;
    const bool digits =
        std::all_of(name.begin() + std::ptrdiff_t(mark + 2), name.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && !name.ends_with(numberMark(number));
}

}  // namespace

std::vector<std::string> NamesApart(const std::vector<std::string>& shownNames, const std::vector<int>& numbers,
                                    size_t width) {
    std::vector<std::string> names;
    std::map<std::string, int> uses;  // of each name that fits whole
    for (const std::string& shown : shownNames) {
        names.push_back(trimmedRight(shown));
        if (names.back().size() <= width) ++uses[names.back()];
    }
    // A name that fits shows whole, unless another student has it too or
    // it reads as another student's label. Any other shows its start and
    // its own number, so that its label is its own whatever other students
    // there are: labels end in their students' numbers, which differ, and
    // no name shown whole ends as another student's label does.
    std::vector<std::string> cols;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (name.size() <= width && uses[name] == 1 && !readsAsOtherLabel(name, numbers[i])) {
            cols.push_back(name);
            continue;
        }
        const std::string mark = numberMark(numbers[i]);
        cols.push_back(startOf(name, width > mark.size() ? width - mark.size() : 0) + mark);
    }
    return cols;
}

void ShowNamesApart(plat::ListBox* list, const std::function<ListedStudent(const std::string& entry)>& studentOf) {
    // The characters of the fixed-pitch font the list has room for.
    const QFontMetricsF fm(list->font());
    const double room = list->width() - 2 * list->frameWidth() - list->verticalScrollBar()->sizeHint().width() - 6;
    const size_t width = size_t(std::max(8.0, std::floor(room / fm.horizontalAdvance(QLatin1Char('0')))));
    std::vector<std::string> shown;
    std::vector<int> numbers;
    for (int i = 0; i < list->ListCount(); ++i) {
        const std::string entry = list->List(i);
        ListedStudent student;
        if (studentOf)
            student = studentOf(entry);
        else
            student = {plat::ShownName(NameField(entry)),
                       LeadingNumber(ListEntryKey(entry, size_t(kStudentNameLength)).substr(0, 2))};
        shown.push_back(std::move(student.shown));
        numbers.push_back(student.number);
    }
    const std::vector<std::string> cols = NamesApart(shown, numbers, width);
    for (int i = 0; i < list->ListCount(); ++i)
        if (cols[size_t(i)] != trimmedRight(shown[size_t(i)])) list->item(i)->setText(plat::toQt(cols[size_t(i)]));
}

void SetNameColumns(const std::vector<std::pair<std::string, int>>& students) {
    gNameColumns.clear();
    std::vector<std::string> shown;
    std::vector<int> numbers;
    for (const auto& [field, number] : students) {
        shown.push_back(plat::ShownName(field));
        numbers.push_back(number);
    }
    const std::vector<std::string> cols = NamesApart(shown, numbers, kNameColumnWidth);
    std::map<std::string_view, int> fieldUses;
    for (const auto& st : students) ++fieldUses[st.first];
    for (size_t i = 0; i < students.size(); ++i) {
        const auto& [field, number] = students[i];
        gNameColumns.emplace(fieldUses[field] > 1 ? numberedField(field, number) : field, column(cols[i]));
    }
}

std::string StudentNameByNumber(int number) {
    for (const std::string& r :
         ReadSoundRecordsOrEnd(kStudentsFile, kStudentRecordLength, IsSoundStudentRecord).records)
        if (StudentRecord::parse(r).number == number) return NameField(r);
    return {};
}

void TellUnreadable(const UnreadableCounts& counts) {
    TellUnreadableRecords({{kRecordsFile, counts.records}, {kStudentsFile, counts.students}});
}

RecordLineTable CollectRecordLines(int studentNo, UnreadableCounts* unreadable) {
    const SoundRecords students = ReadSoundRecordsOrEnd(kStudentsFile, kStudentRecordLength, IsSoundStudentRecord);
    // The name field of each student number (two digits); the first record
    // of a number counts.
    std::array<std::string, 100> names;
    std::array<bool, 100> named{};
    for (const std::string& r : students.records) {
        const int number = StudentRecord::parse(r).number;
        if (number < 0 || number >= 100 || named[size_t(number)]) continue;
        named[size_t(number)] = true;
        names[size_t(number)] = NameField(r);
    }
    // A name that shows nothing names no one: its records are the number's.
    std::vector<std::pair<std::string, int>> columns;
    for (size_t number = 0; number < names.size(); ++number) {
        if (named[number] && !BlankStudentName(names[number]))
            columns.emplace_back(names[number], int(number));
        else
            names[number] = UnknownStudentField(ZeroPad(int(number), 2));
    }
    SetNameColumns(columns);
    // Students of one name: each number's records carry a field of their own.
    std::map<std::string, int> fieldUses;
    for (const auto& c : columns) ++fieldUses[c.first];
    for (const auto& [field, number] : columns)
        if (fieldUses[field] > 1) names[size_t(number)] = numberedField(field, number);
    RecordLineTable lines;
    std::string line;
    const int unreadableRecords = ForEachSoundRecordOrEnd(
        kRecordsFile, kLessonRecordLength, IsSoundLessonRecord,
        [&](size_t records) {
            lines.clearLines();
            if (studentNo == -1) lines.reserveLines(records);
        },
        [&](std::string_view rec) {
            const int number = LeadingNumber(rec.substr(4, 2));
            if (studentNo != -1 && number != studentNo) return;
            line.clear();
            AppendRecordLine(line, rec,
                             number >= 0 && number < 100 ? names[size_t(number)] : UnknownStudentField(rec.substr(4, 2)));
            lines.addLine(line);
        });
    if (unreadable) *unreadable = {unreadableRecords, students.unreadable};
    return lines;
}
