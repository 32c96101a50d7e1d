#pragma once
// The Elephant's care scene, phase 2 of its chain.

#include "engine/scene/scene.h"
#include "game/screens/activity_chrome.h"
#include "game/toolkit/mox_image.h"

class ElpCareView : public CareChrome {
public:
    static stage::Scene* scene();
    static ElpCareView* create();
    ElpCareView() : CareChrome(2) {}
    bool init() override;
    const char* kind() const override { return "ElpCareView"; }
};
