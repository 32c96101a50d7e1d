#pragma once
// What a host needs from the game: the entry points a phone's host calls
// (surface created, pause, resume) and the game's globals for the trace.
// The desktop program and the tests reach the game only through this.

#include <functional>
#include <string>

#include "engine/base/trace.h"

namespace splishmoor {

struct GameEntry {
    // The graphics surface exists: the first call launches the game; a later
    // call means the surface was made again (lost graphics context).
    std::function<void(int width, int height)> surfaceCreated;
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
    // The game's global variables, one field each (empty object if none).
    std::function<stage::Json()> globals;
    // Settings of the host's command line, before the first surface:
    // "sound" = "off" starts with the sound switch off; "promo-url" = URL
    // replaces the cross-promotion endpoint.
    std::function<void(const std::string& key, const std::string& value)> setting;
};

// Provided by the game library (game/app).
GameEntry makeGameEntry();
// Every global variable, one field each.
stage::Json globalsAsJson();

}  // namespace splishmoor
