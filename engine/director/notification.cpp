/*
 * Keeps a list of observers and calls those matching a posted name in registration order. Removal
 * only marks an entry dead, so a callback can unregister observers without shifting the loop's
 * indices; a post sweeps dead entries out at its end.
 */
#include "engine/director/notification.h"

#include <algorithm>

namespace stage {

void NotificationCenter::addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name,
                                     Ref* object) {
    // A repeated target and name is dropped, keeping the first selector and object filter.
    for (auto& o : observers_)
        if (!o.dead && o.target == target && o.name == name) return;
    observers_.push_back({target, selector, name, object});
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    for (auto& o : observers_)
        if (o.target == target && o.name == name) o.dead = true;
}

void NotificationCenter::removeAllObservers(Ref* target) {
    for (auto& o : observers_)
        if (o.target == target) o.dead = true;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Counted up front so that this loop stops short of observers a callback appends.
    size_t n = observers_.size();
    for (size_t i = 0; i < n && i < observers_.size(); ++i) {
        // A copy, because a callback may add observers and reallocate the vector.
        Observer o = observers_[i];
        if (o.dead || o.name != name) continue;
        if (o.object && o.object != object) continue;
        (o.target->*o.selector)(object);
    }
    std::erase_if(observers_, [](const Observer& o) { return o.dead; });
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<size_t>(std::count_if(observers_.begin(), observers_.end(), [&](const Observer& o) {
        return !o.dead && o.name == name;
    }));
}

}  // namespace stage
