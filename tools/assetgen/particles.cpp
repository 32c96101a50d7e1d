/*
 * Builds the particle effects as plain records of numbers and turns a record into property-list
 * text. particleFiles gathers the whole set: two bursts made in place, then the bath, play and
 * dress-up lists and the mouth foam. main.cpp passes each record to particlePlist and writes the
 * text under the record's name. A field left unset here keeps its ParticleDef default, and it is
 * written out all the same. No state is kept between calls and nothing is drawn at random: spreads
 * go out as variances, so the same numbers give the same text.
 */
#include "particles.h"

#include <cstdio>
#include <map>
#include <variant>

namespace assetgen {

// File names must differ across all the lists joined here: main.cpp writes one file per record and
// ends the run with an error when a name comes up twice. The order does not reach the manifest,
// which is sorted.
std::vector<ParticleDef> particleFiles() {
    std::vector<ParticleDef> files;

    // The reward for a finished task: sunny stars thrown up and falling away.
    ParticleDef stars;
    stars.name = "starsExplosion.plist";
    stars.texture = "particle_star.png";
    stars.maxParticles = 60;
    stars.duration = 0.5;
    // A variance spreads to both sides of its value, so 90 with 180 either way covers the full
    // circle.
    stars.angle = 90;
    stars.angleVariance = 180;
    stars.speed = 380;
    stars.speedVariance = 130;
    // Gravity, speed and lifespan work together. A star thrown straight up at 380 against 520 is
    // at its highest after 380 / 520 = 0.73 seconds, about 139 units up, just before its mean life
    // of 0.8 ends; stars thrown sideways or down fall from the start.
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
    // Alpha ends at 0 with no alpha variance, so each star has faded out by the time it is removed
    // and none vanishes with a pop.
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
    // Negative radial acceleration pulls back towards the source, so the sparkles slow down as
    // they spread instead of flying off evenly.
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
    // The variances stop at full brightness: green reaches 0.86 + 0.14 = 1 and blue 0.6 + 0.4 = 1,
    // so the tint runs from orange up to pure white.
    select.startColorVariance = {0, 0.14, 0.4, 0};
    select.finishColor = {1.0, 0.62, 0.77, 0};
    select.finishColorVariance = {0, 0.1, 0.2, 0};
    select.additive = true;
    files.push_back(select);

    // The helpers return temporary lists that live until their loop ends, so the records can be
    // moved out of them instead of copied.
    for (ParticleDef& d : bathParticleFiles()) files.push_back(std::move(d));
    for (ParticleDef& d : playParticleFiles()) files.push_back(std::move(d));
    for (ParticleDef& d : dressUpParticleFiles()) files.push_back(std::move(d));
    files.push_back(careFoam());
    return files;
}

ParticleDef careFoam() {
    // The teeth are clean: minty foam bubbles puff out of the mouth and
    // drift up, popping as they go.
    ParticleDef foam;
    foam.name = "pest.plist";
    foam.texture = "particle_bubble.png";
    foam.maxParticles = 50;
    foam.duration = 0.6;
    foam.angle = 90;
    foam.angleVariance = 70;
    foam.speed = 150;
    foam.speedVariance = 60;
    // Positive gravity points up here and speeds the bubbles on: in a mean life of 1.1 seconds one
    // sent straight up rises 150 x 1.1 + 60 x 1.1 x 1.1 / 2, about 201 units.
    foam.gravityY = 60;
    foam.sourceVarianceX = 40;
    foam.sourceVarianceY = 12;
    foam.lifespan = 1.1;
    foam.lifespanVariance = 0.3;
    foam.startSize = 30;
    foam.startSizeVariance = 14;
    // Larger than the start size, so the bubbles swell while they fade.
    foam.finishSize = 44;
    foam.finishSizeVariance = 12;
    foam.startColor = {0.92, 1.0, 0.96, 1};
    foam.startColorVariance = {0.06, 0, 0.04, 0};
    foam.finishColor = {0.75, 0.95, 1.0, 0};
    return foam;
}

std::vector<ParticleDef> bathParticleFiles() {
    std::vector<ParticleDef> files;

    // The shower's spray: drops thrown down from the rose, for as long as
    // the shower is held (the scene hides the system and stops it). A drop
    // lives no longer than it takes to fall from the rose held at the tub's
    // rim to the foot of the tub's front (200 points), fading as it goes, so
    // drops end in the tub instead of showing again under it.
    ParticleDef spray;
    spray.texture = "particle_drop.png";
    spray.maxParticles = 150;
    spray.duration = -1;
    spray.angle = 270;
    spray.angleVariance = 17;
    spray.speed = 300;
    spray.speedVariance = 60;
    spray.gravityY = -300;
    spray.sourceVarianceX = 38;
    spray.sourceVarianceY = 4;
    spray.lifespan = 0.7;
    spray.lifespanVariance = 0.1;
    spray.startSize = 28;
    spray.startSizeVariance = 8;
    spray.finishSize = 20;
    spray.finishSizeVariance = 6;
    spray.startColor = {0.82, 0.94, 1.0, 0.95};
    spray.startColorVariance = {0.08, 0.04, 0, 0.05};
    spray.finishColor = {0.62, 0.86, 1.0, 0.3};
    spray.finishColorVariance = {0, 0, 0, 0.1};
    spray.name = "WaterShower.plist";
    // push_back stores a copy, so the record can be renamed and stored again below without
    // touching this entry.
    files.push_back(spray);
    // On a 1536 x 2048 window the scene loads this one; it scales the
    // system by the design scale like any other, so the same values give
    // the same spray.
    spray.name = "watershower_retina.plist";
    files.push_back(spray);

    // One row gives two files, the pour and what floats afterwards. Bubble rows share one sprite
    // and differ by tint; flower rows have a sprite each and leave the tint at its default. The
    // bubble loop must not read flowerTexture, since it is null there and a std::string cannot be
    // made from null.
    struct Colour {
        const char* falling;  // the pour
        const char* tub;      // what then floats in the tub
        const char* flowerTexture;
        ParticleColor bubble;
    };
    const Colour bubbles[] = {
        {"BlueBubble.plist", "BLUEBUBBLE_TUB.plist", nullptr, {0.5, 0.78, 1.0, 1}},
        {"GreenBubble.plist", "GREENBUBBLE_TUB.plist", nullptr, {0.6, 0.92, 0.45, 1}},
        {"PinkBubble.plist", "PINKBUBBLE_TUB.plist", nullptr, {1.0, 0.6, 0.82, 1}},
    };
    const Colour flowers[] = {
        {"BlueFlower.plist", "BLUEFLOWER_TUB.plist", "particle_flower_blue.png", {}},
        {"GreenFlower.plist", "GREENFLOWER_TUB.plist", "particle_flower_green.png", {}},
        {"PinkFlower.plist", "PINKFLOWER_TUB.plist", "particle_flower_pink.png", {}},
    };
    for (const Colour& c : bubbles) {
        // Falling from the bottle's mouth into the tub. The scene turns the
        // system 180 degrees, so they are thrown "up" here; the sprites are
        // turned back upright.
        ParticleDef fall;
        fall.name = c.falling;
        fall.texture = "particle_bubble.png";
        fall.maxParticles = 40;
        fall.duration = -1;
        fall.angle = 90;
        fall.angleVariance = 22;
        fall.speed = 60;
        fall.speedVariance = 25;
        // Same sign as the throw, because the turned system makes this direction down on the
        // screen. A bubble covers about 60 x 1.1 + 170 x 1.1 x 1.1 / 2 = 169 units in its mean
        // life; a negative value would pull it back towards the bottle.
        fall.gravityY = 170;
        fall.sourceVarianceX = 12;
        fall.sourceVarianceY = 6;
        fall.lifespan = 1.1;
        fall.lifespanVariance = 0.25;
        fall.startSize = 24;
        fall.startSizeVariance = 10;
        fall.finishSize = 34;
        fall.finishSizeVariance = 10;
        // Start and end are equal and have no variance, so the bubbles keep this half turn and do
        // not spin.
        fall.rotationStart = fall.rotationEnd = 180;
        fall.startColor = c.bubble;
        fall.startColorVariance = {0.05, 0.05, 0.05, 0};
        fall.finishColor = {c.bubble.r, c.bubble.g, c.bubble.b, 0.55};
        files.push_back(fall);
        // Floating up from the water all over the tub, for the visit.
        ParticleDef tub;
        tub.name = c.tub;
        tub.texture = "particle_bubble.png";
        tub.maxParticles = 60;
        tub.duration = -1;
        tub.angle = 90;
        tub.angleVariance = 18;
        tub.speed = 24;
        tub.speedVariance = 10;
        tub.gravityY = 5;
        // Counts to both sides of the centre, so the bubbles rise from a strip 360 units wide.
        tub.sourceVarianceX = 180;
        tub.sourceVarianceY = 12;
        tub.lifespan = 3.2;
        tub.lifespanVariance = 1;
        tub.startSize = 30;
        tub.startSizeVariance = 14;
        tub.finishSize = 40;
        tub.finishSizeVariance = 12;
        tub.startColor = c.bubble;
        tub.startColorVariance = {0.05, 0.05, 0.05, 0};
        tub.finishColor = {c.bubble.r, c.bubble.g, c.bubble.b, 0};
        files.push_back(tub);
    }
    for (const Colour& c : flowers) {
        ParticleDef fall;
        fall.name = c.falling;
        fall.texture = c.flowerTexture;
        fall.maxParticles = 30;
        fall.duration = -1;
        fall.angle = 90;
        fall.angleVariance = 30;
        fall.speed = 55;
        fall.speedVariance = 25;
        fall.gravityY = 130;
        fall.sourceVarianceX = 18;
        fall.sourceVarianceY = 8;
        fall.lifespan = 1.2;
        fall.lifespanVariance = 0.3;
        fall.startSize = 30;
        fall.startSizeVariance = 8;
        fall.finishSize = 26;
        fall.finishSizeVariance = 6;
        fall.rotationStartVariance = 180;
        fall.rotationEnd = 0;
        fall.rotationEndVariance = 360;
        // White leaves the sprite's own colours as drawn; only the alpha changes over the flower's
        // life.
        fall.startColor = {1, 1, 1, 1};
        fall.finishColor = {1, 1, 1, 0.7};
        files.push_back(fall);
        // Flowers bobbing on the water, turning slowly.
        ParticleDef tub;
        tub.name = c.tub;
        tub.texture = c.flowerTexture;
        tub.maxParticles = 34;
        tub.duration = -1;
        tub.angle = 90;
        tub.angleVariance = 30;
        // Speed, gravity and lifespan must be changed together. At 44 against 25 a flower is
        // highest after 44 / 25 = 1.76 seconds, about 39 units up, and at 3.4 seconds it is back
        // within about 5 units of its start height. A longer life would let it sink well below
        // that.
        tub.speed = 44;
        tub.speedVariance = 8;
        // Up to the water, a slow bob there, and back under.
        tub.gravityY = -25;
        tub.sourceVarianceX = 175;
        tub.sourceVarianceY = 8;
        tub.lifespan = 3.4;
        tub.lifespanVariance = 0.3;
        tub.startSize = 34;
        tub.startSizeVariance = 8;
        tub.finishSize = 30;
        tub.finishSizeVariance = 6;
        tub.rotationStartVariance = 180;
        tub.rotationEnd = 0;
        tub.rotationEndVariance = 120;
        tub.startColor = {1, 1, 1, 1};
        tub.finishColor = {1, 1, 1, 0.2};
        files.push_back(tub);
    }
    return files;
}

namespace {
using Value = std::variant<int, double, std::string>;

// Six significant digits without trailing zeros: 50 / 1.1 gives 45.4545 and 180.0 gives 180. The
// decimal mark follows the C locale, so setting another locale in the program could change the
// files.
std::string number(double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}
}  // namespace

// Collects the keys in a map first, which sorts them whatever the order of the assignments below.
// The C++ type of each assigned value decides its tag, so changing a field from double to int also
// changes the file.
std::string particlePlist(const ParticleDef& d) {
    // The OpenGL blend factors; they are written in decimal, as 770, 771 and 1.
    constexpr int kSrcAlpha = 0x0302, kOneMinusSrcAlpha = 0x0303, kOne = 1;
    std::map<std::string, Value> k;
    // Cuts the name at its last dot, so "pest.plist" becomes "pest"; a name without a dot is kept
    // whole.
    k["configName"] = d.name.substr(0, d.name.rfind('.'));
    k["textureFileName"] = d.texture;
    k["maxParticles"] = d.maxParticles;
    k["duration"] = d.duration;
    k["emitterType"] = d.emitterType;
    // The rate that keeps about maxParticles alive once the system is running. A short burst ends
    // before that: the stars come at 60 / 0.8 = 75 a second for 0.5 seconds, so about 37 appear,
    // not 60. The lifespan must not be 0.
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
    // Written as 0.0 and not 0, so that the variant holds a double and the key gets a real tag.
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
    // Adding makes overlapping sparkles brighter; the other factor lays each sprite over what is
    // behind it.
    k["blendFuncDestination"] = d.additive ? kOne : kOneMinusSrcAlpha;
    // The radius keys are written for gravity emitters too, so every file has the same set of
    // keys.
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
    // Strings go in without XML escaping, so file and texture names must not contain an ampersand
    // or a less-than sign.
    for (const auto& [key, value] : k) {
        out += "\t<key>" + key + "</key>\n";
        // The last branch takes whatever is neither int nor double as a string, so a new type in
        // Value needs its own branch, or std::get throws.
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
