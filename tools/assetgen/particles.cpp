#include "particles.h"

#include <cstdio>
#include <map>
#include <variant>

namespace assetgen {

std::vector<ParticleDef> particleFiles() {
    std::vector<ParticleDef> files;

    // The reward for a finished task: sunny stars thrown up and falling away.
    ParticleDef stars;
    stars.name = "starsExplosion.plist";
    stars.texture = "particle_star.png";
    stars.maxParticles = 60;
    stars.duration = 0.5;
    stars.angle = 90;
    stars.angleVariance = 180;
    stars.speed = 380;
    stars.speedVariance = 130;
    stars.gravityY = -520;
    stars.sourceVarianceX = 30;
    stars.sourceVarianceY = 30;
    stars.lifespan = 0.8;
    stars.lifespanVariance = 0.25;
    stars.startSize = 56;
    stars.startSizeVariance = 18;
    stars.finishSize = 22;
    stars.finishSizeVariance = 8;
    stars.rotationStartVariance = 180;
    stars.rotationEnd = 0;
    stars.rotationEndVariance = 360;
    stars.startColor = {1.0, 0.78, 0.42, 1};
    stars.startColorVariance = {0, 0.18, 0.3, 0};
    stars.finishColor = {1.0, 0.7, 0.3, 0};
    stars.finishColorVariance = {0, 0.1, 0.1, 0};
    stars.additive = false;
    files.push_back(stars);

    // A choice was made: a quick shower of warm sparkles over the button.
    ParticleDef select;
    select.name = "SelectCharacter.plist";
    select.texture = "particle_sparkle.png";
    select.maxParticles = 110;
    select.duration = 0.4;
    select.angle = 90;
    select.angleVariance = 180;
    select.speed = 260;
    select.speedVariance = 110;
    select.radialAcceleration = -180;
    select.radialAccelVariance = 60;
    select.tangentialAcceleration = 40;
    select.tangentialAccelVariance = 80;
    select.sourceVarianceX = 110;
    select.sourceVarianceY = 90;
    select.lifespan = 0.6;
    select.lifespanVariance = 0.2;
    select.startSize = 46;
    select.startSizeVariance = 16;
    select.finishSize = 6;
    select.finishSizeVariance = 4;
    select.rotationStartVariance = 90;
    select.rotationEndVariance = 180;
    select.startColor = {1.0, 0.86, 0.6, 1};
    select.startColorVariance = {0, 0.14, 0.4, 0};
    select.finishColor = {1.0, 0.62, 0.77, 0};
    select.finishColorVariance = {0, 0.1, 0.2, 0};
    select.additive = true;
    files.push_back(select);

    return files;
}

namespace {
using Value = std::variant<int, double, std::string>;

std::string number(double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}
}  // namespace

std::string particlePlist(const ParticleDef& d) {
    constexpr int kSrcAlpha = 0x0302, kOneMinusSrcAlpha = 0x0303, kOne = 1;
    std::map<std::string, Value> k;
    k["configName"] = d.name.substr(0, d.name.rfind('.'));
    k["textureFileName"] = d.texture;
    k["maxParticles"] = d.maxParticles;
    k["duration"] = d.duration;
    k["emitterType"] = d.emitterType;
    k["emissionRate"] = d.maxParticles / d.lifespan;
    k["angle"] = d.angle;
    k["angleVariance"] = d.angleVariance;
    k["speed"] = d.speed;
    k["speedVariance"] = d.speedVariance;
    k["gravityx"] = d.gravityX;
    k["gravityy"] = d.gravityY;
    k["radialAcceleration"] = d.radialAcceleration;
    k["radialAccelVariance"] = d.radialAccelVariance;
    k["tangentialAcceleration"] = d.tangentialAcceleration;
    k["tangentialAccelVariance"] = d.tangentialAccelVariance;
    k["sourcePositionx"] = 0.0;
    k["sourcePositiony"] = 0.0;
    k["sourcePositionVariancex"] = d.sourceVarianceX;
    k["sourcePositionVariancey"] = d.sourceVarianceY;
    k["particleLifespan"] = d.lifespan;
    k["particleLifespanVariance"] = d.lifespanVariance;
    k["startParticleSize"] = d.startSize;
    k["startParticleSizeVariance"] = d.startSizeVariance;
    k["finishParticleSize"] = d.finishSize;
    k["finishParticleSizeVariance"] = d.finishSizeVariance;
    k["rotationStart"] = d.rotationStart;
    k["rotationStartVariance"] = d.rotationStartVariance;
    k["rotationEnd"] = d.rotationEnd;
    k["rotationEndVariance"] = d.rotationEndVariance;
    auto color = [&](const char* prefix, const ParticleColor& c) {
        std::string p = prefix;
        k[p + "Red"] = c.r;
        k[p + "Green"] = c.g;
        k[p + "Blue"] = c.b;
        k[p + "Alpha"] = c.a;
    };
    color("startColor", d.startColor);
    color("startColorVariance", d.startColorVariance);
    color("finishColor", d.finishColor);
    color("finishColorVariance", d.finishColorVariance);
    k["blendFuncSource"] = kSrcAlpha;
    k["blendFuncDestination"] = d.additive ? kOne : kOneMinusSrcAlpha;
    k["maxRadius"] = d.maxRadius;
    k["maxRadiusVariance"] = d.maxRadiusVariance;
    k["minRadius"] = d.minRadius;
    k["minRadiusVariance"] = 0.0;
    k["positionType"] = 0;  // free: particles stay where they were emitted
    k["rotatePerSecond"] = d.rotatePerSecond;
    k["rotatePerSecondVariance"] = d.rotatePerSecondVariance;

    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : k) {
        out += "\t<key>" + key + "</key>\n";
        if (auto* i = std::get_if<int>(&value))
            out += "\t<integer>" + std::to_string(*i) + "</integer>\n";
        else if (auto* r = std::get_if<double>(&value))
            out += "\t<real>" + number(*r) + "</real>\n";
        else
            out += "\t<string>" + std::get<std::string>(value) + "</string>\n";
    }
    out += "</dict>\n</plist>\n";
    return out;
}

}  // namespace assetgen
