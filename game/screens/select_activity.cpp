/*
 * Builds the activity menu and turns a tap into a scene change in two steps. The four activity
 * handlers go through choose, which arms a 0.1 s timer and stores the number in chosenActivity_;
 * the timer then calls selectCharacterNavigation, which joins that number with the global
 * selected_character to make the next scene. selected_character has to be set before scene() is
 * called, because nextScenes reads it while the scene is being made. The two ways back do not use
 * the timer.
 */
#include "game/screens/select_activity.h"

#include "engine/director/director.h"
#include "game/app/design_space.h"
#include "game/app/globals.h"
#include "game/screens/activity_chrome.h"
#include "game/screens/main_screen.h"
#include "game/screens/screen_kit.h"
#include "game/screens/select_character.h"
#include "game/toolkit/mox_navigation.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_timer.h"

using splishmoor::designPoint;

namespace {

// One button's picture and place, in design units on a page 768 wide and 1024 high.
struct ActivityButton {
    const char* image;
    float x, y;
};

// By activity number 1 to 4.
constexpr ActivityButton kButtons[] = {
    {"bath_select_activity.png", 205, 650},
    {"care_select_activity.png", 570, 650},
    {"dress-up_select_activity.png", 205, 265},
    {"play-area_select_activity.png", 565, 265},
};

}  // namespace

stage::Scene* SelectActivity::scene() { return splishmoor::sceneWithLayer<SelectActivity>(); }

SelectActivity* SelectActivity::create() { return splishmoor::createLayer<SelectActivity>(); }

bool SelectActivity::init() {
    // On failure createLayer returns null, and sceneWithLayer then returns a scene without this
    // layer.
    if (!stage::Layer::init()) return false;
    MoxSound::stopAllEffects();
    setKeypadEnabled(true);
    chosenActivity_ = 0;
    setTouchEnabled(true);

    stage::Vec2 c = designPoint(384, 512);
    background_ = MoxImage::imageAdd(this, "bg_select_activity.png", c.x, c.y);
    splishmoor::scaleToDesign(background_);

    backItem_ = MoxButtonImage::imageAdd("back_select_activity.png", "back_select_activity.png", this,
                                         menu_selector(SelectActivity::onActivityBackButtonClick));
    // One factor for both axes keeps the picture's proportions; the background and the activity
    // buttons take separate x and y scales.
    splishmoor::scaleToUniformDesign(backItem_);
    stage::Vec2 b = designPoint(680, 900);
    backMenu_ = MoxButton::btnAdd(backItem_, this, b.x, b.y);
    stopAllActions();

    // These arrays, the two below and kButtons share one order: k = 2 joins the dress-up picture
    // at (205, 265), onDressUpButtonClick, dressUpItem_ and dressUpMenu_. Reordering one alone
    // would make a button open another activity.
    const stage::SEL_MenuHandler handlers[] = {
        menu_selector(SelectActivity::onBathButtonClick), menu_selector(SelectActivity::onCareButtonClick),
        menu_selector(SelectActivity::onDressUpButtonClick), menu_selector(SelectActivity::onPlayAreaButtonClick)};
    // Addresses of the fields, so that the loop fills the members themselves.
    MoxButtonImage** items[] = {&bathItem_, &careItem_, &dressUpItem_, &playAreaItem_};
    MoxButton** menus[] = {&bathMenu_, &careMenu_, &dressUpMenu_, &playAreaMenu_};
    for (int k = 0; k < 4; ++k) {
        const ActivityButton& a = kButtons[k];
        *items[k] = MoxButtonImage::imageAdd(a.image, a.image, this, handlers[k]);
        splishmoor::scaleToDesign(*items[k]);
        stage::Vec2 p = designPoint(a.x, a.y);
        *menus[k] = MoxButton::btnAdd(*items[k], this, p.x, p.y);
    }
    return true;
}

void SelectActivity::choose(int activity, float x, float y) {
    splishmoor::clickIfSoundOn();
    stage::Vec2 p = designPoint(x, y);
    burst_ = MoxParticle::particleAdd(this, "SelectCharacter.plist", p.x, p.y);
    splishmoor::scaleToDesign(burst_);
    // A second tap within the tenth of a second finds the timer pending: the
    // later choice is the one opened, once.
    MoxTimer::MoxSchedule(this, schedule_selector(SelectActivity::selectCharacterNavigation), 0.1f, 1, 0.1f);
    // The timer carries no activity number; its callback reads this field when it fires.
    chosenActivity_ = activity;
}

void SelectActivity::onBathButtonClick(stage::Ref*) { choose(1, kButtons[0].x, kButtons[0].y); }
void SelectActivity::onCareButtonClick(stage::Ref*) { choose(2, kButtons[1].x, kButtons[1].y); }
void SelectActivity::onDressUpButtonClick(stage::Ref*) { choose(3, kButtons[2].x, kButtons[2].y); }
void SelectActivity::onPlayAreaButtonClick(stage::Ref*) { choose(4, kButtons[3].x, kButtons[3].y); }

void SelectActivity::selectCharacterNavigation(float) {
    stage::Scene* next = splishmoor::activityScene(selected_character, chosenActivity_);
    // Without a scene this screen stays, and the timer is not cancelled here.
    if (!next) return;
    stage::Director::instance().replaceScene(next);
    // Keeps a further firing from building and opening the scene again.
    MoxTimer::MoxUnschedule(this, schedule_selector(SelectActivity::selectCharacterNavigation));
    stopAllActions();
}

// A phase with no scene name for the current character is left out, so the list holds two to six
// names if there are four phases.
std::vector<std::string> SelectActivity::nextScenes() const {
    std::vector<std::string> next;
    for (int phase = splishmoor::kBathPhase; phase <= splishmoor::kPlayPhase; ++phase)
        if (const char* name = splishmoor::activitySceneName(selected_character, phase)) next.push_back(name);
    next.push_back("SelectCharacter");
    next.push_back("MainScreen");
    return next;
}

void SelectActivity::onActivityBackButtonClick(stage::Ref*) {
    splishmoor::clickIfSoundOn();
    stopAllActions();
    MoxNavigation::presentView(SelectCharacter::scene());
}

// Skips character selection, unlike the back button, and plays no click.
void SelectActivity::keyBackClicked() { stage::Director::instance().replaceScene(MainScreen::scene()); }
