/*
 * Helps the depreciation tests read what a lesson printed: it takes a statement's opening sentence
 * apart into company, asset, cost, life, salvage word and value, and checks distractors against
 * the answers for wrong costs. It runs a worked example and gathers its comment-box cells, panel
 * text and wiper text, and compares texts with chosen characters dropped from both sides.
 */
#include "support/depreciation_check.h"

#include <set>

#include <cstdlib>

#include "engine/drawing/busywait.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/section.h"
#include "runner/state.h"
#include "support/buying_check.h"
#include "support/worked_run.h"

namespace deprcheck {

const std::string kLooseChars = std::string(" |") + char(255);

bool CutSuffix(std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size() || s.compare(s.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    s.resize(s.size() - suffix.size());
    return true;
}

// 10 is the length of both " bought a " and " value of ". Each miss names the part not found in
// `why` and returns false. Cost and salvage are read in cents and cut to whole dollars.
bool ReadOpening(const std::string& s, Opening& out, std::string& why) {
    const size_t bought = s.find(" bought a ");
    if (bought == std::string::npos) return (why = "opening", false);
    out.company = s.substr(0, bought);
    const size_t forAt = s.find(" for ", bought + 10);
    if (forAt == std::string::npos) return (why = "opening", false);
    out.asset = s.substr(bought + 10, forAt - bought - 10);
    size_t pos = forAt;
    out.cost = buyingcheck::ParseCents(TextBetween(s, " for ", ".  It has a useful life of ", pos)) / 100;
    out.life = TextBetween(s, "", " and a ", pos);
    const size_t valueAt = s.find(" value of ", pos);
    if (valueAt == std::string::npos) return (why = "value", false);
    out.word = s.substr(pos, valueAt - pos);
    // Only "scrap" and "salvage" are accepted as the word before " value of ".
    if (out.word != "scrap" && out.word != "salvage") return (why = "word " + out.word, false);
    pos = valueAt + 10;
    const size_t dot = s.find('.', pos);
    if (dot == std::string::npos) return (why = "salvage", false);
    out.salvage = buyingcheck::ParseCents(s.substr(pos, dot - pos)) / 100;
    out.tail = s.substr(dot + 1);
    return true;
}

// Each multiple of step up to three times the cost, except the cost itself and those not above
// low, is a wrong cost. Example: cost 1000, step 100, low 500 gives 600..3000 without 1000. Each
// of choices 2..4 must be the answer for one of them.
bool WrongCostDistractors(const std::array<std::string, 6>& choices, std::int64_t cost, std::int64_t step,
                          std::int64_t low, const AnswerForCost& answerFor) {
    std::set<std::string> wrong;
    for (std::int64_t c = step; c <= cost * 3; c += step)
        if (c != cost && c > low) wrong.insert(answerFor(c));
    for (int i = 2; i <= 4; ++i)
        if (!wrong.count(choices[size_t(i)])) return false;
    return true;
}

// The sentence must end in the choice and a period, with at least one character before the choice.
bool EndsOnChoice(const std::string& sentence, const std::string& choice) {
    return sentence.size() > choice.size() + 1 &&
           sentence.compare(sentence.size() - choice.size() - 1, std::string::npos, choice + ".") == 0;
}

// The mode is set to example before the run, and the type is set before `solve`, so `solve` sees
// it. A later piece in the same comment-box cell replaces the earlier one in `cells`, but
// cellsInOrder keeps both. Panel pieces each end with "|".
Worked RunWorked(int type, const std::function<void(Visit&)>& solve) {
    gModeCode = modeExample;
    Worked out;
    out.log = RunWorkedSolution([&](Visit& v) {
        v.ProblemType = type;
        solve(v);
    });
    const plat::Canvas* box = &LessonWindow().picCommentBox[1]->canvas();
    for (const auto& p : out.log) {
        if (p.surface == box) {
            out.cells[{p.row, p.col}] = p.text;
            out.cellsInOrder.push_back(p.text);
        }
        if (p.surface == &LessonWindow().pnlLesson->canvas()) out.panel += p.text + "|";
        if (p.surface == &LessonWindow().picWiperBox->canvas()) out.wiper += p.text;
    }
    return out;
}

std::string Squeezed(const std::string& s, const std::string& drop) {
    std::string out;
    for (char c : s)
        if (drop.find(c) == std::string::npos) out += c;
    return out;
}

// Both sides are squeezed, so with drop " ", "1 000" contains "1000".
bool Contains(const std::string& text, const std::string& part, const std::string& drop) {
    return Squeezed(text, drop).find(Squeezed(part, drop)) != std::string::npos;
}

bool EndsWith(const std::string& text, const std::string& part, const std::string& drop) {
    std::string t = Squeezed(text, drop);
    return CutSuffix(t, Squeezed(part, drop));
}

}  // namespace deprcheck
