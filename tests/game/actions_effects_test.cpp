// The action factories and the canned effects as the scenes use them:
// additive moves, the shorter way of rotate-to, and each entry effect's
// hidden start, end state and timing.
#include <cmath>

#include "engine/scene/sprite.h"
#include "game/toolkit/mox_action_effects.h"
#include "game/toolkit/mox_actions.h"
#include "toolkit_fixture.h"

using namespace stage;

namespace {

class ActionEffectsTest : public toolkittest::ToolkitTest {
protected:
    // The node has to hang in the running layer for its actions to be stepped; the layer keeps it,
    // so tests use the bare pointer.
    Node* nodeAt(float x, float y) {
        Node* n = Node::create();
        n->setPosition(x, y);
        layer->addChild(n);
        return n;
    }
};

TEST_F(ActionEffectsTest, TwoMovesOnOneNodeAddUp) {
    Node* n = nodeAt(0, 0);
    // Both moves run at once. Each adds its own change instead of setting the position outright,
    // otherwise the later one would wipe out the other's axis.
    n->runAction(MoxMoveBy::applyMove(0.5f, 100, 0));
    n->runAction(MoxMoveBy::applyMove(0.5f, 0, 100));
    seconds(0.6);
    EXPECT_EQ(n->getPosition(), Vec2(100, 100));
}

TEST_F(ActionEffectsTest, APositionSetByCodeShiftsTheRestOfAMove) {
    Node* n = nodeAt(0, 0);
    n->runAction(MoxMoveTo::applyMove(1.0f, 200, 300));
    seconds(0.5);
    // Halfway the node is near 100, 150. The push of 50 is kept by the rest of the move, which
    // therefore ends at 250 and not at its target of 200.
    n->setPosition(n->getPositionX() + 50, n->getPositionY());
    seconds(0.6);
    EXPECT_NEAR(n->getPositionX(), 250, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 300, 1e-3);
}

struct RotateCase {
    // The end is the raw angle after the turn, not brought back into 0 to 360, so it shows which
    // way the node went: 370 and 10 look the same but come from different turns.
    float from, to, expectedEnd;
};

class RotateToShorterWay : public ActionEffectsTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateToShorterWay, EndsAfterTheShorterTurn) {
    Node* n = nodeAt(0, 0);
    n->setRotation(GetParam().from);
    n->runAction(MoxRotateTo::applyRotate(0.5f, GetParam().to));
    seconds(0.6);
    EXPECT_NEAR(n->getRotation(), GetParam().expectedEnd, 1e-3);
}

// From 10 to 350 the difference is 340, more than half a circle, so it becomes -20 and the node
// ends at -10.
INSTANTIATE_TEST_SUITE_P(Table, RotateToShorterWay,
                         ::testing::Values(RotateCase{0, 360, 0},      // nothing to turn
                                           RotateCase{350, 10, 370},   // 20 degrees clockwise
                                           RotateCase{10, 350, -10},   // 20 counter-clockwise
                                           RotateCase{725, 0, 0}));    // 725 reduces to 5

struct EffectCase {
    const char* name;
    int effect;
    float duration, delay;
    Vec2 hiddenAt;          // where it waits before it moves (relative to home; NaN: not moved)
    Vec2 endAt;             // relative to home
    float endScale;
    // Delay and duration together for the plain moves, such as 0.5 and 0.2 giving 0.7; the pulses
    // and the shake have lengths of their own. Zero means that no action is started.
    float totalTime;
};

class EntryEffects : public ActionEffectsTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EntryEffects, StartEndAndTiming) {
    const EffectCase& c = GetParam();
    Node* n = nodeAt(300, 130);
    // A scale other than 1 tells effects that leave the scale alone, ending at 0.5, from those
    // that finish at 1.
    n->setScale(0.5f);
    MoxActionEffects::MoxEntryAction(n, c.duration, c.delay, c.effect);
    // Rows with NaN skip the check of the waiting place, either because the effect does not move
    // the node there or because it has no delay to wait in.
    if (!std::isnan(c.hiddenAt.x)) {
        EXPECT_EQ(n->getPosition(), Vec2(300, 130) + c.hiddenAt) << c.name << ": placed at the call";
        frames(1);
        EXPECT_EQ(n->getPosition(), Vec2(300, 130) + c.hiddenAt) << c.name << ": still waiting";
    }
    // Stops just short of the end, then steps over it. With a total of 1 second a placed row has
    // run 1 and 58 frames, 59 of 60, so the action is still alive; three more make 62.
    seconds(c.totalTime - 2.0 / 60.0);
    EXPECT_EQ(n->numberOfRunningActions(), c.totalTime > 0 ? 1u : 0u) << c.name << ": still running";
    frames(3);
    EXPECT_EQ(n->numberOfRunningActions(), 0u) << c.name;
    EXPECT_NEAR(n->getPositionX(), 300 + c.endAt.x, 1e-3) << c.name;
    EXPECT_NEAR(n->getPositionY(), 130 + c.endAt.y, 1e-3) << c.name;
    EXPECT_NEAR(n->getScaleX(), c.endScale, 1e-4) << c.name;
}

// NaN works as a marker because no real offset equals it, but it must be tested with isnan, as it
// does not compare equal even to itself.
const float kNaN = std::nanf("");

// Offsets of 768 and 1024 are one full canvas width or height from home. Entry effects wait there
// and end at home; exit effects do the reverse.
INSTANTIATE_TEST_SUITE_P(
    Table, EntryEffects,
    ::testing::Values(
        EffectCase{"enter from top", EnterFromTop, 0.5f, 0.5f, {0, 1024}, {0, 0}, 0.5f, 1.0f},
        EffectCase{"enter from bottom", EnterFromBottom, 0.5f, 0.2f, {0, -1024}, {0, 0}, 0.5f, 0.7f},
        EffectCase{"enter from left", EnterFromLeft, 0.3f, 0.2f, {-768, 0}, {0, 0}, 0.5f, 0.5f},
        EffectCase{"enter from the right with a bounce", EnterFromRightBounce, 0.5f, 0.5f, {768, 0}, {0, 0}, 0.5f, 1.0f},
        EffectCase{"exit to top", ExitToTop, 0.5f, 0.2f, {0, 0}, {0, 1024}, 0.5f, 0.7f},
        EffectCase{"exit to bottom", ExitToBottom, 0.5f, 0.f, {kNaN, kNaN}, {0, -1024}, 0.5f, 0.5f},
        EffectCase{"exit to left", ExitToLeft, 0.4f, 0.1f, {0, 0}, {-768, 0}, 0.5f, 0.5f},
        EffectCase{"exit to right", ExitToRight, 0.4f, 0.1f, {0, 0}, {768, 0}, 0.5f, 0.5f},
        EffectCase{"press pulse ends at the design scale", PressPulse, 0.2f, 0.1f, {kNaN, kNaN}, {0, 0}, 1.0f, 0.5f},
        EffectCase{"shake ignores the duration", Shake, 5.f, 0.2f, {kNaN, kNaN}, {0, 0}, 0.5f, 0.68f},
        EffectCase{"double pulse ignores the delay", DoublePulse, 0.2f, 3.f, {kNaN, kNaN}, {0, 0}, 1.0f, 1.0f},
        EffectCase{"an unknown value does nothing", 11, 0.5f, 0.5f, {0, 0}, {0, 0}, 0.5f, 0.f}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ActionEffectsTest, EnterFromTheRightIsOffTheCanvasWhileItWaits) {
    Node* n = nodeAt(300, 130);
    MoxActionEffects::MoxEntryAction(n, 0.5f, 0.5f, EnterFromRightBounce);
    seconds(0.45);
    // 300 plus 768 is 1068. The 0.45 seconds are still inside the delay of 0.5; the later checks
    // fall at 0.75, during the move, and at 1.05, after it.
    EXPECT_EQ(n->getPosition(), Vec2(1068, 130));
    seconds(0.3);
    EXPECT_LT(n->getPositionX(), 1068);   // on its way in
    seconds(0.3);
    EXPECT_EQ(n->getPosition(), Vec2(300, 130));
}

TEST_F(ActionEffectsTest, ShakeStopsAMoveAndEndsWhereItBegan) {
    Node* n = nodeAt(100, 100);
    n->runAction(MoxMoveBy::applyMove(2.f, 500, 0));
    seconds(0.5);
    // A quarter of the move is done, so the node is near 225; left alone the move would carry it
    // on to 600.
    Vec2 start = n->getPosition();
    MoxActionEffects::MoxEntryAction(n, Shake);
    frames(3);
    EXPECT_NE(n->getPosition(), start);   // jiggling
    seconds(0.5);
    EXPECT_NEAR(n->getPositionX(), start.x, 1e-3);
    EXPECT_NEAR(n->getPositionY(), start.y, 1e-3);
    // The move had 1.5 seconds left, so an empty action list shows that the shake removed it and
    // did not merely cover it.
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionEffectsTest, SequencesFromArgumentListsAndArrays) {
    Node* n = nodeAt(0, 0);
    // The argument list ends at the nullptr, which every such call must pass last.
    n->runAction(MoxSequence::applySequence(MoxMoveBy::applyMove(0.1f, 10, 0), MoxDelayTime::applyDelayTime(0.1f),
                                            MoxMoveBy::applyMove(0.1f, 0, 10), nullptr));
    // At 0.15 the first move is over and the delay, from 0.1 to 0.2, still holds back the second;
    // 0.2 more goes past the full 0.3.
    seconds(0.15);
    EXPECT_EQ(n->getPosition(), Vec2(10, 0));
    seconds(0.2);
    EXPECT_EQ(n->getPosition(), Vec2(10, 10));
    n->runAction(MoxSpawn::applySpawn(MoxFadeTo::applyFade(0.2f, 100.9f), MoxScaleTo::applyScale(0.4f, 2.f), nullptr));
    seconds(0.45);
    // The fade's 100.9 is cut down to 100, not rounded to 101. The wait of 0.45 covers the longer
    // of the two actions, 0.4.
    EXPECT_EQ(n->getOpacity(), 100);
    EXPECT_FLOAT_EQ(n->getScale(), 2.f);
}

}  // namespace
