#include "game/activities/bath/elp_bath_view.h"

#include "game/screens/screen_kit.h"

stage::Scene* ElpBathView::scene() { return splishmoor::sceneWithLayer<ElpBathView>(); }

ElpBathView* ElpBathView::create() { return splishmoor::createLayer<ElpBathView>(); }

bool ElpBathView::init() {
    if (!initWithBackground("Phase1_BG.png")) return false;

    // ---- the scene's content goes here, between the background and the chrome ----

    buildChrome();  // last: the chrome lies over everything
    return true;
}
