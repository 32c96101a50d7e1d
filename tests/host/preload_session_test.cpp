// Reading pictures ahead changes when they are decoded, never what the game
// does: a session with preloading and the same one without it give the same
// trace and the same screenshots, on a damaged pack too, where a missing or
// broken picture is reported once, when a scene asks for it.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/program.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

class PreloadSession : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testfolder::fresh("splishmoor-preload-session");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Title, the Rhino, the bath, then next to care: a screenshot as each
    // scene arrives and one in the middle of each transition.
    std::string script(const std::string& shots) const {
        return "wait 0.5\ntap 390 292\nwait 2.2\nscreenshot " + shots + "/1.png\nwait 0.9\n"
               "tap 384 705\nwait 0.15\nscreenshot " + shots + "/2.png\nwait 0.3\n"
               "tap 205 650\nwait 0.2\nscreenshot " + shots + "/3.png\nwait 0.5\n"
               "tap 700 850\nwait 0.25\nscreenshot " + shots + "/4.png\nwait 0.3\nscreenshot " + shots + "/5.png\n";
    }
    // The session with preloading on or off: its trace, and its pictures.
    std::string run(const std::string& preload, const std::string& extra = "") {
        fs::path shots = dir / preload;
        fs::create_directories(shots);
        fs::path s = dir / ("script-" + preload + ".txt");
        std::ofstream(s) << script(shots.string());
        fs::path trace = dir / ("trace-" + preload + ".jsonl");
        ProgramRun r = runProgram("--headless --preload " + preload + " --script '" + s.string() + "' --trace '" +
                                  trace.string() + "' " + extra);
        EXPECT_EQ(r.status, 0) << r.output;
        // The screenshots' paths differ by the folder: the trace names none.
        return readFile(trace);
    }
    void expectSamePictures() {
        for (int k = 1; k <= 5; ++k) {
            std::string name = std::to_string(k) + ".png";
            std::string on = readFile(dir / "on" / name), off = readFile(dir / "off" / name);
            EXPECT_FALSE(on.empty()) << name;
            EXPECT_TRUE(on == off) << name << " differs";
        }
    }
    static size_t count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    fs::path dir;
};

TEST_F(PreloadSession, GivesTheSameTraceAndPicturesAsDecodingOnDemand) {
    // A copy of the pack with the bath's background broken inside its pixel
    // data (the file's chunks are whole, so the pack passes its check) and a
    // picture of the activity selection gone. Both are in the survey's
    // lists, so they are read ahead before the scenes that use them.
    fs::path pack = dir / "pack";
    fs::copy(SPLISHMOOR_ASSET_DIR, pack, fs::copy_options::recursive);
    const std::string survey = readFile(pack / "preload.txt");
    ASSERT_NE(survey.find("\nPhase1_BG.png\n"), std::string::npos);
    ASSERT_NE(survey.find("\nbath_select_activity.png\n"), std::string::npos);

    std::string png = readFile(pack / "Phase1_BG.png");
    size_t idat = png.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    for (size_t k = idat + 8; k < idat + 40 && k < png.size(); ++k) png[k] = char(png[k] ^ 0x5a);
    std::ofstream(pack / "Phase1_BG.png", std::ios::binary | std::ios::trunc) << png;

    fs::remove(pack / "bath_select_activity.png");
    std::string manifest = readFile(pack / "manifest.txt");
    size_t line = manifest.find("bath_select_activity.png\n");
    ASSERT_NE(line, std::string::npos);
    manifest.erase(line, std::string("bath_select_activity.png\n").size());
    std::ofstream(pack / "manifest.txt", std::ios::trunc) << manifest;

    const std::string assets = "--assets '" + pack.string() + "'";
    std::string on = run("on", assets), off = run("off", assets);
    EXPECT_EQ(on, off);
    EXPECT_NE(on.find(R"("name":"CareView")"), std::string::npos) << on;
    EXPECT_EQ(count(on, R"("ev":"asset-missing","file":"Phase1_BG.png")"), 1u) << on;
    EXPECT_EQ(count(on, R"("ev":"asset-missing","file":"bath_select_activity.png")"), 1u) << on;
    expectSamePictures();
}

}  // namespace
