/*
 * Draws small scenes through SdlRenderer and checks the pixels read back, the draw counters and
 * the lifetime of the GPU copies. A test calls open() first, since that creates the window,
 * renderer and layer; it then adds sprites or nodes and calls grab(), which runs a frame and
 * stores its pixels for at(). Expected positions come from Mapping, which repeats the show-all
 * arithmetic independently of the engine. Nodes with their own draw() reach render targets and
 * mid-frame texture deaths, which plain sprites don't. Objects are reference counted, so the order
 * of release() and removeFromParent() matters throughout.
 */
#include <SDL2/SDL_image.h>

#include <cmath>
#include <functional>

#include "render_fixture.h"

namespace rendertest {
namespace {

using stage::BlendFunc;
using stage::Color3B;
using stage::Color4B;
using stage::Size;


// Where a design point lands on a w x h output under show-all.
struct Mapping {
    // Output pixels per design point, then the left and top bar widths in pixels.
    float scale, ox, oy;
    Mapping(int w, int h) {
        // The smaller ratio wins, so the whole canvas fits. For 1024 x 768 that is min(1.333,
        // 0.75) = 0.75: the canvas is 576 x 768 pixels, ox is (1024 - 576) / 2 = 224 and oy is 0.
        scale = std::min(float(w) / 768.f, float(h) / 1024.f);
        ox = (float(w) - 768.f * scale) / 2.f;
        oy = (float(h) - 1024.f * scale) / 2.f;
    }
    int px(float x) const { return int(std::floor(ox + x * scale)); }
    // Design y grows upwards and pixel rows grow downwards, hence 1024 - y. On 1024 x 768, y 900
    // gives row 124 * 0.75 = 93.
    int py(float y) const { return int(std::floor(oy + (1024.f - y) * scale)); }
};

// The blend cases further down expect exact custom blending, which the software driver only
// approximates, so the driver is pinned by name here.
TEST_F(RenderTest, HeadlessRunsUseTheAcceleratedGlRenderer) {
    open(64, 64);
    EXPECT_EQ(renderer->driverName(), "opengl");
    EXPECT_EQ(renderer->outputSize().width, 64);
    EXPECT_EQ(renderer->outputSize().height, 64);
}

struct WindowCase {
    int w, h;
};

// RenderTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ShowAllTest : public RenderTest, public ::testing::WithParamInterface<WindowCase> {};

// A red sprite at the canvas centre and a green one near its top-left corner
// land where show-all puts them: centred, uniformly scaled, y flipped.
TEST_P(ShowAllTest, DesignPointsLandOnTheirPixels) {
    const WindowCase c = GetParam();
    open(c.w, c.h);
    sprite(solid(64, 64, kRed, "red"), 384, 512);
    sprite(solid(64, 64, kGreen, "green"), 100, 900);
    grab();
    Mapping m(c.w, c.h);
    // Half the side of a 64 point sprite, in pixels. Offsets of 0.6 of it stay inside the red
    // square and 1.5 of it, plus a pixel for rounding, fall outside: at 320 x 240 half is 7.5, so
    // the probes sit 4 and 12 pixels from the centre.
    const float half = 32.f * m.scale;
    EXPECT_PRED2(near, at(c.w / 2, c.h / 2), kRed);
    EXPECT_PRED2(near, at(m.px(384) + int(half * 0.6f), m.py(512) - int(half * 0.6f)), kRed);
    EXPECT_PRED2(near, at(m.px(384) + int(half * 1.5f) + 1, m.py(512)), kBlack);
    EXPECT_PRED2(near, at(m.px(384), m.py(512) + int(half * 1.5f) + 1), kBlack);
    EXPECT_PRED2(near, at(m.px(100), m.py(900)), kGreen);
    // Mirror images of the green sprite stay black (no flipped axis).
    EXPECT_PRED2(near, at(m.px(668), m.py(900)), kBlack);
    // The mirrored points are 768 - 100 = 668 across and 1024 - 900 = 124 up.
    EXPECT_PRED2(near, at(m.px(100), m.py(124)), kBlack);
}

// The sizes cover scale 1, scale 2, bars at the sides (1024 x 768 and 320 x 240) and bars above
// and below (800 x 1400).
INSTANTIATE_TEST_SUITE_P(Windows, ShowAllTest,
                         ::testing::Values(WindowCase{768, 1024}, WindowCase{1536, 2048}, WindowCase{1024, 768},
                                           WindowCase{800, 1400}, WindowCase{320, 240}),
                         [](const auto& info) {
                             // The name becomes part of the test's name, where gtest takes only
                             // letters, digits and underscores and needs each one to be unique.
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

class BarsTest : public RenderTest, public ::testing::WithParamInterface<WindowCase> {};

// Whatever overlaps the bars (a huge sprite, an icon at x 1000, a parked node
// at x 30000, a node sliding in from below) leaves them black.
TEST_P(BarsTest, BarsStayBlack) {
    const WindowCase c = GetParam();
    open(c.w, c.h);
    stage::Texture2D* white = solid(8, 8, kWhite, "white");
    // 8 * 400 = 3200 points a side, far past the canvas in both directions, so without clipping
    // the bars would turn white.
    sprite(white, 384, 512)->setScale(400);
    // On 1024 x 768 this centre maps to pixel 224 + 750 = 974, inside the right bar, which starts
    // at 800.
    sprite(solid(64, 64, kRed, "icon"), 1000, 512);
    sprite(solid(64, 64, kRed, "parked"), 30000, 512);
    // Spans y -52 to 12: the part below 0 must be cut off, while the top 12 points show at the
    // canvas's lower edge.
    sprite(solid(64, 64, kGreen, "sliding"), 384, -20);
    grab();
    Mapping m(c.w, c.h);
    // The canvas edges rounded to whole pixels, x1 and y1 exclusive. On 800 x 1400 the top bar is
    // 166.67 pixels high, so y0 is 167 and y1 is 1233.
    const int x0 = int(std::lround(m.ox)), x1 = int(std::lround(m.ox + 768 * m.scale));
    const int y0 = int(std::lround(m.oy)), y1 = int(std::lround(m.oy + 1024 * m.scale));
    // Without bars the count below would be zero whatever the renderer did.
    ASSERT_TRUE(x0 > 0 || y0 > 0) << "the case needs bars";
    int lit = 0;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            bool inCanvas = x >= x0 && x < x1 && y >= y0 && y < y1;
            // Tolerance 0, unlike near(): a bar pixel that is off by one level counts as drawn on.
            if (!inCanvas && !nearWithin(at(x, y), kBlack, 0)) ++lit;
        }
    EXPECT_EQ(lit, 0) << "bar pixels drawn on";
    // The canvas itself is covered up to its edges.
    EXPECT_PRED2(near, at(x0, y0), kWhite);
    EXPECT_PRED2(near, at(x1 - 1, y1 / 2), kWhite);
    // The sliding sprite was added last, so its visible strip lies over the white one in the
    // bottom canvas row.
    EXPECT_PRED2(near, at(m.px(384), y1 - 1), kGreen);
}

INSTANTIATE_TEST_SUITE_P(Windows, BarsTest, ::testing::Values(WindowCase{1024, 768}, WindowCase{800, 1400}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

struct BlendCase {
    const char* name;
    Rgba texel;        // texture colour (straight alpha)
    Color3B tint;      // sprite colour
    uint8_t opacity;   // sprite opacity
    BlendFunc blend;
    Rgba expected;     // over a (100, 100, 100) background
};

// Each case draws one tinted, faded and blended sprite over a grey layer and compares one pixel
// with a result worked out by hand.
class BlendTest : public RenderTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendTest, TintOpacityAndBlendFunctions) {
    const BlendCase c = GetParam();
    // A scale of 0.25 without bars: the sprite's centre lands on pixel (96, 128) and its 64 points
    // cover 16 pixels, so (5, 5) shows the background alone.
    open(192, 256);
    auto* bg = stage::LayerColor::create(Color4B{100, 100, 100, 255});
    layer->addChild(bg);
    auto* s = sprite(solid(64, 64, c.texel, "texel"), 384, 512);
    s->setColor(c.tint);
    s->setOpacity(c.opacity);
    s->setBlendFunc(c.blend);
    grab();
    EXPECT_PRED2(near, at(96, 128), c.expected);
    EXPECT_PRED2(near, at(5, 5), (Rgba{100, 100, 100, 255}));
}

// Opacity 128 is 128 / 255 = 0.502. HalfOpacityGreen: green 0.502 * 255 + 0.498 * 100 = 178, red
// and blue 0.498 * 100 = 50. AdditiveHalf adds half the texel, 100 + 50 = 150. Premultiplied adds
// the texel unscaled by opacity and only dims the background: 100 + 50 = 150. Multiply: 128 * 100
// / 255 = 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlendTest,
    ::testing::Values(
        BlendCase{"TintRed", kWhite, {255, 0, 0}, 255, BlendFunc::normal(), {255, 0, 0, 255}},
        BlendCase{"HalfOpacityGreen", kWhite, {0, 255, 0}, 128, BlendFunc::normal(), {50, 178, 50, 255}},
        BlendCase{"TexelAlpha", {255, 255, 255, 64}, {255, 255, 255}, 255, BlendFunc::normal(), {139, 139, 139, 255}},
        BlendCase{"Additive", {100, 50, 0, 255}, {255, 255, 255}, 255, BlendFunc::additive(), {200, 150, 100, 255}},
        BlendCase{"AdditiveHalf", {100, 50, 0, 255}, {255, 255, 255}, 128, BlendFunc::additive(), {150, 125, 100, 255}},
        BlendCase{"Premultiplied", {100, 50, 0, 255}, {255, 255, 255}, 128, BlendFunc{stage::kBlendOne, stage::kBlendOneMinusSrcAlpha}, {150, 100, 50, 255}},
        BlendCase{"Multiply", {255, 128, 0, 255}, {255, 255, 255}, 255, BlendFunc{stage::kBlendDstColor, stage::kBlendZero}, {100, 50, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without custom blending the nearest standard mode stands in.
TEST_F(RenderTest, SoftwareRendererFallsBackToStandardBlendModes) {
    // Must come before open(), which creates the renderer. TearDown sets the hint again, so the
    // choice doesn't carry over to later tests.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    open(192, 256);
    ASSERT_EQ(renderer->driverName(), "software");
    // A destination factor of kBlendOne gives ADD whichever source goes with it, 12345 included.
    // With kBlendOne as the source, the destination decides between ADD, BLEND and NONE.
    struct {
        BlendFunc func;
        SDL_BlendMode mode;
    } table[] = {
        {BlendFunc::normal(), SDL_BLENDMODE_BLEND},
        {BlendFunc::additive(), SDL_BLENDMODE_ADD},
        {{stage::kBlendOne, stage::kBlendOne}, SDL_BLENDMODE_ADD},
        {{stage::kBlendOne, stage::kBlendOneMinusSrcAlpha}, SDL_BLENDMODE_BLEND},
        {{stage::kBlendDstColor, stage::kBlendZero}, SDL_BLENDMODE_MOD},
        {{stage::kBlendOne, stage::kBlendZero}, SDL_BLENDMODE_NONE},
        {{12345, stage::kBlendOne}, SDL_BLENDMODE_ADD},
    };
    for (const auto& row : table)
        EXPECT_EQ(renderer->blendModeFor(row.func), row.mode) << row.func.src << "/" << row.func.dst;

    auto* bg = stage::LayerColor::create(Color4B{100, 100, 100, 255});
    layer->addChild(bg);
    // The same numbers as the Additive case above: this fallback loses nothing for opaque texels.
    sprite(solid(64, 64, {100, 50, 0, 255}), 384, 512)->setBlendFunc(BlendFunc::additive());
    grab();
    EXPECT_PRED2(near, at(96, 128), (Rgba{200, 150, 100, 255}));
}

// Runs of one texture and blend function go out as one draw call.
TEST_F(RenderTest, BatchesByTextureAndBlend) {
    open(192, 256);
    stage::Texture2D* a = solid(8, 8, kRed, "a");
    stage::Texture2D* b = solid(8, 8, kGreen, "b");
    struct {
        const char* name;
        // Runs after the sprite was added with texture a, so a row only states what differs from a
        // single run.
        std::function<void(int i, stage::Sprite* s)> style;
        int drawCalls;
    } table[] = {
        {"one texture", [](int, stage::Sprite*) {}, 1},
        {"alternating textures", [&](int i, stage::Sprite* s) { s->setTexture(i % 2 ? b : a); }, 100},
        {"two runs", [&](int i, stage::Sprite* s) { s->setTexture(i < 50 ? a : b); }, 2},
        {"alternating blend",
         [](int i, stage::Sprite* s) { s->setBlendFunc(i % 2 ? BlendFunc::additive() : BlendFunc::normal()); },
         100},
        {"hidden ones skipped", [](int i, stage::Sprite* s) { s->setVisible(i < 10); }, 1},
    };
    for (const auto& row : table) {
        layer->removeAllChildren();
        // The last sprite is at (703, 911), so the whole row of centres stays on the 768 x 1024
        // canvas.
        for (int i = 0; i < 100; ++i) row.style(i, sprite(a, float(10 + 7 * i), float(20 + 9 * i)));
        frame();
        // A change of texture or blend function between neighbours ends the batch, so alternating
        // 100 sprites costs 100 calls while two blocks of 50 cost 2.
        EXPECT_EQ(renderer->lastFrameStats().drawCalls, row.drawCalls) << row.name;
    }
    layer->removeAllChildren();
    for (int i = 0; i < 100; ++i) sprite(a, 384, 512);
    frame();
    // Two triangles a sprite. All 100 lie on one spot, and covered ones still count.
    EXPECT_EQ(renderer->lastFrameStats().triangles, 200);
}

// Draws a top-red / bottom-green picture into a canvas target, then the
// target over the whole canvas.
class TargetNode : public stage::Node {
public:
    // Belongs to the test, which creates and releases it; the node only borrows the pointer.
    stage::Texture2D* target = nullptr;
    void draw(const stage::DrawContext& ctx) override {
        stage::DrawContext flat = ctx;
        ctx.renderer->pushTarget(target);
        stage::drawQuad(flat, nullptr, {}, Size(768, 512), Color4B{0, 255, 0, 255}, BlendFunc::normal());
        // Moves the second quad up by half the canvas. Design coordinates stay in force inside the
        // target, so the sizes are the same as when drawing to the window.
        flat.world = ctx.world * stage::Affine::translation(0, 512);
        stage::drawQuad(flat, nullptr, {}, Size(768, 512), Color4B{255, 0, 0, 255}, BlendFunc::normal());
        // Drawing has to leave the target before the target can serve as a texture.
        ctx.renderer->popTarget();
        stage::drawQuad(ctx, target, stage::Rect(0, 0, float(target->pixelsWide()), float(target->pixelsHigh())),
                        Size(768, 1024), Color4B{255, 255, 255, 255}, BlendFunc::normal());
    }
};

TEST_F(RenderTest, RenderTargetRoundTrip) {
    open(1024, 768);
    auto* node = new TargetNode();
    node->target = renderer->createCanvasTarget();
    // The target has the canvas's size in output pixels, 768 * 0.75 by 1024 * 0.75, without the
    // bars.
    ASSERT_EQ(node->target->pixelsWide(), 576);
    ASSERT_EQ(node->target->pixelsHigh(), 768);
    layer->addChild(node);
    // The layer holds the node from addChild() on, so the reference that came with new is given up
    // here.
    node->release();
    grab();
    Mapping m(1024, 768);
    EXPECT_PRED2(near, at(m.px(384), m.py(900)), kRed);
    EXPECT_PRED2(near, at(m.px(20), m.py(600)), kRed);
    EXPECT_PRED2(near, at(m.px(384), m.py(100)), kGreen);
    EXPECT_PRED2(near, at(m.px(740), m.py(400)), kGreen);
    EXPECT_PRED2(near, at(100, 384), kBlack);
    // The two flat quads share one call; the target quad is the second.
    EXPECT_EQ(renderer->lastFrameStats().drawCalls, 2);
    // The node is detached before the next frame, so draw() doesn't run with a null target. Its
    // field is cleared first because removeFromParent() may drop the last reference to the node.
    node->target->release();
    node->target = nullptr;
    node->removeFromParent();
    frame();
}

// A target pushed inside another: popping the inner one returns drawing to
// the outer target, with the canvas mapped onto it again.
class NestedTargetNode : public stage::Node {
public:
    stage::Texture2D* outer = nullptr;
    stage::Texture2D* inner = nullptr;
    void draw(const stage::DrawContext& ctx) override {
        auto whole = [](stage::Texture2D* t) {
            return stage::Rect(0, 0, float(t->pixelsWide()), float(t->pixelsHigh()));
        };
        ctx.renderer->pushTarget(outer);
        stage::drawQuad(ctx, nullptr, {}, Size(768, 1024), Color4B{0, 255, 0, 255}, BlendFunc::normal());
        ctx.renderer->pushTarget(inner);
        stage::drawQuad(ctx, nullptr, {}, Size(768, 1024), Color4B{255, 0, 0, 255}, BlendFunc::normal());
        // Were drawing not to return to outer here, the red half would miss it, and the final quad
        // would paint the top green.
        ctx.renderer->popTarget();
        stage::DrawContext top = ctx;
        top.world = ctx.world * stage::Affine::translation(0, 512);
        // inner is red all over and gets squeezed into the top half of outer. The default
        // Color4B{} leaves the texture's colours unchanged, as the expected plain red requires.
        stage::drawQuad(top, inner, whole(inner), Size(768, 512), Color4B{}, BlendFunc::normal());
        ctx.renderer->popTarget();
        stage::drawQuad(ctx, outer, whole(outer), Size(768, 1024), Color4B{}, BlendFunc::normal());
    }
};

TEST_F(RenderTest, NestedTargetsUnwindInOrder) {
    open(1024, 768);
    auto* node = new NestedTargetNode();
    node->outer = renderer->createCanvasTarget();
    node->inner = renderer->createCanvasTarget();
    layer->addChild(node);
    node->release();
    grab();
    Mapping m(1024, 768);
    EXPECT_PRED2(near, at(m.px(384), m.py(900)), kRed);
    EXPECT_PRED2(near, at(m.px(384), m.py(100)), kGreen);
    EXPECT_PRED2(near, at(100, 384), kBlack);
    // The targets are reached through the node, so they are released while the layer still keeps
    // it alive.
    node->outer->release();
    node->inner->release();
    node->removeFromParent();
}

// After the GPU copies are gone the next frame uploads them again.
TEST_F(RenderTest, FramesStillDrawAfterTheContextIsLost) {
    // Three ways to lose GPU copies: all at once, with the renderer rebuilt, or for a single
    // texture.
    struct {
        const char* name;
        std::function<void(stage::SdlRenderer*, stage::Texture2D*)> lose;
    } table[] = {
        {"contextLost", [](stage::SdlRenderer* r, stage::Texture2D*) { r->contextLost(); }},
        {"recreate", [](stage::SdlRenderer* r, stage::Texture2D*) { r->recreate(); }},
        {"releaseTexture", [](stage::SdlRenderer* r, stage::Texture2D* t) { r->releaseTexture(t); }},
    };
    open(192, 256);
    stage::Texture2D* red = solid(64, 64, kRed);
    sprite(red, 384, 512);
    grab();
    ASSERT_PRED2(near, at(96, 128), kRed);
    for (const auto& row : table) {
        row.lose(renderer, red);
        // A null handle is what tells the next frame to upload; a stale one would point at a
        // texture that no longer exists.
        EXPECT_EQ(red->backendHandle(), nullptr) << row.name;
        grab();
        EXPECT_PRED2(near, at(96, 128), kRed) << row.name;
        EXPECT_NE(red->backendHandle(), nullptr) << row.name;
        EXPECT_EQ(renderer->lastFrameStats().drawCalls, 1) << row.name;
    }
}

// A texture that dies between frames frees its GPU copy; one that dies after
// the renderer is gone must not touch it.
TEST_F(RenderTest, TexturesOutliveOrPredeceaseTheRenderer) {
    open(64, 64);
    stage::Texture2D* early = stage::Texture2D::createWithSurface(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32), "early");
    auto* s = sprite(early, 384, 512);
    // The sprite holds the texture now, so early stays valid until the sprite is removed.
    early->release();
    frame();
    EXPECT_NE(early->backendHandle(), nullptr);
    s->removeFromParent();  // the last reference: the texture dies here
    frame();
    stage::Texture2D* late = stage::Texture2D::createWithSurface(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32), "late");
    sprite(late, 384, 512);
    frame();
    ASSERT_NE(late->backendHandle(), nullptr);
    // The director owns the renderer, so this destroys it. The fixture's raw pointer is cleared
    // next, and the texture, still alive, must have lost its handle.
    stage::Director::instance().setRenderer(nullptr);
    renderer = nullptr;
    EXPECT_EQ(late->backendHandle(), nullptr);
    // Gives up the test's reference only. The sprite still on the layer keeps the texture, which
    // therefore dies with no renderer left.
    late->release();
}

// A texture that dies right after its triangles were handed over (before
// the batch went out) is still drawn, and nothing touches it afterwards.
class DisposableTextureNode : public stage::Node {
public:
    void draw(const stage::DrawContext& ctx) override {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        stage::Texture2D* t = stage::Texture2D::createWithSurface(s, "disposable");
        // The quad is only queued here, and it covers the canvas, so the centre pixel shows
        // whether it was drawn.
        stage::drawQuad(ctx, t, stage::Rect(0, 0, 8, 8), Size(768, 1024), Color4B{}, BlendFunc::normal());
        t->release();
    }
};

TEST_F(RenderTest, TextureDyingInsideTheBatchIsDrawnFirst) {
    open(192, 256);
    auto* n = new DisposableTextureNode();
    layer->addChild(n);
    n->release();
    grab();
    EXPECT_PRED2(near, at(96, 128), kRed);
    // The batch sent out early is the only call; the end of the frame must not send it again.
    EXPECT_EQ(renderer->lastFrameStats().drawCalls, 1);
}

// The output follows the window: after a resize (and the new frame size
// handed to the director) the canvas is laid out on the new size.
TEST_F(RenderTest, OutputFollowsAResizedWindow) {
    open(768, 1024);
    sprite(solid(64, 64, kRed), 384, 512);
    SDL_SetWindowSize(window, 1024, 768);
    SDL_PumpEvents();
    ASSERT_EQ(renderer->outputSize().width, 1024);
    ASSERT_EQ(renderer->outputSize().height, 768);
    // The renderer reads its size from the window, but the director has to be told, or it would
    // keep laying the canvas out for 768 x 1024.
    stage::Director::instance().setFrameSize(renderer->outputSize());
    grab();
    ASSERT_EQ(width(), 1024);
    EXPECT_PRED2(near, at(512, 384), kRed);
    // The new layout has 224 pixel bars at the sides, so column 100 is outside the canvas.
    EXPECT_PRED2(near, at(100, 384), kBlack);
}

TEST_F(RenderTest, ZeroSizedOutputDrawsNothing) {
    open(64, 64);
    sprite(solid(64, 64, kRed), 384, 512);
    frame();
    // Shows that the sprite does draw at first, so the zero below comes from the frame size.
    ASSERT_EQ(renderer->lastFrameStats().drawCalls, 1);

    stage::Director::instance().setFrameSize(Size(0, 0));
    grab();
    EXPECT_EQ(renderer->lastFrameStats().drawCalls, 0);
    EXPECT_PRED2(near, at(32, 32), kBlack);

    // Straight calls with an empty canvas are dropped too.
    renderer->beginFrame();
    // First an empty output rectangle with a valid design size, then the reverse, where working
    // out a scale would divide by zero.
    renderer->setCanvas(stage::Rect(), Size(768, 1024));
    stage::DrawContext ctx;
    ctx.renderer = renderer;
    stage::drawQuad(ctx, nullptr, {}, Size(100, 100), Color4B{255, 0, 0, 255}, BlendFunc::normal());
    renderer->setCanvas(stage::Rect(0, 0, 64, 64), Size(0, 0));
    stage::drawQuad(ctx, nullptr, {}, Size(100, 100), Color4B{255, 0, 0, 255}, BlendFunc::normal());
    renderer->present();
    EXPECT_EQ(renderer->lastFrameStats().drawCalls, 0);
    // The canvas still has a zero design size here, and a target must come back all the same.
    stage::Texture2D* target = renderer->createCanvasTarget();
    ASSERT_NE(target, nullptr);
    target->release();
}

TEST_F(RenderTest, ScreenshotIsAReadablePng) {
    open(48, 64);
    sprite(solid(64, 64, kRed), 384, 512);
    frame();
    std::string path = std::string(SPLISHMOOR_BINARY_DIR) + "/render_test_shot.png";
    ASSERT_TRUE(renderer->saveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 48);
    EXPECT_EQ(loaded->h, 64);
    // Fixes the byte order at R, G, B, A whatever format the PNG loader chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Row 32, column 24, four bytes a pixel, the centre of the picture. Rows are stepped by pitch
    // since SDL may pad them. At scale 0.0625 the sprite is only 4 pixels wide, so the corner
    // stays black.
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + 32 * rgba->pitch + 24 * 4;
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    const uint8_t* corner = static_cast<const uint8_t*>(rgba->pixels);
    EXPECT_EQ(corner[0], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace rendertest
