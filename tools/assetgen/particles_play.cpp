// The play scene's particle file: the burst that marks a toy starting.
#include "particles.h"

namespace assetgen {

std::vector<ParticleDef> playParticleFiles() {
    // Stars of every colour of the toy box, thrown out round the toy and
    // falling away; a short burst, so each start adds one that is soon spent.
    ParticleDef toy;
    toy.name = "ToyParticle.plist";
    toy.texture = "particle_star.png";
    toy.maxParticles = 36;
    toy.duration = 0.25;
    toy.angle = 90;
    toy.angleVariance = 180;
    toy.speed = 240;
    toy.speedVariance = 80;
    toy.gravityY = -380;
    toy.sourceVarianceX = 24;
    toy.sourceVarianceY = 18;
    toy.lifespan = 0.7;
    toy.lifespanVariance = 0.2;
    toy.startSize = 38;
    toy.startSizeVariance = 12;
    toy.finishSize = 14;
    toy.finishSizeVariance = 6;
    toy.rotationStartVariance = 180;
    toy.rotationEndVariance = 360;
    toy.startColor = {0.75, 0.7, 0.65, 1};
    toy.startColorVariance = {0.25, 0.3, 0.35, 0};
    toy.finishColor = {0.9, 0.75, 0.7, 0};
    toy.finishColorVariance = {0.1, 0.2, 0.3, 0};
    return {toy};
}

}  // namespace assetgen
