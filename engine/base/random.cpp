/*
 * One 64-bit state is behind every draw: next() steps it and mixes the old value, so equal seeds
 * give equal sequences.
 */
#include "engine/base/random.h"

namespace stage {

namespace {
uint64_t g_state = 0x853c49e6748fea9bULL;
}

void Random::seed(uint64_t s) { g_state = s * 6364136223846793005ULL + 1442695040888963407ULL; }

uint32_t Random::next() {
    // PCG32 (XSH RR).
    uint64_t old = g_state;
    g_state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The mask matters when rot is 0, where a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

// The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and nothing
// rounds up to 1.
float Random::uniform() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

float Random::minus1to1() { return uniform() * 2.f - 1.f; }

}  // namespace stage
