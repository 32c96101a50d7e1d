// Particle property lists through our reader, then a system built from what
// was read, run for a few frames and drawn, whatever the numbers say.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/engine.h"
#include "engine/director/director.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"

// Each input is parsed as a particle plist, and an accepted one becomes a system in a running
// scene that the director steps for eight frames. A trap is the only failure signal. It fires on a
// rejection without a reason, a particle limit outside 0 to kMaxParticles, or more live particles
// than the limit allows.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    stage::Engine::initLibraries();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace stage;
    std::string why;
    auto config = ParticleConfig::fromPlist(std::string(reinterpret_cast<const char*>(data), size), &why);
    if (!config) {
        if (why.empty()) __builtin_trap();
        return 0;
    }
    if (config->maxParticles < 0 || config->maxParticles > kMaxParticles) __builtin_trap();
    auto& d = Director::instance();
    d.setFrameSize(Size(96, 128));
    // The frame is an eighth of the design size on both axes (768 / 8 = 96, 1024 / 8 = 128), so
    // ShowAll scales evenly.
    d.setDesignResolution(Size(768, 1024), ResolutionPolicy::ShowAll);
    d.setRenderer(std::make_unique<RecordingRenderer>(Size(96, 128)));
    auto* scene = Scene::create();
    auto* layer = Layer::create();
    scene->addChild(layer);
    ParticleSystem* ps = ParticleSystem::createWithConfig(*config);
    ps->setPosition(384, 512);
    layer->addChild(ps);
    d.runWithScene(scene);
    for (int i = 0; i < 8; ++i) d.mainLoop(1.0 / 60.0);
    if (ps->getParticleCount() > config->maxParticles) __builtin_trap();
    Engine::shutdown();
    return 0;
}
