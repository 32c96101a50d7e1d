#pragma once
// The title screen: title art, a pulsing play button that leads to
// character selection, a pulsing more button that opens the store, and the
// sound switch shown by four instruments standing on screen or parked to
// the right of it. Every title screen also asks for the cross-promotion
// offer (cross_promotion.cpp).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "game/toolkit/mox_button.h"
#include "game/toolkit/mox_image.h"
#include "game/toolkit/mox_values.h"

namespace stage {
class HttpClient;
struct HttpResponse;
}  // namespace stage

class MainScreen : public stage::Layer {
public:
    static stage::Scene* scene();
    static MainScreen* create();
    ~MainScreen() override;
    bool init() override;
    const char* kind() const override { return "MainScreen"; }
    // Where the title leads: character selection.
    std::vector<std::string> nextScenes() const { return {"SelectCharacter"}; }

    void onPlayButtonClick(stage::Ref* sender);
    void play_link(float dt);
    void onMoreButtonClick(stage::Ref* sender);
    void onMainScreenSoundButtonClick(stage::Ref* sender);
    // The back key ends the game.
    void keyBackClicked() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // Locks / unlocks the layer's touches and the three buttons.
    void touchOffMethod();
    void touchOnMethod();

    // The cross-promotion offer.
    void onHttpRequestCompleted(stage::HttpClient* client, const stage::HttpResponse* response);
    void openAlert();
    void Home_NO(stage::Ref* sender);   // "OK": the store page of the offered game
    void Home_YES(stage::Ref* sender);  // "Cancel"

    // Where instrument n (1 to 4) stands with the sound on / off.
    static stage::Vec2 instrumentOnPosition(int n);
    static stage::Vec2 instrumentOffPosition(int n);

    MoxButtonImage* playItem() const { return playItem_; }
    MoxButtonImage* moreItem() const { return moreItem_; }
    MoxButtonImage* soundItem() const { return soundItem_; }
    MoxImage* instrument(int index) const { return instruments_[index]; }
    stage::Label* gameNameLabel() const { return gameNameLabel_; }
    stage::Label* packageNameLabel() const { return packageNameLabel_; }
    bool alertShowing() const { return alertShowing_; }

    // Where the title screen is in its life, for the offer: it may open
    // only while the screen runs.
    enum class TitleState { Arriving, Running, Leaving };
    TitleState titleState() const { return titleState_; }

private:
    void startPromoRequest();
    void placeInstruments(bool soundOn);
    void offerWhenOnStage();
    void leave();

    MoxImage* background_ = nullptr;
    MoxImage* foreground_ = nullptr;
    MoxImage* title_ = nullptr;
    MoxButtonImage* playItem_ = nullptr;
    MoxButtonImage* moreItem_ = nullptr;
    MoxButtonImage* soundItem_ = nullptr;
    MoxButton* playMenu_ = nullptr;
    MoxButton* moreMenu_ = nullptr;
    MoxButton* soundMenu_ = nullptr;
    std::array<MoxImage*, 4> instruments_{};
    stage::Label* gameNameLabel_ = nullptr;
    stage::Label* packageNameLabel_ = nullptr;
    MoxString* offeredGameName_ = nullptr;  // retained
    bool alertShowing_ = false;
    std::string offeredPackage_;  // the package's bytes as they came
    TitleState titleState_ = TitleState::Arriving;
    bool offerWaiting_ = false;   // an answer came while the screen moved in
    // What the cross-promotion request holds instead of the layer: cleared
    // when the layer goes.
    std::shared_ptr<MainScreen*> handle_ = std::make_shared<MainScreen*>(this);
};
