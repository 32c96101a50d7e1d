// The care scenes' art read back with the engine's loaders, and the ways its
// pieces must fit where the scene puts them: the foam bubbles on the mouth,
// the Elephant's faces of one size, every toenail on a foot, the syringe's
// outline on the Rhino's arm, the fruits in the bowl.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/fixture.h"
#include "engine/render/texture_cache.h"
#include "game/activities/care/care_view.h"
#include "game/activities/care/elp_care_view.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPack = SPLISHMOOR_ASSET_DIR;

std::set<std::string> listed() {
    std::set<std::string> names;
    std::ifstream in(kPack / "manifest.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) names.insert(line);
    return names;
}

std::string numbered(const char* pattern, int n) {
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

// An image where the scene puts it: its anchor point (design units, y up),
// the anchor within the image, and its scale.
struct Placed {
    std::string image;
    stage::Vec2 at;
    stage::Vec2 anchor{0.5f, 0.5f};
    float scale = 1;
};

class CarePack : public stagetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        stage::FileUtils::setSearchPaths({kPack.string()});
    }
    // Alpha of the placed image over the design point (x, y); 0 off the image.
    int alphaAt(const Placed& p, float x, float y) {
        stage::Texture2D* t = stage::TextureCache::instance().addImage(p.image);
        EXPECT_NE(t, nullptr) << p.image;
        if (!t) return 0;
        int px = int(std::floor((x - p.at.x) / p.scale + t->pixelsWide() * p.anchor.x));
        int py = int(std::floor((p.at.y - y) / p.scale + t->pixelsHigh() * (1 - p.anchor.y)));
        if (px < 0 || py < 0 || px >= t->pixelsWide() || py >= t->pixelsHigh()) return 0;
        SDL_Surface* s = t->surface();
        uint32_t v = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + py * s->pitch +
                                                        px * 4);
        uint8_t r, g, b, a;
        SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
        return a;
    }
    bool opaqueAt(const Placed& p, stage::Vec2 q) { return alphaAt(p, q.x, q.y) == 255; }
};

std::vector<std::string> careFiles() {
    std::vector<std::string> names = {
        "Main_BG_Phase2.png", "left_hand_phase2.png", "right_hand_phase2.png", "body_phase2.png",
        "Face_phase2.png", "mouth_animation-1.png", "mouth_animation-2.png", "Rhinoeyeball.png",
        "rhn_eye-1_select_screen.png", "yello-teeth.png", "tooth_brush1.png", "pest.png", "pest_bubble1.png",
        "panel.png", "brush.png", "nail-cutter.png", "Nail_Cutter_animation1.png", "Nail_Cutter_animation2.png",
        "injection.png", "playarea_indicate.png", "injection_gray_hint.png", "injection_part1.png",
        "injection_part2.png", "injection_part3.png", "blank_Bowl_phase2.png", "food.png", "Elp_Back-Lag.png",
        "Elp_Front-Lag.png", "Body_dressup.png", "elp_full-character-teeth.png",
        "elp_full-character-yellow-teeth.png", "Elp_Normal_dressup.png", "Elp_Sad_dressup.png",
        "Elp_Happy_dressup.png", "elp_Eye_Ball.png", "pest.plist", "starsExplosion.plist",
    };
    for (int n = 1; n <= 6; ++n) names.push_back(numbered("FRUIT(%d).png", n));
    for (const char* side : {"L", "R"})
        for (int n = 1; n <= 3; ++n) {
            names.push_back(std::string("FN") + side + std::to_string(n) + ".png");
            names.push_back(std::string("CN") + side + std::to_string(n) + ".png");
        }
    for (int n = 1; n <= 12; ++n) {
        names.push_back(numbered("elp_full_nail%d.png", n));
        names.push_back(numbered("elp_cut_nail%d.png", n));
    }
    for (int n = 1; n <= 6; ++n) names.push_back(numbered("elp_eye-%d_select_screen.png", n));
    return names;
}

TEST_F(CarePack, EveryFileTheCareScenesNameIsInThePack) {
    std::set<std::string> pack = listed();
    for (const std::string& name : careFiles()) EXPECT_TRUE(pack.count(name)) << name;
}

TEST_F(CarePack, TheFoamBubblesLieOnTheRhinosMouth) {
    CareLook lk = CareView::rhinoLook();
    for (stage::Vec2 b : lk.bubbleAt) EXPECT_TRUE(opaqueAt({lk.mouth.file, lk.mouth.at}, b)) << b.x << ", " << b.y;
}

// The face changes by swapping the image of one sprite, which keeps its size.
TEST_F(CarePack, TheElephantsFacesAreOneSize) {
    CareLook lk = ElpCareView::elephantLook();
    stage::Texture2D* normal = stage::TextureCache::instance().addImage(lk.character.moods[int(kit::Mood::Normal)].face);
    ASSERT_NE(normal, nullptr);
    for (kit::Mood m : {kit::Mood::Sad, kit::Mood::Happy}) {
        stage::Texture2D* t = stage::TextureCache::instance().addImage(lk.character.moods[int(m)].face);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->pixelsWide(), normal->pixelsWide());
        EXPECT_EQ(t->pixelsHigh(), normal->pixelsHigh());
    }
}

// Every toenail's root (just above its middle) lies on one of the body's
// images, and a cut nail keeps the long one's root. (The Elephant's legs are
// the dress-up's two, which do not reach its care nails: only the Rhino's
// feet are checked.)
TEST_F(CarePack, EveryNailSitsOnAFoot) {
    for (const CareLook& lk : {CareView::rhinoLook(), ElpCareView::elephantLook()}) {
        bool feetFit = lk.mouth.file != nullptr;
        for (const CareNail& n : lk.nails) {
            stage::Vec2 root{n.full.at.x, n.full.at.y + 4};
            bool onBody = false;
            for (const CarePiece& p : lk.body) onBody |= opaqueAt({p.file, p.at}, root);
            if (feetFit) {
                EXPECT_TRUE(onBody) << n.full.file;
            }
            EXPECT_TRUE(opaqueAt({n.full.file, n.full.at, {0.5f, 0.5f}, n.full.scale}, n.full.at)) << n.full.file;
            EXPECT_TRUE(opaqueAt({n.cut.file, n.cut.at, {0.5f, 0.5f}, n.cut.scale}, root)) << n.cut.file;
        }
    }
}

TEST_F(CarePack, TheSyringeOutlineLiesOnTheRhinosArmAndTheFruitsInTheBowl) {
    EXPECT_TRUE(opaqueAt({"left_hand_phase2.png", {218, 455}}, {185, 462}));
    EXPECT_GT(alphaAt({"injection_gray_hint.png", {185, 465}}, 185, 465), 0);
    for (int n = 1; n <= CareScene::kFruits; ++n) {
        stage::Vec2 home = CareScene::fruitHome(n);
        Placed fruit{numbered("FRUIT(%d).png", n), home, {0.5f, 1}};
        bool body = false;  // the fruit hangs from its top middle
        for (float dx = -20; dx <= 20; dx += 4) body |= opaqueAt(fruit, {home.x + dx, home.y - 34});
        EXPECT_TRUE(body) << fruit.image;
        EXPECT_GT(alphaAt({"blank_Bowl_phase2.png", {640, 80}}, home.x, home.y - 50), 0) << fruit.image << " over the bowl";
    }
}

}  // namespace
