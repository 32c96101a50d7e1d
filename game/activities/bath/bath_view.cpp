#include "game/activities/bath/bath_view.h"

#include "game/screens/screen_kit.h"

stage::Scene* BathView::scene() { return splishmoor::sceneWithLayer<BathView>(); }

BathView* BathView::create() { return splishmoor::createLayer<BathView>(); }

bool BathView::init() {
    if (!initWithBackground("Phase1_BG.png")) return false;

    buildBath();

    buildChrome();  // last: the chrome lies over everything
    return true;
}
