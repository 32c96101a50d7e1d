#include "game/activities/dressup/elp_dress_up.h"

#include "game/app/design_space.h"
#include "game/screens/screen_kit.h"

stage::Scene* ElpDressUp::scene() { return splishmoor::sceneWithLayer<ElpDressUp>(); }

ElpDressUp* ElpDressUp::create() { return splishmoor::createLayer<ElpDressUp>(); }

bool ElpDressUp::init() {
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
