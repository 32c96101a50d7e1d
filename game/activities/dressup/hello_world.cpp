#include "game/activities/dressup/hello_world.h"

#include "game/screens/screen_kit.h"

stage::Scene* HelloWorld::scene() { return splishmoor::sceneWithLayer<HelloWorld>(); }

HelloWorld* HelloWorld::create() { return splishmoor::createLayer<HelloWorld>(); }

bool HelloWorld::init() {
    if (!initWithBackground("BackGround.png")) return false;

    // ---- the scene's content goes here, between the background and the chrome ----

    buildChrome();  // last: the chrome lies over everything
    return true;
}
