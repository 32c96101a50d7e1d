// splishmoor-monkey: the game played by a seeded random child, headless.
//
//   splishmoor-monkey [--events N] [--seed S] [--size WxH] [--out DIR]
//   splishmoor-monkey --soak CHANGES [--seed S] [--size WxH]
//
// The monkey runs N events in a child process: taps on the live buttons and
// drags from the grabbable nodes of the running scene (read from its tree,
// never from fixed coordinates), taps anywhere, sets of several fingers,
// holds, touches during transitions, waits, the back key (not on the title,
// where it ends the game), background and foreground, and new graphics
// surfaces. On the title and the selection screens it mostly taps its way
// in; in an activity it plays and only seldom takes a way out, so most of
// the events land in the activity scenes. Each event is written down as a script line before it runs. A
// child that crashes, trips a sanitizer, leaks or stops making progress is
// a failure: the script is shrunk by deleting lines, replaying each
// candidate with the splishmoor program, and the seed and the smallest
// script that still fails the same way are printed.
//
// The soak walks every scene of both characters by the chrome's buttons,
// CHANGES scene changes in one process, and samples live objects, textures,
// timers, running actions, effects and resident memory each time it is
// back on the title screen; any that grows is a failure.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/director/director.h"
#include "engine/render/image_preloader.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "game/app/game_entry.h"
#include "hosts/desktop/script.h"
#include "hosts/desktop/session.h"
#include "tools/monkey/targets.h"

namespace fs = std::filesystem;
using splishmoor::Command;

namespace {

struct Args {
    long events = 10000;
    unsigned long long seed = 1;
    int width = 192, height = 256;
    std::string out = "monkey-out";
    long soak = 0;
    bool child = false;
    int shrinkBudget = 300;  // replays at most
};

const char* kUsage =
    "usage: splishmoor-monkey [--events N] [--seed S] [--size WxH] [--out DIR] [--shrink-budget N]\n"
    "       splishmoor-monkey --soak CHANGES [--seed S] [--size WxH]\n";

bool parseArgs(int argc, char** argv, Args& a, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (k == "--child") {
            a.child = true;
        } else if ((k == "--events" || k == "--seed" || k == "--size" || k == "--out" || k == "--soak" ||
                    k == "--shrink-budget") && (v = value())) {
            try {
                if (k == "--events") a.events = std::stol(v);
                if (k == "--seed") a.seed = std::stoull(v);
                if (k == "--soak") a.soak = std::stol(v);
                if (k == "--shrink-budget") a.shrinkBudget = std::stoi(v);
                if (k == "--out") a.out = v;
                if (k == "--size" && std::sscanf(v, "%dx%d", &a.width, &a.height) != 2) throw 0;
            } catch (...) {
                error = k + ": '" + v + "' is not a value";
                return false;
            }
        } else {
            error = "unknown or incomplete option '" + k + "'";
            return false;
        }
    }
    if (a.events <= 0 || a.width <= 0 || a.height <= 0 || a.soak < 0) {
        error = "counts and sizes must be positive";
        return false;
    }
    return true;
}

splishmoor::Options sessionOptions(const Args& a) {
    splishmoor::Options o;
    o.headless = true;
    o.width = a.width;
    o.height = a.height;
    o.seed = a.seed;
    o.assets = SPLISHMOOR_ASSET_DIR;
    o.script = "monkey";
    return o;
}

// --- the child: events ---------------------------------------------------------------

// A point of a script line: design points to a hundredth.
struct Point {
    double x, y;
};

// The gestures of the mix, and their weights per thousand: one table for
// the screens before the activities (the title, the two selections), where
// a child mostly taps its way in, and one for the activity scenes, where it
// plays and only now and then takes a way out (a chrome button that leaves,
// the back key), so most events land inside the activities. The buttons
// that leave (in an activity next, previous, home and menu; on a selection
// screen its back button) are tapped by their own share only: other
// gestures aimed anywhere stay off them.
enum class Gesture { Button, Leave, Drag, TapAnywhere, Fingers, Hold, Wait, Back, Pause, Surface };

struct Weight {
    Gesture gesture;
    int screen, activity;
};

constexpr Weight kMix[] = {
    {Gesture::Button, 680, 380},      // a tap on a live button that does not leave
    {Gesture::Leave, 30, 4},          // a tap on one that leaves
    {Gesture::Drag, 90, 244},         // from a grabbable node to another or anywhere
    {Gesture::TapAnywhere, 50, 80},   // up to 60 points beyond the canvas
    {Gesture::Fingers, 30, 80},       // two to four fingers
    {Gesture::Hold, 20, 30},
    {Gesture::Wait, 40, 140},
    {Gesture::Back, 10, 2},           // not on the title, where it ends the game
    {Gesture::Pause, 40, 30},         // background, sometimes a wait, foreground
    {Gesture::Surface, 10, 10},       // a new graphics surface (lost context)
};

constexpr bool sumsToAThousand(bool activity) {
    int sum = 0;
    for (const Weight& w : kMix) sum += activity ? w.activity : w.screen;
    return sum == 1000;
}
static_assert(sumsToAThousand(false) && sumsToAThousand(true));

class Monkey {
public:
    explicit Monkey(unsigned long long seed) : rng_(seed) {}

    // The next gesture as script commands, for the scene as it is now.
    std::vector<Command> next() {
        monkey::Targets t = monkey::liveTargets();
        // The back key on the title ends the game, and with it the run.
        bool onTitle = monkey::runningSceneName() == "MainScreen" || monkey::inputSceneName() == "MainScreen";
        std::vector<Command> out;
        Gesture g = roll(t.activity);
        if (g == Gesture::Button && t.buttons.empty()) g = Gesture::TapAnywhere;
        if (g == Gesture::Leave && t.leaving.empty()) g = Gesture::Wait;
        if (g == Gesture::Drag && t.grabbable.empty()) g = Gesture::TapAnywhere;
        if (g == Gesture::Back && onTitle) g = Gesture::Wait;
        switch (g) {
            case Gesture::Button:
                out.push_back(touch(Command::Tap, 1, within(t.buttons[pick(t.buttons.size())])));
                break;
            case Gesture::Leave:
                out.push_back(touch(Command::Tap, 1, within(t.leaving[pick(t.leaving.size())])));
                break;
            case Gesture::Drag: {
                Point from = within(t.grabbable[pick(t.grabbable.size())]);
                Point to = pick(2) ? within(t.grabbable[pick(t.grabbable.size())]) : anywhere(t);
                Command d = touch(Command::Drag, 1, from);
                d.args = {from.x, from.y, to.x, to.y, 0.05 + 0.05 * double(pick(16))};
                out.push_back(d);
                break;
            }
            case Gesture::TapAnywhere: out.push_back(touch(Command::Tap, 1, anywhere(t, true))); break;
            case Gesture::Fingers: fingers(t, out); break;
            case Gesture::Hold: {
                Point p = t.grabbable.empty() ? anywhere(t) : within(t.grabbable[pick(t.grabbable.size())]);
                out.push_back(touch(Command::Down, 1, p));
                out.push_back(wait(0.2 + 0.1 * double(pick(10))));
                out.push_back(touch(Command::Up, 1, p));
                break;
            }
            case Gesture::Wait: out.push_back(wait(0.05 * double(1 + pick(40)))); break;
            case Gesture::Back: out.push_back(plain(Command::Back)); break;
            case Gesture::Pause:
                out.push_back(plain(Command::Background));
                if (pick(2)) out.push_back(wait(0.05 * double(1 + pick(10))));
                out.push_back(plain(Command::Foreground));
                break;
            case Gesture::Surface: out.push_back(plain(Command::Surface)); break;
        }
        return out;
    }

private:
    Gesture roll(bool activity) {
        int r = int(pick(1000));
        for (const Weight& w : kMix) {
            r -= activity ? w.activity : w.screen;
            if (r < 0) return w.gesture;
        }
        return Gesture::Wait;
    }
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    static double tidy(double v) { return std::round(v * 100) / 100; }
    Point within(const monkey::Target& t) {
        return {tidy(uniform(t.box.minX(), t.box.maxX())), tidy(uniform(t.box.minY(), t.box.maxY()))};
    }
    // A point of the canvas (or up to 60 points beyond it) off the buttons
    // that leave, if a few tries find one.
    Point anywhere(const monkey::Targets& t, bool beyond = false) {
        double m = beyond ? 60 : 0;
        Point p{};
        for (int attempt = 0; attempt < 8; ++attempt) {
            p = {tidy(uniform(-m, 768 + m)), tidy(uniform(-m, 1024 + m))};
            auto hit = [&](const monkey::Target& l) { return l.box.containsPoint({float(p.x), float(p.y)}); };
            if (std::none_of(t.leaving.begin(), t.leaving.end(), hit)) break;
        }
        return p;
    }
    static Command plain(Command::Kind k) { return Command{k, 0, {}, {}}; }
    static Command wait(double s) { return Command{Command::Wait, 0, {tidy(s)}, {}}; }
    static Command touch(Command::Kind k, int finger, Point p) {
        Command c{k, 0, {p.x, p.y}, {}};
        c.finger = finger;
        return c;
    }
    // Two to four fingers: down one after another on what is there, a few
    // moves, up in another order.
    void fingers(const monkey::Targets& t, std::vector<Command>& out) {
        int n = 2 + int(pick(3));
        std::vector<Point> at;
        for (int f = 1; f <= n; ++f) {
            const auto& pool = pick(2) && !t.buttons.empty() ? t.buttons : t.grabbable;
            at.push_back(pool.empty() ? anywhere(t) : within(pool[pick(pool.size())]));
            out.push_back(touch(Command::Down, f, at.back()));
        }
        for (int m = 0; m < 3; ++m) {
            int f = 1 + int(pick(size_t(n)));
            at[f - 1] = anywhere(t);
            out.push_back(touch(Command::Move, f, at[f - 1]));
        }
        std::vector<int> order(n);
        for (int f = 0; f < n; ++f) order[f] = f + 1;
        std::shuffle(order.begin(), order.end(), rng_);
        for (int f : order) out.push_back(touch(Command::Up, f, at[f - 1]));
    }

    std::mt19937_64 rng_;
};

int runChild(const Args& a) {
    fs::create_directories(a.out);
    std::string scriptPath = a.out + "/monkey-" + std::to_string(a.seed) + ".txt";
    std::FILE* script = std::fopen(scriptPath.c_str(), "w");
    if (!script) {
        std::fprintf(stderr, "monkey: cannot write %s\n", scriptPath.c_str());
        return 1;
    }
    stage::setLogQuiet(true);
    splishmoor::Session session(sessionOptions(a));
    std::string error;
    if (!session.start(splishmoor::makeGameEntry(), error)) {
        std::fprintf(stderr, "monkey: %s\n", error.c_str());
        return 1;
    }
    Monkey monkey(a.seed);
    std::map<std::string, long> perScene;
    long duringTransitions = 0;
    auto started = std::chrono::steady_clock::now();
    auto lastLine = started;
    long done = 0;
    while (done < a.events && !stage::Director::instance().hasEnded()) {
        for (const Command& c : monkey.next()) {
            std::fprintf(script, "%s\n", splishmoor::formatCommand(c).c_str());
            std::fflush(script);
            // Counted for the scene that takes the event, as it is delivered.
            ++perScene[monkey::inputSceneName()];
            if (dynamic_cast<stage::TransitionScene*>(stage::Director::instance().getRunningScene()))
                ++duringTransitions;
            if (!session.execute(c, error)) {
                std::fprintf(stderr, "monkey: %s failed: %s\n", splishmoor::formatCommand(c).c_str(), error.c_str());
                return 3;
            }
            ++done;
            if (stage::Director::instance().hasEnded()) break;
        }
        auto now = std::chrono::steady_clock::now();
        if (now - lastLine > std::chrono::seconds(5)) {
            double s = std::chrono::duration<double>(now - started).count();
            std::printf("monkey: %ld/%ld events, %.0f events/s, in %s\n", done, a.events, double(done) / s,
                        monkey::inputSceneName().c_str());
            std::fflush(stdout);
            lastLine = now;
        }
    }
    std::fclose(script);
    if (done < a.events) {
        std::fprintf(stderr, "monkey: ERROR: the game ended after %ld events\n", done);
        return 4;
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("monkey: %ld events in %.1f s, %.0f events/s, seed %llu\n", done, s, double(done) / s, a.seed);
    for (const auto& [scene, n] : perScene)
        std::printf("monkey:   %-18s %8ld events %5.1f %%\n", scene.empty() ? "(before the first)" : scene.c_str(), n,
                    100.0 * double(n) / double(done));
    std::printf("monkey:   %-18s %8ld events %5.1f %%\n", "(in a transition)", duringTransitions,
                100.0 * double(duringTransitions) / double(done));
    std::fflush(stdout);
    return 0;
}

// --- the parent: watching, replaying, shrinking --------------------------------------------

struct Outcome {
    bool failed = false;
    std::string kind;  // what failed, to tell one failure from another
};

// The first line that names a failure, without the process id.
std::string failureKind(const std::string& log, int status) {
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        for (const char* key : {"runtime error:", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "ERROR:"}) {
            size_t at = line.find(key);
            if (at == std::string::npos) continue;
            // "file:line:col: runtime error: ..." keeps its place; a
            // sanitizer's "==123==ERROR: ..." drops the pid.
            return std::string(key) == "runtime error:" ? line : line.substr(at);
        }
    }
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) return "exit status " + std::to_string(WEXITSTATUS(status));
    return {};
}

// Runs argv with stdout to `out` (or passed through) and stderr to `log`,
// killed when `log` and `progress` stay unchanged for `quiet` seconds.
Outcome run(const std::vector<std::string>& argv, const std::string& log, const std::string& progress,
            int quiet, bool passOutput) {
    pid_t pid = fork();
    if (pid == 0) {
        std::freopen(log.c_str(), "w", stderr);
        if (!passOutput) std::freopen("/dev/null", "w", stdout);
        std::vector<char*> args;
        for (const auto& s : argv) args.push_back(const_cast<char*>(s.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        std::perror("exec");
        _exit(127);
    }
    auto size = [](const std::string& p) {
        std::error_code ec;
        return fs::exists(p, ec) ? fs::file_size(p, ec) : 0;
    };
    uintmax_t lastSize = 0;
    auto lastChange = std::chrono::steady_clock::now();
    int status = 0;
    bool hung = false;
    for (;;) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        uintmax_t now = size(log) + (progress.empty() ? 0 : size(progress));
        if (now != lastSize) lastSize = now, lastChange = std::chrono::steady_clock::now();
        if (std::chrono::steady_clock::now() - lastChange > std::chrono::seconds(quiet)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            hung = true;
            break;
        }
        usleep(20000);
    }
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    Outcome o;
    o.kind = hung ? "no progress for " + std::to_string(quiet) + " s" : failureKind(text.str(), status);
    o.failed = !o.kind.empty();
    return o;
}

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path);
    for (const auto& l : lines) out << l << "\n";
}

// Deletes lines while the replay still fails the same way: halves, then
// quarters, and so on down to single lines (delta debugging).
std::vector<std::string> shrink(const Args& a, std::vector<std::string> lines, const std::string& kind) {
    std::string candidate = a.out + "/candidate.txt", log = a.out + "/candidate.log";
    int replays = 0;
    auto stillFails = [&](const std::vector<std::string>& ls) {
        ++replays;
        writeLines(candidate, ls);
        Outcome o = run({SPLISHMOOR_PROGRAM_PATH, "--headless", "--size",
                         std::to_string(a.width) + "x" + std::to_string(a.height), "--seed", std::to_string(a.seed),
                         "--assets", SPLISHMOOR_ASSET_DIR, "--script", candidate},
                        log, "", 120, false);
        return o.failed && o.kind == kind;
    };
    size_t chunk = std::max<size_t>(1, lines.size() / 2);
    while (chunk >= 1 && replays < a.shrinkBudget) {
        bool removed = false;
        for (size_t at = 0; at < lines.size() && replays < a.shrinkBudget;) {
            std::vector<std::string> less = lines;
            less.erase(less.begin() + long(at), less.begin() + long(std::min(lines.size(), at + chunk)));
            if (!less.empty() && stillFails(less)) {
                lines = std::move(less);
                removed = true;
            } else {
                at += chunk;
            }
        }
        if (chunk == 1 && !removed) break;
        if (!removed) chunk /= 2;
        if (chunk == 0) chunk = 1;
    }
    std::printf("monkey: shrunk with %d replays\n", replays);
    return lines;
}

int runParent(const Args& a, const char* self) {
    fs::create_directories(a.out);
    std::string script = a.out + "/monkey-" + std::to_string(a.seed) + ".txt";
    std::string log = a.out + "/monkey-" + std::to_string(a.seed) + ".log";
    std::printf("monkey: %ld events, seed %llu, %dx%d\n", a.events, a.seed, a.width, a.height);
    std::fflush(stdout);
    Outcome o = run({self, "--child", "--events", std::to_string(a.events), "--seed", std::to_string(a.seed), "--size",
                     std::to_string(a.width) + "x" + std::to_string(a.height), "--out", a.out},
                    log, script, 120, true);
    if (!o.failed) return 0;
    std::printf("monkey: FAILED with seed %llu: %s\n", a.seed, o.kind.c_str());
    std::vector<std::string> lines = readLines(script);
    std::printf("monkey: the run's script: %s (%zu lines), its log: %s\n", script.c_str(), lines.size(), log.c_str());
    std::fflush(stdout);
    std::vector<std::string> smallest = shrink(a, lines, o.kind);
    std::string min = a.out + "/monkey-" + std::to_string(a.seed) + "-smallest.txt";
    writeLines(min, smallest);
    std::printf("monkey: the smallest script that fails the same way (%zu lines, %s):\n", smallest.size(), min.c_str());
    for (const auto& l : smallest) std::printf("  %s\n", l.c_str());
    std::printf("monkey: replay: splishmoor --headless --size %dx%d --seed %llu --script %s\n", a.width, a.height,
                a.seed, min.c_str());
    return 1;
}

// --- the soak -------------------------------------------------------------------------------

struct Sample {
    long changes, objects, textures, timers, updates, actions, effects, rssKb;
};

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int runSoak(const Args& a) {
    stage::setLogQuiet(true);
    splishmoor::Session session(sessionOptions(a));
    std::string error;
    if (!session.start(splishmoor::makeGameEntry(), error)) {
        std::fprintf(stderr, "soak: %s\n", error.c_str());
        return 1;
    }
    auto exec = [&](Command c) {
        if (!session.execute(c, error)) std::fprintf(stderr, "soak: %s\n", error.c_str());
    };
    auto wait = [&](double s) { exec(Command{Command::Wait, 0, {s}, {}}); };
    // Taps the live button whose image starts with `file`; false if none.
    auto press = [&](const char* file) {
        monkey::Targets t = monkey::liveTargets();
        for (const auto* group : {&t.buttons, &t.leaving})
            for (const auto& b : *group)
                if (b.file.rfind(file, 0) == 0) {
                    exec(Command{Command::Tap, 0, {b.centre.x, b.centre.y}, {}});
                    return true;
                }
        return false;
    };
    long changes = 0;
    std::string last = monkey::runningSceneName();
    auto settle = [&](double s) {
        wait(s);
        std::string now = monkey::runningSceneName();
        if (now != last) ++changes, last = now;
    };
    std::vector<Sample> samples;
    auto sample = [&] {
        // Pictures read ahead for the scenes to come are held until they are
        // asked for (up to the reader's budget, more than the tenth resident
        // memory may wander by): sample once the reader has caught up, so
        // every sample holds what the title leads to, whatever the timing.
        if (stage::ImagePreloader::exists()) stage::ImagePreloader::instance().waitIdle();
        auto& d = stage::Director::instance();
        samples.push_back({changes, stage::Ref::liveObjects(), long(stage::TextureCache::instance().count()),
                           long(d.scheduler().timerCount()), long(d.scheduler().updateCount()),
                           long(d.actionManager().runningActionCount()),
                           long(stage::AudioEngine::instance().activeEffectCount()), residentKb()});
    };
    auto started = std::chrono::steady_clock::now();
    int character = 0;
    std::map<std::string, long> visits;
    while (changes < a.soak) {
        // On the title: a sample, then play, a character (each in turn), the bath.
        settle(1.0);
        if (last == "MainScreen") sample();
        if (!press("play_main_screen")) break;
        settle(3.2);
        character = 1 - character;
        if (!press(character ? "rhino_select_screen" : "elephant_select_screen")) break;
        settle(0.6);
        if (!press("bath_select_activity")) break;
        settle(0.4);
        // The chain by next, once back by previous and forward again, then home.
        for (int step = 0; step < 3; ++step) {
            ++visits[last];
            if (!press("next_Screen")) break;
            settle(1.6);
        }
        ++visits[last];
        if (press("privios_Screen")) settle(1.6), ++visits[last];
        if (press("next_Screen")) settle(1.6);
        if (!press("setting")) break;
        settle(0.6);
        if (!press("HomeMainScreen")) break;
        settle(1.8);
        if (changes % 200 < 8) {
            double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::printf("soak: %ld/%ld scene changes, %.1f changes/s\n", changes, a.soak, double(changes) / s);
            std::fflush(stdout);
        }
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("soak: %ld scene changes in %.0f s (%.1f a second), seed %llu\n", changes, s, double(changes) / s, a.seed);
    for (const auto& [scene, n] : visits) std::printf("soak:   %-18s %ld visits\n", scene.c_str(), n);
    std::printf("soak: %8s %8s %8s %7s %7s %7s %7s %9s\n", "changes", "objects", "textures", "timers", "updates",
                "actions", "effects", "rss KiB");
    size_t step = std::max<size_t>(1, samples.size() / 10);
    for (size_t i = 0; i < samples.size(); i += step) {
        const Sample& x = samples[i];
        std::printf("soak: %8ld %8ld %8ld %7ld %7ld %7ld %7ld %9ld\n", x.changes, x.objects, x.textures, x.timers,
                    x.updates, x.actions, x.effects, x.rssKb);
    }
    if (samples.size() < 3 || changes < a.soak) {
        std::printf("soak: FAILED: the walk stopped after %ld scene changes in %s\n", changes, last.c_str());
        return 1;
    }
    // After the first round (caches filled), nothing may grow; resident
    // memory may wander by a tenth.
    const Sample &first = samples[1], &end = samples.back();
    bool grew = end.objects > first.objects || end.textures > first.textures || end.timers > first.timers ||
                end.updates > first.updates || end.actions > first.actions || end.effects > first.effects ||
                end.rssKb > first.rssKb + first.rssKb / 10;
    std::printf("soak: %s\n", grew ? "FAILED: a count grew" : "flat");
    return grew ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    std::string error;
    if (!parseArgs(argc, argv, a, error)) {
        std::fprintf(stderr, "splishmoor-monkey: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    // Mesa's software rasteriser draws a frame this small faster on the
    // calling thread than by handing it to a thread a core (and parallel
    // runs then keep to one core each), unless the caller says otherwise.
    setenv("LP_NUM_THREADS", "0", 0);
    // Memory as the game program keeps it, so the soak's figures are its.
    splishmoor::keepLargeAllocationsMapped();
    if (a.soak) return runSoak(a);
    if (a.child) return runChild(a);
    return runParent(a, argv[0]);
}
