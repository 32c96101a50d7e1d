// One frame of a busy scene through the engine, side by side with the same
// triangles handed straight to SDL_RenderGeometry.
//
// The scene: N (500, 2000, 5000) rotated, translucent 64-px sprites of four
// textures, each turning and drifting under a running action, and four
// effects of up to 200 small additive quads: particle systems in the engine,
// and in the bare variant the same emission written out (maxParticles /
// lifespan a second, emitted before the frame's ageing, gone at the end of
// their life), so both sides draw the same triangles in every frame. Both
// variants draw on the headless
// accelerated renderer (offscreen video driver, OpenGL) into a 768 x 1024
// window, end each frame with SDL_RenderPresent and wait for the GL work to
// finish (glFinish), so both pay for the same pixels.

#include <benchmark/benchmark.h>

#include "bench_util.h"
#include "busy_scene.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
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

// Every C++ allocation of the process is counted, so the engine's frame can
// show it makes none (the GL driver allocates through malloc, not counted).
namespace {
std::atomic<unsigned long> g_allocations{0};
}

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace busyscene;
using benchutil::finishGpu;

// The frames of emission both variants run before they are measured.
constexpr unsigned long kWarmUpSteps = 91;

// One effect drawn straight: the particle system's rule of emission and
// ageing, so it holds as many particles in each frame as the engine's.
struct BareEffect {
    struct Particle {
        float x, y, vx, vy, rotation, life;
    };
    std::vector<Particle> particles;
    float counter = 0;
    std::mt19937 rng;
    explicit BareEffect(unsigned seed) : rng(seed) { particles.reserve(kParticles); }
    float minus1to1() { return std::uniform_real_distribution<float>(-1, 1)(rng); }

    void step(float dt) {
        const float rate = float(kParticles) / kLifespan;
        counter += dt * rate;
        size_t count = std::min(size_t(kParticles) - particles.size(), size_t(counter));
        counter -= float(size_t(counter));
        for (size_t i = 0; i < count; ++i) {
            float angle = (90 + 180 * minus1to1()) * float(M_PI) / 180.f;
            float speed = kSpeed + kSpeedVariance * minus1to1();
            particles.push_back({384 + kSpreadX * minus1to1(), 512 + kSpreadY * minus1to1(), std::cos(angle) * speed,
                                 std::sin(angle) * speed, 0, kLifespan});
        }
        for (size_t i = 0; i < particles.size();) {
            Particle& p = particles[i];
            p.life -= dt;
            if (p.life <= 0) {
                p = particles.back();
                particles.pop_back();
                continue;
            }
            p.x += p.vx * dt;
            p.y += p.vy * dt;
            p.rotation += kSpinPerSecond / kLifespan * dt;
            ++i;
        }
    }
};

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

void BM_SceneGraphFrame(benchmark::State& state) {
    Stage& st = Stage::get();
    if (!st.ok) {
        state.SkipWithError("no headless renderer");
        return;
    }
    // Google Benchmark calls this more than once a size (repetitions): the
    // scene is built once for each size and keeps running.
    static int built = 0;
    static stage::ParticleSystem* g_effect = nullptr;
    const int n = int(state.range(0));
    auto& director = stage::Director::instance();
    if (built != n) {
        g_effect = buildScene(n);
        built = n;
        // Fill the effects up to their steady state.
        while (g_effect->simulationSteps() < kWarmUpSteps) director.mainLoop(kDt);
    }
    director.mainLoop(kDt);
    finishGpu();

    double calls = 0, triangles = 0;
    const unsigned long allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        director.mainLoop(kDt);
        finishGpu();
        auto stats = st.renderer->lastFrameStats();
        calls += stats.drawCalls;
        triangles += stats.triangles;
    }
    state.counters["allocations"] =
        benchmark::Counter(double(g_allocations.load() - allocationsBefore), benchmark::Counter::kAvgIterations);
    state.counters["draw_calls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = benchmark::Counter(triangles, benchmark::Counter::kAvgIterations);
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
    std::vector<Object> sprites = makeSprites(int(state.range(0)));
    std::vector<BareEffect> effects;
    for (int e = 0; e < kEffects; ++e) effects.emplace_back(unsigned(77 + e));
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve((sprites.size() + kEffects * kParticles) * 4);
    indices.reserve((sprites.size() + kEffects * kParticles) * 6);
    double calls = 0, triangles = 0;

    auto send = [&](int texture, SDL_BlendMode mode) {
        if (indices.empty()) return;
        SDL_Texture* t = textures[size_t(texture)];
        SDL_SetTextureBlendMode(t, mode);
        SDL_RenderGeometry(r, t, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
        ++calls;
        triangles += int(indices.size() / 3);
        vertices.clear();
        indices.clear();
    };
    // A quad of side `size` centred at (x, y) in canvas points (y up),
    // turned clockwise by `degrees`.
    auto quad = [&](float x, float y, float degrees, float size, SDL_Color color) {
        float rad = -degrees * float(M_PI) / 180.f;
        float c = std::cos(rad) * size / 2, s = std::sin(rad) * size / 2;
        float cx = x, cy = float(kHeight) - y;
        const float corners[4][4] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {-1, 1, 0, 0}, {1, 1, 1, 0}};
        int base = int(vertices.size());
        for (const auto& k : corners) {
            float px = k[0] * c - k[1] * s, py = k[0] * s + k[1] * c;
            vertices.push_back({{cx + px, cy - py}, color, {k[2], k[3]}});
        }
        for (int i : {0, 1, 2, 2, 1, 3}) indices.push_back(base + i);
    };
    auto frame = [&] {
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_Rect clip{0, 0, kWidth, kHeight};
        SDL_RenderSetClipRect(r, &clip);
        int texture = -1;
        for (Object& o : sprites) {
            o.motion.advance(kDt);
            if (o.texture != texture) {
                send(texture, SDL_BLENDMODE_BLEND);
                texture = o.texture;
            }
            quad(o.motion.x, o.motion.y, o.motion.angle, o.size, o.color);
        }
        send(texture, SDL_BLENDMODE_BLEND);
        for (int e = 0; e < kEffects; ++e) {
            effects[size_t(e)].step(kDt);
            for (const BareEffect::Particle& p : effects[size_t(e)].particles)
                quad(p.x, p.y, p.rotation, float(kParticleSize), kParticleColor);
            send(kSpriteTextures + e % 2, SDL_BLENDMODE_ADD);
        }
        SDL_RenderPresent(r);
        finishGpu();
    };
    // The same steady state as the engine's effects.
    for (unsigned long i = 0; i < kWarmUpSteps; ++i) {
        for (BareEffect& e : effects) e.step(kDt);
    }
    frame();
    calls = triangles = 0;
    for (auto _ : state) frame();
    state.counters["draw_calls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = benchmark::Counter(triangles, benchmark::Counter::kAvgIterations);
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
}

// Sprites: 500 as the game's busiest scenes, and the peer benchmark's sizes.
BENCHMARK(BM_SceneGraphFrame)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BareSdlFrame)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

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
