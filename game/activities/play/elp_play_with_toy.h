#pragma once
// The Elephant's play-with-toys scene, phase 4 of its chain: the Rhino's
// scene with the Elephant's look (PlayLook), which holds every difference.

#include "engine/scene/scene.h"
#include "game/activities/play/play_scene.h"

class ElpPlayWithToy : public PlayScene {
public:
    static stage::Scene* scene();
    static ElpPlayWithToy* create();
    ElpPlayWithToy();
    bool init() override { return buildPlayroom(); }
    const char* kind() const override { return "ElpPlayWithToy"; }
};
