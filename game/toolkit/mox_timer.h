#pragma once
// Timers of a node: callbacks that a node wants called later, repeatedly or
// every frame. A node has at most one timer per callback; scheduling a
// callback that already has one only changes its interval (its elapsed time,
// delay, repeat count and calls so far stay). Timers run only while the node
// is part of the running scene and end for good when the scene is replaced.
// A callback may unschedule itself while it runs.

#include "engine/scene/node.h"

class MoxTimer {
public:
    // Every frame, for ever.
    static void MoxSchedule(stage::Node* node, stage::SEL_SCHEDULE callback);
    // Every interval seconds, for ever.
    static void MoxSchedule(stage::Node* node, stage::SEL_SCHEDULE callback, float interval);
    // repeat + 1 calls: the first after delay, the others every interval.
    // A repeat of -1 (all bits set, stage::kRepeatForever) means for ever.
    static void MoxSchedule(stage::Node* node, stage::SEL_SCHEDULE callback, float interval, unsigned int repeat,
                            float delay);
    // One call after delay.
    static void MoxScheduleOnce(stage::Node* node, stage::SEL_SCHEDULE callback, float delay);
    // No effect when the node has no such timer.
    static void MoxUnschedule(stage::Node* node, stage::SEL_SCHEDULE callback);
    static void MoxUnscheduleAllSelectors(stage::Node* node);
    // Suspends / continues every timer and action of the node; elapsed times
    // survive the pause.
    static void MoxPauseSchedulerAndActions(stage::Node* node);
    static void MoxResumeSchedulerAndActions(stage::Node* node);
    // The node's update(dt) every frame / no more.
    static void MoxScheduleUpdate(stage::Node* node);
    static void MoxUnscheduleUpdate(stage::Node* node);
    // Calls the node's update once, now.
    static void MoxUpdate(stage::Node* node, float dt);
};
