// Character and activity selection, and the back keys of every screen.
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "game/activities/bath/bath_view.h"
#include "game/activities/dressup/elp_dress_up.h"
#include "game/activities/play/rhino_play_with_toy.h"
#include "game/screens/main_screen.h"
#include "game/screens/select_activity.h"
#include "game/screens/select_character.h"
#include "screens_fixture.h"

using namespace stage;

namespace {

using Flow = screenstest::ScreensTest;

// The trace is cleared once the title has run, so what remains comes from the switch itself. Whole
// vectors are compared, so an extra effect or URL fails as surely as a missing one.
TEST_F(Flow, CharacterSelectionSilencesEffectsAndHandsOverTheAdRequest) {
    show(MainScreen::scene());
    Trace::clearCaptured();
    show(SelectCharacter::scene());
    EXPECT_EQ(effects(), std::vector<std::string>{"stopAll"});
    EXPECT_EQ(urls(), std::vector<std::string>{"admobb0f4e27c9d3a618"});
}

struct ChoiceCase {
    Vec2 character;  // the button tapped on character selection
    int selected;
    Vec2 activity;   // the button tapped on activity selection
    const char* scene;
};

class Choose : public Flow, public ::testing::WithParamInterface<ChoiceCase> {};

// The activity step builds on the character step: the same button opens a different scene
// depending on the number the first tap stored. That number and the effects are read straight
// after the tap; the 0.4 s wait then outlasts the 0.3 s transition.
TEST_P(Choose, TheCharacterAndTheActivityOpenTheirScene) {
    const ChoiceCase& c = GetParam();
    show(SelectCharacter::scene());
    Trace::clearCaptured();
    tap(c.character.x, c.character.y);
    EXPECT_EQ(selected_character, c.selected) << "set before the transition starts";
    EXPECT_EQ(effects(), (std::vector<std::string>{"play Object Select.m4a", "stopAll"}))
        << "the click, then activity selection's entry";
    seconds(0.4);
    EXPECT_EQ(transitions(), std::vector<std::string>{"TransitionMoveInL 0.3 SelectActivity"});
    // An ASSERT, since layer<SelectActivity>() is null on another screen and is dereferenced
    // below.
    ASSERT_EQ(running(), "SelectActivity");

    // Without this second clear the TransitionMoveInL of the first half would still be in the
    // trace and the check for no transition would fail.
    Trace::clearCaptured();
    tap(c.activity.x, c.activity.y);
    EXPECT_EQ(layer<SelectActivity>()->getChildrenCount(), 7u) << "background, five buttons, the burst";
    frames(4);
    EXPECT_EQ(running(), "SelectActivity") << "a tenth of a second later";
    // Four frames after the tap the old scene must still run and after eight the new one must,
    // which brackets the delay without fixing the exact frame.
    frames(4);
    EXPECT_EQ(running(), c.scene);
    EXPECT_TRUE(transitions().empty()) << "without transition";
    EXPECT_EQ(scenes(), std::vector<std::string>{c.scene});
}

const Vec2 kRhino{390, 705}, kElephant{390, 235};
const Vec2 kBath{205, 650}, kCare{570, 650}, kDressUp{205, 265}, kPlayArea{565, 265};

// Each activity point appears once with character 1 and once with character 2, so the stored
// number alone accounts for the two different scenes.
INSTANTIATE_TEST_SUITE_P(Table, Choose,
                         ::testing::Values(ChoiceCase{kRhino, 1, kBath, "BathView"},
                                           ChoiceCase{kRhino, 1, kCare, "CareView"},
                                           ChoiceCase{kRhino, 1, kDressUp, "HelloWorld"},
                                           ChoiceCase{kRhino, 1, kPlayArea, "RhinoPlayWithToy"},
                                           ChoiceCase{kElephant, 2, kBath, "ElpBathView"},
                                           ChoiceCase{kElephant, 2, kCare, "ElpCareView"},
                                           ChoiceCase{kElephant, 2, kDressUp, "ElpDressUp"},
                                           ChoiceCase{kElephant, 2, kPlayArea, "ElpPlayWithToy"}));

// No wait separates the two taps, so the second choice arrives while the first is still pending. A
// single scene in the trace means the later choice took the earlier one's place instead of queuing
// behind it.
TEST_F(Flow, ASecondActivityWithinATenthOfASecondWinsAndOpensOnce) {
    selected_character = 2;
    show(SelectActivity::scene());
    Trace::clearCaptured();
    down(kBath.x, kBath.y);
    up(kBath.x, kBath.y);
    down(kCare.x, kCare.y);
    up(kCare.x, kCare.y);
    seconds(0.5);
    EXPECT_EQ(scenes(), std::vector<std::string>{"ElpCareView"});
    // Two clicks; the care scene, as it starts, stops what still plays.
    EXPECT_EQ(effects(), (std::vector<std::string>{"play Object Select.m4a", "play Object Select.m4a", "stopAll"}));
}

// Zero is neither the Rhino's 1 nor the Elephant's 2. Half a second is well past the tenth that an
// activity takes to open, so a scene opened by mistake would be seen.
TEST_F(Flow, WithoutACharacterActivitySelectionStays) {
    selected_character = 0;
    show(SelectActivity::scene());
    tap(kBath.x, kBath.y);
    seconds(0.5);
    EXPECT_EQ(running(), "SelectActivity");
}

// The waits add up to 4.9, 5.25, 5.55 and 5.75 s. The two pairs of eyes differ at 5.55 s, when the
// Rhino is back on its first picture and the Elephant is still on its sixth.
TEST_F(Flow, TheEyesBlinkFiveSecondsInTheElephantsOneFrameLonger) {
    show(SelectCharacter::scene());
    auto* screen = layer<SelectCharacter>();
    auto file = [](Sprite* s) { return s->describeFile(); };
    seconds(4.9);
    EXPECT_EQ(file(screen->rhinoEyes()), "rhn_eye-1_select_screen.png");
    EXPECT_EQ(file(screen->elephantEyes()), "elp_eye-1_select_screen.png");
    seconds(0.35);  // 5.25 s: both mid-blink
    EXPECT_NE(file(screen->rhinoEyes()), "rhn_eye-1_select_screen.png");
    EXPECT_NE(file(screen->elephantEyes()), "elp_eye-1_select_screen.png");
    seconds(0.3);  // 5.55 s: the Rhino's blink is over, the Elephant shows its sixth frame
    EXPECT_EQ(file(screen->rhinoEyes()), "rhn_eye-1_select_screen.png");
    EXPECT_EQ(file(screen->elephantEyes()), "elp_eye-6_select_screen.png");
    seconds(0.2);
    EXPECT_EQ(file(screen->elephantEyes()), "elp_eye-1_select_screen.png");
}

struct BackCase {
    const char* name;
    // A function, not a scene: the table is built before any SetUp has run, so the scene can be
    // made only inside the test.
    Scene* (*scene)();
    Vec2 button;
    std::vector<std::string> transitions;
    const char* then;
};

class BackButton : public Flow, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackButton, LeadsBackWithAClick) {
    show(GetParam().scene());
    Trace::clearCaptured();
    tap(GetParam().button.x, GetParam().button.y);
    seconds(0.6);
    EXPECT_EQ(transitions(), GetParam().transitions) << GetParam().name;
    EXPECT_EQ(running(), GetParam().then) << GetParam().name;
    auto fx = effects();
    EXPECT_FALSE(fx.empty());
    // Later effects are left open because the screen that opens can add its own, as character
    // selection does with stopAll.
    EXPECT_EQ(fx[0], "play Object Select.m4a");
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackButton,
    ::testing::Values(BackCase{"character selection: the title, moving in", &SelectCharacter::scene, {700, 900},
                               {"TransitionMoveInL 0.5 MainScreen"}, "MainScreen"},
                      BackCase{"activity selection: character selection at once", &SelectActivity::scene,
                               {680, 900}, {}, "SelectCharacter"}));

struct BackKeyCase {
    const char* name;
    Scene* (*scene)();
    bool quits;
};

class BackKey : public Flow, public ::testing::WithParamInterface<BackKeyCase> {};

// hat_worn is set to 1 beforehand so that a reset on the way to the title would show.
TEST_P(BackKey, LeadsToTheTitleAtOnceOrEndsTheGame) {
    selected_character = 1;
    hat_worn = 1;
    show(GetParam().scene());
    Trace::clearCaptured();
    Director::instance().queueInput({InputEvent::BackKey, 0, {}});
    frames(2);
    EXPECT_EQ(Director::instance().hasEnded(), GetParam().quits) << GetParam().name;
    if (!GetParam().quits) {
        EXPECT_EQ(running(), "MainScreen") << GetParam().name;
        EXPECT_TRUE(transitions().empty());
        // With start 0, rfind can match only at the very beginning, so this tests for a prefix:
        // "stopAll" passes, "play Object Select.m4a" would not.
        for (const auto& fx : effects()) EXPECT_EQ(fx.rfind("play", 0), std::string::npos) << fx;
        EXPECT_EQ(hat_worn, 1) << "no flag is reset";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BackKey,
                         ::testing::Values(BackKeyCase{"title", &MainScreen::scene, true},
                                           BackKeyCase{"character selection", &SelectCharacter::scene, false},
                                           BackKeyCase{"activity selection", &SelectActivity::scene, false},
                                           BackKeyCase{"Rhino bath", &BathView::scene, false},
                                           BackKeyCase{"Elephant dress-up", &ElpDressUp::scene, false},
                                           BackKeyCase{"Rhino play", &RhinoPlayWithToy::scene, false}));

}  // namespace
