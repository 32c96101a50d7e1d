#pragma once
// The title screen.

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

class MainScreen : public stage::Layer {
public:
    static stage::Scene* scene();
    static MainScreen* create();
    bool init() override;
    const char* kind() const override { return "MainScreen"; }

    void keyBackClicked() override;
};
