// The wardrobe shelf: the strip's slide-in and snaps, the icons that open
// the lists, Close, the touch band, the Elephant's stricter icon taps, and
// the mends: a stale icon opens nothing, a list that could not be made is
// left out.
#include <string>

#include "dressup_fixture.h"
#include "game/screens/screen_kit.h"

using namespace dressuptest;
using dressup::Page;
using stage::Vec2;

namespace {

float stripX(DressUpScene* s) { return s->shelfStrip->getPositionX(); }

// A category whose list is null counts as not shown; the null test has to come first, because a
// scene can run without one of its lists.
bool listShown(DressUpScene* s, Category c) { return s->list(c) && s->list(c)->fetchMenu()->isVisible(); }

int listsShown(DressUpScene* s) {
    int n = 0;
    for (Category c : splishmoor::kWardrobeCategories) n += listShown(s, c);
    return n;
}

// --- the strip ------------------------------------------------------------------------

TEST_F(DressUpTest, TheStripSlidesInFromTheLeft) {
    open(1, false);
    // One frame has already run. The strip covers its 768 in one second, so a frame at 60 a second
    // moves it 12.8, from -768 to -755.2.
    EXPECT_NEAR(stripX(scene), -768 + 768.f / 60, 0.01f);
    seconds(0.5);
    // Thirty more frames make 31 in all: 31 * 12.8 = 396.8, which puts the strip at -371.2.
    EXPECT_NEAR(stripX(scene), -384 + 768.f / 60, 1);
    seconds(0.6);
    // By now more than the full second has passed, so the strip must stand on 0 exactly, with no
    // tolerance.
    EXPECT_EQ(stripX(scene), 0);
    EXPECT_EQ(scene->panelPage, Page::One);
}

// One drag along the shelf: dx is the finger's whole travel, negative to the left, and restX is
// where the strip must stand after the snap.
struct StripSnapCase {
    const char* name;
    bool fromPageTwo;
    float dx;
    Page page;
    float restX;
};
void PrintTo(const StripSnapCase& c, std::ostream* os) { *os << c.name; }

class Snap : public DressUpTest, public ::testing::WithParamInterface<StripSnapCase> {};

TEST_P(Snap, GoesToTheNearerPage) {
    const StripSnapCase& c = GetParam();
    open(1);
    if (c.fromPageTwo) swipeToPageTwo();
    float startX = c.fromPageTwo ? 400 : 600;
    down(startX, 50);
    for (int i = 1; i <= 8; ++i) move(startX + c.dx * float(i) / 8, 50);
    // Read before the finger lifts, so that the check half way through the snap can tell a moving
    // strip from one that never left this spot.
    float released = stripX(scene);
    up(startX + c.dx, 50);
    // The page changes at the release itself, while the strip still has its way to go.
    EXPECT_EQ(scene->panelPage, c.page);
    // 0.2 s to the page.
    frames(5);
    float mid = stripX(scene);
    // Five of the snap's twelve frames have run, so the strip must be between the two places; a
    // jump straight to the page would fail here. The seven frames below complete the 0.2 s.
    EXPECT_TRUE(mid != released && mid != c.restX) << mid;
    frames(7);
    EXPECT_EQ(stripX(scene), c.restX);
}

// The border is -384, and that value itself belongs to page one. From page two a drag of 400 gives
// -768 + 400 = -368, page one; a drag of 300 gives -468, back to page two. The cases are named by
// index because test names cannot hold the spaces of the descriptions.
INSTANTIATE_TEST_SUITE_P(Table, Snap,
                         ::testing::Values(StripSnapCase{"left 300 stays on page one", false, -300, Page::One, 0},
                                           StripSnapCase{"left 400 goes to page two", false, -400, Page::Two, -768},
                                           StripSnapCase{"exactly half way stays on page one", false, -384, Page::One, 0},
                                           StripSnapCase{"right 400 from page two goes to page one", true, 400, Page::One,
                                                    0},
                                           StripSnapCase{"right 300 from page two stays there", true, 300, Page::Two,
                                                    -768}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(DressUpTest, TouchesAboveTheShelfLeaveTheStripAlone) {
    open(1);
    down(600, 150);
    for (int i = 1; i <= 8; ++i) move(600 - 50.f * i, 150);
    up(200, 150);
    seconds(0.3);
    // A strip that had followed this finger would have gone 400 to the left and snapped to page
    // two.
    EXPECT_EQ(stripX(scene), 0);
    // A drag that began on the shelf follows the finger only while it is low.
    down(600, 50);
    move(500, 50);
    EXPECT_EQ(stripX(scene), -100);
    // Another 100 to the left, but at a height of 300, above the touch band: the strip keeps the
    // -100 it had.
    move(400, 300);
    EXPECT_EQ(stripX(scene), -100);
    up(400, 300);
}

TEST_F(DressUpTest, TouchingTheStripAsItSlidesInStopsItAndTheReleaseSnaps) {
    open(1, false);
    seconds(0.3);
    down(600, 50);
    float held = stripX(scene);
    seconds(0.2);
    // The finger rests without moving, so a slide still running would show up as a changed
    // position.
    EXPECT_EQ(stripX(scene), held);
    up(600, 50);
    seconds(0.3);
    // The expected page is worked out from where the strip was caught, so the test doesn't depend
    // on the exact frame of the touch.
    EXPECT_EQ(stripX(scene), held >= -384 ? 0 : -768);
}

// --- icons, lists and Close --------------------------------------------------------------

TEST_F(DressUpTest, EachIconOpensItsListWithTheCloseButton) {
    for (int who : {1, 2}) {
        open(who);
        for (Category c : splishmoor::kWardrobeCategories) {
            openList(c);
            EXPECT_TRUE(listShown(scene, c)) << categoryName(c);
            EXPECT_EQ(listsShown(scene), 1);
            EXPECT_FALSE(scene->shelfStrip->isVisible());
            EXPECT_EQ(scene->closeMenu->getPosition(), Vec2(700, 200));
            // At its first page.
            seconds(0.05);
            EXPECT_EQ(scene->list(c)->fetchMenu()->getPosition(), scene->list(c)->startPosition());
            closeList();
            EXPECT_EQ(listsShown(scene), 0);
            EXPECT_TRUE(scene->shelfStrip->isVisible());
            // Close is put away by moving it far above the screen, so its position tells whether
            // it is in use.
            EXPECT_EQ(scene->closeMenu->getPositionY(), 200000);
        }
    }
}

TEST_F(DressUpTest, TheListsHoldFifteenThumbnailsInTheirOrder) {
    open(1);
    // first is the item number of the leftmost thumbnail, and y the height of the list's menu.
    struct Row {
        Category c;
        int first;
        float y;
    };
    for (Row r : {Row{Category::ClipArt, 15, 50}, Row{Category::Goggles, 1, 50}, Row{Category::Hat, 1, 60},
                  Row{Category::Shoes, 1, 50}, Row{Category::Dress, 1, 70}}) {
        MoxScroll* l = scene->list(r.c);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->fetchCount(), 15);
        // A thumbnail's tag is 1000 plus its item number: the clip art list begins with 1015, the
        // others with 1001.
        EXPECT_EQ(l->fetchMenu()->getChildren()[0]->getTag(), 1000 + r.first) << categoryName(r.c);
        EXPECT_EQ(l->fetchMenu()->getPositionY(), r.y);
    }
}

TEST_F(DressUpTest, ATouchThatBeganOnAnIconAndEndsOffItOpensNothing) {
    open(1);
    down(650, 65);
    up(650, 300);
    EXPECT_EQ(listsShown(scene), 0);
    EXPECT_EQ(scene->pageOneMode, dressup::PageOneMode::Icons);
}

TEST_F(DressUpTest, CloseBringsBackThePageTheStripStandsOn) {
    open(1);
    openList(Category::Hat);
    swipeHiddenStripToPageTwo();
    EXPECT_EQ(stripX(scene), -768);
    clearTrace();
    closeList();
    // The list was opened from page one, but the strip was moved while hidden; Close goes by where
    // the strip stands now.
    EXPECT_EQ(scene->panelPage, Page::Two);
    EXPECT_EQ(effects(), std::vector<std::string>{"play Object Select.m4a"});
    EXPECT_GT(scene->homeItem->numberOfRunningActions(), 0u) << "the home button pulses";
    // Page two's icons work.
    tap(550, 75);
    EXPECT_TRUE(listShown(scene, Category::Dress));
}

TEST_F(DressUpTest, OnlyTheElephantWaitsForTheStripToRestBeforeAnIconOpens) {
    for (int who : {1, 2}) {
        open(who, false);
        seconds(0.5);
        tap(650, 65);
        EXPECT_EQ(listShown(scene, Category::Hat), who == 1) << who;
        if (who == 1) continue;
        seconds(0.3);
        // Only about 0.8 s have passed, too few for the slide to end by itself. The first tap
        // stopped the strip near -371, right of the border at -384, and its release snapped it to
        // page one.
        EXPECT_EQ(stripX(scene), 0);
        tap(650, 65);
        EXPECT_TRUE(listShown(scene, Category::Hat));
    }
}

// --- the eyes ------------------------------------------------------------------------------

TEST_F(DressUpTest, TheEyesFollowAMovingFingerAnywhereAndRestWhenItLifts) {
    struct Eyes {
        Vec2 left, right;
    };
    for (auto [who, rest] : {std::pair{1, Eyes{{325, 710}, {400, 725}}}, {2, Eyes{{350, 625}, {430, 625}}}}) {
        open(who);
        for (Vec2 finger : {Vec2(600, 500), Vec2(100, 40)}) {
            down(finger.x, finger.y);
            move(finger.x + 20, finger.y);
            Vec2 f{finger.x + 20, finger.y};
            // An eyeball goes 3 % of the way from its rest to the finger. For the Rhino's left eye
            // and a finger at (620, 500) that is 325 + 295 * 0.03 = 333.85 and 710 - 210 * 0.03 =
            // 703.7.
            EXPECT_EQ(scene->rig.leftEyeball()->getPosition(), rest.left + (f - rest.left) * 0.03f) << who;
            EXPECT_EQ(scene->rig.rightEyeball()->getPosition(), rest.right + (f - rest.right) * 0.03f) << who;
            up(f.x, f.y);
            EXPECT_EQ(scene->rig.leftEyeball()->getPosition(), rest.left) << who;
            EXPECT_EQ(scene->rig.rightEyeball()->getPosition(), rest.right) << who;
            seconds(0.3);
        }
    }
}

// --- the mends ------------------------------------------------------------------------------

TEST_F(DressUpTest, AnIconLeftFromTheOtherPageOpensNothing) {
    for (int who : {1, 2}) {
        open(who);
        swipeToPageTwo();
        // Pressed on the shoes icon, the finger swipes back to page one.
        down(250, 40);
        // Ten steps of 45 carry the strip from -768 to -318, past the half way mark, so the
        // release snaps it to page one.
        for (int i = 1; i <= 10; ++i) move(250 + 45.f * i, 40);
        up(700, 40);
        seconds(0.3);
        ASSERT_EQ(scene->panelPage, Page::One);
        // A touch on page one where the shoes icon stands on its own page.
        tap(250, 40);
        EXPECT_EQ(listsShown(scene), 0) << who;
        // Both modes are checked as well as the lists, since a page could leave its icon mode
        // without any list showing.
        EXPECT_EQ(scene->pageOneMode, dressup::PageOneMode::Icons);
        EXPECT_EQ(scene->pageTwoMode, dressup::PageTwoMode::Icons);
    }
}

TEST_F(DressUpTest, NoIconOpensWhileAListIsOpen) {
    open(1);
    openList(Category::Hat);
    // Swiped unseen to page two, then a tap where the shoes icon stands,
    // between two thumbnails.
    swipeHiddenStripToPageTwo();
    ASSERT_EQ(scene->panelPage, Page::Two);
    // Looks for the middle of a gap between two neighbouring thumbnails that also lies over the
    // shoes icon, around x 250. A tap on a thumbnail would pick a hat and prove nothing about the
    // icon. x stays 0 if no gap fits, and the assertion below then stops the test.
    float x = 0;
    for (int k = 1; k < 15 && x == 0; ++k) {
        float l = thumbnailAt(Category::Hat, k).x, r = thumbnailAt(Category::Hat, k + 1).x;
        float g = (l + r) / 2;
        if (g > 190 && g < 310) x = g;
    }
    ASSERT_GT(x, 0);
    tap(x, 40);
    EXPECT_FALSE(listShown(scene, Category::Shoes));
    EXPECT_EQ(scene->pageTwoMode, dressup::PageTwoMode::Icons);
    EXPECT_TRUE(listShown(scene, Category::Hat));
}

// A Rhino's dress-up whose hat list cannot be made.
class HelloWorldWithoutHats : public HelloWorld {
protected:
    // Only the hat list fails; the other categories get their real lists, so the rest of the scene
    // can be tried beside the gap.
    MoxScroll* makeList(Category c, MoxArray* thumbnails, Vec2 origin) override {
        return c == Category::Hat ? nullptr : HelloWorld::makeList(c, thumbnails, origin);
    }
};

TEST_F(DressUpTest, AListThatCouldNotBeMadeIsLeftOut) {
    // The scene is put together by hand here because the layer has to be the subclass above.
    stage::Scene* s = stage::Scene::create();
    s->addChild(splishmoor::createLayer<HelloWorldWithoutHats>());
    show(s);
    adopt();
    seconds(1.1);
    EXPECT_EQ(scene->list(Category::Hat), nullptr);
    // The message names the list by its file pattern, with the %d left unfilled.
    EXPECT_TRUE(logged("dress-up: the list of Hat_Thumb (%d).png could not be made; its icon opens nothing"));
    tap(650, 65);
    // If the mode changed without a list to show, the shelf would be waiting for a Close that
    // belongs to nothing.
    EXPECT_EQ(scene->pageOneMode, dressup::PageOneMode::Icons);
    EXPECT_TRUE(scene->shelfStrip->isVisible());
    // The others open and dress as ever.
    openList(Category::Goggles);
    tapItem(Category::Goggles, 3);
    EXPECT_EQ(goggle, 3);
}

}  // namespace
