// The care scene's four tasks, for both characters through one table where
// the steps are the same: brushing, nail cutting, the injection, feeding;
// the tool state machine; the Elephant's faces; and the mended faults.
#include "care_fixture.h"

#include <cmath>
#include <limits>

#include "game/app/design_space.h"
#include "game/toolkit/mox_timer.h"

using caretest::CareTest;

namespace {

class CareTasks : public CareTest {
protected:
    void SetUp() override {
        CareTest::SetUp();
        open();
    }
};

INSTANTIATE_TEST_SUITE_P(BothCharacters, CareTasks, ::testing::Values(caretest::kRhino, caretest::kElephant), caretest::characterName);

// --- brushing -----------------------------------------------------------------------

TEST_P(CareTasks, BrushingBothSidesFoamsCleansZoomsOutAndFreesThePanel) {
    tapIcon(CareScene::Tool::Brush);
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::Brush);
    EXPECT_TRUE(care->pnl_flag);
    seconds(1.1);
    EXPECT_TRUE(zoomedTo(GetParam().zoom));
    EXPECT_TRUE(care->toothbrush->isVisible());

    // One side alone, however long, never ends the cycle.
    float leastPaste = brushAt(GetParam().side1, 100);
    up(GetParam().side1.x, GetParam().side1.y);
    EXPECT_EQ(care->bubbleAlpha[0], 255);
    EXPECT_EQ(care->bubbles[0]->getOpacity(), 255);
    EXPECT_EQ(care->bubbleAlpha[1], 0);
    seconds(3);
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::Brush);
    EXPECT_TRUE(care->yellowTeeth->isVisible());
    EXPECT_EQ(stars(), 0);
    EXPECT_GE(leastPaste, 0) << "the paste runs out, it does not turn over";
    EXPECT_LE(care->pest->getScaleX(), 0.001f);

    brushAt(GetParam().side2, 90);
    EXPECT_EQ(care->bubbleAlpha[1], 255);
    seconds(0.55);  // 0.5 s after the move that filled the second bubble
    EXPECT_FALSE(care->toothbrush->isVisible());
    EXPECT_FALSE(care->yellowTeeth->isVisible());
    EXPECT_EQ(stars(), 1);
    up(500, 500);
    seconds(1.6);
    EXPECT_TRUE(zoomedTo(1));
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::Brush);
    seconds(0.5);
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::None) << "2 s after the foam";
    EXPECT_FALSE(care->pnl_flag);
    EXPECT_EQ(stars(), 1) << "one burst per cycle";
    EXPECT_TRUE(loopsPlaying().empty());
    // The panel pulses again as a hint, 3 s after the foam.
    seconds(1.1);
    EXPECT_GT(care->toolPanel->numberOfRunningActions(), 0u);

    // A second cycle starts afresh, with a new star at its end.
    brushBothSides();
    seconds(4);
    EXPECT_EQ(stars(), 2);
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::None);
}

TEST_P(CareTasks, BrushingStartsTheLoopPerSideAndSilencesItOffTheMouth) {
    tapIcon(CareScene::Tool::Brush);
    seconds(1.1);
    size_t from = mark();
    brushAt(GetParam().side1, 3);
    EXPECT_EQ(plays("Brush.m4a", from), 1);
    EXPECT_EQ(loopsPlaying(), std::vector<std::string>{"Brush.m4a"});
    move(100, 900);
    move(100, 900);  // the brush lies off both sides now
    EXPECT_TRUE(loopsPlaying().empty());
    up(100, 900);
}

// --- nails --------------------------------------------------------------------------

TEST_P(CareTasks, NailsAreCutOneByOneAtMostOnceASecondThenTheTaskCompletes) {
    tapIcon(CareScene::Tool::NailCutter);
    seconds(1.1);
    EXPECT_TRUE(zoomedTo(3));
    EXPECT_FALSE(care->toolPanel->isVisible());
    EXPECT_GT(care->nailCutter->getPositionX(), 10000) << "still parked";
    seconds(0.2);
    EXPECT_EQ(care->nailCutter->getPosition(), splishmoor::designPoint(200, 250));

    down(200, 250);
    // Over nail 1, then quickly over nail 2: only the last stored place is cut.
    holdCutterOver(0, 0.5);
    holdCutterOver(1, 0.55);
    EXPECT_EQ(care->nailsCut, 1);
    EXPECT_FALSE(care->nailDone[0]);
    EXPECT_TRUE(care->nailDone[1]);
    seconds(0.35);
    EXPECT_FALSE(care->fullNail[1]->isVisible());
    EXPECT_TRUE(care->cutNail[1]->isVisible());
    // Held over a cut nail nothing more happens.
    holdCutterOver(1, 1.1);
    EXPECT_EQ(care->nailsCut, 1);
    // Lifting the finger does not end the drag: a later move anywhere still carries the cutter.
    up(300, 300);
    down(150, 150);
    move(150, 150);
    EXPECT_EQ(care->nailCutter->getPosition(), stage::Vec2(150, 150));

    for (int i = 0; i < care->nailCount(); ++i)
        if (!care->nailDone[i]) holdCutterOver(i, 1.05);
    EXPECT_EQ(care->nailsCut, care->nailCount());
    EXPECT_EQ(stars(), 1);
    EXPECT_FALSE(care->pnl_flag);
    EXPECT_GT(care->nailCutter->getPositionX(), 10000);
    seconds(1.05);
    EXPECT_TRUE(zoomedTo(1));
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::None);
    EXPECT_TRUE(care->toolPanel->isVisible());
    EXPECT_EQ(care->contentLayer->getAnchorPoint(), stage::Vec2(0.5f, 0.5f));
    for (int i = 0; i < care->nailCount(); ++i) EXPECT_TRUE(care->cutNail[i]->isVisible()) << "nail " << i + 1;
    EXPECT_EQ(plays("nail cutter.m4a"), care->nailCount());

    // Once per visit: the icon no longer reacts.
    tapIcon(CareScene::Tool::NailCutter);
    EXPECT_FALSE(care->pnl_flag);
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::None);
}

// The cutter's place is kept in ints: a host may report any point.
TEST_P(CareTasks, AFarTouchWhileCuttingCutsNothingAndKeepsTheCutterPlaceInRange) {
    tapIcon(CareScene::Tool::NailCutter);
    seconds(1.3);
    down(200, 250);
    for (float far : {1e12f, -1e12f, std::numeric_limits<float>::infinity(), std::nanf("")}) move(far, far);
    seconds(2.1);
    EXPECT_EQ(care->nailsCut, 0);
    EXPECT_EQ(care->cutterPointX, care->cutterPointY);
    up(200, 250);
}

// --- injection ----------------------------------------------------------------------

TEST_P(CareTasks, TheSyringeSnapsOnTheOutlineAndOnlyNearIt) {
    tapIcon(CareScene::Tool::Injection);
    EXPECT_TRUE(care->grayHint->isVisible());
    EXPECT_FALSE(care->injectionIcon->isVisible());
    // Dropped far from the outline it goes back, the outline still shown.
    down(443, 70);
    move(500, 700);
    up(500, 700);
    EXPECT_EQ(care->injectionLayer->getPosition(), splishmoor::designPoint(300, 30));
    EXPECT_TRUE(care->grayHint->isVisible());
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::Injection);

    placeSyringe();
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::InjectionPlaced);
    EXPECT_EQ(care->injectionLayer->getPosition(), splishmoor::designPoint(41, 426));
    EXPECT_FALSE(care->grayHint->isVisible());
}

// A press empties the syringe; the star comes only for a lift within 0.5 s
// of the last press step, before the syringe goes back refilled.
struct LiftCase {
    double waitBeforeLift;
    int stars;
};

TEST_P(CareTasks, TheInjectionPressedEmptyGivesItsStarOnlyForAQuickLift) {
    for (LiftCase c : {LiftCase{0.1, 1}, LiftCase{0.6, 0}}) {
        SCOPED_TRACE(c.waitBeforeLift);
        int before = stars();
        placeSyringe();
        press(26);
        EXPECT_GT(care->injectionPart2->getScaleY(), 0);
        EXPECT_GT(care->injectionPart3->getPositionX(), splishmoor::designPoint(210, 0).x);
        move(160, 492);  // the 27th step empties it
        EXPECT_EQ(care->injectionPart2->getScaleY(), 0) << "stops at empty, never turns over";
        move(160, 492);  // the next counting move puts the syringe away in 0.5 s
        seconds(c.waitBeforeLift);
        up(160, 492);
        EXPECT_EQ(stars() - before, c.stars);
        seconds(0.6);
        EXPECT_FALSE(care->injectionLayer->isVisible());
        EXPECT_TRUE(care->injectionIcon->isVisible());
        EXPECT_EQ(care->injectionPart2->getScaleY(), splishmoor::designScale().y) << "refilled";
        EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::InjectionPlaced) << "until another tool";
        EXPECT_FALSE(care->pnl_flag);
    }
}

TEST_P(CareTasks, APressAgainstTheGrainOrOutOfTheBandDoesNotPress) {
    placeSyringe();
    float full = care->injectionPart2->getScaleY();
    down(95, 490);
    move(90, 492);   // left of where the touch began
    move(120, 530);  // above the band
    move(170, 492);  // past x 160
    EXPECT_EQ(care->injectionPart2->getScaleY(), full);
    up(170, 492);
}

// --- feeding ------------------------------------------------------------------------

TEST_P(CareTasks, SixFruitsEndTheMealWithABelchAndEverythingGoesHome) {
    tapIcon(CareScene::Tool::Food);
    EXPECT_TRUE(care->bowl->isVisible());
    EXPECT_EQ(care->foodIcon->getPosition(), splishmoor::designPoint(1024, 0));
    for (int n = 1; n <= CareScene::kFruits; ++n) {
        feed(n);
        EXPECT_EQ(care->fruitNode(n)->getPosition(), splishmoor::designPoint(GetParam().mouthPoint.x, GetParam().mouthPoint.y));
        seconds(1.2);
    }
    EXPECT_EQ(plays("Belch.m4a"), 1);
    EXPECT_EQ(stars(), 1);
    EXPECT_FALSE(care->bowl->isVisible());
    EXPECT_EQ(care->foodIcon->getPosition(), splishmoor::designPoint(640, 80));
    for (int n = 1; n <= CareScene::kFruits; ++n) {
        MoxImage* f = care->fruitNode(n);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->getPosition(), splishmoor::designPoint(CareScene::fruitHome(n).x, CareScene::fruitHome(n).y));
        EXPECT_EQ(f->getScaleX(), splishmoor::designScale().x) << "fruit " << n;
    }
    EXPECT_EQ(care->fruitsEaten, 0);
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::Food) << "until another tool";

    // The returned icon starts a new meal with a new star at its end.
    tapIcon(CareScene::Tool::Food);
    for (int n = 1; n <= CareScene::kFruits; ++n) {
        feed(n);
        seconds(1.2);
    }
    EXPECT_EQ(plays("Belch.m4a"), 2);
    EXPECT_EQ(stars(), 2);
}

TEST_P(CareTasks, AFruitLetGoOutsideTheZoneGoesStraightHome) {
    tapIcon(CareScene::Tool::Food);
    down(630, 110);
    move(200, 700);
    move(210, 700);
    up(210, 700);
    EXPECT_EQ(care->fruitNode(1)->getPosition(), splishmoor::designPoint(630, 135));
    EXPECT_EQ(care->fruitsEaten, 0);
}

// Fruit 3 is counted 0.8 s into its 1 s shrink: as the sixth, the meal ends
// while it still shrinks. It must come home whole.
TEST_P(CareTasks, FruitThreeEatenSixthComesBackWhole) {
    tapIcon(CareScene::Tool::Food);
    for (int n : {1, 2, 4, 5, 6, 3}) {
        feed(n);
        EXPECT_EQ(care->fruitInMouth, n);
        seconds(1.2);
    }
    EXPECT_EQ(plays("Belch.m4a"), 1);
    MoxImage* three = care->fruitNode(3);
    EXPECT_EQ(three->getScaleX(), splishmoor::designScale().x);
    EXPECT_EQ(three->getPosition(), splishmoor::designPoint(680, 130));
    // And shows whole at the next meal.
    tapIcon(CareScene::Tool::Food);
    EXPECT_TRUE(three->isVisible());
    EXPECT_EQ(three->getScaleX(), splishmoor::designScale().x);
}

// A fruit grabbed in the 0.1 s before the eating begins is not eaten in
// the place of the one in the mouth.
TEST_P(CareTasks, TheFruitEatenIsTheOneInTheMouth) {
    tapIcon(CareScene::Tool::Food);
    feed(2);
    down(620, 150);  // fruit 6 grabbed, not moved
    EXPECT_EQ(care->selectedFruit, 6);
    seconds(0.6);
    EXPECT_LT(care->fruitNode(2)->getScaleX(), splishmoor::designScale().x);
    EXPECT_EQ(care->fruitNode(6)->getScaleX(), splishmoor::designScale().x);
    up(620, 150);
    seconds(0.6);
    EXPECT_EQ(care->fruitsEaten, 1);
}

// The count of one fruit falling between the start of the next eating and
// its shrink does not make the next one forgotten at the mouth.
TEST_P(CareTasks, AFruitCountedJustAsTheNextEatingStartsLeavesTheNextOneEaten) {
    tapIcon(CareScene::Tool::Food);
    feed(1);  // the eating began one frame ago; fruit 1 is counted 66 frames after it
    stage::Vec2 g = grip(2), m = GetParam().mouthPoint;
    down(g.x, g.y);  // fruit 2 taken and let go while fruit 1 still sits in the mouth
    up(g.x, g.y);
    frames(56);
    down(g.x, g.y);
    move(m.x, m.y - 60);
    move(m.x, m.y - 60);  // snapped
    move(m.x, m.y - 60);  // eating begins, three frames before fruit 1 is counted
    up(m.x, m.y - 60);
    seconds(0.3);
    EXPECT_EQ(care->fruitsEaten, 1);
    EXPECT_LT(care->fruitNode(2)->getScaleX(), splishmoor::designScale().x) << "fruit 2 shrinks";
    seconds(1);
    EXPECT_EQ(care->fruitsEaten, 2);
}

// A second fruit can be taken while the first still shrinks; it follows the
// finger once the first has been counted.
TEST_P(CareTasks, ASecondFruitDraggedWhileTheFirstShrinks) {
    tapIcon(CareScene::Tool::Food);
    feed(1);
    seconds(0.3);
    stage::Vec2 two = CareScene::fruitHome(2);
    down(grip(2).x, grip(2).y);
    for (int i = 0; i < 60; ++i) move(200 + (i % 2), 800);
    EXPECT_EQ(care->fruitsEaten, 1);
    EXPECT_EQ(care->fruitNode(2)->getPosition(), stage::Vec2(200 + 59 % 2, 800 + 30 * splishmoor::designScale().y));
    up(200, 800);
    EXPECT_EQ(care->fruitNode(2)->getPosition(), splishmoor::designPoint(two.x, two.y));
}

// --- the tool state machine -----------------------------------------------------------

TEST_P(CareTasks, IconsAreBlockedWhileZoomedAndEachTaskLeavesItsToolState) {
    // Touching a tool icon unschedules the first pulse for good.
    tapIcon(CareScene::Tool::Injection);
    seconds(3.5);
    EXPECT_EQ(care->toolPanel->numberOfRunningActions(), 0u);

    brushBothSides();
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::Brush);
    tapIcon(CareScene::Tool::Food);  // blocked while brushing
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::Brush);
    EXPECT_FALSE(care->bowl->isVisible());
    seconds(4);
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::None);

    tapIcon(CareScene::Tool::Food);
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::Food);
    feed(1);
    // Choosing another tool mid-meal sends the fruits home and the icon back.
    tapIcon(CareScene::Tool::Injection);
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::Injection);
    EXPECT_FALSE(care->bowl->isVisible());
    EXPECT_EQ(care->foodIcon->getPosition(), splishmoor::designPoint(640, 80));
    EXPECT_EQ(care->fruitsEaten, 0);
    seconds(0.2);
    EXPECT_EQ(care->fruitNode(1)->getPosition(), splishmoor::designPoint(630, 135));

    cutAllNails();
    EXPECT_FALSE(care->injectionLayer->isVisible()) << "the syringe was put away";
    tapIcon(CareScene::Tool::Brush);  // blocked while cutting
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::NailCutter);
    seconds(1.1);
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::None);

    // An icon touch that ends off the icon selects nothing, but stays armed.
    down(105, 80);
    up(300, 600);
    EXPECT_EQ(care->pnl_btn_touch, CareScene::Tool::Brush);
    EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::None);
    EXPECT_EQ(care->bodyLayer->numberOfRunningActions(), 0u) << "breathing ended at the first icon touch";
}

// Choosing a tool closes a drawer that is open and at rest, without its
// click; a drawer still opening is left to finish.
TEST_P(CareTasks, ChoosingAToolClosesTheOpenDrawerQuietly) {
    struct Case {
        double settle;  // from the settings tap to the tool's
        int drawerTarget;
    };
    for (Case c : {Case{0.7, 0}, Case{0.2, 1}}) {
        SCOPED_TRACE(c.settle);
        open();
        tap(100, 850);
        seconds(c.settle);
        size_t from = mark();
        tapIcon(CareScene::Tool::Injection);
        EXPECT_EQ(care->sub_pnl_img, CareScene::Tool::Injection);
        EXPECT_EQ(care->drawerTarget, c.drawerTarget);
        EXPECT_EQ(care->chromeActive, 0);
        EXPECT_EQ(plays("Object Select.m4a", from), 1) << "the tool's click only";
    }
}

// --- loops and leaving ---------------------------------------------------------------------

TEST_P(CareTasks, LeavingMidBrushStopsTheBrushingLoop) {
    tapIcon(CareScene::Tool::Brush);
    seconds(1.1);
    brushAt(GetParam().side1, 2);
    unsigned id = care->brushSound.id;
    ASSERT_NE(id, 0u);
    // The sound is switched off meanwhile: the loop is only paused.
    ::tempsound = 0;
    size_t from = mark();
    stage::Director::instance().queueInput({stage::InputEvent::BackKey, 0, {}});
    frames(2);
    bool stopped = false;
    for (const screenstest::Event& e : effectsSince(from))
        stopped |= e.field("op") == "stop" && e.field("id") == std::to_string(id);
    EXPECT_TRUE(stopped);
}

// --- the Rhino's mouth and the Elephant's faces -----------------------------------------

class CareCharacter : public CareTest {
protected:
    bool blinksWithin(double s) {
        bool blinked = false;
        for (int f = 0; f < static_cast<int>(s * 60); ++f) {
            frames(1);
            blinked |= care->eyeBlink()->numberOfRunningActions() > 0;
        }
        return blinked;
    }
};

TEST_F(CareCharacter, TheRhinosMouthIdleLoopNeverPilesUp) {
    open(caretest::kRhino);
    tapIcon(CareScene::Tool::Brush);
    seconds(1.1);
    stage::Vec2 b = care->toothbrush->getPosition();
    down(b.x, b.y);
    for (int i = 0; i < 90; ++i) move(caretest::kRhino.side1.x, caretest::kRhino.side1.y);
    for (int i = 0; i < 95; ++i) move(caretest::kRhino.side2.x, caretest::kRhino.side2.y);  // nine moves past full
    up(caretest::kRhino.side2.x, caretest::kRhino.side2.y);
    EXPECT_EQ(care->mouth->numberOfRunningActions(), 1u);
    EXPECT_NE(care->mouth->getActionByTag(CareScene::kMouthIdleTag), nullptr);
}

// The Rhino's mouth rests from a touch on the brush icon (even one that
// selects nothing) until that brushing cycle is over.
TEST_F(CareCharacter, TheRhinosMouthRestsFromTheBrushIconTouchToTheEndOfTheCycle) {
    open(caretest::kRhino);
    auto animates = [&] { return care->isScheduled(schedule_selector(CareScene::main_Mouth_Animation)); };
    EXPECT_TRUE(animates());
    down(105, 80);
    up(300, 600);  // ends off the icon
    EXPECT_FALSE(animates());
    seconds(10.5);
    EXPECT_EQ(care->mouth->numberOfRunningActions(), 0u);
    tap(105, 80);
    seconds(1.1);
    stage::Vec2 b = care->toothbrush->getPosition();
    down(b.x, b.y);
    for (int i = 0; i < 90; ++i) move(caretest::kRhino.side1.x + (i % 2), caretest::kRhino.side1.y);
    for (int i = 0; i < 90; ++i) move(caretest::kRhino.side2.x + (i % 2), caretest::kRhino.side2.y);
    up(caretest::kRhino.side2.x, caretest::kRhino.side2.y);
    EXPECT_FALSE(animates());
    seconds(2.6);  // the foam 0.5 s after the last move, then 2 s to the end of the cycle
    EXPECT_TRUE(animates());
}

// The characters' brushing sounds: the Rhino's loop comes in stretches of
// 0.2 s on either side, and leaving the mouth clears its side flags, so
// coming straight back starts it again; the Elephant's side 2 holds its
// stretch for 1 s and its flags stay set off the mouth. Its finishing
// stroke clicks and silences every effect.
TEST_F(CareCharacter, EachCharacterBrushesWithItsOwnSoundHabits) {
    struct Case {
        const caretest::Character* who;
        bool restartsOnOneSide;   // within half a second on side 2
        bool restartsComingBack;  // after a move off the mouth and straight back
        int clicksAtLastStroke;
    };
    for (Case c : {Case{&caretest::kRhino, true, true, 0}, Case{&caretest::kElephant, false, false, 1}}) {
        SCOPED_TRACE(c.who->name);
        open(*c.who);
        tapIcon(CareScene::Tool::Brush);
        seconds(1.1);
        size_t from = mark();
        brushAt(c.who->side2, 30);
        EXPECT_EQ(plays("Brush.m4a", from) > 1, c.restartsOnOneSide);
        from = mark();
        move(100, 900);
        move(100, 900);  // the brush lies off the mouth
        move(c.who->side2.x, c.who->side2.y);
        move(c.who->side2.x, c.who->side2.y);  // and on side 2 again
        EXPECT_EQ(plays("Brush.m4a", from), c.restartsComingBack ? 1 : 0);
        up(c.who->side2.x, c.who->side2.y);

        brushAt(c.who->side1, 90);
        up(c.who->side1.x, c.who->side1.y);
        brushAt(c.who->side2, 1);
        for (int i = 0; i < 100 && care->bubbleAlpha[1] < 255; ++i) move(c.who->side2.x, c.who->side2.y);
        from = mark();
        up(c.who->side2.x, c.who->side2.y);
        EXPECT_EQ(plays("Object Select.m4a", from), c.clicksAtLastStroke);
        bool silenced = false;
        for (const screenstest::Event& e : effectsSince(from)) silenced |= e.field("op") == "stopAll";
        EXPECT_EQ(silenced, c.clicksAtLastStroke == 1);
        EXPECT_EQ(stars(), 1);
    }
}

TEST_F(CareCharacter, TheElephantsFaceFollowsTheTool) {
    open(caretest::kElephant);
    EXPECT_EQ(care->mouth, nullptr);
    struct Case {
        CareScene::Tool tool;
        const char* face;
        stage::Vec2 teeth, blink;
    };
    const Case cases[] = {
        {CareScene::Tool::Injection, "Elp_Sad_dressup.png", {380, 430}, {378, 570}},
        {CareScene::Tool::Food, "Elp_Happy_dressup.png", {375, 510}, {390, 563}},
        {CareScene::Tool::Brush, "Elp_Normal_dressup.png", {370, 425}, {393, 570}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        tapIcon(c.tool);
        EXPECT_EQ(care->face()->describeFile(), c.face);
        EXPECT_EQ(care->whiteTeeth->getPosition(), splishmoor::designPoint(c.teeth.x, c.teeth.y));
        EXPECT_EQ(care->yellowTeeth->getPosition(), splishmoor::designPoint(c.teeth.x, c.teeth.y));
        EXPECT_EQ(care->eyeBlink()->getPosition(), splishmoor::designPoint(c.blink.x, c.blink.y));
    }
}

TEST_F(CareCharacter, AfterTheInjectionTheElephantLooksNormalButItsTeethStaySad) {
    open(caretest::kElephant);
    placeSyringe();
    EXPECT_FALSE(blinksWithin(6)) << "no blink while sad";
    press(28);
    up(160, 492);
    seconds(0.6);
    EXPECT_EQ(care->face()->describeFile(), "Elp_Normal_dressup.png");
    EXPECT_EQ(care->eyeBlink()->getPosition(), splishmoor::designPoint(393, 570));
    EXPECT_EQ(care->whiteTeeth->getPosition(), splishmoor::designPoint(380, 430));
    EXPECT_TRUE(blinksWithin(5.1)) << "blinking again 5 s later";
}

TEST_P(CareTasks, OnlyTheElephantsBackgroundZoomsWithIt) {
    bool inContent = dynamic_cast<MoxImage*>(care->contentLayer->getChildren().front()) != nullptr;
    EXPECT_EQ(inContent, GetParam().number == 2);
}

}  // namespace
