#include "game/screens/main_screen.h"

#include "engine/director/director.h"

stage::Scene* MainScreen::scene() {
    stage::Scene* scene = stage::Scene::create();
    if (MainScreen* layer = MainScreen::create()) scene->addChild(layer);
    return scene;
}

MainScreen* MainScreen::create() {
    auto* layer = new MainScreen();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MainScreen::init() {
    if (!stage::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    return true;
}

// The back key on the title screen ends the game.
void MainScreen::keyBackClicked() { stage::Director::instance().end(); }
