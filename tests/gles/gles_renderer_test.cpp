// The Java host's GL ES 2 renderer on a real context (Mesa, offscreen):
// canvas mapping and bars, images and render targets upright, blending,
// and a new context after the old one is lost.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/render/renderer.h"
#include "gles/egl_pbuffer.h"
#include "hosts/android/gles_renderer.h"

using splishmoor::android::GlesRenderer;
using stage::Color4B;
using stage::Vertex;

namespace {

constexpr int kW = 100, kH = 100;
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

uint32_t rgba(Color4B c) { return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24; }

// A 2 x 2 image: red, green over blue, white.
stage::Texture2D* quadrants() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint32_t*>(s->pixels);
    const int row = s->pitch / 4;
    px[0] = rgba(kRed);
    px[1] = rgba(kGreen);
    px[row] = rgba(kBlue);
    px[row + 1] = rgba(kWhite);
    stage::Texture2D* t = stage::Texture2D::createWithSurface(s, "quadrants");
    t->smooth = false;
    return t;
}

class GlesRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(surface.create(kW, kH)) << surface.error();
        renderer = GlesRenderer::create(stage::Size(kW, kH));
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        renderer.reset();
        surface.destroy();
    }

    // A quad over points (x0, y0)-(x1, y1), y up, the texture's top at y1.
    void quad(stage::Texture2D* t, float x0, float y0, float x1, float y1, Color4B c = kWhite,
              stage::BlendFunc blend = stage::BlendFunc::normal()) {
        const Vertex v[4] = {{x0, y1, c, 0, 0}, {x1, y1, c, 1, 0}, {x0, y0, c, 0, 1}, {x1, y0, c, 1, 1}};
        const int idx[6] = {0, 1, 2, 1, 3, 2};
        renderer->drawTriangles(t, v, 4, idx, 6, blend);
    }
    // The pixel at (x, y) of the last frame, y down.
    Color4B at(int x, int y) {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->readPixels(px, w, h));
        EXPECT_EQ(w, kW);
        EXPECT_EQ(h, kH);
        uint32_t p = px.at(size_t(y) * size_t(w) + size_t(x));
        return {uint8_t(p), uint8_t(p >> 8), uint8_t(p >> 16), uint8_t(p >> 24)};
    }
    void expectQuadrants(int x0, int y0, int size, const char* where) {
        SCOPED_TRACE(where);
        int a = size / 4, b = 3 * size / 4;
        EXPECT_EQ(at(x0 + a, y0 + a), kRed);
        EXPECT_EQ(at(x0 + b, y0 + a), kGreen);
        EXPECT_EQ(at(x0 + a, y0 + b), kBlue);
        EXPECT_EQ(at(x0 + b, y0 + b), kWhite);
    }

    EglPbuffer surface;
    std::unique_ptr<GlesRenderer> renderer;
};

TEST_F(GlesRendererTest, MapsTheCanvasAndKeepsTheBarsBlack) {
    // An 80 x 100 canvas in the middle of the surface, one point a pixel.
    renderer->beginFrame();
    renderer->setCanvas(stage::Rect(10, 0, 80, 100), stage::Size(80, 100));
    quad(nullptr, 0, 80, 20, 100, kRed);       // the canvas's top left
    quad(nullptr, -10, 0, 0, 100, kGreen);     // left of the canvas: clipped away
    renderer->present();
    EXPECT_EQ(at(15, 5), kRed);
    EXPECT_EQ(at(35, 5), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(at(5, 50), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(renderer->lastFrameStats().drawCalls, 1);   // same texture (none), same blend: one batch
}

TEST_F(GlesRendererTest, ImagesAndRenderTargetsAreUpright) {
    stage::Texture2D* image = quadrants();
    renderer->beginFrame();
    renderer->setCanvas(stage::Rect(0, 0, kW, kH), stage::Size(kW, kH));
    quad(image, 0, 60, 40, 100);               // the image at the top left
    // The same drawn into a target, and the target drawn at the bottom right.
    stage::Texture2D* target = renderer->createCanvasTarget();
    renderer->pushTarget(target);
    quad(image, 0, 60, 40, 100);
    renderer->popTarget();
    quad(target, 60, -60, 160, 40);            // one to one, its top left at pixel (60, 60)
    renderer->present();
    expectQuadrants(0, 0, 40, "the image");
    expectQuadrants(60, 60, 40, "the image through a target");
    target->release();
    image->release();
}

TEST_F(GlesRendererTest, BlendsByTheGivenFunctions) {
    renderer->beginFrame();
    renderer->setCanvas(stage::Rect(0, 0, kW, kH), stage::Size(kW, kH));
    quad(nullptr, 0, 0, 100, 100, Color4B{0, 0, 200, 255});
    quad(nullptr, 0, 0, 50, 100, Color4B{255, 0, 0, 128});                                // over
    quad(nullptr, 50, 0, 100, 100, Color4B{0, 100, 0, 255}, stage::BlendFunc::additive());  // added
    renderer->present();
    Color4B over = at(25, 50), added = at(75, 50);
    EXPECT_NEAR(over.r, 128, 2);
    EXPECT_NEAR(over.b, 100, 2);
    EXPECT_EQ(added, (Color4B{0, 100, 200, 255}));
}

TEST_F(GlesRendererTest, ANewContextDrawsTheSameTexturesAgain) {
    stage::Texture2D* image = quadrants();
    auto frame = [&] {
        renderer->beginFrame();
        renderer->setCanvas(stage::Rect(0, 0, kW, kH), stage::Size(kW, kH));
        quad(image, 0, 60, 40, 100);
        renderer->present();
    };
    frame();
    expectQuadrants(0, 0, 40, "the first context");
    // The surface and its context are made again; the old names are gone.
    ASSERT_TRUE(surface.create(kW, kH)) << surface.error();
    renderer->contextLost();
    EXPECT_EQ(image->backendHandle(), nullptr);
    frame();
    expectQuadrants(0, 0, 40, "the new context");
    image->release();
}

}  // namespace
