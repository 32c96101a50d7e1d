// Touches a host may deliver that no finger makes: far outside the canvas,
// or not a number at all, in every phase, on every scene of both
// characters. Nothing may break, and no undefined behaviour (the debug
// build checks float casts too).
#include <cmath>
#include <limits>

#include "game/screens/activity_chrome.h"
#include "game/screens/main_screen.h"
#include "game/screens/select_activity.h"
#include "game/screens/select_character.h"
#include "screens_fixture.h"

using namespace stage;

namespace {

struct SceneCase {
    const char* name;
    int character;  // 0: a screen
    int phase;      // activity 1 to 4, or the screen: 1 title, 2 characters, 3 activities
};

Scene* build(const SceneCase& c) {
    if (c.character) return splishmoor::activityScene(c.character, c.phase);
    if (c.phase == 1) return MainScreen::scene();
    if (c.phase == 2) return SelectCharacter::scene();
    return SelectActivity::scene();
}

class FarTouches : public screenstest::ScreensTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(FarTouches, AreHarmlessOnEveryScene) {
    boot();
    selected_character = GetParam().character ? GetParam().character : 1;
    show(build(GetParam()));
    seconds(1.5);
    const float big = 1e12f, inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto& d = Director::instance();
    for (Vec2 px : {Vec2(big, big), Vec2(-big, -big), Vec2(big, -big), Vec2(inf, -inf), Vec2(nan, nan),
                    Vec2(384, nan)}) {
        for (InputEvent::Kind k : {InputEvent::TouchBegan, InputEvent::TouchMoved, InputEvent::TouchMoved,
                                   InputEvent::TouchEnded}) {
            d.queueInput({k, 0, px});
            frames(1);
        }
        // A second finger far away while the first is held on the canvas.
        down(384, 512);
        d.queueInput({InputEvent::TouchBegan, 1, px});
        frames(1);
        move(390, 520);
        d.queueInput({InputEvent::TouchEnded, 1, px});
        up(390, 520);
    }
    seconds(0.5);
    EXPECT_NE(d.getRunningScene(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, FarTouches,
    ::testing::Values(SceneCase{"Title", 0, 1}, SceneCase{"Characters", 0, 2}, SceneCase{"Activities", 0, 3},
                      SceneCase{"RhinoBath", 1, 1}, SceneCase{"RhinoCare", 1, 2}, SceneCase{"RhinoDressUp", 1, 3},
                      SceneCase{"RhinoPlay", 1, 4}, SceneCase{"ElephantBath", 2, 1}, SceneCase{"ElephantCare", 2, 2},
                      SceneCase{"ElephantDressUp", 2, 3}, SceneCase{"ElephantPlay", 2, 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
