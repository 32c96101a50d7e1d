#pragma once
// Activity selection: bath, care, dress-up and play area. A tap bursts over
// its button and, a tenth of a second later, opens that activity for the
// character chosen before.

#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "game/toolkit/mox_button.h"
#include "game/toolkit/mox_image.h"
#include "game/toolkit/mox_particle.h"

class SelectActivity : public stage::Layer {
public:
    static stage::Scene* scene();
    static SelectActivity* create();
    bool init() override;
    const char* kind() const override { return "SelectActivity"; }
    // Where it leads: the chosen character's four activities, or back.
    std::vector<std::string> nextScenes() const;

    void onBathButtonClick(stage::Ref* sender);
    void onCareButtonClick(stage::Ref* sender);
    void onDressUpButtonClick(stage::Ref* sender);
    void onPlayAreaButtonClick(stage::Ref* sender);
    void selectCharacterNavigation(float dt);
    void onActivityBackButtonClick(stage::Ref* sender);
    // The back key: the title screen at once.
    void keyBackClicked() override;

    // 0 none, 1 bath, 2 care, 3 dress-up, 4 play area.
    int chosenActivity() const { return chosenActivity_; }
    MoxParticle* lastBurst() const { return burst_; }
    MoxButtonImage* backItem() const { return backItem_; }

private:
    void choose(int activity, float x, float y);

    MoxImage* background_ = nullptr;
    MoxButtonImage* backItem_ = nullptr;
    MoxButtonImage* bathItem_ = nullptr;
    MoxButtonImage* careItem_ = nullptr;
    MoxButtonImage* dressUpItem_ = nullptr;
    MoxButtonImage* playAreaItem_ = nullptr;
    MoxButton* backMenu_ = nullptr;
    MoxButton* bathMenu_ = nullptr;
    MoxButton* careMenu_ = nullptr;
    MoxButton* dressUpMenu_ = nullptr;
    MoxButton* playAreaMenu_ = nullptr;
    MoxParticle* burst_ = nullptr;
    int chosenActivity_ = 0;
};
