#pragma once
// The Rhino's care scene, phase 2 of its chain.

#include "engine/scene/scene.h"
#include "game/activities/care/care_scene.h"

class CareView : public CareScene {
public:
    static stage::Scene* scene();
    static CareView* create();
    CareView();
    bool init() override;
    const char* kind() const override { return "CareView"; }

    // The care scene's places are the Rhino's; its look adds the character.
    static CareLook rhinoLook();
};
