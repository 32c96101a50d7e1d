// Frames of the drawing-heavy transitions and grid effects over full scenes:
// each scene holds 500 rotated, translucent 64-px sprites of four textures.
// Drawn on the headless accelerated renderer (offscreen video driver,
// OpenGL) into a 768 x 1024 window; each frame ends with SDL_RenderPresent
// and waits for the GL work (glFinish). A plain frame of one such scene is
// the baseline.

#include <benchmark/benchmark.h>

#include "bench_util.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "engine/base/engine.h"
#include "engine/director/director.h"
#include "engine/grid/grid_actions.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/transitions/transitions.h"

namespace {

using benchutil::blobSurface;
using benchutil::finishGpu;

// Sizes are in pixels; the canvas is as large as the window, so the scenes are drawn at a scale of
// one.
constexpr int kWidth = 768, kHeight = 1024, kSprites = 500, kTextures = 4, kSize = 64;
// At 1/60 s a frame, 1e6 s is 60 million frames.
constexpr float kForever = 1e6f;  // transitions and effects that never end during a run

// Window, renderer, textures and director are set up once for the process and shared by the
// benchmarks here. ok turns true as the last step of the constructor, so a benchmark that finds it
// false must skip: textures may be empty and the director may have no renderer.
struct Bench {
    bool ok = false;
    std::vector<stage::Texture2D*> textures;

    static Bench& get() {
        static Bench b;
        return b;
    }

    // A scene of 500 sprites over a background colour; its layer is `layer`.
    stage::Scene* fullScene(unsigned seed, stage::Layer** layer = nullptr) {
        // The seed alone fixes positions and angles, so a benchmark gets the same scene each time
        // it runs.
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> ux(0, kWidth), uy(0, kHeight), ua(0, 360);
        auto* scene = stage::Scene::create();
        // Seed 1 gives a red of 40 and seed 2 gives 80, so the two scenes of a transition have
        // different backgrounds.
        auto* l = stage::LayerColor::create(stage::Color4B{uint8_t(seed * 40), 60, 90, 255});
        scene->addChild(l);
        for (int i = 0; i < kSprites; ++i) {
            // Integer division splits the sprites into runs of 125 per texture: i = 124 gives 496
            // / 500 = 0, i = 125 gives 500 / 500 = 1. Neighbours thus share a texture, which
            // changes only three times over the layer.
            auto* s = stage::Sprite::createWithTexture(textures[size_t(i * kTextures / kSprites)]);
            s->setPosition(ux(rng), uy(rng));
            s->setRotation(ua(rng));
            s->setOpacity(170);
            l->addChild(s);
        }
        if (layer) *layer = l;
        return scene;
    }

    // The measured part the benchmarks share. The caller must have put its scene in place first;
    // the loop advances the director by a fixed 1/60 s, so the animation does not depend on how
    // fast frames are drawn.
    void frames(benchmark::State& state) {
        auto& d = stage::Director::instance();
        for (auto _ : state) {
            d.mainLoop(1.0 / 60.0);
            finishGpu();
        }
        auto* r = static_cast<stage::SdlRenderer*>(d.renderer());
        // Read after the loop, so both counters describe the last timed frame, not an average, and
        // before the plain scene's frame below replaces them.
        state.counters["triangles"] = r->lastFrameStats().triangles;
        state.counters["draws"] = r->lastFrameStats().drawCalls;
        // Leave a plain scene for the next run.
        d.replaceScene(stage::Scene::create());
        d.mainLoop(1.0 / 60.0);
    }

private:
    Bench() {
        // SDL picks its video driver when the subsystem starts, so the hint has to come first;
        // override priority beats an SDL_VIDEODRIVER environment setting.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        stage::Engine::initLibraries();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        SDL_Window* window = stage::createHeadlessWindow(kWidth, kHeight);
        if (!window) return;
        auto r = stage::SdlRenderer::create(window, false);
        if (!r) return;
        auto& d = stage::Director::instance();
        d.setFrameSize(stage::Size(kWidth, kHeight));
        d.setDesignResolution(stage::Size(768, 1024), stage::ResolutionPolicy::ShowAll);
        d.setRenderer(std::move(r));
        const Uint8 tints[kTextures][3] = {{240, 90, 90}, {90, 200, 120}, {90, 120, 240}, {230, 200, 80}};
        for (auto& t : tints) textures.push_back(stage::Texture2D::createWithSurface(blobSurface(kSize, t[0], t[1], t[2]), "blob"));
        // With an empty scene already running, benchmarks can go straight to replaceScene.
        d.runWithScene(stage::Scene::create());
        d.mainLoop(1.0 / 60.0);
        ok = true;
    }
};

void BM_PlainFrame(benchmark::State& state) {
    Bench& b = Bench::get();
    if (!b.ok) return state.SkipWithError("no renderer");
    stage::Director::instance().replaceScene(b.fullScene(1));
    stage::Director::instance().mainLoop(1.0 / 60.0);
    b.frames(state);
}
BENCHMARK(BM_PlainFrame)->Unit(benchmark::kMillisecond);

using MakeTransition = std::function<stage::TransitionScene*(stage::Scene*)>;

// Puts scene 1 on screen for a frame, so that the transition has something to leave, then wraps
// scene 2 in the transition and runs a second untimed frame before timing starts.
void BM_TransitionFrame(benchmark::State& state, MakeTransition make) {
    Bench& b = Bench::get();
    if (!b.ok) return state.SkipWithError("no renderer");
    auto& d = stage::Director::instance();
    d.replaceScene(b.fullScene(1));
    d.mainLoop(1.0 / 60.0);
    d.replaceScene(make(b.fullScene(2)));
    d.mainLoop(1.0 / 60.0);
    b.frames(state);
}
BENCHMARK_CAPTURE(BM_TransitionFrame, PageTurn,
                  [](stage::Scene* s) -> stage::TransitionScene* { return stage::TransitionPageTurn::create(kForever, s); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TransitionFrame, CrossFade,
                  [](stage::Scene* s) -> stage::TransitionScene* { return stage::TransitionCrossFade::create(kForever, s); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TransitionFrame, TurnOffTiles,
                  [](stage::Scene* s) -> stage::TransitionScene* {
                      return stage::TransitionTurnOffTiles::create(kForever, s);
                  })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TransitionFrame, ZoomFlipDiagonal,
                  [](stage::Scene* s) -> stage::TransitionScene* {
                      return stage::TransitionZoomFlipAngular::create(kForever, s);
                  })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TransitionFrame, SlideInFromRight,
                  [](stage::Scene* s) -> stage::TransitionScene* { return stage::TransitionSlideInR::create(kForever, s); })
    ->Unit(benchmark::kMillisecond);

using MakeEffect = std::function<stage::Action*()>;

void BM_GridEffectFrame(benchmark::State& state, MakeEffect make) {
    Bench& b = Bench::get();
    if (!b.ok) return state.SkipWithError("no renderer");
    auto& d = stage::Director::instance();
    stage::Layer* layer = nullptr;
    d.replaceScene(b.fullScene(1, &layer));
    d.mainLoop(1.0 / 60.0);
    // Runs on the layer, not the scene, after one frame with the plain scene. No untimed frame
    // follows, so the effect's first frame is inside the measurement.
    layer->runAction(make());
    b.frames(state);
}
BENCHMARK_CAPTURE(BM_GridEffectFrame, Ripple3D_32x40,
                  [] { return stage::Ripple3D::create(kForever, 32, 40, stage::Vec2(384, 512), 600, 3, 250); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GridEffectFrame, PageTurn3D_24x32, [] { return stage::PageTurn3D::create(kForever, 24, 32); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GridEffectFrame, ShakyTiles3D_32x40,
                  [] { return stage::ShakyTiles3D::create(kForever, 32, 40, 8, true); })
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
