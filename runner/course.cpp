/*
 * Keeps one lesson table for the whole process, built on first use; each entry pairs an
 * upper-cased title key with a display title and a procedure. SetCourse rebuilds it between the
 * fixed "UNIT TEST" first entry and the "OURDOCUMENTATION" last entry. SetLessonProcedure swaps an
 * entry's procedure, and DispatchLesson looks a title up and runs or reports it.
 */
#include "runner/course.h"

#include <map>

#include "platform/authoring.h"
#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "runner/unittest.h"

namespace {

struct Entry {
    std::string key;
    std::string display;  // what the plain message names
    LessonProcedure proc;
};

struct Course {
    std::vector<Entry> table;
    // Rebuilt from table after each change so the two keep the same order.
    std::vector<std::string> keys;  // of the table, in its order
};

Course& course() {
    static Course c = [] {
        Course n;
        n.table.push_back({"UNIT TEST", "Unit Test", [] { Chapter_Test::RunLesson(); }});  // of any unit
        n.table.push_back({"OURDOCUMENTATION", "Authoring reference", {}});
        n.keys = {"UNIT TEST", "OURDOCUMENTATION"};
        return n;
    }();
    return c;
}

}  // namespace

std::string UCase(const std::string& s) { return plat::upperCase(s); }

void SetCourse(const std::vector<CourseUnit>& units) {
    KeepCourseUnits(units);  // checks the course first
    Course& c = course();
    // Only the fixed first and last entries survive, so lessons of an earlier course are dropped.
    // A lesson titled "Fractions" gets key "FRACTIONS" and display "Fractions".
    std::vector<Entry> table{std::move(c.table.front())};
    for (const CourseUnit& u : units)
        for (const CourseLesson& l : u.lessons) table.push_back({UCase(l.title), l.title, l.proc});
    table.push_back(std::move(c.table.back()));
    c.table = std::move(table);
    c.keys.clear();
    for (const Entry& e : c.table) c.keys.push_back(e.key);
}

const std::vector<std::string>& DispatchKeys() { return course().keys; }

LessonProcedure SetLessonProcedure(const std::string& key, LessonProcedure proc) {
    // With duplicate keys only the first matching entry is changed.
    for (Entry& e : course().table)
        if (e.key == key) {
            LessonProcedure old = std::move(e.proc);
            e.proc = std::move(proc);
            return old;
        }
    plat::authoringError("No lesson has the title " + key, "SetLessonProcedure");
}

void DispatchLesson(const std::string& upperTitle) {
    for (Entry& e : course().table) {
        // Only the first entry with a matching key runs; an unmatched title does nothing.
        if (e.key != upperTitle) continue;
        if (e.proc) {
            // A copy: the procedure may replace its own entry while it runs.
            LessonProcedure p = e.proc;
            p();
        } else {
            plat::MsgBox("\"" + e.display + "\" is not available in this version of the program.", plat::vbInformation);
        }
        return;
    }
}
