/*
 * Supplies random numbers from a global Generator, or from a source set with setRandomSource, such
 * as a ScriptedRandom that replays given values and only counts restarts and reseeds.
 */
#include "platform/random.h"

#include <stdexcept>

#include "platform/clock.h"

namespace plat {

namespace {
// One SplitMix64 step: advances x and returns its scrambled value.
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

Generator::Generator() { restart(0); }

void Generator::restart(std::int32_t seed) {
    std::uint64_t x = std::uint64_t(std::uint32_t(seed)) ^ 0x5EEDC0DE12345678ULL;
    state_ = splitmix(x);
    if (state_ == 0) state_ = 0x9E3779B97F4A7C15ULL;
}

void Generator::reseedFromClock() {
    std::uint64_t x = std::uint64_t(monotonicNs()) ^ (std::uint64_t(now().toMSecsSinceEpoch()) << 20);
    // XORs the clock mix into the current state instead of replacing it.
    state_ = splitmix(x) ^ state_;
    if (state_ == 0) state_ = 0x9E3779B97F4A7C15ULL;
}

ScriptedRandom::ScriptedRandom(std::initializer_list<float> values) : values_(values) {}

float ScriptedRandom::next() {
    // Throws when the script runs out, giving how many draws succeeded.
    if (values_.empty())
        throw std::logic_error("scripted random source ran out after " + std::to_string(draws_) + " draws");
    float v = values_.front();
    values_.pop_front();
    ++draws_;
    return v;
}

void ScriptedRandom::restart(std::int32_t seed) {
    ++restarts;
    lastSeed = seed;
}

void ScriptedRandom::reseedFromClock() { ++reseeds; }

namespace detail {
Generator gGenerator;
RandomSource* gSource = nullptr;
}  // namespace detail

// A set source wins; null falls back to the built-in generator.
RandomSource& rng() { return detail::gSource ? *detail::gSource : detail::gGenerator; }
void setRandomSource(RandomSource* source) { detail::gSource = source; }

}  // namespace plat
