#pragma once
// What a finger can reach in the running scene, read from its node tree:
// the live buttons (enabled items of enabled menus, shown) and the nodes a
// child would grab (shown sprites smaller than the canvas, on it). The
// buttons that end what the child is at are kept apart: in an activity
// scene the chrome's next, previous, home and menu, on the selection
// screens their back buttons. Points are design points of the canvas.

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace monkey {

struct Target {
    stage::Vec2 centre;
    stage::Rect box;     // world box, clipped to the canvas
    std::string file;    // the image, for telling buttons apart
};

struct Targets {
    bool activity = false;          // an activity scene (it has the chrome)
    std::vector<Target> buttons;    // but for those that leave
    std::vector<Target> leaving;    // next, previous, home, menu; back
    std::vector<Target> grabbable;
};

// Of the scene that takes input now (the incoming one during a transition).
Targets liveTargets();

// The name of the scene that runs (its layer's class; "" for none), and of
// the one that takes input (during a transition, the incoming one).
std::string runningSceneName();
std::string inputSceneName();

}  // namespace monkey
