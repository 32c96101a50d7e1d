#pragma once
// One run of the game in this process: SDL, the window (hidden and on the
// offscreen video driver when headless), the renderer, the trace, and the
// game clock of exact 1/60 s frames. A headless run plays a script; a live
// run paces the same frames to real time and takes mouse, touch and keys.

#include <memory>
#include <string>
#include <vector>

#include "game/app/game_entry.h"
#include "hosts/desktop/frame_times.h"
#include "hosts/desktop/host_settings.h"
#include "hosts/desktop/options.h"
#include "hosts/desktop/script.h"

struct SDL_Window;

namespace stage {
class Renderer;
struct InputEvent;
}

namespace splishmoor {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A live window is never made smaller than this (a quarter of the canvas).
constexpr int kMinimumWindowWidth = 192;
constexpr int kMinimumWindowHeight = 256;
// The window's icon, from the asset pack.
inline constexpr const char* kWindowIcon = "splishmoor-icon.png";

// Keeps a picture's pixels (up to 3 MiB for a background) going back to the
// system when its scene is left: glibc would otherwise raise its mmap
// threshold past that size at the first such free and keep every later
// picture in a heap that does not shrink. Once, at the start of a process
// that plays the game.
void keepLargeAllocationsMapped();

class Session {
public:
    explicit Session(Options options);
    ~Session();

    // The host settings in force (before start); `path` is where a change
    // made in the window (F11) is kept ("" keeps nothing).
    void useSettings(HostSettings settings, std::string path);

    // Starts SDL, the window, the renderer and the game. On failure returns
    // false with a message in `error`.
    bool start(GameEntry entry, std::string& error);
    // Plays a script; returns the exit status: 0; 2 for a failed command or
    // a trace that could not be written; 128 + the signal when SIGTERM or
    // SIGINT stopped it (the trace so far is written and closed).
    int runScript(const Script& script);
    // A headless run was sent SIGTERM or SIGINT.
    bool stopRequested() const;
    // The live window until the game ends or the window closes.
    int runLive();

    // One frame of game time (nothing while the game is in the background
    // with its animation stopped).
    void frame();
    // One command of a script: delivered, then one frame runs (wait and
    // frames run their frames). Returns false with a message on failure.
    bool execute(const Command& c, std::string& error);

private:
    void touch(int kind, double x, double y, int finger);
    void queue(const stage::InputEvent& e);
    bool screenshot(const std::string& path, std::string& error);
    void resized();
    void setWindowIcon();
    void toggleFullscreen();
    void record(const Command& c);
    void flushRecordedFrames();

    Options options_;
    GameEntry entry_;
    SDL_Window* window_ = nullptr;
    stage::Renderer* renderer_ = nullptr;      // owned by the director
    bool inBackground_ = false;
    bool sdlStarted_ = false;
    HostSettings settings_;
    std::string settingsPath_;
    // --record: frames run since the last recorded command.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> recordFile_{nullptr, &std::fclose};
    long idleFrames_ = 0;
    std::unique_ptr<FrameTimes> frameTimes_;  // --frame-times
};

}  // namespace splishmoor
