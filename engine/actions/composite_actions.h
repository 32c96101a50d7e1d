#pragma once
// Actions made of actions: one after another, together, repeated, forever,
// and at another speed. Composites own their parts (retained); clone() copies
// the parts too, so two runs never share state.

#include <initializer_list>
#include <vector>

#include "engine/actions/action.h"

namespace stage {

// Runs its actions one after another, each started when its turn comes (so
// a move-to measures from where the previous one left the node). Items of
// zero duration run once, in order, when reached; several items passed in
// one step all run, each to its end. Null items are left out. Progress that
// goes backwards (some easing) never returns to a finished item; progress
// beyond the end goes to the last timed item, and zero-duration items at the
// end run when the sequence really ends.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* createWithArray(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* a, FiniteTimeAction* b) { return create({a, b}); }
    const char* kind() const override { return "Sequence"; }
    Sequence* clone() const override;
    // The parts reversed, in reverse order; null if one has no reverse.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    const std::vector<RefPtr<FiniteTimeAction>>& actions() const { return actions_; }

private:
    void finishCurrent();
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<float> starts_;  // start time of each item
    size_t current_ = 0;         // items before it are finished
    bool currentStarted_ = false;
    bool currentFired_ = false;  // a zero-duration current item has run
};

// Runs its actions together; it lasts as long as the longest. A shorter one
// ends (update(1), stop) when its time is up and stays finished.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* createWithArray(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* a, FiniteTimeAction* b) { return create({a, b}); }
    const char* kind() const override { return "Spawn"; }
    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        bool running = false;  // started and not yet stopped
        bool fired = false;    // zero-duration part has run
    };
    std::vector<Part> parts_;
};

// Runs its action `times` times; each round starts it anew. Zero times does
// nothing and is finished in one step.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    const char* kind() const override { return "Repeat"; }
    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* innerAction() const { return inner_.get(); }
    unsigned times() const { return times_; }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned done_ = 0;  // finished rounds
    bool innerRunning_ = false;
};

// Runs its action again and again until stopped; time left over at the end
// of a round is carried into the next.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    const char* kind() const override { return "RepeatForever"; }
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* innerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
};

// Plays its action `speed` times as fast.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    const char* kind() const override { return "Speed"; }
    Speed* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    float getSpeed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    ActionInterval* innerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
    float speed_ = 1;
};

}  // namespace stage
