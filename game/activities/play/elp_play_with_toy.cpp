#include "game/activities/play/elp_play_with_toy.h"

#include "game/app/design_space.h"
#include "game/screens/screen_kit.h"

stage::Scene* ElpPlayWithToy::scene() { return splishmoor::sceneWithLayer<ElpPlayWithToy>(); }

ElpPlayWithToy* ElpPlayWithToy::create() { return splishmoor::createLayer<ElpPlayWithToy>(); }

bool ElpPlayWithToy::init() {
    if (!PlayChrome::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    stage::Vec2 c = splishmoor::designPoint(384, 512);
    background = MoxImage::imageAdd(this, "PlayWithToyBG.png", c.x, c.y);
    splishmoor::scaleToDesign(background);

    // ---- the scene's content goes here, between the background and the chrome ----

    buildChrome();  // last: the chrome lies over everything
    return true;
}
