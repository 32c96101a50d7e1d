/*
 * Reads a particle property list, simulates the particles it describes and draws them as textured
 * quads in one call. fromPlist turns the file into a ParticleConfig, setup copies it, and
 * loadTexture finds the image by name or in data embedded in the file. After that update() creates
 * particles through emit(), then ages and moves them, and draw() builds vertices from the result.
 * active_ governs new particles only, so the update timer stays until emission has stopped and the
 * last particle is gone. A file that cannot be loaded yields an inactive, empty system.
 */
#include "engine/scene/particle_system.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <plist/plist.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/base/file_utils.h"
#include "engine/base/image_file.h"
#include "engine/base/random.h"
#include "engine/director/director.h"
#include "engine/render/texture_cache.h"

namespace stage {

namespace {

// --- property-list values ------------------------------------------------------

float number(plist_t dict, const char* key, float fallback) {
    plist_t n = plist_dict_get_item(dict, key);
    if (!n) return fallback;
    // A setting may be stored as a real, an integer, a boolean or a string, so each form is
    // converted; a missing key or another type gives the fallback.
    switch (plist_get_node_type(n)) {
        case PLIST_REAL: {
            double d = 0;
            plist_get_real_val(n, &d);
            return static_cast<float>(d);
        }
        case PLIST_UINT: {
            // Negative integers are stored as their two's complement.
            uint64_t u = 0;
            plist_get_uint_val(n, &u);
            // The cast to signed restores the sign: 0xFFFFFFFFFFFFFFFF becomes -1, not 1.8e19.
            return static_cast<float>(static_cast<int64_t>(u));
        }
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(n, &b);
            return b ? 1.f : 0.f;
        }
        case PLIST_STRING: {
            // By pointer and length: libplist's copying getter aborts on a
            // string with a NUL inside, which a damaged file may hold.
            uint64_t length = 0;
            const char* p = plist_get_string_ptr(n, &length);
            if (!p) return fallback;
            std::string s(p, size_t(length));
            char* end = nullptr;
            double d = std::strtod(s.c_str(), &end);
            // strtod leaves end at the start when it finds no number, so "abc" gives the fallback,
            // while "12px" gives 12.
            return end != s.c_str() ? static_cast<float>(d) : fallback;
        }
        default:
            return fallback;
    }
}

// A whole number, held to [lo, hi] before it is one (a file may say 1e30
// or nan, which no int holds).
int integer(plist_t dict, const char* key, int fallback, int lo, int hi) {
    double v = number(dict, key, float(fallback));
    // clamp would let NaN through, and converting NaN to int is undefined. A fraction within range
    // is cut towards zero: 1.9 becomes 1.
    if (std::isnan(v)) return fallback;
    return static_cast<int>(std::clamp(v, double(lo), double(hi)));
}

std::string text(plist_t dict, const char* key) {
    plist_t n = plist_dict_get_item(dict, key);
    if (!n) return {};
    std::string out;
    if (plist_get_node_type(n) == PLIST_STRING) {
        uint64_t length = 0;
        const char* p = plist_get_string_ptr(n, &length);
        if (p) out.assign(p, size_t(length));
    } else if (plist_get_node_type(n) == PLIST_DATA) {
        char* d = nullptr;
        uint64_t len = 0;
        plist_get_data_val(n, &d, &len);
        if (d) out.assign(d, len);
        std::free(d);
    }
    return out;
}

Color4F color(plist_t dict, const char* prefix, Color4F fallback) {
    std::string p = prefix;
    return {number(dict, (p + "Red").c_str(), fallback.r), number(dict, (p + "Green").c_str(), fallback.g),
            number(dict, (p + "Blue").c_str(), fallback.b), number(dict, (p + "Alpha").c_str(), fallback.a)};
}

// --- embedded textures ------------------------------------------------------------

std::string base64Decode(const std::string& in) {
    auto value = [](unsigned char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+' || c == '-') return 62;
        if (c == '/' || c == '_') return 63;
        return -1;
    };
    std::string out;
    out.reserve(in.size() * 3 / 4);
    uint32_t acc = 0;
    int bits = 0;
    for (unsigned char c : in) {
        if (c == '=') break;
        int v = value(c);
        if (v < 0) continue;  // line breaks and spaces
        // acc collects six bits per character, and bits counts those not yet written. For "TWFu",
        // T and W (19 and 22) make acc 1238 with 12 bits; the top eight give 77, 'M', and four
        // stay for the next byte. Old high bits fall off the 32-bit acc without harm, since only
        // the low ones are still needed.
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
    return out;
}

// Inflates gzip or zlib data; empty on error or past the size limit.
std::string inflateBytes(const std::string& in) {
    constexpr size_t kLimit = 64u << 20;
    z_stream zs{};
    // 15 is the largest window, and adding 32 makes zlib detect a gzip or zlib header by itself.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return {};
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = static_cast<uInt>(in.size());
    std::string out;
    char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(buf, sizeof buf - zs.avail_out);
        if (out.size() > kLimit) {
            // Any code but Z_STREAM_END makes the final test return an empty string, so an
            // oversized result is not handed back in part.
            rc = Z_MEM_ERROR;
            break;
        }
        // The input is used up and buf has room left, yet the stream has not ended, so further
        // calls would gain nothing. rc is still Z_OK, which makes the result empty.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) break;  // truncated input
    }
    inflateEnd(&zs);
    return rc == Z_STREAM_END ? out : std::string();
}

Texture2D* decodeEmbedded(const std::string& base64, const std::string& key, std::string& why) {
    std::string bytes = base64Decode(base64);
    // gzip data begins with the bytes 1f 8b and zlib data commonly with 78; anything else goes to
    // the image decoder as it is.
    if (bytes.size() >= 2 && ((uint8_t(bytes[0]) == 0x1f && uint8_t(bytes[1]) == 0x8b) || uint8_t(bytes[0]) == 0x78))
        bytes = inflateBytes(bytes);
    SDL_Surface* rgba = decodeImage(bytes, largestTextureSide(), why);
    return rgba ? Texture2D::createWithSurface(rgba, key) : nullptr;
}

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

Color4F randomColor(Color4F base, Color4F var) {
    return {clamp01(base.r + var.r * Random::minus1to1()), clamp01(base.g + var.g * Random::minus1to1()),
            clamp01(base.b + var.b * Random::minus1to1()), clamp01(base.a + var.a * Random::minus1to1())};
}

}  // namespace

// --- ParticleConfig --------------------------------------------------------------

std::optional<ParticleConfig> ParticleConfig::fromPlist(const std::string& bytes, std::string* why) {
    auto refuse = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    // The parser takes a 32-bit length, so longer input is refused rather than cut short by the
    // cast.
    if (bytes.empty() || bytes.size() > UINT32_MAX) return refuse("not a particle property list");
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root) return refuse("not a particle property list");
    if (plist_get_node_type(root) != PLIST_DICT) {
        plist_free(root);
        return refuse("not a particle property list");
    }
    // Tested on the raw number, because integer() below would quietly clamp it to the cap. NaN
    // passes this comparison and then becomes 0 there, as does a negative count.
    double count = number(root, "maxParticles", 0);
    if (count > kMaxParticles) {
        plist_free(root);
        char text[96];
        std::snprintf(text, sizeof text, "maxParticles %.0f beyond the cap of %d", count, kMaxParticles);
        return refuse(text);
    }
    ParticleConfig c;
    c.maxParticles = integer(root, "maxParticles", 0, 0, kMaxParticles);
    // -1 means emission without end: update() skips the time test for it.
    c.duration = number(root, "duration", -1);
    c.emitterType = integer(root, "emitterType", 0, 0, 1);
    c.angle = number(root, "angle", 0);
    c.angleVariance = number(root, "angleVariance", 0);
    c.speed = number(root, "speed", 0);
    c.speedVariance = number(root, "speedVariance", 0);
    c.gravity = {number(root, "gravityx", 0), number(root, "gravityy", 0)};
    c.radialAcceleration = number(root, "radialAcceleration", 0);
    c.radialAccelVariance = number(root, "radialAccelVariance", 0);
    c.tangentialAcceleration = number(root, "tangentialAcceleration", 0);
    c.tangentialAccelVariance = number(root, "tangentialAccelVariance", 0);
    c.sourcePositionVariance = {number(root, "sourcePositionVariancex", 0), number(root, "sourcePositionVariancey", 0)};
    c.particleLifespan = number(root, "particleLifespan", 1);
    c.particleLifespanVariance = number(root, "particleLifespanVariance", 0);
    c.startParticleSize = number(root, "startParticleSize", 0);
    c.startParticleSizeVariance = number(root, "startParticleSizeVariance", 0);
    // -1 is a marker, not a size: emit() then works out no size change.
    c.finishParticleSize = number(root, "finishParticleSize", -1);
    c.finishParticleSizeVariance = number(root, "finishParticleSizeVariance", 0);
    c.rotationStart = number(root, "rotationStart", 0);
    c.rotationStartVariance = number(root, "rotationStartVariance", 0);
    c.rotationEnd = number(root, "rotationEnd", 0);
    c.rotationEndVariance = number(root, "rotationEndVariance", 0);
    c.startColor = color(root, "startColor", {1, 1, 1, 1});
    c.startColorVariance = color(root, "startColorVariance", {0, 0, 0, 0});
    c.finishColor = color(root, "finishColor", {1, 1, 1, 1});
    c.finishColorVariance = color(root, "finishColorVariance", {0, 0, 0, 0});
    c.blend = {integer(root, "blendFuncSource", kBlendSrcAlpha, INT_MIN, INT_MAX),
               integer(root, "blendFuncDestination", kBlendOneMinusSrcAlpha, INT_MIN, INT_MAX)};
    c.maxRadius = number(root, "maxRadius", 0);
    c.maxRadiusVariance = number(root, "maxRadiusVariance", 0);
    c.minRadius = number(root, "minRadius", 0);
    c.minRadiusVariance = number(root, "minRadiusVariance", 0);
    c.rotatePerSecond = number(root, "rotatePerSecond", 0);
    c.rotatePerSecondVariance = number(root, "rotatePerSecondVariance", 0);
    // Values are clamped first, so 7 ends as Grouped. draw() treats only Free differently from the
    // rest.
    int pt = integer(root, "positionType", 0, 0, 2);
    c.positionType = pt == 1 ? ParticlePositionType::Relative
                     : pt == 2 ? ParticlePositionType::Grouped
                               : ParticlePositionType::Free;
    c.textureFileName = text(root, "textureFileName");
    c.textureImageData = text(root, "textureImageData");
    plist_free(root);
    return c;
}

// --- ParticleSystem ------------------------------------------------------------------

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* ps = new ParticleSystem();
    ps->initWithFile(plistFile);
    ps->autorelease();
    return ps;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    file_ = plistFile;
    std::string path = FileUtils::fullPath(plistFile);
    // Filled only if the path resolves, the file can be read and the list is accepted; each
    // failing step reports its own reason and leaves this empty.
    std::optional<ParticleConfig> config;
    if (path.empty()) {
        reportMissingAsset(plistFile);
    } else if (auto bytes = FileUtils::readAll(path); !bytes) {
        reportMissingAsset(plistFile, "cannot be read");
    } else if (std::string why; !(config = ParticleConfig::fromPlist(*bytes, &why))) {
        reportMissingAsset(plistFile, why.c_str());
    }
    if (config) {
        setup(*config);
        loadTexture(path);
    } else {
        setup(ParticleConfig());
        active_ = false;
    }
    return true;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture2D* texture) {
    auto* ps = new ParticleSystem();
    ps->setup(config);
    ps->setTexture(texture);
    ps->autorelease();
    return ps;
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

void ParticleSystem::setup(const ParticleConfig& config) {
    config_ = config;
    config_.maxParticles = std::max(0, config_.maxParticles);
    // Reserves the full count at once; update() emits no more than the free places, so push_back
    // need not reallocate.
    particles_.reserve(size_t(config_.maxParticles));
    setAnchorPoint({0.5f, 0.5f});
    active_ = config_.maxParticles > 0;
}

void ParticleSystem::loadTexture(const std::string& plistPath) {
    const std::string& name = config_.textureFileName;
    std::string key = name.empty() ? file_ + "#texture" : name;
    if (!name.empty()) {
        // The texture beside the particle file, or through the search paths.
        std::string dir = plistPath.substr(0, plistPath.find_last_of('/') + 1);
        // dir keeps its slash: "fx/fire.plist" gives "fx/". A path without a slash gives an empty
        // dir, because npos + 1 wraps to 0.
        std::string beside = dir.empty() ? std::string() : FileUtils::fullPath(dir + name);
        // The name as searched wins; the file beside the property list is used only when that
        // search finds nothing.
        std::string found = !FileUtils::fullPath(name).empty() ? name : beside;
        if (!found.empty()) {
            setTexture(TextureCache::instance().addImage(found));
            if (texture_) return;
        }
    }
    std::string why = "particle texture";
    if (!config_.textureImageData.empty()) {
        Texture2D* t = decodeEmbedded(config_.textureImageData, key, why);
        if (t) {
            setTexture(t);
            // setTexture took its own reference; this drops the one that came from decodeEmbedded.
            t->release();
            return;
        }
        why = "particle texture: " + why;
    }
    reportMissingAsset(name.empty() ? key : name, why.c_str());
}

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

float ParticleSystem::getEmissionRate() const {
    if (config_.maxParticles <= 0) return 0.f;
    // The rate replaces a full set of particles once per lifespan: 100 particles living 2 seconds
    // need 50 a second. With no lifespan the rate is infinite, which update() takes as filling
    // every free place.
    if (config_.particleLifespan <= 0) return INFINITY;
    return float(config_.maxParticles) / config_.particleLifespan;
}

void ParticleSystem::wake() {
    // Outside a running scene nothing is scheduled here; onEnter does it later.
    if (running_) scheduleUpdate();
}

void ParticleSystem::resetSystem() {
    active_ = config_.maxParticles > 0;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
    wake();
}

void ParticleSystem::stopSystem() {
    // Only emission ends: update() goes on with the living particles until they die.
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    if (active_ || !particles_.empty()) scheduleUpdate();
}

void ParticleSystem::emit(const Affine& world) {
    const ParticleConfig& c = config_;
    Particle p;
    // pos is an offset from the emission point in the system's own space, while origin is that
    // point in world space, which draw() needs for Free particles.
    p.pos = {c.sourcePositionVariance.x * Random::minus1to1(), c.sourcePositionVariance.y * Random::minus1to1()};
    p.origin = {world.tx, world.ty};
    p.life = std::max(0.f, c.particleLifespan + c.particleLifespanVariance * Random::minus1to1());

    Color4F start = randomColor(c.startColor, c.startColorVariance);
    Color4F end = randomColor(c.finishColor, c.finishColorVariance);
    p.color = start;
    // A life of 0 gives inv 0 instead of a division by zero; the update() that emitted the
    // particle also removes it.
    float inv = p.life > 0 ? 1.f / p.life : 0.f;
    // Changes are stored per second, so that the end value is reached as life runs out: alpha
    // going from 1 to 0 over 2 seconds is -0.5.
    p.deltaColor = {(end.r - start.r) * inv, (end.g - start.g) * inv, (end.b - start.b) * inv,
                    (end.a - start.a) * inv};

    float startSize = std::max(0.f, c.startParticleSize + c.startParticleSizeVariance * Random::minus1to1());
    p.size = startSize;
    if (c.finishParticleSize != -1.f) {
        float endSize = std::max(0.f, c.finishParticleSize + c.finishParticleSizeVariance * Random::minus1to1());
        p.deltaSize = (endSize - startSize) * inv;
    }
    float startSpin = c.rotationStart + c.rotationStartVariance * Random::minus1to1();
    float endSpin = c.rotationEnd + c.rotationEndVariance * Random::minus1to1();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) * inv;

    float angle = degreesToRadians(c.angle + c.angleVariance * Random::minus1to1());
    if (c.emitterType == 1) {
        float startRadius = c.maxRadius + c.maxRadiusVariance * Random::minus1to1();
        float endRadius = c.minRadius + c.minRadiusVariance * Random::minus1to1();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) * inv;
        p.angle = angle;
        // The field holds radians per second despite its name, since update() adds it to an angle
        // in radians.
        p.degreesPerSecond = degreesToRadians(c.rotatePerSecond + c.rotatePerSecondVariance * Random::minus1to1());
        // Replaces the position drawn above, so sourcePositionVariance has no effect in this mode.
        p.pos = {std::cos(angle) * p.radius, std::sin(angle) * p.radius};
    } else {
        float speed = c.speed + c.speedVariance * Random::minus1to1();
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.radialAccel = c.radialAcceleration + c.radialAccelVariance * Random::minus1to1();
        p.tangentialAccel = c.tangentialAcceleration + c.tangentialAccelVariance * Random::minus1to1();
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (!active_ && particles_.empty()) {
        unscheduleUpdate();
        return;
    }
    ++steps_;
    if (active_) {
        float rate = getEmissionRate();
        size_t room = size_t(config_.maxParticles) - particles_.size();
        size_t count = 0;
        if (std::isinf(rate)) {
            count = room;
        } else {
            // Fractions carry over: at 50 a second and dt 0.25 the counter reaches 12.5, so 12 are
            // emitted and 0.5 stays, and the next step reaches 13. Whole units that find no room
            // are dropped too, so a full system builds up no backlog to burst out later.
            emitCounter_ += dt * rate;
            count = std::min(room, size_t(emitCounter_));
            emitCounter_ -= float(size_t(emitCounter_));
        }
        if (count > 0) {
            Affine world = nodeToWorldTransform();
            // The emission point is the anchor.
            Vec2 at = world.apply(getAnchorPointInPoints());
            // emit() takes tx and ty as the particle's origin, so the translation is replaced by
            // the anchor's world position.
            world.tx = at.x;
            world.ty = at.y;
            for (size_t i = 0; i < count; ++i) emit(world);
        }
        elapsed_ += dt;
        // The test follows the emission, so the step that passes the duration still emits.
        if (config_.duration != -1.f && elapsed_ > config_.duration) stopSystem();
    }

    const bool radius = config_.emitterType == 1;
    const Vec2 gravity = config_.gravity;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The last particle fills the hole and i stays, so the moved one is handled next. This
            // does not keep the list in order, and p must not be used after pop_back, as it may
            // refer to the slot just removed.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (radius) {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
        } else {
            Vec2 radial;
            float len = p.pos.length();
            if (len > 0) radial = p.pos * (1.f / len);
            // The outward direction turned a quarter counterclockwise: (1, 0) gives (0, 1).
            Vec2 tangential(-radial.y, radial.x);
            Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity;
            p.velocity += accel * dt;
            p.pos += p.velocity * dt;
        }
        // The channels may drift outside 0 to 1 here; draw() clamps them.
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // The last particle may have died just now, so the timer is dropped without waiting for
    // another step.
    if (!active_ && particles_.empty()) unscheduleUpdate();
}

void ParticleSystem::draw(const DrawContext& ctx) {
    if (!ctx.renderer || particles_.empty()) return;
    const Affine& m = ctx.world;
    const bool free = config_.positionType == ParticlePositionType::Free;
    // Free particles keep their world point of emission; the system's
    // rotation and scale still apply to their offsets.
    Vec2 ap = getAnchorPointInPoints();
    Vec2 here = m.apply(ap);
    float alpha = (float(opacity_) / 255.f) * ctx.parentOpacity;

    vertices_.resize(particles_.size() * 4);
    indices_.resize(particles_.size() * 6);
    size_t n = 0;
    for (const Particle& p : particles_) {
        float h = p.size * 0.5f;
        // Clockwise spin in a y-up space.
        float rad = -degreesToRadians(p.rotation);
        float cs = std::cos(rad) * h, sn = std::sin(rad) * h;
        // The corners of a square of half-side h turned by rad, in the order lower left, lower
        // right, upper left, upper right. Without spin and at size 10 they are (-5, -5), (5, -5),
        // (-5, 5) and (5, 5).
        Vec2 corners[4] = {{-cs + sn, -sn - cs}, {cs + sn, sn - cs}, {-cs - sn, -sn + cs}, {cs - sn, sn + cs}};
        // Adding 0.5 rounds instead of cutting: 0.5 * 255 is 127.5 and becomes 128. Opacity scales
        // the alpha channel alone.
        Color4B col{static_cast<uint8_t>(clamp01(p.color.r) * 255.f + 0.5f),
                    static_cast<uint8_t>(clamp01(p.color.g) * 255.f + 0.5f),
                    static_cast<uint8_t>(clamp01(p.color.b) * 255.f + 0.5f),
                    static_cast<uint8_t>(clamp01(p.color.a) * alpha * 255.f + 0.5f)};
        // v grows downward, against the y axis, so the lower corners have v 1.
        static const float uv[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        for (int k = 0; k < 4; ++k) {
            Vec2 local = ap + p.pos + corners[k];
            Vec2 w = m.apply(local);
            // Swaps the anchor's present world position for the one at emission. For a particle
            // emitted at (100, 0) with offset (10, 0), and the system now at (150, 0), w goes from
            // (160, 0) to (110, 0).
            if (free) w = w - here + p.origin;
            vertices_[n * 4 + k] = {w.x, w.y, col, uv[k][0], uv[k][1]};
        }
        int base = int(n * 4);
        int* idx = &indices_[n * 6];
        idx[0] = base;
        idx[1] = base + 1;
        idx[2] = base + 2;
        idx[3] = base + 2;
        idx[4] = base + 1;
        idx[5] = base + 3;
        ++n;
    }
    ctx.renderer->drawTriangles(texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                                int(indices_.size()), config_.blend);
}

}  // namespace stage
