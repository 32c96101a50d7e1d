#pragma once
// The Rhino's dress-up scene, phase 3 of its chain.

#include "engine/scene/scene.h"
#include "game/activities/dressup/dressup_scene.h"

class HelloWorld : public DressUpScene {
public:
    static stage::Scene* scene();
    static HelloWorld* create();
    HelloWorld();
    bool init() override { return initDressUp(); }
    const char* kind() const override { return "HelloWorld"; }

    static dressup::DressUpLook rhinoLook();
};
