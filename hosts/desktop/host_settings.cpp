/*
 * Reads and writes the host's small text file of settings. settingsPath() picks the place,
 * loadSettings() reads the file and passes its text to parseSettings(), and saveSettings() writes
 * what formatSettings() produces. Reading never fails outright: whatever cannot be used becomes a
 * warning and the setting keeps its value. Writing reports failure through its result and a
 * message. An empty path means there is no place for settings, which loads as defaults but is an
 * error when saving.
 */
#include "hosts/desktop/host_settings.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace splishmoor {
namespace {

namespace fs = std::filesystem;

// The '\r' lets a file with Windows line endings parse, since getline leaves that character on the
// line.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::optional<bool> parseYesNo(const std::string& v) {
    if (v == "yes" || v == "true" || v == "on" || v == "1") return true;
    if (v == "no" || v == "false" || v == "off" || v == "0") return false;
    return std::nullopt;
}

std::optional<int> parsePercent(const std::string& v) {
    int n = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole text must be the number: "50" passes, while "50%" stops before the end. Empty text
    // and a number too large for an int come back as an error from from_chars.
    if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 0 || n > 100) return std::nullopt;
    return n;
}

}  // namespace

std::string settingsPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    fs::path base;
    // A relative XDG_CONFIG_HOME is ignored, as if unset, so the place does not depend on the
    // folder the program is started from.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) return {};
        base = fs::path(home) / ".config";
    }
    return (base / "splishmoor" / "settings.conf").string();
}

LoadedSettings parseSettings(const std::string& text, const std::string& name) {
    LoadedSettings out;
    HostSettings& s = out.settings;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto warn = [&](const std::string& what) {
        out.warnings.push_back(name + ":" + std::to_string(lineNo) + ": " + what);
    };
    // Lines apply in order, so a key given twice ends with its last valid value; an invalid one
    // later on leaves the earlier value standing.
    while (std::getline(in, raw)) {
        ++lineNo;
        // A '#' starts a comment anywhere in the line, so a value cannot contain one: "online = no
        // # for now" gives "no".
        std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            warn("not a 'key = value' line, ignored");
            continue;
        }
        std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
        if (key == "fullscreen" || key == "online") {
            auto b = parseYesNo(value);
            if (!b) {
                warn(key + " is yes or no, not '" + value + "'; ignored");
                continue;
            }
            (key == "fullscreen" ? s.fullscreen : s.online) = *b;
        } else if (key == "music-volume" || key == "effects-volume") {
            auto p = parsePercent(value);
            if (!p) {
                warn(key + " is 0 to 100, not '" + value + "'; ignored");
                continue;
            }
            (key == "music-volume" ? s.musicVolume : s.effectsVolume) = *p;
        } else {
            warn("unknown setting '" + key + "', ignored");
        }
    }
    return out;
}

LoadedSettings loadSettings(const std::string& path) {
    if (path.empty()) return {};
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        LoadedSettings none;
        std::error_code ec;
        // A file that does not exist is the normal first run and gives no warning; only one that
        // exists but does not open does.
        if (fs::exists(path, ec)) none.warnings.push_back(path + ": cannot be read; using the defaults");
        return none;
    }
    std::stringstream text;
    text << f.rdbuf();
    return parseSettings(text.str(), path);
}

// The words and ranges written here must stay ones that parseSettings() accepts, or a saved file
// would warn on the next start.
std::string formatSettings(const HostSettings& s) {
    auto yn = [](bool b) { return b ? "yes" : "no"; };
    std::ostringstream o;
    o << "# Splishmoor's own settings; the game itself keeps nothing between runs.\n"
      << "# Changed by the program's options (see splishmoor --help).\n"
      << "fullscreen = " << yn(s.fullscreen) << "\n"
      << "music-volume = " << s.musicVolume << "\n"
      << "effects-volume = " << s.effectsVolume << "\n"
      << "online = " << yn(s.online) << "\n";
    return o.str();
}

// The file is written whole from the settings, so comments and unknown keys added by hand are lost
// on saving.
bool saveSettings(const std::string& path, const HostSettings& s, std::string& error) {
    if (path.empty()) {
        error = "no config folder (neither XDG_CONFIG_HOME nor HOME is set)";
        return false;
    }
    fs::path p(path);
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    if (ec) {
        error = "cannot make " + p.parent_path().string() + ": " + ec.message();
        return false;
    }
    // The new text goes to a file in the same folder, since a rename replaces the old file in one
    // step only within one file system. A failed write thus leaves the old settings intact. The
    // process id keeps two running copies from sharing a temporary file.
    fs::path tmp = p;
    tmp += ".new-" + std::to_string(::getpid());
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << formatSettings(s);
        // Flushing here brings out a full disk, and a failed open shows here too, before the old
        // file is replaced.
        if (!f.flush()) {
            f.close();
            fs::remove(tmp, ec);
            error = "cannot write " + tmp.string();
            return false;
        }
    }
    fs::rename(tmp, p, ec);
    if (ec) {
        fs::remove(tmp, ec);
        error = "cannot replace " + path + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace splishmoor
