#include "game/activities/play/elp_play_with_toy.h"

#include "game/screens/screen_kit.h"

stage::Scene* ElpPlayWithToy::scene() { return splishmoor::sceneWithLayer<ElpPlayWithToy>(); }

ElpPlayWithToy* ElpPlayWithToy::create() { return splishmoor::createLayer<ElpPlayWithToy>(); }

bool ElpPlayWithToy::init() {
    if (!initWithBackground("PlayWithToyBG.png")) return false;

    // ---- the scene's content goes here, between the background and the chrome ----

    buildChrome();  // last: the chrome lies over everything
    return true;
}
