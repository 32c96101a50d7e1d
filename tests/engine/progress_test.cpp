// The progress gauge: which part of the image each fill shows, and the
// actions that drive it.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/actions/progress_actions.h"
#include "engine/scene/progress_timer.h"
#include "fixture.h"

using namespace stage;

namespace {

// Keeps every triangle of the frame, not just the first vertex.
class TriangleRecorder : public RecordingRenderer {
public:
    using RecordingRenderer::RecordingRenderer;
    // Clears its list as the base class starts a frame, so after several frames the triangles are
    // those of the last one.
    void beginFrame() override {
        RecordingRenderer::beginFrame();
        triangles.clear();
    }
    void drawTriangles(Texture2D* t, const Vertex* v, int n, const int* idx, int ni, BlendFunc b) override {
        RecordingRenderer::drawTriangles(t, v, n, idx, ni, b);
        // The corners are copied out through the index list, so they outlive the caller's buffers.
        // The bound i + 2 < ni leaves out an incomplete group at the end.
        for (int i = 0; i + 2 < ni; i += 3) triangles.push_back({v[idx[i]], v[idx[i + 1]], v[idx[i + 2]]});
    }
    // Corner copies in drawing order; uvArea, uvBox and pointBox measure the fill from these.
    std::vector<std::array<Vertex, 3>> triangles;
};

struct Box {
    float minX, maxX, minY, maxY;
};

class ProgressTest : public stagetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto r = std::make_unique<TriangleRecorder>(Size(768, 1024));
        // The raw pointer is taken before the move, since r is empty afterwards. The director owns
        // the recorder; tris merely looks at it.
        tris = r.get();
        Director::instance().setRenderer(std::move(r));
        layer = runScene();
    }

    // A gauge over a 64 x 64 image centred at (100, 100).
    ProgressTimer* gauge(int texW = 64, int texH = 64, Rect rect = Rect(0, 0, 64, 64)) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, texW, texH, 32, SDL_PIXELFORMAT_RGBA32);
        Texture2D* t = Texture2D::createWithSurface(s, "gauge.png");
        Sprite* sp = Sprite::createWithTexture(t);
        // Gives up the reference held since creation; from here the texture lives on through the
        // sprite.
        t->release();
        // The rectangle is in texture pixels, while the recorded u and v are fractions of the
        // whole texture.
        sp->setTextureRect(rect);
        ProgressTimer* g = ProgressTimer::create(sp);
        g->setPosition(100, 100);
        layer->addChild(g);
        return g;
    }

    // Each triangle adds half the absolute cross product of two edges, so winding does not matter
    // and the whole texture counts as 1. Overlapping triangles would count twice, which a bounding
    // box could not show.
    float uvArea() const {
        float area = 0;
        for (auto& t : tris->triangles)
            area += std::fabs((t[1].u - t[0].u) * (t[2].v - t[0].v) - (t[2].u - t[0].u) * (t[1].v - t[0].v)) / 2;
        return area;
    }
    // Starts inverted so that the first vertex replaces all four bounds. With no triangles it
    // stays at 1e9 and -1e9, which fails the comparisons.
    Box uvBox() const {
        Box b{1e9f, -1e9f, 1e9f, -1e9f};
        for (auto& t : tris->triangles)
            for (auto& v : t) b = {std::min(b.minX, v.u), std::max(b.maxX, v.u), std::min(b.minY, v.v), std::max(b.maxY, v.v)};
        return b;
    }
    // The same measure over vertex positions. They are compared with canvas points, so the gauge's
    // own position must already be applied to them.
    Box pointBox() const {
        Box b{1e9f, -1e9f, 1e9f, -1e9f};
        for (auto& t : tris->triangles)
            for (auto& v : t) b = {std::min(b.minX, v.x), std::max(b.maxX, v.x), std::min(b.minY, v.y), std::max(b.maxY, v.y)};
        return b;
    }

    TriangleRecorder* tris = nullptr;
    Layer* layer = nullptr;
};

struct FillCase {
    const char* name;
    ProgressTimer::Type type;
    // A fraction of the image with y going up, unlike the texture's v: (0.5, 0) is the middle of
    // the bottom edge.
    Vec2 midpoint;
    // How far each axis of a bar follows the percentage. An axis with rate 0 stays at full extent,
    // so {0, 1} changes the height alone.
    Vec2 rate;
    // A reversed bar fills from the opposite end; a reversed radial sweeps counterclockwise.
    bool reverse;
    float percent;
    Box uv;  // texture coordinates, v = 0 at the top row
    // Separates shapes with equal boxes: the radial eighth and quarter both span u 0.5..1 and v
    // 0..0.5, but cover 0.125 and 0.25.
    float area;
};

class GaugeFill : public ProgressTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(GaugeFill, ShowsTheExpectedPartOfTheImage) {
    const FillCase& c = GetParam();
    ProgressTimer* g = gauge();
    g->setType(c.type);
    g->setMidpoint(c.midpoint);
    g->setBarChangeRate(c.rate);
    g->setReverseDirection(c.reverse);
    g->setPercentage(c.percent);
    frames(1);

    // Must stop the test on failure, because draws[0] is read next.
    ASSERT_EQ(tris->draws.size(), 1u);
    EXPECT_EQ(tris->draws[0].texture, "gauge.png");
    EXPECT_NEAR(uvArea(), c.area, 1e-4);
    Box uv = uvBox();
    EXPECT_NEAR(uv.minX, c.uv.minX, 1e-4);
    EXPECT_NEAR(uv.maxX, c.uv.maxX, 1e-4);
    EXPECT_NEAR(uv.minY, c.uv.minY, 1e-4);
    EXPECT_NEAR(uv.maxY, c.uv.maxY, 1e-4);
    // The same part on the canvas: the image spans (68..132, 68..132), its
    // top row at y = 132.
    Box pts = pointBox();
    // u runs right from x = 68 and v runs down from y = 132, so the largest v gives the smallest
    // y. For the bottom half, v 0.5..1 becomes y 100..68.
    EXPECT_NEAR(pts.minX, 68 + c.uv.minX * 64, 1e-2);
    EXPECT_NEAR(pts.maxX, 68 + c.uv.maxX * 64, 1e-2);
    EXPECT_NEAR(pts.minY, 132 - c.uv.maxY * 64, 1e-2);
    EXPECT_NEAR(pts.maxY, 132 - c.uv.minY * 64, 1e-2);
}

using T = ProgressTimer::Type;
// A bar from the right edge at 30 percent starts at u = 1 - 0.3 = 0.7. With both axes changing, 50
// percent gives 0.5 * 0.5 = 0.25 of the area. Radials sweep clockwise from straight up; around the
// lower-left corner the image fills just a quarter turn, so 25 percent already shows it whole.
INSTANTIATE_TEST_SUITE_P(
    Fills, GaugeFill,
    ::testing::Values(
        FillCase{"BarFromBottomHalf", T::Bar, {0.5f, 0}, {0, 1}, false, 50, {0, 1, 0.5f, 1}, 0.5f},
        FillCase{"BarFromBottomReversedFillsFromTop", T::Bar, {0.5f, 0}, {0, 1}, true, 50, {0, 1, 0, 0.5f}, 0.5f},
        FillCase{"BarFromRightEdge", T::Bar, {1, 1}, {1, 0}, false, 30, {0.7f, 1, 0, 1}, 0.3f},
        FillCase{"BarFromMiddleBothAxes", T::Bar, {0.5f, 0.5f}, {1, 1}, false, 50, {0.25f, 0.75f, 0.25f, 0.75f}, 0.25f},
        FillCase{"RadialEighth", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 12.5f, {0.5f, 1, 0, 0.5f}, 0.125f},
        FillCase{"RadialQuarterIsTopRight", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 25, {0.5f, 1, 0, 0.5f}, 0.25f},
        FillCase{"RadialQuarterReversedIsTopLeft", T::Radial, {0.5f, 0.5f}, {1, 1}, true, 25, {0, 0.5f, 0, 0.5f}, 0.25f},
        FillCase{"RadialHalfIsRightHalf", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 50, {0.5f, 1, 0, 1}, 0.5f},
        FillCase{"RadialThreeQuarters", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 75, {0, 1, 0, 1}, 0.75f},
        FillCase{"RadialFull", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 100, {0, 1, 0, 1}, 1.f},
        FillCase{"RadialAroundCornerQuarter", T::Radial, {0, 0}, {1, 1}, false, 25, {0, 1, 0, 1}, 1.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressTest, EmptyFillDrawsNothing) {
    for (T type : {T::Bar, T::Radial}) {
        ProgressTimer* g = gauge();
        g->setType(type);
        g->setMidpoint({0.5f, 0});
        g->setBarChangeRate({0, 1});
        g->setPercentage(0);
        frames(1);
        EXPECT_TRUE(tris->draws.empty());
        // Takes this gauge away so that the next type is judged on its own draws.
        g->removeFromParent();
    }
}

// The sprite covers u 0.5..1, so half a fill from the left ends at 0.5 + 0.5 * 0.5 = 0.75, not at
// 0.5 of the texture.
TEST_F(ProgressTest, MapsOntoTheSpritesTextureRectangle) {
    // The sprite shows the right half of a 128 x 64 texture.
    ProgressTimer* g = gauge(128, 64, Rect(64, 0, 64, 64));
    g->setType(T::Bar);
    g->setMidpoint({0, 0.5f});
    g->setBarChangeRate({1, 0});
    g->setPercentage(50);
    frames(1);
    Box uv = uvBox();
    EXPECT_NEAR(uv.minX, 0.5f, 1e-4);
    EXPECT_NEAR(uv.maxX, 0.75f, 1e-4);
    EXPECT_NEAR(uv.minY, 0.f, 1e-4);
    EXPECT_NEAR(uv.maxY, 1.f, 1e-4);
}

TEST_F(ProgressTest, PercentageIsClamped) {
    ProgressTimer* g = gauge();
    // One gauge takes these in turn. NaN follows a stored 100, so reading 0 shows that it was
    // replaced and not just ignored.
    const std::pair<float, float> cases[] = {{-5, 0}, {42, 42}, {150, 100}, {NAN, 0}};
    for (auto [in, out] : cases) {
        g->setPercentage(in);
        EXPECT_FLOAT_EQ(g->getPercentage(), out) << in;
    }
}

TEST_F(ProgressTest, SpriteSwapKeepsThePercentage) {
    ProgressTimer* g = gauge();
    g->setPercentage(30);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
    Texture2D* t = Texture2D::createWithSurface(s, "other.png");
    g->setSprite(Sprite::createWithTexture(t));
    t->release();
    EXPECT_FLOAT_EQ(g->getPercentage(), 30);
    // The gauge takes its size from the new sprite, so its geometry has to be rebuilt along with
    // the texture.
    EXPECT_EQ(g->getContentSize(), Size(32, 16));
    frames(1);
    ASSERT_EQ(tris->draws.size(), 1u);
    EXPECT_EQ(tris->draws[0].texture, "other.png");
}

TEST_F(ProgressTest, ActionsMoveThePercentageOverTime) {
    ProgressTimer* g = gauge();
    g->setPercentage(20);
    // Starts from the current value: halfway from 20 to 80 is 50. The tolerance of 2 allows for
    // the frame on which the half second ends.
    g->runAction(ProgressTo::create(1.f, 80));
    seconds(0.5);
    EXPECT_NEAR(g->getPercentage(), 50, 2);
    // Brings the total to 1.1 s, past the end, so the value must stop exactly at 80 without
    // overshooting.
    seconds(0.6);
    EXPECT_FLOAT_EQ(g->getPercentage(), 80);

    // Starts from its own 100 and not from the current 80; a start at 80 would give 40 halfway and
    // miss the tolerance.
    g->runAction(ProgressFromTo::create(1.f, 100, 0));
    seconds(0.5);
    EXPECT_NEAR(g->getPercentage(), 50, 2);
    seconds(0.6);
    EXPECT_FLOAT_EQ(g->getPercentage(), 0);
}

}  // namespace
