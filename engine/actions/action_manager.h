#pragma once
// Runs actions: any number on one node, stepped in the order they were
// started. Paused nodes (not running, or paused by the game) do not advance.
// Removing nodes or stopping actions from inside an action is safe.

#include <cstdint>
#include <vector>

#include "engine/actions/action.h"

namespace stage {

class ActionManager {
public:
    ~ActionManager();
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    // Running actions of every node (soak figures).
    size_t runningActionCount() const;

    void step(float dt);
    void clear();

private:
    struct Entry {
        Action* action;     // retained
        Node* target;       // not retained; nodes remove their actions when they die
        uint64_t addedInStep;
        bool dead = false;
    };
    void compact();
    std::vector<Entry> entries_;
    uint64_t stepNumber_ = 0;
    int stepping_ = 0;
};

}  // namespace stage
