#include "hosts/desktop/options.h"

#include <charconv>
#include <cstring>
#include <filesystem>

namespace splishmoor {
namespace {

bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    const char* b = s.data();
    auto r1 = std::from_chars(b, b + x, w);
    auto r2 = std::from_chars(b + x + 1, b + s.size(), h);
    return r1.ec == std::errc() && r1.ptr == b + x && r2.ec == std::errc() &&
           r2.ptr == b + s.size() && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

bool isWebUrl(const std::string& u) {
    return u.rfind("http://", 0) == 0 || u.rfind("https://", 0) == 0;
}

}  // namespace

const char* usageText() {
    return "usage: splishmoor [options]\n"
           "  --size WxH         window size in pixels (default: 768x1024 fitted to the screen)\n"
           "  --fullscreen       start full screen\n"
           "  --mute             start with the sound switched off\n"
           "  --assets DIR       the asset pack (default: the one beside the program)\n"
           "  --promo-url URL    the cross-promotion endpoint (http or https)\n"
           "  --seed N           seed of the random generator (default 1)\n"
           "  --trace FILE       write the session trace (JSON Lines)\n"
           "  --record FILE      write the session as a script for --headless --script\n"
           "  --headless         run without a window; needs --script\n"
           "  --script FILE      the session script to run headless\n"
           "  --help             this text\n";
}

ParseResult parseOptions(int argc, const char* const* argv) {
    ParseResult r;
    Options& o = r.options;
    auto fail = [&](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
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
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--size") {
            if (!value(v)) return fail("--size needs a value WxH");
            if (!parseSize(v, o.width, o.height)) return fail("--size: '" + v + "' is not WxH");
        } else if (a == "--seed") {
            if (!value(v)) return fail("--seed needs a number");
            auto res = std::from_chars(v.data(), v.data() + v.size(), o.seed);
            if (res.ec != std::errc() || res.ptr != v.data() + v.size())
                return fail("--seed: '" + v + "' is not a number");
        } else if (a == "--script") {
            if (!value(o.script)) return fail("--script needs a file");
        } else if (a == "--trace") {
            if (!value(o.trace)) return fail("--trace needs a file");
        } else if (a == "--record") {
            if (!value(o.record)) return fail("--record needs a file");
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
    if (o.help) return r;
    if (o.headless && o.script.empty()) return fail("--headless needs --script FILE");
    if (!o.script.empty() && !o.headless) return fail("--script runs headless: add --headless");
    if (o.headless && !o.record.empty()) return fail("--record records a live session, not a headless one");
    if (o.headless && o.fullscreen) return fail("--fullscreen has no meaning with --headless");
    return r;
}

}  // namespace splishmoor
