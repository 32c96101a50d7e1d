// The scene graph's geometry and drawing order: z-order with arrival
// breaking ties, bounding boxes under scale, rotation and nesting, the
// show-all canvas at several frame sizes, and a missing image.
#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "fixture.h"

using namespace stage;

namespace {
using stagetest::EngineTest;

// A sprite of a plain w x h texture whose cache key names it.
Sprite* plainSprite(const std::string& key, int w = 10, int h = 10) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // All bits set is opaque white whatever the order of the channels.
    SDL_FillRect(s, nullptr, 0xffffffff);
    Texture2D* t = Texture2D::createWithSurface(s, key);
    Sprite* sp = Sprite::createWithTexture(t);
    // The sprite keeps the texture from here on; the reference from creation is no longer needed.
    t->release();
    return sp;
}

// Gives one key per recorded draw, in call order, so a sprite drawn twice would show up twice.
std::vector<std::string> drawOrder(const RecordingRenderer* r) {
    std::vector<std::string> keys;
    for (const auto& d : r->draws) keys.push_back(d.texture);
    return keys;
}

// The children are added out of z order: d at -1 must come first and b at 0 next, while a and c
// share z 1 and keep the order in which they arrived.
TEST_F(EngineTest, SiblingsDrawByZThenArrivalAndAReorderedChildIsNewest) {
    Layer* root = runScene();
    Sprite* a = plainSprite("a");
    Sprite* b = plainSprite("b");
    Sprite* c = plainSprite("c");
    Sprite* d = plainSprite("d");
    root->addChild(a, 1);
    root->addChild(b, 0);
    root->addChild(c, 1);
    root->addChild(d, -1);
    for (Sprite* s : {a, b, c, d}) s->setPosition(100, 100);
    frames(1);
    EXPECT_EQ(drawOrder(renderer), (std::vector<std::string>{"d", "b", "a", "c"}));

    root->reorderChild(a, 1);  // same z, but now the newest of it
    frames(1);
    EXPECT_EQ(drawOrder(renderer), (std::vector<std::string>{"d", "b", "c", "a"}));

    b->setVisible(false);      // hidden nodes and their children draw nothing
    Sprite* child = plainSprite("b-child");
    // The child is not hidden itself, so its absence from the list comes from its parent's flag.
    b->addChild(child);
    frames(1);
    EXPECT_EQ(drawOrder(renderer), (std::vector<std::string>{"d", "c", "a"}));
}

// A parent draws between its negative and its positive children, and its whole subtree is finished
// before the next sibling. z is compared among siblings, so the 1 of "above" does not lift it over
// "sibling".
TEST_F(EngineTest, ChildrenDrawInTheParentsOrderWithNegativeZBelowIt) {
    Layer* root = runScene();
    Sprite* parent = plainSprite("parent");
    parent->addChild(plainSprite("below"), -1);
    parent->addChild(plainSprite("above"), 1);
    root->addChild(parent);
    root->addChild(plainSprite("sibling"));
    frames(1);
    EXPECT_EQ(drawOrder(renderer), (std::vector<std::string>{"below", "parent", "above", "sibling"}));
}

struct BoxCase {
    // Shown in failure messages. It may hold spaces and hyphens, which GoogleTest does not accept
    // in test names, so the suite names its cases by index.
    const char* name;
    // The rotation is in degrees, clockwise; a negative scale mirrors the node about its anchor.
    float scaleX, scaleY, rotation;
    // A fraction of the node's size, (0, 0) being the lower-left corner. This point sits at the
    // node's position, and scale and rotation turn about it.
    Vec2 anchor;
    Rect expected;   // in the parent's space
};

class BoundingBoxes : public EngineTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBoxes, InTheParentsSpace) {
    const BoxCase& c = GetParam();
    Sprite* s = plainSprite("box", 100, 50);
    s->setPosition(200, 300);
    s->setAnchorPoint(c.anchor);
    s->setScaleX(c.scaleX);
    s->setScaleY(c.scaleY);
    s->setRotation(c.rotation);
    // The sprite has no parent and no frame has run, so the box must follow from the sprite's own
    // size and transform.
    Rect r = s->boundingBox();
    EXPECT_NEAR(r.origin.x, c.expected.origin.x, 1e-3) << c.name;
    EXPECT_NEAR(r.origin.y, c.expected.origin.y, 1e-3) << c.name;
    EXPECT_NEAR(r.size.width, c.expected.size.width, 1e-3) << c.name;
    EXPECT_NEAR(r.size.height, c.expected.size.height, 1e-3) << c.name;
}

// Each box belongs to a 100 x 50 sprite at (200, 300). Scaled by (2, 0.5) it is 200 x 25 about its
// centre, so it starts at (200 - 100, 300 - 12.5). A clockwise quarter turn about the lower-left
// corner sends (x, y) to (y, -x): x covers 0..50 and y covers -100..0, which gives (200, 200, 50,
// 100).
INSTANTIATE_TEST_SUITE_P(
    Table, BoundingBoxes,
    ::testing::Values(BoxCase{"centred", 1, 1, 0, {0.5f, 0.5f}, Rect(150, 275, 100, 50)},
                      BoxCase{"lower-left anchor", 1, 1, 0, {0, 0}, Rect(200, 300, 100, 50)},
                      BoxCase{"scaled", 2, 0.5f, 0, {0.5f, 0.5f}, Rect(100, 287.5f, 200, 25)},
                      BoxCase{"flipped by negative scale", -1, 1, 0, {0, 0}, Rect(100, 300, 100, 50)},
                      BoxCase{"quarter turn clockwise", 1, 1, 90, {0.5f, 0.5f}, Rect(175, 250, 50, 100)},
                      BoxCase{"quarter turn about the corner", 1, 1, 90, {0, 0}, Rect(200, 200, 50, 100)}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EngineTest, NestedNodesPlaceChildrenFromTheParentsLowerLeftCorner) {
    Layer* root = runScene();
    Sprite* parent = plainSprite("p", 200, 100);
    parent->setPosition(384, 512);           // anchor centre: lower-left at (284, 462)
    parent->setScale(2);
    Sprite* child = plainSprite("c", 10, 10);
    // Measured from the parent's lower-left corner in the parent's unscaled units, whatever the
    // parent's anchor is.
    child->setPosition(50, 25);
    parent->addChild(child);
    root->addChild(parent);
    // The AR conversions measure from the node's anchor, so (0, 0) stands for the point where the
    // child is placed.
    Vec2 world = child->convertToWorldSpaceAR(Vec2(0, 0));
    // Scaled about the parent's anchor (384, 512): (50 - 100, 25 - 50) * 2.
    EXPECT_NEAR(world.x, 384 - 100, 1e-3);
    EXPECT_NEAR(world.y, 512 - 50, 1e-3);
    // The inverse must lead back to the anchor, through the parent's scale as well.
    Vec2 back = child->convertToNodeSpaceAR(world);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    parent->setRotation(90);  // clockwise: the child's offset (-50, -25) turns to (-25, 50)
    // No frame runs after the rotation, so the conversion must already use the new angle. The
    // turned offset (-25, 50) is then doubled by the scale to (-50, 100).
    world = child->convertToWorldSpaceAR(Vec2(0, 0));
    EXPECT_NEAR(world.x, 384 - 50, 1e-3);
    EXPECT_NEAR(world.y, 512 + 100, 1e-3);
}

struct FrameCase {
    Size frame;
    Rect canvasInPixels;   // origin top left
};

class ShowAll : public EngineTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(ShowAll, CanvasIsCentredAndTouchesMapToCanvasPoints) {
    const FrameCase& c = GetParam();
    // Sets the frame size that the canvas rectangle and the conversions below depend on.
    start(c.frame);
    auto& d = Director::instance();
    // The canvas keeps its size in points at each frame size; just its pixel rectangle changes.
    EXPECT_EQ(d.getWinSize(), Size(768, 1024));
    Rect r = d.canvasRectInPixels();
    EXPECT_NEAR(r.origin.x, c.canvasInPixels.origin.x, 0.01);
    EXPECT_NEAR(r.origin.y, c.canvasInPixels.origin.y, 0.01);
    EXPECT_NEAR(r.size.width, c.canvasInPixels.size.width, 0.01);
    EXPECT_NEAR(r.size.height, c.canvasInPixels.size.height, 0.01);

    // The window centre is the canvas centre; the canvas' top-left pixel is
    // the point (0, 1024).
    Vec2 p;
    // The result says whether p could be filled in, so a failure must stop the test before p is
    // read.
    ASSERT_TRUE(d.convertToGL(Vec2(c.frame.width / 2, c.frame.height / 2), p));
    EXPECT_NEAR(p.x, 384, 0.01);
    EXPECT_NEAR(p.y, 512, 0.01);
    ASSERT_TRUE(d.convertToGL(r.origin, p));
    EXPECT_NEAR(p.x, 0, 0.01);
    EXPECT_NEAR(p.y, 1024, 0.01);
    // The way back, at the opposite corner: canvas y goes up and pixel y goes down, so (768, 0) is
    // the lower-right corner of the pixel rectangle.
    Vec2 px = d.convertToUI(Vec2(768, 0));
    EXPECT_NEAR(px.x, r.origin.x + r.size.width, 0.01);
    EXPECT_NEAR(px.y, r.origin.y + r.size.height, 0.01);
}

// The scale is the smaller of width / 768 and height / 1024, and the space left over is split
// evenly. For 1024 x 768 it is min(1.333, 0.75) = 0.75, so the canvas is 576 x 768 with (1024 -
// 576) / 2 = 224 pixels on either side.
INSTANTIATE_TEST_SUITE_P(
    Table, ShowAll,
    ::testing::Values(FrameCase{Size(768, 1024), Rect(0, 0, 768, 1024)},
                      FrameCase{Size(1536, 2048), Rect(0, 0, 1536, 2048)},
                      FrameCase{Size(1024, 768), Rect(224, 0, 576, 768)},
                      FrameCase{Size(800, 1400), Rect(0, 166.6667f, 800, 1066.6667f)},
                      FrameCase{Size(320, 240), Rect(70, 0, 180, 240)}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EngineTest, AZeroSizedFrameDrawsNothingAndConvertsNoTouch) {
    start(Size(0, 0));
    Layer* root = runScene();
    // Gives the scene something to draw, so that an empty draw list is due to the frame size.
    root->addChild(plainSprite("s"));
    frames(2);
    EXPECT_TRUE(renderer->draws.empty());
    Vec2 p;
    // A canvas scaled to nothing has no inverse, so the conversion must report failure instead of
    // dividing by zero.
    EXPECT_FALSE(Director::instance().convertToGL(Vec2(10, 10), p));
}

TEST_F(EngineTest, AMissingOrCorruptImageGivesAnEmptySpriteAndOneTraceLine) {
    std::string dir = testing::TempDir() + "splishmoor-missing";
    std::string corrupt = dir + "/corrupt.png";
    // Has to come first, because an ofstream does not create missing directories.
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // sprite is loaded.
    std::ofstream(corrupt) << "not a png";
    FileUtils::setSearchPaths({dir});

    Layer* root = runScene();
    // Drops the lines traced while the scene was set up, so the count below covers the loads
    // alone.
    Trace::clearCaptured();
    // The second round asks for the same two names again: four loads, but still two trace lines.
    for (int i = 0; i < 2; ++i) {
        Sprite* missing = Sprite::create("nowhere.png");
        Sprite* broken = Sprite::create("corrupt.png");
        // A failed load still yields a sprite, just without a texture, so it can be added to the
        // tree like the others.
        ASSERT_NE(missing, nullptr);
        ASSERT_NE(broken, nullptr);
        EXPECT_EQ(missing->getTexture(), nullptr);
        EXPECT_EQ(broken->getTexture(), nullptr);
        root->addChild(missing);
        root->addChild(broken);
    }
    frames(1);
    int missingLines = 0;
    for (const auto& line : Trace::captured())
        if (line.find(R"("ev":"asset-missing")") != std::string::npos) ++missingLines;
    EXPECT_EQ(missingLines, 2) << "once per file";
    EXPECT_TRUE(renderer->draws.empty());
}

}  // namespace
