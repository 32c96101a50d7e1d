// The care scenes' art read back with the engine's loaders, and the ways its
// pieces must fit where the scene puts them: the foam bubbles on the mouth,
// the Elephant's faces of one size with the teeth showing in each mouth,
// every toenail on a foot, the syringe's outline on the Rhino's arm, the
// fruits in the bowl.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "assets/pack_fixture.h"
#include "engine/base/file_utils.h"
#include "engine/fixture.h"
#include "engine/render/texture_cache.h"
#include "game/activities/care/care_view.h"
#include "game/activities/care/elp_care_view.h"
#include "pack_probe.h"

namespace {

namespace fs = std::filesystem;

using packtest::kPack;
using packtest::listed;
using packtest::numbered;
using packprobe::alphaAt;
using packprobe::opaqueAt;
using packprobe::Placed;

using CarePack = packtest::PackTest;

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

// The foam puffs up at the mouth's corners: on the Rhino's mouth sprite, on
// the Elephant's face beside its open mouth.
TEST_F(CarePack, TheFoamBubblesLieOnTheMouth) {
    CareLook rhino = CareView::rhinoLook();
    for (stage::Vec2 b : rhino.bubbleAt) EXPECT_TRUE(opaqueAt({rhino.mouth.file, rhino.mouth.at}, b)) << b.x << ", " << b.y;
    CareLook elp = ElpCareView::elephantLook();
    Placed face{elp.character.moods[int(kit::Mood::Normal)].face, elp.character.faceAt};
    for (stage::Vec2 b : elp.bubbleAt) {
        EXPECT_TRUE(opaqueAt(face, b)) << b.x << ", " << b.y;
        bool mouthNear = false;
        for (float dx = -20; dx <= 20; dx += 2)
            for (float dy = -20; dy <= 20; dy += 2) mouthNear |= alphaAt(face, b.x + dx, b.y + dy) == 0;
        EXPECT_TRUE(mouthNear) << "the mouth opens within 20 of the bubble at " << b.x << ", " << b.y;
    }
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

// The teeth lie under the Elephant's face, each mood's mouth open over them
// where the mood puts them: the teeth show through it, and round the mouth
// the face is closed. (The sad mouth opens right of its drooping trunk, the
// laugh left of the trunk's root.)
TEST_F(CarePack, TheElephantsTeethShowInTheMouthOfEachFace) {
    CareLook lk = ElpCareView::elephantLook();
    for (kit::Mood m : {kit::Mood::Normal, kit::Mood::Sad, kit::Mood::Happy}) {
        Placed face{lk.character.moods[int(m)].face, lk.character.faceAt};
        stage::Vec2 t = lk.teethAt[int(m)];
        int seen = 0;
        for (float dx = -50; dx <= 50; dx += 5) {
            stage::Vec2 q{t.x + dx, t.y - 2};
            if (alphaAt(face, q) != 0) continue;
            ++seen;
            for (const CarePiece& teeth : {lk.whiteTeeth, lk.yellowTeeth})
                EXPECT_TRUE(opaqueAt({teeth.file, t}, q)) << face.image << ": a tooth under the mouth at " << q.x;
        }
        EXPECT_GE(seen, 3) << face.image << ": the teeth show";
        for (stage::Vec2 q : {stage::Vec2{t.x, t.y + 40}, stage::Vec2{t.x - 72, t.y + 12}})
            EXPECT_TRUE(opaqueAt(face, q)) << face.image << " closed round its mouth at " << q.x << ", " << q.y;
    }
}

// Every toenail's root (just above its middle) lies on one of the body's
// images, and a cut nail keeps the long one's root: the Rhino's toes, the
// Elephant's four feet (its legs images are a front and a back pair).
TEST_F(CarePack, EveryNailSitsOnAFoot) {
    for (const CareLook& lk : {CareView::rhinoLook(), ElpCareView::elephantLook()}) {
        for (const CareNail& n : lk.nails) {
            stage::Vec2 root{n.full.at.x, n.full.at.y + 4};
            bool onBody = false;
            for (const CarePiece& p : lk.body) onBody |= opaqueAt({p.file, p.at}, root);
            EXPECT_TRUE(onBody) << n.full.file;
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
