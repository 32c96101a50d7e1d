#pragma once
// The Rhino's bath, phase 1 of its chain.

#include "engine/scene/scene.h"
#include "game/activities/bath/bath_scene.h"

class BathView : public BathScene {
public:
    static stage::Scene* scene();
    static BathView* create();
    BathView();
    bool init() override { return initBath(); }
    const char* kind() const override { return "BathView"; }

    // The Rhino as the bath shows it.
    static bath::BathLook rhinoLook();
};
