// Random numbers: the engine's shared stream (Random) and the per-instance generator of the
// .NET class library (SystemRandom). Both give the same sequence for a seed on every machine.
#pragma once

#include <cstdint>

namespace engine {

// The engine's shared stream, xorshift128. Until InitState is called it starts from a seed
// drawn from the machine.
class Random {
public:
    static void InitState(int seed);
    // min <= result < max; min when max <= min.
    static int Range(int min, int max);
    // Between min and max, both included (either order).
    static float Range(float min, float max);
    // 0 <= result <= 1.
    static float value();
};

// .NET's System.Random (the subtractive generator of the .NET Framework), so a seed gives the
// sequence the original drew. Out-of-range bounds throw std::out_of_range, as .NET throws.
class SystemRandom {
public:
    SystemRandom();  ///< seeded from the machine
    explicit SystemRandom(int seed);

    int Next();                            ///< 0 <= result < INT32_MAX
    int Next(int maxValue);                ///< 0 <= result < maxValue (0 when maxValue is 0)
    int Next(int minValue, int maxValue);  ///< minValue <= result < maxValue (minValue when equal)
    double NextDouble();                   ///< 0 <= result < 1

private:
    int internalSample();
    double sample();
    double sampleForLargeRange();

    int seedArray_[56];
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace engine
