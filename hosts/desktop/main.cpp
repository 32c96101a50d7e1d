// The desktop program: the game in a window, or a session script headless.
#include <cstdio>

#include "game/app/game_entry.h"
#include "hosts/desktop/options.h"
#include "hosts/desktop/script.h"
#include "hosts/desktop/session.h"

int main(int argc, char** argv) {
    using namespace splishmoor;
    ParseResult parsed = parseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "splishmoor: %s\n%s", parsed.error.c_str(), usageText());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    Script script;
    if (o.headless) {
        script = loadScript(o.script);
        if (!script.error.empty()) {
            std::fprintf(stderr, "splishmoor: %s\n", script.error.c_str());
            return 2;
        }
    }
    Session session(o);
    std::string error;
    if (!session.start(makeGameEntry(), error)) {
        std::fprintf(stderr, "splishmoor: %s\n", error.c_str());
        return 1;
    }
    return o.headless ? session.runScript(script) : session.runLive();
}
