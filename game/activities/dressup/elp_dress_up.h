#pragma once
// The Elephant's dress-up scene, phase 3 of its chain: the Rhino's scene
// with the Elephant's pieces and places, shoes in a back and a front piece
// (under the body), a blink by timer, and icon taps that count only while
// the strip rests on its page.

#include "engine/scene/scene.h"
#include "game/activities/dressup/dressup_scene.h"

class ElpDressUp : public DressUpScene {
public:
    static stage::Scene* scene();
    static ElpDressUp* create();
    ElpDressUp();
    bool init() override { return initDressUp(); }
    const char* kind() const override { return "ElpDressUp"; }

    static dressup::DressUpLook elephantLook();

protected:
    // Back to care with a horizontal wipe; every other chrome change moves in
    // from the left.
    MoxTransition previousTransition() const override { return ProgressHorizontal; }
};
