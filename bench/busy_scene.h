#pragma once
// The busy scene the frame benchmarks draw: N rotated, translucent 64-px
// sprites of four textures, each turning and drifting under a running
// action, and four additive effects of up to 200 small particles spread over
// the 768 x 1024 canvas. bench_frame draws it beside the same triangles
// handed straight to SDL; the peer benchmark beside another engine.

#include <SDL2/SDL.h>

#include <vector>

#include "engine/scene/particle_system.h"

namespace busyscene {

constexpr int kWidth = 768, kHeight = 1024;
constexpr int kSpriteTextures = 4, kSpriteSize = 64;
constexpr int kEffects = 4, kParticles = 200, kParticleSize = 12;
constexpr float kDt = 1.f / 60.f;

// The motion every sprite follows: a spin and a drift that wraps around the
// canvas.
struct Motion {
    float x, y, angle;     // position (canvas points), rotation (degrees)
    float vx, vy, spin;    // per second
    void advance(float dt);
};

struct Object {
    Motion motion;
    int texture;         // index into makeSurfaces()
    float size;
    SDL_Color color;
    bool additive;
};

// The same n sprites every time.
std::vector<Object> makeSprites(int n);
// The four sprite pictures, then the two particle pictures.
std::vector<SDL_Surface*> makeSurfaces();

// The effects' parameters.
constexpr float kLifespan = 1.f, kSpeed = 60, kSpeedVariance = 30, kSpreadX = 300, kSpreadY = 400;
constexpr float kSpinPerSecond = 180;  // rotation 0 to 180 over a life of one second
const SDL_Color kParticleColor{255, 219, 120, 199};  // {1, 0.86, 0.47, 0.78} as the engine rounds it

// Builds the scene of n sprites and runs it (replacing a running scene);
// returns one of its effects, whose simulation steps tell how far it has run.
stage::ParticleSystem* buildScene(int n);

}  // namespace busyscene
