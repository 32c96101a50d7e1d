#pragma once
// The desktop program's command line.

#include <cstdint>
#include <optional>
#include <string>

#include "hosts/desktop/host_settings.h"

namespace splishmoor {

struct Options {
    bool headless = false;
    bool mute = false;
    bool help = false;
    bool version = false;
    bool verbose = false;          // the game's log lines on standard error too
    // Host settings: given, they change the kept settings (host_settings.h).
    std::optional<bool> fullscreen;    // --fullscreen / --windowed
    std::optional<int> musicVolume;    // --music-volume N, per cent
    std::optional<int> effectsVolume;  // --effects-volume N, per cent
    std::optional<bool> online;        // --online / --offline
    int width = 0, height = 0;     // 0: portrait 768 x 1024 fitted to the screen
    uint64_t seed = 1;
    std::string script;            // --script FILE
    std::string trace;             // --trace FILE
    std::string record;            // --record FILE
    std::string frameTimes;        // --frame-times FILE
    bool recordingRenderer = false;  // --renderer recording: headless, nothing drawn
    bool renderShortcuts = true;     // --render-shortcuts off: every batch blended and filtered
    bool preload = true;             // --preload off: every picture decoded when it is asked for
    std::string assets;            // --assets DIR ("" = the pack beside the program)
    std::string promoUrl;          // --promo-url URL
};

struct ParseResult {
    Options options;
    std::string error;             // non-empty: print it with the usage, exit 2
};

ParseResult parseOptions(int argc, const char* const* argv);
// The settings with those the options name changed.
HostSettings withOptions(HostSettings s, const Options& o);
const char* usageText();
// "splishmoor VERSION" and a line on the licence.
std::string versionText();

}  // namespace splishmoor
