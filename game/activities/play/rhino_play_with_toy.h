#pragma once
// The Rhino's play-with-toys scene, phase 4 of its chain.

#include "engine/scene/scene.h"
#include "game/screens/activity_chrome.h"
#include "game/toolkit/mox_image.h"

class RhinoPlayWithToy : public PlayChrome {
public:
    static stage::Scene* scene();
    static RhinoPlayWithToy* create();
    RhinoPlayWithToy() : PlayChrome(1) {}
    bool init() override;
    const char* kind() const override { return "RhinoPlayWithToy"; }
};
