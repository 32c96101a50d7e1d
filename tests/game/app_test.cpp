// Launch, the renderer-initialisation entry's two branches, background and
// foreground, and the design space, seen through the trace as a host sees
// them.
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/base/file_utils.h"
#include "engine/director/director.h"
#include "engine/fixture.h"
#include "engine/scene/sprite.h"
#include "game/app/design_space.h"
#include "game/app/game_application.h"
#include "game/app/globals.h"

using namespace stage;

namespace {

class AppTest : public stagetest::EngineTest {
protected:
    // The globals live as long as the process, so each test puts them back before it starts;
    // otherwise a sound switch turned off in one would carry over into the next.
    void SetUp() override {
        EngineTest::SetUp();
        splishmoor::resetGlobals();
    }
    // The audio calls of the trace, as "music play BG.m4a loop" and so on.
    std::vector<std::string> audio() const {
        std::vector<std::string> out;
        for (const auto& line : Trace::captured()) {
            bool music = line.find(R"("ev":"music")") != std::string::npos;
            bool effect = line.find(R"("ev":"effect")") != std::string::npos;
            if (!music && !effect) continue;
            // Reads one value by plain text search: from after the key to the next comma or
            // closing brace, with quotes removed, so "file":"BG.m4a" gives BG.m4a. A missing key
            // gives an empty string. A value that itself holds a comma would be cut there.
            auto field = [&](const char* name) {
                std::string key = std::string("\"") + name + "\":";
                auto p = line.find(key);
                if (p == std::string::npos) return std::string();
                p += key.size();
                auto e = line.find_first_of(",}", p);
                std::string v = line.substr(p, e - p);
                if (!v.empty() && v.front() == '"') v = v.substr(1, v.size() - 2);
                return v;
            };
            std::string s = std::string(music ? "music " : "effect ") + field("op");
            // Parts appear only when the trace line has them, so a pause reads just "music pause".
            if (!field("file").empty()) s += " " + field("file");
            if (field("loop") == "true") s += " loop";
            if (field("op") == "volume") s += " " + field("value");
            out.push_back(s);
        }
        return out;
    }
    std::string runningLayer() {
        Scene* s = Director::instance().getRunningScene();
        return s ? s->layerName() : "";
    }
};

TEST_F(AppTest, FirstSurfaceLaunchesTheTitleWithTheMusic) {
    splishmoor::rendererInit(768, 1024);
    frames(1);
    EXPECT_EQ(runningLayer(), "MainScreen");
    EXPECT_EQ(audio(), (std::vector<std::string>{"music play BG.m4a loop", "music volume 0.5"}));
    // The first call makes the application object; the second-surface test relies on this count
    // staying put.
    EXPECT_EQ(GameApplication::instancesMade(), 1);
    auto& d = Director::instance();
    EXPECT_TRUE(d.hasView());
    EXPECT_EQ(d.getWinSize(), Size(768, 1024));
    EXPECT_FALSE(d.isDisplayStats());
    EXPECT_DOUBLE_EQ(d.getAnimationInterval(), 1.0 / 60.0);
}

TEST_F(AppTest, WithTheSwitchOffTheMusicWaitsPausedForTheFirstSwitchOn) {
    FileUtils::setSearchPaths({SPLISHMOOR_ASSET_DIR});
    // Has to come after SetUp's reset and before the launch, which reads the switch to decide
    // whether the music pauses.
    tempsound = 0;
    splishmoor::rendererInit(768, 1024);
    frames(1);
    EXPECT_EQ(runningLayer(), "MainScreen");
    // The track is loaded and started even with the sound off, then paused at once, so that a
    // later resume has something to continue.
    EXPECT_EQ(audio(), (std::vector<std::string>{"music play BG.m4a loop", "music pause", "music volume 0.5"}));
    EXPECT_FALSE(AudioEngine::instance().isMusicPlaying());
    Trace::clearCaptured();
    // The title's sound switch: on resumes the track that waits.
    auto& d = Director::instance();
    // The switch lies at 145, 115 in the scene's coordinates, while queued input takes view
    // coordinates, hence the conversion. Both halves of the tap are delivered in the same frame.
    d.queueInput({InputEvent::TouchBegan, 0, d.convertToUI({145, 115})});
    d.queueInput({InputEvent::TouchEnded, 0, d.convertToUI({145, 115})});
    frames(1);
    EXPECT_EQ(tempsound, 1);
    EXPECT_EQ(audio(), (std::vector<std::string>{"effect play Object Select.m4a", "music resume"}));
    EXPECT_TRUE(AudioEngine::instance().isMusicPlaying());
    // The search paths are shared by the whole process and would otherwise stay set for the
    // following tests.
    FileUtils::setSearchPaths({});
}

class Observer : public Ref {
public:
    void seen(Ref*) { ++count; }
    int count = 0;
};

TEST_F(AppTest, ASecondSurfaceRestoresGraphicsAndKeepsEverythingElse) {
    splishmoor::rendererInit(768, 1024);
    frames(1);
    Scene* before = Director::instance().getRunningScene();
    // Compared with the count before the second call rather than with a fixed number, so only a
    // new instance made by that call fails the test.
    int apps = GameApplication::instancesMade();
    Observer observer;
    // Registered after the launch, so the single notification counted below comes from the second
    // surface.
    Director::instance().notificationCenter().addObserver(&observer, callfuncO_selector(Observer::seen),
                                                          splishmoor::kComeToForeground);
    Trace::clearCaptured();

    splishmoor::rendererInit(768, 1024);
    frames(1);
    EXPECT_EQ(observer.count, 1);
    EXPECT_EQ(Director::instance().getRunningScene(), before);
    EXPECT_EQ(GameApplication::instancesMade(), apps);
    EXPECT_TRUE(audio().empty()) << "the music is not started again";
    // The observer is a local object, so it must be off the notification list before it goes out
    // of scope.
    Director::instance().notificationCenter().removeAllObservers(&observer);
}

struct LifeCase {
    const char* name;
    int tempsound;
    // The audio lines of both calls together, in order: going to the background and coming back.
    std::vector<std::string> audio;
};

class BackgroundForeground : public AppTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(BackgroundForeground, FollowTheSoundSwitch) {
    splishmoor::rendererInit(768, 1024);
    frames(1);
    // Changed only after the launch, which thus always runs with the sound on; clearing the trace
    // drops the launch's own music lines.
    tempsound = GetParam().tempsound;
    Trace::clearCaptured();
    auto* app = Application::sharedApplication();
    ASSERT_NE(app, nullptr);
    app->applicationDidEnterBackground();
    EXPECT_FALSE(Director::instance().isAnimating());
    app->applicationWillEnterForeground();
    EXPECT_TRUE(Director::instance().isAnimating());
    EXPECT_EQ(audio(), GetParam().audio) << GetParam().name;
}

// With the sound on nothing is paused, so the list holds only the resumes; with it off only the
// pauses, and no resume follows them.
INSTANTIATE_TEST_SUITE_P(
    Table, BackgroundForeground,
    ::testing::Values(LifeCase{"sound on: the track plays on, and resumes with the effects", 1,
                               {"music resume", "effect resumeAll"}},
                      LifeCase{"sound off: paused in the background, left paused after", 0,
                               {"music pause", "effect pauseAll"}}));

struct ScaleCase {
    Size frame;
};

class DesignSpace : public AppTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DesignSpace, TheCanvasIsTheWindowSoTheScaleIsOne) {
    // Sets the frame size before the first surface arrives, since the launch sets up the view from
    // it.
    start(GetParam().frame);
    splishmoor::rendererInit(int(GetParam().frame.width), int(GetParam().frame.height));
    EXPECT_EQ(splishmoor::designScale(), Vec2(1, 1));
    EXPECT_FLOAT_EQ(splishmoor::uniformDesignScale(), 1.f);
    // The middle of the 768 by 1024 canvas must fall on the middle of any frame. For 1080 by 1920
    // that is 540, 960, so the two axes stretch by different factors and the canvas fills the
    // frame without keeping its proportions.
    Vec2 p = splishmoor::designPoint(384, 512);
    Vec2 pixel = Director::instance().convertToUI(p);
    EXPECT_NEAR(pixel.x, GetParam().frame.width / 2, 0.01);
    EXPECT_NEAR(pixel.y, GetParam().frame.height / 2, 0.01);
}

// Covers the canvas size itself, its exact double, a narrower shape and a landscape one.
INSTANTIATE_TEST_SUITE_P(Table, DesignSpace,
                         ::testing::Values(ScaleCase{Size(768, 1024)}, ScaleCase{Size(1536, 2048)},
                                           ScaleCase{Size(1080, 1920)}, ScaleCase{Size(2048, 1536)}));

TEST_F(AppTest, GlobalsStartWithTheirValuesAtLoad) {
    EXPECT_EQ(mainbgsound, 1);
    EXPECT_EQ(tempsound, 1);
    EXPECT_EQ(selected_character, 0);
    EXPECT_EQ(alertopen, 1);
    EXPECT_EQ(elp_clip_art_worn, 0);
    EXPECT_EQ(getposX, 0.f);
}

}  // namespace
