#include "game/activities/dressup/hello_world.h"

#include "game/app/design_space.h"
#include "game/screens/screen_kit.h"

stage::Scene* HelloWorld::scene() { return splishmoor::sceneWithLayer<HelloWorld>(); }

HelloWorld* HelloWorld::create() { return splishmoor::createLayer<HelloWorld>(); }

bool HelloWorld::init() {
    if (!DressUpChrome::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    stage::Vec2 c = splishmoor::designPoint(384, 512);
    background = MoxImage::imageAdd(this, "BackGround.png", c.x, c.y);
    splishmoor::scaleToDesign(background);

    // ---- the scene's content goes here, between the background and the chrome ----

    buildChrome();  // last: the chrome lies over everything
    return true;
}
