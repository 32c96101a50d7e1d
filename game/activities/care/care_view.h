#pragma once
// The Rhino's care scene, phase 2 of its chain.

#include "engine/scene/scene.h"
#include "game/screens/activity_chrome.h"
#include "game/toolkit/mox_image.h"

class CareView : public CareChrome {
public:
    static stage::Scene* scene();
    static CareView* create();
    CareView() : CareChrome(1) {}
    bool init() override;
    const char* kind() const override { return "CareView"; }
};
