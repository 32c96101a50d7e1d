// The bath's water side: the tap's filling and shut-off, the bubble and
// flower colour cycles, and the toys going into the tub in order.
#include <algorithm>

#include "bath_fixture.h"

using bathtest::BathTest;
using bathtest::Steps;
using Strings = std::vector<std::string>;

namespace {

// The tub systems of the scene standing in the tub, by file.
Strings inTub(BathScene* bath) {
    Strings out;
    for (stage::Node* c : bath->getChildren())
        if (c->getPosition() == stage::Vec2(400, 310)) out.push_back(c->describeFile());
    return out;
}

class BathTub : public bathtest::BathBoth {};
BATH_FOR_BOTH(BathTub);

TEST_P(BathTub, TheTapFillsTheTubAfterThreeSecondsAndShutsOffAtTen) {
    tap(157, 212);
    EXPECT_EQ(bath->tapRunning, 1);
    EXPECT_TRUE(bath->tapStream->isVisible());
    EXPECT_EQ(loopsPlaying(), Strings{who().tapLoop});
    seconds(2.9);
    EXPECT_EQ(bath->tubFilled, 0);
    EXPECT_FALSE(bath->tubWater->isVisible());
    seconds(0.2);
    EXPECT_EQ(bath->tubFilled, 1);
    EXPECT_TRUE(bath->tubWater->isVisible());
    EXPECT_TRUE(bath->tapSplash->isVisible());
    EXPECT_EQ(bath->tubWater->numberOfRunningActions(), 1u);
    seconds(1);
    EXPECT_EQ(bath->tubWater->numberOfRunningActions(), 2u) << "the filling callback runs twice";
    EXPECT_EQ(bath->tapSplash->numberOfRunningActions(), 2u);
    seconds(5.7);
    EXPECT_EQ(bath->tapRunning, 1);
    seconds(0.2);
    EXPECT_EQ(bath->tapRunning, 0);
    EXPECT_FALSE(bath->tapStream->isVisible());
    EXPECT_FALSE(bath->tapSplash->isVisible());
    EXPECT_TRUE(bath->tubWater->isVisible()) << "the water stays";
    EXPECT_TRUE(loopsPlaying().empty());
    EXPECT_EQ(bath->tapButton->getRotation(), 180) << "the tap keeps its turn";

    tap(157, 212);
    EXPECT_EQ(bath->tapRunning, 1) << "the next tap opens it again";
}

TEST_P(BathTub, ClosingTheTapWithinThreeSecondsLeavesTheTubEmpty) {
    tap(157, 212);
    seconds(1.5);
    tap(157, 212);
    EXPECT_EQ(bath->tapRunning, 0);
    EXPECT_TRUE(loopsPlaying().empty());
    seconds(10);
    EXPECT_EQ(bath->tubFilled, 0);
    EXPECT_FALSE(bath->tubWater->isVisible());
    // Page 3 tools stay on the shelf; the hand points at the tap.
    toPage(3);
    ASSERT_GT(bath->hint.node()->getPositionX(), 200000) << "parked";
    down(150, 60);
    move(150, 200);
    move(300, 420);
    EXPECT_EQ(bath->flowerBowl->getPosition(), stage::Vec2(150, 70)) << "put back by the swipes, not following";
    EXPECT_NEAR(bath->hint.node()->getPositionX(), 255, 6) << "the tap hint";
    up(300, 420);
}

TEST_P(BathTub, TheBubbleBottleStaysOnTheShelfBeforeTheTubHasWater) {
    toPage(2);
    down(640, 90);
    move(640, 200);
    move(300, 420);
    EXPECT_EQ(bath->bubbleBottle->getPosition(), stage::Vec2(640, 90));
    EXPECT_NEAR(bath->hint.node()->getPositionX(), 255, 6) << "the tap hint";
    up(300, 420);
}

// Each pour shows the next colour of a cycle of three; the tub keeps every
// colour poured.
struct PourCase {
    const char* name;
    int page;
    stage::Vec2 pick;
    int BathScene::*counter;
    Strings tubFiles;  // the tub system of pour 1, 2, 3
    Strings fallingFiles;
    stage::Vec2 home;
};

void PrintTo(const PourCase& c, std::ostream* os) { *os << c.name; }

class BathPours : public bathtest::BathCases<PourCase> {};

TEST_P(BathPours, CycleThroughThreeColours) {
    const PourCase& c = kase();
    tap(157, 212);
    seconds(3.1);
    toPage(c.page);
    Strings poured;
    for (int pour = 0; pour < 3; ++pour) {
        // Alternate the sides of the tub: left pose, right pose.
        float x = pour % 2 == 0 ? 300 : 450;
        down(c.pick.x, c.pick.y);
        move(c.pick.x, 200);
        move(x, 420);
        up(x, 420);
        stage::Node* tool = c.page == 2 ? static_cast<stage::Node*>(bath->bubbleBottle) : bath->flowerBowl;
        EXPECT_EQ(tool->getPosition(), stage::Vec2(pour % 2 == 0 ? 250 : 500, 430));
        seconds(1.05);
        // The falling system of this colour stands beside the tool.
        int falling = 0;
        for (stage::Node* n : bath->getChildren())
            if (n->describeFile() == c.fallingFiles[pour] && n->getPositionX() < 1000) ++falling;
        EXPECT_EQ(falling, 1) << "pour " << pour + 1;
        poured.push_back(c.tubFiles[pour]);
        Strings tub = inTub(bath);
        std::sort(tub.begin(), tub.end());
        Strings want = poured;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(tub, want) << "pour " << pour + 1;
        EXPECT_EQ(bath->*c.counter, (pour + 1) % 3);
        seconds(1.55);
        EXPECT_EQ(tool->getPosition(), c.home) << "back on the shelf";
        EXPECT_EQ(tool->getRotation(), 0);
        EXPECT_EQ(bath->selectedTool, bath::Tool::None);
    }
}

BATH_CASES_FOR_BOTH(BathPours, PourCase{"Bubbles", 2, {640, 90}, &BathScene::bubbleColour,
                               {"GREENBUBBLE_TUB.plist", "PINKBUBBLE_TUB.plist", "BLUEBUBBLE_TUB.plist"},
                               {"GreenBubble.plist", "PinkBubble.plist", "BlueBubble.plist"},
                               {640, 90}},
                      PourCase{"Flowers", 3, {150, 60}, &BathScene::flowerColour,
                               {"BLUEFLOWER_TUB.plist", "GREENFLOWER_TUB.plist", "PINKFLOWER_TUB.plist"},
                               {"BlueFlower.plist", "GreenFlower.plist", "PinkFlower.plist"},
                               {150, 70}});

TEST_P(BathTub, ASwipeBeforeThePourFallsPutsTheToolBackAndNothingFalls) {
    fillTub();
    pourBubbles();
    swipe(300, 400);
    EXPECT_EQ(bath->bubbleBottle->getPosition(), stage::Vec2(640, 90));
    seconds(1);
    EXPECT_EQ(bath->bubbleColour, 0);
    EXPECT_TRUE(inTub(bath).empty());
}

// Drops one toy: picked at the shelf place, dragged over the tub (or not)
// and let go at `at`.
class BathToys : public bathtest::BathBoth {
protected:
    void SetUp() override {
        bathtest::BathBoth::SetUp();
        tap(157, 212);
        seconds(3.1);
        toPage(3);
    }
    void dropToy(stage::Vec2 at) {
        down(410, 80);
        move(410, 200);
        move(at.x, at.y);
        up(at.x, at.y);
    }
};
BATH_FOR_BOTH(BathToys);

TEST_P(BathToys, GoIntoTheTubInOrderAndSwim) {
    dropToy({400, 400});
    EXPECT_EQ(bath->toyStage, 1);
    EXPECT_NEAR(bath->toy(1)->getPositionX(), 400, 1) << "where it was let go, sailing on";
    EXPECT_EQ(bath->toy(1)->getPositionY(), 330);
    EXPECT_EQ(bath->toy(1)->getZOrder(), 0);
    EXPECT_EQ(bath->tubFront->getZOrder(), 2);
    EXPECT_EQ(plays("Duck.m4a"), 1);
    EXPECT_EQ(bath->toy(2)->getPosition(), stage::Vec2(410, 80));
    EXPECT_EQ(bath->toyIcon->describeFile(), "TOYS2.png");

    dropToy({220, 400});  // over the tub, but left of the sound's zone
    EXPECT_EQ(bath->toyStage, 2);
    EXPECT_NEAR(bath->toy(2)->getPositionX(), 300, 1);
    EXPECT_EQ(plays("ball fall.m4a"), 0) << "dropped beside the sound's zone";

    dropToy({250, 450});
    EXPECT_EQ(bath->toyStage, 3);
    EXPECT_EQ(bath->toy(3)->getPosition(), stage::Vec2(530, 300));
    EXPECT_EQ(plays("whale.m4a"), 1);
    EXPECT_FALSE(bath->toyIcon->isVisible());

    // Swimming: the duck sails to x 240 in 8 s and turns; the whale dives.
    seconds(8.05);
    EXPECT_NEAR(bath->toy(1)->getPositionX(), 240, 10);
    EXPECT_TRUE(bath->toy(1)->isFlipX());
    EXPECT_EQ(bath->toy1Flipped, 1);
    EXPECT_NE(bath->toy(3)->getRotation(), 0);
    seconds(8.2);
    EXPECT_FALSE(bath->toy(1)->isFlipX());
}

TEST_P(BathToys, AToyDroppedOutsideTheTubGoesBackAndTheStageStays) {
    dropToy({650, 600});
    EXPECT_EQ(bath->toyStage, 0);
    EXPECT_EQ(bath->toy(1)->getPosition(), stage::Vec2(410, 80));
    EXPECT_EQ(bath->toy(1)->getZOrder(), 2);
    EXPECT_EQ(bath->tubFront->getZOrder(), 0);
    EXPECT_EQ(bath->toy(2)->getPositionX(), 460000) << "still parked";
}

// A toy whose turn has not come is not picked, and the toys after it are
// not tried either.
TEST_P(BathToys, AToyWhoseTurnHasNotComeIsNotPicked) {
    dropToy({400, 400});
    ASSERT_EQ(bath->toyStage, 1);
    bath->toy(1)->stopAllActions();
    bath->toy(1)->setPosition(410, 80);  // the duck back over the shelf slot
    down(410, 80);
    EXPECT_EQ(bath->draggedToy, 0);
    EXPECT_EQ(bath->toolHeld, false);
    up(410, 80);
    bath->toy(1)->setPosition(30000, 30000);
    down(410, 80);
    EXPECT_EQ(bath->draggedToy, 2);
    up(410, 80);
}

// A swipe that begins on the toy high in the band (so the icon does not
// stand in for it) and takes the shelf to page 2 puts the toy back: its
// sprite stands on the scene, not on the strip, and would stay over page 2.
TEST_P(BathToys, ASwipeToPageTwoTakesTheHeldToyAlong) {
    tap(520, 150);  // the page at rest: the toys show in their slot
    ASSERT_TRUE(bath->toy(1)->isVisible());
    down(410, 95);
    ASSERT_EQ(bath->draggedToy, 1);
    move(440, 95);
    move(700, 95);
    up(700, 95);
    seconds(0.3);
    ASSERT_EQ(bath->shelfPage, 2);
    EXPECT_FALSE(bath->toy(1)->isVisible());
}

// With the three toys in the tub, the shelf has no toy to offer: a touch in
// the band does not bring the icon back.
TEST_P(BathToys, TheIconStaysHiddenOnceTheLastToyIsIn) {
    for (int k = 0; k < 3; ++k) dropToy({400, 400});
    ASSERT_EQ(bath->toyStage, 3);
    down(300, 50);
    move(305, 50);
    EXPECT_FALSE(bath->toyIcon->isVisible());
    up(305, 50);
}

TEST_P(BathToys, TheWhaleDroppedAnywhereOverTheTubSettlesAtItsPlace) {
    dropToy({400, 400});
    dropToy({400, 400});
    dropToy({555, 320});
    EXPECT_EQ(bath->toy(3)->getPosition(), who().whaleOffZone);
    EXPECT_EQ(plays("whale.m4a"), 0) << "right of the sound's zone";
    seconds(8.2);
    EXPECT_NEAR(bath->toy(3)->getPositionX(), 530, 1e-3);
    EXPECT_NEAR(bath->toy(3)->getPositionY(), 300, 1e-3);
    seconds(0.3);
    EXPECT_EQ(plays("whale.m4a"), 1) << "the second mirror call starts it";
}

}  // namespace
