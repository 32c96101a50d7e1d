/*
 * Builds the character menu with its endless animations and turns a tap into a stored choice and a
 * move to activity selection. Both character handlers go through choose, which writes the global
 * selected_character that the activity screen reads. The helpers above the class methods work in
 * design units: button scales and places an item, while pulse and blink make the looping actions
 * that init attaches to the characters and their eyes.
 */
#include "game/screens/select_character.h"

#include "engine/director/director.h"
#include "engine/host/host.h"
#include "game/app/design_space.h"
#include "game/app/globals.h"
#include "game/screens/main_screen.h"
#include "game/screens/screen_kit.h"
#include "game/screens/select_activity.h"
#include "game/screens/settings.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_navigation.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_values.h"

using splishmoor::designPoint;
using splishmoor::designScale;
using splishmoor::scaleToDesign;

namespace {

// Leaves the item at the design scale, the same scale pulse returns to, so the first swell starts
// without a jump.
MoxButton* button(stage::Node* parent, MoxButtonImage* item, float x, float y) {
    scaleToDesign(item);
    stage::Vec2 p = designPoint(x, y);
    return MoxButton::btnAdd(item, parent, p.x, p.y);
}

// Forever: wait, swell to 1.03 times the design scale and back, 0.2 s each.
stage::Action* pulse(float firstWait) {
    // The targets are absolute scales, so the design scale is multiplied in: with s = (2, 1.5) the
    // item swells to (2.06, 1.545). They are fixed when the action is made.
    stage::Vec2 s = designScale();
    // The wait is inside the repeated sequence and comes back each round: 3 s gives rounds of 3.4
    // s, and 3.05 s gives 3.45 s, so the two characters drift apart by 0.05 s a round. The closing
    // null ends the argument list.
    return MoxRepeatForever::applyRepeatForever(MoxSequence::applySequence(
        MoxDelayTime::applyDelayTime(firstWait), MoxScaleTo::applyScale(0.2f, 1.03f * s.x, 1.03f * s.y),
        MoxScaleTo::applyScale(0.2f, s.x, s.y), nullptr));
}

// Forever: wait 5 s, then frames 1 to last of the pattern and frame 1
// again, 0.1 s each, so every blink ends with the eyes open.
stage::Action* blink(const char* pattern, int last) {
    // The pattern needs one integer conversion, filled with the frame number. With last = 5 the
    // frames are 1, 2, 3, 4, 5, 1, which take 0.6 s after the wait.
    MoxArray* names = MoxArray::create();
    for (int k = 1; k <= last; ++k) names->setObject(MoxString::stringWithFormat(pattern, k));
    names->setObject(MoxString::stringWithFormat(pattern, 1));
    return MoxRepeatForever::applyRepeatForever(MoxSequence::applySequence(
        MoxDelayTime::applyDelayTime(5.f), MoxFrameAnimation::applyFrame(0.1f, names), nullptr));
}

}  // namespace

stage::Scene* SelectCharacter::scene() { return splishmoor::sceneWithLayer<SelectCharacter>(); }

SelectCharacter* SelectCharacter::create() { return splishmoor::createLayer<SelectCharacter>(); }

bool SelectCharacter::init() {
    if (!stage::Layer::init()) return false;
    MoxSound::stopAllEffects();
    // Runs for each new layer, so every return to this screen hands the request over again.
    stage::Host::requestOpenURL(splishmoor::kAdRequest);
    setKeypadEnabled(true);
    setTouchEnabled(true);

    stage::Vec2 c = designPoint(384, 512);
    background_ = MoxImage::imageAdd(this, "bg_select_screen.png", c.x, c.y);
    scaleToDesign(background_);

    backItem_ = MoxButtonImage::imageAdd("back_select_character.png", "back_select_character.png", this,
                                         menu_selector(SelectCharacter::onBackButtonClick));
    backMenu_ = button(this, backItem_, 700, 900);

    rhinoItem_ = MoxButtonImage::imageAdd("rhino_select_screen.png", "rhino_select_screen.png", this,
                                          menu_selector(SelectCharacter::onCharRhinoClick));
    rhinoMenu_ = button(this, rhinoItem_, 390, 705);
    rhinoItem_->applyAction(pulse(3.f));
    // The eyes are children of the button: they pulse and press with it.
    rhinoEyes_ = MoxImage::imageAdd(rhinoItem_, "rhn_eye-1_select_screen.png", 260, 343);
    // The eye's position (260, 343) is in the button's own coordinates and skips designPoint,
    // since the parent's scale already applies to its children.
    rhinoEyes_->applyAction(blink("rhn_eye-%d_select_screen.png", 5));

    elephantItem_ = MoxButtonImage::imageAdd("elephant_select_screen.png", "elephant_select_screen.png", this,
                                             menu_selector(SelectCharacter::onCharElephantClick));
    elephantMenu_ = button(this, elephantItem_, 390, 235);
    elephantItem_->applyAction(pulse(3.05f));
    elephantEyes_ = MoxImage::imageAdd(elephantItem_, "elp_eye-1_select_screen.png", 273, 350);
    elephantEyes_->applyAction(blink("elp_eye-%d_select_screen.png", 6));
    return true;
}

void SelectCharacter::choose(int character, float burstX, float burstY) {
    // Must come before SelectActivity::scene() below, which names the scenes to read ahead from
    // this value; set later, it would name those of the previous choice.
    selected_character = character;
    splishmoor::clickIfSoundOn();
    stage::Vec2 p = designPoint(burstX, burstY);
    burst_ = MoxParticle::particleAdd(this, "SelectCharacter.plist", p.x, p.y);
    scaleToDesign(burst_);
    MoxNavigation::presentView(SelectActivity::scene(), MoveInFromLeft, 0.3f);
    stopAllActions();
}

void SelectCharacter::onCharRhinoClick(stage::Ref*) { choose(1, 400, 720); }

// The burst sits 10 design units right of and 15 above the button's point (390, 235), the same
// offset as for the Rhino.
void SelectCharacter::onCharElephantClick(stage::Ref*) { choose(2, 400, 250); }

// Going back leaves selected_character as it was.
void SelectCharacter::onBackButtonClick(stage::Ref*) {
    stopAllActions();
    MoxNavigation::presentView(MainScreen::scene(), MoveInFromLeft, 0.5f);
    splishmoor::clickIfSoundOn();
}

void SelectCharacter::keyBackClicked() { stage::Director::instance().replaceScene(MainScreen::scene()); }
