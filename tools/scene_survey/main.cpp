// The survey of the game's scenes: builds every scene class once, on the
// asset pack, and writes down the pictures each one asks for while it is
// built, in the order asked. The game reads the list from its pack
// ("preload.txt") to decode a scene's pictures ahead, before the scene is
// built for the first time.
//
//   scene_survey PACK OUT
//
// The scenes are built as the game builds them, with the globals as they
// are at launch, drawn by nothing (the recording renderer) and heard by
// nobody (no audio back end). Exit status 1 when a scene cannot be built or
// is not the class its entry names, or the file cannot be written.

#include <cstdio>
#include <memory>
#include <string>

#include "engine/base/engine.h"
#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/director/director.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_pictures.h"
#include "game/app/game_application.h"
#include "game/screens/activity_chrome.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: scene_survey PACK OUT\n");
        return 2;
    }
    const std::string pack = argv[1], out = argv[2];
    stage::Engine::initLibraries();
    stage::setLogQuiet(true);
    stage::FileUtils::setSearchPaths({pack});
    stage::Director::instance().setRenderer(std::make_unique<stage::RecordingRenderer>(stage::Size(768, 1024)));
    splishmoor::rendererInit(768, 1024);  // the launch: the design space and the title

    int status = 0;
    std::string text = "# The pictures each scene asks for while it is built, in that order:\n"
                       "# written by scene_survey when the game is built.\n";
    auto& pictures = stage::ScenePictures::instance();
    for (const splishmoor::SceneClass& c : splishmoor::sceneClasses()) {
        stage::Scene* scene = c.make();
        std::string built = scene ? scene->layerName() : "";
        if (built != c.name) {
            std::fprintf(stderr, "scene_survey: %s built as \"%s\"\n", c.name, built.c_str());
            status = 1;
        } else if (pictures.pictures(c.name).empty()) {
            std::fprintf(stderr, "scene_survey: %s asked for no picture\n", c.name);
            status = 1;
        }
        stage::AutoreleasePool::drain();
    }
    text += pictures.text();
    std::string error;
    if (status == 0 && !stage::FileUtils::writeAll(out, text.data(), text.size(), error)) {
        std::fprintf(stderr, "scene_survey: cannot write %s: %s\n", out.c_str(), error.c_str());
        status = 1;
    }
    stage::Engine::shutdown();
    return status;
}
