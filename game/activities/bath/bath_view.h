#pragma once
// The Rhino's bath, phase 1 of its chain.

#include "engine/scene/scene.h"
#include "game/activities/bath/bath_scene.h"
#include "game/toolkit/mox_image.h"

class BathView : public BathScene {
public:
    static stage::Scene* scene();
    static BathView* create();
    BathView() : BathScene(1, BathLook{}) {}
    bool init() override;
    const char* kind() const override { return "BathView"; }
};
