/*
 * Keeps one list of running actions for all nodes and advances it once per step. Removal marks an
 * entry dead; compact() later erases dead entries and releases their actions, and puts this off
 * while stepping_ is non-zero, so an action can remove others from inside its own step without
 * shifting the list. An entry holds a reference to its action but not to its target, so a node's
 * actions must be removed before the node is destroyed.
 */
#include "engine/actions/action_manager.h"

#include <algorithm>

namespace stage {

ActionManager::~ActionManager() { clear(); }

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    action->retain();
    // Started now; its first step comes at the next step of the manager.
    entries_.push_back({action, target, stepNumber_, false});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (auto& e : entries_) {
        if (!e.dead && e.action == action) {
            e.dead = true;
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (auto& e : entries_)
        if (!e.dead && e.target == target) e.dead = true;
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (auto& e : entries_) {
        if (!e.dead && e.target == target && e.action->getTag() == tag) {
            e.dead = true;
            break;
        }
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (auto& e : entries_)
        if (!e.dead && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    unsigned n = 0;
    for (auto& e : entries_)
        if (!e.dead && e.target == target) ++n;
    return n;
}

void ActionManager::step(float dt) {
    ++stepNumber_;
    ++stepping_;
    // The size is read anew and entries are reached by index, since a step can append and move the
    // vector's storage.
    for (size_t i = 0; i < entries_.size(); ++i) {
        // An action added while step 5 runs carries 5 and is passed over until step 6.
        if (entries_[i].dead || entries_[i].addedInStep >= stepNumber_) continue;
        Node* target = entries_[i].target;
        if (target->isPaused()) continue;
        Action* action = entries_[i].action;
        // Keep both alive through the step: the step may remove either.
        target->retain();
        action->retain();
        action->step(dt);
        // A removal during the step has already marked the entry dead, so stop() is called only on
        // actions that ran to their end.
        if (!entries_[i].dead && entries_[i].action == action && action->isDone()) {
            entries_[i].dead = true;
            action->stop();
        }
        action->release();
        target->release();
    }
    --stepping_;
    compact();
}

void ActionManager::compact() {
    if (stepping_) return;
    // Releasing may run destructors that remove more actions: take the dead
    // entries out first, then release them.
    std::vector<Action*> dead;
    std::erase_if(entries_, [&](const Entry& e) {
        if (e.dead) dead.push_back(e.action);
        return e.dead;
    });
    for (Action* a : dead) a->release();
}

void ActionManager::clear() {
    for (auto& e : entries_) e.dead = true;
    int saved = stepping_;
    stepping_ = 0;
    compact();
    stepping_ = saved;
}

size_t ActionManager::runningActionCount() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.dead ? 0 : 1;
    return n;
}

}  // namespace stage
