// Reference topic 15: the testing counter. The number typed is stored in
// gTestClicks; while it is above 0, each wait for an answer choice passes by
// itself after half a second and a new practice problem follows. Then the
// reference lesson ends.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "authoring/topics.h"

#include "platform/msgbox.h"
#include "runner/state.h"

namespace Docs {

namespace {

constexpr const char* kCounterPrompt = "Enter testing counter (e.g., 25)";
// The counter's range: a 16-bit signed whole number.
constexpr double kCounterMin = std::numeric_limits<short>::min();
constexpr double kCounterMax = std::numeric_limits<short>::max();

// The number at the start of a text, blanks anywhere ignored: an optional
// sign, digits with an optional decimal point, an optional exponent; 0
// when the text does not start with a number.
double LeadingNumber(const std::string& text) {
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t') s += c;
    size_t i = 0;
    auto digits = [&] {
        const size_t from = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return 0;
    size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() > 0) end = i;
    }
    std::string number = s.substr(0, end);
    for (char& c : number)
        if (c == 'd' || c == 'D') c = 'e';
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace

TopicEnd Topic15TestingCounter(Frame&) {
    for (;;) {
        const std::string answer =
            plat::InputBoxOrCancel(kCounterPrompt, std::nullopt, "", plat::ScreenPosTwips{2500, 6200}).value_or("");
        // Whole numbers, halves to the even neighbour.
        const double n = std::nearbyint(LeadingNumber(answer));
        // A number the counter cannot hold: asked again.
        if (!(n >= kCounterMin && n <= kCounterMax)) continue;
        gTestClicks = int(n);
        return TopicEnd::LeaveLesson;
    }
}

}  // namespace Docs
