#pragma once
// The Rhino's play-with-toys scene, phase 4 of its chain.

#include "engine/scene/scene.h"
#include "game/activities/play/play_scene.h"

class RhinoPlayWithToy : public PlayScene {
public:
    static stage::Scene* scene();
    static RhinoPlayWithToy* create();
    RhinoPlayWithToy();
    bool init() override { return buildPlayroom(); }
    const char* kind() const override { return "RhinoPlayWithToy"; }

protected:
    // The Rhino jumps with toy two.
    void playAlongWithToyTwo() override { jumpWithToyTwo(); }
};
