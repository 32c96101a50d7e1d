#pragma once
// Particle systems in the particle-designer property-list format.
//
// A system emits maxParticles / particleLifespan particles a second for its
// duration (-1: for ever), each with a life, size, spin and colour that move
// from start to finish values, in one of two modes:
//  - gravity: a start velocity along `angle` (degrees, counter-clockwise from
//    +x) plus gravity, radial and tangential acceleration about the point of
//    emission;
//  - radius: the particle circles the point of emission, its radius going
//    from maxRadius to minRadius and its angle turning rotatePerSecond
//    degrees a second.
// Particles live in the system's own space, so rotating or scaling the
// system rotates or scales the whole effect. With the free position type a
// particle stays where it was emitted when the system moves (or is parked
// far away); relative and grouped particles move with the system.
//
// All randomness comes from stage::Random. A finished system (emission over,
// every particle dead) leaves the scheduler and costs nothing until reset.
// All particles are drawn in one drawTriangles call with the file's blend
// function.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace stage {

enum class ParticlePositionType { Free = 0, Relative = 1, Grouped = 2 };

// The most particles one system may have: a file asking for more is refused
// (the game's own files ask for at most 150).
inline constexpr int kMaxParticles = 10000;

// The values of a particle file, under the same names.
struct ParticleConfig {
    int maxParticles = 0;
    float duration = -1.f;
    int emitterType = 0;  // 0 gravity, 1 radius

    float angle = 0, angleVariance = 0;
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAcceleration = 0, radialAccelVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelVariance = 0;
    Vec2 sourcePositionVariance;

    float particleLifespan = 1.f, particleLifespanVariance = 0;
    float startParticleSize = 0, startParticleSizeVariance = 0;
    float finishParticleSize = -1.f, finishParticleSizeVariance = 0;  // -1: as at the start
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F finishColor, finishColorVariance{0, 0, 0, 0};
    BlendFunc blend = BlendFunc::normal();

    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    ParticlePositionType positionType = ParticlePositionType::Free;
    std::string textureFileName;
    std::string textureImageData;  // base64 of a PNG or TIFF, possibly gzip-compressed

    // Parses an XML (or binary) property list; nullopt when it is not one,
    // or when it asks for more than kMaxParticles (the reason in `why`).
    static std::optional<ParticleConfig> fromPlist(const std::string& bytes, std::string* why = nullptr);
};

class ParticleSystem : public Node {
public:
    // A missing or unreadable file gives an empty system.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture2D* texture = nullptr);
    ParticleSystem();
    ~ParticleSystem() override;
    // What create() does on a new system (subclasses are built this way);
    // always succeeds.
    bool initWithFile(const std::string& plistFile);

    const char* kind() const override { return "ParticleSystem"; }
    std::string describeFile() const override { return file_; }

    // Kills every particle and starts emitting from the beginning.
    void resetSystem();
    // Ends the emission; live particles finish their lives.
    void stopSystem();
    // Still emitting.
    bool isActive() const { return active_; }
    int getParticleCount() const { return int(particles_.size()); }
    int getTotalParticles() const { return config_.maxParticles; }
    // Particles a second.
    float getEmissionRate() const;
    const ParticleConfig& config() const { return config_; }

    void setPositionType(ParticlePositionType t) { config_.positionType = t; }
    ParticlePositionType getPositionType() const { return config_.positionType; }
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    void setBlendFunc(BlendFunc b) { config_.blend = b; }
    BlendFunc getBlendFunc() const { return config_.blend; }

    // Frames in which the system did any work (tests and benchmarks).
    unsigned long simulationSteps() const { return steps_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(const DrawContext& ctx) override;

private:
    struct Particle {
        Vec2 pos;     // offset from the point of emission, system space
        Vec2 origin;  // world position of the point of emission (free type)
        Vec2 velocity;
        float radialAccel = 0, tangentialAccel = 0;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float life = 0;
        float angle = 0, degreesPerSecond = 0;  // radius mode, radians
        float radius = 0, deltaRadius = 0;
    };

    void setup(const ParticleConfig& config);
    void emit(const Affine& world);
    void loadTexture(const std::string& plistPath);
    void wake();

    ParticleConfig config_;
    std::string file_;
    Texture2D* texture_ = nullptr;  // retained
    std::vector<Particle> particles_;
    bool active_ = true;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    unsigned long steps_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace stage
