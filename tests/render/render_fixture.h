#pragma once
// Pixel tests through the real renderer: SDL video on the offscreen driver, a
// hidden window, an SdlRenderer installed in the director with the 768 x 1024
// show-all canvas, and a running scene with one layer to draw in.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

#include "engine/base/engine.h"
#include "engine/director/director.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace rendertest {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// The colours the tests paint with.
inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};

inline bool nearWithin(Rgba got, Rgba want, int tolerance) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}
// Colours equal but for rounding in the blending.
inline bool near(Rgba got, Rgba want) { return nearWithin(got, want, 3); }

inline std::ostream& operator<<(std::ostream& os, Rgba c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::Engine::initLibraries();
        // Video stays up for the whole run: bringing the GL driver up and
        // down for every test costs time and leaves its allocations behind
        // (the renderer keeps the GL library loaded once it has used it).
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        }
    }

    void TearDown() override {
        textures_.clear();
        stage::Engine::shutdown();
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    }

    // A window of w x h pixels with the renderer installed and a running
    // scene whose layer is `layer`.
    void open(int w, int h) {
        window = stage::createHeadlessWindow(w, h);
        ASSERT_NE(window, nullptr);
        auto r = stage::SdlRenderer::create(window, false);
        ASSERT_NE(r, nullptr);
        renderer = r.get();
        auto& d = stage::Director::instance();
        d.setFrameSize(stage::Size(float(w), float(h)));
        d.setDesignResolution(stage::Size(768, 1024), stage::ResolutionPolicy::ShowAll);
        d.setRenderer(std::move(r));
        auto* scene = stage::Scene::create();
        layer = stage::Layer::create();
        scene->addChild(layer);
        d.runWithScene(scene);
        frame();
    }

public:
    void frame() { stage::Director::instance().mainLoop(1.0 / 60.0); }

    // Runs a frame and keeps its pixels for at().
    void grab() {
        frame();
        ASSERT_TRUE(renderer->readPixels(pixels_, width_, height_));
    }
    Rgba at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return {-1, -1, -1, -1};
        uint8_t b[4];
        std::memcpy(b, &pixels_[size_t(y) * size_t(width_) + size_t(x)], 4);
        return {b[0], b[1], b[2], b[3]};
    }
    int width() const { return width_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    int height() const { return height_; }

    // A w x h texture of one colour (straight alpha), kept alive by the test.
    stage::Texture2D* solid(int w, int h, Rgba c, const char* key = "solid") {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a)));
        stage::Texture2D* t = stage::Texture2D::createWithSurface(s, key);
        textures_.emplace_back(t);
        t->release();
        return t;
    }

    stage::Sprite* sprite(stage::Texture2D* t, float x, float y, stage::Node* parent = nullptr) {
        auto* s = stage::Sprite::createWithTexture(t);
        s->setPosition(x, y);
        (parent ? parent : layer)->addChild(s);
        return s;
    }

protected:
    SDL_Window* window = nullptr;
    stage::SdlRenderer* renderer = nullptr;  // owned by the director
    stage::Layer* layer = nullptr;

private:
    std::vector<stage::RefPtr<stage::Texture2D>> textures_;
    std::vector<uint32_t> pixels_;
    int width_ = 0, height_ = 0;
};

}  // namespace rendertest
