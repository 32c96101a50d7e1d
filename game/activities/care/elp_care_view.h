#pragma once
// The Elephant's care scene, phase 2 of its chain: the Rhino's with the
// Elephant's look (CareLook::elephant()).

#include "engine/scene/scene.h"
#include "game/activities/care/care_scene.h"

class ElpCareView : public CareScene {
public:
    static stage::Scene* scene();
    static ElpCareView* create();
    ElpCareView() : CareScene(2, CareLook::elephant()) {}
    bool init() override;
    const char* kind() const override { return "ElpCareView"; }
};
