/*
 * Composes the diagnostic report from a stored result, and finds, saves and erases those results
 * in the diagnostic file. A record holds the two-letter product code, two-digit class and student
 * numbers, the date as MMddyy, then the 30 chosen answers and the 30 correct ones, so answer p
 * sits at byte 11+p and its key at 41+p. A report kind, found by product code, gives each problem
 * a topic and a skill area. FindDiagRecord returns kDiagRecordUnread when the file cannot be read,
 * and WriteDiagFile then asks before replacing an earlier record.
 */
#include "records/diagnostics.h"

#include <QDir>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "platform/programend.h"
#include "records/erase.h"
#include "records/files.h"
#include "records/state.h"
#include "runner/hooks.h"
#include "runner/app.h"

namespace {

// Text placed into the '@' placeholders of a format, right-aligned ("@@@ "
// with "7" gives "  7 "); text longer than the placeholders goes in front.
std::string formatAt(std::string_view format, std::string_view text) {
    // Text longer than the placeholders widens the result rather than being cut: "@@" with "123"
    // keeps "23" in the places and puts "1" before the first "@", giving "123".
    const size_t places = size_t(std::count(format.begin(), format.end(), '@'));
    std::string fill(text);
    std::string extra;
    if (fill.size() > places) {
        extra = fill.substr(0, fill.size() - places);
        fill = fill.substr(fill.size() - places);
    }
    // fill now holds exactly one character per placeholder, so k below never runs past its end.
    fill.insert(0, places - fill.size(), ' ');
    std::string out;
    size_t k = 0;
    for (char c : format) out.push_back(c == '@' ? fill[k++] : c);
    if (!extra.empty()) {
        const size_t at = format.find('@');
        out.insert(at == std::string_view::npos ? 0 : at, extra);
    }
    return out;
}

// How long the look-up before a test waits for a lock held by someone else.
constexpr double kDiagLookupSeconds = 3;

// Two records belong to the same student when the product code matches as text and the class and
// student fields match as LeadingNumber reads them; the date and the answers do not count.
bool sameStudent(std::string_view a, std::string_view b) {
    return a.substr(0, 2) == b.substr(0, 2) && LeadingNumber(a.substr(2, 2)) == LeadingNumber(b.substr(2, 2)) &&
           LeadingNumber(a.substr(4, 2)) == LeadingNumber(b.substr(4, 2));
}

// The report kind of this course: the diagnostic test's 30 problems are
// topics of the companion arithmetic course, in six units.
DiagReportKind arithmeticKind() {
    // Topics and areas are filled in problem order, unit by unit; the six units hold 5, 4, 7, 5, 2
    // and 7 lessons, which makes 30, one for each problem.
    struct Unit {
        const char* name;
        std::vector<const char*> lessons;
    };
    const std::vector<Unit> units = {
        {"WHOLE NUMBERS",
         {"PLACE VALUE AND ROUNDING", "ADDING WHOLE NUMBERS", "SUBTRACTING WHOLE NUMBERS", "MULTIPLYING WHOLE NUMBERS",
          "DIVIDING WHOLE NUMBERS"}},
        {"NUMBER THEORY", {"DIVISIBILITY RULES", "PRIME FACTORS", "GREATEST COMMON FACTOR", "LEAST COMMON MULTIPLE"}},
        {"FRACTIONS",
         {"EQUIVALENT FRACTIONS", "REDUCING FRACTIONS", "MIXED NUMBERS", "ADDING FRACTIONS", "SUBTRACTING FRACTIONS",
          "MULTIPLYING FRACTIONS", "DIVIDING FRACTIONS"}},
        {"DECIMALS",
         {"DECIMAL PLACE VALUE", "ADDING AND SUBTRACTING DECIMALS", "MULTIPLYING DECIMALS", "DIVIDING DECIMALS",
          "FRACTIONS AS DECIMALS"}},
        {"EXPONENTS", {"EXPONENTS", "ORDER OF OPERATIONS"}},
        {"PERCENTS",
         {"PERCENTS AS DECIMALS", "DECIMALS AS PERCENTS", "FRACTIONS AS PERCENTS", "FINDING A PERCENT OF A NUMBER",
          "FINDING WHAT PERCENT", "FINDING THE BASE", "PERCENT OF INCREASE AND DECREASE"}},
    };
    // Skill area of each unit's problems.
    const int unitArea[6] = {1, 2, 3, 4, 2, 5};

    DiagReportKind k;
    k.code = kProductCode;
    k.title = "TESSIVAR DIAGNOSTIC TEST: ARITHMETIC SKILLS";
    int p = 0;
    for (size_t u = 0; u < units.size(); ++u)
        for (size_t l = 0; l < units[u].lessons.size(); ++l, ++p) {
            const std::string unitField = PadRight("UNIT " + std::to_string(u + 1) + " - " + units[u].name, 30);
            // The first topic, for example, is "AR0101", then "UNIT 1 - WHOLE NUMBERS" padded to
            // 30, then "LESSON - PLACE VALUE AND ROUNDING"; the report prints it from byte 6 on.
            k.topics[size_t(p)] =
                "AR" + ZeroPad(int(u + 1), 2) + ZeroPad(int(l + 1), 2) + unitField + "LESSON - " + units[u].lessons[l];
            // Units 2 and 5 share area 2, so that area's count is 4 + 2 = 6.
            k.areas[size_t(p)] = unitArea[u];
        }
    // These counts must agree with the areas given above (5, 6, 7, 5, 7), because the report
    // prints them rather than counting the problems.
    k.skillAreas = {{"Whole Numbers", 5},
                    {"Factors, Exponents, Order of Ops.", 6},
                    {"Fractions", 7},
                    {"Decimals", 5},
                    {"Percents", 7}};
    k.seriesHeadings = {{"AR", "Lessons of the arithmetic review course:"}};
    return k;
}

}  // namespace

// --- Report kinds --------------------------------------------------------------

const DiagReportKind* FindDiagReportKind(std::string_view productCode) {
    static const std::vector<DiagReportKind> kinds = {arithmeticKind()};
    for (const DiagReportKind& k : kinds)
        if (k.code == productCode) return &k;
    return nullptr;
}

std::string DiagPerformance(int n, int correct) {
    static const int poor[11] = {0, 0, 0, 1, 1, 2, 3, 3, 4, 5, 5};
    static const int fair[11] = {0, 0, 0, 2, 2, 3, 4, 5, 6, 7, 7};
    // n is clamped to 3 through 10, so the first three table entries are never read; with 7
    // problems, 3 correct is Poor, 4 or 5 is Fair, and 6 or more is Good.
    n = std::clamp(n, 3, 10);
    if (correct <= poor[n]) return "Poor";
    if (correct <= fair[n]) return "Fair";
    return "Good";
}

std::string NoReportKindMessage(const std::string& record) {
    return "There is no diagnostic report for the product code \"" + record.substr(0, 2) +
           "\" of these results.\r\nThey are left out.";
}

std::optional<DiagReport> ComposeDiagnosticReport(const std::string& record, const std::string& studentName) {
    // The record is padded to full length so that every byte read below exists even in a short
    // record; an unknown product code gives no report.
    std::string rec = PadRight(record, kDiagRecordLength);
    const DiagReportKind* kind = FindDiagReportKind(rec.substr(0, 2));
    if (!kind) return std::nullopt;
    DiagReport r;
    r.areas = int(kind->skillAreas.size());
    std::vector<std::string>& L = r.lines;
    const std::string equals69(69, '=');

    L.push_back(kind->title);
    L.push_back(" ");
    L.push_back("Student: " + studentName);
    L.push_back("Date:    " + rec.substr(6, 2) + "/" + rec.substr(8, 2) + "/" + rec.substr(10, 2));
    L.push_back(" ");
    L.push_back("Prob  Student Correct            Prob  Student Correct");
    L.push_back("  #    Answer  Answer Correct?     #    Answer  Answer Correct?");
    L.push_back("====  ======= ======= ========   ====  ======= ======= ========");
    L.push_back(" ");

    // Problem p is right when its chosen answer equals its key, bytes 11+p and 41+p, which are
    // bytes 12 and 42 for problem 1.
    auto right = [&rec](int p) { return rec[size_t(11 + p)] == rec[size_t(41 + p)]; };
    auto block = [&](int p) {
        // Each block is 30 characters wide, and the "Yes" and "No" formats are both nine
        // characters, so the two columns line up.
        return formatAt("@@@ ", std::to_string(p)) + formatAt("      @  ", rec.substr(size_t(11 + p), 1)) +
               formatAt("     @  ", rec.substr(size_t(41 + p), 1)) +
               (right(p) ? formatAt("    @@@  ", "Yes") : formatAt("     @@  ", "No"));
    };
    for (int k = 1; k <= 15; ++k) L.push_back(block(k) + "   " + block(k + 15));

    int correct = 0;
    std::vector<int> areaCorrect(kind->skillAreas.size() + 1, 0);
    for (int p = 1; p <= kDiagProblems; ++p)
        if (right(p)) {
            ++correct;
            const int a = kind->areas[size_t(p - 1)];
            if (a >= 1 && a <= int(kind->skillAreas.size())) ++areaCorrect[size_t(a)];
        }
    L.push_back(" ");
    L.push_back("# OF PROBLEMS: 30   # CORRECT: " + formatAt("@@", std::to_string(correct)) + "   PERCENT CORRECT: " +
                formatAt("@@@", std::to_string(int(std::floor(correct / 30.0 * 100 + 0.5)))) + "%");
    L.push_back(" ");
    L.push_back(equals69);
    L.push_back("                        SKILL AREA ANALYSIS");
    L.push_back(" ");
    L.push_back("          Skill Area               # Probs   # Correct  Performance");
    L.push_back("-------------------------------   ---------  ---------  -----------");
    for (size_t i = 0; i < kind->skillAreas.size(); ++i) {
        const auto& [name, n] = kind->skillAreas[i];
        // The problem count printed is the kind's stated n, and the performance is judged against
        // that n.
        const int c = areaCorrect[i + 1];
        L.push_back(PadRight(name, 34) + formatAt("    @@   ", std::to_string(n)) +
                    formatAt("     @@    ", std::to_string(c)) + formatAt("     @@@@", DiagPerformance(n, c)));
    }
    L.push_back(" ");
    L.push_back(equals69);
    L.push_back(" ");
    L.push_back(std::string(24, ' ') + "RECOMMENDED PLAN OF STUDY");
    L.push_back(std::string(24, ' ') + "=========================");

    // These are the topics of the missed problems, sorted ignoring case; the stable sort keeps
    // topics that differ only by case in problem order, and a topic equal to the one before it is
    // printed once.
    std::vector<std::string> work;
    for (int p = 1; p <= kDiagProblems; ++p)
        if (!right(p)) work.push_back(kind->topics[size_t(p - 1)]);
    std::stable_sort(work.begin(), work.end(),
                     [](const std::string& a, const std::string& b) { return plat::compareNoCase(a, b) < 0; });
    std::string before, series, unit;
    bool first = true;
    for (const std::string& t : work) {
        if (!first && t == before) continue;
        before = t;
        const std::string s = t.substr(0, 2),
                          u = PadRight(std::string_view(t).substr(std::min<size_t>(6, t.size())), 10);
        // A series heading comes whenever the two-letter series changes, and a blank line whenever
        // the padded unit part u changes; a series with no heading in the kind prints an empty
        // line.
        if (first || s != series) {
            L.push_back(" ");
            std::string heading;
            for (const auto& [code, text] : kind->seriesHeadings)
                if (code == s) heading = text;
            L.push_back(heading);
        }
        if (first || u != unit) L.push_back(" ");
        series = s;
        unit = u;
        first = false;
        // The printed line drops the six-character code and starts at the unit name.
        L.push_back(t.size() > 6 ? t.substr(6) : std::string());
    }
    return r;
}

// --- Names -------------------------------------------------------------------

std::string DiagStudentName(int classNum, int studentNum) {
    // The network file matches a student by class and number; the single-user file matches by
    // number alone and ignores classNum. An empty name means there was no match.
    if (gInstallation == Installation::Network) {
        for (const std::string& r : ReadRecordsOrEnd(kStudentsFile, kNetStudentRecordLength)) {
            const NetStudentRecord s = NetStudentRecord::parse(r);
            if (s.classNum == classNum && s.number == studentNum) return s.name;
        }
        return "";
    }
    for (const std::string& r : ReadRecordsOrEnd(kStudentsFile, kStudentRecordLength))
        if (StudentRecord::parse(r).number == studentNum) return NameField(r);
    return "";
}

// --- The file ----------------------------------------------------------------

bool ReadDiagRecords(std::vector<std::string>& records) {
    // On failure the message is shown and records is left empty, so a caller that ignores the
    // result sees no records.
    records.clear();
    const plat::RecordResult r = DataFile(kDiagFile, kDiagRecordLength).readAll(records);
    if (r.ok()) return true;
    plat::MsgBox(ReadFailureMessage(kDiagFile, r), plat::vbExclamation);
    records.clear();
    return false;
}

int FindDiagRecord(int classNum, int studentNum) {
    std::vector<std::string> records;
    // The student waits for this before the first question: a few seconds
    // for a lock, not the whole window of a save.
    const double window = plat::lockRetrySeconds();
    plat::setLockRetrySeconds(std::min(window, kDiagLookupSeconds));
    const plat::RecordFile file = DataFile(kDiagFile, kDiagRecordLength);
    const plat::RecordResult r = file.readAll(records);
    // The earlier window is restored before any return or message box, so later saves keep their
    // full wait.
    plat::setLockRetrySeconds(window);
    if (!r.ok()) {
        const std::string ask = "Your earlier " + plat::applicationTitle() +
                                " Diagnostic Test results cannot be read now,\nso it cannot be told whether you "
                                "have taken the test before.\n\nError message: " +
                                r.error + "\n" + QDir::toNativeSeparators(file.path()).toStdString() +
                                "\n\nYour results may not be saved either. Would you like to take the test anyway?";
        // Yes lets the test go on as kDiagRecordUnread, which later makes WriteDiagFile ask before
        // replacing; No gives kDiagTestDeclined.
        return plat::MsgBox(ask, plat::vbYesNo + plat::vbExclamation, std::string()) == plat::vbYes
                   ? kDiagRecordUnread
                   : kDiagTestDeclined;
    }
    // Only the first six bytes of this key are compared; the result is the 1-based position of the
    // first match, or -1 when there is none.
    const std::string student = std::string(kProductCode) + ZeroPad(classNum, 2) + ZeroPad(studentNum, 2);
    for (size_t r = 0; r < records.size(); ++r)
        if (sameStudent(records[r], student)) return int(r + 1);
    return -1;
}

void SaveDiagnosticRecord(int recordNumber) {
    std::string answers, correct;
    for (int k = 1; k <= kDiagProblems; ++k) {
        answers += gDiagList[size_t(k)][kDiagChosen];
        correct += gDiagList[size_t(k)][kDiagCorrect];
    }
    const std::string record = std::string(kProductCode) + ZeroPad(gClassNum, 2) + ZeroPad(gStudentNum, 2) +
                               plat::today().toString("MMddyy").toStdString() + answers + correct;
    // Six bytes of code and numbers, six of date and the 60 answers must add up to
    // kDiagRecordLength, or the program ends.
    if (record.size() != size_t(kDiagRecordLength)) plat::endProgram("Incorrect Record Length.");
    const bool loggedIn =
        gInstallation == Installation::Network ? !gClassName.empty() && !gStudentName.empty() : !gStudentName.empty();
    // The result is saved only when record keeping is on and someone is logged in (in the network
    // installation, a class as well); the practice counters are cleared either way.
    if (gRecordKeepingEnabled == 1 && loggedIn) WriteDiagFile(record, recordNumber);
    gPracticeAttempted = 0;
    gPracticeCorrect = 0;
}

void WriteDiagFile(const std::string& record, int recordNumber) {
    const plat::RecordFile file = DataFile(kDiagFile, kDiagRecordLength);
    // The student's record is replaced where it stands, or added at the end.
    // Where nobody could tell the student of an earlier result before the
    // test, it is replaced only once the student agrees.
    bool mayReplace = recordNumber != kDiagRecordUnread;
    bool replaced = false;
    plat::RecordFile::Rewrite steps;
    steps.start = [&] { replaced = false; };
    steps.each = [&](std::string_view old, std::string& out) {
        // Only the first record of the same student is replaced; any later one is copied
        // unchanged.
        const bool here = !replaced && sameStudent(old, record);
        out += here ? std::string_view(record) : old;
        replaced = replaced || here;
    };
    steps.finish = [&](std::string& out) {
        if (replaced && !mayReplace) return false;  // the file stays as it is
        if (!replaced) out += record;
        return true;
    };
    plat::RecordResult r = file.rewrite(steps);
    // With an unread file and an earlier record found, the first pass changed nothing, and the
    // second pass replaces the record once the student agrees; declining returns without saving
    // and without a message.
    if (r.ok() && replaced && !mayReplace) {
        const std::string ask = "You have already taken a " + plat::applicationTitle() +
                                " Diagnostic Test.\nSaving the results of this test will erase the previous\n"
                                "results.\n\nWould you like to save them (and erase the previous results)?";
        if (plat::MsgBox(ask, plat::vbYesNo + plat::vbExclamation, std::string()) != plat::vbYes) return;
        mayReplace = true;
        r = file.rewrite(steps);
    }
    // A failure in either pass is reported together with the record that was not saved.
    if (!r.ok()) TellUnsaved(file, record, r);
}

bool EraseDiagnosticRecords(int studentNum, int classNum) {
    // studentNum -1 erases every record; any other number must be positive, or the program ends.
    // Unlike the lookups, the arguments come student first, class second.
    if (studentNum != -1 && studentNum <= 0) plat::endProgram("Student number not correct");
    const plat::RecordFile file = DataFile(kDiagFile, kDiagRecordLength);
    plat::RecordFile::Rewrite steps;
    steps.each = [&](std::string_view rec, std::string& out) {
        const bool match = studentNum == -1 || (LeadingNumber(rec.substr(4, 2)) == studentNum &&
                                                (classNum < 0 || LeadingNumber(rec.substr(2, 2)) == classNum));
        if (!match) out += rec;
    };
    const plat::RecordResult r = file.rewrite(steps);
    if (r.ok()) return true;
    plat::MsgBox(WriteFailureMessage(kDiagFile, file.path().toStdString(), r.error), plat::vbExclamation);
    return false;
}
