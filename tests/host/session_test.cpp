// The program run headless from outside, as a bug report or CI would run it:
// a script gives a trace and screenshots, the same every time, and a bad
// script is refused with the line named.
#include <unistd.h>

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/program.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

class HeadlessSession : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testfolder::fresh("splishmoor-session");
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path write(const std::string& name, const std::string& text) {
        fs::path p = dir / name;
        std::ofstream(p) << text;
        return p;
    }
    ProgramRun session(const fs::path& script, const fs::path& trace, const std::string& extra = "") {
        return runProgram("--headless --seed 3 --script '" + script.string() + "' --trace '" +
                          trace.string() + "' " + extra);
    }
    fs::path dir;
};

TEST_F(HeadlessSession, ScriptGivesTraceAndScreenshotsTheSameEveryTime) {
    fs::path shot = dir / "shots" / "frame.png";
    fs::path script = write("s.txt",
                            "wait 0.5\n"
                            "tap 384 512\n"
                            "dump\n"
                            "globals\n"
                            "screenshot " + shot.string() + "\n"
                            "back\n"
                            "wait 1\n");
    ProgramRun first = session(script, dir / "a.jsonl");
    ASSERT_EQ(first.status, 0) << first.output;
    ProgramRun second = session(script, dir / "b.jsonl");
    ASSERT_EQ(second.status, 0) << second.output;

    std::string trace = readFile(dir / "a.jsonl");
    EXPECT_EQ(trace, readFile(dir / "b.jsonl"));
    EXPECT_NE(trace.find(R"("ev":"scene")"), std::string::npos) << trace;
    EXPECT_NE(trace.find(R"("ev":"tree")"), std::string::npos);
    EXPECT_NE(trace.find(R"("ev":"globals")"), std::string::npos);
    EXPECT_NE(trace.find(R"("ev":"quit")"), std::string::npos);
    // Every line is one object with the game time first.
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.rfind(R"({"t":)", 0), 0u) << line;

    SDL_Surface* png = IMG_Load(shot.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 768);
    EXPECT_EQ(png->h, 1024);
    SDL_FreeSurface(png);
}

TEST_F(HeadlessSession, WindowSizeSetsTheScreenshotSize) {
    fs::path shot = dir / "wide.png";
    fs::path script = write("s.txt", "frames 2\nscreenshot " + shot.string() + "\n");
    ProgramRun r = session(script, dir / "t.jsonl", "--size 1024x768");
    ASSERT_EQ(r.status, 0) << r.output;
    SDL_Surface* png = IMG_Load(shot.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1024);
    EXPECT_EQ(png->h, 768);
    SDL_FreeSurface(png);
}

struct Refusal {
    const char* script;   // null: no script file at all
    const char* args;
    const char* message;
};

class Refused : public HeadlessSession, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refused, WithStatusTwoAndAClearMessage) {
    const Refusal& c = GetParam();
    std::string args = c.args;
    if (c.script) {
        fs::path p = write("bad.txt", c.script);
        args += " --script '" + p.string() + "'";
    }
    ProgramRun r = runProgram(args);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Refused,
    ::testing::Values(
        Refusal{"wait 1\nwobble\n", "--headless", "bad.txt:2: unknown command 'wobble'"},
        Refusal{nullptr, "--headless --script /nonexistent.txt", "/nonexistent.txt: cannot open the script"},
        Refusal{nullptr, "--size big", "--size: 'big' is not WxH"},
        Refusal{"wait 1\n", "--headless --assets /nonexistent-dir", "'/nonexistent-dir' is not a directory"},
        Refusal{"screenshot /proc/nope/x.png\n", "--headless", "bad.txt:1: cannot write the screenshot"},
        // Write errors on a full device, and a script that is a folder.
        Refusal{"frames 1\nscreenshot /dev/full\n", "--headless",
                "bad.txt:2: cannot write the screenshot '/dev/full': No space left on device"},
        Refusal{"frames 1\n", "--headless --trace /dev/full",
                "cannot write the trace '/dev/full': No space left on device"},
        Refusal{nullptr, "--headless --script /tmp", "/tmp: is a folder, not a script"}));

// The graphics context lost in the middle of a transition and of a scene
// with particles running: after the surface is made again the frames are
// the same, pixel for pixel, as in a run that never lost it.
TEST_F(HeadlessSession, ContextLossMidTransitionAndMidParticlesChangesNoPixel) {
    auto run = [&](const std::string& name, const char* loss) {
        std::string s = "wait 1\n"
                        "tap 390 292\n"          // play: the move-out starts 1.5 s later
                        "wait 2.2\n"
                        "LOSS\n"                  // mid-transition
                        "screenshot " + (dir / (name + "-transition.png")).string() + "\n"
                        "wait 1.5\n"
                        "tap 390 705\n"          // the Rhino
                        "wait 0.5\n"
                        "tap 205 650\n"          // the bath
                        "wait 1\n"
                        "down 430 1000\n"        // the shower grabbed and held over the body: its spray runs
                        "move 400 480\n"
                        "wait 0.5\n"
                        "LOSS\n"                  // mid-spray
                        "screenshot " + (dir / (name + "-particles.png")).string() + "\n"
                        "wait 0.5\n"
                        "screenshot " + (dir / (name + "-after.png")).string() + "\n"
                        "up 400 480\n"
                        "dump\n";
        for (size_t at; (at = s.find("LOSS")) != std::string::npos;) s.replace(at, 4, loss);
        return session(write(name + ".txt", s), dir / (name + ".jsonl"), "--size 384x512");
    };
    ProgramRun lost = run("lost", "surface");
    ASSERT_EQ(lost.status, 0) << lost.output;
    ProgramRun kept = run("kept", "frames 1");
    ASSERT_EQ(kept.status, 0) << kept.output;
    for (const char* shot : {"-transition.png", "-particles.png", "-after.png"}) {
        std::string a = readFile(dir / (std::string("lost") + shot)), b = readFile(dir / (std::string("kept") + shot));
        EXPECT_FALSE(a.empty()) << shot;
        EXPECT_TRUE(a == b) << shot << " differs after the context was lost";
    }
    EXPECT_EQ(readFile(dir / "lost.jsonl"), readFile(dir / "kept.jsonl"));
}

struct StopCase {
    const char* signal;
    int status;
};

class Stopped : public HeadlessSession, public ::testing::WithParamInterface<StopCase> {};

// A signal stops the run as CI's timeout would; the trace so far is there.
TEST_P(Stopped, BySignalWithTheTraceWritten) {
    fs::path script = write("long.txt", "frames 2\nwait 100000\n");
    fs::path trace = dir / "t.jsonl";
    // The signal comes once the title screen runs (a loaded machine may
    // take a while to start), as CI's timeout would send it.
    ProgramRun r = runCommand("('" + std::string(SPLISHMOOR_PROGRAM) + "' --headless --size 96x128 --script '" +
                              script.string() + "' --trace '" + trace.string() + "' & pid=$!; " +
                              "for i in $(seq 400); do grep -q MainScreen '" + trace.string() +
                              "' 2>/dev/null && break; sleep 0.05; done; sleep 0.2; kill -" + GetParam().signal +
                              " $pid; wait $pid)");
    EXPECT_EQ(r.status, GetParam().status) << r.output;
    EXPECT_NE(r.output.find(std::string("stopped by SIG") + GetParam().signal + " at"), std::string::npos)
        << r.output;
    std::string t = readFile(trace);
    EXPECT_NE(t.find(R"("ev":"scene","name":"MainScreen")"), std::string::npos) << t;
    EXPECT_NE(t.find(std::string(R"("ev":"stopped","signal":"SIG)") + GetParam().signal), std::string::npos) << t;
}

INSTANTIATE_TEST_SUITE_P(Table, Stopped, ::testing::Values(StopCase{"TERM", 143}, StopCase{"INT", 130}),
                         [](const auto& info) { return std::string(info.param.signal); });

}  // namespace
