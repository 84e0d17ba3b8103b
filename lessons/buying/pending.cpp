#include "lessons/buying/pending.h"

#include <cmath>
#include <cstdio>

#include "engine/text/grid.h"
#include "lessons/frame.h"

std::string NumText(double x) {
    if (x == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    std::string s = buf;
    if (s.find('e') != std::string::npos) {
        // Rewrite in positional form with the same 15 significant digits.
        const int exp10 = int(std::floor(std::log10(std::fabs(x))));
        const int decimals = exp10 >= 14 ? 0 : 14 - exp10;
        std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
        s = buf;
        if (s.find('.') != std::string::npos) {
            while (s.back() == '0') s.pop_back();
            if (s.back() == '.') s.pop_back();
        }
    }
    return s;
}

int DecimalPlaces(const std::string& s) {
    const size_t p = s.find('.');
    return p == std::string::npos ? 0 : int(s.size() - p - 1);
}

bool IsWholeNumber(double x) { return std::floor(x) == x; }

namespace {
std::string money(double amount, bool cents) {
    if (amount == 0) return cents ? "$0.00" : "$0";
    std::string s = NumText(amount);
    const int places = DecimalPlaces(s);
    if (places == 1) s += "0";
    else if (places == 0 && cents) s += ".00";
    const size_t p = s.find('.');
    std::string whole = s.substr(0, p), rest = p == std::string::npos ? "" : s.substr(p);
    const size_t n = whole.size();
    if (n > 6) whole = whole.substr(0, n - 6) + "," + whole.substr(n - 6, 3) + "," + whole.substr(n - 3);
    else if (n > 4) whole = whole.substr(0, n - 3) + "," + whole.substr(n - 3);
    return "$" + whole + rest;
}
}  // namespace

std::string FormatMoney(double amount) { return money(amount, false); }
std::string FormatMoneyCents(double amount) { return money(amount, true); }

void WordWrap(const std::string& s) { isPrint(s); }
void WordWraps(const std::string& s) { isPrints(s); }

void PrintMarkupInControl(plat::PictureBox*, const std::string&, double, double, double, double, double, int, double,
                          plat::Color, const std::string&, bool, int) {}
void ArialPrint(const std::string&, int) {}
void wbArialPrint(const std::string&, int) {}
void wbPrepare(double, int, double, plat::Color, plat::Color) {}
void wbShow() {}
void wbWipe(int) {}
void isDrawBoxFilled(double, double, double, double, plat::Color) {}
void isDrawSunkenBox(double, double, double, double, plat::Color) {}

// The lesson frame's own routines.
void Visit::LocateRpCp() { Locate(rp, cp); }
void Visit::Continue() {}
void LessonContent::conceptScreen(Visit&) {}
void RunLesson(LessonContent&) {}
