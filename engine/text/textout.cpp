/*
 * Tells which character codes the tutor-font surfaces draw themselves and cuts texts into runs of
 * such codes and stretches of other characters. IsSpecialCode looks its code up in a 256-entry
 * table built from kSpecialCodes; CharRuns does the cutting for any predicate. InitSpecialCharList
 * fills gSpecialChars from its own list of 29 codes.
 */
#include "engine/text/textout.h"

#include <array>

#include "engine/text/printlog.h"
#include "platform/gdi.h"

namespace gdi = plat::gdi;

namespace {
constexpr std::array<int, 39> kSpecialCodes = {127, 129, 130, 131, 132, 133, 134, 135, 136, 141, 157, 161, 162,
                                               163, 164, 165, 166, 167, 168, 169, 170, 171, 173, 174, 176, 177,
                                               191, 216, 217, 218, 219, 221, 226, 230, 231, 248, 249, 253, 255};

std::array<bool, 256> specialTable() {
    std::array<bool, 256> t{};
    for (int c : kSpecialCodes) t[size_t(c)] = true;
    return t;
}
}  // namespace

bool IsSpecialCode(unsigned char c) {
    // Built once, on the first call.
    static const std::array<bool, 256> table = specialTable();
    return table[c];
}

bool IsRaisedDigitCode(unsigned char c) { return c >= 143 && c <= 152; }

bool IsTutorDrawnCode(unsigned char c) { return IsSpecialCode(c) || IsRaisedDigitCode(c); }

std::vector<TextRun> SpecialCharRuns(const std::string& s) { return CharRuns(s, &IsSpecialCode); }

std::vector<TextRun> CharRuns(const std::string& s, bool (*isSpecial)(unsigned char)) {
    std::vector<TextRun> runs;
    // Starts true so that the first plain character opens a new run.
    bool lastSpecial = true;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Example: "a", code 127, "bc" gives runs {1,1,0}, {2,2,127}, {3,4,0}.
        const int pos = int(i) + 1;
        if (isSpecial(c)) {
            runs.push_back({pos, pos, c});
            lastSpecial = true;
        } else if (lastSpecial) {
            runs.push_back({pos, pos, 0});
            lastSpecial = false;
        } else {
            runs.back().last = pos;
        }
    }
    // Only the empty text gets here; its run is {1,0,0}, a plain run holding nothing.
    if (runs.empty()) runs.push_back({1, int(s.size()), 0});
    return runs;
}

void InitSpecialCharList() {
    static const int codes[] = {127, 129, 130, 131, 132, 133, 134, 141, 157, 162, 163, 164, 165, 166, 167,
                                168, 191, 216, 217, 218, 219, 221, 226, 230, 231, 248, 249, 253, 255};
    gSpecialChars.clear();
    for (int c : codes) gSpecialChars += char(c);
}
