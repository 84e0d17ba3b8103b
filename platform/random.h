#pragma once
// The program's one pseudo-random sequence: repeatable from a seed,
// reseedable from the clock, next value r = k / 2^24 with 0 <= k < 2^24
// (a single-precision number in [0, 1)). Our own generator, so that a seed
// gives the same problem on every build. Tests may substitute a scripted
// source.
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace plat {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
    // After restart(seed) the values depend on the seed alone.
    virtual void restart(std::int32_t seed) = 0;
    virtual void reseedFromClock() = 0;
};

class Generator : public RandomSource {
public:
    Generator();
    float next() override { return float(step(state_)) / 16777216.0f; }
    void restart(std::int32_t seed) override;
    void reseedFromClock() override;

    // One step of the sequence on a state held apart (a loop that draws
    // many values keeps it in a register): k, with next() = k / 2^24.
    static std::uint32_t step(std::uint64_t& state) {
        // xorshift64*: the top 24 bits of the product make k.
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return std::uint32_t((state * 0x2545F4914F6CDD1DULL) >> 40);  // 0 .. 2^24 - 1
    }
    std::uint64_t state() const { return state_; }
    void setState(std::uint64_t state) { state_ = state; }

private:
    std::uint64_t state_;
};

// Hands out given values in order and fails loudly when they run out.
// Restarts and reseeds are counted and otherwise ignored.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<float> values = {});
    void push(float v) { values_.push_back(v); }
    float next() override;
    void restart(std::int32_t seed) override;
    void reseedFromClock() override;
    int draws() const { return draws_; }
    int remaining() const { return int(values_.size()); }
    int restarts = 0;
    int reseeds = 0;
    std::int32_t lastSeed = 0;

private:
    std::deque<float> values_;
    int draws_ = 0;
};

namespace detail {
extern Generator gGenerator;
extern RandomSource* gSource;
}  // namespace detail

RandomSource& rng();
// rng().next(): the program's own generator without a virtual call, unless
// a test has put in a source of its own.
inline float nextValue() { return detail::gSource ? detail::gSource->next() : detail::gGenerator.Generator::next(); }
// The program's own generator, where no test has put in a source of its
// own (else nullptr): for loops that step it directly.
inline Generator* ownGenerator() { return detail::gSource ? nullptr : &detail::gGenerator; }
// nullptr puts the program's own generator back.
void setRandomSource(RandomSource* source);

}  // namespace plat
