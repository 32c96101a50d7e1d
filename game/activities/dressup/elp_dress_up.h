#pragma once
// The Elephant's dress-up scene, phase 3 of its chain.

#include "engine/scene/scene.h"
#include "game/screens/activity_chrome.h"
#include "game/toolkit/mox_image.h"

class ElpDressUp : public DressUpChrome {
public:
    static stage::Scene* scene();
    static ElpDressUp* create();
    ElpDressUp() : DressUpChrome(2) {}
    bool init() override;
    const char* kind() const override { return "ElpDressUp"; }

protected:
    // Back to care with a horizontal wipe; every other chrome change moves in
    // from the left.
    MoxTransition previousTransition() const override { return ProgressHorizontal; }
};
