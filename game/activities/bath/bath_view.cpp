#include "game/activities/bath/bath_view.h"

#include "game/app/design_space.h"
#include "game/screens/screen_kit.h"

stage::Scene* BathView::scene() { return splishmoor::sceneWithLayer<BathView>(); }

BathView* BathView::create() { return splishmoor::createLayer<BathView>(); }

bool BathView::init() {
    if (!BathScene::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    stage::Vec2 c = splishmoor::designPoint(384, 512);
    background = MoxImage::imageAdd(this, "Phase1_BG.png", c.x, c.y);
    splishmoor::scaleToDesign(background);

    buildBath();

    buildChrome();  // last: the chrome lies over everything
    return true;
}
