#pragma once
// "All seeds of a type", defined once for every lesson's benchmark.
//
// A problem is made as the program makes it at a visit: a fresh lesson
// object, InitData, the generator restarted from the seed, GenerateProblem,
// MakeChoices; nothing is drawn. Every seed from 0 to 32766 is made once and
// its time counts for the problem type it draws. The figure of a type is the
// time the problems and choices of all 32767 seeds would take were every
// seed of that type: the type's first seed once (it also pays what a lesson
// works out once, when a type is first asked), then the mean time of its
// other seeds for each of the 32766 others. Target: under 0.1 s.
//
// The worked solution is a separate figure: the statement and the worked
// solution of an example drawn on the (hidden) lesson window with every
// pause continued at once and every animation and wipe step without its
// delay, for a sample of seeds (every kSolutionSeedStep-th seed).
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/drawing/busywait.h"
#include "engine/text/helpers.h"
#include "lessons/frame.h"
#include "lessons/tables_document.h"
#include "runner/handshake.h"
#include "runner/header.h"
#include "runner/section.h"
#include "runner/seeds.h"
#include "runner/state.h"

namespace benchseeds {

constexpr int kSeeds = 32767;
constexpr double kTypeTargetMs = 100;
constexpr int kSolutionSeedStep = 256;  // seeds 0, 256, ..., 32512: 128 seeds

struct TypeTime {
    int seeds = 0;
    double ms = 0;
    double firstMs = 0;  // the type's first seed
    double perSeedMs() const { return seeds ? ms / seeds : 0; }
    double allSeedsMs() const {
        if (seeds < 2) return perSeedMs() * kSeeds;
        return firstMs + (ms - firstMs) / (seeds - 1) * (kSeeds - 1);
    }
};

struct SeedsRun {
    std::map<int, TypeTime> types;
    double totalMs = 0;  // all 32767 seeds as they fall
    int coinciding = 0;  // seeds whose shown choices coincide
};

inline double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The choices the student would see coincide: two equal lettered choices,
// or the two boxes of a two-box answer alike.
inline bool ChoicesCoincide(const Visit& v) {
    if (v.TwoBoxAnswer) return v.AnswerLines[1] == v.AnswerLines[2];
    return HasDuplicates(4, v.Choices);
}

// Problems and choices of every seed, each made as at a visit.
inline SeedsRun MakeAllSeeds(LessonFactory make) {
    SeedsRun run;
    const auto all0 = std::chrono::steady_clock::now();
    for (int seed = 0; seed < kSeeds; ++seed) {
        const auto t0 = std::chrono::steady_clock::now();
        const std::unique_ptr<LessonContent> lesson = make();
        lesson->InitData();
        UseSeed(seed);
        Visit v;
        lesson->GenerateProblem(v);
        lesson->MakeChoices(v);
        TypeTime& t = run.types[v.ProblemType];
        const double ms = msSince(t0);
        if (t.seeds == 0) t.firstMs = ms;
        t.ms += ms;
        ++t.seeds;
        if (ChoicesCoincide(v)) ++run.coinciding;
    }
    run.totalMs = msSince(all0);
    return run;
}

// Statement and worked solution of the sample seeds, drawn as an example,
// per problem type.
inline std::map<int, TypeTime> DrawWorkedSolutions(LessonFactory make) {
    std::map<int, TypeTime> types;
    const double speedUnit = gAnimSpeedUnit;
    gNoStepDelays = true;
    SetScriptWaitStep([](ScriptWait kind) {
        if (kind == ScriptWait::Pause) gContinueFlag = 1;
    });
    gModeCode = modeExample;
    for (int seed = 0; seed < kSeeds; seed += kSolutionSeedStep) {
        const std::unique_ptr<LessonContent> lesson = make();
        gLessonTitle = lesson->title();
        lesson->InitData();
        UseSeed(seed);
        Header(gLessonTitle);
        Visit v;
        v.rp = 2;
        v.cp = 1;
        v.LocateRpCp();
        DisplayProblemHeading();
        lesson->GenerateProblem(v);
        const auto t0 = std::chrono::steady_clock::now();
        lesson->ShowProblem(v);
        v.Continue();
        lesson->WorkedSolution(v);
        TypeTime& t = types[v.ProblemType];
        t.ms += msSince(t0);
        ++t.seeds;
    }
    SetScriptWaitStep({});
    gNoStepDelays = false;
    gAnimSpeedUnit = speedUnit;
    return types;
}

}  // namespace benchseeds
