// The dress-up scenes' particle files: the boutique's glitter drifting up
// from the floor for the whole visit, and the sparkle that greets each
// worn item, one tint per category.
#include "particles.h"

namespace assetgen {

std::vector<ParticleDef> dressUpParticleFiles() {
    std::vector<ParticleDef> files;

    // Soft glitter rising slowly across the whole room, for ever.
    ParticleDef room;
    room.name = "main_bg_partical.plist";
    room.texture = "particle_sparkle.png";
    room.maxParticles = 36;
    room.duration = -1;
    room.angle = 90;
    room.angleVariance = 12;
    room.speed = 70;
    room.speedVariance = 25;
    room.sourceVarianceX = 384;
    room.sourceVarianceY = 10;
    room.tangentialAccelVariance = 12;
    room.lifespan = 9;
    room.lifespanVariance = 3;
    room.startSize = 26;
    room.startSizeVariance = 12;
    room.finishSize = 10;
    room.finishSizeVariance = 6;
    room.rotationStartVariance = 180;
    room.rotationEndVariance = 360;
    room.startColor = {1.0, 0.92, 0.98, 0.55};
    room.startColorVariance = {0, 0.08, 0.1, 0.2};
    room.finishColor = {0.85, 0.78, 1.0, 0};
    room.additive = true;
    files.push_back(room);

    // An item is put on: a quick ring of sparkles and stars round it.
    struct Wear {
        const char* name;
        const char* texture;
        ParticleColor start, finish;
        double spreadX, spreadY;
    };
    const Wear wears[] = {
        {"Clip_Art.plist", "particle_star.png", {1.0, 0.86, 0.4, 1}, {1.0, 0.55, 0.75, 0}, 30, 30},
        {"Goggle_wear.plist", "particle_sparkle.png", {0.7, 0.9, 1.0, 1}, {1.0, 1.0, 1.0, 0}, 60, 16},
        {"Hat_wear.plist", "particle_star.png", {1.0, 0.7, 0.85, 1}, {1.0, 0.9, 0.5, 0}, 50, 30},
        {"Shoes_wear.plist", "particle_sparkle.png", {0.75, 1.0, 0.6, 1}, {1.0, 0.95, 0.6, 0}, 70, 12},
        {"Dress_wear.plist", "particle_star.png", {0.85, 0.7, 1.0, 1}, {1.0, 0.7, 0.85, 0}, 90, 90},
    };
    for (const Wear& w : wears) {
        ParticleDef p;
        p.name = w.name;
        p.texture = w.texture;
        p.maxParticles = 40;
        p.duration = 0.3;
        p.angle = 90;
        p.angleVariance = 180;
        p.speed = 150;
        p.speedVariance = 60;
        p.radialAcceleration = -120;
        p.gravityY = -60;
        p.sourceVarianceX = w.spreadX;
        p.sourceVarianceY = w.spreadY;
        p.lifespan = 0.7;
        p.lifespanVariance = 0.2;
        p.startSize = 34;
        p.startSizeVariance = 12;
        p.finishSize = 8;
        p.finishSizeVariance = 4;
        p.rotationStartVariance = 180;
        p.rotationEndVariance = 270;
        p.startColor = w.start;
        p.startColorVariance = {0, 0.1, 0.1, 0};
        p.finishColor = w.finish;
        p.additive = true;
        files.push_back(p);
    }
    return files;
}

}  // namespace assetgen
