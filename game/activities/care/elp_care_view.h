#pragma once
// The Elephant's care scene, phase 2 of its chain: the care scene with the
// Elephant's look, a face per tool instead of a mouth sprite, a blink by
// timer, twelve toenails and its own zoom, brushing regions and feeding zone.

#include "engine/scene/scene.h"
#include "game/activities/care/care_scene.h"

class ElpCareView : public CareScene {
public:
    static stage::Scene* scene();
    static ElpCareView* create();
    ElpCareView();
    bool init() override;
    const char* kind() const override { return "ElpCareView"; }

    static CareLook elephantLook();
};
