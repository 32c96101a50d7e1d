#include "game/activities/care/elp_care_view.h"

#include "game/app/design_space.h"
#include "game/screens/screen_kit.h"

stage::Scene* ElpCareView::scene() { return splishmoor::sceneWithLayer<ElpCareView>(); }

ElpCareView* ElpCareView::create() { return splishmoor::createLayer<ElpCareView>(); }

bool ElpCareView::init() {
    if (!CareChrome::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    stage::Vec2 c = splishmoor::designPoint(384, 512);
    background = MoxImage::imageAdd(this, "Main_BG_Phase2.png", c.x, c.y);
    splishmoor::scaleToDesign(background);

    // ---- the scene's content goes here, between the background and the chrome ----

    buildChrome();  // last: the chrome lies over everything
    return true;
}
