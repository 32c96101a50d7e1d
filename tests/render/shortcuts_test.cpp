// The renderer's two shortcuts: opaque batches drawn with blending off, and
// nearest sampling where a texture lies one texel on one pixel. Each is
// taken only where it gives the same pixels as the blended, filtered draw.
#include <functional>

#include "render_fixture.h"

namespace rendertest {
namespace {

using stage::BlendFunc;

// A 64 x 64 picture with detail in every texel (so any filtering shows),
// fully opaque or with a translucent corner.
stage::Texture2D* pattern(RenderTest& t, bool opaque, int size = 64) {
    // The solid fill only gives a texture of the right size. Each texel is then overwritten
    // through its surface, which the loops take to hold 4 bytes a pixel with alpha last.
    stage::Texture2D* tex = t.solid(size, size, {0, 0, 0, 255}, opaque ? "opaque" : "translucent");
    SDL_Surface* s = tex->surface();
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Rows lie pitch bytes apart, which may be more than size * 4, so the row offset must
            // come from the pitch.
            Uint8* p = px + y * s->pitch + x * 4;
            p[0] = Uint8((x * 37 + y * 11) & 255);
            // Green swings between 230 and 20 from one texel to the next, so averaging two
            // neighbours gives 125, a value no texel holds.
            p[1] = Uint8(((x ^ y) & 1) ? 230 : 20);
            p[2] = Uint8(y * 4);
            // Without opaque, alpha climbs from 0 at texel (0, 0) to 128 where x + y is 16, and is
            // 255 beyond. One picture thus has clear, partly clear and solid texels.
            p[3] = opaque || x + y > 16 ? 255 : Uint8(8 * (x + y));
        }
    return tex;
}

// One row of the table: a window, a scene of one quad, and which shortcuts it should take. The
// name becomes part of the test's name, so it must be unique and hold only letters and digits.
struct ShortcutCase {
    const char* name;
    int w, h;  // window
    std::function<void(RenderTest&, stage::Layer*)> build;
    bool opaque, nearest;  // expected for the one quad drawn
};

// Found by GoogleTest through the argument's type, so a failure shows the case's name instead of
// the raw bytes of the struct.
void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }

class ShortcutTest : public RenderTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(ShortcutTest, TakenOnlyWhereThePixelsAreTheSame) {
    const ShortcutCase& c = GetParam();
    open(c.w, c.h);
    c.build(*this, layer);
    frame();
    auto stats = renderer->lastFrameStats();
    // One quad is two triangles. This must hold before the two counts below mean anything, so it
    // stops the test.
    ASSERT_EQ(stats.triangles, 2);
    EXPECT_EQ(stats.opaqueTriangles, c.opaque ? 2 : 0);
    EXPECT_EQ(stats.nearestTriangles, c.nearest ? 2 : 0);
}

// The default place is the middle of the 768 x 1024 canvas. Whole coordinates and an even side of
// 64 keep the sprite's edges on pixel edges when one design unit is one pixel.
stage::Sprite* place(RenderTest& t, stage::Layer* layer, bool opaque, float x = 384, float y = 512) {
    auto* s = stage::Sprite::createWithTexture(pattern(t, opaque));
    s->setPosition(x, y);
    layer->addChild(s);
    return s;
}

// Most rows change one thing from OpaqueUnscaled, so a failure points at its cause. The two flags
// are independent: fading rules out opaque but not nearest, rotation the reverse. The bar rows
// keep a scale of 1 and move only the canvas: (1000 - 768) / 2 = 116 is a whole pixel, while (1001
// - 768) / 2 = 116.5 is not, so nearest is lost.
INSTANTIATE_TEST_SUITE_P(
    Table, ShortcutTest,
    ::testing::Values(
        ShortcutCase{"OpaqueUnscaled", 768, 1024, [](RenderTest& t, stage::Layer* l) { place(t, l, true); }, true,
                     true},
        ShortcutCase{"TranslucentTexels", 768, 1024, [](RenderTest& t, stage::Layer* l) { place(t, l, false); },
                     false, true},
        ShortcutCase{"Faded", 768, 1024, [](RenderTest& t, stage::Layer* l) { place(t, l, true)->setOpacity(200); },
                     false, true},
        ShortcutCase{"Additive", 768, 1024,
                     [](RenderTest& t, stage::Layer* l) { place(t, l, true)->setBlendFunc(BlendFunc::additive()); },
                     false, true},
        ShortcutCase{"Premultiplied", 768, 1024,
                     [](RenderTest& t, stage::Layer* l) {
                         // With alpha 1 this gives source * 1 + destination * 0, the source
                         // itself, so blending can still be off. Additive keeps the destination
                         // and cannot do without it.
                         place(t, l, true)->setBlendFunc({stage::kBlendOne, stage::kBlendOneMinusSrcAlpha});
                     },
                     true, true},
        ShortcutCase{"Flipped", 768, 1024, [](RenderTest& t, stage::Layer* l) { place(t, l, true)->setFlipX(true); },
                     true, true},
        ShortcutCase{"Rotated", 768, 1024, [](RenderTest& t, stage::Layer* l) { place(t, l, true)->setRotation(30); },
                     true, false},
        ShortcutCase{"Scaled", 768, 1024, [](RenderTest& t, stage::Layer* l) { place(t, l, true)->setScale(1.5f); },
                     true, false},
        ShortcutCase{"OffTheGrid", 768, 1024, [](RenderTest& t, stage::Layer* l) { place(t, l, true, 384.25f); },
                     true, false},
        ShortcutCase{"WindowNotOneToOne", 1536, 2048, [](RenderTest& t, stage::Layer* l) { place(t, l, true); },
                     true, false},
        ShortcutCase{"BarsOnThePixelGrid", 1000, 1024, [](RenderTest& t, stage::Layer* l) { place(t, l, true); },
                     true, true},
        ShortcutCase{"BarsOffThePixelGrid", 1001, 1024, [](RenderTest& t, stage::Layer* l) { place(t, l, true); },
                     true, false},
        ShortcutCase{"FlatColour", 768, 1024,
                     [](RenderTest&, stage::Layer* l) {
                         l->addChild(stage::LayerColor::create(stage::Color4B{40, 90, 200, 255}, 200, 100));
                     },
                     true, false},
        ShortcutCase{"FlatColourTranslucent", 768, 1024,
                     [](RenderTest&, stage::Layer* l) {
                         // Alpha 128 lets what lies behind show through, so this quad has to be
                         // blended.
                         l->addChild(stage::LayerColor::create(stage::Color4B{40, 90, 200, 128}, 200, 100));
                     },
                     false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct WindowSize {
    int w, h;
};

void PrintTo(const WindowSize& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class ShortcutPixels : public RenderTest, public ::testing::WithParamInterface<WindowSize> {};

// A scene that mixes every kind of draw (one texture both unscaled and
// scaled within a frame, too) looks the same to the byte with the shortcuts
// on and off.
TEST_P(ShortcutPixels, AreTheSameWithAndWithout) {
    const WindowSize c = GetParam();
    open(c.w, c.h);
    stage::Texture2D* opaque = pattern(*this, true);
    stage::Texture2D* translucent = pattern(*this, false);
    layer->addChild(stage::LayerColor::create(stage::Color4B{30, 60, 90, 255}));
    float x = 40;
    // The opaque texture comes back after the translucent one, so the renderer has to switch away
    // from a texture and return to it within one frame.
    for (stage::Texture2D* t : {opaque, translucent, opaque}) {
        sprite(t, x, 900);                                    // unscaled, on the grid
        sprite(t, x, 800)->setScale(1.5f);                    // scaled
        sprite(t, x, 650)->setRotation(20);                   // rotated
        sprite(t, x + 0.5f, 500);                             // half a pixel off
        sprite(t, x, 380)->setFlipY(true);                    // flipped
        sprite(t, x, 260)->setOpacity(150);                   // faded
        sprite(t, x, 140)->setBlendFunc(BlendFunc::additive());
        x += 110;
    }
    auto* overlap = sprite(opaque, 600, 600);
    overlap->setScale(3.f);
    // Both sprites share a texture and a centre but need different sampling, and this one must
    // stay on top, so neither the filter nor the draw order may leak from one to the other.
    sprite(opaque, 600, 600);  // unscaled, over its own scaled copy
    layer->addChild(stage::LayerColor::create(stage::Color4B{255, 255, 255, 60}, 300, 300));

    grab();
    // The pixels are copied and the counts taken before the second grab, which has its own of
    // both.
    std::vector<uint32_t> fast(pixels().begin(), pixels().end());
    auto stats = renderer->lastFrameStats();
    renderer->setFastPaths(false);
    grab();
    // Zero counts prove that the switch works. Otherwise the test could compare the fast picture
    // with itself.
    EXPECT_EQ(renderer->lastFrameStats().opaqueTriangles, 0);
    EXPECT_EQ(renderer->lastFrameStats().nearestTriangles, 0);
    // The first picture must really have used the shortcut, or equal pixels would prove nothing.
    EXPECT_GT(stats.opaqueTriangles, 0);
    // Only this window shows the canvas one to one. At 1000 x 700 the height allows a scale of
    // just 700 / 1024, about 0.68, so no nearest draw is demanded there.
    if (c.w == 768 && c.h == 1024) {
        EXPECT_GT(stats.nearestTriangles, 0);
    }
    // The loop indexes both pictures by the first one's size, so unequal sizes must end the test
    // here.
    ASSERT_EQ(fast.size(), pixels().size());
    size_t differing = 0;
    for (size_t i = 0; i < fast.size(); ++i) differing += fast[i] != pixels()[i];
    // No tolerance: a single pixel off by one step in one channel fails.
    EXPECT_EQ(differing, 0u);
}

INSTANTIATE_TEST_SUITE_P(Windows, ShortcutPixels, ::testing::Values(WindowSize{768, 1024}, WindowSize{1000, 700}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace rendertest
