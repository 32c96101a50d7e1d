#include "game/activities/care/elp_care_view.h"

#include "game/screens/screen_kit.h"

stage::Scene* ElpCareView::scene() { return splishmoor::sceneWithLayer<ElpCareView>(); }

ElpCareView* ElpCareView::create() { return splishmoor::createLayer<ElpCareView>(); }

bool ElpCareView::init() {
    if (!initWithBackground("Main_BG_Phase2.png")) return false;
    buildCare();
    buildChrome();  // last: the chrome lies over everything
    return true;
}
