/*
 * Builds a particle system from a file, positions it and hands it over autoreleased, so without a
 * parent the caller must retain it to keep it.
 */
#include "game/toolkit/mox_particle.h"

#include "engine/base/log.h"

MoxParticle* MoxParticle::particleAdd(stage::Node* parent, const std::string& plistFile, float x, float y) {
    auto* system = new MoxParticle();
    system->initWithFile(plistFile);
    system->autorelease();
    system->setPosition(x, y);
    if (parent) parent->addChild(system);
    return system;
}

void MoxParticle::particleChange(const std::string& /*file*/) {
    stage::assertFailed("MoxParticle: particle change not implemented.");
}
