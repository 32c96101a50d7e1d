/*
 * Starts the SDL libraries once and tears down the engine's shared services in a fixed order. The
 * libraries themselves are left running, so a later initLibraries call returns at once.
 */
#include "engine/base/engine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/base/ref.h"
#include "engine/base/trace.h"
#include "engine/director/director.h"
#include "engine/http/http_client.h"
#include "engine/render/image_preloader.h"
#include "engine/render/scene_pictures.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"

namespace stage {

namespace {
// A function-local static exists from its first use, so hooks can be added even while other files'
// globals are being constructed.
std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> h;
    return h;
}
bool g_libs = false;
}  // namespace

bool Engine::initLibraries() {
    if (g_libs) return true;
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0 && SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (!TTF_WasInit()) TTF_Init();
    // Set only after the event subsystem is up, so a failed call can be repeated.
    g_libs = true;
    return true;
}

void Engine::addShutdownHook(std::function<void()> hook) { hooks().push_back(std::move(hook)); }

void Engine::shutdown() {
    Director::destroy();
    // Hooks run in the order they were added, after the director is gone but before the services
    // below. They stay registered, and a hook must not add another, as that could move the vector
    // being walked.
    for (auto& h : hooks()) h();
    HttpClient::destroy();
    AudioEngine::destroy();
    SpriteFrameCache::destroy();
    ImagePreloader::destroy();
    ScenePictures::destroy();
    TextureCache::destroy();
    resetMissingAssets();
    AutoreleasePool::drain();
    Trace::setTime(0);
}

}  // namespace stage
