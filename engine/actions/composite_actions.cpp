/*
 * Combines actions into larger ones and passes start, progress and stop down to the parts.
 * Sequence, Spawn and Repeat work out their duration from their parts and, in update, turn their
 * own progress into elapsed time and then into the progress of a part. RepeatForever and Speed
 * have no progress of their own: they hand the time step to an inner action. Starting resets the
 * run state, and the flags kept during a run make sure that stop reaches just the parts still
 * running.
 */
#include "engine/actions/composite_actions.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace stage {

namespace {

// Durations this small are never divided by; the update methods below hand such parts progress 1
// instead.
bool isZero(float duration) { return duration <= FLT_EPSILON; }

template <class T>
T* cloneOf(const T* action) {
    // The cast is unchecked: it relies on clone() giving back an object that really is a T.
    return static_cast<T*>(action->clone());
}

}  // namespace

// --- sequence --------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return createWithArray(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::createWithArray(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence;
    float total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        s->actions_.emplace_back(a);
        // Each start is the sum of the durations before it: items of 1, 0 and 2 seconds start at
        // 0, 1 and 1, and the total is 3.
        s->starts_.push_back(total);
        total += a->getDuration();
    }
    s->initWithDuration(total);
    s->autorelease();
    return s;
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (auto& a : actions_) copies.push_back(cloneOf(a.get()));
    return createWithArray(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return createWithArray(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No item is started here; the first one starts in the first update.
    current_ = 0;
    currentStarted_ = false;
    currentFired_ = false;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// Takes the current item through whatever is left of its life and moves on. An item jumped over in
// one long step has not been started yet, so it gets its start here, then its end and its stop.
void Sequence::finishCurrent() {
    FiniteTimeAction* a = actions_[current_].get();
    if (!currentStarted_) a->startWithTarget(target_);
    // A zero-duration item that update() has already run must not run a second time.
    if (!(currentFired_ && isZero(a->getDuration()))) a->update(1.f);
    a->stop();
    ++current_;
    currentStarted_ = false;
    currentFired_ = false;
}

// With items of 1, 0 and 2 seconds, t = 0.5 gives e = 1.5 and k = 2: the first two items are
// finished, and the third gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t) {
    const size_t n = actions_.size();
    if (n == 0 || !target_) return;
    const float e = t * duration_;
    // The item the progress is in: the last one whose start is reached.
    size_t k = 0;
    // The end is taken by exact comparison, so rounding in the summed start times cannot leave the
    // last item unreached.
    if (t == 1.f) {
        k = n - 1;
    } else {
        while (k + 1 < n && starts_[k + 1] <= e + kActionTimeEpsilon) ++k;
        // Beyond the end (easing that overshoots) the last timed item
        // extrapolates; the items of zero duration at the end wait for it.
        if (t > 1.f)
            while (k > current_ && isZero(actions_[k]->getDuration())) --k;
    }
    // Finish every item passed, each to its end and in order. A callback in
    // one of them may stop this sequence: it runs on harmlessly (the action
    // manager keeps it and its node alive through the step).
    while (current_ < k) finishCurrent();

    // k is at most n - 1, so current_ is still a valid index here. The last item is not finished
    // by update; stop() ends it.
    FiniteTimeAction* a = actions_[current_].get();
    if (!currentStarted_) {
        a->startWithTarget(target_);
        currentStarted_ = true;
    }
    const float d = a->getDuration();
    if (isZero(d)) {
        if (!currentFired_) {
            currentFired_ = true;
            a->update(1.f);
        }
        return;
    }
    // If easing takes e back before this item's start, the item gets progress below 0, and the
    // finished ones stay untouched.
    a->update(t == 1.f ? 1.f : (e - starts_[current_]) / d);
}

// --- spawn ---------------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return createWithArray(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::createWithArray(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn;
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        s->parts_.push_back({a});
        longest = std::max(longest, a->getDuration());
    }
    s->initWithDuration(longest);
    s->autorelease();
    return s;
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (auto& p : parts_) copies.push_back(cloneOf(p.action.get()));
    return createWithArray(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    // The parts run side by side, so their order is kept and each is just reversed.
    for (auto& p : parts_) {
        FiniteTimeAction* r = p.action->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return createWithArray(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (auto& p : parts_) {
        p.action->startWithTarget(target);
        p.running = true;
        p.fired = false;
    }
}

void Spawn::stop() {
    for (auto& p : parts_) {
        // Parts that ended early had their stop in update and must not get another.
        if (p.running) p.action->stop();
        p.running = false;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!target_) return;
    const float e = t * duration_;
    for (auto& p : parts_) {
        if (!p.running) continue;
        FiniteTimeAction* a = p.action.get();
        const float d = a->getDuration();
        // With parts of 1 and 2 seconds, t = 0.25 gives e = 0.5, so they get 0.5 and 0.25. At t =
        // 0.5 the first gets 1 and is stopped; with running cleared, progress that falls back
        // later cannot revive it.
        if (d < duration_) {
            // Shorter than the spawn: padded, finished for good at its end.
            if (isZero(d) || e + kActionTimeEpsilon >= d) {
                a->update(1.f);
                a->stop();
                p.running = false;
            } else {
                a->update(e / d);
            }
        } else if (isZero(d)) {
            // A zero-duration part gets here when the spawn itself is no longer than the part. It
            // stays running until stop(), so the flag holds it to one run.
            if (!p.fired) {
                p.fired = true;
                a->update(1.f);
            }
        } else {
            a->update(t == 1.f ? 1.f : e / d);
        }
    }
}

// --- repeat --------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    auto* r = new Repeat;
    r->inner_ = action;
    r->times_ = times;
    r->initWithDuration(action->getDuration() * float(times));
    r->autorelease();
    return r;
}

Repeat* Repeat::clone() const { return create(cloneOf(inner_.get()), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    // Returning on zero times also keeps times_ - 1 below from wrapping round to a huge count.
    if (times_ == 0 || !target_) return;
    const float d = inner_->getDuration();
    const float e = t * duration_;
    unsigned rounds = times_;  // rounds over by now
    // An inner action of 2 seconds repeated 3 times lasts 6. At t = 0.75, e is 4.5 and 2 rounds
    // are over, so the third gets (4.5 - 4) / 2 = 0.25. With a zero-duration inner action all
    // rounds are due at once.
    if (t != 1.f && !isZero(d)) {
        float r = std::floor((e + kActionTimeEpsilon) / d);
        // The limits are compared as floats first, because converting a negative or too large
        // float to unsigned is undefined.
        rounds = r <= 0.f ? 0u : r >= float(times_) ? times_ : unsigned(r);
    }
    // The last round is left running: stop() ends it, and progress beyond
    // the end (easing that overshoots) goes to it.
    rounds = std::min(rounds, times_ - 1);
    while (done_ < rounds) {
        if (!innerRunning_) inner_->startWithTarget(target_);
        inner_->update(1.f);
        inner_->stop();
        innerRunning_ = false;
        ++done_;
    }
    if (!innerRunning_) {
        inner_->startWithTarget(target_);
        innerRunning_ = true;
    }
    inner_->update(t == 1.f || isZero(d) ? 1.f : (e - float(done_) * d) / d);
}

// --- repeat forever --------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* r = new RepeatForever;
    r->inner_ = action;
    r->autorelease();
    return r;
}

RepeatForever* RepeatForever::clone() const { return create(cloneOf(inner_.get())); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (target_) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    inner_->step(dt);
    if (!inner_->isDone()) return;
    // A new round; the time past the end of this one goes into it.
    float over = inner_->getElapsed() - inner_->getDuration();
    // The overrun had to be read before this restart, while the inner action still holds the
    // figures of the round that ended.
    inner_->stop();
    inner_->startWithTarget(target_);
    // Its first step comes at once, so what stands at its start (a call,
    // say) happens on the frame the round before ended, as in a Repeat.
    const float d = inner_->getDuration();
    // At most one round's length is carried over: with d = 0.5 and an overrun of 1.25, the new
    // round gets 0.5 and the rest is dropped. A zero-duration inner action waits for the next
    // step, so it runs one round per step.
    if (!isZero(d)) inner_->step(std::clamp(over, 0.f, d));
}

// --- speed ---------------------------------------------------------------------------

Speed* Speed::create(ActionInterval* action, float speed) {
    if (!action) return nullptr;
    auto* s = new Speed;
    s->inner_ = action;
    s->speed_ = speed;
    s->autorelease();
    return s;
}

Speed* Speed::clone() const { return create(cloneOf(inner_.get()), speed_); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    if (target_) inner_->stop();
    Action::stop();
}

void Speed::step(float dt) {
    // The speed is read at each step, so a change in mid-run counts from the next one. At speed 2
    // a step of 0.02 advances the inner action by 0.04; at 0 it stands still.
    if (target_) inner_->step(dt * speed_);
}

bool Speed::isDone() const { return inner_->isDone(); }

}  // namespace stage
