// The desktop program: the game in a window, or a session script headless.
#include <cstdio>

#include "engine/base/log.h"
#include "game/app/game_entry.h"
#include "hosts/desktop/host_settings.h"
#include "hosts/desktop/options.h"
#include "hosts/desktop/script.h"
#include "hosts/desktop/session.h"

int main(int argc, char** argv) {
    using namespace splishmoor;
    keepLargeAllocationsMapped();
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
    if (o.version) {
        std::fputs(versionText().c_str(), stdout);
        return 0;
    }
    // The game's log goes into the trace; on standard error only when asked.
    stage::setLogQuiet(!o.verbose);
    Script script;
    if (o.headless) {
        script = loadScript(o.script);
        if (!script.error.empty()) {
            std::fprintf(stderr, "splishmoor: %s\n", script.error.c_str());
            return 2;
        }
    }
    // A live window keeps the host's settings; the options change them. A
    // headless run reads and keeps none, so a script plays the same anywhere.
    HostSettings kept;
    std::string path;
    if (!o.headless) {
        path = settingsPath();
        LoadedSettings loaded = loadSettings(path);
        for (const std::string& w : loaded.warnings) std::fprintf(stderr, "splishmoor: %s\n", w.c_str());
        kept = loaded.settings;
    }
    HostSettings settings = withOptions(kept, o);
    if (!o.headless && !(settings == kept)) {
        std::string error;
        if (!saveSettings(path, settings, error))
            std::fprintf(stderr, "splishmoor: the settings are not kept: %s\n", error.c_str());
    }
    Session session(o);
    session.useSettings(settings, path);
    std::string error;
    if (!session.start(makeGameEntry(), error)) {
        std::fprintf(stderr, "splishmoor: %s\n", error.c_str());
        return 1;
    }
    return o.headless ? session.runScript(script) : session.runLive();
}
