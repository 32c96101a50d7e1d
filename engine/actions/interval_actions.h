#pragma once
// Timed changes of one property of a node.
//
// Moves and jumps are additive: at each step they first take over whatever
// displaced the node since their own previous step (another move, or code
// setting the position), then place it at their shifted start plus their own
// progress. So two moves on one node add up, and a position set during a
// move shifts the rest of it. A move-to or jump-to fixes its distance when it
// is started and then behaves like the relative form; undisturbed it ends
// exactly on its target. Scale, rotation, opacity and colour actions are not
// additive: they set the property from their own start and end values.
//
// Every update(1) lands exactly on the end value; progress beyond [0, 1]
// (easing that overshoots) extrapolates.

#include "engine/actions/action.h"

namespace stage {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    const char* kind() const override { return "MoveBy"; }
    MoveBy* clone() const override { return create(duration_, delta_); }
    MoveBy* reverse() const override { return create(duration_, -delta_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Where an undisturbed run ends.
    virtual Vec2 plannedEnd() const { return origin_ + delta_; }
    Vec2 delta_;
    Vec2 origin_;    // position when started
    Vec2 start_;     // origin plus the displacement taken over so far
    Vec2 previous_;  // where this action last put the node
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    const char* kind() const override { return "MoveTo"; }
    MoveTo* clone() const override { return create(duration_, end_); }
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    Vec2 plannedEnd() const override { return end_; }

private:
    Vec2 end_;
};

// Parabolic hops of `height` over `delta`, `jumps` of them.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, unsigned jumps);
    const char* kind() const override { return "JumpBy"; }
    JumpBy* clone() const override { return create(duration_, delta_, height_, jumps_); }
    JumpBy* reverse() const override { return create(duration_, -delta_, height_, jumps_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    virtual Vec2 plannedEnd() const { return origin_ + delta_; }
    Vec2 delta_;
    float height_ = 0;
    unsigned jumps_ = 1;
    Vec2 origin_, start_, previous_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, unsigned jumps);
    const char* kind() const override { return "JumpTo"; }
    JumpTo* clone() const override { return create(duration_, end_, height_, jumps_); }
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    Vec2 plannedEnd() const override { return end_; }

private:
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float sx, float sy);
    const char* kind() const override { return "ScaleTo"; }
    ScaleTo* clone() const override { return create(duration_, endX_, endY_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Multiplies the scales the node has when started.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float fx, float fy);
    const char* kind() const override { return "ScaleBy"; }
    ScaleBy* clone() const override { return create(duration_, byX_, byY_); }
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    float byX_ = 1, byY_ = 1;
};

// Turns the shorter way: the node's angle is reduced modulo 360 (keeping its
// sign) when started, and the difference to the target is brought into
// [-180, 180] by adding or subtracting 360 once.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    const char* kind() const override { return "RotateTo"; }
    RotateTo* clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float to_ = 0, start_ = 0, diff_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    const char* kind() const override { return "RotateBy"; }
    RotateBy* clone() const override { return create(duration_, by_); }
    RotateBy* reverse() const override { return create(duration_, -by_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float by_ = 0, start_ = 0;
};

// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    const char* kind() const override { return "DelayTime"; }
    DelayTime* clone() const override { return create(duration_); }
    DelayTime* reverse() const override { return create(duration_); }
};

// From the opacity the node has when started to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    const char* kind() const override { return "FadeTo"; }
    FadeTo* clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t from_ = 255, to_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    const char* kind() const override { return "FadeIn"; }
    FadeIn* clone() const override { return create(duration_); }
    FiniteTimeAction* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    const char* kind() const override { return "FadeOut"; }
    FadeOut* clone() const override { return create(duration_); }
    FiniteTimeAction* reverse() const override;
};

// From the colour the node has when started to `color`.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, Color3B color);
    const char* kind() const override { return "TintTo"; }
    TintTo* clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B from_, to_;
};

// Adds (dr, dg, db) to the colour over the duration, clamped to 0..255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int dr, int dg, int db);
    const char* kind() const override { return "TintBy"; }
    TintBy* clone() const override { return create(duration_, dr_, dg_, db_); }
    TintBy* reverse() const override { return create(duration_, -dr_, -dg_, -db_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    int dr_ = 0, dg_ = 0, db_ = 0;
    Color3B from_;
};

// Hidden for the first half of each of `blinks` slices, shown for the second;
// the node's own visibility comes back when the blink ends.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned blinks);
    const char* kind() const override { return "Blink"; }
    Blink* clone() const override { return create(duration_, blinks_); }
    Blink* reverse() const override { return create(duration_, blinks_); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    unsigned blinks_ = 1;
    bool originalVisible_ = true;
};

}  // namespace stage
