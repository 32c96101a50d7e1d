#pragma once
// The Elephant's bath, phase 1 of its chain.

#include "engine/scene/scene.h"
#include "game/screens/activity_chrome.h"
#include "game/toolkit/mox_image.h"

class ElpBathView : public BathChrome {
public:
    static stage::Scene* scene();
    static ElpBathView* create();
    ElpBathView() : BathChrome(2) {}
    bool init() override;
    const char* kind() const override { return "ElpBathView"; }

protected:
    // Leaving, this scene clicks first and then stops its sounds.
    bool clicksBeforeStopping() const override { return true; }
};
