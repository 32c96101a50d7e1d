// The bath's touch routing, for both characters: the shelf's swipe,
// snapping and slide-in, the shower's corner, the eye touch, the pouring
// tools' return timers and the loops that end with the scene.
#include "bath_fixture.h"
#include "game/toolkit/mox_sound.h"

using bathtest::BathTest;
using bathtest::Steps;
using Strings = std::vector<std::string>;

namespace {

class BathShelf : public bathtest::BathBoth {};
BATH_FOR_BOTH(BathShelf);

// A release snaps the strip by one page at most; the thresholds depend on
// the direction of the drag.
struct SnapCase {
    int page;
    float dx;
    float endX;
    int endPage;
};

class BathSnapping : public bathtest::BathCases<SnapCase> {};

TEST_P(BathSnapping, SnapsToTheTablePage) {
    const SnapCase& c = kase();
    toPage(c.page);
    ASSERT_EQ(bath->shelfStrip->getPositionX(), -768.f * (c.page - 1));
    // Start where no tool lies on any page.
    float from = c.dx > 0 ? 300 : 520;
    drag({from, 50}, {from + c.dx, 50});
    seconds(0.3);
    EXPECT_EQ(bath->shelfStrip->getPositionX(), c.endX);
    EXPECT_EQ(bath->shelfPage, c.endPage);
    EXPECT_EQ(bath->shelfDrag, bath::ShelfDrag::Idle);
    EXPECT_EQ(bath->toolHeld, false);
}

BATH_CASES_FOR_BOTH(BathSnapping, SnapCase{1, -249, 0, 1}, SnapCase{1, -250, -768, 2}, SnapCase{1, -700, -768, 2},
                    SnapCase{1, 200, 0, 1}, SnapCase{2, 248, -768, 2}, SnapCase{2, 249, 0, 1},
                    SnapCase{2, -251, -768, 2}, SnapCase{2, -252, -1536, 3}, SnapCase{3, 249, -1536, 3},
                    SnapCase{3, 250, -768, 2});

TEST_P(BathShelf, ATapOnTheShelfSnapsBackToItsPage) {
    toPage(2);
    tap(520, 150);
    seconds(0.3);
    EXPECT_EQ(bath->shelfStrip->getPositionX(), -768);
    EXPECT_EQ(bath->shelfPage, 2);
}

TEST_P(BathShelf, ASwipeDropsThePickedTool) {
    down(150, 60);
    ASSERT_EQ(bath->selectedTool, bath::Tool::Soap);
    move(180, 50);
    EXPECT_EQ(bath->selectedTool, bath::Tool::None);
    EXPECT_EQ(bath->toolHeld, true) << "until the touch ends";
    EXPECT_EQ(bath->shelfStrip->getPositionX(), 30);
    move(180, 400);
    EXPECT_EQ(bath->soap->getPosition(), stage::Vec2(150, 60)) << "the strip is between pages: no tool moves";
    up(180, 400);
    seconds(0.3);
    EXPECT_EQ(bath->shelfStrip->getPositionX(), 0);
    EXPECT_EQ(bath->toolHeld, false);
    EXPECT_EQ(visibleLather(), 0);
}

TEST_P(BathShelf, APickedToolFollowsOnlyAboveTheBand) {
    down(150, 60);
    move(155, 90);
    EXPECT_EQ(bath->soap->getPosition(), stage::Vec2(150, 60));
    move(155, 160);
    EXPECT_EQ(bath->soap->getPosition(), stage::Vec2(155, 160));
    up(155, 160);
    EXPECT_EQ(bath->soap->getPosition(), stage::Vec2(150, 60));
}

// The slide-in is stopped by a touch on the strip, and the release snaps it
// by the page 1 rules, one page step at most.
struct SlideCase {
    double after;
    float endX;
    int page;
};

class BathSlideIn : public bathtest::BathCases<SlideCase, false> {};

TEST_P(BathSlideIn, ATouchStopsItAndTheReleaseSnapsByPageOne) {
    const SlideCase& c = kase();
    seconds(c.after);
    float stopped = bath->shelfStrip->getPositionX();
    ASSERT_LT(stopped, 0);
    down(520, 150);
    frames(5);
    EXPECT_EQ(bath->shelfStrip->getPositionX(), stopped) << "stopped where it was";
    up(520, 150);
    seconds(0.3);
    EXPECT_EQ(bath->shelfStrip->getPositionX(), c.endX);
    EXPECT_EQ(bath->shelfPage, c.page);
}

BATH_CASES_FOR_BOTH(BathSlideIn, SlideCase{0.3, -768, 2}, SlideCase{1.0, -768, 2}, SlideCase{1.9, 0, 1});

// The corner of the next button never grabs the shower head.
TEST_P(BathShelf, TheShowerIsGrabbedOutsideTheNextButtonCorner) {
    struct Case {
        float x, y;
        int grabbed;
    };
    for (Case c : {Case{440, 1000, 1}, Case{449, 830, 1}, Case{450, 830, 0}, Case{500, 829, 1}, Case{500, 900, 0},
                   Case{600, 1000, 0}}) {
        down(c.x, c.y);
        EXPECT_EQ(bath->selectedTool, bath::Tool(c.grabbed)) << c.x << ", " << c.y;
        EXPECT_EQ(bath->showerHeld, c.grabbed == 1) << c.x << ", " << c.y;
        up(c.x, c.y);
        EXPECT_EQ(bath->selectedTool, bath::Tool::None);
    }
}

// Touching the eyes shuts them and freezes the scene's own timers (here the
// tub filling) until the finger lifts; the children's actions go on.
TEST_P(BathShelf, TheEyeTouchFreezesTheScenesTimers) {
    tap(157, 212);
    down(380, 580);
    EXPECT_EQ(bath->eyeBlink()->describeFile(), who().lidsShut);
    float scale = bath->bodyLayer->getScaleX();
    seconds(1);
    EXPECT_NE(bath->bodyLayer->getScaleX(), scale) << "breathing goes on";
    seconds(3);
    EXPECT_EQ(bath->tubFilled, 0);
    move(200, 800);
    EXPECT_EQ(bath->eyeBlink()->describeFile(), who().lidsOpen) << "outside the eye area the eyes open";
    move(380, 600);
    EXPECT_EQ(bath->eyeBlink()->describeFile(), who().lidsShut);
    up(380, 600);
    EXPECT_EQ(bath->eyeBlink()->describeFile(), who().lidsOpen);
    seconds(2.8);
    EXPECT_EQ(bath->tubFilled, 0);
    seconds(0.3);
    EXPECT_EQ(bath->tubFilled, 1);
}

// A gesture the platform cancels (a phone call, say) ends like a lifted
// finger: the timers the eye touch froze run again.
TEST_P(BathShelf, ACancelledEyeTouchUnfreezesTheTimers) {
    tap(157, 212);
    down(380, 580);
    seconds(1);
    touch(stage::InputEvent::TouchCancelled, 380, 580);
    EXPECT_EQ(bath->eyeBlink()->describeFile(), who().lidsOpen);
    seconds(3.2);
    EXPECT_EQ(bath->tubFilled, 1);
}

TEST_P(BathShelf, TheEyesFollowTheFingerAndReturnToRest) {
    const bathtest::Who& w = who();
    down(100, 300);
    move(740, 980);
    EXPECT_NEAR(bath->rig.leftEyeball()->getPositionX(), w.leftEyeRest.x + 0.03f * (740 - w.leftEyeRest.x), 1e-3);
    EXPECT_NEAR(bath->rig.rightEyeball()->getPositionY(), w.rightEyeRest.y + 0.03f * (980 - w.rightEyeRest.y), 1e-3);
    up(740, 980);
    EXPECT_EQ(bath->rig.leftEyeball()->getPosition(), w.leftEyeRest);
    EXPECT_EQ(bath->rig.rightEyeball()->getPosition(), w.rightEyeRest);
}

// The pouring tools' return timers put their tool back, but leave a tool
// picked up meanwhile (after a swipe dropped the pouring one) in the hand.
struct ReturnCase {
    const char* name;
    Steps pour;  // ends in the pour pose, 1.1 s later (the pour has fallen)
    Steps swipeBack;
    MoxImage* BathScene::*tool;
    stage::Vec2 home;
};

void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

class BathPourReturn : public bathtest::BathCases<ReturnCase> {};

TEST_P(BathPourReturn, KeepsAToolPickedMeanwhile) {
    const ReturnCase& c = kase();
    run(c.pour);
    run(c.swipeBack);
    ASSERT_EQ(bath->shelfPage, 1);
    // The dryer, held over the body while the pouring tool's timer runs out.
    down(640, 90);
    move(640, 200);
    move(500, 500);
    seconds(1.6);
    EXPECT_EQ((bath->*c.tool)->getPosition(), c.home) << "the pouring tool is home";
    EXPECT_EQ(bath->selectedTool, bath::Tool::Dryer);
    up(500, 500);
    EXPECT_EQ(bath->dryer->getPosition(), stage::Vec2(640, 90));
    for (const std::string& loop : loopsPlaying()) EXPECT_NE(loop, "Hair Dryer.m4a");
}

BATH_CASES_FOR_BOTH(
    BathPourReturn,
        ReturnCase{"Shampoo", {{'d', 410, 90}, {'m', 410, 200}, {'m', 400, 600}, {'u', 400, 600}, {'w', 1.1f}},
                   {{'d', 520, 50}, {'m', 560, 50}, {'u', 560, 50}, {'w', 0.3f}}, &BathScene::shampooBottle,
                   {410, 90}},
        ReturnCase{"Bubbles",
                   {{'t', 157, 212}, {'w', 3.1f}, {'p', 2}, {'d', 640, 90}, {'m', 640, 200}, {'m', 300, 420},
                    {'u', 300, 420}, {'w', 1.1f}},
                   {{'d', 300, 50}, {'m', 560, 50}, {'u', 560, 50}, {'w', 0.3f}}, &BathScene::bubbleBottle,
                   {640, 90}},
        ReturnCase{"Flowers",
                   {{'t', 157, 212}, {'w', 3.1f}, {'p', 3}, {'d', 150, 60}, {'m', 150, 200}, {'m', 300, 420},
                    {'u', 300, 420}, {'w', 1.1f}},
                   {{'d', 300, 50}, {'m', 560, 50}, {'u', 560, 50}, {'w', 0.3f}, {'d', 300, 50}, {'m', 560, 50},
                    {'u', 560, 50}, {'w', 0.3f}},
                   &BathScene::flowerBowl, {150, 70}});

// A swipe that drops a pouring tool after its pour fell leaves no tool in
// use; the tool's return then forgets the drag's click, so the next tool
// clicks when lifted.
TEST_P(BathShelf, TheNextToolClicksAfterASwipeDroppedAPour) {
    fillTub();
    pourBubbles();
    seconds(1.1);
    ASSERT_EQ(bath->bubbleColour, 1) << "the pour fell";
    swipe(300, 560);
    ASSERT_EQ(bath->shelfPage, 1);
    ASSERT_EQ(bath->selectedTool, bath::Tool::None);
    seconds(1.6);  // the bottle's return
    size_t from = mark();
    down(640, 90);
    move(640, 200);
    EXPECT_EQ(plays("Object Select.m4a", from), 1);
    up(640, 200);
}

// Leaving the scene, by any way, ends its looping sounds, even with the
// sound switched off (the loops are then paused, not stopped).
struct LeaveCase {
    const char* name;
    bool soundOff;
    bool backKey;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class BathLeaving : public bathtest::BathCases<LeaveCase> {};

TEST_P(BathLeaving, StopsTheLoops) {
    const LeaveCase& c = kase();
    tap(157, 212);  // the tap's water
    down(640, 90);  // the dryer, held while the scene goes
    move(640, 200);
    ASSERT_EQ(loopsPlaying().size(), 2u);
    if (c.soundOff) {
        tempsound = 0;
        MoxSound::pauseAllEffects();
    }
    if (c.backKey) {
        stage::Director::instance().queueInput({stage::InputEvent::BackKey, 0, {}});
        frames(1);
    } else {
        down(700, 850, 1);  // next, with a second finger
        up(700, 850, 1);
    }
    seconds(1);
    EXPECT_NE(stage::Director::instance().getRunningScene()->layerName(), who().character == 1 ? "BathView" : "ElpBathView");
    EXPECT_TRUE(loopsPlaying().empty());
}

BATH_CASES_FOR_BOTH(BathLeaving, LeaveCase{"BackKey", false, true}, LeaveCase{"BackKeySoundOff", true, true},
                    LeaveCase{"Next", false, false}, LeaveCase{"NextSoundOff", true, false});

}  // namespace
