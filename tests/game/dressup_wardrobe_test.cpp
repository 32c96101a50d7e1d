// Dressing up: putting an item on, replacing it and taking it off in every
// category for both characters; the flight and the two shows; the restore
// at entry; the Elephant's two shoe pieces; and a show that must not pick
// up another category's item.
#include <cstdio>
#include <string>
#include <tuple>

#include "dressup_fixture.h"
#include "game/app/design_space.h"

using namespace dressuptest;
using stage::Vec2;

namespace {

std::string file(const char* pattern, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

// The worn files and places of each category, by character.
struct CategoryCase {
    int character;
    Category category;
    std::vector<const char*> patterns;  // one per piece
    std::vector<Vec2> wornAt;
    std::vector<Vec2> restoredAt;
    const char* sparkle;
    Vec2 sparkleAt;
    float flight, showDelay, showInterval;
};

std::string caseName(const CategoryCase& c) {
    return std::string(c.character == 1 ? "Rhino" : "Elephant") + categoryName(c.category);
}
void PrintTo(const CategoryCase& c, std::ostream* os) { *os << caseName(c); }

const CategoryCase kCases[] = {
    {1, Category::ClipArt, {"Clip-Arts_%d.png"}, {{405, 445}}, {{405, 445}}, "Clip_Art.plist", {400, 490}, 0.2f,
     0.2f, 0.2f},
    {1, Category::Goggles, {"Goggles_%d.png"}, {{368, 715}}, {{363, 715}}, "Goggle_wear.plist", {370, 720}, 0.3f,
     0.3f, 0.3f},
    {1, Category::Hat, {"Hat_%d.png"}, {{345, 825}}, {{345, 830}}, "Hat_wear.plist", {350, 840}, 0.3f, 0.3f, 0.3f},
    {1, Category::Shoes, {"Shoes_%d.png"}, {{398, 210}}, {{398, 210}}, "Shoes_wear.plist", {400, 220}, 0.2f, 0.2f,
     0.2f},
    {1, Category::Dress, {"Dress-%d.png"}, {{394, 410}}, {{392, 405}}, "Dress_wear.plist", {400, 420}, 0.3f, 0.3f,
     0.1f},
    {2, Category::ClipArt, {"Elp_Clip-Arts_%d.png"}, {{380, 450}}, {{380, 450}}, "Clip_Art.plist", {370, 490}, 0.2f,
     0.2f, 0.2f},
    {2, Category::Goggles, {"Elp_Goggles_%d.png"}, {{385, 620}}, {{385, 620}}, "Goggle_wear.plist", {385, 630}, 0.3f,
     0.3f, 0.3f},
    {2, Category::Hat, {"Elp_Hat_%d.png"}, {{385, 715}}, {{385, 715}}, "Hat_wear.plist", {388, 750}, 0.3f, 0.3f, 0.3f},
    {2,
     Category::Shoes,
     {"Elp_Back-Shoes_%d.png", "Elp_Front-Shoes_%d.png"},
     {{400, 230}, {378, 200}},
     {{400, 230}, {378, 200}},
     "Shoes_wear.plist",
     {400, 220},
     0.2f,
     0.2f,
     0.2f},
    {2, Category::Dress, {"Elp_Dress_%d.png"}, {{383, 435}}, {{383, 435}}, "Dress_wear.plist", {430, 445}, 0.3f, 0.3f,
     0.1f},
};

class Wardrobe : public DressUpTest, public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(Wardrobe, PutsOnReplacesAndTakesOff) {
    const CategoryCase& c = GetParam();
    open(c.character);
    splishmoor::WardrobeSlot slot = splishmoor::wardrobeSlot(c.character, c.category);
    openList(c.category);
    clearTrace();

    tapItem(c.category, 4);
    EXPECT_EQ(scene->pickedItem, 4);
    EXPECT_EQ(scene->of(c.category).currentItem, 4);
    EXPECT_EQ(slot.item(), 4);
    EXPECT_TRUE(slot.isWorn());
    EXPECT_EQ(effects(), std::vector<std::string>{"play Object Select.m4a"});
    seconds(c.showDelay + 0.05);
    for (size_t k = 0; k < c.patterns.size(); ++k) {
        EXPECT_TRUE(wornShown(c.category, k));
        EXPECT_EQ(wornFile(c.category, k), file(c.patterns[k], 4));
        EXPECT_EQ(wornAt(c.category, k), c.wornAt[k]);
    }
    ASSERT_EQ(systems(c.sparkle).size(), 1u);
    EXPECT_EQ(systems(c.sparkle)[0]->getPosition(), c.sparkleAt);
    seconds(c.showInterval);
    EXPECT_EQ(systems(c.sparkle).size(), 2u) << "the show runs twice";

    // Another item replaces it.
    tapItem(c.category, 6);
    EXPECT_EQ(slot.item(), 6);
    seconds(c.showDelay + c.showInterval + 0.05);
    for (size_t k = 0; k < c.patterns.size(); ++k) EXPECT_EQ(wornFile(c.category, k), file(c.patterns[k], 6));
    EXPECT_EQ(systems(c.sparkle).size(), 4u);

    // Its own thumbnail again takes it off, before a show is due.
    tapItem(c.category, 3);
    tapItem(c.category, 3);
    EXPECT_EQ(slot.item(), 0);
    EXPECT_FALSE(slot.isWorn());
    EXPECT_EQ(scene->of(c.category).currentItem, 0);
    seconds(1);
    for (size_t k = 0; k < c.patterns.size(); ++k) EXPECT_FALSE(wornShown(c.category, k)) << "no show is left";
    EXPECT_EQ(systems(c.sparkle).size(), 4u);
    // Nothing of the other categories, nor of the other character, changed.
    for (int who : {1, 2})
        for (Category other : splishmoor::kWardrobeCategories) {
            if (who == c.character && other == c.category) continue;
            EXPECT_FALSE(splishmoor::wardrobeSlot(who, other).isWorn()) << who << " " << categoryName(other);
        }
}

TEST_P(Wardrobe, RestoresWhatIsWornAtOnceWithoutFlightSparkleOrSound) {
    const CategoryCase& c = GetParam();
    splishmoor::wardrobeSlot(c.character, c.category).putOn(7);
    open(c.character, false);
    for (size_t k = 0; k < c.patterns.size(); ++k) {
        EXPECT_TRUE(wornShown(c.category, k));
        EXPECT_EQ(wornFile(c.category, k), file(c.patterns[k], 7));
        EXPECT_EQ(wornAt(c.category, k), c.restoredAt[k]);
        EXPECT_EQ(flyer(c.category, k)->getPosition(), dressup::kParked);
    }
    EXPECT_TRUE(systems(c.sparkle).empty());
    EXPECT_EQ(effects(), std::vector<std::string>{"stopAll"});
    // The visit starts with nothing put on: the restored item's thumbnail
    // puts it on again (with its flight), and only a second tap takes it off.
    seconds(1.1);
    openList(c.category);
    tapItem(c.category, 7);
    EXPECT_TRUE(splishmoor::wardrobeSlot(c.character, c.category).isWorn());
    EXPECT_NE(flyer(c.category)->getPosition(), dressup::kParked);
    tapItem(c.category, 7);
    EXPECT_FALSE(splishmoor::wardrobeSlot(c.character, c.category).isWorn());
    EXPECT_FALSE(wornShown(c.category));
}

TEST_P(Wardrobe, AnUnwornCategoryWaitsOutOfSight) {
    const CategoryCase& c = GetParam();
    // Taken off by navigation: the number stays, the flag does not.
    splishmoor::wardrobeSlot(c.character, c.category).putOn(7);
    splishmoor::takeOffOutfit(c.character);
    open(c.character, false);
    for (size_t k = 0; k < c.patterns.size(); ++k) {
        EXPECT_EQ(wornAt(c.category, k), dressup::kParked);
        EXPECT_EQ(wornFile(c.category, k), file(c.patterns[k], c.category == Category::ClipArt ? 15 : 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Wardrobe, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return caseName(info.param); });

// --- the flight -------------------------------------------------------------------------

TEST_F(DressUpTest, AHatFliesFromTheFingerAndGrows) {
    open(1);
    openList(Category::Hat);
    Vec2 p = thumbnailAt(Category::Hat, 4);
    tap(p.x + 5, p.y + 3);
    float u = splishmoor::uniformDesignScale();
    MoxImage* f = flyer(Category::Hat);
    EXPECT_EQ(f->describeFile(), "Hat_4.png");
    // It started at the tap at 0.6 and has flown one frame of 0.3 s.
    Vec2 start{p.x + 5, p.y + 3}, to{345, 825};
    Vec2 oneFrame = start + (to - start) * (1.f / 18);
    EXPECT_NEAR(f->getPositionX(), oneFrame.x, 0.5f);
    EXPECT_NEAR(f->getPositionY(), oneFrame.y, 0.5f);
    EXPECT_NEAR(f->getScale(), 0.6f * u + (1.01f - 0.6f) * u / 18, 0.002f);
    seconds(0.25);
    EXPECT_GT(f->getPositionY(), 700);
    // Landed, it waits out of sight at its park x, grown.
    seconds(0.1);
    EXPECT_EQ(f->getPosition(), Vec2(405, 2500000));
    EXPECT_FLOAT_EQ(f->getScale(), 1.01f * u);
}

TEST_F(DressUpTest, TheDressFliesAtTheDesignScaleOfEachAxis) {
    open(1);
    openList(Category::Dress);
    Vec2 d = splishmoor::designScale();
    tapItem(Category::Dress, 2);
    MoxImage* f = flyer(Category::Dress);
    EXPECT_NEAR(f->getScaleX(), 0.2f * d.x + 0.81f * d.x / 18, 0.002f);
    seconds(0.4);
    EXPECT_FLOAT_EQ(f->getScaleX(), 1.01f * d.x);
    EXPECT_FLOAT_EQ(f->getScaleY(), 1.01f * d.y);
    EXPECT_EQ(f->getPosition(), Vec2(392, 2500000));
}

TEST_F(DressUpTest, NewShoesMakeTheCharacterHopAtEachShow) {
    for (int who : {1, 2}) {
        open(who);
        openList(Category::Shoes);
        tapItem(Category::Shoes, 2);
        MoxLayer* character = scene->characterLayer;
        float highest = 0;
        int hops = 0;
        bool up = false;
        for (int i = 0; i < 48; ++i) {
            frames(1);
            float y = character->getPositionY();
            highest = std::max(highest, y);
            if (y > 40 && !up) ++hops;
            up = y > 40;
        }
        EXPECT_NEAR(highest, 50, 3) << who;
        EXPECT_EQ(hops, 2) << who;
        EXPECT_EQ(character->getPosition(), Vec2(0, 0)) << who;
    }
}

TEST_F(DressUpTest, TheElephantsShoesComeInTwoPiecesUnderItsBody) {
    elp_shoes = 5;
    elp_shoes_worn = 1;
    open(2, false);
    // Back leg, back shoe, front leg, front shoe, body: each shoe just after its leg.
    const auto& kids = scene->bodyLayer->getChildren();
    auto indexOf = [&](const std::string& f) {
        for (size_t i = 0; i < kids.size(); ++i)
            if (kids[i]->describeFile() == f) return int(i);
        return -1;
    };
    EXPECT_LT(indexOf("Elp_Back-Lag.png"), indexOf("Elp_Back-Shoes_5.png"));
    EXPECT_LT(indexOf("Elp_Back-Shoes_5.png"), indexOf("Elp_Front-Lag.png"));
    EXPECT_LT(indexOf("Elp_Front-Lag.png"), indexOf("Elp_Front-Shoes_5.png"));
    EXPECT_LT(indexOf("Elp_Front-Shoes_5.png"), indexOf("Body_dressup.png"));
    // Both flyers start at the finger and land on their own places.
    seconds(1.1);
    openList(Category::Shoes);
    Vec2 p = thumbnailAt(Category::Shoes, 2);
    tap(p.x, p.y);
    EXPECT_EQ(flyer(Category::Shoes, 0)->describeFile(), "Elp_Back-Shoes_2.png");
    EXPECT_EQ(flyer(Category::Shoes, 1)->describeFile(), "Elp_Front-Shoes_2.png");
    seconds(0.25);
    EXPECT_EQ(flyer(Category::Shoes, 0)->getPosition(), Vec2(400, 2500000));
    EXPECT_EQ(flyer(Category::Shoes, 1)->getPosition(), Vec2(385, 2500000));
    EXPECT_EQ(wornAt(Category::Shoes, 0), Vec2(400, 230));
    EXPECT_EQ(wornAt(Category::Shoes, 1), Vec2(378, 200));
    EXPECT_EQ(systems("Shoes_wear.plist").size(), 1u) << "one sparkle for the pair";
}

// --- a pending show -----------------------------------------------------------------------

TEST_F(DressUpTest, APendingShowPutsOnItsOwnCategorysItem) {
    for (int who : {1, 2}) {
        open(who);
        openList(Category::Hat);
        tapItem(Category::Hat, 4);
        closeList();
        // Glasses picked while the hat is still flying: the hat shows hat 4.
        openList(Category::Goggles);
        tapItem(Category::Goggles, 2);
        seconds(0.7);
        EXPECT_EQ(wornFile(Category::Hat), who == 1 ? "Hat_4.png" : "Elp_Hat_4.png");
        EXPECT_EQ(wornFile(Category::Goggles), who == 1 ? "Goggles_2.png" : "Elp_Goggles_2.png");
    }
}

TEST_F(DressUpTest, ASecondPickRestartsTheFlyerButKeepsTheShowsTimes) {
    open(1);
    openList(Category::Hat);
    tapItem(Category::Hat, 4);
    seconds(0.1);
    Vec2 p = thumbnailAt(Category::Hat, 6);
    tap(p.x, p.y);
    EXPECT_LT(flyer(Category::Hat)->getPositionY(), 200) << "the flyer starts again at the finger";
    // The shows come 0.3 s and 0.6 s after the first pick, with the newest hat.
    seconds(0.2);
    EXPECT_EQ(systems("Hat_wear.plist").size(), 1u);
    EXPECT_EQ(wornFile(Category::Hat), "Hat_6.png");
    seconds(0.3);
    EXPECT_EQ(systems("Hat_wear.plist").size(), 2u);
    seconds(0.5);
    EXPECT_EQ(systems("Hat_wear.plist").size(), 2u);
}

}  // namespace

namespace {

// --- the character at rest --------------------------------------------------------------

TEST_F(DressUpTest, TheCharacterBreathesSwaysAndBlinksItsOwnWay) {
    for (int who : {1, 2}) {
        open(who, false);
        EXPECT_EQ(scene->bodyLayer->getAnchorPoint(), Vec2(0.5f, 0.5f)) << "breathes about its middle";
        EXPECT_EQ(scene->headLayer->getAnchorPoint(), Vec2(0, 0)) << "sways about its corner";
        seconds(0.5);
        EXPECT_GT(scene->bodyLayer->getScaleX(), 1.f);
        EXPECT_GT(scene->headLayer->getRotation(), 0.f);
        MoxImage* lids = scene->rig.lids();
        // The Rhino's lids blink by themselves every 3 s; the Elephant's
        // by eye_animation, 5 s after the start and every 5 s.
        EXPECT_EQ(lids->numberOfRunningActions(), who == 1 ? 1u : 0u) << who;
        EXPECT_EQ(scene->isScheduled(schedule_selector(DressUpScene::eye_animation)), who == 2) << who;
        if (who == 2) {
            // 31 frames so far; the first blink comes at 300 (5 s).
            int first = 0;
            for (int f = 32; f <= 320 && !first; ++f) {
                frames(1);
                if (lids->numberOfRunningActions() > 0) first = f;
            }
            EXPECT_NEAR(first, 300, 2) << "the first blink at 5 s";
        }
    }
}

}  // namespace
