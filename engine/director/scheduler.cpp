/*
 * Runs node callbacks once per step from two lists: per-frame updates in priority order, then
 * timers in the order they were added. Unscheduling only marks an entry dead, and the step sweeps
 * dead entries out after both loops, so a callback can unschedule without shifting indices. Each
 * entry records the step it was added in, which keeps it from running in that same step. Targets
 * are plain pointers, so a node must be unscheduled before it is destroyed.
 */
#include "engine/director/scheduler.h"

#include <algorithm>

namespace stage {

namespace {
// Frame times are sums of 1/60 s; this keeps 6 frames equal to 0.1 s.
constexpr double kEpsilon = 1e-7;
}  // namespace

// The returned pointer holds only until timers_ next grows or is swept.
Scheduler::Timer* Scheduler::find(const Node* target, SEL_SCHEDULE selector) {
    for (auto& t : timers_)
        if (!t.dead && t.target == target && t.selector == selector) return &t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const Node* target, SEL_SCHEDULE selector) const {
    for (auto& t : timers_)
        if (!t.dead && t.target == target && t.selector == selector) return &t;
    return nullptr;
}

void Scheduler::schedule(Node* target, SEL_SCHEDULE selector, float interval, unsigned repeat,
                         float delay) {
    if (!target || !selector) return;
    if (Timer* existing = find(target, selector)) {
        // Elapsed time, delay and repeat count stay as they were, so a shorter interval can fire
        // at the very next step.
        existing->interval = interval;
        return;
    }
    // Between steps stepNumber_ is the last finished step, so the timer runs in the next one;
    // inside a callback it is the current step, so the timer sits this one out.
    Timer t{target, selector, interval, delay, 0, repeat, 0, delay > 0.f, false, stepNumber_};
    timers_.push_back(t);
}

void Scheduler::unschedule(Node* target, SEL_SCHEDULE selector) {
    if (Timer* t = find(target, selector)) t->dead = true;
}

void Scheduler::unscheduleAllFor(Node* target) {
    for (auto& t : timers_)
        if (t.target == target) t.dead = true;
    for (auto& u : updates_)
        if (u.target == target) u.dead = true;
}

bool Scheduler::isScheduled(const Node* target, SEL_SCHEDULE selector) const {
    return find(target, selector) != nullptr;
}

size_t Scheduler::timerCount(const Node* target) const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [&](const Timer& t) {
        return !t.dead && t.target == target;
    }));
}

void Scheduler::scheduleUpdate(Node* target, int priority) {
    for (auto& u : updates_)
        if (!u.dead && u.target == target) return;
    Update u{target, priority, false, stepNumber_};
    // Lower priority first; equal priorities in arrival order.
    auto pos = std::find_if(updates_.begin(), updates_.end(),
                            [&](const Update& o) { return o.priority > priority; });
    updates_.insert(pos, u);
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (auto& u : updates_)
        if (u.target == target) u.dead = true;
}

void Scheduler::step(double dt) {
    ++stepNumber_;
    stepping_ = true;

    // Per-frame updates. Indices, not iterators: callbacks may add entries.
    for (size_t i = 0; i < updates_.size(); ++i) {
        if (updates_[i].dead || updates_[i].addedInStep == stepNumber_) continue;
        Node* target = updates_[i].target;
        if (target->isPaused()) continue;
        target->retain();
        target->update(static_cast<float>(dt));
        target->release();
    }

    for (size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].dead || timers_[i].addedInStep == stepNumber_) continue;
        Node* target = timers_[i].target;
        if (target->isPaused()) continue;

        Timer& t = timers_[i];
        t.elapsed += dt;
        bool fire = false;
        float arg = 0;
        // The excess over the delay counts towards the first interval. With delay 0.25, interval
        // 0.5 and dt 0.1, the third step calls back with 0.3 and keeps 0.05; five steps later
        // elapsed is 0.55 and the interval fires.
        if (t.useDelay) {
            if (t.elapsed + kEpsilon >= t.delay) {
                fire = true;
                arg = static_cast<float>(t.elapsed);
                t.elapsed -= t.delay;
                t.useDelay = false;
            }
        } else if (t.elapsed + kEpsilon >= t.interval) {
            fire = true;
            arg = static_cast<float>(t.elapsed);
            // Here the excess is dropped, and a dt spanning several intervals still gives one
            // call.
            t.elapsed = 0;
        }
        if (!fire) continue;
        ++t.timesExecuted;
        SEL_SCHEDULE sel = t.selector;
        // The repeat count excludes the first call: repeat 0 calls once, repeat 2 calls three
        // times.
        bool removeAfter = t.repeat != kRepeatForever && t.timesExecuted > t.repeat;

        // The callback may add timers (reallocating the vector) or remove
        // this one; look it up by index afterwards, and keep the target alive.
        target->retain();
        (target->*sel)(arg);
        // If the callback unscheduled and rescheduled itself, this entry is already dead and the
        // new one, further back, must survive.
        if (removeAfter && i < timers_.size() && !timers_[i].dead && timers_[i].target == target &&
            timers_[i].selector == sel)
            timers_[i].dead = true;
        target->release();
    }

    stepping_ = false;
    std::erase_if(timers_, [](const Timer& t) { return t.dead; });
    std::erase_if(updates_, [](const Update& u) { return u.dead; });
}

void Scheduler::clear() {
    timers_.clear();
    updates_.clear();
}

size_t Scheduler::timerCount() const {
    size_t n = 0;
    // Dead entries linger until the end of the next step, so the list size would overcount.
    for (const Timer& t : timers_) n += t.dead ? 0 : 1;
    return n;
}

size_t Scheduler::updateCount() const {
    size_t n = 0;
    for (const Update& u : updates_) n += u.dead ? 0 : 1;
    return n;
}

}  // namespace stage
