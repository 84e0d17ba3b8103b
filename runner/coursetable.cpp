/*
 * Keeps the course handed in by the lesson modules in a function-local static vector, after
 * checking its size limits, and later copies its titles into the global 1-based tables.
 * InitPackageData reads whatever KeepCourseUnits last stored, so it sees an empty course if
 * nothing was kept.
 */
#include "runner/coursetable.h"

#include "platform/authoring.h"

namespace {

std::vector<CourseUnit>& units() {
    static std::vector<CourseUnit> u;
    return u;
}

}  // namespace

const std::vector<CourseUnit>& GivenCourseUnits() { return units(); }

void KeepCourseUnits(const std::vector<CourseUnit>& given) {
    if (given.size() > size_t(kMaxUnits))
        plat::authoringError("The course has more than " + std::to_string(kMaxUnits) + " units", "SetCourse");
    for (const CourseUnit& u : given)
        if (u.lessons.size() > size_t(kMaxUnitLessons))
            plat::authoringError("Unit " + u.title + " has more than " + std::to_string(kMaxUnitLessons) + " lessons",
                                 "SetCourse");
    // The stored copy has every procedure cleared, so the kept units carry titles only and hold no
    // callables from the caller.
    units() = given;
    for (CourseUnit& u : units())
        for (CourseLesson& l : u.lessons) l.proc = nullptr;
}

void InitPackageData() {
    const std::vector<CourseUnit>& given = units();
    gUnitCount = int(given.size());
    // Every row is cleared first, so a course shorter than an earlier one leaves no stale titles
    // behind.
    for (auto& t : gUnitTitles) t.clear();
    for (auto& t : gUnitShortTitles) t.clear();
    gUnitEntries.fill(0);
    for (auto& u : gLessonName)
        for (auto& t : u) t.clear();
    for (auto& u : gLessonShortTitles)
        for (auto& t : u) t.clear();
    // The tables are 1-based: unit n comes from given[n - 1], its lessons fill entries 1..k and
    // entry k + 1 is "Unit Test". For example, a unit of 3 lessons gets entries 1..3, then 4 =
    // "Unit Test" and gUnitEntries[n] = 4. The limit of 19 lessons keeps e within kMaxUnitEntries.
    for (size_t n = 1; n <= given.size(); ++n) {
        const CourseUnit& u = given[n - 1];
        gUnitTitles[n] = u.title;
        // A unit's short title is always its long title.
        gUnitShortTitles[n] = u.title;
        size_t e = 0;
        for (const CourseLesson& l : u.lessons) {
            ++e;
            gLessonName[n][e] = l.title;
            gLessonShortTitles[n][e] = l.shortTitle.empty() ? l.title : l.shortTitle;
        }
        ++e;
        gLessonName[n][e] = "Unit Test";
        gLessonShortTitles[n][e] = "Unit Test";
        gUnitEntries[n] = int(e);
    }
}
