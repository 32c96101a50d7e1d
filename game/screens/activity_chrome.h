#pragma once
// The controls every activity scene carries around its play area: previous
// and (but in the play scenes) next, walking the chain bath, care,
// dress-up, play; and at the top left a settings button that slides the
// sound, menu and home buttons out from under itself. The back key leads to
// the title screen.
//
// ActivityChrome holds the chrome's state and its behaviour; the four phase
// bases below give the buttons the names the scenes of that phase use (the
// Rhino's and the Elephant's scenes share them). An activity scene derives
// from its phase base and calls buildChrome() last in init().

#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "game/activities/common/scene_sounds.h"
#include "engine/scene/scene.h"
#include "game/toolkit/mox_button.h"
#include "game/toolkit/mox_image.h"
#include "game/toolkit/mox_navigation.h"

namespace splishmoor {

enum ActivityPhase { kBathPhase = 1, kCarePhase = 2, kDressUpPhase = 3, kPlayPhase = 4 };

// A new scene of the activity scene class for the character (1 Rhino,
// 2 Elephant) and the phase (1 to 4); null for anything else.
stage::Scene* activityScene(int character, int phase);
// The name of that class (its layer's kind), null for anything else.
const char* activitySceneName(int character, int phase);

// A scene class of the game: its name and the factory of a new scene.
struct SceneClass {
    const char* name;
    stage::Scene* (*make)();
};
// Every one: the title, the two selections, then the Rhino's and the
// Elephant's activities in their order.
std::vector<SceneClass> sceneClasses();

// Clears the worn flags of the character's wardrobe (the choices stay).
void resetWornFlags(int character);

}  // namespace splishmoor

class ActivityChrome : public stage::Layer {
public:
    // The title screen at once: no sound is stopped, no flag reset.
    void keyBackClicked() override;

    int character() const { return character_; }
    int phase() const { return phase_; }
    // Where the chrome's buttons lead, the likeliest first: next (or, in
    // the play scenes, previous), then the others.
    std::vector<std::string> nextScenes() const;

    // Closes the drawer as the settings button does, but without the click,
    // when it is open and at rest; in any other state nothing happens.
    void closeDrawer();

    // The drawer: (drawerTarget, drawerSettled) is (0, 0) closed, (1, 0)
    // opening, (1, 1) open, (0, 1) closing. Home, menu and sound respond
    // only while chromeActive is 1: from 0.6 s after opening until the tap
    // that closes.
    int drawerTarget = 0;
    int drawerSettled = 0;
    int chromeActive = 0;

    // The scene's lasting sounds: the scene registers them, the buttons stop
    // those it named for leaving, and leaving by any way stops every loop.
    kit::SceneSounds sounds;

    // Leaving the scene, whichever way, ends its looping sounds.
    void onExitTransitionDidStart() override;
    void onExit() override;

    // Next is absent (null) in the play scenes.
    MoxButtonImage* nextItem = nullptr;
    MoxButton* nextMenu = nullptr;
    MoxButtonImage* prevItem = nullptr;
    MoxButton* prevMenu = nullptr;
    MoxButtonImage* menuItem = nullptr;
    MoxButton* menuMenu = nullptr;
    MoxButtonImage* homeItem = nullptr;
    MoxButton* homeMenu = nullptr;
    MoxButtonImage* soundItem = nullptr;
    MoxButton* soundMenu = nullptr;
    MoxButtonImage* settingsItem = nullptr;
    MoxButton* settingsMenu = nullptr;

protected:
    ActivityChrome(int character, int phase) : character_(character), phase_(phase) {}

    // The start of every activity scene's initialisation: the layer with the
    // back key and touches on, and its full-screen background at the canvas
    // centre. The scene then adds its content and builds the chrome last.
    bool initWithBackground(const char* file);
    MoxImage* background = nullptr;

    struct Callbacks {
        stage::SEL_MenuHandler next = nullptr;  // null: no next button
        stage::SEL_MenuHandler previous = nullptr;
        stage::SEL_MenuHandler menu = nullptr;
        stage::SEL_MenuHandler home = nullptr;
        stage::SEL_MenuHandler sound = nullptr;
        stage::SEL_MenuHandler settings = nullptr;
        stage::SEL_SCHEDULE settingsTimer = nullptr;
        bool homeBeforeMenu = false;  // creation order of the two
    };
    void buildChromeWith(const Callbacks& callbacks);

    // The bodies of the buttons and the drawer timer.
    void chromeSettings();
    void chromeSettingsTimer();
    void chromeHome();
    void chromeMenu();
    void chromePrevious();
    void chromeNext();
    void chromeSound();

    // Whether leaving plays the click before stopping them (else after).
    virtual bool clicksBeforeStopping() const { return false; }
    // The transition of the previous button.
    virtual MoxTransition previousTransition() const;

private:
    enum class Leave { Home, Menu, Previous, Next };
    void leave(Leave way);
    void moveDrawer(bool open);

    int character_;
    int phase_;
    stage::SEL_SCHEDULE settingsTimer_ = nullptr;
};

// --- the phase bases: the names of the buttons -------------------------------------

class BathChrome : public ActivityChrome {
public:
    void next_phase3(stage::Ref*) { chromeNext(); }
    void prev_screen(stage::Ref*) { chromePrevious(); }
    void menu_Bath(stage::Ref*) { chromeMenu(); }
    void home_Button_Clicked(stage::Ref*) { chromeHome(); }
    void sound_Bath(stage::Ref*) { chromeSound(); }
    void setting_Bath(stage::Ref*) { chromeSettings(); }
    void timer_Setting_Clicked_Bath(float) { chromeSettingsTimer(); }

protected:
    explicit BathChrome(int character) : ActivityChrome(character, splishmoor::kBathPhase) {}
    void buildChrome();
};

class CareChrome : public ActivityChrome {
public:
    void next_screen_Care(stage::Ref*) { chromeNext(); }
    void prev_screen_Care(stage::Ref*) { chromePrevious(); }
    void menu_Care(stage::Ref*) { chromeMenu(); }
    void home_Care(stage::Ref*) { chromeHome(); }
    void sound_Care(stage::Ref*) { chromeSound(); }
    void setting_Care(stage::Ref*) { chromeSettings(); }
    void timer_Setting_Clicked_Care(float) { chromeSettingsTimer(); }

protected:
    explicit CareChrome(int character) : ActivityChrome(character, splishmoor::kCarePhase) {}
    void buildChrome();
};

class DressUpChrome : public ActivityChrome {
public:
    void next_Screen_DressUp(stage::Ref*) { chromeNext(); }
    void prev_screen_DressUp(stage::Ref*) { chromePrevious(); }
    void menu_DressUp(stage::Ref*) { chromeMenu(); }
    void onClickHome(stage::Ref*) { chromeHome(); }
    void sound_DressUp(stage::Ref*) { chromeSound(); }
    void setting_DressUp(stage::Ref*) { chromeSettings(); }
    void timer_Setting_Clicked_DressUp(float) { chromeSettingsTimer(); }

protected:
    explicit DressUpChrome(int character) : ActivityChrome(character, splishmoor::kDressUpPhase) {}
    void buildChrome();
};

class PlayChrome : public ActivityChrome {
public:
    void prev_screen_Play_With_Toy(stage::Ref*) { chromePrevious(); }
    void menu_Play_With_Toy(stage::Ref*) { chromeMenu(); }
    void onClickHome(stage::Ref*) { chromeHome(); }
    void sound_Play_With_Toy(stage::Ref*) { chromeSound(); }
    void setting_Play_With_Toy(stage::Ref*) { chromeSettings(); }
    void timer_Setting_Clicked_Play_With_Toy(float) { chromeSettingsTimer(); }

    // The seven looping toy sounds, which the chrome stops on leaving.
    kit::SceneSound trainSound, plane1Sound, plane2Sound, rollerSound, rocketSound, helicopterSound, carSound;

protected:
    explicit PlayChrome(int character);
    void buildChrome();
};
