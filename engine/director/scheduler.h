#pragma once
// Per-node timers and per-frame updates.
//
// Timer rules, each step, with dt the frame's duration:
//  1. elapsed += dt;
//  2. while the timer waits for its delay (a delay > 0 was given and has not
//     passed): when elapsed >= delay, call back with elapsed, elapsed -= delay,
//     count one call;
//  3. otherwise, when elapsed >= interval: call back with elapsed, elapsed = 0,
//     count one call (interval 0: every frame);
//  4. a timer with a repeat count is removed after the call that makes the
//     count exceed the repeat count (kRepeatForever: never).
// Scheduling a callback that already has a timer on the node only changes its
// interval. Timers of a paused node (not running, or paused by the game) do
// not advance. Everything may be changed from inside a callback.

#include <cstdint>
#include <vector>

#include "engine/scene/node.h"

namespace stage {

class Scheduler {
public:
    void schedule(Node* target, SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void unschedule(Node* target, SEL_SCHEDULE selector);
    void unscheduleAllFor(Node* target);
    bool isScheduled(const Node* target, SEL_SCHEDULE selector) const;
    size_t timerCount(const Node* target) const;
    // Live timers and per-frame updates of every node (soak figures).
    size_t timerCount() const;
    size_t updateCount() const;

    void scheduleUpdate(Node* target, int priority);
    void unscheduleUpdate(Node* target);

    // Runs the per-frame updates, then the timers.
    void step(double dt);

    void clear();

private:
    struct Timer {
        Node* target;
        SEL_SCHEDULE selector;
        double interval;
        double delay;
        double elapsed = 0;
        unsigned repeat;
        unsigned timesExecuted = 0;
        bool useDelay;
        bool dead = false;
        uint64_t addedInStep;
    };
    struct Update {
        Node* target;
        int priority;
        bool dead = false;
        uint64_t addedInStep;
    };
    Timer* find(const Node* target, SEL_SCHEDULE selector);
    const Timer* find(const Node* target, SEL_SCHEDULE selector) const;

    std::vector<Timer> timers_;
    std::vector<Update> updates_;
    uint64_t stepNumber_ = 0;
    bool stepping_ = false;
};

}  // namespace stage
