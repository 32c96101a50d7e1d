/*
 * Changes a node's position, scale, rotation, opacity, colour or visibility over time.
 * startWithTarget() reads the node's current value, and update(t) computes the new value from that
 * stored start and the progress t, so rounding does not build up from step to step. Moves and
 * jumps also read the position back at each step to take in displacement from elsewhere. Derived
 * classes call the base startWithTarget() first, because their end values depend on the start it
 * records.
 */
#include "engine/actions/interval_actions.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

template <class T>
T* autoreleased(T* action, float duration) {
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

// a to b; exactly b at t = 1, extrapolated outside [0, 1].
float lerp(float a, float b, float t) { return t == 1.f ? b : a + (b - a) * t; }

// Rounds and clamps before narrowing, so an overshooting 260.4 becomes 255 instead of wrapping
// round to 4.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

// --- moves ---------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    auto* a = new MoveBy;
    a->delta_ = delta;
    return autoreleased(a, duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // All three begin equal, so the first update() finds no displacement unless something moved
    // the node after the start.
    origin_ = start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since the last step is added to the start. For a move by 100 from 0
    // that put the node at 50, a push to 60 makes start_ 10: t = 0.75 then gives 85 and the end is
    // 110.
    start_ += target_->getPosition() - previous_;
    // Undisturbed, start_ - origin_ is exactly zero and the end is exact.
    Vec2 p = t == 1.f ? plannedEnd() + (start_ - origin_) : start_ + delta_ * t;
    target_->setPosition(p);
    // Must hold exactly what was just set; otherwise the next step would take this action's own
    // progress for outside displacement and count it twice.
    previous_ = p;
}

MoveTo* MoveTo::create(float duration, Vec2 position) {
    auto* a = new MoveTo;
    a->end_ = position;
    return autoreleased(a, duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The distance is worked out afresh at each start, so the same action can run again from
    // another position and still end at end_.
    delta_ = end_ - origin_;
}

// --- jumps ---------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, unsigned jumps) {
    auto* a = new JumpBy;
    a->delta_ = delta;
    a->height_ = height;
    a->jumps_ = jumps;
    return autoreleased(a, duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    origin_ = start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    start_ += target_->getPosition() - previous_;
    Vec2 p;
    if (t == 1.f) {
        p = plannedEnd() + (start_ - origin_);
    } else {
        // Each hop is the parabola 4 h f (1 - f) over its share f of time.
        float f = std::fmod(t * float(jumps_), 1.f);
        // With two jumps, t = 0.25 gives f = 0.5 and a lift of the full height_; at t = 0.5 f is
        // back to 0 and the node touches the straight line again. With zero jumps f stays 0 and
        // the node just slides.
        float lift = height_ * 4.f * f * (1.f - f);
        p = start_ + Vec2(delta_.x * t, delta_.y * t + lift);
    }
    target_->setPosition(p);
    previous_ = p;
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, unsigned jumps) {
    auto* a = new JumpTo;
    a->end_ = position;
    a->height_ = height;
    a->jumps_ = jumps;
    return autoreleased(a, duration);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Needs the origin_ recorded by the call above. JumpBy::update() then works with this delta_
    // unchanged.
    delta_ = end_ - origin_;
}

// --- scale and rotation --------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    auto* a = new ScaleTo;
    a->endX_ = sx;
    a->endY_ = sy;
    return autoreleased(a, duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(lerp(startX_, endX_, t));
    target_->setScaleY(lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float fx, float fy) {
    auto* a = new ScaleBy;
    a->byX_ = fx;
    a->byY_ = fy;
    return autoreleased(a, duration);
}

ScaleBy* ScaleBy::reverse() const {
    // A factor of 0 has no inverse, so there is no reverse action and callers must be ready for
    // null.
    if (byX_ == 0.f || byY_ == 0.f) return nullptr;
    return create(duration_, 1.f / byX_, 1.f / byY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The end scales can be known only now: a factor of 2 on a node at 1.5 ends at 3. The
    // inherited ScaleTo::update() does the rest.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* a = new RotateTo;
    a->to_ = degrees;
    return autoreleased(a, duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.f);  // keeps the sign
    diff_ = to_ - start_;
    // From 350 to 10 the difference is -340, which becomes +20, so the node turns forward and ends
    // at 370 rather than at 10.
    if (diff_ > 180.f) diff_ -= 360.f;
    if (diff_ < -180.f) diff_ += 360.f;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(t == 1.f ? start_ + diff_ : start_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* a = new RotateBy;
    a->by_ = degrees;
    return autoreleased(a, duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The angle is not reduced here, so by_ = 720 makes two full turns and the result keeps them.
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(t == 1.f ? start_ + by_ : start_ + by_ * t);
}

DelayTime* DelayTime::create(float duration) { return autoreleased(new DelayTime, duration); }

// --- opacity and colour ------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo;
    a->to_ = opacity;
    return autoreleased(a, duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(t == 1.f ? to_ : toByte(float(from_) + (float(to_) - float(from_)) * t));
}

// A FadeTo with its end fixed at 255. It starts from the opacity the node has, not from 0, so a
// node that is already opaque shows no change.
FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn;
    a->to_ = 255;
    return autoreleased(a, duration);
}

FiniteTimeAction* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut;
    a->to_ = 0;
    return autoreleased(a, duration);
}

// The reverse fades up to 255, not back to the opacity the node had before the fade out.
FiniteTimeAction* FadeOut::reverse() const { return FadeIn::create(duration_); }

TintTo* TintTo::create(float duration, Color3B color) {
    auto* a = new TintTo;
    a->to_ = color;
    return autoreleased(a, duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    if (t == 1.f) {
        target_->setColor(to_);
        return;
    }
    auto mix = [t](uint8_t a, uint8_t b) { return toByte(float(a) + (float(b) - float(a)) * t); };
    target_->setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
}

TintBy* TintBy::create(float duration, int dr, int dg, int db) {
    auto* a = new TintBy;
    a->dr_ = dr;
    a->dg_ = dg;
    a->db_ = db;
    return autoreleased(a, duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    // Clamping is applied to the result and not to from_. Red 200 with dr 100 reaches 250 half way
    // and then stays at 255; running the reverse afterwards ends at 155, not at 200.
    auto add = [t](uint8_t a, int d) { return toByte(float(a) + float(d) * t); };
    target_->setColor({add(from_.r, dr_), add(from_.g, dg_), add(from_.b, db_)});
}

// --- blink ---------------------------------------------------------------------------

Blink* Blink::create(float duration, unsigned blinks) {
    auto* a = new Blink;
    a->blinks_ = blinks;
    return autoreleased(a, duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::stop() {
    // A blink stopped during a hidden half would otherwise leave the node hidden.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    // Zero blinks leaves the node alone and keeps the division below from dividing by zero.
    if (!target_ || blinks_ == 0) return;
    if (t >= 1.f) {
        target_->setVisible(originalVisible_);
        return;
    }
    float slice = 1.f / float(blinks_);
    // With two blinks a slice is 0.5: t = 0.1 is hidden, t = 0.3 is shown, and t = 0.6 gives m =
    // 0.1 and is hidden again. A node that was invisible at the start is shown in the second
    // halves too.
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2.f);
}

}  // namespace stage
