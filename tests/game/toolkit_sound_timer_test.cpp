// The sound and timer facades: timer firing frames as the scenes rely on
// them, and the audio calls with their ids and trace events.
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/base/trace.h"
#include "engine/director/director.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_timer.h"
#include "toolkit_fixture.h"

using namespace stage;

namespace {

// Records the frames (counted from the start of the test case) of its calls.
class Probe : public Node {
public:
    // The director's frame count keeps running across tests. A test stores it here when its case
    // starts, and now() subtracts it, so expected frames can be written as small numbers from 0.
    unsigned long base = 0;
    bool unscheduleOnFirst = false;
    std::vector<int> ticks, updates;
    void tick(float) {
        ticks.push_back(now());
        // Removes the timer from inside its own callback, so the scheduler has to cope with losing
        // a timer while it is being fired.
        if (unscheduleOnFirst) MoxTimer::MoxUnschedule(this, schedule_selector(Probe::tick));
    }
    void update(float) override { updates.push_back(now()); }
    int now() const { return int(Director::instance().frameCount() - base); }
};

// --- timers -------------------------------------------------------------------------

enum class Op { EveryFrame, Every, Full, Once };

struct Request {
    int atFrame;  // frames after the start of the case
    Op op;
    // Interval comes before delay and repeat comes last, which differs from MoxSchedule, where
    // repeat precedes delay. A row such as {0, Op::Full, 0.5f, 1.02f, kForever} therefore means
    // every 0.5 s after a delay of 1.02 s.
    float interval = 0, delay = 0;
    unsigned repeat = 0;
};

struct TimerCase {
    const char* name;
    std::vector<Request> requests;
    // Passed on to the probe: when true, its first tick removes the timer.
    bool unscheduleOnFirst;
    int runFrames;
    std::vector<int> expected;
};

void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class MoxTimerRules : public toolkittest::ToolkitTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(MoxTimerRules, FiresOnTheExpectedFrames) {
    const TimerCase& c = GetParam();
    auto* p = new Probe();
    p->autorelease();
    layer->addChild(p);
    p->unscheduleOnFirst = c.unscheduleOnFirst;
    // Taken after the probe has joined the layer and right before the first request, so request
    // frame 0 is the moment before the first counted frame.
    p->base = Director::instance().frameCount();
    // Requests for a frame are made before the next frame runs, so a timer requested at frame 0
    // can fire in frame 1 at the earliest. The loop includes runFrames itself, but no frame is run
    // after that last pass.
    for (int frame = 0; frame <= c.runFrames; ++frame) {
        for (const Request& r : c.requests) {
            if (r.atFrame != frame) continue;
            auto cb = schedule_selector(Probe::tick);
            switch (r.op) {
                case Op::EveryFrame: MoxTimer::MoxSchedule(p, cb); break;
                case Op::Every: MoxTimer::MoxSchedule(p, cb, r.interval); break;
                case Op::Full: MoxTimer::MoxSchedule(p, cb, r.interval, r.repeat, r.delay); break;
                case Op::Once: MoxTimer::MoxScheduleOnce(p, cb, r.delay); break;
            }
        }
        if (frame < c.runFrames) frames(1);
    }
    EXPECT_EQ(p->ticks, c.expected) << c.name;
}

class MoxTimerTest : public toolkittest::ToolkitTest {};

// The largest unsigned value, which the scheduler takes as "repeat without end".
const unsigned kForever = static_cast<unsigned>(-1);

// A second is 60 frames, so 0.1 s is 6 and 1.5 s is 90. Repeat counts the firings after the first:
// repeat 1 gives two, at 6 and 12. A timer fires in the first frame at or past its time: a delay
// of 1.02 s is 61.2 frames and fires at 62, then every 30 frames at 92 and 122. A second
// once-request while the first is pending changes nothing, so it fires at 90 and not at 30 + 90 =
// 120.
INSTANTIATE_TEST_SUITE_P(
    Table, MoxTimerRules,
    ::testing::Values(
        TimerCase{"after the delay, then one interval later", {{0, Op::Full, 0.1f, 0.1f, 1}}, false, 60, {6, 12}},
        TimerCase{"a repeated timer unscheduling itself fires once", {{0, Op::Full, 0.1f, 0.1f, 1}}, true, 60, {6}},
        TimerCase{"0.6 s with repeat 1, unscheduling itself", {{0, Op::Full, 0.6f, 0.6f, 1}}, true, 120, {36}},
        TimerCase{"every frame", {{0, Op::EveryFrame}}, false, 4, {1, 2, 3, 4}},
        TimerCase{"every 0.5 s for ever", {{0, Op::Every, 0.5f}}, false, 120, {30, 60, 90, 120}},
        TimerCase{"repeat -1 is for ever, after the delay", {{0, Op::Full, 0.5f, 1.02f, kForever}}, false, 140,
                  {62, 92, 122}},
        TimerCase{"once after 1.5 s", {{0, Op::Once, 0, 1.5f}}, false, 150, {90}},
        TimerCase{"once requested again 0.5 s later keeps the first request",
                  {{0, Op::Once, 0, 1.5f}, {30, Op::Once, 0, 1.5f}}, false, 200, {90}},
        // A fresh timer would first fire at 20 + 16; the kept elapsed time
        // (already past 0.26 s) makes it fire in the next frame.
        TimerCase{"scheduling again takes only the new interval, elapsed time stays",
                  {{0, Op::Every, 1.02f}, {20, Op::Every, 0.26f}}, false, 60, {21, 37, 53}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(MoxTimerTest, TimersOfAReplacedSceneNeverFire) {
    auto* p = new Probe();
    p->autorelease();
    layer->addChild(p);
    // Replacing the scene releases the old layer and its children. This extra reference keeps the
    // probe alive so that its ticks can still be read at the end.
    RefPtr<Probe> keep(p);
    MoxTimer::MoxScheduleOnce(p, schedule_selector(Probe::tick), 0.5f);
    auto* next = Scene::create();
    next->addChild(Layer::create());
    Director::instance().replaceScene(next);
    // Twice the 30 frames the timer would have needed.
    frames(60);
    EXPECT_TRUE(p->ticks.empty());
}

TEST_F(MoxTimerTest, UpdatesPausesAndUnscheduling) {
    auto* p = new Probe();
    p->autorelease();
    layer->addChild(p);
    p->base = Director::instance().frameCount();

    MoxTimer::MoxUpdate(p, 0.5f);  // at once, outside the frame loop
    EXPECT_EQ(p->updates, std::vector<int>{0});

    // The direct call was recorded as frame 0. Two scheduled frames add 1 and 2, and the two after
    // unscheduling add nothing, which leaves the count at frame 4.
    MoxTimer::MoxScheduleUpdate(p);
    frames(2);
    MoxTimer::MoxUnscheduleUpdate(p);
    frames(2);
    EXPECT_EQ(p->updates, (std::vector<int>{0, 1, 2}));

    // A once-timer of 1 s paused halfway fires 0.5 s after the resume.
    MoxTimer::MoxScheduleOnce(p, schedule_selector(Probe::tick), 1.0f);  // frame 4
    // Uses up 30 of the timer's 60 frames. The pause then lasts from frame 34 to 94 without
    // counting, and the remaining 30 frames end at 94 + 30 = 124.
    frames(30);
    MoxTimer::MoxPauseSchedulerAndActions(p);
    frames(60);
    EXPECT_TRUE(p->ticks.empty());
    MoxTimer::MoxResumeSchedulerAndActions(p);
    frames(40);
    EXPECT_EQ(p->ticks, std::vector<int>{124});

    // Removing a timer that is not there, or every timer, is harmless.
    MoxTimer::MoxSchedule(p, schedule_selector(Probe::tick), 0.1f);
    // Names a selector that has no timer at this point, so the call finds nothing to remove. The
    // tick timer is taken away by the next line, and the count stays at the single tick from
    // before.
    MoxTimer::MoxUnschedule(p, schedule_selector(Probe::update));
    MoxTimer::MoxUnscheduleAllSelectors(p);
    frames(30);
    EXPECT_EQ(p->ticks.size(), 1u);
}

// --- sound --------------------------------------------------------------------------

class MoxSoundTest : public toolkittest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // One byte per file is enough: these tests look at calls, ids and trace events, not at
        // decoded sound.
        for (const char* f : {"BG.m4a", "splash.mp3", "tap.mp3"}) std::ofstream(dirFile(f)) << "x";
        // Events traced during the set-up would otherwise stand before those of the test, and the
        // full list is compared.
        Trace::clearCaptured();
    }
    std::string dirFile(const char* name) { return FileUtils::searchPaths().front() + "/" + name; }
    // The audio events of the trace from "ev" on, without the time.
    static std::vector<std::string> audioEvents() {
        std::vector<std::string> out;
        for (const auto& line : Trace::captured()) {
            if (line.find(R"("ev":"music")") == std::string::npos && line.find(R"("ev":"effect")") == std::string::npos)
                continue;
            // Cutting at "ev" drops whatever stands before it, such as the time, which differs
            // from run to run; the rest of the line can be compared as text.
            out.push_back(line.substr(line.find("\"ev\":")));
        }
        return out;
    }
    // Asks the backend and not the facade, so a test sees what became of the effect itself.
    static bool active(unsigned id) { return AudioEngine::instance().backend().isEffectActive(id); }
};

TEST_F(MoxSoundTest, EveryCallIsTraced) {
    MoxSound::playMusic("BG.m4a", true);
    // 0.5 has an exact binary value, so its text in the trace is predictable.
    MoxSound::applyMusicVolume(0.5f);
    MoxSound::pauseMusic();
    MoxSound::resumeMusic();
    MoxSound::rewindMusic();
    MoxSound::stopMusic();
    unsigned a = MoxSound::playEffect("tap.mp3");
    unsigned b = MoxSound::playEffect("splash.mp3", true);
    MoxSound::pauseEffect(b);
    MoxSound::resumeEffect(b);
    MoxSound::stopEffect(b);
    MoxSound::pauseAllEffects();
    MoxSound::resumeAllEffects();
    MoxSound::stopAllEffects();
    // Ids start at 1, which leaves 0 free as a value that stands for no effect.
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(audioEvents(), (std::vector<std::string>{
                                 R"("ev":"music","op":"play","file":"BG.m4a","loop":true})",
                                 R"("ev":"music","op":"volume","value":0.5})",
                                 R"("ev":"music","op":"pause"})",
                                 R"("ev":"music","op":"resume"})",
                                 R"("ev":"music","op":"rewind"})",
                                 R"("ev":"music","op":"stop"})",
                                 R"("ev":"effect","op":"play","file":"tap.mp3","loop":false,"id":1})",
                                 R"("ev":"effect","op":"play","file":"splash.mp3","loop":true,"id":2})",
                                 R"("ev":"effect","op":"pause","id":2})",
                                 R"("ev":"effect","op":"resume","id":2})",
                                 R"("ev":"effect","op":"stop","id":2})",
                                 R"("ev":"effect","op":"pauseAll"})",
                                 R"("ev":"effect","op":"resumeAll"})",
                                 R"("ev":"effect","op":"stopAll"})",
                             }));
}

// Each play gets an id of its own, even for a file that is already playing. Stopping one loop must
// leave the other running, so a caller has to keep both ids to end both sounds.
TEST_F(MoxSoundTest, IdsAreUniqueSoTheSameFileLoopsTwice) {
    unsigned first = MoxSound::playEffect("splash.mp3", true);
    unsigned second = MoxSound::playEffect("splash.mp3", true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    MoxSound::stopEffect(first);
    EXPECT_FALSE(active(first));
    EXPECT_TRUE(active(second));
    // A stopped id is never handed out again.
    unsigned third = MoxSound::playEffect("splash.mp3", true);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
}

TEST_F(MoxSoundTest, StaleIdsAreHarmlessAndStopAllTakesPausedEffects) {
    unsigned oneShot = MoxSound::playEffect("tap.mp3");  // already over
    unsigned looping = MoxSound::playEffect("splash.mp3", true);
    // Three kinds of id without a playing effect: 0, one whose sound has finished, and one that
    // was never given out. All three calls must accept them and leave the looping effect alone.
    for (unsigned id : {0u, oneShot, 12345u}) {
        MoxSound::pauseEffect(id);
        MoxSound::resumeEffect(id);
        MoxSound::stopEffect(id);
    }
    EXPECT_TRUE(active(looping));
    // Paused first, so that stopAllEffects has to reach effects that are not sounding at the
    // moment.
    MoxSound::pauseEffect(looping);
    MoxSound::stopAllEffects();
    EXPECT_FALSE(active(looping));
}

TEST_F(MoxSoundTest, MusicAndEffectsAreIndependent) {
    MoxSound::playMusic("BG.m4a", true);
    unsigned looping = MoxSound::playEffect("splash.mp3", true);
    // Each side is paused while the other is watched: pausing music leaves the loop active, and
    // pausing or stopping all effects leaves the music playing.
    MoxSound::pauseMusic();
    EXPECT_FALSE(MoxSound::checkMusicPlaying());
    EXPECT_TRUE(active(looping));
    MoxSound::resumeMusic();
    MoxSound::pauseAllEffects();
    EXPECT_TRUE(MoxSound::checkMusicPlaying());
    MoxSound::stopAllEffects();
    EXPECT_TRUE(MoxSound::checkMusicPlaying());
    MoxSound::applyEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(MoxSound::fetchEffectsVolume(), 0.25f);
    // Setting the effects' volume to 0.25 must not touch the music's, which is still at its full
    // value of 1.
    EXPECT_FLOAT_EQ(MoxSound::fetchMusicVolume(), 1.f);
}

}  // namespace
