#pragma once
// The one seeded random generator of the engine (particles and anything else
// random draw from it), so a seeded run is repeatable.

#include <cstdint>

namespace stage {

class Random {
public:
    static void seed(uint64_t s);
    static uint32_t next();
    // Uniform in [0, 1).
    static float uniform();
    // Uniform in [-1, 1).
    static float minus1to1();
};

}  // namespace stage
