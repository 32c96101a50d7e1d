#pragma once
// Particle systems read from particle property-list files.

#include <string>

#include "engine/scene/particle_system.h"
#include "game/toolkit/mox_node.h"

class MoxParticle : public MoxNode<stage::ParticleSystem> {
public:
    // A system of the file at (x, y), added to parent. A missing or unreadable
    // file gives an empty system.
    static MoxParticle* particleAdd(stage::Node* parent, const std::string& plistFile, float x, float y);

    // Changing the file of a system is not supported: every call logs a
    // failed assertion and changes nothing.
    void particleChange(const std::string& file);
};
