/*
 * Passes timer requests on to the node's own scheduling methods, and ignores a null node so that
 * callers need not test for one. No record of timers is kept here.
 */
#include "game/toolkit/mox_timer.h"

void MoxTimer::MoxSchedule(stage::Node* node, stage::SEL_SCHEDULE callback) {
    if (node) node->schedule(callback);
}

void MoxTimer::MoxSchedule(stage::Node* node, stage::SEL_SCHEDULE callback, float interval) {
    if (node) node->schedule(callback, interval);
}

void MoxTimer::MoxSchedule(stage::Node* node, stage::SEL_SCHEDULE callback, float interval, unsigned int repeat,
                           float delay) {
    if (node) node->schedule(callback, interval, repeat, delay);
}

void MoxTimer::MoxScheduleOnce(stage::Node* node, stage::SEL_SCHEDULE callback, float delay) {
    if (node) node->scheduleOnce(callback, delay);
}

// Takes the callback itself as the key, so pass the one given when scheduling.
void MoxTimer::MoxUnschedule(stage::Node* node, stage::SEL_SCHEDULE callback) {
    if (node) node->unschedule(callback);
}

void MoxTimer::MoxUnscheduleAllSelectors(stage::Node* node) {
    if (node) node->unscheduleAllSelectors();
}

void MoxTimer::MoxPauseSchedulerAndActions(stage::Node* node) {
    if (node) node->pauseSchedulerAndActions();
}

void MoxTimer::MoxResumeSchedulerAndActions(stage::Node* node) {
    if (node) node->resumeSchedulerAndActions();
}

void MoxTimer::MoxScheduleUpdate(stage::Node* node) {
    if (node) node->scheduleUpdate();
}

void MoxTimer::MoxUnscheduleUpdate(stage::Node* node) {
    if (node) node->unscheduleUpdate();
}

// Calls the node's update directly, once and before returning, with the caller's dt. It neither
// needs nor changes a scheduled update.
void MoxTimer::MoxUpdate(stage::Node* node, float dt) {
    if (node) node->update(dt);
}
