/*
 * Builds the benchmark scene from data that is the same on each call. makeSprites supplies start
 * values and motions, makeSurfaces the pictures, and buildScene turns them into nodes, gives each
 * sprite an endless action that advances its own Motion, adds the particle systems and hands the
 * scene to the director. Texture indices tie the parts together: makeSurfaces puts sprite pictures
 * first and particle pictures after them, and buildScene relies on that order.
 */
#include "busy_scene.h"

#include <random>

#include "bench_util.h"
#include "engine/actions/action.h"
#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace busyscene {

using benchutil::blobSurface;

void Motion::advance(float dt) {
    x += vx * dt;
    y += vy * dt;
    angle += spin * dt;
    // A single correction is enough because a step is far smaller than the canvas: at 40 points a
    // second a 1/60 s frame moves 0.67. From x = 767.8 it reaches 768.47 and wraps to 0.47.
    if (x < 0) x += kWidth;
    if (x > kWidth) x -= kWidth;
    if (y < 0) y += kHeight;
    if (y > kHeight) y -= kHeight;
}

// The same sprites for both variants.
std::vector<Object> makeSprites(int n) {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> ux(0, kWidth), uy(0, kHeight), uv(-40, 40), ua(0, 360), us(-90, 90);
    std::vector<Object> all;
    for (int i = 0; i < n; ++i) {
        // Braces evaluate left to right, so the random draws keep their order: x, y, angle, vx,
        // vy, spin.
        Object o{{ux(rng), uy(rng), ua(rng), uv(rng), uv(rng), us(rng)},
                 i * kSpriteTextures / n,
                 float(kSpriteSize),
                 {255, 255, 255, 170},
                 false};
        all.push_back(o);
    }
    return all;
}

std::vector<SDL_Surface*> makeSurfaces() {
    std::vector<SDL_Surface*> s;
    const Uint8 tints[kSpriteTextures][3] = {{240, 90, 90}, {90, 200, 120}, {90, 120, 240}, {230, 200, 80}};
    for (auto& t : tints) s.push_back(blobSurface(kSpriteSize, t[0], t[1], t[2]));
    s.push_back(blobSurface(32, 255, 255, 255));
    s.push_back(blobSurface(32, 255, 200, 160));
    return s;
}

namespace {

// Drives a node along a Motion for ever.
class Wander : public stage::ActionInterval {
public:
    // The duration is nominal: step() below never touches elapsed_ and isDone() stays false, so
    // the action ends only when removed.
    explicit Wander(const Motion& m) : motion_(m) { initWithDuration(1e9f); }
    Action* clone() const override { return new Wander(motion_); }
    bool isDone() const override { return false; }
    void step(float dt) override {
        motion_.advance(dt);
        target_->setPosition(motion_.x, motion_.y);
        target_->setRotation(motion_.angle);
    }

private:
    Motion motion_;
};

// The engine's scene: n sprites with a running Wander action each under a
// layer, the four particle systems above them.
}  // namespace

stage::ParticleSystem* buildScene(int n) {
    auto& director = stage::Director::instance();
    std::vector<stage::Texture2D*> textures;
    for (SDL_Surface* s : makeSurfaces()) textures.push_back(stage::Texture2D::createWithSurface(s, "bench"));

    stage::ParticleSystem* effect = nullptr;
    auto* scene = stage::Scene::create();
    auto* layer = stage::Layer::create();
    scene->addChild(layer);
    for (const Object& o : makeSprites(n)) {
        auto* s = stage::Sprite::createWithTexture(textures[size_t(o.texture)]);
        s->setScale(o.size / float(s->getContentSize().width));
        s->setPosition(o.motion.x, o.motion.y);
        s->setRotation(o.motion.angle);
        s->setColor({o.color.r, o.color.g, o.color.b});
        s->setOpacity(o.color.a);
        layer->addChild(s);
        auto* a = new Wander(o.motion);
        s->runAction(a);
        // Gives up the reference from new; the running action is kept alive by the manager's own.
        a->release();
    }
    // Four endless effects of up to kParticles each, spread over the canvas.
    for (int e = 0; e < kEffects; ++e) {
        stage::ParticleConfig c;
        c.maxParticles = kParticles;
        c.duration = -1;
        c.particleLifespan = kLifespan;
        c.angle = 90;
        c.angleVariance = 180;
        c.speed = kSpeed;
        c.speedVariance = kSpeedVariance;
        c.sourcePositionVariance = stage::Vec2(kSpreadX, kSpreadY);
        c.startParticleSize = float(kParticleSize);
        c.rotationStart = 0;
        // This is the total turn over a life, which equals the turn per second only while
        // kLifespan is 1.
        c.rotationEnd = kSpinPerSecond;
        c.startColor = {1.f, 0.86f, 0.47f, 0.78f};
        c.finishColor = {1.f, 0.86f, 0.47f, 0.78f};
        c.blend = stage::BlendFunc::additive();
        auto* ps = stage::ParticleSystem::createWithConfig(c, textures[size_t(kSpriteTextures + e % 2)]);
        ps->setPosition(384, 512);
        layer->addChild(ps, 1);
        effect = ps;
    }
    if (director.getRunningScene())
        director.replaceScene(scene);
    else
        director.runWithScene(scene);
    // The sprites hold the textures now.
    for (auto* t : textures) t->release();
    // Borrowed: the scene graph keeps the effect alive, so the pointer is good only while this
    // scene exists.
    return effect;
}

}  // namespace busyscene
