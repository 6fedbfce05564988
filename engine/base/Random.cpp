#include "engine/base/Random.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>
#include <stdexcept>

namespace engine {
namespace {

struct XorShift128 {
    uint32_t x, y, z, w;

    void seed(uint32_t s) {
        // Each word from the one before, with the multiplier of the Mersenne Twister's seeding.
        x = s;
        y = x * 1812433253u + 1;
        z = y * 1812433253u + 1;
        w = z * 1812433253u + 1;
    }

    uint32_t next() {
        const uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
};

int machineSeed() {
    std::random_device device;
    return static_cast<int>(device());
}

XorShift128& stream() {
    static XorShift128 s = [] {
        XorShift128 r{};
        r.seed(static_cast<uint32_t>(machineSeed()));
        return r;
    }();
    return s;
}

// Two's-complement wrap-around, as C#'s unchecked int arithmetic.
int wrap(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

constexpr int kMBig = INT32_MAX;
constexpr int kMSeed = 161803398;

}  // namespace

void Random::InitState(int seed) {
    stream().seed(static_cast<uint32_t>(seed));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + stream().next() % span);
}

float Random::Range(float min, float max) {
    const float t = value();
    const float r = min + (max - min) * t;
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

float Random::value() {
    return static_cast<float>(stream().next() & 0x7FFFFF) / static_cast<float>(0x7FFFFF);
}

SystemRandom::SystemRandom() : SystemRandom(machineSeed()) {}

SystemRandom::SystemRandom(int seed) {
    const int subtraction = seed == INT_MIN ? INT_MAX : std::abs(seed);
    int mj = kMSeed - subtraction;
    seedArray_[0] = 0;
    seedArray_[55] = mj;
    int mk = 1;
    for (int i = 1; i < 55; ++i) {
        const int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = wrap(int64_t{mj} - mk);
        if (mk < 0) mk = wrap(int64_t{mk} + kMBig);
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            seedArray_[i] = wrap(int64_t{seedArray_[i]} - seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0) seedArray_[i] = wrap(int64_t{seedArray_[i]} + kMBig);
        }
    }
}

int SystemRandom::internalSample() {
    int locINext = inext_ + 1;
    int locINextp = inextp_ + 1;
    if (locINext >= 56) locINext = 1;
    if (locINextp >= 56) locINextp = 1;
    int retVal = wrap(int64_t{seedArray_[locINext]} - seedArray_[locINextp]);
    if (retVal == kMBig) --retVal;
    if (retVal < 0) retVal = wrap(int64_t{retVal} + kMBig);
    seedArray_[locINext] = retVal;
    inext_ = locINext;
    inextp_ = locINextp;
    return retVal;
}

double SystemRandom::sample() {
    return internalSample() * (1.0 / kMBig);
}

double SystemRandom::sampleForLargeRange() {
    int result = internalSample();
    if (internalSample() % 2 == 0) result = -result;
    double d = result;
    d += kMBig - 1;
    d /= 2.0 * static_cast<unsigned>(kMBig) - 1;
    return d;
}

int SystemRandom::Next() {
    return internalSample();
}

int SystemRandom::Next(int maxValue) {
    if (maxValue < 0) throw std::out_of_range("SystemRandom: maxValue is negative");
    return static_cast<int>(sample() * maxValue);
}

int SystemRandom::Next(int minValue, int maxValue) {
    if (minValue > maxValue) throw std::out_of_range("SystemRandom: minValue is above maxValue");
    const int64_t range = int64_t{maxValue} - minValue;
    if (range <= INT32_MAX) return static_cast<int>(sample() * static_cast<double>(range)) + minValue;
    return static_cast<int>(static_cast<int64_t>(sampleForLargeRange() * static_cast<double>(range)) +
                            minValue);
}

double SystemRandom::NextDouble() {
    return sample();
}

}  // namespace engine
