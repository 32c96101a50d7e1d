#pragma once
// The Rhino's bath, phase 1 of its chain.

#include "engine/scene/scene.h"
#include "game/screens/activity_chrome.h"
#include "game/toolkit/mox_image.h"

class BathView : public BathChrome {
public:
    static stage::Scene* scene();
    static BathView* create();
    BathView() : BathChrome(1) {}
    bool init() override;
    const char* kind() const override { return "BathView"; }

protected:
    MoxImage* background = nullptr;
};
