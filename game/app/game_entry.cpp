/*
 * Connects a host to the game by filling a GameEntry with small callbacks: surface creation goes
 * to rendererInit, pause and resume go to the application object, and settings and the trace work
 * directly on the globals.
 */
#include "game/app/game_entry.h"

#include "engine/director/director.h"
#include "game/app/game_application.h"
#include "game/app/globals.h"
#include "game/screens/settings.h"

namespace splishmoor {

stage::Json globalsAsJson() {
    stage::Json g = stage::Json::object();
    g.set("mainbgsound", mainbgsound);
    g.set("tempsound", tempsound);
    g.set("selected_character", selected_character);
    g.set("alertopen", alertopen);
    // Pointers let one loop read the values at the time of the call; a new wardrobe global needs a
    // row here to appear in the trace.
    const std::pair<const char*, int*> ints[] = {
        {"dress", &dress}, {"hat", &hat}, {"goggle", &goggle}, {"shoes", &shoes}, {"clip_art", &clip_art},
        {"dress_worn", &dress_worn}, {"hat_worn", &hat_worn}, {"goggle_worn", &goggle_worn},
        {"shoes_worn", &shoes_worn}, {"clip_art_worn", &clip_art_worn},
        {"elp_dress", &elp_dress}, {"elp_hat", &elp_hat}, {"elp_goggle", &elp_goggle},
        {"elp_shoes", &elp_shoes}, {"elp_clip_art", &elp_clip_art},
        {"elp_dress_worn", &elp_dress_worn}, {"elp_hat_worn", &elp_hat_worn},
        {"elp_goggle_worn", &elp_goggle_worn}, {"elp_shoes_worn", &elp_shoes_worn},
        {"elp_clip_art_worn", &elp_clip_art_worn}};
    for (const auto& [name, value] : ints) g.set(name, *value);
    g.set("getposX", getposX);
    g.set("getposY", getposY);
    return g;
}

GameEntry makeGameEntry() {
    GameEntry e;
    e.surfaceCreated = [](int w, int h) { rendererInit(w, h); };
    e.enterBackground = [] {
        // The application object is made by the first surfaceCreated, so a pause arriving before
        // that is ignored.
        if (auto* app = stage::Application::sharedApplication()) app->applicationDidEnterBackground();
    };
    e.enterForeground = [] {
        if (auto* app = stage::Application::sharedApplication()) app->applicationWillEnterForeground();
    };
    e.globals = globalsAsJson;
    e.setting = [](const std::string& key, const std::string& value) {
        // Any value but "off" means on, even an empty one. Launch reads tempsound to decide
        // whether the music starts paused, so this must be set before the first surface.
        if (key == "sound") tempsound = value == "off" ? 0 : 1;
        if (key == "promo-url") setPromoEndpoint(value);
    };
    return e;
}

}  // namespace splishmoor
