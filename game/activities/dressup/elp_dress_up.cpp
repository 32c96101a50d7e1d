#include "game/activities/dressup/elp_dress_up.h"

#include "game/screens/screen_kit.h"

stage::Scene* ElpDressUp::scene() { return splishmoor::sceneWithLayer<ElpDressUp>(); }

ElpDressUp* ElpDressUp::create() { return splishmoor::createLayer<ElpDressUp>(); }

bool ElpDressUp::init() {
    if (!initWithBackground("BackGround.png")) return false;

    // ---- the scene's content goes here, between the background and the chrome ----

    buildChrome();  // last: the chrome lies over everything
    return true;
}
