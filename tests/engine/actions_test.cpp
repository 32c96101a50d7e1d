// Single-property actions: values along the way and exact end values,
// additive moves and jumps, the shorter-way rotation, reverses.
#include <functional>
#include <vector>

#include "engine/actions/actions.h"
#include "fixture.h"

using namespace stage;

namespace {

// Puts one node under the layer of a running scene. Tests either run actions on it directly or use
// it as the parent of a fresh node per case, which keeps the cases apart.
class ActionsTest : public stagetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Layer* layer = runScene();
        node = Node::create();
        layer->addChild(node);
    }
    Node* node = nullptr;
};

// Frames count from the run, not from the previous probe, so the probes of a case must be in
// rising order.
struct Probe {
    int frame;       // frames after the run
    float expected;  // compared within 1e-3, or exactly on the last probe
};

// The action is made by a function, so it is created only when its case runs, after prepare has
// set up the node. prepare may be null when the node's defaults will do.
struct ValueCase {
    const char* name;
    std::function<void(Node*)> prepare;
    std::function<Action*()> make;
    std::function<float(const Node*)> value;
    std::vector<Probe> probes;
    int doneAfter;  // frames until the action has left the node
};

float posX(const Node* n) { return n->getPositionX(); }
float posY(const Node* n) { return n->getPositionY(); }

TEST_F(ActionsTest, EachKindAlongTheWayAndExactlyAtTheEnd) {
    // Some rows rest on rounding or limits. FadeIn at a quarter is 63.75, which must show as 64.
    // TintBy -300 passes 255 - 150 = 105 halfway and would end at -45, so it stops at 0. JumpTo y
    // halfway is 50 of the way plus the full height of 40, so 90. ScaleBy multiplies the starting
    // scale: 0.5 * 4 = 2, with 1.25 halfway.
    const std::vector<ValueCase> cases = {
        {"MoveTo x", nullptr, [] { return MoveTo::create(1, {120, 60}); }, posX, {{1, 2}, {30, 60}, {60, 120}}, 60},
        {"MoveTo y", nullptr, [] { return MoveTo::create(1, {120, 60}); }, posY, {{30, 30}, {60, 60}}, 60},
        {"MoveBy", [](Node* n) { n->setPosition(10, 0); }, [] { return MoveBy::create(0.5f, {30, 0}); }, posX,
         {{15, 25}, {30, 40}}, 30},
        // Two hops of 50: the top of the first hop at a quarter, down at half.
        {"JumpBy x", nullptr, [] { return JumpBy::create(1, {120, 0}, 50, 2); }, posX, {{15, 30}, {60, 120}}, 60},
        {"JumpBy y", nullptr, [] { return JumpBy::create(1, {120, 0}, 50, 2); }, posY,
         {{15, 50}, {30, 0}, {45, 50}, {60, 0}}, 60},
        {"JumpTo y", nullptr, [] { return JumpTo::create(1, {100, 100}, 40, 1); }, posY, {{30, 90}, {60, 100}}, 60},
        {"ScaleTo", nullptr, [] { return ScaleTo::create(1, 3); }, [](const Node* n) { return n->getScaleX(); },
         {{30, 2}, {60, 3}}, 60},
        {"ScaleBy y", [](Node* n) { n->setScale(0.5f); }, [] { return ScaleBy::create(1, 2, 4); },
         [](const Node* n) { return n->getScaleY(); }, {{30, 1.25f}, {60, 2}}, 60},
        {"RotateBy", [](Node* n) { n->setRotation(10); }, [] { return RotateBy::create(1, 90); },
         [](const Node* n) { return n->getRotation(); }, {{30, 55}, {60, 100}}, 60},
        {"FadeTo", nullptr, [] { return FadeTo::create(1, 55); }, [](const Node* n) { return float(n->getOpacity()); },
         {{30, 155}, {60, 55}}, 60},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); },
         [](const Node* n) { return float(n->getOpacity()); }, {{15, 64}, {60, 255}}, 60},
        {"FadeOut", nullptr, [] { return FadeOut::create(0.5f); },
         [](const Node* n) { return float(n->getOpacity()); }, {{10, 170}, {30, 0}}, 30},
        {"TintTo", nullptr, [] { return TintTo::create(1, Color3B{0, 101, 0}); },
         [](const Node* n) { return float(n->getColor().g); }, {{30, 178}, {60, 101}}, 60},
        {"TintBy clamps", nullptr, [] { return TintBy::create(1, -300, 0, 0); },
         [](const Node* n) { return float(n->getColor().r); }, {{30, 105}, {60, 0}}, 60},
        {"DelayTime", nullptr, [] { return DelayTime::create(1); }, posX, {{59, 0}, {60, 0}}, 60},
        // Two blinks: hidden in the first half of each half second.
        {"Blink", nullptr, [] { return Blink::create(1, 2); }, [](const Node* n) { return float(n->isVisible()); },
         {{6, 0}, {24, 1}, {36, 0}, {54, 1}, {60, 1}}, 60},
        {"EmptyAction", nullptr, [] { return EmptyAction::create(); }, posX, {{1, 0}}, 1},
        {"Place", nullptr, [] { return Place::create({7, 8}); }, posY, {{1, 8}}, 1},
        {"Hide", nullptr, [] { return Hide::create(); }, [](const Node* n) { return float(n->isVisible()); },
         {{1, 0}}, 1},
        {"ToggleVisibility", [](Node* n) { n->setVisible(false); }, [] { return ToggleVisibility::create(); },
         [](const Node* n) { return float(n->isVisible()); }, {{1, 1}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        node->addChild(n);
        // Calling an empty std::function throws, so rows without a preparation must be skipped
        // here.
        if (c.prepare) c.prepare(n);
        n->runAction(c.make());
        int at = 0;
        for (size_t i = 0; i < c.probes.size(); ++i) {
            // Runs only the frames still lacking since the last probe: probes at 15 and 30 run 15
            // frames each.
            frames(c.probes[i].frame - at);
            at = c.probes[i].frame;
            SCOPED_TRACE(at);
            // The values on the way may carry float error from the summed frame times, but the
            // last one must match to the bit.
            if (i + 1 == c.probes.size())
                EXPECT_EQ(c.value(n), c.probes[i].expected);
            else
                EXPECT_NEAR(c.value(n), c.probes[i].expected, 1e-3);
        }
        // In the rows above the last probe falls on doneAfter, so this runs no frames; a row that
        // is probed earlier would be carried on to its end here.
        frames(c.doneAfter - at);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, FirstStepComesWithTheNextFrame) {
    node->runAction(MoveBy::create(1, {60, 0}));
    // Running an action must not touch the node yet; the first sixtieth of the way, 1 of 60, comes
    // with the next frame.
    EXPECT_EQ(node->getPositionX(), 0);
    frames(1);
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
}

TEST_F(ActionsTest, UndisturbedMovesAndJumpsEndExactlyOnTarget) {
    struct Case {
        Vec2 from, to;
        float duration;
        int frames;
    };
    // The frame counts are the durations times 60, as 0.7 * 60 = 42. The coordinates are mostly
    // values that floats can't hold exactly and of very different sizes, so adding up rounded
    // steps alone would tend to miss the target.
    const Case cases[] = {
        {{0.1f, 0.7f}, {333.3f, -17.9f}, 0.7f, 42},
        {{-1000.3f, 12.345f}, {30000.1f, 0.01f}, 1.3f, 78},
        {{1e-3f, 512.5f}, {767.99f, 1023.01f}, 0.1f, 6},
    };
    for (const auto& c : cases) {
        Node* mover = Node::create();
        Node* jumper = Node::create();
        node->addChild(mover);
        node->addChild(jumper);
        mover->setPosition(c.from);
        jumper->setPosition(c.from);
        mover->runAction(MoveTo::create(c.duration, c.to));
        jumper->runAction(JumpTo::create(c.duration, c.to, 33.3f, 3));
        // Exactly the frames of the duration and not one more: rounding in the summed time must
        // not leave the action waiting for another frame.
        frames(c.frames);
        EXPECT_EQ(mover->getPosition(), c.to);
        // The hop height must add nothing at the end, even with 33.3 and three hops.
        EXPECT_EQ(jumper->getPosition(), c.to);
        EXPECT_EQ(mover->numberOfRunningActions(), 0u);
        EXPECT_EQ(jumper->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, ZeroOrTinyDurationFinishesInOneStep) {
    // Progress is elapsed time over duration, so zero and near-zero durations must neither divide
    // by zero nor take a second frame.
    for (float d : {0.f, 1e-7f, 1e-6f}) {
        SCOPED_TRACE(d);
        Node* n = Node::create();
        node->addChild(n);
        n->runAction(MoveTo::create(d, {5, 6}));
        n->runAction(ScaleTo::create(d, 2));
        // Runs beside the MoveTo, and both of its items must finish within the same frame.
        n->runAction(Sequence::create({MoveBy::create(d, {1, 1}), RotateBy::create(d, 30)}));
        frames(1);
        // The MoveTo brings (5, 6) and the MoveBy adds (1, 1) on top, whichever of them steps
        // first.
        EXPECT_EQ(n->getPosition(), Vec2(6, 7));
        EXPECT_EQ(n->getScale(), 2);
        EXPECT_EQ(n->getRotation(), 30);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, MoveToMeasuresItsDistanceWhenRun) {
    Action* move = MoveTo::create(1, {100, 0});
    node->setPosition(40, 0);  // after creating, before running
    node->runAction(move);
    frames(30);
    // Measured from 40, the distance is 60, so halfway is 40 + 30 = 70. Counting from 0 would give
    // another value.
    EXPECT_NEAR(node->getPositionX(), 70, 1e-3);
    frames(30);
    EXPECT_EQ(node->getPositionX(), 100);
}

// The shift stands for game code that moves a node while its actions are still running. The end is
// where the moves would have arrived plus that shift.
struct AdditiveCase {
    const char* name;
    std::vector<std::function<Action*()>> actions;  // all run at once
    Vec2 codeShift;                                  // added by code at frame 30
    Vec2 expectedEnd;
};

TEST_F(ActionsTest, MovesAndJumpsAreAdditive) {
    // In the second row the MoveTo aims at (200, 10) and the shift is (50, 0), so the node ends at
    // (250, 10): the target counts only for a node that nothing else moves. In the fourth row the
    // shorter move is over after 15 frames and its 40 must survive the rest of the longer one.
    const std::vector<AdditiveCase> cases = {
        {"two moves add up",
         {[] { return MoveBy::create(1, {100, 0}); }, [] { return MoveBy::create(1, {0, 100}); }},
         {},
         {100, 100}},
        {"code shifts the rest of a move-to",
         {[] { return MoveTo::create(1, {200, 10}); }},
         {50, 0},
         {250, 10}},
        {"code shifts the rest of a jump-to",
         {[] { return JumpTo::create(1, {200, 0}, 30, 2); }},
         {0, 50},
         {200, 50}},
        {"a shorter move rides on a move-to",
         {[] { return MoveTo::create(1, {100, 0}); }, [] { return MoveBy::create(0.25f, {0, 40}); }},
         {},
         {100, 40}},
        {"a jump and a move",
         {[] { return JumpBy::create(1, {0, 0}, 80, 3); }, [] { return MoveBy::create(1, {-60, 0}); }},
         {-10, 0},
         {-70, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        node->addChild(n);
        for (const auto& make : c.actions) n->runAction(make());
        frames(30);
        // Falls between two frames. An action that set the position from its own start, and did
        // not add to the current one, would wipe out this shift on the next frame.
        n->setPosition(n->getPosition() + c.codeShift);
        frames(30);
        // Near and not equal, because the position is a sum of many rounded steps once something
        // else has moved the node.
        EXPECT_NEAR(n->getPositionX(), c.expectedEnd.x, 1e-3);
        EXPECT_NEAR(n->getPositionY(), c.expectedEnd.y, 1e-3);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, TwoEqualMovesMeetHalfwayOnTheDiagonal) {
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(MoveBy::create(1, {0, 100}));
    frames(30);
    // Both moves act in every frame. If the later one overwrote the earlier, one of the two
    // coordinates would still be 0.
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
}

TEST_F(ActionsTest, ScaleRotationAndFadeSetTheirValueInsteadOfAdding) {
    node->runAction(ScaleTo::create(1, 2));
    node->runAction(RotateTo::create(1, 90));
    node->runAction(FadeTo::create(1, 0));
    frames(30);
    // These three writes come in the middle of the run and must leave no trace: each action
    // computes its value from its own start and end, so the next frame replaces them.
    node->setScale(5);
    node->setRotation(-400);
    node->setOpacity(255);
    frames(30);
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->getRotation(), 90);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionsTest, RotateToTakesTheShorterWay) {
    struct Case {
        float from, to;
        float half, end;  // the node's angle halfway and at the end
    };
    // The start is first reduced by whole turns, then the difference is corrected by 360 when it
    // is beyond 180 either way. From 0 to 190 the difference 190 becomes -170, so the node passes
    // -85 and ends at -170. The end is the node's own angle plus the difference, so 350 to 10 ends
    // at 370, not at 10.
    const Case cases[] = {
        {0, 90, 45, 90},
        {0, 360, 0, 0},      // already there
        {350, 10, 360, 370},  // 20 clockwise
        {10, 350, 0, -10},    // 20 counter-clockwise
        {370, 0, 5, 0},       // 370 counts as 10
        {720, 90, 45, 90},
        {-350, 10, -350, -350},  // -350 keeps its sign: the difference 360 becomes 0
        {0, 180, 90, 180},       // 180 stays 180
        {0, -180, -90, -180},
        {0, 190, -85, -170},
        {0, 720, 180, 360},  // one correction of 360 only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Node* n = Node::create();
        node->addChild(n);
        n->setRotation(c.from);
        n->runAction(RotateTo::create(1, c.to));
        frames(30);
        EXPECT_NEAR(n->getRotation(), c.half, 1e-3);
        frames(30);
        EXPECT_EQ(n->getRotation(), c.end);
    }
}

TEST_F(ActionsTest, ReversePlaysBackToTheStart) {
    struct Case {
        const char* name;
        // Returns FiniteTimeAction because both reverse() and the list given to Sequence::create
        // need that type.
        std::function<FiniteTimeAction*()> make;
    };
    const std::vector<Case> cases = {
        {"MoveBy", [] { return MoveBy::create(0.5f, {30, -20}); }},
        {"JumpBy", [] { return JumpBy::create(0.5f, {30, 10}, 40, 2); }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 4, 0.5f); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, 400); }},
        {"FadeOut", [] { return FadeOut::create(0.5f); }},
        {"TintBy", [] { return TintBy::create(0.5f, -50, -60, -70); }},
        {"Sequence", [] { return Sequence::create({MoveBy::create(0.25f, {10, 0}), ScaleBy::create(0.25f, 2)}); }},
        {"Spawn", [] { return Spawn::create({MoveBy::create(0.5f, {10, 0}), RotateBy::create(0.25f, 90)}); }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.1f, {0, 5}), 3); }},
        {"Hide", [] { return Hide::create(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        node->addChild(n);
        // Away from the origin, so that a reverse that went to (0, 0) and not back to the start
        // would be noticed.
        n->setPosition(3, 4);
        FiniteTimeAction* forward = c.make();
        // The reverse is taken before the forward action has run, so it has to follow from the
        // action's own parameters and not from any state of a node.
        FiniteTimeAction* back = forward->reverse();
        ASSERT_NE(back, nullptr);
        n->runAction(Sequence::create({forward, back}));
        // 90 frames, more than the longest pair, which takes 0.5 s each way.
        seconds(1.5);
        // Every property is checked for every kind, so an action that disturbs something it should
        // not touch fails as well. For ScaleBy the way back is by the inverse factors: 4 and 0.5
        // are undone by 0.25 and 2.
        EXPECT_NEAR(n->getPositionX(), 3, 1e-3);
        EXPECT_NEAR(n->getPositionY(), 4, 1e-3);
        EXPECT_NEAR(n->getScaleX(), 1, 1e-5);
        EXPECT_NEAR(n->getScaleY(), 1, 1e-5);
        EXPECT_NEAR(n->getRotation(), 0, 1e-3);
        EXPECT_EQ(n->getOpacity(), 255);
        EXPECT_EQ(n->getColor(), Color3B{});
        EXPECT_TRUE(n->isVisible());
    }
    // Kinds that go to an absolute value have no reverse, nor do lists with one.
    EXPECT_EQ(MoveTo::create(1, {1, 1})->reverse(), nullptr);
    EXPECT_EQ(RotateTo::create(1, 1)->reverse(), nullptr);
    EXPECT_EQ(ScaleTo::create(1, 1)->reverse(), nullptr);
    EXPECT_EQ(Sequence::create({MoveBy::create(1, {1, 1}), FadeTo::create(1, 9)})->reverse(), nullptr);
}

}  // namespace
