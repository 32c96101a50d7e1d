/*
 * Builds the title screen and handles its buttons and the back key. init places the art at design
 * coordinates, takes the sound button's picture and the instruments' places from the sound
 * setting, and sends the offer request. Play works in two steps: the tap marks the screen as
 * leaving, and play_link changes the scene 1.5 s later. A tap on the sound button changes the
 * music, the tempsound flag, the picture and the instruments together, so they keep showing the
 * same state. The touch lock and unlock methods enclose the time the offer alert is up.
 */
#include "game/screens/main_screen.h"

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/host/host.h"
#include "game/app/design_space.h"
#include "game/app/globals.h"
#include "game/screens/screen_kit.h"
#include "game/screens/select_character.h"
#include "game/screens/settings.h"
#include "game/toolkit/mox_action_effects.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_navigation.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_timer.h"

using splishmoor::designPoint;
using splishmoor::designScale;
using splishmoor::scaleToDesign;

namespace {

// Forever: wait, swell to 1.1 times the design scale, back, in 0.1 s each.
stage::Action* pulse(float firstWait) {
    // Scale actions set an absolute scale, so the design scale has to be multiplied in: at a
    // design scale of 0.5 the item swells to 0.55 and returns to 0.5. Plain 1.1 and 1 would undo
    // the item's fit to the screen.
    stage::Vec2 s = designScale();
    return MoxRepeatForever::applyRepeatForever(MoxSequence::applySequence(
        MoxDelayTime::applyDelayTime(firstWait), MoxScaleTo::applyScale(0.1f, 1.1f * s.x, 1.1f * s.y),
        MoxScaleTo::applyScale(0.1f, s.x, s.y), nullptr));
}

// A one-button menu of the item at the design point; the item scaled.
MoxButton* button(stage::Node* parent, MoxButtonImage* item, float x, float y) {
    scaleToDesign(item);
    stage::Vec2 p = designPoint(x, y);
    return MoxButton::btnAdd(item, parent, p.x, p.y);
}

MoxImage* image(stage::Node* parent, const char* file, float x, float y) {
    stage::Vec2 p = designPoint(x, y);
    MoxImage* img = MoxImage::imageAdd(parent, file, p.x, p.y);
    scaleToDesign(img);
    return img;
}

}  // namespace

stage::Scene* MainScreen::scene() { return splishmoor::sceneWithLayer<MainScreen>(); }

MainScreen* MainScreen::create() { return splishmoor::createLayer<MainScreen>(); }

MainScreen::~MainScreen() {
    *handle_ = nullptr;
    // Gives back the retain made in init; the pointer is still null if init stopped before that.
    if (offeredGameName_) offeredGameName_->release();
}

// The icons stand 35 design units apart: n = 1 to 4 gives x = 230, 265, 300, 335 here and 1000 to
// 1105 when parked. Both rows share one height, so switching moves an icon only sideways.
stage::Vec2 MainScreen::instrumentOnPosition(int n) { return designPoint(230.f + 35.f * float(n - 1), 130.f); }
stage::Vec2 MainScreen::instrumentOffPosition(int n) { return designPoint(1000.f + 35.f * float(n - 1), 130.f); }

bool MainScreen::init() {
    if (!stage::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    background_ = image(this, "bg_main_screen.png", 384, 512);
    foreground_ = image(this, "bg-front_main_screen.png", 384, 512);
    title_ = image(this, "splishmoor.png", 395, 595);

    playItem_ = MoxButtonImage::imageAdd("play_main_screen.png", "play_main_screen.png", this,
                                         menu_selector(MainScreen::onPlayButtonClick));
    playMenu_ = button(this, playItem_, 390, 292);
    playItem_->applyAction(pulse(3.01f));

    moreItem_ = MoxButtonImage::imageAdd("more_main_screen.png", "more_main_screen.png", this,
                                         menu_selector(MainScreen::onMoreButtonClick));
    moreMenu_ = button(this, moreItem_, 638, 225);
    // The waits differ by 0.01 s, giving rounds of 3.21 s for play and 3.22 s for more, so the two
    // pulses slowly drift apart.
    moreItem_->applyAction(pulse(3.02f));

    // Read once, so that the button's picture and the places of the icons agree.
    bool soundOn = splishmoor::soundIsOn();
    const char* soundImage = soundOn ? "sound-on_main_screen.png" : "sound-off_main_screen.png";
    soundItem_ = MoxButtonImage::imageAdd(soundImage, soundImage, this,
                                          menu_selector(MainScreen::onMainScreenSoundButtonClick));
    for (int n = 1; n <= 4; ++n) {
        stage::Vec2 p = soundOn ? instrumentOnPosition(n) : instrumentOffPosition(n);
        MoxImage* icon = MoxImage::imageAdd(this, stage::format("instrument%d.png", n), p.x, p.y);
        scaleToDesign(icon);
        // With the sound on the icons bounce in from the right, half a second in.
        if (soundOn) MoxActionEffects::MoxEntryAction(icon, 0.5f, 0.5f, EnterFromRightBounce);
        instruments_[n - 1] = icon;
    }
    soundMenu_ = button(this, soundItem_, 145, 115);

    // The answer's handler writes to the string and the two labels made below, so it relies on the
    // answer coming after they exist.
    startPromoRequest();

    offeredGameName_ = MoxString::string("");
    // Held for as long as the layer lives, because openAlert reads the title from it well after
    // init has returned.
    offeredGameName_->retain();
    gameNameLabel_ = stage::Label::create("Game Name", "Arial", 30);
    gameNameLabel_->setPosition(600, 700);
    // Both labels start hidden; the answer to the request fills in their text.
    gameNameLabel_->setVisible(false);
    addChild(gameNameLabel_, 10);
    packageNameLabel_ = stage::Label::create("Package Name", "Arial", 30);
    packageNameLabel_->setPosition(600, 500);
    packageNameLabel_->setVisible(false);
    addChild(packageNameLabel_, 10);
    return true;
}

// The screen stands for another 1.5 s after the tap. Calling leave here, without waiting for the
// exit transition to do it, covers that gap: an offer that arrives in it, or was already waiting,
// is dropped.
void MainScreen::onPlayButtonClick(stage::Ref*) {
    splishmoor::clickIfSoundOn();
    leave();  // from now on no offer opens over this screen
    // A second tap finds play_link pending and changes nothing.
    MoxTimer::MoxScheduleOnce(this, schedule_selector(MainScreen::play_link), 1.5f);
}

void MainScreen::play_link(float) {
    MoxNavigation::presentView(SelectCharacter::scene(), MoveInFromLeft, 1.5f);
}

void MainScreen::onMoreButtonClick(stage::Ref*) {
    splishmoor::clickIfSoundOn();
    stage::Host::requestOpenURL(splishmoor::kStoreSearchLink);
}

// Puts the icons in place at once, with no entry bounce; that belongs to init alone.
void MainScreen::placeInstruments(bool soundOn) {
    for (int n = 1; n <= 4; ++n) {
        MoxImage* icon = instruments_[n - 1];
        // A bounce still under way would carry the icon on from where it is put.
        icon->stopAllActions();
        stage::Vec2 p = soundOn ? instrumentOnPosition(n) : instrumentOffPosition(n);
        icon->applyPosition(p.x, p.y);
    }
}

void MainScreen::onMainScreenSoundButtonClick(stage::Ref*) {
    if (splishmoor::soundIsOn()) {
        // Silently: effects already playing go on.
        soundItem_->changeNormalImage("sound-off_main_screen.png");
        // Paused, not stopped, so that the other branch can resume the same music.
        MoxSound::pauseMusic();
        tempsound = 0;
        placeInstruments(false);
    } else {
        MoxSound::playEffect(splishmoor::kSelectSound);  // before the switch, so always heard
        soundItem_->changeNormalImage("sound-on_main_screen.png");
        MoxSound::resumeMusic();
        tempsound = 1;
        placeInstruments(true);
    }
}

void MainScreen::keyBackClicked() { MoxNavigation::end(); }

// The items are disabled one by one as well as the layer's own touches. openAlert calls this
// before it puts the alert up, and both alert answers undo it through touchOnMethod.
void MainScreen::touchOffMethod() {
    setTouchEnabled(false);
    playItem_->applyEnabled(false);
    moreItem_->applyEnabled(false);
    soundItem_->applyEnabled(false);
}

// Has to mirror touchOffMethod: a button locked there and left out here would stay dead after the
// alert closes.
void MainScreen::touchOnMethod() {
    setTouchEnabled(true);
    playItem_->applyEnabled(true);
    moreItem_->applyEnabled(true);
    soundItem_->applyEnabled(true);
}
