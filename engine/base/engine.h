#pragma once
// Engine-wide start and teardown. Every singleton of the engine (director,
// texture and sprite-frame caches, audio, HTTP, fonts) is torn down by
// shutdown() and built afresh on next use, so each test starts clean.

#include <cstdint>
#include <functional>
#include <string>

namespace stage {

class Engine {
public:
    // SDL's subsystems that need no window (image decoding, fonts).
    static bool initLibraries();
    static void shutdown();
    // Extra teardown steps registered by services (fonts, audio, HTTP).
    static void addShutdownHook(std::function<void()> hook);
};

}  // namespace stage
