/*
 * Turns the command line into an Options value or one error message, and lays the host settings
 * given there over the kept ones. parseOptions() walks the arguments once from left to right, so a
 * repeated option takes its last value, and it tests combinations only after the walk, when the
 * order no longer matters. The number parsers accept a word only if all of it is used up.
 * withOptions() comes afterwards, once the caller has the kept settings in hand.
 */
#include "hosts/desktop/options.h"

#include <charconv>
#include <cstring>
#include <filesystem>

namespace splishmoor {
namespace {

// Splits at the first 'x', and a number has to fill each side completely: "800x600" gives 800 and
// 600, while "800x600x2", "800 x600" and "x600" are refused. w and h may already be changed when
// it returns false.
bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    const char* b = s.data();
    auto r1 = std::from_chars(b, b + x, w);
    auto r2 = std::from_chars(b + x + 1, b + s.size(), h);
    // Zero is refused because a width of 0 tells the session that no size was given.
    return r1.ec == std::errc() && r1.ptr == b + x && r2.ec == std::errc() &&
           r2.ptr == b + s.size() && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

// from_chars takes no leading space and no plus sign, so " 50", "+50" and "50%" fail; "-1" does
// parse and is then turned away by the range.
bool parsePercent(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 0 && out <= 100;
}

// With position 0, rfind can match only at the start, which makes this a prefix test. Capitals in
// the scheme do not match.
bool isWebUrl(const std::string& u) {
    return u.rfind("http://", 0) == 0 || u.rfind("https://", 0) == 0;
}

}  // namespace

std::string versionText() {
    return std::string("splishmoor ") + SPLISHMOOR_VERSION +
           "\nA pet-care game for small children. Free software under the MIT licence;\n"
           "its fonts are under their own licences, shipped with the asset pack.\n";
}

const char* usageText() {
    return "usage: splishmoor [options]\n"
           "  --size WxH         window size in pixels (default: 768x1024 fitted to the screen)\n"
           "  --mute             start with the sound switched off\n"
           "  --assets DIR       the asset pack (default: the installed one)\n"
           "  --promo-url URL    the cross-promotion endpoint (http or https)\n"
           "  --seed N           seed of the random generator (default 1)\n"
           "  --trace FILE       write the session trace (JSON Lines)\n"
           "  --record FILE      write the session as a script for --headless --script\n"
           "  --frame-times FILE write each frame's times; a summary per scene at exit\n"
           "  --renderer recording  headless: draw nothing (the engine's own cost of a frame)\n"
           "  --render-shortcuts off  blend and filter every batch as asked (same pictures, more work)\n"
           "  --preload off      decode each picture when it is asked for, not ahead (the same session, slower scene changes)\n"
           "  --headless         run without a window; needs --script\n"
           "  --script FILE      the session script to run headless\n"
           "  --verbose          the game's log lines on standard error too\n"
           "  --version          the version, then exit\n"
           "  --help             this text\n"
           "settings of the window, kept for the next runs too (in\n"
           "$XDG_CONFIG_HOME/splishmoor/settings.conf; headless runs neither read nor keep them):\n"
           "  --fullscreen, --windowed    full screen or a window (F11 or Alt+Enter in the window)\n"
           "  --music-volume N            music at N per cent (0 to 100)\n"
           "  --effects-volume N          sound effects at N per cent (0 to 100)\n"
           "  --offline, --online         whether the game may send requests and open links\n";
}

// An optional that holds false or 0 still counts as given, so --windowed undoes a kept full screen
// and --music-volume 0 is not mistaken for "no change". s is a copy, which lets the caller compare
// the result with the kept settings and save only on a difference.
HostSettings withOptions(HostSettings s, const Options& o) {
    if (o.fullscreen) s.fullscreen = *o.fullscreen;
    if (o.musicVolume) s.musicVolume = *o.musicVolume;
    if (o.effectsVolume) s.effectsVolume = *o.effectsVolume;
    if (o.online) s.online = *o.online;
    return s;
}

ParseResult parseOptions(int argc, const char* const* argv) {
    ParseResult r;
    Options& o = r.options;
    // The options parsed up to the error are returned along with it; callers have to look at error
    // before they use them.
    auto fail = [&](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // The word is taken whatever it looks like: `--trace --mute` names a trace file "--mute".
        // At the end of the list it returns false and leaves out alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--fullscreen" || a == "--windowed") {
            o.fullscreen = a == "--fullscreen";
        } else if (a == "--offline" || a == "--online") {
            o.online = a == "--online";
        } else if (a == "--music-volume" || a == "--effects-volume") {
            int n = 0;
            if (!value(v)) return fail(a + " needs a number from 0 to 100");
            if (!parsePercent(v, n)) return fail(a + ": '" + v + "' is not a number from 0 to 100");
            (a == "--music-volume" ? o.musicVolume : o.effectsVolume) = n;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--size") {
            if (!value(v)) return fail("--size needs a value WxH");
            if (!parseSize(v, o.width, o.height)) return fail("--size: '" + v + "' is not WxH");
        } else if (a == "--seed") {
            if (!value(v)) return fail("--seed needs a number");
            // The seed is unsigned, so a minus sign is refused, and a number beyond 64 bits ends
            // in the same error through res.ec.
            auto res = std::from_chars(v.data(), v.data() + v.size(), o.seed);
            if (res.ec != std::errc() || res.ptr != v.data() + v.size())
                return fail("--seed: '" + v + "' is not a number");
        } else if (a == "--script") {
            if (!value(o.script)) return fail("--script needs a file");
        } else if (a == "--trace") {
            if (!value(o.trace)) return fail("--trace needs a file");
        } else if (a == "--record") {
            if (!value(o.record)) return fail("--record needs a file");
        } else if (a == "--frame-times") {
            if (!value(o.frameTimes)) return fail("--frame-times needs a file");
        } else if (a == "--render-shortcuts") {
            if (!value(v) || (v != "on" && v != "off")) return fail("--render-shortcuts takes on or off");
            o.renderShortcuts = v == "on";
        } else if (a == "--preload") {
            if (!value(v) || (v != "on" && v != "off")) return fail("--preload takes on or off");
            o.preload = v == "on";
        } else if (a == "--renderer") {
            if (!value(v)) return fail("--renderer needs gl or recording");
            if (v != "gl" && v != "recording") return fail("--renderer: '" + v + "' is neither gl nor recording");
            o.recordingRenderer = v == "recording";
        } else if (a == "--assets") {
            if (!value(o.assets)) return fail("--assets needs a directory");
            if (!std::filesystem::is_directory(o.assets))
                return fail("--assets: '" + o.assets + "' is not a directory");
        } else if (a == "--promo-url") {
            if (!value(o.promoUrl)) return fail("--promo-url needs a URL");
            if (!isWebUrl(o.promoUrl)) return fail("--promo-url: only http and https URLs");
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    // Help and version skip the combination checks, so `--headless --help` prints the help instead
    // of asking for a script. An unknown option anywhere on the line has already returned its
    // error by now.
    if (o.help || o.version) return r;
    if (o.headless && o.script.empty()) return fail("--headless needs --script FILE");
    if (!o.script.empty() && !o.headless) return fail("--script runs headless: add --headless");
    if (o.headless && !o.record.empty()) return fail("--record records a live session, not a headless one");
    // Either word is an error here, even --windowed, which holds false: the test is whether the
    // optional is set, and its value only picks the word for the message.
    if (o.headless && o.fullscreen)
        return fail(std::string(*o.fullscreen ? "--fullscreen" : "--windowed") + " has no meaning with --headless");
    return r;
}

}  // namespace splishmoor
