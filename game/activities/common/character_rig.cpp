/*
 * Builds a character's face, eyeballs and eyelids from its look, then moves them through the
 * pointers kept from building. The add calls must therefore come before the calls that use their
 * nodes; only some methods check for a missing node. Blinking takes one of two routes, chosen by
 * the look: a scheduled callback that calls blink, or a tagged loop on the eyelids. Eye movement
 * is measured from a stored rest point, which a mood may replace.
 */
#include "game/activities/common/character_rig.h"

#include "game/activities/common/scene_pieces.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_timer.h"

namespace kit {

namespace {

// The tag of a blink loop that the eyelids run themselves, so that stopping
// it leaves their other actions alone.
constexpr int kBlinkLoopTag = 0x626c;

// forever [wait, to first, to second]; without a wait, forever [to first, to second].
stage::Action* swingForever(const Swing& s, stage::FiniteTimeAction* first, stage::FiniteTimeAction* second) {
    if (s.wait > 0)
        return forever(MoxSequence::applySequence(MoxDelayTime::applyDelayTime(s.wait), first, second, nullptr));
    return forever(MoxSequence::applyWithTwoActions(first, second));
}

}  // namespace

// Keeps the new node in face_, which is the one showMood changes later; a second call would make
// showMood act on the newer face only.
MoxImage* CharacterRig::addFace(stage::Node* parent, Mood mood) {
    const char* file = look_.moods[static_cast<int>(mood)].face;
    face_ = image(parent, file ? file : "", look_.faceAt.x, look_.faceAt.y);
    return face_;
}

void CharacterRig::addEyeballs(stage::Node* parent) {
    leftEye_ = image(parent, look_.eyeball, look_.eyesAt.left.x, look_.eyesAt.left.y);
    rightEye_ = image(parent, look_.eyeball, look_.eyesAt.right.x, look_.eyesAt.right.y);
    // The eyeballs stay where they were made until follow, restEyes or setEyeRest first moves them
    // to or around these points.
    rest_ = look_.eyeRest;
}

MoxImage* CharacterRig::addLids(stage::Node* parent) {
    lids_ = image(parent, look_.lidsOpen, look_.lidsAt.x, look_.lidsAt.y);
    return lids_;
}

// --- idle motion -----------------------------------------------------------------------

void CharacterRig::breathe(stage::Node* layer) const {
    const Swing& s = look_.breathing;
    if (s.seconds <= 0) return;
    // Nothing here looks for a swing already running, so call this once per layer. With no wait
    // and 2 s each way, a full breath takes 4 s.
    layer->runAction(
        swingForever(s, MoxScaleTo::applyScale(s.seconds, s.first), MoxScaleTo::applyScale(s.seconds, s.second)));
}

void CharacterRig::sway(stage::Node* headLayer) const {
    const Swing& s = look_.sway;
    if (s.seconds <= 0) return;
    headLayer->runAction(swingForever(s, MoxRotateTo::applyRotate(s.seconds, s.first),
                                      MoxRotateTo::applyRotate(s.seconds, s.second)));
}

void CharacterRig::startBlinking(stage::Node* target, stage::SEL_SCHEDULE callback) {
    // Remembered so that startBlinking without arguments can resume after stopBlinking. The target
    // is a plain pointer and must stay alive while the rig may use it.
    blinkTarget_ = target;
    blinkCallback_ = callback;
    startBlinking();
}

void CharacterRig::startBlinking() {
    const BlinkLook& b = look_.blink;
    if (b.by == BlinkBy::Timer) {
        if (blinkTarget_ && blinkCallback_)
            MoxTimer::MoxSchedule(blinkTarget_, blinkCallback_, b.every, stage::kRepeatForever, b.firstAfter);
        return;
    }
    // Without the tag check, a second start would run two loops on the same eyelids. The eyelids
    // must be added first, or an action blink does not start.
    if (!lids_ || lids_->getActionByTag(kBlinkLoopTag)) return;
    stage::Action* loop = forever(MoxSequence::applyWithTwoActions(MoxDelayTime::applyDelayTime(b.every),
                                                                  frames(b.frames, b.order, b.frameDelay)));
    loop->setTag(kBlinkLoopTag);
    lids_->runAction(loop);
}

void CharacterRig::stopBlinking() {
    if (look_.blink.by == BlinkBy::Timer) {
        // Needs the same target and callback that were scheduled, which is why both are kept.
        if (blinkTarget_ && blinkCallback_) MoxTimer::MoxUnschedule(blinkTarget_, blinkCallback_);
        return;
    }
    if (lids_) lids_->stopActionByTag(kBlinkLoopTag);
}

void CharacterRig::blink() {
    const BlinkLook& b = look_.blink;
    // Uses the eyelids unchecked, so addLids must have run before the first timer callback
    // arrives.
    lids_->runAction(frames(b.frames, b.order, b.frameDelay));
}

// --- eyes ---------------------------------------------------------------------------------

void CharacterRig::follow(stage::Vec2 finger) {
    float k = look_.eyeFollow;
    // Measured from the rest point, not from the eyeball's current place, so repeated moves do not
    // add up. With a share of 0.03, a rest at (349, 705) and a finger at (449, 605), the eyeball
    // goes to (352, 702).
    leftEye_->setPosition(rest_.left + (finger - rest_.left) * k);
    rightEye_->setPosition(rest_.right + (finger - rest_.right) * k);
}

void CharacterRig::restEyes() {
    leftEye_->setPosition(rest_.left);
    rightEye_->setPosition(rest_.right);
}

void CharacterRig::setEyeRest(EyePair rest) {
    rest_ = rest;
    restEyes();
}

// lidsShut is null unless the look names an image, so a scene that shuts the eyes must set it.
void CharacterRig::shutEyes() { lids_->imageChange(look_.lidsShut); }

void CharacterRig::openEyes() { lids_->imageChange(look_.lidsOpen); }

void CharacterRig::moveLids(stage::Vec2 at) { lids_->setPosition(at); }

// --- face -----------------------------------------------------------------------------------

void CharacterRig::showMood(Mood mood) {
    const MoodLook& m = look_.moods[static_cast<int>(mood)];
    // Each part changes only if the mood describes it and its node exists, so a mood can be shown
    // before the eyes are built. leftEye_ stands for both eyeballs, as they are made together.
    if (m.face && face_) face_->imageChange(m.face);
    if (m.lidsAt && lids_) moveLids(*m.lidsAt);
    if (m.eyeRest && leftEye_) setEyeRest(*m.eyeRest);
}

}  // namespace kit
