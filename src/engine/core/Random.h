#pragma once
// A seedable source of random numbers: the same seed gives the same numbers on every machine.

#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    explicit Random(uint64_t seed = 0) : engine_(seed) {}

    void Seed(uint64_t seed) { engine_.seed(seed); }
    // Uniform in [min, maxExclusive); min when the range is empty.
    int32_t Range(int32_t min, int32_t maxExclusive) {
        if (maxExclusive <= min) return min;
        // Drawn from the raw 64-bit output so the numbers do not depend on the library's distributions.
        const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
        const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
        uint64_t draw;
        do draw = engine_();
        while (draw >= limit);
        return static_cast<int32_t>(min + static_cast<int64_t>(draw % span));
    }

    // Uniform between min and max, both included.
    float Range(float min, float max) {
        constexpr uint64_t kSteps = uint64_t{1} << 24;  // a float's mantissa, so every step is exact
        const auto step = static_cast<float>(engine_() % (kSteps + 1));
        return min + (max - min) * (step / static_cast<float>(kSteps));
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace Engine
