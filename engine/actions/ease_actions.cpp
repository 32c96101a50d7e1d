/*
 * Holds the easing curves as plain functions of progress, and the wrapper actions that apply them.
 * On each update a wrapper passes its progress through its curve and hands the result to the inner
 * action, which it also starts and stops. The create methods set the curve's parameter and let
 * wrap() take the inner action; clone and reverse build a new wrapper round a cloned or reversed
 * inner action with the same parameter.
 */
#include "engine/actions/ease_actions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {

namespace ease {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;
}  // namespace

// The power curves are defined on [0, 1] only (a fractional power of a
// negative number has no value): outside it they hold their end values.
float powerIn(float t, float rate) { return float(std::pow(std::clamp<double>(t, 0, 1), rate)); }

// This is powerIn turned half round: 1 - powerIn(1 - t). With rate 2, t = 0.25 gives 1 - 0.75 *
// 0.75 = 0.4375.
float powerOut(float t, float rate) { return float(1.0 - std::pow(1.0 - std::clamp<double>(t, 0, 1), rate)); }

float powerInOut(float t, float rate) {
    // Doubling t lets each half run a full power curve at half height. With rate 2, t = 0.25 gives
    // 0.125 and t = 0.75 gives 0.875.
    double u = 2.0 * std::clamp<double>(t, 0, 1);
    if (u < 1) return float(0.5 * std::pow(u, rate));
    return float(1.0 - 0.5 * std::pow(2.0 - u, rate));
}

// Pulls back before it moves forward: the bracket is negative until u passes about 0.63, so t =
// 0.5 gives about -0.088.
float backIn(float t) {
    double u = t;
    return float(u * u * ((kBack + 1) * u - kBack));
}

float backOut(float t) {
    // Shifting u to [-1, 0] mirrors backIn, so this one runs past 1 and settles back: t = 0.5
    // gives about 1.088.
    double u = double(t) - 1.0;
    return float(u * u * ((kBack + 1) * u + kBack) + 1.0);
}

float backInOut(float t) {
    const double s = kBack * 1.525;
    double u = 2.0 * t;
    if (u < 1) return float(0.5 * (u * u * ((s + 1) * u - s)));
    u -= 2.0;
    return float(0.5 * (u * u * ((s + 1) * u + s) + 2.0));
}

namespace {
// The period is a divisor in the elastic curves, so zero, a negative value or NaN is replaced by
// the default.
double usablePeriod(float period) { return period > 0 ? double(period) : double(kDefaultElasticPeriod); }
}  // namespace

float elasticIn(float t, float period) {
    // The ends are returned as they are, because the power term is still about 0.001 at the far
    // end and would leave the curve slightly off 0.
    if (t == 0.f || t == 1.f) return t;
    // A shift of a quarter period puts the sine at -1 where u = 0, so the curve comes in at
    // exactly full height.
    const double p = usablePeriod(period), s = p / 4;
    double u = double(t) - 1.0;
    return float(-std::pow(2.0, 10 * u) * std::sin((u - s) * 2 * kPi / p));
}

float elasticOut(float t, float period) {
    if (t == 0.f || t == 1.f) return t;
    const double p = usablePeriod(period), s = p / 4;
    double u = t;
    return float(std::pow(2.0, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1.0);
}

float elasticInOut(float t, float period) {
    if (t == 0.f || t == 1.f) return t;
    const double p = usablePeriod(period), s = p / 4;
    // u runs from -1 to 1: the swing grows up to the middle and dies away after it. Both formulas
    // give 0.5 at u = 0, so the halves join.
    double u = 2.0 * t - 1.0;
    if (u < 0) return float(-0.5 * std::pow(2.0, 10 * u) * std::sin((u - s) * 2 * kPi / p));
    return float(0.5 * std::pow(2.0, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1.0);
}

// Four parabolas, each one meeting the next at height 1, where the bounce touches. The subtracted
// offset is the middle of a later arc and the added constant its lowest value. At t = 0.5 the
// second arc gives 0.015625 + 0.75 = 0.765625.
float bounceOut(float t) {
    double u = t;
    if (u < 1 / 2.75) return float(7.5625 * u * u);
    if (u < 2 / 2.75) {
        u -= 1.5 / 2.75;
        return float(7.5625 * u * u + 0.75);
    }
    if (u < 2.5 / 2.75) {
        u -= 2.25 / 2.75;
        return float(7.5625 * u * u + 0.9375);
    }
    u -= 2.625 / 2.75;
    return float(7.5625 * u * u + 0.984375);
}

float bounceIn(float t) { return 1.f - bounceOut(1.f - t); }

float bounceInOut(float t) {
    // Each half is a whole bounce at half size: t = 0.75 gives 0.5 * 0.765625 + 0.5, about 0.883.
    if (t < 0.5f) return 0.5f * bounceIn(2.f * t);
    return 0.5f * bounceOut(2.f * t - 1.f) + 0.5f;
}

float sineIn(float t) { return float(1.0 - std::cos(t * kPi / 2)); }
float sineOut(float t) { return float(std::sin(t * kPi / 2)); }
float sineInOut(float t) { return float(-0.5 * (std::cos(kPi * t) - 1.0)); }

// Without the test, t = 0 would give 2^-10, about 0.001, and not 0. The other end needs none,
// since 2^0 is exactly 1.
float exponentialIn(float t) { return t == 0.f ? 0.f : float(std::pow(2.0, 10.0 * (double(t) - 1.0))); }

float exponentialOut(float t) { return t == 1.f ? 1.f : float(1.0 - std::pow(2.0, -10.0 * t)); }

float exponentialInOut(float t) {
    if (t == 0.f || t == 1.f) return t;
    double u = 2.0 * t;
    if (u < 1) return float(0.5 * std::pow(2.0, 10.0 * (u - 1.0)));
    return float(0.5 * (2.0 - std::pow(2.0, -10.0 * (u - 1.0))));
}

}  // namespace ease

// --- the wrapper ---------------------------------------------------------------------

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (target_) inner_->stop();
    ActionInterval::stop();
}

// An exact 1 skips the curve, whose rounding could miss it. Sequence, Spawn, Repeat and Animate
// compare with 1.f to recognise their end.
void ActionEase::update(float t) { inner_->update(t == 1.f ? 1.f : curve(t)); }

ActionInterval* ActionEase::reversedInner() const {
    FiniteTimeAction* r = inner_->reverse();
    // Gives null when the inner action has no reverse or its reverse is not an interval action.
    // wrap() then returns null too, so the wrapper's own reverse() is null.
    return dynamic_cast<ActionInterval*>(r);
}

namespace {
template <class T>
T* cloneInner(const ActionInterval* inner) {
    return static_cast<T*>(inner->clone());
}
}  // namespace

// Time runs backwards in a reverse: an in-curve becomes the out-curve of the
// same shape, and in-out curves stay as they are.

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto e = make<EaseIn>();
    e->rate_ = rate;
    return wrap(std::move(e), action);
}
EaseIn* EaseIn::clone() const { return create(cloneInner<ActionInterval>(inner_.get()), rate_); }
// With rate 2 at t = 0.25, the out-curve puts the reversed inner action at 0.4375. That is the
// point the forward run reaches at t = 0.75, where 0.75 * 0.75 = 0.5625.
ActionEase* EaseIn::reverse() const { return EaseOut::create(reversedInner(), rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto e = make<EaseOut>();
    e->rate_ = rate;
    return wrap(std::move(e), action);
}
EaseOut* EaseOut::clone() const { return create(cloneInner<ActionInterval>(inner_.get()), rate_); }
ActionEase* EaseOut::reverse() const { return EaseIn::create(reversedInner(), rate_); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    auto e = make<EaseInOut>();
    e->rate_ = rate;
    return wrap(std::move(e), action);
}
EaseInOut* EaseInOut::clone() const { return create(cloneInner<ActionInterval>(inner_.get()), rate_); }
// An in-out curve is symmetric about (0.5, 0.5), so played backwards it is its own reverse.
ActionEase* EaseInOut::reverse() const { return EaseInOut::create(reversedInner(), rate_); }

EaseElastic* EaseElastic::create(ActionInterval* action, float period) {
    auto e = make<EaseElastic>();
    e->period_ = period;
    return wrap(std::move(e), action);
}
EaseElastic* EaseElastic::clone() const { return create(cloneInner<ActionInterval>(inner_.get()), period_); }
ActionEase* EaseElastic::reverse() const { return EaseElastic::create(reversedInner(), period_); }

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    auto e = make<EaseElasticIn>();
    e->period_ = period;
    return wrap(std::move(e), action);
}
EaseElasticIn* EaseElasticIn::clone() const { return create(cloneInner<ActionInterval>(inner_.get()), period_); }
ActionEase* EaseElasticIn::reverse() const { return EaseElasticOut::create(reversedInner(), period_); }

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    auto e = make<EaseElasticOut>();
    e->period_ = period;
    return wrap(std::move(e), action);
}
EaseElasticOut* EaseElasticOut::clone() const { return create(cloneInner<ActionInterval>(inner_.get()), period_); }
ActionEase* EaseElasticOut::reverse() const { return EaseElasticIn::create(reversedInner(), period_); }

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    auto e = make<EaseElasticInOut>();
    e->period_ = period;
    return wrap(std::move(e), action);
}
EaseElasticInOut* EaseElasticInOut::clone() const {
    return create(cloneInner<ActionInterval>(inner_.get()), period_);
}
ActionEase* EaseElasticInOut::reverse() const { return EaseElasticInOut::create(reversedInner(), period_); }

EaseBounce* EaseBounce::create(ActionInterval* action) { return wrap(make<EaseBounce>(), action); }
EaseBounce* EaseBounce::clone() const { return create(cloneInner<ActionInterval>(inner_.get())); }
ActionEase* EaseBounce::reverse() const { return EaseBounce::create(reversedInner()); }

// Defines the three methods of a wrapper without a parameter. Reverse names the class whose curve
// is the mirror image of Name's.
#define STAGE_FIXED_EASE_IMPL(Name, Reverse)                                                           \
    Name* Name::create(ActionInterval* action) { return wrap(make<Name>(), action); }                 \
    Name* Name::clone() const { return create(cloneInner<ActionInterval>(inner_.get())); }             \
    ActionEase* Name::reverse() const { return Reverse::create(reversedInner()); }

// In and out must name each other in these pairs, so that reversing twice leads back to the first
// curve.
STAGE_FIXED_EASE_IMPL(EaseBounceIn, EaseBounceOut)
STAGE_FIXED_EASE_IMPL(EaseBounceOut, EaseBounceIn)
STAGE_FIXED_EASE_IMPL(EaseBounceInOut, EaseBounceInOut)
STAGE_FIXED_EASE_IMPL(EaseBackIn, EaseBackOut)
STAGE_FIXED_EASE_IMPL(EaseBackOut, EaseBackIn)
STAGE_FIXED_EASE_IMPL(EaseBackInOut, EaseBackInOut)
STAGE_FIXED_EASE_IMPL(EaseSineIn, EaseSineOut)
STAGE_FIXED_EASE_IMPL(EaseSineOut, EaseSineIn)
STAGE_FIXED_EASE_IMPL(EaseSineInOut, EaseSineInOut)
STAGE_FIXED_EASE_IMPL(EaseExponentialIn, EaseExponentialOut)
STAGE_FIXED_EASE_IMPL(EaseExponentialOut, EaseExponentialIn)
STAGE_FIXED_EASE_IMPL(EaseExponentialInOut, EaseExponentialInOut)

#undef STAGE_FIXED_EASE_IMPL

}  // namespace stage
