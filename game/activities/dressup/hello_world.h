#pragma once
// The Rhino's dress-up scene, phase 3 of its chain.

#include "engine/scene/scene.h"
#include "game/screens/activity_chrome.h"
#include "game/toolkit/mox_image.h"

class HelloWorld : public DressUpChrome {
public:
    static stage::Scene* scene();
    static HelloWorld* create();
    HelloWorld() : DressUpChrome(1) {}
    bool init() override;
    const char* kind() const override { return "HelloWorld"; }
};
