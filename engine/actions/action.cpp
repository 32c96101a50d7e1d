/*
 * Times actions: startWithTarget binds the node and resets progress, then step turns elapsed time
 * into update(t), once with t = 1 for instants, and isDone reports the end.
 */
#include "engine/actions/action.h"

#include <algorithm>
#include <cfloat>

namespace stage {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1.f);
}

bool ActionInterval::initWithDuration(float d) {
    duration_ = d;
    elapsed_ = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // A duration near zero skips the division and goes straight to the end state.
    float t = duration_ <= FLT_EPSILON ? 1.f : elapsed_ / duration_;
    if (elapsed_ + kActionTimeEpsilon >= duration_) t = 1.f;
    update(std::clamp(t, 0.f, 1.f));
}

bool ActionInterval::isDone() const { return elapsed_ + kActionTimeEpsilon >= duration_; }

}  // namespace stage
