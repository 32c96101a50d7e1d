/*
 * Moves the percentage of a ProgressTimer in a straight line, starting either from the gauge's
 * present value or from a given one.
 */
#include "engine/actions/progress_actions.h"

#include "engine/scene/progress_timer.h"

namespace stage {

ProgressTo* ProgressTo::create(float duration, float percent) {
    auto* a = makeAutoreleased<ProgressTo>();
    a->initWithDuration(duration);
    a->to_ = percent;
    return a;
}

Action* ProgressTo::clone() const { return create(duration_, to_); }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* gauge = dynamic_cast<ProgressTimer*>(target);
    // Read at each start, so a rerun continues from where the gauge is then. The 0 for other nodes
    // has no effect, as update() skips them.
    from_ = gauge ? gauge->getPercentage() : 0.f;
}

void ProgressTo::update(float t) {
    // The cast also yields null for a null target_, so one test covers both cases.
    if (auto* gauge = dynamic_cast<ProgressTimer*>(target_)) gauge->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    auto* a = makeAutoreleased<ProgressFromTo>();
    a->initWithDuration(duration);
    a->from_ = fromPercent;
    a->to_ = toPercent;
    return a;
}

// Passes from_ on as well, because here it is a setting and not a value read at the start; the
// gauge jumps to it at the first update().
Action* ProgressFromTo::clone() const { return create(duration_, from_, to_); }

void ProgressFromTo::update(float t) {
    if (auto* gauge = dynamic_cast<ProgressTimer*>(target_)) gauge->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace stage
