#pragma once
// The desktop program's own settings, kept between runs in the user's
// config folder ($XDG_CONFIG_HOME/splishmoor/settings.conf, by default
// ~/.config/splishmoor/settings.conf). They belong to the host: the game's
// state (the sound switch, the chosen character, the wardrobe) is never
// saved.
//
// The file is `key = value` lines; `#` starts a comment:
//
//     fullscreen = no          # yes or no
//     music-volume = 100       # 0 to 100, scales the game's own volume
//     effects-volume = 100
//     online = yes             # no: no request is sent, no link is opened

#include <optional>
#include <string>
#include <vector>

namespace splishmoor {

struct HostSettings {
    bool fullscreen = false;
    int musicVolume = 100;     // per cent
    int effectsVolume = 100;   // per cent
    bool online = true;
    bool operator==(const HostSettings&) const = default;
};

// Where the settings live: $XDG_CONFIG_HOME/splishmoor/settings.conf, or
// $HOME/.config/splishmoor/settings.conf when XDG_CONFIG_HOME is unset or not
// absolute. Empty when neither names a folder.
std::string settingsPath();

struct LoadedSettings {
    HostSettings settings;
    // One line each for what was ignored ("FILE:LINE: ..."); the rest of the
    // file still counts.
    std::vector<std::string> warnings;
};

// Reads the file at `path`; a missing file gives the defaults, silently.
LoadedSettings loadSettings(const std::string& path);
LoadedSettings parseSettings(const std::string& text, const std::string& name);
std::string formatSettings(const HostSettings& s);
// Writes the settings (the folder is made); the old file is replaced whole
// only once the new one is written. False with a message on failure.
bool saveSettings(const std::string& path, const HostSettings& s, std::string& error);

}  // namespace splishmoor
