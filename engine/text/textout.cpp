#include "engine/text/textout.h"

#include <array>

#include "engine/text/printlog.h"
#include "engine/text/drawnchars.h"
#include "platform/gdi.h"

using plat::Canvas;
using plat::LineKind;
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
    static const std::array<bool, 256> table = specialTable();
    return table[c];
}

bool IsRaisedDigitCode(unsigned char c) { return c >= 143 && c <= 152; }

bool IsTutorDrawnCode(unsigned char c) { return IsSpecialCode(c) || IsRaisedDigitCode(c); }

std::vector<TextRun> SpecialCharRuns(const std::string& s) { return CharRuns(s, &IsSpecialCode); }

std::vector<TextRun> CharRuns(const std::string& s, bool (*isSpecial)(unsigned char)) {
    std::vector<TextRun> runs;
    bool lastSpecial = true;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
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
    if (runs.empty()) runs.push_back({1, int(s.size()), 0});
    return runs;
}

void DrawSpecialChar(SpecialCharSurface& s, int code, int x, int y) {
    Canvas& c = s.c;
    auto ln = [&](int a, int b, int cc, int d) { c.line(x + a, y + b, x + cc, y + d); };
    auto to = [&](int a, int b) { c.lineTo(x + a, y + b); };
    auto font = [&](int dx, int dy, const std::string& t) { gdi::TextOut(c, x + dx, y + dy, t); };
    auto width = [&](int w) { c.drawWidth = w; };
    auto symbol = [&](int dy, double size, int ch) {
        c.currentX = x;
        c.currentY = y + dy;
        c.font.name = "Symbol";
        c.font.size = size;
        c.font.bold = true;
        c.print(std::string(1, char(ch)), true);
        s.restoreTutorFont();
    };
    auto barred = [&](const char* letter) {
        font(0, 0, letter);
        width(3);
        ln(0, 3, 15, 3);
    };
    switch (code) {
        case 127:
            width(2);
            ln(2, 22, 8, 7);
            to(14, 22);
            to(2, 22);
            break;
        case 129:
            font(0, 0, "0");
            width(3);
            ln(4, 14, 12, 14);
            break;
        case 130:
            ln(5, 10, 13, 10);
            ln(5, 11, 13, 11);
            break;
        case 131:
            width(3);
            ln(1, 5, 13, 11);
            ln(1, 17, 13, 11);
            ln(1, 21, 13, 21);
            break;
        case 132:
            width(3);
            ln(1, 11, 13, 5);
            ln(1, 11, 13, 17);
            ln(1, 21, 13, 21);
            break;
        case 133:
            width(3);
            ln(1, 10, 4, 8);
            to(9, 22);
            to(15, 0);
            break;
        case 134:
            for (int r : {14, 15, 16}) ln(2, r, 14, r);
            for (int r : {8, 9, 10, 21, 22, 23}) ln(7, r, 10, r);
            break;
        case 135: case 226: case 230: case 231:
            if (s.fromSheet) s.fromSheet(code, x, y);
            break;
        case 136: symbol(0, 16, 174); break;
        case 141:
            width(3);
            ln(3, 11, 12, 19);
            ln(3, 19, 12, 11);
            break;
        case 157:
            ln(5, 10, 13, 10);
            ln(5, 11, 13, 11);
            ln(8, 6, 8, 15);
            ln(9, 6, 9, 15);
            break;
        case 161:
            width(2);
            c.pset(x + 8, y + 15);
            c.circle(x + 8, y + 15, 6);
            break;
        case 162: barred("a"); break;
        case 163: barred("b"); break;
        case 164: barred("c"); break;
        case 165: barred("d"); break;
        case 166: barred("e"); break;
        case 167: barred("o"); break;
        case 176: barred("p"); break;
        case 168:
            font(0, -6, "~");
            width(2);
            ln(1, 16, 13, 16);
            ln(1, 20, 13, 20);
            break;
        case 169:
            width(3);
            ln(5, 4, 5, 24);
            ln(10, 4, 10, 24);
            break;
        case 170:
            width(3);
            ln(7, 7, 7, 21);
            ln(1, 21, 13, 21);
            break;
        case 171:
            width(2);
            ln(7, 8, 14, 8);
            to(9, 22);
            to(2, 22);
            to(7, 8);
            width(1);
            ln(6, 7, 14, 7);
            ln(2, 22, 11, 22);
            break;
        case 173:
            width(2);
            c.line(x + 4, y + 8, x + 12, y + 22, {}, LineKind::Box);
            break;
        case 174:
            width(2);
            ln(5, 11, 11, 11);
            to(14, 22);
            to(2, 22);
            to(5, 11);
            width(1);
            ln(5, 10, 11, 10);
            break;
        case 177: font(0, 0, "~"); break;
        case 191:
            width(3);
            ln(1, 12, 13, 12);
            ln(7, 5, 7, 21);
            ln(1, 21, 13, 21);
            break;
        case 143: case 144: case 145: case 146: case 147:
        case 148: case 149: case 150: case 151: case 152:
            // A raised digit: the digit at the size and place of raised text.
            s.setFontSize(14);
            font(0, 0, std::string(1, char('0' + code - 143)));
            s.restoreFontSize();
            break;
        case 216:
            s.setFontSize(14);
            font(2, -3, "o");
            s.restoreFontSize();
            break;
        case 217:
            width(3);
            ln(1, 21, 12, 5);
            ln(1, 21, 12, 21);
            break;
        case 218: symbol(s.infinityDy, s.infinitySize, 165); break;
        case 219:
            for (int cx : {7, 8, 9}) ln(cx, 5, cx, 26);
            break;
        case 221:
            width(3);
            ln(11, 5, 3, 22);
            ln(1, 11, 13, 11);
            ln(1, 16, 13, 16);
            break;
        case 248: font(0, 2, std::string(1, char(183))); break;
        case 249: symbol(-1, 18, 112); break;
        case 253: c.line(x + 4, y + 12, x + 11, y + 19, {}, LineKind::FilledBox); break;
        case 255: font(0, 0, " "); break;
        default: break;
    }
    c.drawWidth = 1;
}

void InitSpecialCharList() {
    static const int codes[] = {127, 129, 130, 131, 132, 133, 134, 141, 157, 162, 163, 164, 165, 166, 167,
                                168, 191, 216, 217, 218, 219, 221, 226, 230, 231, 248, 249, 253, 255};
    gSpecialChars.clear();
    for (int c : codes) gSpecialChars += char(c);
}
