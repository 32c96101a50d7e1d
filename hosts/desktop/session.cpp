/*
 * Runs the game under SDL, from a script or from live window events, with both feeding the same
 * execute(). start() brings up the trace, SDL, the engine, the asset pack, the window, the
 * renderer and the back ends in an order the later steps rely on; the destructor takes them down,
 * also after a failed start. runLive() turns events into Commands, plays at most one a frame and
 * passes each to record() first. The director advances by a fixed kFrameSeconds however late a
 * frame is, so a recording can count time in frames.
 */
#include "hosts/desktop/session.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <filesystem>
#include <map>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/engine.h"
#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/trace.h"
#include "engine/director/director.h"
#include "engine/director/tree_dump.h"
#include "engine/host/host.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/mixer_backend.h"
#include "engine/http/curl_backend.h"
#include "engine/http/http_client.h"
#include "engine/render/scene_pictures.h"
#include "engine/render/sdl_renderer.h"
#include "hosts/desktop/asset_pack.h"
#include "hosts/desktop/host_audio.h"

namespace splishmoor {

void keepLargeAllocationsMapped() {
#if defined(__GLIBC__)
    // Setting the threshold also turns off glibc's habit of raising it as large blocks are freed.
    // Blocks from 256 KiB up keep getting mappings of their own, which go back to the system when
    // freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}
namespace {

namespace fs = std::filesystem;

// SIGTERM or SIGINT in a headless run: the script stops at the next frame,
// with the trace written so far. (A live window leaves the two to SDL, which
// turns them into a quit event.)
volatile std::sig_atomic_t g_stopSignal = 0;

// Storing a flag is about all a signal handler may do; the frame loops look at it through
// stopRequested().
void onStopSignal(int signal) { g_stopSignal = signal; }

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

const char* signalName(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal"; }

// Open-URL on the desktop: web links go to the system browser in a live
// window; everything else (store links, ad requests) is only logged. Headless
// and offline runs open nothing: the trace has the `url` event.
class DesktopHost : public stage::Host {
public:
    DesktopHost(bool live, bool online) : live_(live), online_(online) {}
    void openURL(const std::string& url) override {
        bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
        // Offline is tested first, so that it holds for web links in a live window too.
        if (!online_) {
            stage::log("offline, not opened: %s", url.c_str());
        } else if (web && live_) {
            if (SDL_OpenURL(url.c_str()) != 0) stage::log("cannot open %s: %s", url.c_str(), SDL_GetError());
        } else {
            stage::log("not opened: %s", url.c_str());
        }
    }

private:
    bool live_;
    bool online_;
};

// The video drivers that show nothing: a live window on one of them would
// run unseen.
bool showsNothing(const char* driver) {
    // SDL gives a null name when no video driver is running, and a std::string must not be built
    // from null.
    return driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
}

const char* kNoDisplay =
    "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY names one); "
    "--headless --script FILE plays a session without a window";

}  // namespace

Session::Session(Options options) : options_(std::move(options)) {}

// Belongs before start(), which takes full screen, the volumes and the online switch from here.
// With an empty path, as in a headless run, toggleFullscreen() saves nothing.
void Session::useSettings(HostSettings settings, std::string path) {
    settings_ = settings;
    settingsPath_ = std::move(path);
}

// May run after a start() that stopped half way, hence the tests. The flush writes the idle frames
// after the last command, so the recording is as long as the session. The engine goes before the
// window its renderer was made for, and SDL goes last.
Session::~Session() {
    flushRecordedFrames();
    if (frameTimes_) std::fputs(frameTimes_->finish().c_str(), stderr);
    stage::Engine::shutdown();
    if (window_) SDL_DestroyWindow(window_);
    stage::Trace::close();
    if (sdlStarted_) SDL_Quit();
}

// On false, error holds the message and whatever was set up stays for the destructor. The entry's
// hooks may be empty, so each is tested before it is called.
bool Session::start(GameEntry entry, std::string& error) {
    entry_ = std::move(entry);
    if (!options_.trace.empty() && !stage::Trace::open(options_.trace)) {
        error = "cannot write the trace '" + options_.trace + "'";
        return false;
    }
    if (!options_.record.empty()) {
        recordFile_.reset(std::fopen(options_.record.c_str(), "w"));
        if (!recordFile_) {
            error = "cannot write the recording '" + options_.record + "'";
            return false;
        }
        // The script reader skips this line as a comment: the seed is a note for the reader, and a
        // replay needs it given again with --seed.
        std::fprintf(recordFile_.get(), "# recorded by splishmoor --record (seed %llu)\n",
                     static_cast<unsigned long long>(options_.seed));
    }
    if (!options_.frameTimes.empty()) {
        frameTimes_ = std::make_unique<FrameTimes>();
        if (!frameTimes_->open(options_.frameTimes, error)) return false;
    }

    // Ours before SDL starts, so SDL keeps its own handlers out.
    if (options_.headless) {
        // The flag is global and outlives a session; a signal left from an earlier one would stop
        // this run at its first command.
        g_stopSignal = 0;
        catchStopSignals();
    }
    // A driver named in the environment wins over this choice.
    if (options_.headless && !SDL_getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // With both conversions off, one press does not arrive as a mouse event and a finger event at
    // once, which runLive() would count as two touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the Android back button arrive as the key SDLK_AC_BACK, which runLive() turns into a
    // back command.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A driver picked by the user is accepted even if it shows nothing; what is refused below is
    // SDL falling back to such a driver by itself.
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        bool noDisplay = !options_.headless && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY");
        error = noDisplay ? std::string(kNoDisplay) : std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    // Set only after SDL_Init has succeeded, so the destructor does not quit an SDL that never
    // started.
    sdlStarted_ = true;
    if (!options_.headless && !driverChosen && showsNothing(SDL_GetCurrentVideoDriver())) {
        error = kNoDisplay;
        return false;
    }
    stage::Engine::initLibraries();
    // Seeded before any hook of the game is called, so its random numbers start from the given
    // seed.
    stage::Random::seed(options_.seed);

    PackSearch pack = findAssetPack(packPlacesOfThisProgram(options_.assets));
    if (pack.found.empty()) {
        error = noPackMessage(pack);
        return false;
    }
    // Has to come before setWindowIcon() and the game's hooks, since the icon is looked up through
    // these paths.
    stage::FileUtils::setSearchPaths({pack.found});
    stage::ScenePictures::instance().setPreloading(options_.preload);

    int w = options_.width, h = options_.height;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.headless) {
        // The option parser refuses a size of 0, so a width of 0 means that neither number was
        // given.
        if (w == 0) w = 768, h = 1024;
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        // Shown once its icon and minimum size are set.
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
        if (settings_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (w == 0) {
            // Portrait 768 x 1024, scaled down to fit the screen.
            SDL_Rect usable{0, 0, 768, 1024};
            SDL_GetDisplayUsableBounds(0, &usable);
            // The smallest ratio wins and nothing is enlarged. A usable area of 1366 x 768 gives
            // min(1, 728 / 1024, 1366 / 768) = 0.711, a window of 546 x 728; one of 1920 x 1080
            // stays at 768 x 1024.
            double scale = std::min({1.0, (usable.h - 40) / 1024.0, usable.w / 768.0});
            // Keeps the size positive even if the usable height is below 40: the smallest window
            // asked for is 192 x 256.
            scale = std::max(scale, 0.25);
            w = int(std::lround(768 * scale));
            h = int(std::lround(1024 * scale));
        }
    }
    window_ = SDL_CreateWindow("Splishmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        error = std::string("cannot create the window: ") + SDL_GetError();
        return false;
    }
    std::unique_ptr<stage::Renderer> renderer;
    if (options_.recordingRenderer) {
        // Draws nothing and keeps nothing of what it is given: what a frame
        // costs the engine itself, without the GL.
        auto recording = std::make_unique<stage::RecordingRenderer>(stage::Size(float(w), float(h)));
        recording->keepDraws = false;
        renderer = std::move(recording);
    } else {
        auto sdl = stage::SdlRenderer::create(window_, !options_.headless);
        if (!sdl) {
            error = std::string("no renderer could be created: ") + SDL_GetError();
            return false;
        }
        sdl->setFastPaths(options_.renderShortcuts);
        renderer = std::move(sdl);
    }
    // After the renderer, which may make the window again for OpenGL.
    if (!options_.headless) {
        SDL_SetWindowMinimumSize(window_, kMinimumWindowWidth, kMinimumWindowHeight);
        setWindowIcon();
        SDL_ShowWindow(window_);
    }
    // A plain pointer, taken before ownership moves to the director below. It is good only as long
    // as the director keeps this renderer.
    renderer_ = renderer.get();
    auto& director = stage::Director::instance();
    director.setRenderer(std::move(renderer));
    director.setAnimationInterval(kFrameSeconds);
    // Reads renderer_, so it cannot come earlier; the director then knows its frame size before
    // the game hears of the surface.
    resized();
    stage::Host::install(std::make_unique<DesktopHost>(!options_.headless, settings_.online));
    // Live windows play real sound and speak real HTTP; headless runs keep
    // the recording back ends, so a script always gives the same trace. A
    // headless run that names a cross-promotion endpoint asks it for real
    // (its answer may then come at any frame). Offline, requests go to the
    // recording back end too: traced, never sent.
    if (!options_.headless) {
        // A missing audio device is no reason to stop: the mixer is just not installed. The
        // percentages become factors, so 50 gives 0.5 and 100 leaves the game's own volume as it
        // is.
        if (auto mixer = stage::makeMixerAudioBackend())
            stage::AudioEngine::install(scaleVolumes(std::move(mixer), settings_.musicVolume / 100.f,
                                                     settings_.effectsVolume / 100.f));
        else
            std::fprintf(stderr, "splishmoor: no audio device could be opened; playing without sound\n");
    }
    if (settings_.online && (!options_.headless || !options_.promoUrl.empty()))
        stage::HttpClient::install(stage::makeCurlHttpBackend());
    // Passed on before surfaceCreated(), so the game has the sound switch and the endpoint by the
    // time it gets its surface.
    if (entry_.setting) {
        if (options_.mute) entry_.setting("sound", "off");
        if (!options_.promoUrl.empty()) entry_.setting("promo-url", options_.promoUrl);
    }

    // The size in output pixels, which on a high-density screen is larger than the w x h the
    // window was asked for.
    stage::Size out = renderer_->outputSize();
    if (entry_.surfaceCreated) entry_.surfaceCreated(int(out.width), int(out.height));
    return true;
}

// A missing or unreadable icon is logged and the start goes on. SDL keeps its own copy of the
// picture, so the surface can be freed right away.
void Session::setWindowIcon() {
    std::string path = stage::FileUtils::fullPath(kWindowIcon);
    SDL_Surface* icon = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!icon) {
        stage::log("no window icon: %s", path.empty() ? kWindowIcon : IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

// Acts at once instead of going through the command queue, so the change is not part of a
// recording. settings_ changes only after SDL has switched; a failed switch leaves the kept choice
// alone.
void Session::toggleFullscreen() {
    // The desktop full-screen flag includes this bit, so the test covers both kinds of full
    // screen.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        stage::log("cannot change to %s: %s", full ? "a window" : "full screen", SDL_GetError());
        return;
    }
    settings_.fullscreen = !full;
    std::string error;
    if (!settingsPath_.empty() && !saveSettings(settingsPath_, settings_, error))
        std::fprintf(stderr, "splishmoor: the settings are not kept: %s\n", error.c_str());
}

void Session::resized() {
    auto& director = stage::Director::instance();
    director.setFrameSize(renderer_->outputSize());
}

void Session::frame() {
    auto& director = stage::Director::instance();
    if (director.isAnimating()) {
        director.mainLoop(kFrameSeconds);
        if (frameTimes_) frameTimes_->frame(director);
    }
    // Counted even while the director is not animating, so a pause keeps its length in the
    // recording.
    ++idleFrames_;
}

void Session::queue(const stage::InputEvent& e) { stage::Director::instance().queueInput(e); }

// kind is an InputEvent::Kind passed as an int, and x and y are design points. The event is only
// queued here; the callers in execute() run a frame afterwards.
void Session::touch(int kind, double x, double y, int finger) {
    auto& director = stage::Director::instance();
    // Finger 1 is the engine's touch 0, and so on.
    stage::InputEvent e{static_cast<stage::InputEvent::Kind>(kind), finger - 1,
                        director.convertToUI(stage::Vec2(float(x), float(y)))};
    queue(e);
}

bool Session::screenshot(const std::string& path, std::string& error) {
    fs::path p(path);
    if (p.has_parent_path()) {
        std::error_code ec;
        // A failure is not looked at here, because saving the picture then fails and reports it.
        fs::create_directories(p.parent_path(), ec);
    }
    // Cleared first, so that the text added to the message belongs to this attempt and not to an
    // older SDL error.
    SDL_ClearError();
    if (!renderer_->saveScreenshot(path)) {
        error = "cannot write the screenshot '" + path + "'";
        if (*SDL_GetError()) error += std::string(": ") + SDL_GetError();
        return false;
    }
    return true;
}

// Cases that break get one closing frame, which follows the input they queued; cases that return
// add none. Only a screenshot can give false. args is indexed unchecked: parseScript() and
// runLive() have to supply the right count.
bool Session::execute(const Command& c, std::string& error) {
    using K = stage::InputEvent;
    const auto& a = c.args;
    switch (c.kind) {
        case Command::Wait: {
            // Rounded to the nearest frame: at 1/60 s a frame, 0.5 s is 30 frames and 0.001 s is
            // none.
            long n = std::lround(a[0] / kFrameSeconds);
            for (long i = 0; i < n && !stopRequested(); ++i) frame();
            return true;
        }
        case Command::Frames:
            for (long i = 0; i < long(a[0]) && !stopRequested(); ++i) frame();
            return true;
        case Command::Tap:
            // Press and release are queued together and share the closing frame, so a tap takes
            // one frame.
            touch(K::TouchBegan, a[0], a[1], c.finger);
            touch(K::TouchEnded, a[0], a[1], c.finger);
            break;
        case Command::Down: touch(K::TouchBegan, a[0], a[1], c.finger); break;
        case Command::Move: touch(K::TouchMoved, a[0], a[1], c.finger); break;
        case Command::Up: touch(K::TouchEnded, a[0], a[1], c.finger); break;
        case Command::Drag: {
            touch(K::TouchBegan, a[0], a[1], c.finger);
            // The press gets a frame of its own before the first move. A drag of n steps thus
            // takes n + 2 frames: press, n moves, release.
            frame();
            // At least one step, so a drag of 0 s still moves to its end point and the division
            // below has no zero.
            long n = std::max(1L, std::lround(a[4] / kFrameSeconds));
            for (long i = 1; i <= n && !stopRequested(); ++i) {
                double f = double(i) / double(n);
                // From 100 to 200 in 4 steps x is 125, 150, 175 and 200. The last step takes the
                // end point itself, so rounding cannot leave the finger beside it.
                double x = i == n ? a[2] : a[0] + (a[2] - a[0]) * f;
                double y = i == n ? a[3] : a[1] + (a[3] - a[1]) * f;
                touch(K::TouchMoved, x, y, c.finger);
                frame();
            }
            // Also reached after a stop signal has cut the moves short, so the finger does not
            // stay down.
            touch(K::TouchEnded, a[2], a[3], c.finger);
            break;
        }
        case Command::Back: queue({K::BackKey, 0, {}}); break;
        case Command::Background:
            if (!inBackground_ && entry_.enterBackground) entry_.enterBackground();
            // The game pauses itself and leaves a playing track alone; the
            // host's output stops too, until the window is back.
            if (!inBackground_) pauseAudioOutput(true);
            inBackground_ = true;
            break;
        case Command::Foreground:
            // The reverse order of going away: the output runs again before the game is told to
            // resume. inBackground_ makes a repeated command do nothing but its frame.
            if (inBackground_) pauseAudioOutput(false);
            if (inBackground_ && entry_.enterForeground) entry_.enterForeground();
            inBackground_ = false;
            break;
        case Command::Surface: {
            // Only the SDL renderer has something to make anew; for the recording one the cast
            // gives null. The game is told of a new surface in both cases.
            if (auto* sdl = dynamic_cast<stage::SdlRenderer*>(renderer_)) sdl->recreate();
            stage::Size out = renderer_->outputSize();
            if (entry_.surfaceCreated) entry_.surfaceCreated(int(out.width), int(out.height));
            break;
        }
        case Command::Screenshot:
            return screenshot(c.file, error);
        case Command::Dump:
            stage::traceRunningSceneTree();
            return true;
        case Command::Globals:
            // Without the hook an empty object is written, so the command still leaves its event
            // in the trace.
            stage::Trace::event("globals", entry_.globals ? entry_.globals() : stage::Json::object());
            return true;
    }
    frame();
    return true;
}

// Stays false in a live session, where the handlers that set the flag are not installed.
bool Session::stopRequested() const { return g_stopSignal != 0; }

// Returns 0 when the script is through or the game has ended, 2 when a command or the trace fails,
// and 128 plus the number after a signal, as shells do: 130 for SIGINT, 143 for SIGTERM.
int Session::runScript(const Script& script) {
    auto traceFailed = [&] {
        std::fprintf(stderr, "splishmoor: cannot write the trace '%s': %s\n", options_.trace.c_str(),
                     stage::Trace::writeError().c_str());
        return 2;
    };
    for (const Command& c : script.commands) {
        std::string error;
        if (!execute(c, error)) {
            std::fprintf(stderr, "splishmoor: %s:%d: %s\n", options_.script.c_str(), c.line, error.c_str());
            return 2;
        }
        // Looked at after each command, so a trace that can no longer be written ends the run
        // instead of being played on to the end.
        if (!stage::Trace::writeError().empty()) return traceFailed();
        if (int signal = g_stopSignal) {
            stage::Trace::event("stopped", stage::Json::object().set("signal", signalName(signal)));
            std::fprintf(stderr, "splishmoor: stopped by %s at %s:%d; the trace so far is written\n",
                         signalName(signal), options_.script.c_str(), c.line);
            if (!stage::Trace::close()) return traceFailed();
            return 128 + signal;
        }
        if (stage::Director::instance().hasEnded()) break;
    }
    // Closed here and not left to the destructor, so that a failure of the last write still
    // reaches the exit code.
    if (!stage::Trace::close()) return traceFailed();
    return 0;
}

// --- live window -------------------------------------------------------------

void Session::record(const Command& c) {
    if (!recordFile_) return;
    // The frames since the previous command have to stand before this one in the script.
    flushRecordedFrames();
    std::fprintf(recordFile_.get(), "%s\n", formatCommand(c).c_str());
    // execute() runs one frame for the command, which brings the count to 0; ten idle frames later
    // the next command is preceded by `frames 10`. This holds for commands of exactly one frame,
    // as those from runLive() are.
    idleFrames_ = -1;  // the command's own frame follows
}

void Session::flushRecordedFrames() {
    if (!recordFile_) return;
    // A count of 0 or -1 writes nothing, so two commands in a row have no `frames` line between
    // them.
    if (idleFrames_ > 0) std::fprintf(recordFile_.get(), "frames %ld\n", idleFrames_);
    idleFrames_ = 0;
    std::fflush(recordFile_.get());
}

// Each round empties SDL's event queue into pending, adds the real time passed to behind, and
// plays one fixed frame for each kFrameSeconds owed. Without a command waiting, the frame is an
// idle one.
int Session::runLive() {
    auto& director = stage::Director::instance();
    // Touches waiting for their frame: one is delivered per frame, so a live
    // session is exactly a script of one command a frame, and --record can
    // write it down as such.
    std::vector<Command> pending;
    // Script finger numbers: the mouse is finger 1, a touch finger takes the
    // lowest number free while it is down.
    std::map<SDL_FingerID, int> fingers;
    bool mouseDown = false;
    // With the mouse button down, the first touch finger gets 2, as 1 is taken. 0 means that all
    // the numbers are in use.
    auto freeFinger = [&] {
        for (int f = 1; f <= kMaxFingers; ++f) {
            if (f == 1 && mouseDown) continue;
            if (std::none_of(fingers.begin(), fingers.end(), [&](auto& e) { return e.second == f; })) return f;
        }
        return 0;
    };

    auto toDesign = [&](float px, float py, double& x, double& y) {
        stage::Vec2 p;
        if (!director.convertToGL(stage::Vec2(px, py), p)) return false;
        // Rounded to hundredths before the command is played, not just when it is written, so the
        // live game and a replay of the recording get the same coordinates.
        x = std::round(p.x * 100.0) / 100.0;
        y = std::round(p.y * 100.0) / 100.0;
        return true;
    };
    // Mouse positions come in window units, the renderer counts output pixels. In a window 768
    // wide with 1536 pixels, x = 100 becomes 200. The max keeps a size of 0 out of the division.
    auto windowToPixels = [&](int wx, int wy, float& px, float& py) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        stage::Size out = renderer_->outputSize();
        px = float(wx) * out.width / float(std::max(ww, 1));
        py = float(wy) * out.height / float(std::max(wh, 1));
    };
    // Pause and resume as the window goes away and comes back; repeats of
    // the same change (a minimise reported twice) are one.
    bool away = false;
    auto toBackground = [&](bool goAway) {
        if (goAway == away) return;
        away = goAway;
        pending.push_back(Command{goAway ? Command::Background : Command::Foreground, 0, {}, {}});
    };
    auto push = [&](Command::Kind kind, float px, float py, int finger) {
        double x = 0, y = 0;
        if (!toDesign(px, py, x, y)) return;
        Command c{kind, 0, {x, y}, {}};
        c.finger = finger;
        pending.push_back(c);
    };

    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    double behind = 0;
    bool running = true;
    while (running && !director.hasEnded()) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            switch (ev.type) {
                case SDL_QUIT: running = false; break;
                case SDL_WINDOWEVENT:
                    switch (ev.window.event) {
                        case SDL_WINDOWEVENT_SIZE_CHANGED: resized(); break;
                        case SDL_WINDOWEVENT_MINIMIZED: toBackground(true); break;
                        case SDL_WINDOWEVENT_RESTORED: toBackground(false); break;
                        default: break;
                    }
                    break;
                case SDL_APP_WILLENTERBACKGROUND: toBackground(true); break;
                case SDL_APP_DIDENTERFOREGROUND: toBackground(false); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                case SDL_MOUSEMOTION: {
                    // SDL marks mouse events it made out of touches with this id; the same touch
                    // is handled as a finger event.
                    if (ev.type == SDL_MOUSEMOTION ? ev.motion.which == SDL_TOUCH_MOUSEID
                                                   : ev.button.which == SDL_TOUCH_MOUSEID)
                        break;
                    if (ev.type != SDL_MOUSEMOTION && ev.button.button != SDL_BUTTON_LEFT) break;
                    // A mouse moving without its button down is no touch, and would fill the queue
                    // and the recording.
                    if (ev.type == SDL_MOUSEMOTION && !mouseDown) break;
                    float px, py;
                    int wx = ev.type == SDL_MOUSEMOTION ? ev.motion.x : ev.button.x;
                    int wy = ev.type == SDL_MOUSEMOTION ? ev.motion.y : ev.button.y;
                    windowToPixels(wx, wy, px, py);
                    Command::Kind kind = ev.type == SDL_MOUSEBUTTONDOWN ? Command::Down
                                         : ev.type == SDL_MOUSEBUTTONUP ? Command::Up
                                                                        : Command::Move;
                    if (kind == Command::Down) mouseDown = true;
                    if (kind == Command::Up) mouseDown = false;
                    push(kind, px, py, 1);
                    break;
                }
                case SDL_FINGERDOWN:
                case SDL_FINGERUP:
                case SDL_FINGERMOTION: {
                    stage::Size out = renderer_->outputSize();
                    // SDL gives finger positions as fractions of the window, so they scale
                    // straight to pixels: 0.5 of 1536 is 768.
                    float px = ev.tfinger.x * out.width, py = ev.tfinger.y * out.height;
                    if (ev.type == SDL_FINGERDOWN) {
                        int f = freeFinger();
                        if (f == 0) break;  // more fingers than a script names
                        fingers[ev.tfinger.fingerId] = f;
                    }
                    auto it = fingers.find(ev.tfinger.fingerId);
                    // A finger that got no number at its press is ignored in its moves and its
                    // release as well.
                    if (it == fingers.end()) break;
                    int finger = it->second;
                    // The number was copied out first, since erasing ends the iterator. It is free
                    // for the next finger from here on.
                    if (ev.type == SDL_FINGERUP) fingers.erase(it);
                    Command::Kind kind = ev.type == SDL_FINGERDOWN ? Command::Down
                                         : ev.type == SDL_FINGERUP ? Command::Up
                                                                   : Command::Move;
                    push(kind, px, py, finger);
                    break;
                }
                case SDL_KEYDOWN: {
                    // A held key sends repeats, which would flip full screen back and forth or
                    // queue one back command after another.
                    if (ev.key.repeat) break;
                    SDL_Keycode key = ev.key.keysym.sym;
                    bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
                    if (key == SDLK_F11 || (enter && (ev.key.keysym.mod & KMOD_ALT)))
                        toggleFullscreen();
                    else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
                        pending.push_back(Command{Command::Back, 0, {}, {}});
                    break;
                }
                default: break;
            }
        }

        Uint64 now = SDL_GetPerformanceCounter();
        behind += double(now - last) / freq;
        last = now;
        // Catch up after a late frame, but never by more than a few frames.
        behind = std::min(behind, 5 * kFrameSeconds);
        // A quit event ends the loop before this round's frames, and commands still waiting are
        // not played.
        while (behind >= kFrameSeconds && running) {
            behind -= kFrameSeconds;
            if (!pending.empty()) {
                Command c = pending.front();
                pending.erase(pending.begin());
                // A press and release waiting together are one tap.
                if (c.kind == Command::Down && !pending.empty() && pending.front().kind == Command::Up &&
                    pending.front().finger == c.finger && pending.front().args == c.args) {
                    // Merged only when the release comes directly after the press, from the same
                    // finger at the same rounded point; a move in between keeps the two in
                    // separate frames.
                    pending.erase(pending.begin());
                    c.kind = Command::Tap;
                }
                // Before execute(), because record() writes out the idle frames so far and sets
                // the counter that the command's frame then raises.
                record(c);
                std::string error;
                // error is not read: the commands made in this function are touches, back and the
                // background pair, none of which can fail.
                execute(c, error);
            } else {
                frame();
            }
            if (director.hasEnded()) running = false;
        }
        double wait = kFrameSeconds - behind;
        // Sleeps a millisecond less than is left, as a delay may run over: 16.7 ms left gives a
        // sleep of 15. With 2 ms or less it polls on without sleeping.
        if (wait > 0.002) SDL_Delay(Uint32(wait * 1000.0 - 1.0));
    }
    return 0;
}

}  // namespace splishmoor
