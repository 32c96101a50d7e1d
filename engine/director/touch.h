#pragma once
// Touches and their dispatch.
//
// Targeted handlers are asked first, by priority (lowest number first; among
// equal priorities the one registered last is asked first). A handler that
// claims a touch on touch-began receives its later phases; one that also
// swallows takes the touch out of the set for everyone after it. The
// all-at-once handlers (layers) then get every phase of the touches that
// remain. Changes to the handler lists made during a dispatch take effect
// after it.

#include <set>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace stage {

class Node;

class Touch : public Ref {
public:
    explicit Touch(int id) : id_(id) {}
    int getID() const { return id_; }
    // Canvas points, origin bottom left, y up.
    Vec2 getLocation() const { return point_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // Output pixels, origin top left, y down.
    Vec2 getLocationInView() const { return view_; }
    void setTouchInfo(Vec2 point, Vec2 view, bool isStart);

private:
    int id_;
    Vec2 point_, previous_, start_, view_;
};

using TouchSet = std::vector<Touch*>;

class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool touchBegan(Touch* touch) = 0;
    virtual void touchMoved(Touch* touch) {}
    virtual void touchEnded(Touch* touch) {}
    virtual void touchCancelled(Touch* touch) {}
};

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void touchesBegan(const TouchSet& touches) {}
    virtual void touchesMoved(const TouchSet& touches) {}
    virtual void touchesEnded(const TouchSet& touches) {}
    virtual void touchesCancelled(const TouchSet& touches) {}
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
public:
    void addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallows);
    void addStandardDelegate(StandardTouchDelegate* d, int priority);
    void removeDelegate(const void* d);
    void removeAllDelegates();
    bool isRegistered(const void* d) const;

    // Off while a transition runs.
    void setDispatchEvents(bool on) { enabled_ = on; }
    bool isDispatchingEvents() const { return enabled_; }

    void dispatch(TouchPhase phase, const TouchSet& touches);

    size_t targetedCount() const { return targeted_.size(); }

private:
    struct Targeted {
        TargetedTouchDelegate* d;
        int priority;
        bool swallows;
        std::set<Touch*> claimed;
    };
    struct Standard {
        StandardTouchDelegate* d;
        int priority;
    };
    enum class OpKind { AddTargeted, AddStandard, Remove };
    struct PendingOp {
        OpKind kind;
        const void* key;
        TargetedTouchDelegate* t = nullptr;
        StandardTouchDelegate* s = nullptr;
        int priority = 0;
        bool swallows = false;
    };
    void apply(const PendingOp& op);

    std::vector<Targeted> targeted_;
    std::vector<Standard> standard_;
    std::vector<PendingOp> pending_;
    bool dispatching_ = false;
    bool enabled_ = true;
};

// The device back key goes to the keypad delegates of the scene that takes
// input (the running scene, or the incoming one during a transition).
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
    // The node whose scene decides whether the key reaches this delegate.
    virtual Node* keypadNode() = 0;
};

class KeypadDispatcher {
public:
    void addDelegate(KeypadDelegate* d);
    void removeDelegate(KeypadDelegate* d);
    void removeAll() { delegates_.clear(); }
    // Sends the back key to the delegates whose node belongs to `scene`.
    void dispatchBack(Node* scene);

private:
    std::vector<KeypadDelegate*> delegates_;
};

}  // namespace stage
