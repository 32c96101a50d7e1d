#pragma once
// The desktop program's command line.

#include <cstdint>
#include <optional>
#include <string>

namespace splishmoor {

struct Options {
    bool headless = false;
    bool fullscreen = false;
    bool mute = false;
    bool help = false;
    int width = 0, height = 0;     // 0: portrait 768 x 1024 fitted to the screen
    uint64_t seed = 1;
    std::string script;            // --script FILE
    std::string trace;             // --trace FILE
    std::string record;            // --record FILE
    std::string assets;            // --assets DIR ("" = the pack beside the program)
    std::string promoUrl;          // --promo-url URL
};

struct ParseResult {
    Options options;
    std::string error;             // non-empty: print it with the usage, exit 2
};

ParseResult parseOptions(int argc, const char* const* argv);
const char* usageText();

}  // namespace splishmoor
