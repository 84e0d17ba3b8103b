#include "lessons/simple_interest/simple_discount_notes.h"

#include <array>

#include "engine/drawing/lines.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/selling/common.h"
#include "platform/authoring.h"
#include "runner/answers.h"
#include "runner/choice_listing.h"
#include "runner/random.h"

using namespace simple_interest;

namespace {
const char* const kPurpose[3] = {"", "remodeling", "renovations"};
}

std::vector<std::string> SimpleDiscountNotes::conceptParagraphs() const {
    return {"The loans we studied in the previous lessons were \\ysimple interest notes\\z.  The borrower of such a "
            "note repays the principal and the interest when the note matures.",
            "Another kind of loan is the \\ysimple discount note\\z.  Its interest is deducted in advance from the "
            "face value of the note, so the borrower never receives the face value.",
            "Because the interest is deducted in advance, the actual rate of interest, the \\yeffective rate of "
            "interest\\z, is higher than the rate stated on the note, also called the \\ynominal interest rate\\z.",
            "In this lesson we will learn how to find the face value of a discount note that provides the amount a "
            "borrower needs, and how to find the effective rate of interest of a simple discount note.",
            "Now let's look at some examples."};
}

void SimpleDiscountNotes::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 2));
    p.store = int(Rand(1, 6));
    p.timeUnit = int(Rand(1, 2));
    if (p.timeUnit == 1) {
        p.count = DrawMonths();
        p.unitWord = "months";
    } else {
        p.count = DrawDays();
        p.unitWord = "days";
        Rand(1, 2);  // drawn, not used: the year is always 360 days
    }
    const double amount = DrawAmount(5000, 20000);
    p.discount = DrawRate();
    if (v.ProblemType == 1) {
        p.proceeds = amount;
        p.purpose = int(Rand(1, 2));
        ComputeFaceValue();
    } else {
        p.faceValue = amount;
        ComputeEffectiveRate();
        p.purpose = int(Rand(1, 2));
    }
}

namespace {
// The time as a whole count and the count in a year; the rate in
// hundredths of a percent. A rate that discounts the whole face value over
// the time leaves no proceeds to work with.
struct Terms {
    long long count, year, rate;
    explicit Terms(const SimpleDiscountNotes::Problem& q)
        : count(RoundHalfAway(q.count)), year(q.yearLength()), rate(RoundHalfAway(q.discount * 100)) {
        if (count <= 0 || rate * count >= 10000 * year) plat::authoringError("", "SimpleDiscountNotes: no proceeds");
    }
};
}  // namespace

// Both worked in whole cents and hundredths of a percent, each amount
// rounded as it is worked.
void SimpleDiscountNotes::ComputeFaceValue(Problem& q) {
    // proceeds / (1 - rate * time)
    const Terms t(q);
    q.faceValue = Dollars(RoundRatio(CentsIn(q.proceeds) * 10000 * t.year, 10000 * t.year - t.rate * t.count));
}

void SimpleDiscountNotes::ComputeEffectiveRate(Problem& q) {
    const Terms t(q);
    const long long face = CentsIn(q.faceValue);
    const long long interest = RoundRatio(face * t.rate * t.count, 10000 * t.year);
    const long long proceeds = face - interest;
    // interest / (proceeds * time), to four places: the rate in percent to
    // two.
    const long long rate = RoundRatio(10000 * interest * t.year, proceeds * t.count);
    q.interest = Dollars(interest);
    q.proceeds = Dollars(proceeds);
    q.effectiveRate = Dollars(rate);
    q.effectiveRate4 = 0.0001 * double(rate);
}

double SimpleDiscountNotes::UnroundedEffectiveRate() const {
    const double interest = p.faceValue * (p.discount / 100) * p.years();
    return RoundCents(100 * interest / ((p.faceValue - interest) * p.years()));
}

Mistakes SimpleDiscountNotes::FaceValueMistakes(const Problem& q) {
    const long long count = RoundHalfAway(q.count), year = q.yearLength(), rate = RoundHalfAway(q.discount * 100);
    const bool months = q.timeUnit == 1;
    // The times students take for the note, as num/den years, with the
    // mistake each comes from; the right time is count/year. (A time taken
    // as a tiny or a huge share of a year, the months as days or as
    // hundredths, the days as hundredths or as months, gives a face value
    // far outside the band MakeChoices keeps a set in: never offered, so
    // not listed.)
    struct Time {
        const char* name;
        long long num, den;
        double weight = 1;
    };
    const std::array<Time, 4> times =
        months ? std::array<Time, 4>{{{"the time left out (the discount for one year)", 1, 1},
                                      {"the time fraction upside down", year, count, 0.5},
                                      {"the months as tenths of a year (9 months as 0.9 year)", count, 10},
                                      {"the months as 30-day months over a 365-day year", 30 * count, 365}}}
               : std::array<Time, 4>{{{"the time left out (the discount for one year)", 1, 1},
                                      {"the time fraction upside down", year, count, 0.5},
                                      {"a 365-day year for the discount", count, 365},
                                      {"a 366-day year for the discount", count, 366, 0.5}}};
    Mistakes m;
    // Room for the face values at other rates MakeChoices adds.
    m.reserve(times.size() + 2 + 8);
    const long long proceeds = CentsIn(q.proceeds);
    // The face value whose discount for num/den years leaves the
    // proceeds; none where that discount takes the whole face value.
    auto face = [&](long long num, long long den) {
        const long long left = 10000 * den - rate * num;
        return left <= 0 ? 0.0 : Dollars(RoundRatio(proceeds * 10000 * den, left));
    };
    for (const Time& t : times) m.emplace_back(t.name, face(t.num, t.den), t.weight);
    m.emplace_back("the discount on the proceeds added to them",
                   Dollars(proceeds + RoundRatio(proceeds * rate * count, 10000 * year)));
    if (!months)
        m.emplace_back("the discount on the proceeds over a 365-day year added to them",
                       Dollars(proceeds + RoundRatio(proceeds * rate * count, 10000 * 365)));
    return m;
}

namespace {
// How the face values come out over every note the lesson draws, beside
// the answers their mistakes give.
const KeyShapes& FaceValueShapes() {
    static const KeyShapes shapes = [] {
        KeyShapes out;
        const Shares amounts = AmountShares(5000, 20000), months = MonthShares();
        const Shares days = selling::RoundedDrawShares(90, 210, 30);
        SimpleDiscountNotes::Problem q;
        for (int unit = 1; unit <= 2; ++unit)
            for (const auto& [n, a] : unit == 1 ? months : days)
                for (const auto& [amount, b] : amounts)
                    for (const auto& [r, c] : RateShares()) {
                        q.timeUnit = unit;
                        q.count = n;
                        q.discount = r;
                        q.proceeds = amount;
                        SimpleDiscountNotes::ComputeFaceValue(q);
                        out.add(q.faceValue, a * b * c);
                        for (const Mistake& m : SimpleDiscountNotes::FaceValueMistakes(q))
                            out.addMistake(m.value, a * b * c * m.weight);
                    }
        return out;
    }();
    return shapes;
}

// The share of face values that end in each number of cents (0..99), as
// FaceValueShapes gives it, read once.
const std::array<double, 100>& FaceValueCentsShares() {
    static const std::array<double, 100> shares = [] {
        std::array<double, 100> out{};
        for (int cents = 0; cents < 100; ++cents) out[size_t(cents)] = FaceValueShapes().keyCentsShare(cents);
        return out;
    }();
    return shares;
}
}  // namespace

namespace {
// The times of the lesson's notes, in years, each with its share of the
// notes and the unit and count a statement shows it in (90 days and 3
// months are one time).
// The rate a choice shows ("12.34%").
double ShownRate(const std::string& text) { return std::stod(text.substr(0, text.size() - 1)); }

struct NoteTime {
    double years, share;
    int unit;
    double count;
};
const std::vector<NoteTime>& NoteTimes() {
    static const std::vector<NoteTime> times = [] {
        std::vector<NoteTime> out;
        auto add = [&](int unit, double count, double share) {
            const double years = count / (unit == 1 ? 12 : 360);
            for (NoteTime& t : out)
                if (std::fabs(t.years - years) < 1e-9) {
                    t.share += share;
                    return;
                }
            out.push_back({years, share, unit, count});
        };
        for (const auto& [n, share] : MonthShares()) add(1, n, share / 2);
        for (const auto& [n, share] : selling::RoundedDrawShares(90, 210, 30)) add(2, n, share / 2);
        return out;
    }();
    return times;
}
}  // namespace

void SimpleDiscountNotes::EffectiveRateChoices(Visit& v) {
    // The effective rate follows from the discount rate and the time
    // alone, so its values repeat from problem to problem: a rate that no
    // problem has for its key would stand out. Every time gives a rate
    // above the discount rate, as the statement lets a student check. The
    // wrong choices are this discount rate's effective rates for the
    // lesson's other times (the time misread), each as often a distractor
    // as a key, those written like the key where there are enough.
    const std::vector<NoteTime>& times = NoteTimes();
    Problem q = p;
    auto rateAt = [&](size_t i) {
        q.timeUnit = times[i].unit;
        q.count = times[i].count;
        ComputeEffectiveRate(q);
        return q.effectiveRate;
    };
    auto text = [](double x) { return PercentText(x); };
    const double key = p.years();
    std::vector<double> rates(times.size());
    Shares all, alike;
    const int form = CentsShape(p.effectiveRate);
    // A student who keeps the discount unrounded has worked soundly too:
    // no distractor shows the rate that gives.
    const double sound = UnroundedEffectiveRate();
    auto same = [](double a, double b) { return std::fabs(a - b) < 0.005; };
    for (size_t i = 0; i < times.size(); ++i) {
        const bool isKey = std::fabs(times[i].years - key) < 1e-9;
        rates[i] = isKey ? p.effectiveRate : rateAt(i);
        if (!isKey && same(rates[i], sound)) continue;
        all.push_back({times[i].years, times[i].share});
        if (CentsShape(rates[i]) == form) alike.push_back(all.back());
    }
    // Each time's rate as a choice shows it, written when first asked for.
    std::vector<std::string> texts(times.size());
    auto textAt = [&](size_t i) -> const std::string& {
        if (texts[i].empty()) texts[i] = text(rates[i]);
        return texts[i];
    };
    auto format = [&](double years) {
        for (size_t i = 0; i < times.size(); ++i)
            if (std::fabs(times[i].years - years) < 1e-9) return textAt(i);
        return std::string();
    };
    // The time whose rate a choice shows (none: times.size()).
    auto timeOf = [&](const std::string& choice) {
        size_t i = 0;
        while (i < times.size() && textAt(i) != choice) ++i;
        return i;
    };
    auto shapeOf = [&](const std::string& choice) {
        const size_t i = timeOf(choice);
        return CentsShape(i < times.size() ? rates[i] : ShownRate(choice));
    };
    selling::EvenPoolChoices(v.Choices, key, all, format);
    // A key written unlike every distractor ("12.5%" beside three rates to
    // the hundredth) is drawn again among the rates written like it.
    bool unlike = true;
    for (size_t k = 2; k <= 4; ++k) unlike = unlike && shapeOf(v.Choices[k]) != form;
    if (unlike && alike.size() >= 4) selling::EvenPoolChoices(v.Choices, key, alike, format);
    // Another note's time is no slip a student makes on this one: each is
    // a value beside the key, spread.
    v.ChoiceMistakes = {};
    for (size_t k = 2; k <= 4; ++k) v.ChoiceMistakes[k] = kSpreadChoice;
    // Where no other time gives a rate written like the key, the first
    // distractor is the rate at another discount rate (for this time or
    // another) that does, still above the discount rate and below twice it.
    unlike = true;
    for (size_t k = 2; k <= 4; ++k) unlike = unlike && shapeOf(v.Choices[k]) != form;
    if (!unlike) return;
    Problem r = p;
    std::vector<std::string> others;
    for (const auto& [rate, share] : RateShares())
        for (const NoteTime& t : times) {
            if (rate == p.discount) continue;
            r.discount = rate;
            r.timeUnit = t.unit;
            r.count = t.count;
            ComputeEffectiveRate(r);
            if (CentsShape(r.effectiveRate) != form || r.effectiveRate <= p.discount ||
                r.effectiveRate >= 2 * p.discount || same(r.effectiveRate, sound))
                continue;
            std::string shown = text(r.effectiveRate);
            if (shown == v.Choices[3] || shown == v.Choices[4]) continue;
            others.push_back(std::move(shown));
        }
    if (others.empty()) return;
    v.Choices[2] = others[std::min(others.size() - 1, size_t(NextRandom() * double(others.size())))];
}

void SimpleDiscountNotes::MakeChoices(Visit& v) {
    v.CorrectChoice = 1;
    if (v.ProblemType == 2) {
        EffectiveRateChoices(v);
        return;
    }
    // Each wrong choice is this note's face value worked with one mistake
    // students make: the time left out or taken in the wrong unit or year,
    // the discount on the proceeds added to them.
    Mistakes mistakes = FaceValueMistakes(p);
    // Every mistake is listed, those this note leaves out of its band too.
    TellListedMistakes(mistakes);
    WeighByShapes(mistakes, p.faceValue, FaceValueShapes());
    // Where a side of the key has too few mistakes, the face values at
    // discount rates a quarter to a whole point away stand there: they end
    // in cents as the lesson's face values do.
    Problem q = p;
    for (int quarters : {-4, -3, -2, -1, 1, 2, 3, 4}) {
        q.discount = p.discount + 0.25 * quarters;
        if (q.discount <= 0) continue;
        ComputeFaceValue(q);
        mistakes.emplace_back(kSpreadChoice, q.faceValue, 1e-6);
    }
    // Written like the key: rounded to whole dollars where it is whole,
    // else only those with cents.
    if (!IsNotWholeNumber(p.faceValue))
        for (Mistake& m : mistakes) m.value = RoundWhole(m.value);
    else
        std::erase_if(mistakes, [](const Mistake& m) { return !IsNotWholeNumber(m.value); });
    MistakeOptions o;
    // A face value is more than the proceeds it leaves, and a few months'
    // discount at a few percent leaves well over half of it.
    o.low = p.proceeds + 0.01;
    o.high = 2 * p.proceeds - 0.01;
    o.spread.width = 1.1;
    o.keyAnywhere = 20;
    // A face value lies just above the proceeds, which no choice may
    // reach: a set wider than the discount could not be moved onto the key
    // from its top. The choices lie within a band that lets a set stand
    // with the key at any rank (its width the square root of the ratio of
    // the face value to the proceeds, a little less), so that how wide a
    // set is tells nothing of where the key stands in it; the key's rank is
    // drawn first. Moved values end in the cents face values end in, as
    // often.
    const double discounted = p.discount / 100 * p.years();
    o.band = std::pow(1 / (1 - discounted), 0.45);
    o.keyPlaceWeights = {1, 1, 1, 1};
    // Slips that fall outside the band (the days as hundredths of a year,
    // always) are not offered for this note.
    std::erase_if(mistakes,
                  [&](const Mistake& m) { return m.value > p.faceValue * o.band || m.value < p.faceValue / o.band; });
    if (IsNotWholeNumber(p.faceValue))
        o.keyEndings = [&shares = FaceValueCentsShares()](int cents) { return shares[size_t(cents)]; };
    MistakeChoices(v.Choices, v.ChoiceMistakes, p.faceValue, mistakes, FormatMoney, o);
}

std::string SimpleDiscountNotes::StatementText(int problemType) const {
    const std::string& name = StoreNames()[size_t(p.store)];
    const std::string time = NumberText(p.count) + " " + p.unitWord;
    const std::string D = NumberText(p.discount);
    if (problemType == 1)
        return name + " needs " + FormatMoney(p.proceeds) + " for " + kPurpose[p.purpose] +
               ".  Find the face value of a discount note that will provide the " + FormatMoney(p.proceeds) +
               " in proceeds if they plan to repay the note in " + time + " and the bank charges " +
               WithIndefiniteArticle(D) + "% discount rate.";
    return name + " borrowed " + FormatMoney(p.faceValue) + " at " + WithIndefiniteArticle(D) + "% discount rate for " +
           time + ".  Find the effective rate of interest rounded to the nearest hundredth.";
}

void SimpleDiscountNotes::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(v.ProblemType), {.row = 4.5});
}

Solution SimpleDiscountNotes::BuildSolution(int problemType) const {
    constexpr int size = 14;
    const std::string n = NumberText(p.count);
    const std::string year = std::to_string(p.yearLength());
    const std::string longTime = n + " " + p.unitWord + ", \\13\\ or (" + n + "/" + year + " years).";
    const std::string shortTime = "(" + n + "/" + year + ")";
    const std::string D = NumberText(p.discount), D100 = NumberText(p.discount / 100);
    const std::string P = FormatMoney(p.proceeds), M = FormatMoney(p.faceValue);
    const std::string substitute = " \\13\\ \\13\\ Let's substitute these values into the formula.";
    Solution sol;
    if (problemType == 1) {
        sol.wiperRow = 19;
        sol.steps.push_back(
            {solution::WiperText(
                 "The formula shown above can be used to find the face value (maturity value) of a discount "
                 "note when we are given the proceeds.",
                 size),
             solution::WiperAt(
                 4.5, 1,
                 "In the formula M is maturity value, P is proceeds, D is discount rate, and T is time in "
                 "years.",
                 size),
             solution::Text("M", 11.5, 13, plat::colors::Yellow, 16),
             solution::Text("  =  ", -1, -1, plat::colors::Yellow, 16),
             solution::Fraction("P", "1 - DT", plat::colors::Yellow, 16),
             solution::Frame(10.5, 12, 12.3, 21.2, plat::colors::Yellow, 2)});
        sol.steps.push_back(
            {solution::WiperText("In this problem P = " + P + ", D = " + D + "%, and T = " + longTime + substitute,
                                 size)});
        sol.steps.push_back({solution::Text("M", 14.5, 13, plat::colors::White, 16), solution::Mark(),
                             solution::Text("  =  ", -1, -1, plat::colors::White, 16),
                             solution::Fraction(P, "1 - (" + D100 + ")" + shortTime, plat::colors::White, 15)});
        sol.steps.push_back({solution::TextBelowMark("  =  " + M, 2, plat::colors::White, 15)});
        sol.steps.push_back({solution::WiperText("The face value of the discount note is " + M + ".", 15)});
    } else {
        sol.wiperRow = 18.5;
        const std::string I = FormatMoney(p.interest);
        const std::string R = NumberText(p.effectiveRate);
        const std::string times = " \\215\\ ";
        sol.steps.push_back(
            {solution::WiperText("The discount rate of a discount note is not a true rate of interest.  That is "
                                 "because it applies to the face value of the note and not the proceeds.",
                                 size)});
        sol.steps.push_back(
            {solution::WiperText("In this problem the face value of the discount note is " + M +
                                     ".  The proceeds received by the borrower are less, because interest (or "
                                     "discount) is first deducted from the face value.",
                                 size)});
        sol.steps.push_back(
            {solution::WiperText("Let's calculate the interest and the proceeds.", size),
             solution::WiperAt(2.5, 5, "Interest = Face value" + times + "Discount rate" + times + "Time", size),
             solution::WiperAt(3.5, 9.8, "= (" + M + ")(" + D100 + ")" + shortTime + " = \\r" + I + "\\z ", size),
             solution::WiperAt(5, 5, "Proceeds = Face value - Interest", size),
             solution::WiperAt(6, 11, "= " + M + " - " + I + " = \\r" + P + "\\z ", size)});
        sol.steps.push_back({solution::Text("Interest = " + I + ", Proceeds = " + P, 9, 0, plat::colors::White, 16)});
        sol.steps.push_back(
            {solution::WiperText(
                 "The formula shown above can be used to find the effective rate of interest of a discount "
                 "note. \\13\\ \\13\\ In the formula R is the effective rate of interest, I is the discount in "
                 "dollars, P is proceeds, and T is time in years.",
                 size),
             solution::Text("R", 11.5, 16, plat::colors::Yellow, 16),
             solution::Text("  =  ", -1, -1, plat::colors::Yellow, 16),
             solution::Fraction("I", "PT", plat::colors::Yellow, 16),
             solution::Frame(10.5, 15, 12.3, 23, plat::colors::Yellow, 2)});
        sol.steps.push_back(
            {solution::WiperText("In this problem I = " + I + ", P = " + P + ", and T = " + longTime + substitute,
                                 size)});
        sol.steps.push_back({solution::Text("R", 14.5, 16, plat::colors::White, 16), solution::Mark(),
                             solution::Text("  =  ", -1, -1, plat::colors::White, 16),
                             solution::Fraction(I, "(" + P + ")" + shortTime, plat::colors::White, 15)});
        sol.steps.push_back(
            {solution::TextBelowMark("  =  " + NumberText(p.effectiveRate4) + " = " + PercentText(p.effectiveRate), 2,
                                     plat::colors::White, 15)});
        sol.steps.push_back(
            {solution::WiperText("The effective rate of interest of the discount note is " + R + "%.", 15)});
    }
    return sol;
}

void SimpleDiscountNotes::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
