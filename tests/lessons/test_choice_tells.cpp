// No lesson's answer choices let a student find the key without working the
// problem: for every problem type of every lesson, over all seeds, no
// strategy that reads only the choices as the student sees them (in the
// order of their boxes) picks the key more often than 1.2 times chance, or,
// where the keys take no more values than there are choices, than the
// commonest value is the key.
// Lessons whose first problems of a run are drawn apart are tried both ways.
#include <QTest>
#include <map>
#include <set>

#include "lessons/course_lessons.h"
#include "runner/answers.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/choice_tells.h"
#include "support/testmain.h"

namespace {

constexpr int kSeeds = 32767;

void setProblemsOfRun(int count) {
    for (auto& unit : gSessionCount) unit.fill(count);
}

// The problem of one seed as the student sees its choices.
choicetells::Shown ShowSeed(LessonFactory make, int seed, int& type) {
    const auto lesson = make();
    lesson->InitData();
    UseSeed(seed);
    Visit v;
    lesson->GenerateProblem(v);
    lesson->MakeChoices(v);
    type = v.ProblemType;
    choicetells::Shown s;
    ChoiceOrder order{};
    if (v.TwoBoxAnswer) {
        DrawTwoBoxOrder(order);
        for (int b = 1; b <= 2; ++b) {
            const auto& lines = v.AnswerLines[size_t(order[size_t(b)])];
            s.choices.push_back(lines[1] + " / " + lines[2] + " / " + lines[3]);
            if (order[size_t(b)] == 1) s.key = b - 1;
        }
    } else {
        RandomChoiceOrder(4, 4, order);
        for (int b = 1; b <= 4; ++b) {
            s.choices.push_back(v.Choices[size_t(order[size_t(b)])]);
            if (order[size_t(b)] == v.CorrectChoice) s.key = b - 1;
        }
    }
    return s;
}

}  // namespace

class TestChoiceTells : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setProblemsOfRun(0); }

    void noStrategyFindsTheKey_data() {
        QTest::addColumn<int>("lesson");
        const auto lessons = CourseLessons();
        for (int i = 0; i < int(lessons.size()); ++i)
            if (testsupport::InTestPart(i)) QTest::newRow(lessons[size_t(i)].first.c_str()) << i;
    }
    void noStrategyFindsTheKey() {
        QFETCH(int, lesson);
        const LessonFactory make = CourseLessons()[size_t(lesson)].second;
        // The first problems of a run are drawn apart where the types of
        // the first seeds differ with and without earlier problems.
        std::vector<int> runs{3};
        for (int seed = 0, type0 = 0, type3 = 0; seed < 300; ++seed) {
            setProblemsOfRun(0);
            ShowSeed(make, seed, type0);
            setProblemsOfRun(3);
            ShowSeed(make, seed, type3);
            if (type0 != type3) {
                runs.push_back(0);
                break;
            }
        }
        QStringList failures;
        for (int earlier : runs) {
            setProblemsOfRun(earlier);
            std::map<int, std::vector<choicetells::Shown>> byType;
            for (int seed = 0; seed < kSeeds; ++seed) {
                int type = 0;
                choicetells::Shown s = ShowSeed(make, seed, type);
                byType[type].push_back(std::move(s));
            }
            for (const auto& [type, problems] : byType) {
                const int choices = int(problems.front().choices.size());
                const auto rates = choicetells::Rates(problems);
                const choicetells::Rate best = choicetells::Best(rates);
                const double limit =
                    std::max(choicetells::Limit(choices, best.problems), choicetells::KeyShareFloor(problems) + 0.01);
                const QString line =
                    QString("%1 earlier problems, type %2 (%3 problems, %4 choices): best %5 %6% (limit %7%)")
                        .arg(earlier)
                        .arg(type)
                        .arg(problems.size())
                        .arg(choices)
                        .arg(QString::fromStdString(best.strategy))
                        .arg(100 * best.rate, 0, 'f', 1)
                        .arg(100 * limit, 0, 'f', 1);
                qInfo().noquote() << line;
                if (best.rate > limit) failures << line;
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    }
};

TESS_TEST_MAIN(TestChoiceTells)
#include "test_choice_tells.moc"
