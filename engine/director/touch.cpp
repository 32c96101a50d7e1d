/*
 * Delivers touches to two ordered handler lists and the back key to keypad delegates. Each touch
 * first walks the targeted handlers, which may claim and swallow it; whatever is left goes to the
 * standard handlers as one set. While a dispatch runs, single adds and removals queue in pending_
 * and are applied in request order at its end, which keeps list positions steady during callbacks.
 * Handlers are held as plain pointers, so they must be removed before they are destroyed.
 */
#include "engine/director/touch.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace stage {

void Touch::setTouchInfo(Vec2 point, Vec2 view, bool isStart) {
    // A starting touch has no earlier position, so its first previous location equals the current
    // one and the movement is zero.
    previous_ = isStart ? point : point_;
    point_ = point;
    view_ = view;
    if (isStart) start_ = point;
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallows) {
    PendingOp op{OpKind::AddTargeted, d, d, nullptr, priority, swallows};
    if (dispatching_) pending_.push_back(op); else apply(op);
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* d, int priority) {
    PendingOp op{OpKind::AddStandard, d, nullptr, d, priority, false};
    if (dispatching_) pending_.push_back(op); else apply(op);
}

// Matching is by address, so pass the same interface pointer that was registered: in a class with
// several bases, another base may lie at a different address.
void TouchDispatcher::removeDelegate(const void* d) {
    PendingOp op{OpKind::Remove, d};
    if (dispatching_) {
        pending_.push_back(op);
    } else {
        apply(op);
    }
}

void TouchDispatcher::removeAllDelegates() {
    targeted_.clear();
    standard_.clear();
    pending_.clear();
}

// Queued changes are not consulted, so an add or removal made during a dispatch shows here only
// once that dispatch has ended.
bool TouchDispatcher::isRegistered(const void* d) const {
    for (auto& t : targeted_)
        if (t.d == d) return true;
    for (auto& s : standard_)
        if (s.d == d) return true;
    return false;
}

void TouchDispatcher::apply(const PendingOp& op) {
    switch (op.kind) {
        case OpKind::AddTargeted: {
            for (auto& t : targeted_)
                if (t.d == op.t) return;
            // Before the existing handlers of the same priority: the newest
            // is asked first.
            auto pos = std::find_if(targeted_.begin(), targeted_.end(),
                                    [&](const Targeted& t) { return t.priority >= op.priority; });
            // Adding priority 0 to a list of priorities 0 and 5 puts the new handler at the front.
            // Its claims start empty, so it gets no later phases of touches that began before it
            // was added.
            targeted_.insert(pos, Targeted{op.t, op.priority, op.swallows, {}});
            break;
        }
        case OpKind::AddStandard: {
            for (auto& s : standard_)
                if (s.d == op.s) return;
            auto pos = std::find_if(standard_.begin(), standard_.end(),
                                    [&](const Standard& s) { return s.priority >= op.priority; });
            standard_.insert(pos, Standard{op.s, op.priority});
            break;
        }
        case OpKind::Remove:
            // The claims go with the entry: a handler removed and added again does not resume its
            // old touches.
            std::erase_if(targeted_, [&](const Targeted& t) { return t.d == op.key; });
            std::erase_if(standard_, [&](const Standard& s) { return s.d == op.key; });
            break;
    }
}

void TouchDispatcher::dispatch(TouchPhase phase, const TouchSet& touches) {
    if (!enabled_ || touches.empty()) return;
    dispatching_ = true;
    // Swallowed touches are taken from this copy, so the loop below can keep iterating over the
    // original set.
    TouchSet remaining = touches;

    for (Touch* touch : touches) {
        for (size_t i = 0; i < targeted_.size(); ++i) {
            // A handler removed earlier in this dispatch is no longer asked.
            bool removed = std::any_of(pending_.begin(), pending_.end(), [&](const PendingOp& op) {
                return op.kind == OpKind::Remove && op.key == targeted_[i].d;
            });
            if (removed) continue;
            Targeted& h = targeted_[i];
            bool claimed = false;
            if (phase == TouchPhase::Began) {
                claimed = h.d->touchBegan(touch);
                if (claimed) targeted_[i].claimed.insert(touch);
            } else if (h.claimed.count(touch)) {
                claimed = true;
                if (phase == TouchPhase::Moved) {
                    h.d->touchMoved(touch);
                } else {
                    // The claim is dropped before the callback, since ended and cancelled are the
                    // last phases of a touch.
                    targeted_[i].claimed.erase(touch);
                    if (phase == TouchPhase::Ended)
                        targeted_[i].d->touchEnded(touch);
                    else
                        targeted_[i].d->touchCancelled(touch);
                }
            }
            // A claim without swallowing lets the touch continue to later handlers. If touches 1
            // and 2 arrive and 1 is swallowed, the standard handlers receive only 2.
            if (claimed && targeted_[i].swallows) {
                std::erase(remaining, touch);
                break;
            }
        }
    }

    if (!remaining.empty()) {
        for (size_t i = 0; i < standard_.size(); ++i) {
            bool removed = std::any_of(pending_.begin(), pending_.end(), [&](const PendingOp& op) {
                return op.kind == OpKind::Remove && op.key == standard_[i].d;
            });
            if (removed) continue;
            StandardTouchDelegate* d = standard_[i].d;
            switch (phase) {
                case TouchPhase::Began: d->touchesBegan(remaining); break;
                case TouchPhase::Moved: d->touchesMoved(remaining); break;
                case TouchPhase::Ended: d->touchesEnded(remaining); break;
                case TouchPhase::Cancelled: d->touchesCancelled(remaining); break;
            }
        }
    }

    dispatching_ = false;
    std::vector<PendingOp> ops;
    ops.swap(pending_);
    // Request order matters: a removal followed by an add leaves the handler registered.
    for (auto& op : ops) apply(op);
}

void KeypadDispatcher::addDelegate(KeypadDelegate* d) {
    if (std::find(delegates_.begin(), delegates_.end(), d) == delegates_.end()) delegates_.push_back(d);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* d) { std::erase(delegates_, d); }

void KeypadDispatcher::dispatchBack(Node* scene) {
    if (!scene) return;
    // Copy: a handler may replace the scene or remove delegates.
    std::vector<KeypadDelegate*> copy = delegates_;
    for (KeypadDelegate* d : copy) {
        // Skips delegates that an earlier handler removed; ones added meanwhile are not in the
        // copy and wait for the next key press.
        if (std::find(delegates_.begin(), delegates_.end(), d) == delegates_.end()) continue;
        Node* n = d->keypadNode();
        Node* root = n;
        while (root && root->getParent()) root = root->getParent();
        // The topmost ancestor decides, so a delegate whose node is detached from this scene, or
        // null, is not called.
        if (root == scene) d->keyBackClicked();
    }
}

}  // namespace stage
