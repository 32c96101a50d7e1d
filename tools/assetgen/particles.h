#pragma once
// Particle systems in the particle-designer property-list schema (an XML
// plist of one dict). A burst emits for `duration` seconds and is then
// spent; a duration of -1 emits for ever.

#include <string>
#include <vector>

#include "palette.h"

namespace assetgen {

struct ParticleColor {
    double r = 1, g = 1, b = 1, a = 1;
    static ParticleColor of(Rgb c, double a = 1) { return {c.r, c.g, c.b, a}; }
};

struct ParticleDef {
    std::string name;     // file name in the pack
    std::string texture;  // sprite file name in the pack
    int maxParticles = 50;
    double duration = 0.5;
    int emitterType = 0;  // 0 gravity, 1 radius
    double angle = 90, angleVariance = 0;
    double speed = 100, speedVariance = 0;
    double gravityX = 0, gravityY = 0;
    double radialAcceleration = 0, radialAccelVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelVariance = 0;
    double sourceVarianceX = 0, sourceVarianceY = 0;
    double lifespan = 1, lifespanVariance = 0;
    double startSize = 32, startSizeVariance = 0;
    double finishSize = 32, finishSizeVariance = 0;
    double rotationStart = 0, rotationStartVariance = 0;
    double rotationEnd = 0, rotationEndVariance = 0;
    ParticleColor startColor, startColorVariance{0, 0, 0, 0};
    ParticleColor finishColor, finishColorVariance{0, 0, 0, 0};
    bool additive = false;
    // Radius emitter only.
    double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
};

// The particle files of the pack.
std::vector<ParticleDef> particleFiles();
// The bath's: the shower spray (and its copy for 1536 x 2048 windows), and
// bubbles and flowers in three colours, falling from a pouring tool and
// floating in the tub. All of them emit for ever.
std::vector<ParticleDef> bathParticleFiles();
// The play scene's burst at a toy that starts.
std::vector<ParticleDef> playParticleFiles();

// The dress-up's: glitter drifting through the room for ever, and one
// short sparkle per wardrobe category for an item put on.
std::vector<ParticleDef> dressUpParticleFiles();

// The care scene's foam after brushing: a burst of bubbles at the mouth.
ParticleDef careFoam();

// The plist text of one system (keys sorted, fixed number format).
std::string particlePlist(const ParticleDef& d);

}  // namespace assetgen
