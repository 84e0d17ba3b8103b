#include "runner/answers.h"

#include "engine/text/helpers.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/drawing/busywait.h"
#include "engine/text/exponent.h"
#include "platform/authoring.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "runner/hooks.h"
#include "runner/answerbox.h"
#include "runner/frmCorrect.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/random.h"
#include "runner/state.h"

using namespace plat;

std::string BoxLetter(int b) { return b >= 1 && b <= 5 ? std::string(1, "ABCDE"[b - 1]) : std::string(); }

void RandomChoiceOrder(int count, int n, ChoiceOrder& order) {
    if (n > count || count > 41) authoringError("", "RandomChoiceOrder");
    std::vector<int> pool;
    for (int k = 1; k <= count; ++k) pool.push_back(k);
    for (int b = 1; b <= n; ++b) {
        const int m = count - b + 1;
        const double r = double(rng().next());
        const int j = int(std::floor(r * m)) + 1;
        order[size_t(b)] = pool[size_t(j - 1)];
        pool.erase(pool.begin() + (j - 1));
    }
}

void picAnswerShowChoices(int mode, const ChoiceTexts& choices, ChoiceOrder& order, int /*correct*/) {
    gChoiceCount = std::abs(mode) == 1 ? 4 : 5;
    if (gpicAnswerParamsSet != 1) authoringError("SUB picAnswerSetParameters was not called", "picAnswerShowChoices");
    picAnswerLayout();
    for (int i = 1; i <= 5; ++i) order[size_t(i)] = i;
    if (mode >= 0) {
        const int k = mode == 3 ? 5 : 4;
        RandomChoiceOrder(k, k, order);
    }
    const bool ownFont = !(gpicAnswerFontName == "Courier New" && gpicAnswerFontSize == 20);
    const double y0 = gpicAnswerYOffset;
    for (int b = 1; b <= 4; ++b) {
        gpicAnswerYOffset = y0;
        if (ownFont) picAnswerSetFont(b, gpicAnswerFontName, true, gpicAnswerFontSize);
        picAnswerLocate(b, 12, 55);
        gpicAnswerYOffset = 0;
        picAnswerisPrintExponentExpression(b, ExponentCharsToCarets(choices[size_t(order[size_t(b)])]), 14);
    }
    gpicAnswerYOffset = y0;
    if (gChoiceCount == 5) {
        picAnswerLocate(5, 12, 55);
        gpicAnswerYOffset = 0;
        if (std::abs(mode) == 2) {
            picAnswerSetFont(5, "Times New Roman", true, gFifthChoiceFontSize != 0 ? gFifthChoiceFontSize : 18);
            const bool blank = gFifthChoiceText.find_first_not_of(' ') == std::string::npos;
            picAnswerisPrint(5, blank ? std::string("None of the above") : gFifthChoiceText);
            picAnswerRestoreTutorFont(5);
        } else {
            if (ownFont) picAnswerSetFont(5, gpicAnswerFontName, true, gpicAnswerFontSize);
            if (gFifthChoiceFontSize != 0) picAnswerSetFontSize(5, gFifthChoiceFontSize);
            picAnswerisPrintExponentExpression(5, ExponentCharsToCarets(choices[size_t(order[5])]), 14);
        }
    }
}

int picAnswerWaitForChoice(int mode) {
    if (gChoiceCount == 0) gChoiceCount = std::abs(mode) == 1 ? 4 : 5;
    frmPR& w = LessonWindow();
    w.lblSelect->show();
    gAnswerChosen = 0;
    // Answer clicks in the first tenth of a second are dropped (the second
    // click of a double-click meant for the problem before).
    gAnswerWaitStartTime = plat::monotonicSeconds();
    // A leave or section request made while the question was being drawn
    // ends the wait at once instead of being cleared and lost.
    if (gGoFlag != 0 || gCancelFlag != 0 || gExitRequested != 0) return 0;
    gGoFlag = 0;
    gCancelFlag = 0;
    if (gTestClicks > 0) {
        Wait(0.5);
        --gTestClicks;
        w.picNav_Click(3);
    }
    while (gAnswerChosen == 0 && gGoFlag == 0 && gCancelFlag == 0 && gExitRequested == 0)
        ScriptWaitStep(ScriptWait::Answer);
    return gAnswerChosen;
}

namespace {

void practiceResultsCaption() {
    setCaption(LessonWindow().lblPracticeResults, " Practice Probs Attempted: " + std::to_string(gPracticeAttempted) +
                                                      "  Correct: " + std::to_string(gPracticeCorrect) + " ");
}

void questionDone() {
    gChoiceCount = 0;
    LessonWindow().lblSelect->hide();
}

}  // namespace

void CheckAnswer(int chosen, int correct, const ChoiceOrder& order) {
    const int running = int(gUnitTestMode == 1) + int(gLessonTestMode == 1) + int(gDiagnosticMode == 1);
    if (running >= 2) authoringError("Not clear if you are doing a test or not", "CheckAnswer");
    if (chosen < 1 || chosen > 5) authoringError("", "CheckAnswer: box " + std::to_string(chosen));
    const bool right = order[size_t(chosen)] == correct;

    if (running == 0) {
        gRetrySameProblem = gModeCode == 1 ? 1 : 0;
        if (gRetrySameProblem == 0) {
            if (right) ++gPracticeCorrect;
            ++gPracticeAttempted;
            practiceResultsCaption();
        }
        frmCorrect dlg(&LessonWindow());
        dlg.picResult->show();
        dlg.lblInfo1->show();
        dlg.lblInfo2->show();
        const Canvas& pic = right ? dlg.picCorrect->canvas() : dlg.picIncorrect->canvas();
        dlg.picResult->canvas().setPicture(pic.image());
        dlg.picResult->canvas().cls();
        setCaption(dlg.lblInfo2, right ? "Correct" : "Incorrect");
        setForeColor(dlg.lblInfo2, right ? Color(0xFF0000) : Color(0x0000FF));
        dlg.ShowModal();
        questionDone();
        return;
    }

    int correctBox = 0;
    for (int b = 1; b <= 5 && correctBox == 0; ++b)
        if (order[size_t(b)] == correct) correctBox = b;
    if (correctBox == 0) authoringError("", "CheckAnswer: the correct choice is in no box");
    const std::string correctLetter = BoxLetter(correctBox), chosenLetter = BoxLetter(chosen);

    if (gLessonTestMode == 1) {
        if (gLessonTestProblem < 1 || gLessonTestProblem > 5)
            authoringError("", "CheckAnswer: lesson test problem " + std::to_string(gLessonTestProblem));
        gLessonTestAnswers[size_t(gLessonTestProblem - 1)] = correctLetter;
        gLessonTestAnswers[size_t(gLessonTestProblem + 4)] = chosenLetter;
        questionDone();
        ++gLessonTestProblem;
        if (gLessonTestProblem == 6) {
            gPracticeAttempted = 5;
            int n = 0;
            for (int p = 1; p <= 5; ++p)
                if (gLessonTestAnswers[size_t(p - 1)] == gLessonTestAnswers[size_t(p + 4)]) ++n;
            gPracticeCorrect = n;
            RecordKeepingHooks().saveTestRecord();
        }
    } else if (gUnitTestMode == 1) {
        if (gUnitTestProblem < 1 || gUnitTestProblem > 30)
            authoringError("", "CheckAnswer: unit test problem " + std::to_string(gUnitTestProblem));
        gUnitTestList[size_t(gUnitTestProblem)][kUnitTestCorrect] = correctLetter;
        gUnitTestList[size_t(gUnitTestProblem)][kUnitTestChosen] = chosenLetter;
        questionDone();
        ++gUnitTestProblem;
        if (gUnitTestProblem > gUnitTestCount) {
            gPracticeAttempted = gUnitTestCount;
            gChapterTestStatus = 3;
            int n = 0;
            for (int k = 1; k <= gUnitTestCount && k <= 30; ++k)
                if (gUnitTestList[size_t(k)][kUnitTestChosen] == gUnitTestList[size_t(k)][kUnitTestCorrect]) ++n;
            gPracticeCorrect = n;
            RecordKeepingHooks().saveTestRecord();
        }
    } else {
        if (gDiagProblem < 1 || gDiagProblem > 30)
            authoringError("", "CheckAnswer: diagnostic problem " + std::to_string(gDiagProblem));
        gDiagList[size_t(gDiagProblem)][kDiagCorrect] = correctLetter;
        gDiagList[size_t(gDiagProblem)][kDiagChosen] = chosenLetter;
        questionDone();
        ++gDiagProblem;
        if (gDiagProblem > gDiagCount) {
            gDiagState = 2;
            RecordKeepingHooks().saveDiagnosticRecord(gDiagRecord);
        }
    }
}

void ShowProblemOptions() {
    frmCorrect dlg(&LessonWindow());
    dlg.picResult->hide();
    dlg.lblInfo1->hide();
    dlg.lblInfo2->hide();
    dlg.ShowModal();
}

int InputChoiceLetter(int n) {
    const std::string last(1, char(64 + std::abs(n)));
    for (;;) {
        std::string answer = InputBox("Enter a letter from A to " + last, std::string());
        for (char& c : answer) c = char(std::toupper(static_cast<unsigned char>(c)));
        if (answer > last || answer < "A") {
            Beep();
            continue;
        }
        return static_cast<unsigned char>(answer[0]) - 64;
    }
}

// ---- Choices compared by the values they show ----

namespace {

std::string withCommas(const std::string& whole) {
    std::string out;
    const int n = int(whole.size());
    for (int k = 0; k < n; ++k) {
        out += whole[size_t(k)];
        const int left = n - 1 - k;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

std::string formatLike(double v, const NumberToken& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", t.decimals, v);
    std::string s = buf;
    if (t.commas) {
        const size_t dot = s.find('.');
        s = withCommas(s.substr(0, dot)) + (dot == std::string::npos ? "" : s.substr(dot));
    }
    return s;
}

std::int64_t powerOf10(int d) {
    std::int64_t p = 1;
    for (int k = 0; k < d; ++k) p *= 10;
    return p;
}

// x in units of the d-th decimal place, rounded as the lessons round.
std::int64_t unitsOf(double x, int d) { return std::llround(RoundTo(x, d) * double(powerOf10(d))); }

bool showsAvoided(const std::string& choice, const std::vector<std::string>& avoid, ChoiceCompare how) {
    for (const std::string& a : avoid)
        if (ChoicesShowSameValue(choice, a, how)) return true;
    return false;
}

bool repeatsEarlier(const ChoiceTexts& choices, int j, ChoiceCompare how, const std::vector<std::string>& avoid) {
    for (int k = 1; k < j; ++k)
        if (ChoicesShowSameValue(choices[size_t(k)], choices[size_t(j)], how)) return true;
    return showsAvoided(choices[size_t(j)], avoid, how);
}

// The same count of numbers, each with as many decimals, all zeros alike.
bool writtenAlike(const std::string& a, const std::string& b) {
    const std::vector<NumberToken> x = NumbersIn(a), y = NumbersIn(b);
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        if (x[i].decimals != y[i].decimals) return false;
        const std::int64_t scale = powerOf10(x[i].decimals);
        if ((unitsOf(x[i].value, x[i].decimals) % scale == 0) != (unitsOf(y[i].value, y[i].decimals) % scale == 0))
            return false;
    }
    return true;
}

bool unacceptable(int n, const ChoiceTexts& choices, ChoiceCompare how, const std::vector<std::string>& avoid,
                  ChoiceForm form) {
    if (HasDuplicateChoices(n, choices, how)) return true;
    for (int j = 2; j <= n; ++j)
        if (showsAvoided(choices[size_t(j)], avoid, how)) return true;
    if (form == ChoiceForm::FromList) {
        for (int j = 2; j <= n; ++j)
            if (writtenAlike(choices[1], choices[size_t(j)])) return false;
        return true;
    }
    return false;
}

// A whole number of units of the d-th decimal place written out, thousands
// grouped when the whole part has `groupFrom` digits or more (0: never).
std::string unitsText(std::int64_t units, int d, int groupFrom) {
    const std::int64_t scale = powerOf10(d);
    std::string whole = std::to_string(units / scale);
    if (groupFrom > 0 && int(whole.size()) >= groupFrom) whole = withCommas(whole);
    if (d == 0) return whole;
    std::string frac = std::to_string(units % scale);
    return whole + "." + std::string(size_t(d) - frac.size(), '0') + frac;
}

// The digits before the first comma of a grouped number (4 for "1,500").
int groupedDigits(const std::string& text, const NumberToken& t) {
    int digits = 0;
    for (size_t k = t.pos; k < t.pos + t.len && text[k] != '.'; ++k)
        if (std::isdigit(static_cast<unsigned char>(text[k]))) ++digits;
    return digits;
}

// Number `t` of a distractor put on the step of the key's number `key`. One
// value gives one result wherever it stands, so distractors that share a
// drawn amount by design still share it.
std::string onKeyStep(const std::string& text, const NumberToken& t, const std::string& keyText, const NumberToken& key) {
    const int d = key.decimals;
    const std::int64_t scale = powerOf10(d);
    const std::int64_t keyUnits = unitsOf(key.value, d);
    std::int64_t units = 0;
    if (d == 0 || keyUnits % scale == 0) {
        units = unitsOf(t.value, 0) * scale;
    } else {
        // Moves toward the key, so the distractor stays within the spread
        // it was drawn in.
        units = unitsOf(t.value, d);
        const std::int64_t toward = units > keyUnits ? -1 : 1;
        if (units % scale == 0) {
            // At most 99 units of the last place: cents on a dollar amount,
            // thousandths (not a whole dollar) on a small rate; one tenth
            // where the key shows tenths ("1" beside 0.6 becomes 0.9).
            const std::int64_t span = d == 1 ? 2 : std::min<std::int64_t>(scale, 100);
            const std::uint64_t mix = std::uint64_t(keyUnits) * 40503u + std::uint64_t(units) * 2654435761u;
            units += toward * (1 + std::int64_t(mix % std::uint64_t(span - 1)));
        }
    }
    int groupFrom = 0;
    if (t.commas || key.commas) {
        groupFrom = 5;
        if (t.commas && groupedDigits(text, t) == 4) groupFrom = 4;
        if (key.commas && groupedDigits(keyText, key) == 4) groupFrom = 4;
    }
    if (units == unitsOf(t.value, d) && t.decimals == d) return text.substr(t.pos, t.len);
    return unitsText(units, d, groupFrom);
}

// Distractor j written in the key's form.
void inKeyForm(ChoiceTexts& choices, int j) {
    const std::string& keyText = choices[1];
    const std::vector<NumberToken> keys = NumbersIn(keyText);
    std::string text = choices[size_t(j)];
    const std::vector<NumberToken> numbers = NumbersIn(text);
    for (size_t i = std::min(numbers.size(), keys.size()); i-- > 0;) {
        const NumberToken& t = numbers[i];
        const std::string written = onKeyStep(text, t, keyText, keys[i]);
        text = text.substr(0, t.pos) + written + text.substr(t.pos + t.len);
    }
    choices[size_t(j)] = text;
}

// Moves the last number of choice j in steps of about 5 % until the choice
// differs from every earlier one and from every avoided text.
void separate(ChoiceTexts& choices, int j, ChoiceCompare how, const std::vector<std::string>& avoid, ChoiceForm form) {
    const std::string original = choices[size_t(j)];
    const auto numbers = NumbersIn(original);
    if (numbers.empty()) authoringError("", "MakeDistinctChoices: repeated choice without a number");
    const NumberToken& t = numbers.back();
    const double unit = std::pow(10.0, -t.decimals);
    const double step = unit * std::max(1.0, std::round(std::fabs(t.value) * 0.05 / unit));
    for (int k = 1; k <= 2000; ++k) {
        const double offset = (k % 2 == 1 ? 1 : -1) * ((k + 1) / 2) * step;
        const double v = t.value + offset;
        if (v < 0) continue;
        choices[size_t(j)] = original.substr(0, t.pos) + formatLike(v, t) + original.substr(t.pos + t.len);
        if (form == ChoiceForm::KeyStep) inKeyForm(choices, j);
        if (!repeatsEarlier(choices, j, how, avoid)) return;
    }
    authoringError("", "MakeDistinctChoices: no distinct value");
}

// What MakeDistinctChoices does once its redraws are spent: the fallback,
// then each repeating distractor moved apart.
void pastRedraws(ChoiceTexts& choices, int n, const std::function<void()>& fallback, ChoiceCompare how,
                 const std::vector<std::string>& avoid, ChoiceForm form) {
    if (fallback) {
        fallback();
        if (form == ChoiceForm::KeyStep) WriteChoicesInKeyForm(choices, n);
        if (!unacceptable(n, choices, how, avoid, form)) return;
    }
    for (int j = 2; j <= n; ++j)
        if (repeatsEarlier(choices, j, how, avoid)) separate(choices, j, how, avoid, form);
}

}  // namespace

bool ChoicesShowSameValue(const std::string& a, const std::string& b, ChoiceCompare how) {
    return ChoiceValueKey(a, how) == ChoiceValueKey(b, how);
}

bool HasDuplicateChoices(int n, const ChoiceTexts& choices, ChoiceCompare how) { return HasDuplicates(n, choices, how); }

void WriteChoicesInKeyForm(ChoiceTexts& choices, int n) {
    for (int j = 2; j <= n; ++j) inKeyForm(choices, j);
}

void MakeDistinctChoices(const std::function<void()>& fill, ChoiceTexts& choices, int n,
                         const std::function<void()>& fallback, ChoiceCompare how, const std::vector<std::string>& avoid,
                         ChoiceForm form) {
    auto written = [&] {
        if (form == ChoiceForm::KeyStep) WriteChoicesInKeyForm(choices, n);
    };
    for (int attempt = 1;; ++attempt) {
        fill();
        written();
        if (!unacceptable(n, choices, how, avoid, form)) return;
        if (attempt >= kMaxChoiceRedraws) break;
    }
    pastRedraws(choices, n, fallback, how, avoid, form);
}

void SkipChoiceRedraws(int drawsPerFill, ChoiceTexts& choices, int n, const std::function<void()>& fallback,
                       ChoiceCompare how, const std::vector<std::string>& avoid, ChoiceForm form) {
    if (!fallback) authoringError("", "SkipChoiceRedraws: no fallback");
    for (long k = 0; k < long(kMaxChoiceRedraws) * drawsPerFill; ++k) NextRandom();
    pastRedraws(choices, n, fallback, how, avoid, form);
}
