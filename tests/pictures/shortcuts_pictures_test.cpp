// The game's own pictures through the renderer's shortcuts (opaque batches
// without blending, nearest sampling where a texel lies on a pixel): a
// session through the title, both selection screens and the bath, drawn
// with the shortcuts and without at every step, is the same to the byte; at
// a window size that is not one point a pixel nothing is sampled nearest.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/render/sdl_renderer.h"
#include "game/app/game_entry.h"
#include "hosts/desktop/script.h"
#include "hosts/desktop/session.h"

namespace {

// Title, character and activity selection (with their transitions), then
// the bath: soap, shower, shampoo, dryer, the tap, bubbles and a toy.
const char* const kScript = R"(wait 0.5
tap 390 292
wait 0.7
wait 0.9
wait 1.5
tap 390 705
wait 0.15
wait 1.2
wait 1.5
tap 205 650
wait 0.3
wait 2
down 150 60
move 150 200
move 300 420
move 350 460
move 450 420
move 500 380
up 500 380
wait 0.5
down 430 1000
move 420 800
move 400 480
wait 1.2
up 400 480
wait 1
down 410 90
move 410 200
move 400 600
up 400 600
wait 2.6
down 640 90
move 640 200
move 400 650
wait 0.5
up 400 650
tap 157 212
wait 3.2
drag 520 50 100 50 0.3
wait 0.4
down 640 90
move 640 200
move 400 420
up 400 420
wait 1.5
drag 520 50 100 50 0.3
wait 0.4
down 410 80
move 410 200
move 400 400
up 400 400
wait 1
tap 700 850
wait 0.3
)";

struct WindowRun {
    int width, height;
    bool oneToOne;
};

void PrintTo(const WindowRun& r, std::ostream* os) { *os << r.width << "x" << r.height; }

class ShortcutPictures : public ::testing::TestWithParam<WindowRun> {};

TEST_P(ShortcutPictures, AreTheSameWithAndWithoutThem) {
    const WindowRun r = GetParam();
    splishmoor::Options o;
    o.headless = true;
    o.width = r.width;
    o.height = r.height;
    o.seed = 7;
    o.assets = SPLISHMOOR_ASSET_DIR;
    splishmoor::Session session(o);
    std::string error;
    ASSERT_TRUE(session.start(splishmoor::makeGameEntry(), error)) << error;
    splishmoor::Script script = splishmoor::parseScript(kScript, "pictures");
    ASSERT_TRUE(script.error.empty()) << script.error;

    auto& director = stage::Director::instance();
    auto* renderer = dynamic_cast<stage::SdlRenderer*>(director.renderer());
    ASSERT_NE(renderer, nullptr);
    std::vector<uint32_t> fast, plain;
    int w = 0, h = 0, steps = 0;
    long nearest = 0, opaque = 0;
    std::set<std::string> scenes;
    for (const splishmoor::Command& c : script.commands) {
        ASSERT_TRUE(session.execute(c, error)) << error;
        // The frame just run drew with the shortcuts; the same state again
        // without them.
        opaque += renderer->lastFrameStats().opaqueTriangles;
        nearest += renderer->lastFrameStats().nearestTriangles;
        ASSERT_TRUE(renderer->readPixels(fast, w, h));
        renderer->setFastPaths(false);
        director.drawScene();
        ASSERT_TRUE(renderer->readPixels(plain, w, h));
        renderer->setFastPaths(true);
        ASSERT_EQ(fast.size(), plain.size());
        size_t differing = 0;
        for (size_t i = 0; i < fast.size(); ++i) differing += fast[i] != plain[i];
        ASSERT_EQ(differing, 0u) << "after line " << c.line << " of the script";
        ++steps;
        if (stage::Scene* running = director.getRunningScene()) scenes.insert(running->layerName());
    }
    for (const char* name : {"MainScreen", "SelectCharacter", "SelectActivity", "BathView"})
        EXPECT_EQ(scenes.count(name), 1u) << name << " was not reached";
    EXPECT_EQ(steps, int(script.commands.size()));
    EXPECT_GT(opaque, 0) << "the backgrounds are opaque whatever the size";
    if (r.oneToOne)
        EXPECT_GT(nearest, 0);
    else
        EXPECT_EQ(nearest, 0) << "filtering stays linear when the canvas is scaled";
}

INSTANTIATE_TEST_SUITE_P(Windows, ShortcutPictures,
                         ::testing::Values(WindowRun{768, 1024, true}, WindowRun{600, 800, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
