/*
 * Runs the buttons around an activity: previous and next along the four phases, and a drawer with
 * sound, menu and home behind the settings button. Each phase class passes its own handlers to
 * buildChromeWith(), which must run before the drawer is used. A settings tap starts a slide and a
 * timer, and only when that timer has run does the open drawer's content react. The navigation
 * buttons end in leave(), which stops sounds, picks the target scene and decides whether the
 * outfit comes off.
 */
#include "game/screens/activity_chrome.h"

#include "engine/director/director.h"
#include "game/activities/bath/bath_view.h"
#include "game/activities/bath/elp_bath_view.h"
#include "game/activities/care/care_view.h"
#include "game/activities/care/elp_care_view.h"
#include "game/activities/dressup/elp_dress_up.h"
#include "game/activities/dressup/hello_world.h"
#include "game/activities/play/elp_play_with_toy.h"
#include "game/activities/play/rhino_play_with_toy.h"
#include "game/app/design_space.h"
#include "game/app/globals.h"
#include "game/app/wardrobe.h"
#include "game/screens/main_screen.h"
#include "game/screens/screen_kit.h"
#include "game/screens/select_activity.h"
#include "game/screens/select_character.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_timer.h"

using splishmoor::designPoint;

namespace splishmoor {

namespace {

// By character (1, 2) and phase (1 to 4).
const SceneClass kActivities[2][4] = {
    {{"BathView", &BathView::scene},
     {"CareView", &CareView::scene},
     {"HelloWorld", &HelloWorld::scene},
     {"RhinoPlayWithToy", &RhinoPlayWithToy::scene}},
    {{"ElpBathView", &ElpBathView::scene},
     {"ElpCareView", &ElpCareView::scene},
     {"ElpDressUp", &ElpDressUp::scene},
     {"ElpPlayWithToy", &ElpPlayWithToy::scene}},
};

// Checks the range before indexing, as both numbers count from 1: (2, 3) is kActivities[1][2],
// ElpDressUp. Null is how callers learn that the chain has no such phase, for example after play.
const SceneClass* activityClass(int character, int phase) {
    if (character < 1 || character > 2 || phase < kBathPhase || phase > kPlayPhase) return nullptr;
    return &kActivities[character - 1][phase - 1];
}

}  // namespace

stage::Scene* activityScene(int character, int phase) {
    const SceneClass* c = activityClass(character, phase);
    return c ? c->make() : nullptr;
}

const char* activitySceneName(int character, int phase) {
    const SceneClass* c = activityClass(character, phase);
    return c ? c->name : nullptr;
}

std::vector<SceneClass> sceneClasses() {
    std::vector<SceneClass> all = {{"MainScreen", &MainScreen::scene},
                                   {"SelectCharacter", &SelectCharacter::scene},
                                   {"SelectActivity", &SelectActivity::scene}};
    // Appends the Rhino's four scenes and then the Elephant's, after the three screens common to
    // both.
    for (const auto& character : kActivities) all.insert(all.end(), std::begin(character), std::end(character));
    return all;
}

void resetWornFlags(int character) { takeOffOutfit(character); }

}  // namespace splishmoor

namespace {

constexpr float kDrawerX = 100, kDrawerY = 850;
constexpr float kDrawerMove = 0.5f;   // seconds the drawer takes
// Must stay longer than kDrawerMove: the extra 0.1 s lets the slide end before the buttons react
// or a new slide can start.
constexpr float kDrawerSettle = 0.6f;  // seconds until it counts as at rest
constexpr float kLeaveDuration = 0.5f;

// A chrome button: the item scaled to the uniform design scale in its own
// one-button menu at the design point.
MoxButtonImage* chromeButton(stage::Node* parent, const char* image, stage::SEL_MenuHandler callback, float x,
                             float y, MoxButton** menu) {
    // The item and its menu are handed back separately because they are used apart: chromeSound()
    // changes the item's image, while moveDrawer() moves the menu.
    auto* item = MoxButtonImage::imageAdd(image, image, parent, callback);
    splishmoor::scaleToUniformDesign(item);
    stage::Vec2 p = designPoint(x, y);
    *menu = MoxButton::btnAdd(item, parent, p.x, p.y);
    return item;
}

}  // namespace

void ActivityChrome::buildChromeWith(const Callbacks& cb) {
    // Kept because moveDrawer() and chromeSettingsTimer() must schedule and cancel the very same
    // operation.
    settingsTimer_ = cb.settingsTimer;
    // All zero is the closed drawer at rest, matching the buttons below, which are all placed at
    // the drawer's corner.
    drawerTarget = drawerSettled = chromeActive = 0;
    // Creation order is drawing order: the settings button lies on top of
    // the three drawer buttons.
    if (cb.next) nextItem = chromeButton(this, "next_Screen.png", cb.next, 700, 850, &nextMenu);
    // Without a next button, as in play, the previous button takes its place at 850 instead of
    // standing below it at 720.
    prevItem = chromeButton(this, "privios_Screen.png", cb.previous, 700, cb.next ? 720 : 850, &prevMenu);
    if (cb.homeBeforeMenu) {
        homeItem = chromeButton(this, "HomeMainScreen.png", cb.home, kDrawerX, kDrawerY, &homeMenu);
        menuItem = chromeButton(this, "MenuSelectCharacter.png", cb.menu, kDrawerX, kDrawerY, &menuMenu);
    } else {
        menuItem = chromeButton(this, "MenuSelectCharacter.png", cb.menu, kDrawerX, kDrawerY, &menuMenu);
        homeItem = chromeButton(this, "HomeMainScreen.png", cb.home, kDrawerX, kDrawerY, &homeMenu);
    }
    // The sound may have been switched in an earlier scene, so the first image follows the
    // globals.
    const char* sound = splishmoor::soundIsOn() ? "sound-on.png" : "sound-off.png";
    soundItem = chromeButton(this, sound, cb.sound, kDrawerX, kDrawerY, &soundMenu);
    settingsItem = chromeButton(this, "setting.png", cb.settings, kDrawerX, kDrawerY, &settingsMenu);
}

// Must agree with the targets in leave(). For the Rhino in play it gives HelloWorld, MainScreen
// and SelectCharacter: phase 5 has no name, so no next scene is listed.
std::vector<std::string> ActivityChrome::nextScenes() const {
    using namespace splishmoor;
    std::vector<std::string> next;
    if (const char* name = activitySceneName(character_, phase_ + 1)) next.push_back(name);
    const char* previous = phase_ == kBathPhase ? "SelectActivity" : activitySceneName(character_, phase_ - 1);
    if (previous) next.push_back(previous);
    next.push_back("MainScreen");
    next.push_back("SelectCharacter");
    return next;
}

// Sounds are stopped here and again in onExit(), which also covers departures that do not pass
// through leave(), such as the back key.
void ActivityChrome::onExitTransitionDidStart() {
    sounds.stopAll();
    stage::Layer::onExitTransitionDidStart();
}

void ActivityChrome::onExit() {
    sounds.stopAll();
    stage::Layer::onExit();
}

// Bypasses leave(), so it works with the drawer closed, plays no click and leaves the worn flags
// as they are.
void ActivityChrome::keyBackClicked() { stage::Director::instance().replaceScene(MainScreen::scene()); }

MoxTransition ActivityChrome::previousTransition() const { return MoveInFromLeft; }

void ActivityChrome::moveDrawer(bool open) {
    struct Slide {
        MoxButton* menu;
        float x, y;  // open position
    };
    const Slide slides[] = {{soundMenu, 100, 710}, {menuMenu, 240, 850}, {homeMenu, 370, 850}};
    for (const Slide& s : slides) {
        // Ends whatever still moves the menu, so that two moves never pull it to different places.
        s.menu->stopAllActions();
        stage::Vec2 to = open ? designPoint(s.x, s.y) : designPoint(kDrawerX, kDrawerY);
        s.menu->applyAction(MoxMoveTo::applyMove(kDrawerMove, to.x, to.y));
    }
    // Starts the wait after which chromeSettingsTimer() marks the slide as finished.
    MoxTimer::MoxSchedule(this, settingsTimer_, kDrawerSettle, 1, kDrawerSettle);
}

void ActivityChrome::chromeSettings() {
    splishmoor::clickIfSoundOn();  // every tap clicks, also one that is ignored
    // The two values give four states: (0, 0) closed, (1, 0) opening, (1, 1) open, (0, 1) closing.
    // Taps count only in the two resting states, so a slide is never reversed halfway.
    if (drawerTarget == 0 && drawerSettled == 0) {
        moveDrawer(true);
        drawerTarget = 1;
    } else if (drawerTarget == 1 && drawerSettled == 1) {
        closeDrawer();
    }
}

void ActivityChrome::closeDrawer() {
    // Repeats the check because this can also be called without chromeSettings(); a closed or
    // moving drawer is left alone.
    if (drawerTarget != 1 || drawerSettled != 1) return;
    moveDrawer(false);
    drawerTarget = 0;
    // Cleared as the slide starts, not when it ends, so the buttons are dead while they move back.
    chromeActive = 0;
}

void ActivityChrome::chromeSettingsTimer() {
    // The schedule asks for a repeat, so the first run cancels it; a second run could mark the
    // next slide as settled too early.
    MoxTimer::MoxUnschedule(this, settingsTimer_);
    if (drawerTarget == 1) {
        drawerSettled = 1;
        chromeActive = 1;
    } else {
        drawerSettled = 0;
    }
}

void ActivityChrome::chromeSound() {
    // With the drawer closed or moving, a tap on the sound button does nothing.
    if (chromeActive != 1) return;
    // Unlike the title screen's switch, this one pauses the effects too.
    if (splishmoor::soundIsOn()) {
        soundItem->changeNormalImage("sound-off.png");
        MoxSound::pauseMusic();
        MoxSound::pauseAllEffects();
        tempsound = 0;
    } else {
        // Played directly, since tempsound is still 0 here and clickIfSoundOn() goes by the
        // switch.
        MoxSound::playEffect(splishmoor::kSelectSound);
        soundItem->changeNormalImage("sound-on.png");
        MoxSound::resumeMusic();
        MoxSound::resumeAllEffects();
        tempsound = 1;
    }
}

void ActivityChrome::chromeHome() { leave(Leave::Home); }
void ActivityChrome::chromeMenu() { leave(Leave::Menu); }
void ActivityChrome::chromePrevious() { leave(Leave::Previous); }
void ActivityChrome::chromeNext() { leave(Leave::Next); }

void ActivityChrome::leave(Leave way) {
    using namespace splishmoor;
    // Home and menu lie in the drawer and need it open and settled; previous and next stand
    // outside it and work at any time.
    if ((way == Leave::Home || way == Leave::Menu) && chromeActive != 1) return;
    // With the sound off the scene's sounds are paused already: no click,
    // nothing stopped.
    if (soundIsOn()) {
        // The order matters where stopping could cut off the click itself, so each scene chooses
        // it through clicksBeforeStopping().
        if (clicksBeforeStopping()) {
            clickIfSoundOn();
            sounds.stopOnLeave();
        } else {
            sounds.stopOnLeave();
            clickIfSoundOn();
        }
    }
    stopAllActions();

    stage::Scene* target = nullptr;
    MoxTransition transition = MoveInFromLeft;
    switch (way) {
        case Leave::Home: target = MainScreen::scene(); break;
        case Leave::Menu: target = SelectCharacter::scene(); break;
        case Leave::Previous:
            // Bath is the first phase, so going back from it leaves the chain for the activity
            // choice.
            target = phase_ == kBathPhase ? SelectActivity::scene() : activityScene(character_, phase_ - 1);
            transition = previousTransition();
            break;
        case Leave::Next: target = activityScene(character_, phase_ + 1); break;
    }
    // A phase outside the chain gives no target, and then the scene stays on.
    if (target) MoxNavigation::presentView(target, transition, kLeaveDuration);

    // The outfit goes with the character from dress-up to play and back;
    // home and menu take it off, and so does going back from dress-up.
    bool takesOffOutfit = (phase_ >= kDressUpPhase && (way == Leave::Home || way == Leave::Menu)) ||
                          (phase_ == kDressUpPhase && way == Leave::Previous);
    // Runs for the current character only, and after the target scene has been made, so the flags
    // are still set while that scene is created.
    if (takesOffOutfit) resetWornFlags(character_);
}

// --- the phase bases ---------------------------------------------------------------------

void BathChrome::buildChrome() {
    Callbacks cb;
    cb.next = menu_selector(BathChrome::next_phase3);
    cb.previous = menu_selector(BathChrome::prev_screen);
    cb.menu = menu_selector(BathChrome::menu_Bath);
    cb.home = menu_selector(BathChrome::home_Button_Clicked);
    cb.sound = menu_selector(BathChrome::sound_Bath);
    cb.settings = menu_selector(BathChrome::setting_Bath);
    cb.settingsTimer = schedule_selector(BathChrome::timer_Setting_Clicked_Bath);
    buildChromeWith(cb);
}

void CareChrome::buildChrome() {
    Callbacks cb;
    cb.next = menu_selector(CareChrome::next_screen_Care);
    cb.previous = menu_selector(CareChrome::prev_screen_Care);
    cb.menu = menu_selector(CareChrome::menu_Care);
    cb.home = menu_selector(CareChrome::home_Care);
    cb.sound = menu_selector(CareChrome::sound_Care);
    cb.settings = menu_selector(CareChrome::setting_Care);
    cb.settingsTimer = schedule_selector(CareChrome::timer_Setting_Clicked_Care);
    // The closed drawer stacks its buttons on one spot, and the later one is drawn above; here
    // that puts menu over home.
    cb.homeBeforeMenu = true;
    buildChromeWith(cb);
}

void DressUpChrome::buildChrome() {
    Callbacks cb;
    cb.next = menu_selector(DressUpChrome::next_Screen_DressUp);
    cb.previous = menu_selector(DressUpChrome::prev_screen_DressUp);
    cb.menu = menu_selector(DressUpChrome::menu_DressUp);
    cb.home = menu_selector(DressUpChrome::onClickHome);
    cb.sound = menu_selector(DressUpChrome::sound_DressUp);
    cb.settings = menu_selector(DressUpChrome::setting_DressUp);
    cb.settingsTimer = schedule_selector(DressUpChrome::timer_Setting_Clicked_DressUp);
    buildChromeWith(cb);
}

void PlayChrome::buildChrome() {
    // cb.next is left unset because play is the last phase, so buildChromeWith() makes no next
    // button.
    Callbacks cb;
    cb.previous = menu_selector(PlayChrome::prev_screen_Play_With_Toy);
    cb.menu = menu_selector(PlayChrome::menu_Play_With_Toy);
    cb.home = menu_selector(PlayChrome::onClickHome);
    cb.sound = menu_selector(PlayChrome::sound_Play_With_Toy);
    cb.settings = menu_selector(PlayChrome::setting_Play_With_Toy);
    cb.settingsTimer = schedule_selector(PlayChrome::timer_Setting_Clicked_Play_With_Toy);
    buildChromeWith(cb);
}

PlayChrome::PlayChrome(int character) : ActivityChrome(character, splishmoor::kPlayPhase) {
    // The list holds pointers so that the members themselves are registered, not copies. A new toy
    // sound must be added here to be stopped with the others.
    for (kit::SceneSound* s :
         {&trainSound, &plane1Sound, &plane2Sound, &rollerSound, &rocketSound, &helicopterSound, &carSound}) {
        sounds.track(*s);
        sounds.stopWhenLeaving(*s);
    }
}

bool ActivityChrome::initWithBackground(const char* file) {
    // On failure nothing has been added yet, and the caller gets false.
    if (!stage::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    // The middle of the 768 x 1024 canvas.
    stage::Vec2 c = splishmoor::designPoint(384, 512);
    background = MoxImage::imageAdd(this, file, c.x, c.y);
    splishmoor::scaleToDesign(background);
    return true;
}
