#pragma once
// Character selection: two big pulsing character buttons whose eyes blink,
// the Rhino above and the Elephant below, and a back button. The choice is
// kept in selected_character and activity selection follows.

#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "game/toolkit/mox_button.h"
#include "game/toolkit/mox_image.h"
#include "game/toolkit/mox_particle.h"

class SelectCharacter : public stage::Layer {
public:
    static stage::Scene* scene();
    static SelectCharacter* create();
    bool init() override;
    const char* kind() const override { return "SelectCharacter"; }
    // Where it leads: activity selection, or back to the title.
    std::vector<std::string> nextScenes() const { return {"SelectActivity", "MainScreen"}; }

    void onCharRhinoClick(stage::Ref* sender);
    void onCharElephantClick(stage::Ref* sender);
    void onBackButtonClick(stage::Ref* sender);
    // The back key: the title screen at once.
    void keyBackClicked() override;

    MoxButtonImage* backItem() const { return backItem_; }
    MoxButtonImage* rhinoItem() const { return rhinoItem_; }
    MoxButtonImage* elephantItem() const { return elephantItem_; }
    MoxImage* rhinoEyes() const { return rhinoEyes_; }
    MoxImage* elephantEyes() const { return elephantEyes_; }
    MoxParticle* lastBurst() const { return burst_; }

private:
    // Sets the choice, clicks, bursts at (x, y) and moves on.
    void choose(int character, float burstX, float burstY);

    MoxImage* background_ = nullptr;
    MoxButtonImage* backItem_ = nullptr;
    MoxButtonImage* rhinoItem_ = nullptr;
    MoxButtonImage* elephantItem_ = nullptr;
    MoxButton* backMenu_ = nullptr;
    MoxButton* rhinoMenu_ = nullptr;
    MoxButton* elephantMenu_ = nullptr;
    MoxImage* rhinoEyes_ = nullptr;
    MoxImage* elephantEyes_ = nullptr;
    MoxParticle* burst_ = nullptr;
};
