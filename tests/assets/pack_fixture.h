#pragma once
// What the asset pack's tests share: the pack's folder, its files read
// whole, images placed where a scene puts them, and a fixture that loads
// the pack's images with the engine's own loaders.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/base/file_utils.h"
#include "engine/fixture.h"
#include "engine/render/texture_cache.h"

namespace packtest {

inline const std::filesystem::path kPack = SPLISHMOOR_ASSET_DIR;

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in the pack's manifest.
inline std::set<std::string> listed() {
    std::set<std::string> names;
    std::ifstream in(kPack / "manifest.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) names.insert(line);
    return names;
}

// A file name from a pattern with one number in it: ("TOOTH%d.png", 3).
inline std::string numbered(const char* pattern, int n) {
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

// An image where a scene puts it: its centre (design units, y up) and its
// turn in degrees, clockwise.
struct Placed {
    std::string image;
    double x, y;
    double rotation = 0;
};

class PackTest : public stagetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        stage::FileUtils::setSearchPaths({kPack.string()});
    }
    // The pack's image, loaded as the game loads it; a failure is a test failure.
    stage::Texture2D* texture(const std::string& name) {
        stage::Texture2D* t = stage::TextureCache::instance().addImage(name);
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
};

}  // namespace packtest
