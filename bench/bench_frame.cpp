// One frame of a busy scene through the engine, side by side with the same
// triangles handed straight to SDL_RenderGeometry.
//
// The scene: 500 rotated, translucent 64-px sprites of four textures, each
// turning and drifting under a running action, and four effects of 200
// small additive quads (particle systems in the engine, drifting quads in
// the bare variant). Both variants draw on the headless
// accelerated renderer (offscreen video driver, OpenGL) into a 768 x 1024
// window, end each frame with SDL_RenderPresent and wait for the GL work to
// finish (glFinish), so both pay for the same pixels.

#include <benchmark/benchmark.h>

#include "bench_util.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/engine.h"
#include "engine/director/director.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/layer.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace {

using benchutil::blobSurface;
using benchutil::finishGpu;

constexpr int kWidth = 768, kHeight = 1024;
constexpr int kSprites = 500, kSpriteTextures = 4, kSpriteSize = 64;
constexpr int kEffects = 4, kParticles = 200, kParticleSize = 12;
constexpr float kDt = 1.f / 60.f;

// The motion every object follows: a spin and a drift that wraps around the
// canvas. The engine runs it as an action, the bare variant inline.
struct Motion {
    float x, y, angle;     // position (canvas points), rotation (degrees)
    float vx, vy, spin;    // per second
    void advance(float dt) {
        x += vx * dt;
        y += vy * dt;
        angle += spin * dt;
        if (x < 0) x += kWidth;
        if (x > kWidth) x -= kWidth;
        if (y < 0) y += kHeight;
        if (y > kHeight) y -= kHeight;
    }
};

struct Object {
    Motion motion;
    int texture;         // index into the texture list
    float size;
    SDL_Color color;
    bool additive;
};

// The same objects for both variants.
std::vector<Object> makeObjects() {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> ux(0, kWidth), uy(0, kHeight), uv(-40, 40), ua(0, 360), us(-90, 90);
    std::vector<Object> all;
    for (int i = 0; i < kSprites; ++i) {
        Object o{{ux(rng), uy(rng), ua(rng), uv(rng), uv(rng), us(rng)},
                 i * kSpriteTextures / kSprites,
                 float(kSpriteSize),
                 {255, 255, 255, 170},
                 false};
        all.push_back(o);
    }
    for (int e = 0; e < kEffects; ++e)
        for (int i = 0; i < kParticles; ++i) {
            Object o{{ux(rng), uy(rng), ua(rng), uv(rng) * 3, uv(rng) * 3, us(rng) * 2},
                     kSpriteTextures + e % 2,
                     float(kParticleSize),
                     {255, 220, 120, 200},
                     true};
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

// Video, one hidden window and the engine's renderer, shared by both variants.
struct Stage {
    SDL_Window* window = nullptr;
    stage::SdlRenderer* renderer = nullptr;  // owned by the director
    bool ok = false;

    static Stage& get() {
        static Stage s;
        return s;
    }

private:
    Stage() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        stage::Engine::initLibraries();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = stage::createHeadlessWindow(kWidth, kHeight);
        if (!window) return;
        auto r = stage::SdlRenderer::create(window, false);
        if (!r) return;
        renderer = r.get();
        auto& d = stage::Director::instance();
        d.setFrameSize(stage::Size(kWidth, kHeight));
        d.setDesignResolution(stage::Size(768, 1024), stage::ResolutionPolicy::ShowAll);
        d.setRenderer(std::move(r));
        ok = true;
    }
};

// Drives a node along a Motion for ever.
class Wander : public stage::ActionInterval {
public:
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

// The engine's scene: sprites with a running Wander action each under a
// layer, the four particle systems above them.
void buildScene() {
    auto& director = stage::Director::instance();
    std::vector<stage::Texture2D*> textures;
    for (SDL_Surface* s : makeSurfaces()) textures.push_back(stage::Texture2D::createWithSurface(s, "bench"));

    auto* scene = stage::Scene::create();
    auto* layer = stage::Layer::create();
    scene->addChild(layer);
    std::vector<Object> objects = makeObjects();
    for (int i = 0; i < kSprites; ++i) {
        const Object& o = objects[size_t(i)];
        auto* s = stage::Sprite::createWithTexture(textures[size_t(o.texture)]);
        s->setScale(o.size / float(s->getContentSize().width));
        s->setPosition(o.motion.x, o.motion.y);
        s->setRotation(o.motion.angle);
        s->setColor({o.color.r, o.color.g, o.color.b});
        s->setOpacity(o.color.a);
        layer->addChild(s);
        auto* a = new Wander(o.motion);
        s->runAction(a);
        a->release();
    }
    // Four endless effects that hold about kParticles each: a one-second life
    // at kParticles a second, spread over the canvas like the bare quads.
    for (int e = 0; e < kEffects; ++e) {
        stage::ParticleConfig c;
        c.maxParticles = kParticles;
        c.duration = -1;
        c.particleLifespan = 1.0f;
        c.angle = 90;
        c.angleVariance = 180;
        c.speed = 60;
        c.speedVariance = 30;
        c.sourcePositionVariance = stage::Vec2(300, 400);
        c.startParticleSize = float(kParticleSize);
        c.rotationStart = 0;
        c.rotationEnd = 180;
        c.startColor = {1.f, 0.86f, 0.47f, 0.78f};
        c.finishColor = {1.f, 0.86f, 0.47f, 0.78f};
        c.blend = stage::BlendFunc::additive();
        auto* ps = stage::ParticleSystem::createWithConfig(c, textures[size_t(kSpriteTextures + e % 2)]);
        ps->setPosition(384, 512);
        layer->addChild(ps, 1);
    }
    director.runWithScene(scene);
    // The sprites hold the textures now.
    for (auto* t : textures) t->release();
}

void BM_SceneGraphFrame(benchmark::State& state) {
    Stage& st = Stage::get();
    if (!st.ok) {
        state.SkipWithError("no headless renderer");
        return;
    }
    // Google Benchmark calls this more than once: the scene is built on the
    // first call and keeps running.
    static bool built = false;
    auto& director = stage::Director::instance();
    if (!built) {
        buildScene();
        built = true;
        // Fill the effects up to their steady state.
        for (int i = 0; i < 90; ++i) director.mainLoop(kDt);
    }
    director.mainLoop(kDt);
    finishGpu();

    for (auto _ : state) {
        director.mainLoop(kDt);
        finishGpu();
    }
    auto stats = st.renderer->lastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}

void BM_BareSdlFrame(benchmark::State& state) {
    Stage& st = Stage::get();
    if (!st.ok) {
        state.SkipWithError("no headless renderer");
        return;
    }
    SDL_Renderer* r = st.renderer->sdlRenderer();
    std::vector<SDL_Texture*> textures;
    for (SDL_Surface* s : makeSurfaces()) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures.push_back(t);
        SDL_FreeSurface(s);
    }
    std::vector<Object> objects = makeObjects();
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(objects.size() * 4);
    indices.reserve(objects.size() * 6);
    int calls = 0, triangles = 0;

    auto send = [&](int texture, bool additive) {
        if (indices.empty()) return;
        SDL_Texture* t = textures[size_t(texture)];
        SDL_SetTextureBlendMode(t, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r, t, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
        ++calls;
        triangles += int(indices.size() / 3);
        vertices.clear();
        indices.clear();
    };
    auto frame = [&] {
        calls = triangles = 0;
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_Rect clip{0, 0, kWidth, kHeight};
        SDL_RenderSetClipRect(r, &clip);
        int texture = -1;
        bool additive = false;
        for (Object& o : objects) {
            o.motion.advance(kDt);
            if (o.texture != texture || o.additive != additive) {
                send(texture, additive);
                texture = o.texture;
                additive = o.additive;
            }
            float rad = -o.motion.angle * float(M_PI) / 180.f;  // clockwise on screen
            float c = std::cos(rad) * o.size / 2, s = std::sin(rad) * o.size / 2;
            float cx = o.motion.x, cy = float(kHeight) - o.motion.y;
            const float corners[4][4] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {-1, 1, 0, 0}, {1, 1, 1, 0}};
            int base = int(vertices.size());
            for (const auto& k : corners) {
                float px = k[0] * c - k[1] * s, py = k[0] * s + k[1] * c;
                vertices.push_back({{cx + px, cy - py}, o.color, {k[2], k[3]}});
            }
            for (int i : {0, 1, 2, 2, 1, 3}) indices.push_back(base + i);
        }
        send(texture, additive);
        SDL_RenderPresent(r);
        finishGpu();
    };
    frame();
    for (auto _ : state) frame();
    state.counters["draw_calls"] = calls;
    state.counters["triangles"] = triangles;
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
}

BENCHMARK(BM_SceneGraphFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (Stage::get().ok) std::printf("renderer: %s\n", Stage::get().renderer->driverName().c_str());
    stage::Engine::shutdown();
    return 0;
}
