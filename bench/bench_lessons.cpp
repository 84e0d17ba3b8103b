// Problems and choices of every seed of every lesson, per problem type, and
// the worked solutions drawn for a sample of seeds; see lesson_seeds.h for
// what the figures are. Lessons whose first problems of a run are of one
// type (the compound-interest and depreciation units) are measured before
// their third new problem of a run and after it. Run by hand:
// ./run.sh bench
#include <QApplication>

#include <cstdio>
#include <set>
#include <string>

#include "bench/lesson_seeds.h"
#include "bench/targets.h"
#include "lessons/course_lessons.h"
#include "runner/app.h"
#include "runner/state.h"

namespace {

using benchseeds::kSeeds;
using benchseeds::kTypeTargetMs;

// Every lesson's count of new problems in this run.
void setProblemsOfRun(int count) {
    for (auto& unit : gSessionCount) unit.fill(count);
}

std::set<int> typesOf(const benchseeds::SeedsRun& run) {
    std::set<int> types;
    for (const auto& [type, time] : run.types) types.insert(type);
    return types;
}

void printSeeds(const char* when, const benchseeds::SeedsRun& run) {
    std::printf("  %sall %d seeds %.1f ms; seeds with coinciding choices: %d (target 0) %s\n", when, kSeeds,
                run.totalMs, run.coinciding, Mark(run.coinciding == 0));
    for (const auto& [type, t] : run.types)
        std::printf("    type %d: %5d seeds %6.1f ms; all %d seeds of the type %6.1f ms (target < %.0f) %s\n", type,
                    t.seeds, t.ms, kSeeds, t.allSeedsMs(), kTypeTargetMs, Mark(t.allSeedsMs() < kTypeTargetMs));
}

void run(LessonFactory make) {
    std::printf("%s\n", make()->title().c_str());
    setProblemsOfRun(0);
    const benchseeds::SeedsRun first = benchseeds::MakeAllSeeds(make);
    setProblemsOfRun(3);
    const benchseeds::SeedsRun later = benchseeds::MakeAllSeeds(make);
    if (typesOf(first) == typesOf(later)) {
        printSeeds("", later);
    } else {
        printSeeds("first two problems of a run: ", first);
        printSeeds("from the third problem of a run: ", later);
    }
    for (const auto& [type, t] : benchseeds::DrawWorkedSolutions(make))
        std::printf("    type %d: statement and worked solution drawn, %d sample seeds: %.2f ms each (no target)\n",
                    type, t.seeds, t.perSeedMs());
    setProblemsOfRun(0);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string fonts = InitToolkit();
    if (!fonts.empty()) std::fprintf(stderr, "%s\n", fonts.c_str());
    std::printf("Worked solutions: every %d-th seed from 0 (%d seeds), drawn on the hidden lesson window without "
                "delays or pauses\n",
                benchseeds::kSolutionSeedStep,
                (kSeeds + benchseeds::kSolutionSeedStep - 1) / benchseeds::kSolutionSeedStep);
    for (const auto& [key, make] : CourseLessons()) run(make);
    PrintMissedTargets();
    return 0;
}
