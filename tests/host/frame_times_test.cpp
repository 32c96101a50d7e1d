// --frame-times: a line for every frame the session ran, and a summary per
// scene at exit, in the file and on stderr.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A folder of this process alone: test programs of several build trees may
// run at once on one machine.
fs::path scratch(const std::string& name) {
    return fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

// Runs the program through the shell with stderr joined to the returned text. If the shell cannot
// be started, status keeps the caller's value, which is why callers set it to -1 first.
std::string run(const std::string& args, int& status) {
    std::string cmd = std::string("'") + SPLISHMOOR_PROGRAM + "' " + args + " 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int st = pclose(p);
    // A program ended by a signal has no exit code and gives -1, so it can't pass for a success.
    status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

// Splits at tabs. An empty field between two tabs is kept, but one after a final tab is dropped.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream s(line);
    for (std::string f; std::getline(s, f, '\t');) out.push_back(f);
    return out;
}

TEST(FrameTimes, EveryFrameHasItsLineAndEverySceneItsSummary) {
    fs::path dir = scratch("splishmoor-frame-times");
    fs::create_directories(dir);
    // 30 frames on the title, a tap (one frame), then 3 s: the wait for the
    // character selection and its transition.
    std::ofstream(dir / "s.txt") << "frames 30\ntap 390 292\nwait 3.2\n";
    int status = -1;
    std::string out = run("--headless --script '" + (dir / "s.txt").string() + "' --frame-times '" +
                              (dir / "f.tsv").string() + "'",
                          status);
    ASSERT_EQ(status, 0) << out;

    std::ifstream in(dir / "f.tsv");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "frame\tt\tscene\tupdate_ms\tdraw_ms\tpresent_ms\tframe_ms\twall_ms\trss_mib");
    long frames = 0;
    std::vector<std::string> summary;
    while (std::getline(in, line)) {
        // Summary rows start with a hash and are set aside, so that only frame rows are counted
        // and taken apart.
        if (line.rfind("#", 0) == 0) {
            summary.push_back(line);
            continue;
        }
        auto f = fields(line);
        ASSERT_EQ(f.size(), 9u) << line;
        // The comparison also does the counting: the first row must be frame 1, and a gap or a
        // repeat fails at its own line.
        EXPECT_EQ(std::stol(f[0]), ++frames) << "frames in order, none left out";
        const double update = std::stod(f[3]), draw = std::stod(f[4]), present = std::stod(f[5]);
        const double frame = std::stod(f[6]);
        EXPECT_GE(update, 0);
        // The parts may add up to less than the frame but not to more, with 0.01 ms of slack.
        EXPECT_LE(update + draw + present, frame + 0.01) << line;
        EXPECT_GE(std::stod(f[7]), frame - 0.01) << "a frame's wall time holds the frame";
        EXPECT_GT(std::stod(f[8]), 1) << "resident memory in MiB";
    }
    // 30 frames, one for the tap, and 3.2 s at 60 frames a second, which is 192: 223 rows in all.
    EXPECT_EQ(frames, 30 + 1 + 192);
    auto has = [&](const std::string& word) {
        for (const std::string& s : summary)
            if (s.find(word) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("first frame presented at steady-clock ns"));
    // The transition counts as a scene of its own here. Each name must show up both in the file's
    // summary and in the captured output, which holds stderr.
    for (const char* scene : {"MainScreen", "TransitionMoveInL", "SelectCharacter"}) {
        EXPECT_TRUE(has(std::string("# ") + scene)) << scene;
        EXPECT_NE(out.find(scene), std::string::npos) << "the summary on stderr names " << scene;
    }
    // Stays 0 if there is no row for the whole run, and then the comparison with the frame count
    // fails.
    long total = 0;
    for (const std::string& s : summary)
        if (s.rfind("# all ", 0) == 0) total = std::stol(s.substr(6));
    EXPECT_EQ(total, frames) << "the whole run's row counts every frame";
    fs::remove_all(dir);
}

TEST(FrameTimes, AnUnwritableFileIsRefusedBeforeTheGameStarts) {
    fs::path dir = scratch("splishmoor-frame-times-refused");
    fs::create_directories(dir);
    std::ofstream(dir / "s.txt") << "frames 1\n";
    int status = -1;
    // No folder can be made under /proc, not even by root, so this path fails for whoever runs the
    // test. The script itself is valid and leaves the output path as the thing to refuse.
    std::string out =
        run("--headless --script '" + (dir / "s.txt").string() + "' --frame-times /proc/nope/f.tsv", status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("cannot write the frame times '/proc/nope/f.tsv'"), std::string::npos) << out;
    fs::remove_all(dir);
}

}  // namespace
