#pragma once
// The Elephant's play-with-toys scene, phase 4 of its chain.

#include "engine/scene/scene.h"
#include "game/screens/activity_chrome.h"
#include "game/toolkit/mox_image.h"

class ElpPlayWithToy : public PlayChrome {
public:
    static stage::Scene* scene();
    static ElpPlayWithToy* create();
    ElpPlayWithToy() : PlayChrome(2) {}
    bool init() override;
    const char* kind() const override { return "ElpPlayWithToy"; }
};
