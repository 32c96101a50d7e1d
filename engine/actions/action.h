#pragma once
// Actions: timed changes of a node run by the action manager.
//
// An action is started when it is run on a node (startWithTarget: a move-to
// fixes its distance then) and takes its first step at the next scheduler
// step. Interval actions map elapsed time to a progress t in [0, 1] and call
// update(t); a zero or tiny duration finishes in one step.

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace stage {

// Frame sums of 1/60 s are not exact: 30 frames make 0.5 s within this.
inline constexpr float kActionTimeEpsilon = 1e-5f;

class Action : public Ref {
public:
    virtual const char* kind() const { return "Action"; }
    // A fresh copy, not started (composites copy their parts).
    virtual Action* clone() const = 0;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advances by dt seconds.
    virtual void step(float dt) {}
    // Applies progress t in [0, 1].
    virtual void update(float t) {}

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    // The action played backwards, not started; null where a kind has no
    // reverse (a move-to, say).
    virtual FiniteTimeAction* reverse() const { return nullptr; }

protected:
    float duration_ = 0;
};

// Instant actions finish in their first step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

protected:
    bool done_ = false;
};

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float d);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return elapsed_; }

protected:
    float elapsed_ = 0;
};

}  // namespace stage
