#pragma once
// Notifications by name: observers are a target and one of its member
// functions taking the posted object.

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace stage {

class NotificationCenter {
public:
    void addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* object = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    void removeAllObservers(Ref* target);
    // Calls every observer of `name` (whose object filter is null or equal).
    void postNotification(const std::string& name, Ref* object = nullptr);
    size_t observerCount(const std::string& name) const;
    void clear() { observers_.clear(); }

private:
    struct Observer {
        Ref* target;
        SEL_CallFuncO selector;
        std::string name;
        Ref* object;
        bool dead = false;
    };
    std::vector<Observer> observers_;
};

}  // namespace stage
