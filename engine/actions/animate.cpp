/*
 * Plays an Animation on a sprite by turning the action's progress into a frame index. A run begins
 * in startWithTarget, which may save the sprite's current look; update then sets a frame when the
 * index changes, and stop puts the saved look back and drops it.
 */
#include "engine/actions/animate.h"

#include <algorithm>
#include <cmath>

namespace stage {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* a = new Animate;
    a->animation_ = animation;
    a->initWithDuration(animation->duration());
    a->autorelease();
    return a;
}

Animate::~Animate() {
    if (original_) original_->release();
}

Animate* Animate::reverse() const {
    Animation* r = Animation::create();
    const auto& frames = animation_->frames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) r->addSpriteFrame(*it);
    r->setDelayPerUnit(animation_->getDelayPerUnit());
    r->setRestoreOriginalFrame(animation_->restoreOriginalFrame());
    return create(r);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update of each run sets its frame, even when the last
    // run ended on the same one.
    shown_ = -1;
    if (original_) original_->release();
    original_ = nullptr;
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite && animation_->restoreOriginalFrame()) {
        original_ = SpriteFrame::create(sprite->getTexture(), sprite->getTextureRect());
        original_->retain();
    }
}

void Animate::stop() {
    if (original_) {
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setDisplayFrame(original_);
        original_->release();
        original_ = nullptr;
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->frames();
    if (!sprite || frames.empty()) return;
    const int last = int(frames.size()) - 1;
    int index = last;
    const float delay = animation_->getDelayPerUnit();
    // With 4 frames, a delay of 0.1 and a duration of 0.4, t = 0.5 gives 0.2 / 0.1, so index 2; t
    // = 1 skips the division and takes the last frame.
    if (t != 1.f && delay > 0) {
        // Frame boundaries in seconds, with the tolerance of frame sums.
        float i = std::floor((t * duration_ + kActionTimeEpsilon) / delay);
        index = i <= 0.f ? 0 : i >= float(last) ? last : int(i);
    }
    if (index == shown_) return;
    shown_ = index;
    sprite->setDisplayFrame(frames[size_t(index)]);
}

}  // namespace stage
