// The timer rules as the scenes rely on them.
#include <vector>

#include "fixture.h"

using namespace stage;

namespace {
using stagetest::EngineTest;

class Ticker : public Node {
public:
    std::vector<unsigned long> calls;  // frame numbers of the calls
    bool unscheduleOnFirst = false;
    void tick(float) {
        calls.push_back(Director::instance().frameCount());
        // Removes the timer from inside its own callback, while the scheduler is still handling
        // that call.
        if (unscheduleOnFirst) unschedule(schedule_selector(Ticker::tick));
    }
    void other(float) { calls.push_back(1000000 + Director::instance().frameCount()); }
};

struct TimerCase {
    const char* name;
    // In seconds; 0 means a call on each frame.
    float interval;
    // Counts the calls after the first one, so 1 means two calls and 0 means one.
    unsigned repeat;
    // Replaces the wait before the first call. When it is 0, the first call comes one interval
    // after scheduling.
    float delay;
    bool unscheduleOnFirst;
    std::vector<int> expectedFrames;  // frames after scheduling at which it fires
};

class TimerRules : public stagetest::EngineTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerRules, FiresOnTheExpectedFrames) {
    const TimerCase& c = GetParam();
    Layer* layer = runScene();
    auto* p = new Ticker();
    // Leaves the creating reference to the pool; the layer keeps the node alive once it is added.
    p->autorelease();
    layer->addChild(p);
    p->unscheduleOnFirst = c.unscheduleOnFirst;
    // Read before scheduling, so that the first frame afterwards counts as 1.
    unsigned long base = Director::instance().frameCount();
    p->schedule(schedule_selector(Ticker::tick), c.interval, c.repeat, c.delay);
    // Two seconds at 60 frames a second, long enough to show calls that come after a timer should
    // have ended.
    frames(120);
    std::vector<int> got;
    for (auto f : p->calls) got.push_back(int(f - base));
    EXPECT_EQ(got, c.expectedFrames) << c.name;
}

// At 60 frames a second, 0.1 s is 6 frames, which gives calls at 6 and 12. The timer that removes
// itself would otherwise fire again at 72, well within the run.
INSTANTIATE_TEST_SUITE_P(
    Table, TimerRules,
    ::testing::Values(
        // Twice: after the delay, then one interval later.
        TimerCase{"interval 0.1 repeat 1 delay 0.1", 0.1f, 1, 0.1f, false, {6, 12}},
        TimerCase{"unscheduling itself fires once", 0.6f, 1, 0.6f, true, {36}},
        TimerCase{"once after 0.5 s", 0.f, 0, 0.5f, false, {30}},
        TimerCase{"every frame for three calls", 0.f, 2, 0.f, false, {1, 2, 3}},
        TimerCase{"forever every 0.5 s", 0.5f, kRepeatForever, 0.f, false, {30, 60, 90, 120}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EngineTest, SchedulingAgainKeepsTheTimerAndItsProgress) {
    Layer* layer = runScene();
    auto* p = new Ticker();
    p->autorelease();
    layer->addChild(p);
    unsigned long base = Director::instance().frameCount();
    p->scheduleOnce(schedule_selector(Ticker::tick), 1.5f);
    frames(30);
    // A restarted timer would fire at frame 120 and a second one would add another call there. A
    // single call at 90, which is 1.5 s after the first scheduling, rules out both.
    p->scheduleOnce(schedule_selector(Ticker::tick), 1.5f);
    frames(120);
    ASSERT_EQ(p->calls.size(), 1u);
    EXPECT_EQ(int(p->calls[0] - base), 90);
}

TEST_F(EngineTest, TimersOfAReplacedSceneNeverFire) {
    Layer* layer = runScene();
    auto* p = new Ticker();
    p->autorelease();
    layer->addChild(p);
    // Keeps the node alive after its scene is gone, so that its calls can still be read.
    p->retain();
    p->scheduleOnce(schedule_selector(Ticker::tick), 0.5f);
    auto* next = Scene::create();
    next->addChild(Layer::create());
    Director::instance().replaceScene(next);
    frames(60);
    EXPECT_TRUE(p->calls.empty());
    // The timer must be removed, not merely paused.
    EXPECT_FALSE(p->isScheduled(schedule_selector(Ticker::tick)));
    p->release();
}

TEST_F(EngineTest, PausingIsAFlagAndElapsedTimeSurvives) {
    Layer* layer = runScene();
    auto* p = new Ticker();
    p->autorelease();
    layer->addChild(p);
    unsigned long base = Director::instance().frameCount();
    p->scheduleOnce(schedule_selector(Ticker::tick), 1.0f);
    frames(30);
    p->pauseSchedulerAndActions();
    p->pauseSchedulerAndActions();
    frames(60);
    EXPECT_TRUE(p->calls.empty());
    p->resumeSchedulerAndActions();  // one resume undoes both pauses
    frames(30);
    ASSERT_EQ(p->calls.size(), 1u);
    // 30 frames before the pause and 30 after it make up the 60 that 1 s needs; the 60 paused
    // frames just push the call back to 120. Losing the earlier progress would move it to 150.
    EXPECT_EQ(int(p->calls[0] - base), 120);
}

TEST_F(EngineTest, NodeOutsideTheRunningSceneDoesNotTick) {
    runScene();
    auto* p = new Ticker();
    p->autorelease();
    // With no parent to hold the node, this reference keeps it alive when the pool is drained.
    p->retain();
    // Interval 0 would call it on each frame, so ten quiet frames are enough to tell.
    p->schedule(schedule_selector(Ticker::tick), 0.f);
    frames(10);
    EXPECT_TRUE(p->calls.empty());
    p->release();
}

}  // namespace
