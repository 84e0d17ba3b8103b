#include "runner/course.h"

#include <map>

#include "platform/authoring.h"
#include "platform/msgbox.h"
#include "runner/unittest.h"

namespace {

struct Entry {
    std::string key;
    std::string display;  // what the plain message names
    LessonProcedure proc;
};

std::vector<Entry>& table() {
    static std::vector<Entry> t = [] {
        std::vector<Entry> v;
        v.push_back({"UNIT TEST", "Unit Test", {}});  // the unit test of any unit
        for (const CourseRow& r : CourseRows()) {
            const std::string title = r.longTitle;
            if (title == "Unit Test") continue;
            v.push_back({UCase(title), title, {}});
        }
        v.push_back({"OURDOCUMENTATION", "Authoring reference", {}});
        v.front().proc = [] { Chapter_Test::RunLesson(); };
        return v;
    }();
    return t;
}

}  // namespace

std::string UCase(const std::string& s) {
    std::string r = s;
    for (char& ch : r) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) ch = char(c - 32);
        else if (c == 0x9A || c == 0x9C || c == 0x9E) ch = char(c - 16);  // š œ ž
        else if (c == 0xFF) ch = char(0x9F);                              // ÿ
    }
    return r;
}

const std::vector<std::string>& DispatchKeys() {
    static std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const Entry& e : table()) k.push_back(e.key);
        return k;
    }();
    return keys;
}

LessonProcedure SetLessonProcedure(const std::string& key, LessonProcedure proc) {
    for (Entry& e : table())
        if (e.key == key) {
            LessonProcedure old = std::move(e.proc);
            e.proc = std::move(proc);
            return old;
        }
    plat::authoringError("No lesson has the title " + key, "SetLessonProcedure");
}

void DispatchLesson(const std::string& upperTitle) {
    for (Entry& e : table()) {
        if (e.key != upperTitle) continue;
        if (e.proc) {
            // A copy: the procedure may replace its own entry while it runs.
            LessonProcedure p = e.proc;
            p();
        } else {
            plat::MsgBox("\"" + e.display + "\" is not available in this version of the program.",
                         plat::vbInformation);
        }
        return;
    }
}
