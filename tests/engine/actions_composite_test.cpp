// Sequences, spawns and repeats: timing (zero-duration items included),
// call order, independence of clones, and callbacks that tear things down.
#include <deque>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "fixture.h"

using namespace stage;

namespace {

// Runs composed actions on nodes and compares positions, the log and the number of running actions
// after chosen numbers of frames. Marks are call-functions that append to the fixture's log, so
// the log gives both the order and the count of the calls. The expected times rest on steps of
// 1/60 s, which makes half a second 30 frames. The later tests remove nodes, actions or the whole
// scene from inside a callback and watch through flags and reference counts what is still alive.
class CompositeTest : public stagetest::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        layer = runScene();
        node = Node::create();
        layer->addChild(node);
    }
    // A call-function that appends `name` to the log.
    CallFunc* mark(std::string name) {
        // The name is copied into the function, but the fixture is held by plain pointer, so a
        // mark must not run after its test has ended.
        return CallFunc::create([this, name] { log.push_back(name); });
    }
    Layer* layer = nullptr;
    Node* node = nullptr;
    std::vector<std::string> log;
    // Nodes keep pointers to these flags. A deque does not move its elements when it grows at the
    // end, and unlike vector<bool> it holds real bools.
    std::deque<bool> goneFlags;  // outlive the nodes that set them
};

using Log = std::vector<std::string>;

TEST_F(CompositeTest, SequenceRunsItemsInOrderAtTheirTimes) {
    node->runAction(Sequence::create({mark("a"), DelayTime::create(0.5f), mark("b"), mark("c"),
                                      MoveBy::create(0.5f, {60, 0}), DelayTime::create(0), mark("d")}));
    struct Probe {
        int frame;
        Log expected;
        float x;
    };
    // The move covers frames 30 to 60, two units a frame: 30 at frame 45, 58 at frame 59. The zero
    // delay takes no frame, so "d" comes together with the end of the move.
    const Probe probes[] = {
        {1, {"a"}, 0}, {29, {"a"}, 0}, {30, {"a", "b", "c"}, 0}, {45, {"a", "b", "c"}, 30},
        {59, {"a", "b", "c"}, 58}, {60, {"a", "b", "c", "d"}, 60},
    };
    int at = 0;
    for (const auto& p : probes) {
        // The probes give absolute frames, while `frames` advances by a number of them, so the
        // difference is passed.
        frames(p.frame - at);
        at = p.frame;
        SCOPED_TRACE(at);
        EXPECT_EQ(log, p.expected);
        EXPECT_NEAR(node->getPositionX(), p.x, 1e-3);
    }
    // Compared exactly, unlike the positions on the way: the last step must land on the target
    // with no rounding left over.
    EXPECT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    frames(30);
    EXPECT_EQ(log.size(), 4u);  // each call exactly once
}

TEST_F(CompositeTest, SequenceOfOnlyInstantsRunsThemAllInOneStep) {
    // No item has a duration, so a single frame has to carry the sequence through all five and
    // finish it.
    node->runAction(Sequence::create({mark("a"), Place::create({5, 5}), mark("b"), Hide::create(), mark("c")}));
    frames(1);
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, ItemsPassedWithinOneStepEachRunToTheirEnd) {
    // Three items shorter than one frame together.
    node->runAction(Sequence::create({MoveBy::create(0.004f, {10, 0}), MoveBy::create(0.004f, {0, 10}),
                                      ScaleTo::create(0.004f, 3), mark("end")}));
    // The three items take 0.012 s and a frame about 0.0167 s. Each one must still be started and
    // brought to its full effect, or the position and scale would fall short.
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    EXPECT_EQ(node->getScale(), 3);
    EXPECT_EQ(log, (Log{"end"}));
}

TEST_F(CompositeTest, SequenceOfOneAndEmptySequence) {
    node->runAction(Sequence::create({MoveBy::create(0.5f, {30, 0})}));
    Node* other = Node::create();
    layer->addChild(other);
    // An empty sequence is accepted and simply ends, leaving no action behind on its node.
    other->runAction(Sequence::create({}));
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    EXPECT_EQ(other->numberOfRunningActions(), 0u);
    frames(15);
    EXPECT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, MoveToInASequenceMeasuresWhenItsTurnComes) {
    node->runAction(Sequence::create({MoveBy::create(0.5f, {50, 0}), MoveTo::create(0.5f, {100, 0})}));
    frames(45);
    // The second move starts at 50, so halfway it is at 75. Had it taken its start when the
    // sequence began, at 0, it would be at 50 here.
    EXPECT_NEAR(node->getPositionX(), 75, 1e-3);
    frames(15);
    EXPECT_EQ(node->getPositionX(), 100);
}

TEST_F(CompositeTest, SpawnLastsAsLongAsItsLongestPart) {
    node->runAction(Spawn::create({MoveBy::create(1, {60, 0}), ScaleTo::create(0.5f, 2), mark("now")}));
    frames(1);
    EXPECT_EQ(log, (Log{"now"}));
    // Frame 30 in all: the scaling has just ended while the one-second move is halfway.
    frames(29);
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    // The finished part leaves the scale alone from now on.
    node->setScale(5);
    // If the spawn went on updating its finished part, the scale would be pulled back from 5 to 2.
    frames(29);
    EXPECT_EQ(node->getScale(), 5);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(CompositeTest, RepeatTiming) {
    struct Case {
        const char* name;
        unsigned times;
        float roundSeconds;  // 0: a call-function alone
        // Pairs of a frame and the total number of calls made by then.
        std::vector<std::pair<int, size_t>> callsAtFrame;
        // The first probe at or after this frame must find no running action.
        int doneAfter;
    };
    // A quarter second is 15 frames, so the rounds end at 15, 30 and 45, with probes just before
    // and on the edge. Rounds without duration must all be used up in the first step, and zero
    // rounds must never call.
    const Case cases[] = {
        {"three rounds of a quarter second", 3, 0.25f, {{14, 0}, {15, 1}, {30, 2}, {44, 2}, {45, 3}}, 45},
        {"zero-duration rounds all in one step", 3, 0, {{1, 3}, {5, 3}}, 1},
        {"zero rounds", 0, 0.25f, {{1, 0}, {20, 0}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Node* n = Node::create();
        layer->addChild(n);
        // The cast gives both branches of the conditional a common type; a sequence and a
        // call-function pointer have none of their own accord.
        FiniteTimeAction* round = c.roundSeconds > 0
                                      ? static_cast<FiniteTimeAction*>(Sequence::create(
                                            {MoveBy::create(c.roundSeconds, {10, 0}), mark("round")}))
                                      : mark("round");
        n->runAction(Repeat::create(round, c.times));
        int at = 0;
        bool doneChecked = false;
        for (auto [frame, calls] : c.callsAtFrame) {
            frames(frame - at);
            at = frame;
            SCOPED_TRACE(at);
            EXPECT_EQ(log.size(), calls);
            if (at >= c.doneAfter && !doneChecked) {
                EXPECT_EQ(n->numberOfRunningActions(), 0u);
                doneChecked = true;
            }
        }
        // Each round moves on from where the last one ended: three rounds give 30, zero rounds
        // give 0.
        if (c.roundSeconds > 0) {
            EXPECT_NEAR(n->getPositionX(), 10.f * float(c.times), 1e-3);
        }
    }
}

TEST_F(CompositeTest, RepeatForeverCarriesLeftoverTimeAndStopsWhenAsked) {
    auto* spin = RepeatForever::create(RotateBy::create(1, 360));
    node->runAction(spin);
    Node* stepper = Node::create();
    layer->addChild(stepper);
    stepper->runAction(
        RepeatForever::create(Sequence::create({MoveBy::create(0.5f, {10, 0}), mark("round")})));
    // At 360 degrees a second, 90 frames give 540: the angle adds up across rounds and is not
    // brought back below 360.
    frames(90);
    EXPECT_NEAR(node->getRotation(), 540, 1e-2);
    seconds(1.5);
    // Three seconds have passed since the start, which is six rounds of half a second and 6 times
    // 10 units.
    EXPECT_EQ(log.size(), 6u);
    EXPECT_NEAR(stepper->getPositionX(), 60, 1e-3);
    EXPECT_EQ(stepper->numberOfRunningActions(), 1u);
    // Both ways of ending an endless action are used: clearing the whole node, and stopping one
    // action by its pointer. Neither the log nor the angle may change afterwards.
    stepper->stopAllActions();
    node->stopAction(spin);
    float angle = node->getRotation();
    frames(60);
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(node->getRotation(), angle);
}

TEST_F(CompositeTest, RepeatForeverStartsEachRoundOnTheFrameTheLastEnded) {
    node->runAction(RepeatForever::create(Sequence::create({mark("round"), DelayTime::create(0.5f)})));
    Node* counted = Node::create();
    layer->addChild(counted);
    counted->runAction(Repeat::create(Sequence::create({mark("counted"), DelayTime::create(0.5f)}), 3));
    // The mark opens each round, so the log shows when a round starts. At frame 30 the first round
    // ends and the second begins in that same frame; a start put off by a frame would leave the
    // entries at 30 and 60 too short.
    const std::pair<int, Log> expected[] = {
        {1, {"round", "counted"}},
        {29, {"round", "counted"}},
        {30, {"round", "counted", "round", "counted"}},
        {60, {"round", "counted", "round", "counted", "round", "counted"}},
    };
    int at = 0;
    for (const auto& [frame, entries] : expected) {
        frames(frame - at);
        at = frame;
        SCOPED_TRACE(at);
        EXPECT_EQ(log, entries);
    }
}

TEST_F(CompositeTest, SpeedScalesTime) {
    // At double speed the one-second move is over after 30 frames.
    node->runAction(Speed::create(MoveBy::create(1, {60, 0}), 2));
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    frames(15);
    EXPECT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, ClonesAndRerunsShareNoState) {
    auto* seq = Sequence::create({MoveBy::create(0.5f, {30, 0}), mark("s")});
    auto* rep = Repeat::create(Sequence::create({MoveBy::create(0.25f, {0, 10}), mark("r")}), 2);
    // The test keeps its own references because both actions run to their end and are then run
    // again; the node lets go of an action once it has finished.
    seq->retain();
    rep->retain();
    Node* second = Node::create();
    layer->addChild(second);

    node->runAction(seq);
    node->runAction(rep);
    frames(15);
    // Cloned while the originals are half done, yet the copies must start from the beginning.
    second->runAction(seq->clone());
    second->runAction(rep->clone());
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(30, 20));
    EXPECT_NEAR(second->getPositionX(), 15, 1e-3);
    EXPECT_NEAR(second->getPositionY(), 10, 1e-3);
    frames(15);
    EXPECT_EQ(second->getPosition(), Vec2(30, 20));
    // Frame 15 gives the first "r"; frame 30 gives "s" and "r" from the first node, then "r" from
    // the second; frame 45 gives the second node's "s" and "r".
    EXPECT_EQ(log, (Log{"r", "s", "r", "r", "s", "r"}));

    // The same objects run again start from scratch.
    node->runAction(seq);
    node->runAction(rep);
    frames(30);
    // Both moves are relative, so the rerun adds another (30, 20). It also adds three marks to the
    // six.
    EXPECT_EQ(node->getPosition(), Vec2(60, 40));
    EXPECT_EQ(log.size(), 9u);
    seq->release();
    rep->release();
}

// --- callbacks that tear things down ---------------------------------------------------

class Victim : public Node {
public:
    static Victim* create(bool* gone) {
        auto* p = makeAutoreleased<Victim>();
        // Must be set before the node can die, because the destructor writes through it without a
        // check. The flag has to outlive the node.
        p->gone_ = gone;
        return p;
    }
    ~Victim() override { *gone_ = true; }
    void removeMe() { removeFromParent(); }
    void removeNode(Node* n) { n->removeFromParent(); }

private:
    bool* gone_ = nullptr;
};

TEST_F(CompositeTest, CallbacksMayRemoveTheNodeStopActionsOrReplaceTheScene) {
    struct Case {
        const char* name;
        // Builds the action run on `victim`, a probe whose only owner is its parent.
        std::function<Action*(CompositeTest*, Victim*)> make;
        bool nodeGone;
    };
    const std::vector<Case> cases = {
        {"a selector removes its own node",
         [](CompositeTest* t, Victim* p) {
             // The node dies in the very first item, so the sequence must not go on to move it or
             // reach the mark.
             return Sequence::create({CallFunc::create(p, callfunc_selector(Victim::removeMe)),
                                      MoveBy::create(0.1f, {5, 0}), t->mark("after")});
         },
         true},
        {"the node handed to a call-function is removed",
         [](CompositeTest* t, Victim* p) {
             // The same removal in the middle of a sequence, with the node passed as an argument
             // rather than known as the target.
             return Sequence::create({DelayTime::create(0.1f),
                                      CallFuncN::create(p, callfuncN_selector(Victim::removeNode)),
                                      DelayTime::create(0.1f), t->mark("after")});
         },
         true},
        {"a function removes its node from inside a spawn and a repeat",
         [](CompositeTest* t, Victim*) {
             // The removal has to stop three things: the other parts of the spawn, the mark due
             // later in this round, and the two rounds still to come.
             return Repeat::create(
                 Spawn::create({CallFuncN::create([](Node* n) { n->removeFromParent(); }), RotateBy::create(0.1f, 9),
                                Sequence::create({DelayTime::create(0.05f), t->mark("after")})}),
                 3);
         },
         true},
        {"a repeat-forever removes its node",
         [](CompositeTest*, Victim*) {
             // Without a check between rounds, this would start again on a node that is gone.
             return RepeatForever::create(Sequence::create(
                 {DelayTime::create(0.05f), CallFuncN::create([](Node* n) { n->removeFromParent(); })}));
         },
         true},
        {"a function stops all actions of its node",
         [](CompositeTest* t, Victim*) {
             // The node stays alive here but loses every action, the separate move included, so
             // its count must be 0 afterwards.
             return Sequence::create({CallFuncN::create([](Node* n) { n->stopAllActions(); }), DelayTime::create(0.1f),
                                      t->mark("after")});
         },
         false},
        {"a function replaces the scene",
         [](CompositeTest* t, Victim*) {
             // The victim goes with the old scene, but the item following in the same step still
             // runs, so its mark has another name than "after".
             return Sequence::create({CallFunc::create([] { Director::instance().replaceScene(Scene::create()); }),
                                      t->mark("same step")});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto* scene = Scene::create();
        Layer* parent = Layer::create();
        scene->addChild(parent);
        // Each case gets a new scene, since the last one replaces it. The frame run next lets the
        // change settle before the victim is added.
        Director::instance().replaceScene(scene);
        frames(1);
        bool& gone = goneFlags.emplace_back(false);
        Victim* victim = Victim::create(&gone);
        parent->addChild(victim);
        // A second action on the same node, stepped after the first.
        victim->runAction(c.make(this, victim));
        // The first action may destroy the node or its list of actions while this one is still
        // waiting for its turn in the same step.
        victim->runAction(MoveBy::create(1, {0, 10}));
        frames(30);
        EXPECT_EQ(gone, c.nodeGone);
        if (!c.nodeGone) {
            EXPECT_EQ(victim->numberOfRunningActions(), 0u);
        }
        // Items later in the same step still run; nothing runs in later frames.
        for (const auto& entry : log) EXPECT_NE(entry, "after");
    }
}

TEST_F(CompositeTest, SelectorTargetIsHeldWhileTheActionLives) {
    bool& gone = goneFlags.emplace_back(false);
    Victim* target = Victim::create(&gone);
    layer->addChild(target);
    node->runAction(Sequence::create({DelayTime::create(0.5f), CallFuncN::create(target, callfuncN_selector(Victim::removeNode))}));
    // From here only the action keeps the target alive, so the flag must still be false a frame
    // later.
    target->removeFromParent();  // the parent's reference is gone
    frames(1);
    EXPECT_FALSE(gone);
    frames(30);
    EXPECT_TRUE(gone);  // released with the finished action
    // The target was taken out by hand above and `node` was removed by the callback, which leaves
    // the layer empty.
    EXPECT_EQ(layer->getChildrenCount(), 0u);  // the callback ran
}

// Keeps plain pointers to what the callbacks receive. It takes no references, so it does not
// disturb the count checked in the test.
class Recorder : public Ref {
public:
    void withData(Node* n, void* d) {
        node = n;
        data = d;
    }
    void withObject(Ref* o) { object = o; }
    Node* node = nullptr;
    void* data = nullptr;
    Ref* object = nullptr;
};

TEST_F(CompositeTest, CallFunctionsHandOverNodeDataAndObject) {
    RefPtr<Recorder> recorder(new Recorder);
    // A new object starts with a reference of its own and RefPtr adds another. Dropping the first
    // leaves the RefPtr as the only owner here.
    recorder->release();
    RefPtr<Node> object(Node::create());
    int payload = 7;
    node->runAction(Sequence::create({DelayTime::create(0.1f),
                                      CallFuncND::create(recorder.get(), callfuncND_selector(Recorder::withData), &payload),
                                      CallFuncO::create(recorder.get(), callfuncO_selector(Recorder::withObject), object.get())}));
    frames(1);
    EXPECT_EQ(object->refCount(), 2);  // ours and the action's
    // Six frames in all, 0.1 s: the delay ends and both callbacks run in the same step.
    frames(5);
    EXPECT_EQ(recorder->node, node);
    EXPECT_EQ(recorder->data, &payload);
    EXPECT_EQ(recorder->object, object.get());
    EXPECT_EQ(object->refCount(), 1);  // let go with the finished action
}

}  // namespace
