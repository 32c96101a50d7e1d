// The audio front end: what it writes to the trace, how effect ids behave,
// and the state the recording back end keeps.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/fixture.h"

using namespace stage;
namespace fs = std::filesystem;

namespace {

// An engine whose sound files "bg.m4a", "a.mp3" and "b.m4a" exist (empty:
// the recording back end never reads them).
class AudioTest : public stagetest::EngineTest {
protected:
    // The base fixture comes first, so the engine is up before its search paths are read and
    // replaced. The process id in the directory name keeps two test programs running at once from
    // sharing, and deleting, each other's files.
    void SetUp() override {
        EngineTest::SetUp();
        dir_ = fs::temp_directory_path() / ("audio-front-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // Each temporary stream creates its file and closes it at the end of the statement, which
        // leaves three files of length zero. Being found is enough for a file not to be reported
        // as missing.
        for (const char* name : {"bg.m4a", "a.mp3", "b.m4a"}) std::ofstream(dir_ / name) << "";
        savedPaths_ = FileUtils::searchPaths();
        FileUtils::setSearchPaths({dir_.string()});
    }
    // Undoes SetUp in reverse: the saved paths are back before the directory they replaced is
    // deleted, and the engine goes last.
    void TearDown() override {
        FileUtils::setSearchPaths(savedPaths_);
        fs::remove_all(dir_);
        EngineTest::TearDown();
    }

    // The captured trace lines without their time stamps, from `ev` on.
    static std::vector<std::string> events() {
        // A line without the "ev" key is kept whole rather than dropped, so unexpected output
        // still makes a comparison fail.
        std::vector<std::string> out;
        for (const auto& line : Trace::captured()) {
            // The cut starts at the key itself and runs to the end of the line, so the expected
            // strings begin with "ev": and keep the closing brace.
            auto at = line.find("\"ev\":");
            out.push_back(at == std::string::npos ? line : line.substr(at));
        }
        return out;
    }

    AudioEngine& audio() { return AudioEngine::instance(); }

    fs::path dir_;
    std::vector<std::string> savedPaths_;
};

// One row of the trace table. `expected` is the complete list of events in order, so an extra
// event fails the row just as a missing one does.
struct TraceCase {
    const char* name;
    std::function<void(AudioEngine&)> call;
    std::vector<std::string> expected;
};

// googletest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }

// AudioTest already brings the googletest fixture base, so only the parameter interface is added.
// TestWithParam would bring in a second testing::Test.
class AudioTrace : public AudioTest, public ::testing::WithParamInterface<TraceCase> {};

// The trace is cleared after SetUp has run, so events from starting the engine cannot get into the
// comparison.
TEST_P(AudioTrace, EveryCallIsOneEvent) {
    Trace::clearCaptured();
    GetParam().call(audio());
    EXPECT_EQ(events(), GetParam().expected);
}

// The log lines use the raw string delimiter j because their text holds a parenthesis followed by
// a quote, which would end a plain raw string early. The last argument turns the row's name into
// the test's name, so names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, AudioTrace,
    ::testing::Values(
        TraceCase{"playMusicLooping", [](AudioEngine& a) { a.playMusic("bg.m4a", true); },
                  {R"("ev":"music","op":"play","file":"bg.m4a","loop":true})"}},
        TraceCase{"playMusicOnce", [](AudioEngine& a) { a.playMusic("bg.m4a"); },
                  {R"("ev":"music","op":"play","file":"bg.m4a","loop":false})"}},
        TraceCase{"musicControls",
                  [](AudioEngine& a) {
                      // Four calls give four events in call order. The flag passed to stopMusic
                      // does not appear in its event.
                      a.pauseMusic();
                      a.resumeMusic();
                      a.rewindMusic();
                      a.stopMusic(true);
                  },
                  {R"("ev":"music","op":"pause"})", R"("ev":"music","op":"resume"})",
                   R"("ev":"music","op":"rewind"})", R"("ev":"music","op":"stop"})"}},
        TraceCase{"musicVolume", [](AudioEngine& a) { a.setMusicVolume(0.25f); },
                  {R"("ev":"music","op":"volume","value":0.25})"}},
        TraceCase{"effectIdsCountFromOne",
                  [](AudioEngine& a) {
                      // The same file played twice gets two ids, 1 and 2. Other rows expect to
                      // start from 1 as well, so the count must begin anew for each test.
                      a.playEffect("a.mp3");
                      a.playEffect("a.mp3", true);
                  },
                  {R"("ev":"effect","op":"play","file":"a.mp3","loop":false,"id":1})",
                   R"("ev":"effect","op":"play","file":"a.mp3","loop":true,"id":2})"}},
        TraceCase{"effectControlsById",
                  [](AudioEngine& a) {
                      // No effect has been started here, so neither 3 nor 0 belongs to one. The
                      // events are written all the same: the trace records the request, not its
                      // outcome.
                      a.pauseEffect(3);
                      a.resumeEffect(3);
                      a.stopEffect(0);
                  },
                  {R"("ev":"effect","op":"pause","id":3})", R"("ev":"effect","op":"resume","id":3})",
                   R"("ev":"effect","op":"stop","id":0})"}},
        TraceCase{"effectControlsForAll",
                  [](AudioEngine& a) {
                      // A call for the whole group is a single event without an id, however many
                      // effects there are.
                      a.pauseAllEffects();
                      a.resumeAllEffects();
                      a.stopAllEffects();
                  },
                  {R"("ev":"effect","op":"pauseAll"})", R"("ev":"effect","op":"resumeAll"})",
                   R"("ev":"effect","op":"stopAll"})"}},
        TraceCase{"missingEffectIsReportedOnce",
                  [](AudioEngine& a) {
                      // The first play writes its own event, then the missing asset and the log
                      // line. The second writes only the play event, but still uses up id 2.
                      a.playEffect("gone.mp3");
                      a.playEffect("gone.mp3");
                  },
                  {R"("ev":"effect","op":"play","file":"gone.mp3","loop":false,"id":1})",
                   R"("ev":"asset-missing","file":"gone.mp3","reason":"not found"})",
                   R"j("ev":"log","text":"asset missing: gone.mp3 (not found)"})j",
                   R"("ev":"effect","op":"play","file":"gone.mp3","loop":false,"id":2})"}},
        TraceCase{"missingMusic", [](AudioEngine& a) { a.playMusic("gone.m4a"); },
                  {R"("ev":"music","op":"play","file":"gone.m4a","loop":false})",
                   R"("ev":"asset-missing","file":"gone.m4a","reason":"not found"})",
                   R"j("ev":"log","text":"asset missing: gone.m4a (not found)"})j"}},
        TraceCase{"preloadAndVolumeOfEffectsAreNotEvents",
                  [](AudioEngine& a) {
                      // The empty list also shows that preloading a file that exists reports
                      // nothing missing.
                      a.preloadMusic("bg.m4a");
                      a.preloadEffect("a.mp3");
                      a.unloadEffect("a.mp3");
                      a.setEffectsVolume(0.5f);
                  },
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, EffectIdsAreUniqueAndStoppingAnythingIsHarmless) {
    // The missing file below would write to the log on purpose, so the log is quiet just for these
    // plays.
    setLogQuiet(true);
    unsigned a = audio().playEffect("a.mp3", true);
    unsigned b = audio().playEffect("a.mp3", true);
    unsigned c = audio().playEffect("a.mp3", true);
    unsigned once = audio().playEffect("b.m4a");
    unsigned missing = audio().playEffect("gone.mp3", true);
    setLogQuiet(false);
    std::vector<unsigned> ids{a, b, c, once, missing};
    // Each id is compared with those before it, so the five ids make ten pairs, each checked once.
    // 0 must stay free because it is used as an id that no effect has.
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NE(ids[i], 0u);
        for (size_t j = 0; j < i; ++j) EXPECT_NE(ids[i], ids[j]);
    }
    AudioBackend& be = audio().backend();
    // The same file loops three times at once; a one-shot is over at once and
    // a missing file never plays.
    EXPECT_TRUE(be.isEffectActive(a) && be.isEffectActive(b) && be.isEffectActive(c));
    EXPECT_FALSE(be.isEffectActive(once));
    EXPECT_FALSE(be.isEffectActive(missing));

    // Stopping goes by id and not by file: b ends while a and c, loops of the same file, go on.
    audio().stopEffect(b);
    EXPECT_FALSE(be.isEffectActive(b));
    EXPECT_TRUE(be.isEffectActive(a) && be.isEffectActive(c));
    // Finished, stopped, never started and 0: nothing happens to the others.
    for (unsigned id : {b, once, missing, 0u, 9999u}) {
        // All three controls are tried on every dead id. The pause matters too: if it reached
        // another effect, the stop that follows would end that one, and the check after the loop
        // would see it.
        audio().pauseEffect(id);
        audio().resumeEffect(id);
        audio().stopEffect(id);
    }
    EXPECT_TRUE(be.isEffectActive(a) && be.isEffectActive(c));

    // Paused effects are stopped by stopAll too, and ids are not handed out again.
    audio().pauseEffect(a);
    audio().stopAllEffects();
    EXPECT_FALSE(be.isEffectActive(a) || be.isEffectActive(c));
    // Nothing is active any more at this point, yet the new id must differ from all five old ones,
    // including that of the file that never played.
    unsigned next = audio().playEffect("a.mp3", true);
    for (unsigned id : ids) EXPECT_NE(next, id);
}

TEST_F(AudioTest, MusicAndEffectsAreIndependent) {
    audio().playMusic("bg.m4a", true);
    unsigned fx = audio().playEffect("a.mp3", true);
    audio().pauseMusic();
    // Pausing the music must not reach the looping effect.
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(audio().backend().isEffectActive(fx));
    audio().resumeMusic();
    // Now the other way round: the group calls for effects end the loop but leave the resumed
    // music playing.
    audio().pauseAllEffects();
    audio().stopAllEffects();
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_FALSE(audio().backend().isEffectActive(fx));
}

// The recording back end's music as a player would have it.
struct MusicCase {
    const char* name;
    std::function<void(AudioBackend&)> calls;
    // What isMusicPlaying must give after the calls: true only while the track is running, so
    // false when it is paused or stopped.
    bool playing;
    // What willPlayMusic must give: true as long as a track is held, whether it is preloaded,
    // playing, paused or stopped. It is false before anything is loaded and after a release.
    bool willPlay;
};

void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }

class RecordingMusic : public ::testing::TestWithParam<MusicCase> {};

TEST_P(RecordingMusic, KeepsThePlayerState) {
    // The back end is made directly, without the engine, so each row starts from a new one with no
    // track and needs no fixture.
    auto be = makeRecordingAudioBackend();
    GetParam().calls(*be);
    EXPECT_EQ(be->isMusicPlaying(), GetParam().playing);
    EXPECT_EQ(be->willPlayMusic(), GetParam().willPlay);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordingMusic,
    ::testing::Values(
        MusicCase{"nothingLoaded", [](AudioBackend&) {}, false, false},
        MusicCase{"preloaded", [](AudioBackend& b) { b.preloadMusic("/m.m4a"); }, false, true},
        MusicCase{"playing", [](AudioBackend& b) { b.playMusic("/m.m4a", true); }, true, true},
        MusicCase{"paused",
                  [](AudioBackend& b) {
                      b.playMusic("/m.m4a", true);
                      b.pauseMusic();
                  },
                  false, true},
        MusicCase{"resumed",
                  [](AudioBackend& b) {
                      b.playMusic("/m.m4a", true);
                      b.pauseMusic();
                      b.resumeMusic();
                  },
                  true, true},
        MusicCase{"resumeWithoutPlayDoesNotStart",
                  [](AudioBackend& b) {
                      // Resuming only continues a paused track. One that was preloaded and never
                      // started stays silent but ready.
                      b.preloadMusic("/m.m4a");
                      b.resumeMusic();
                  },
                  false, true},
        MusicCase{"rewindRestartsAPausedTrack",
                  [](AudioBackend& b) {
                      // Rewinding a paused track also sets it going, with no resume in between.
                      b.playMusic("/m.m4a", false);
                      b.pauseMusic();
                      b.rewindMusic();
                  },
                  true, true},
        MusicCase{"stoppedKeepsTheTrack",
                  [](AudioBackend& b) {
                      // With false the track stays loaded, so it no longer plays but could be
                      // started again.
                      b.playMusic("/m.m4a", true);
                      b.stopMusic(false);
                  },
                  false, true},
        MusicCase{"stoppedAndReleased",
                  [](AudioBackend& b) {
                      // With true the track is let go, so the rewind that follows has nothing to
                      // start and both answers stay false.
                      b.playMusic("/m.m4a", true);
                      b.stopMusic(true);
                      b.rewindMusic();
                  },
                  false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingBackend, VolumesAreClampedAndUnloadEndsTheFilesLoops) {
    auto be = makeRecordingAudioBackend();
    // Volume starts at 1 and is held within 0 to 1: 1.5 becomes 1 and -0.5 becomes 0.
    EXPECT_FLOAT_EQ(be->musicVolume(), 1.f);
    be->setMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(be->musicVolume(), 1.f);
    be->setEffectsVolume(-0.5f);
    EXPECT_FLOAT_EQ(be->effectsVolume(), 0.f);

    // At this level the caller chooses the ids. The two loops use different files, so that
    // unloading one can be told from stopping both.
    be->playEffect(1, "/a.mp3", true);
    be->playEffect(2, "/b.mp3", true);
    be->pauseAllEffects();
    be->resumeAllEffects();
    // Pausing and resuming the group has left both loops active. Unloading ends the loop of that
    // file, id 1, and leaves id 2 alone.
    be->unloadEffect("/a.mp3");
    EXPECT_FALSE(be->isEffectActive(1));
    EXPECT_TRUE(be->isEffectActive(2));
}

}  // namespace
