// The node wrappers and value classes: what a scene builds through them and
// the places where they can go wrong (truncation, hidden state, positions,
// layouts, frame animations, failures answered with null).
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/render/texture_cache.h"
#include "game/toolkit/mox_button.h"
#include "game/toolkit/mox_image.h"
#include "game/toolkit/mox_layer.h"
#include "game/toolkit/mox_particle.h"
#include "game/toolkit/mox_values.h"
#include "toolkit_fixture.h"

using namespace stage;

namespace {

// Shared by all the wrapper tests. They build nodes under the fixture's layer, run whole frames
// with frames(), and then look at the node itself, the recorded draws or the list of failed
// assertions. Since the draws belong to the last frame, a change shows up in drawsOf() once
// another frame has run.
class MoxWrapperTest : public toolkittest::ToolkitTest {
protected:
    // How many quads of the texture the last frame drew.
    int drawsOf(const std::string& file) const {
        int n = 0;
        // The match is by substring, so a name that is part of a longer one counts both. Tests
        // that tell pictures apart this way need names that do not contain each other.
        for (const auto& d : renderer->draws)
            if (d.texture.find(file) != std::string::npos) ++n;
        return n;
    }
};

// Target for menu callbacks. It notes the tag of the sender for each call, so a test can check
// both which item fired and how often.
class Clicks : public Ref {
public:
    std::vector<int> tags;
    // The cast is unchecked, so this may only be wired to senders that are Nodes. The tag is read
    // when the call comes, so a tag given after the item was made still counts.
    void clicked(Ref* sender) { tags.push_back(static_cast<Node*>(sender)->getTag()); }
};

// --- images --------------------------------------------------------------------------

TEST_F(MoxWrapperTest, ImageAddPlacesAndAttaches) {
    std::string file = image(30, 20);
    // The three forms differ in what they leave out: without a position the sprite stays at (0,
    // 0), and without a parent it is attached nowhere and the caller has to add it.
    MoxImage* placed = MoxImage::imageAdd(layer, file, 100, 200);
    MoxImage* origin = MoxImage::imageAdd(layer, file);
    MoxImage* loose = MoxImage::imageAdd(file);
    EXPECT_EQ(placed->getParent(), layer);
    EXPECT_EQ(placed->getPosition(), Vec2(100, 200));
    EXPECT_EQ(placed->getZOrder(), 0);
    EXPECT_EQ(placed->getTag(), kInvalidTag);
    EXPECT_EQ(placed->getContentSize(), Size(30, 20));
    EXPECT_EQ(origin->getPosition(), Vec2(0, 0));
    EXPECT_EQ(loose->getParent(), nullptr);
    EXPECT_STREQ(placed->kind(), "Sprite");
    // A missing file still gives a sprite, without texture.
    MoxImage* missing = MoxImage::imageAdd(layer, "no-such.png", 5, 5);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getTexture(), nullptr);
}

// One alpha given as a float, and the number that must be read back from the sprite, the button's
// normal image and the menu.
struct AlphaCase {
    float value;
    float expected;
};

class MoxAlpha : public MoxWrapperTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(MoxAlpha, KeepsTheIntegerPartsLowByte) {
    const AlphaCase& c = GetParam();
    MoxImage* img = MoxImage::imageAdd(layer, image(10, 10), 50, 50);
    img->applyAlpha(c.value);
    EXPECT_EQ(img->fetchAlpha(), c.expected) << c.value;

    // The button's images and a whole menu take the same value.
    MoxButtonImage* item = MoxButtonImage::imageAdd(image(10, 10), image(12, 12));
    MoxButton* menu = MoxButton::btnAdd(item, layer, 300, 300);
    // This is checked before the menu gets the same value, so the item itself must have passed the
    // alpha on to its normal image.
    item->applyAlpha(c.value);
    EXPECT_EQ(float(item->getNormalImage()->getOpacity()), c.expected);
    menu->applyAlpha(c.value);
    EXPECT_EQ(menu->fetchAlpha(), c.expected);
}

// The fraction is dropped towards zero first, then the low byte is kept. 300.5 becomes 300, and
// 300 - 256 = 44; 256 wraps to 0; -1.5 becomes -1, whose low byte is 255. -0.5 becomes 0 and not
// 255, which rules out rounding down. Nothing is clamped to 0..255.
INSTANTIATE_TEST_SUITE_P(Table, MoxAlpha,
                         ::testing::Values(AlphaCase{127.9f, 127}, AlphaCase{255.99f, 255}, AlphaCase{0.7f, 0},
                                           AlphaCase{256.f, 0}, AlphaCase{300.5f, 44}, AlphaCase{-1.5f, 255},
                                           AlphaCase{-0.5f, 0}));

// Same rule as for alpha, applied to each channel: 300 gives 44 and -1 gives 255. With floats,
// 12.9 gives 12, 256.5 gives 256 and so 0, and -1.2 gives -1 and so 255. For a button the colour
// must also reach its normal image.
TEST_F(MoxWrapperTest, ColoursKeepTheirLowByte) {
    MoxImage* img = MoxImage::imageAdd(layer, image(10, 10));
    img->applyColor(300, 12, -1);
    EXPECT_EQ(img->getColor(), (Color3B{44, 12, 255}));
    MoxButtonImage* item = MoxButtonImage::imageAdd(image(10, 10), image(12, 12));
    item->applyColor(12.9f, 256.5f, -1.2f);
    EXPECT_EQ(item->getColor(), (Color3B{12, 0, 255}));
    EXPECT_EQ(item->getNormalImage()->getColor(), (Color3B{12, 0, 255}));
}

TEST_F(MoxWrapperTest, HiddenImagesAreNotDrawnAndShowAgain) {
    std::string file = image(16, 16, "hide-me.png");
    MoxImage* img = MoxImage::imageAdd(layer, file, 100, 100);
    // The child's own visibility is never touched here, so its isShown() can change only through
    // its parent.
    MoxImage* child = MoxImage::imageAdd(img, image(10, 10), 0, 0);
    frames(1);
    EXPECT_EQ(drawsOf(file), 1);

    img->applyHidden(true);
    // Hiding does not alter draws already recorded; a new frame has to run before the count can
    // fall to 0.
    frames(1);
    EXPECT_FALSE(img->isVisible());
    EXPECT_TRUE(img->checkHidden());
    EXPECT_FALSE(child->isShown());
    EXPECT_EQ(drawsOf(file), 0);

    img->applyHidden(false);
    frames(1);
    EXPECT_TRUE(img->isVisible());
    EXPECT_TRUE(child->isShown());
    EXPECT_EQ(drawsOf(file), 1);
}

TEST_F(MoxWrapperTest, PropertiesReadBackAsSet) {
    MoxImage* img = MoxImage::imageAdd(layer, image(10, 10));
    img->applyPosition(10, 20);
    // The single-axis setters come after applyPosition with different numbers, so reading 15 and
    // 25 proves that each replaced its own coordinate and left the other alone.
    img->applyPositionX(15);
    img->applyPositionY(25);
    img->applyRotation(30);
    img->applyScale(2);
    // This sets the axes apart. fetchScale() must still answer 2, the value of the uniform call,
    // while getScaleY() answers 3.
    img->applyScaleY(3);
    img->applyFlipX(true);
    img->applyAnchorPoint(0, 1);
    EXPECT_EQ(img->fetchPositionX(), 15);
    EXPECT_EQ(img->fetchPositionY(), 25);
    EXPECT_EQ(img->getRotation(), 30);
    EXPECT_EQ(img->fetchScale(), 2);
    EXPECT_EQ(img->getScaleY(), 3);
    EXPECT_TRUE(img->isFlipX());
    EXPECT_FALSE(img->isFlipY());
    EXPECT_EQ(img->getAnchorPoint(), Vec2(0, 1));
}

TEST_F(MoxWrapperTest, ImageChangeKeepsTheSize) {
    std::string big = image(40, 30);
    MoxImage* img = MoxImage::imageAdd(layer, image(20, 10), 50, 50);
    // Only the texture is swapped. The content size and the texture rectangle stay at 20 by 10, so
    // the sprite shows a 20 by 10 corner of the 40 by 30 picture, neither the whole picture nor a
    // scaled one.
    img->imageChange(big);
    EXPECT_EQ(img->getTexture(), TextureCache::instance().textureForKey(big));
    EXPECT_EQ(img->getContentSize(), Size(20, 10));
    EXPECT_EQ(img->getTextureRect(), Rect(0, 0, 20, 10));
}

TEST_F(MoxWrapperTest, SpriteFramesByNameOrAFailedAssertion) {
    std::string file = image(64, 32);
    // The frame is the right half of the 64 by 32 sheet, so a sprite that ignored the frame's
    // rectangle would be caught by its x of 32.
    SpriteFrameCache::instance().addSpriteFrame(
        SpriteFrame::create(TextureCache::instance().addImage(file), Rect(32, 0, 32, 32)), "eye.png");

    MoxImage* eye = MoxImage::imageAddWithSpriteFrameName("eye.png");
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->getTextureRect(), Rect(32, 0, 32, 32));
    EXPECT_TRUE(failedAsserts().empty());

    // An unknown name is answered with null and one recorded assertion that carries the name. The
    // list was empty just before, so it can be compared whole.
    EXPECT_EQ(MoxImage::imageAddWithSpriteFrameName("nose.png"), nullptr);
    EXPECT_EQ(failedAsserts(), std::vector<std::string>{"Invalid spriteFrameName: nose.png"});
    // This comes after the list was compared, so the test fixes just the null answer here, not
    // whether an assertion is recorded too.
    EXPECT_EQ(MoxImage::imageAddWithSpriteFrame(nullptr), nullptr);
}

// --- buttons and menus ------------------------------------------------------------------

TEST_F(MoxWrapperTest, OneButtonMenuSitsWhereAskedAndFiresOnTap) {
    Clicks clicks;
    MoxButtonImage* item =
        MoxButtonImage::imageAdd(image(60, 40), image(62, 42), &clicks, menu_selector(Clicks::clicked));
    ASSERT_NE(item, nullptr);
    item->applyTag(7);
    MoxButton* menu = MoxButton::btnAdd(item, layer, 100, 200);
    EXPECT_EQ(menu->getParent(), layer);
    EXPECT_EQ(menu->getPosition(), Vec2(100, 200));
    // The item stays at the menu's origin; the position passed to btnAdd goes to the menu alone.
    EXPECT_EQ(item->getPosition(), Vec2(0, 0));
    EXPECT_EQ(item->fetchTag(), 7);

    // The item is centred on the menu's position, so its 60-unit width covers x from 70 to 130. A
    // tap at 100 hits, one at 140 misses.
    tap(100, 200);
    tap(140, 200);  // outside the 60-unit-wide image
    EXPECT_EQ(clicks.tags, std::vector<int>{7});

    item->applyEnabled(false);
    tap(100, 200);
    // Menu and item are both enabled again, so hiding the menu is the one thing left that can stop
    // the next tap. The list still holds a single 7 at the end, which covers the disabled tap and
    // the hidden one together.
    menu->applyEnabled(true);
    item->applyEnabled(true);
    menu->applyHidden(true);
    tap(100, 200);
    EXPECT_EQ(clicks.tags, std::vector<int>{7});
}

TEST_F(MoxWrapperTest, MenusWithoutPositionKeepTheDefaultAndArraysFeedMenus) {
    // Item and layer may be given in either order. Without a position both menus land on (384,
    // 512), the middle of the 768 by 1024 screen.
    MoxButton* a = MoxButton::btnAdd(MoxButtonImage::imageAdd(image(10, 10), image(12, 12)), layer);
    MoxButton* b = MoxButton::btnAdd(layer, MoxButtonImage::imageAdd(image(10, 10), image(12, 12)));
    EXPECT_EQ(a->getPosition(), Vec2(384, 512));
    EXPECT_EQ(b->getPosition(), Vec2(384, 512));
    EXPECT_EQ(b->getParent(), layer);

    MoxButtonImage* first = MoxButtonImage::imageAdd(image(10, 10), image(12, 12));
    MoxButtonImage* second = MoxButtonImage::imageAdd(image(10, 10), image(12, 12));
    // The null ends the argument list and must stay last. The string in the middle is no menu
    // item, and btnAddWithArray has to skip it while keeping the order of the other two.
    MoxArray* items = MoxArray::setObjects(first, MoxString::string("not an item"), second, nullptr);
    MoxButton* menu = MoxButton::btnAddWithArray(items);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), nullptr);
    EXPECT_EQ(menu->getChildren(), (std::vector<Node*>{first, second}));
}

TEST_F(MoxWrapperTest, ButtonImagesSwapAndShowTheDisabledImage) {
    // The names are fixed, and none is part of another, so drawsOf() can tell which of the item's
    // images was drawn.
    std::string normal = image(20, 20, "btn-normal.png"), pressed = image(20, 20, "btn-pressed.png"),
                off = image(20, 20, "btn-off.png");
    EXPECT_EQ(MoxButtonImage::imageAdd("", pressed, off), nullptr);
    MoxButtonImage* item = MoxButtonImage::imageAdd(normal, pressed, off);
    ASSERT_NE(item, nullptr);
    MoxButton::btnAdd(item, layer, 200, 200);
    frames(1);
    EXPECT_EQ(drawsOf("btn-normal.png"), 1);
    // The disabled image replaces the normal one rather than being drawn over it, hence the count
    // of 0 next to the count of 1.
    item->applyEnabled(false);
    frames(1);
    EXPECT_EQ(drawsOf("btn-normal.png"), 0);
    EXPECT_EQ(drawsOf("btn-off.png"), 1);
    // Without this the item would go on drawing its disabled image, and the new normal image would
    // not show up in the draws below.
    item->applyEnabled(true);

    std::string other = image(20, 20, "btn-other.png");
    item->changeNormalImage(other);
    item->changeSelectedImage(normal);
    EXPECT_EQ(item->getNormalImage()->describeFile(), other);
    EXPECT_EQ(item->getSelectedImage()->describeFile(), normal);
    frames(1);
    EXPECT_EQ(drawsOf("btn-other.png"), 1);
}

// One menu layout. sizes and scales run in parallel, one entry per item, and expected follows the
// same order.
struct LayoutCase {
    const char* name;
    bool row;
    std::vector<Size> sizes;
    std::vector<float> scales;
    float padding;  // < 0: the variant without argument
    std::vector<float> expected;  // centre x (row) or y (column) of each item
};

// GoogleTest finds this by argument type and prints the case's name in failure messages instead of
// its raw bytes. It has to stay in the same namespace as LayoutCase.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class MoxLayout : public MoxWrapperTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MoxLayout, PlacesTheItemsCentres) {
    const LayoutCase& c = GetParam();
    MoxArray* items = MoxArray::create();
    for (size_t i = 0; i < c.sizes.size(); ++i) {
        // The sizes are cut to whole units for the picture files, so fractional sizes in the table
        // would not match their expected centres.
        int w = int(c.sizes[i].width), h = int(c.sizes[i].height);
        MoxButtonImage* item = MoxButtonImage::imageAdd(image(w, h), image(w, h));
        item->applyScale(c.scales[i]);
        items->setObject(item);
    }
    MoxButton* menu = MoxButton::btnAddWithArray(items);
    // A negative padding picks the call without argument, so the table cannot express a real
    // negative padding.
    if (c.row)
        c.padding < 0 ? menu->alignItemsHorizontally() : menu->alignItemsHorizontallyWithPadding(c.padding);
    else
        c.padding < 0 ? menu->alignItemsVertically() : menu->alignItemsVerticallyWithPadding(c.padding);
    // Sorted by axis so that rows and columns share the checks: positions along the layout must
    // match the table, and those across it must all be 0.
    std::vector<float> along, across;
    for (Node* n : menu->getChildren()) {
        along.push_back(c.row ? n->getPositionX() : n->getPositionY());
        across.push_back(c.row ? n->getPositionY() : n->getPositionX());
    }
    // Compared exactly, without tolerance. This works because the expected centres are whole or
    // half units, which a float holds exactly.
    EXPECT_EQ(along, c.expected);
    EXPECT_EQ(across, std::vector<float>(c.sizes.size(), 0.f));
}

// The scaled sizes plus the gaps are centred on 0. Three items of 100 with padding 5 take 310,
// start at -155 and have centres -105, 0 and 105. The default padding is 5: 100 + 5 + 50 = 155
// starts at -77.5, giving -27.5 and 52.5. Columns run downwards: 40 + 10 + 60 = 110 starts at 55,
// giving 35 and -25. Scaling counts: heights 40 and 20 with padding 5 give 12.5 and -22.5. Tests
// are named by index because GoogleTest allows no spaces or commas in names.
INSTANTIATE_TEST_SUITE_P(
    Table, MoxLayout,
    ::testing::Values(
        LayoutCase{"row of three 100 wide, padding 5", true, {{100, 20}, {100, 20}, {100, 20}}, {1, 1, 1}, 5,
                   {-105, 0, 105}},
        LayoutCase{"row, default padding, mixed widths", true, {{100, 20}, {50, 20}}, {1, 1}, -1, {-27.5f, 52.5f}},
        LayoutCase{"row counts the x-scale", true, {{100, 20}, {50, 20}}, {1, 2}, 0, {-50, 50}},
        LayoutCase{"column from the top down, padding 10", false, {{20, 40}, {20, 60}}, {1, 1}, 10, {35, -25}},
        LayoutCase{"column, default padding, y-scale", false, {{20, 40}, {20, 40}}, {1, 0.5f}, -1, {12.5f, -22.5f}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// --- layers ------------------------------------------------------------------------------

TEST_F(MoxWrapperTest, LayersColourSizeAndCarryTheirChildren) {
    // The numbers are red, green, blue and alpha, then width and height. Leaving out the size
    // gives a layer as large as the screen, as the next one shows.
    MoxLayer* panel = MoxLayer::layerAdd(layer, 10, 20, 30, 128, 300, 200);
    EXPECT_EQ(panel->getParent(), layer);
    EXPECT_EQ(panel->getPosition(), Vec2(0, 0));
    EXPECT_EQ(panel->getContentSize(), Size(300, 200));
    EXPECT_EQ(panel->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(panel->getOpacity(), 128);

    MoxLayer* screen = MoxLayer::layerAdd(layer, 0, 0, 255, 255);
    EXPECT_EQ(screen->getContentSize(), Size(768, 1024));
    screen->applyContentSize(10, 10);
    EXPECT_EQ(screen->getContentSize(), Size(10, 10));

    MoxLayer* plain = MoxLayer::layerAdd(layer);
    EXPECT_EQ(plain->getContentSize(), Size(768, 1024));
    EXPECT_FALSE(plain->checkTouchEnabled());

    MoxImage* img = MoxImage::imageAdd(panel, image(10, 10), 50, 60);
    // Moved after the child was added, so the child must follow: 100 + 50 and 100 + 60 give (150,
    // 160). The panel's position is thus its corner, not its centre, and the conversion to node
    // space must lead back to (50, 60).
    panel->applyPosition(100, 100);
    EXPECT_EQ(img->convertToWorldSpaceAR(Vec2()), Vec2(150, 160));
    EXPECT_EQ(panel->MoxconvertToNodeSpace(Vec2(150, 160)), Vec2(50, 60));
    EXPECT_EQ(panel->fetchPositionX(), 100);

    // The plain layer draws nothing of its own.
    screen->applyHidden(true);
    // Hiding the panel takes its image with it, and the other coloured layer is hidden too. Any
    // draw left would have to come from the plain layer, which is still visible.
    panel->applyHidden(true);
    frames(1);
    EXPECT_TRUE(renderer->draws.empty());
}

// --- particles --------------------------------------------------------------------------

TEST_F(MoxWrapperTest, ParticlesArePlacedAndChangeOnlyLogs) {
    MoxParticle* p = MoxParticle::particleAdd(layer, "no-such.plist", 384, 512);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getParent(), layer);
    EXPECT_EQ(p->fetchPositionX(), 384);
    EXPECT_EQ(p->fetchPositionY(), 512);
    EXPECT_EQ(p->describeFile(), "no-such.plist");
    // Each call must record its own assertion, even with the same name twice, and the particle
    // keeps the file it was made with.
    p->particleChange("other.plist");
    p->particleChange("other.plist");
    EXPECT_EQ(p->describeFile(), "no-such.plist");
    EXPECT_EQ(failedAsserts(), std::vector<std::string>(2, "MoxParticle: particle change not implemented."));
}

// --- values -------------------------------------------------------------------------------

TEST_F(MoxWrapperTest, StringsFormatAndChange) {
    MoxString* s = MoxString::stringWithFormat("rhn_eye-%d_select_screen.png", 3);
    EXPECT_STREQ(s->fetchstring(), "rhn_eye-3_select_screen.png");
    s->applystring("other");
    EXPECT_STREQ(s->fetchstring(), "other");
    EXPECT_STREQ(MoxString::string("copy")->fetchstring(), "copy");
}

TEST_F(MoxWrapperTest, ArraysRetainAndAnswerOutOfRangeWithNull) {
    MoxString* a = MoxString::string("a");
    MoxString* b = MoxString::string("b");
    // The null ends the list, so the string behind it is not stored and the count is 2.
    MoxArray* array = MoxArray::setObjects(a, b, nullptr, MoxString::string("after the end"));
    // Running a frame drops objects that nobody holds. The array needs this reference to survive
    // it, and the release at the end pays it back.
    array->retain();
    frames(1);  // the strings' own references are gone: the array keeps them
    ASSERT_EQ(array->fetchObjectCount(), 2u);
    EXPECT_STREQ(static_cast<MoxString*>(array->fetchObject(1))->fetchstring(), "b");
    // With 2 objects the last valid index is 1. Both the index just past the end and the largest
    // unsigned one, which is what -1 turns into, must give null and record one assertion each.
    EXPECT_EQ(array->fetchObject(2), nullptr);
    EXPECT_EQ(array->fetchObject(0xFFFFFFFFu), nullptr);
    EXPECT_EQ(failedAsserts().size(), 2u);
    EXPECT_EQ(failedAsserts()[0], "MoxArray: index 2 out of range (2 objects)");
    array->setObject(MoxString::string("c"));
    EXPECT_EQ(array->fetchObjectCount(), 3u);
    array->release();
}

TEST_F(MoxWrapperTest, FrameAnimationLastsDelayPerFrameAndEndsOnTheLastFrame) {
    MoxArray* names = MoxArray::create();
    // Picture 1 comes twice on purpose: a repeated name must count as a frame of its own, so four
    // names at 0.1 s each last 0.4 s.
    for (int i : {1, 2, 3, 1}) {
        MoxString* name = MoxString::stringWithFormat("eye-%d.png", i);
        image(8, 8, name->fetchstring());
        names->setObject(name);
    }
    Animate* blink = MoxFrameAnimation::applyFrame(0.1f, names);
    ASSERT_NE(blink, nullptr);
    EXPECT_FLOAT_EQ(blink->getDuration(), 0.4f);
    EXPECT_EQ(blink->getAnimation()->frames().size(), 4u);

    // It starts on a picture that is not in the animation, so ending on eye-1.png shows that the
    // last frame stays and the first picture is not put back.
    MoxImage* eye = MoxImage::imageAdd(layer, image(8, 8, "eye-open.png"), 100, 100);
    eye->applyAction(blink);
    frames(15);  // 0.25 s: the third frame
    EXPECT_EQ(eye->describeFile(), "eye-3.png");
    // Another 0.25 s makes 0.5 s in all, past the 0.4 s duration, so the action must have ended
    // and been removed.
    frames(15);
    EXPECT_EQ(eye->numberOfRunningActions(), 0u);
    EXPECT_EQ(eye->describeFile(), "eye-1.png");
}

TEST_F(MoxWrapperTest, TheTextureCacheCanBeEmptied) {
    std::string a = image(10, 10), b = image(12, 12);
    TextureCache::instance().addImage(a);
    TextureCache::instance().addImage(b);
    // Drops the one named texture; the second one is there to show that the others stay.
    MoxMemoryManagement::releaseImageCatchForName(a);
    EXPECT_EQ(TextureCache::instance().textureForKey(a), nullptr);
    EXPECT_NE(TextureCache::instance().textureForKey(b), nullptr);
    MoxMemoryManagement::fetchImageCatchMemory();
    // The memory figure is reported through the log, so the newest log line is what can be
    // checked.
    EXPECT_NE(log.back().find("TextureCache"), std::string::npos);
    MoxMemoryManagement::releaseAllImageCatch();
    EXPECT_EQ(TextureCache::instance().count(), 0u);
}

}  // namespace
