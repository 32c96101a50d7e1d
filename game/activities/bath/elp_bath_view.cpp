#include "game/activities/bath/elp_bath_view.h"

#include "game/app/design_space.h"
#include "game/screens/screen_kit.h"

stage::Scene* ElpBathView::scene() { return splishmoor::sceneWithLayer<ElpBathView>(); }

ElpBathView* ElpBathView::create() { return splishmoor::createLayer<ElpBathView>(); }

bool ElpBathView::init() {
    if (!BathChrome::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    stage::Vec2 c = splishmoor::designPoint(384, 512);
    background = MoxImage::imageAdd(this, "Phase1_BG.png", c.x, c.y);
    splishmoor::scaleToDesign(background);

    // ---- the scene's content goes here, between the background and the chrome ----

    buildChrome();  // last: the chrome lies over everything
    return true;
}
