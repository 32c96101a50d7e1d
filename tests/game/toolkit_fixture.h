#pragma once
// A running scene for toolkit tests, with tiny PNG images made on demand in a
// temporary directory and the failed assertions of the log collected.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/fixture.h"

namespace toolkittest {

class ToolkitTest : public stagetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One directory per process: test processes may run side by side.
        dir_ = std::filesystem::path(::testing::TempDir()) / ("toolkit_images_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        stage::FileUtils::setSearchPaths({dir_.string()});
        stage::setLogQuiet(true);
        stage::setLogHook([this](const std::string& line) { log.push_back(line); });
        layer = runScene();
    }
    void TearDown() override {
        stage::setLogHook(nullptr);
        stage::setLogQuiet(false);
        stage::FileUtils::setSearchPaths({});
        EngineTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // A w x h image, written on first use; named "<w>x<h>.png" unless a
    // name is given.
    std::string image(int w, int h, std::string name = "") {
        if (name.empty()) name = std::to_string(w) + "x" + std::to_string(h) + ".png";
        std::filesystem::path path = dir_ / name;
        if (!std::filesystem::exists(path)) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
            EXPECT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << name;
            SDL_FreeSurface(s);
        }
        return name;
    }

    // The failed assertions logged so far, without the "Assert failed: " prefix.
    std::vector<std::string> failedAsserts() const {
        static const std::string prefix = "Assert failed: ";
        std::vector<std::string> out;
        for (const auto& line : log)
            if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
        return out;
    }

    stage::Layer* layer = nullptr;
    std::vector<std::string> log;

private:
    std::filesystem::path dir_;
};

}  // namespace toolkittest
