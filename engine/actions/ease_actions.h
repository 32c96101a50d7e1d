#pragma once
// Easing: wrappers that play an inner timed action along a curve of its
// progress. The curves are Robert Penner's published easing equations, as
// functions of t in [0, 1] with f(0) = 0 and f(1) = 1; the back and elastic
// curves leave [0, 1] on the way (the inner action extrapolates there). The
// final step always hands the inner action exactly 1.

#include "engine/actions/action.h"

namespace stage {

namespace ease {
// Power curves with exponent `rate`: t^rate, 1 - (1 - t)^rate, and the two
// halves joined at (0.5, 0.5).
float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);
// Back: overshoot constant 1.70158 (about 10 %); in-out scales it by 1.525.
float backIn(float t);
float backOut(float t);
float backInOut(float t);
// Elastic with amplitude 1 and the given period.
constexpr float kDefaultElasticPeriod = 0.3f;
float elasticIn(float t, float period = kDefaultElasticPeriod);
float elasticOut(float t, float period = kDefaultElasticPeriod);
float elasticInOut(float t, float period = kDefaultElasticPeriod);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
}  // namespace ease

// The wrapper: same duration as the inner action; starts and stops it.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* innerAction() const { return inner_.get(); }

protected:
    // Progress of the inner action at progress t of the wrapper.
    virtual float curve(float t) const = 0;
    // Takes `inner` (null gives null) and hands the wrapper to the pool.
    template <class T>
    static T* wrap(RefPtr<T> wrapper, ActionInterval* inner) {
        if (!inner) return nullptr;
        wrapper->inner_ = inner;
        wrapper->initWithDuration(inner->getDuration());
        return wrapper.handToPool();
    }
    // The inner action's reverse as a timed action, or null.
    ActionInterval* reversedInner() const;
    RefPtr<ActionInterval> inner_;
};

// --- power curves with a rate ---------------------------------------------------------

class EaseRateAction : public ActionEase {
public:
    float getRate() const { return rate_; }
    void setRate(float r) { rate_ = r; }

protected:
    float rate_ = 2;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    const char* kind() const override { return "EaseIn"; }
    EaseIn* clone() const override;
    ActionEase* reverse() const override;

protected:
    float curve(float t) const override { return ease::powerIn(t, rate_); }
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    const char* kind() const override { return "EaseOut"; }
    EaseOut* clone() const override;
    ActionEase* reverse() const override;

protected:
    float curve(float t) const override { return ease::powerOut(t, rate_); }
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    const char* kind() const override { return "EaseInOut"; }
    EaseInOut* clone() const override;
    ActionEase* reverse() const override;

protected:
    float curve(float t) const override { return ease::powerInOut(t, rate_); }
};

// --- elastic ----------------------------------------------------------------------------

// The generic elastic wrapper: holds the period and adds no easing of its
// own (the inner action runs at its even pace). The elastic curves derive
// from it.
class EaseElastic : public ActionEase {
public:
    static EaseElastic* create(ActionInterval* action, float period = ease::kDefaultElasticPeriod);
    const char* kind() const override { return "EaseElastic"; }
    EaseElastic* clone() const override;
    ActionEase* reverse() const override;
    float getPeriod() const { return period_; }
    void setPeriod(float p) { period_ = p; }

protected:
    float curve(float t) const override { return t; }
    float period_ = ease::kDefaultElasticPeriod;
};

class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = ease::kDefaultElasticPeriod);
    const char* kind() const override { return "EaseElasticIn"; }
    EaseElasticIn* clone() const override;
    ActionEase* reverse() const override;

protected:
    float curve(float t) const override { return ease::elasticIn(t, period_); }
};

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = ease::kDefaultElasticPeriod);
    const char* kind() const override { return "EaseElasticOut"; }
    EaseElasticOut* clone() const override;
    ActionEase* reverse() const override;

protected:
    float curve(float t) const override { return ease::elasticOut(t, period_); }
};

class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = ease::kDefaultElasticPeriod);
    const char* kind() const override { return "EaseElasticInOut"; }
    EaseElasticInOut* clone() const override;
    ActionEase* reverse() const override;

protected:
    float curve(float t) const override { return ease::elasticInOut(t, period_); }
};

// --- bounce -------------------------------------------------------------------------------

// The generic bounce wrapper: no easing of its own; the bounce curves derive
// from it.
class EaseBounce : public ActionEase {
public:
    static EaseBounce* create(ActionInterval* action);
    const char* kind() const override { return "EaseBounce"; }
    EaseBounce* clone() const override;
    ActionEase* reverse() const override;

protected:
    float curve(float t) const override { return t; }
};

// A wrapper class with a fixed curve and a reverse wrapper class.
#define STAGE_FIXED_EASE(Name, Base, Curve)                          \
    class Name : public Base {                                       \
    public:                                                          \
        static Name* create(ActionInterval* action);                 \
        const char* kind() const override { return #Name; }          \
        Name* clone() const override;                                \
        ActionEase* reverse() const override;                        \
                                                                     \
    protected:                                                       \
        float curve(float t) const override { return ease::Curve(t); } \
    };

STAGE_FIXED_EASE(EaseBounceIn, EaseBounce, bounceIn)
STAGE_FIXED_EASE(EaseBounceOut, EaseBounce, bounceOut)
STAGE_FIXED_EASE(EaseBounceInOut, EaseBounce, bounceInOut)
STAGE_FIXED_EASE(EaseBackIn, ActionEase, backIn)
STAGE_FIXED_EASE(EaseBackOut, ActionEase, backOut)
STAGE_FIXED_EASE(EaseBackInOut, ActionEase, backInOut)
STAGE_FIXED_EASE(EaseSineIn, ActionEase, sineIn)
STAGE_FIXED_EASE(EaseSineOut, ActionEase, sineOut)
STAGE_FIXED_EASE(EaseSineInOut, ActionEase, sineInOut)
STAGE_FIXED_EASE(EaseExponentialIn, ActionEase, exponentialIn)
STAGE_FIXED_EASE(EaseExponentialOut, ActionEase, exponentialOut)
STAGE_FIXED_EASE(EaseExponentialInOut, ActionEase, exponentialInOut)

#undef STAGE_FIXED_EASE

}  // namespace stage
