#include "game/activities/play/rhino_play_with_toy.h"

#include "game/screens/screen_kit.h"

stage::Scene* RhinoPlayWithToy::scene() { return splishmoor::sceneWithLayer<RhinoPlayWithToy>(); }

RhinoPlayWithToy* RhinoPlayWithToy::create() { return splishmoor::createLayer<RhinoPlayWithToy>(); }

bool RhinoPlayWithToy::init() {
    if (!initWithBackground("PlayWithToyBG.png")) return false;

    // ---- the scene's content goes here, between the background and the chrome ----

    buildChrome();  // last: the chrome lies over everything
    return true;
}
