/*
 * Wraps the toolkit's node and action calls so that scenes can work in design points and get
 * correctly scaled sprites. Both frame builders collect file names in playing order and pass them
 * to one animation call. The hint hand is built on these helpers: it is an image whose endless bob
 * is started afresh at every placing.
 */
#include "game/activities/common/scene_pieces.h"

#include <cstdio>

#include "game/app/design_space.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_values.h"

namespace kit {

void designScaled(stage::Node* node, float fx, float fy) {
    stage::Vec2 s = splishmoor::designScale();
    // Replaces the node's scale rather than multiplying it, so calling this twice is harmless. In
    // a 1536 x 2048 window the design scale is 2, and a factor of 0.26 gives 0.52.
    node->setScaleX(s.x * fx);
    node->setScaleY(s.y * fy);
}

MoxImage* image(stage::Node* parent, const char* file, float x, float y, int z) {
    MoxImage* img = MoxImage::imageAdd(parent, file, x, y);
    designScaled(img);
    if (z != 0) img->applyZOrder(z);
    return img;
}

MoxParticle* particle(stage::Node* parent, const char* file, float x, float y, float rotation) {
    MoxParticle* p = MoxParticle::particleAdd(parent, file, x, y);
    designScaled(p);
    p->applyRotation(rotation);
    return p;
}

MoxLayer* clearLayer(stage::Node* parent, float w, float h, float x, float y) {
    MoxLayer* l = MoxLayer::layerAdd(parent, 0, 0, 0, 0, w, h);
    l->applyPosition(x, y);
    return l;
}

namespace {

void addFrame(MoxArray* names, const char* pattern, int n) {
    // The pattern must take exactly one int. A name longer than 95 characters is cut off and would
    // no longer match its file.
    char name[96];
    std::snprintf(name, sizeof name, pattern, n);
    names->setObject(MoxString::string(name));
}

}  // namespace

stage::Animate* frames(const char* pattern, int first, int last, float delay) {
    MoxArray* names = MoxArray::create();
    // The end test comes after the frame is added, so both ends are included: 3 to 1 gives 3, 2,
    // 1, and equal ends give one frame.
    int step = first <= last ? 1 : -1;
    for (int n = first;; n += step) {
        addFrame(names, pattern, n);
        if (n == last) break;
    }
    return MoxFrameAnimation::applyFrame(delay, names);
}

stage::Animate* frames(const char* pattern, const std::vector<int>& numbers, float delay) {
    MoxArray* names = MoxArray::create();
    // Numbers may repeat or run backwards; {1, 2, 3, 4, 5, 1} gives six frames.
    for (int n : numbers) addFrame(names, pattern, n);
    return MoxFrameAnimation::applyFrame(delay, names);
}

stage::Action* forever(stage::ActionInterval* action) { return MoxRepeatForever::applyRepeatForever(action); }

MoxParticle* starBurst(stage::Node* sceneLayer) {
    MoxParticle* stars = particle(sceneLayer, "starsExplosion.plist", 384, 512);
    stars->applyZOrder(5);
    return stars;
}

// --- the hint hand -------------------------------------------------------------------

void HintHand::build(stage::Node* parent, HintPlace at, int z) {
    hand_ = image(parent, "indication_hand.png", at.x, at.y, z);
    place(at);
}

void HintHand::place(HintPlace at) {
    hand_->applyPosition(at.x, at.y);
    hand_->applyRotation(at.rotation);
    // The old bob must end first, or two relative moves would act on the hand together.
    hand_->stopAllActions();
    // Only exactly 90 bobs along x; any other angle bobs along y. At 90 the hand moves +10 and
    // then -10 in x, so each 0.4 s cycle ends where it began and does not drift.
    bool alongX = at.rotation == 90;
    float dx = alongX ? 10.f : 0.f, dy = alongX ? 0.f : 10.f;
    hand_->runAction(forever(MoxSequence::applyWithTwoActions(MoxMoveBy::applyMove(0.2f, dx, dy),
                                                             MoxMoveBy::applyMove(0.2f, -dx, -dy))));
}

void HintHand::placeOnce(HintPlace at) {
    // Lets a drag handler call this on every move without restarting the bob. Only placeOnce sets
    // the mark; a plain place neither checks nor changes it.
    if (shown != 0) return;
    place(at);
    shown = 1;
}

// Leaves shown as it is, so after parking, placeOnce still does nothing until clear is called.
void HintHand::park(float x) { hand_->applyPositionX(x); }

}  // namespace kit
