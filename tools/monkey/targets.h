#pragma once
// What a finger can reach in the running scene, read from its node tree:
// the live buttons (enabled items of enabled menus, shown) and the nodes a
// child would grab (shown sprites smaller than the canvas, on it). Points
// are design points of the canvas.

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
    std::vector<Target> buttons;
    std::vector<Target> grabbable;
};

// Of the scene that takes input now (the incoming one during a transition).
Targets liveTargets();

// The name of the scene that runs (its layer's class; "" for none), and of
// the one that takes input (during a transition, the incoming one).
std::string runningSceneName();
std::string inputSceneName();

}  // namespace monkey
