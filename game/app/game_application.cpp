#include "game/app/game_application.h"

#include "engine/director/director.h"
#include "engine/render/texture_cache.h"
#include "game/app/design_space.h"
#include "game/app/globals.h"
#include "game/screens/main_screen.h"
#include "game/toolkit/mox_sound.h"

namespace {
int g_instances = 0;
}  // namespace

GameApplication::GameApplication() { ++g_instances; }

int GameApplication::instancesMade() { return g_instances; }

bool GameApplication::applicationDidFinishLaunching() {
    auto& director = stage::Director::instance();
    director.setHasView(true);
    director.setDesignResolution(stage::Size(splishmoor::kDesignWidth, splishmoor::kDesignHeight),
                                 stage::ResolutionPolicy::ShowAll);
    director.setProjection2D();
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60.0);

    stage::Scene* scene = MainScreen::scene();
    if (mainbgsound == 1 && tempsound != 0) {
        MoxSound::playMusic("BG.m4a", true);
        MoxSound::applyMusicVolume(0.5f);
    } else if (mainbgsound == 1) {
        // A run started with the switch off has its music waiting, paused,
        // so the first switch to on (which resumes it) is heard.
        MoxSound::playMusic("BG.m4a", true);
        MoxSound::pauseMusic();
        MoxSound::applyMusicVolume(0.5f);
    }
    director.runWithScene(scene);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    stage::Director::instance().stopAnimation();
    // With the switch off the music and effects are paused already; keep
    // them so. A playing track is left alone while the switch is on.
    if (tempsound != 1) {
        MoxSound::pauseMusic();
        MoxSound::pauseAllEffects();
    }
}

void GameApplication::applicationWillEnterForeground() {
    stage::Director::instance().startAnimation();
    if (tempsound == 1) {
        MoxSound::resumeMusic();
        MoxSound::resumeAllEffects();
    }
}

namespace splishmoor {

namespace {
GameApplication* g_app = nullptr;  // one per process, never deleted
}

void rendererInit(int width, int height) {
    auto& director = stage::Director::instance();
    if (!director.hasView()) {
        director.setFrameSize(stage::Size(float(width), float(height)));
        if (!g_app) g_app = new GameApplication();
        g_app->run();
        return;
    }
    // The surface and its graphics context were made again: the renderer has
    // dropped every GPU copy; the textures upload again from the pixels the
    // cache keeps.
    stage::TextureCache::instance().reloadAllTextures();
    director.notificationCenter().postNotification(kComeToForeground);
}

}  // namespace splishmoor
