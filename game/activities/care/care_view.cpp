#include "game/activities/care/care_view.h"

#include "game/screens/screen_kit.h"

stage::Scene* CareView::scene() { return splishmoor::sceneWithLayer<CareView>(); }

CareView* CareView::create() { return splishmoor::createLayer<CareView>(); }

bool CareView::init() {
    if (!initWithBackground("Main_BG_Phase2.png")) return false;
    buildCare();
    buildChrome();  // last: the chrome lies over everything
    return true;
}
