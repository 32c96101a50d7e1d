// The selection screen's eyelid sprites laid over the moving eyeballs of the
// scenes that use them (the Rhino's care, the Elephant's bath, care in its
// three moods and dress-up), read from the scenes' own look tables: the
// open lids leave the resting eyeballs seen in white sockets, the shut ones
// cover them, and wherever a finger pulls an eyeball no part of it lies on
// bare face: it shows in its socket or goes under the lids' rim.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/pack_fixture.h"
#include "engine/base/file_utils.h"
#include "engine/fixture.h"
#include "game/activities/bath/elp_bath_view.h"
#include "game/activities/care/care_view.h"
#include "game/activities/care/elp_care_view.h"
#include "game/activities/dressup/elp_dress_up.h"
#include "pack_probe.h"

namespace {

using packprobe::alphaAt;
using packprobe::Placed;
using packprobe::whiteAt;
using stage::Vec2;

// One face under the lids: where the scene puts face, lids and eyeballs,
// and the fingers the eyes follow there.
struct EyesCase {
    std::string name;
    Placed face, open, shut;
    std::string eyeball;
    std::vector<Vec2> rests;  // where they rest, and where a finger pulls them from
    std::vector<Vec2> made;   // where they are first made (the bath's 5 left of the rests)
    std::vector<Vec2> fingers;
};

// Fingers over the whole picture up to the chrome's row, and at the places
// a mood's task keeps them.
const std::vector<Vec2> kAnywhere = {{0, 0}, {768, 0}, {0, 900}, {768, 900}, {384, 512}, {105, 80}, {640, 80}};
const std::vector<Vec2> kInjecting = {{185, 465}, {95, 490}, {160, 495}, {300, 400}, {450, 80}};
const std::vector<Vec2> kFeeding = {{640, 80}, {430, 435}, {580, 140}, {705, 150}, {630, 135}};

std::vector<EyesCase> cases() {
    std::vector<EyesCase> all;
    auto add = [&](std::string name, const kit::CharacterLook& c, kit::Mood mood, const char* shut,
                   std::vector<Vec2> fingers) {
        const kit::MoodLook& m = c.moods[int(mood)];
        Vec2 lids = m.lidsAt.value_or(c.lidsAt);
        all.push_back({std::move(name), {m.face, c.faceAt}, {c.lidsOpen, lids}, {shut, lids}, c.eyeball,
                       {c.eyeRest.left, c.eyeRest.right}, {c.eyesAt.left, c.eyesAt.right}, std::move(fingers)});
    };
    kit::CharacterLook rhino = CareView::rhinoLook().character;
    add("Rhino care", rhino, kit::Mood::Normal, "rhn_eye-3_select_screen.png", kAnywhere);
    kit::CharacterLook care = ElpCareView::elephantLook().character;
    add("Elephant care", care, kit::Mood::Normal, "elp_eye-6_select_screen.png", kAnywhere);
    add("Elephant care, sad", care, kit::Mood::Sad, "elp_eye-6_select_screen.png", kInjecting);
    add("Elephant care, happy", care, kit::Mood::Happy, "elp_eye-6_select_screen.png", kFeeding);
    add("Elephant dress-up", ElpDressUp::elephantLook().character, kit::Mood::Normal, "elp_eye-6_select_screen.png",
        kAnywhere);
    add("Elephant bath", ElpBathView::elephantLook().character, kit::Mood::Normal, "elp_eye-6_select_screen.png",
        kAnywhere);
    return all;
}

class EyelidsPack : public packtest::PackTest {
protected:
    float radius(const std::string& eyeball) {
        stage::Texture2D* t = stage::TextureCache::instance().addImage(eyeball);
        EXPECT_NE(t, nullptr) << eyeball;
        return t ? t->pixelsWide() / 2.0f - 2 : 0;
    }
};

TEST_F(EyelidsPack, TheEyeballsShowInTheirSocketsThroughTheOpenLidsAndTheShutOnesCoverThem) {
    for (const EyesCase& c : cases()) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> eyes = c.rests;
        eyes.insert(eyes.end(), c.made.begin(), c.made.end());
        for (Vec2 e : eyes) {
            EXPECT_EQ(alphaAt(c.open, e), 0) << "open lids at " << e.x << ", " << e.y;
            EXPECT_TRUE(whiteAt(c.face, e)) << "the socket at " << e.x << ", " << e.y;
            EXPECT_EQ(alphaAt(c.shut, e), 255) << "shut lids at " << e.x << ", " << e.y;
        }
    }
}

TEST_F(EyelidsPack, AnEyeballFollowingAFingerNeverLiesOnBareFace) {
    for (const EyesCase& c : cases()) {
        SCOPED_TRACE(c.name);
        float r = radius(c.eyeball);
        // The skin, as the lids' rim has it just outside the left socket.
        SDL_Color skin = packprobe::pixelAt(c.open, c.open.at.x - 68, c.open.at.y);
        ASSERT_EQ(skin.a, 255);
        auto bare = [&](Vec2 q) {
            SDL_Color f = packprobe::pixelAt(c.face, q.x, q.y);
            return alphaAt(c.open, q) < 32 && f.a == 255 && std::abs(f.r - skin.r) < 24 &&
                   std::abs(f.g - skin.g) < 24 && std::abs(f.b - skin.b) < 24;
        };
        for (Vec2 rest : c.rests)
            for (Vec2 finger : c.fingers) {
                // As the rig places it: 3 % of the way from its rest to the finger.
                Vec2 e{rest.x + (finger.x - rest.x) * 0.03f, rest.y + (finger.y - rest.y) * 0.03f};
                for (int k = 0; k < 16; ++k) {
                    float a = k * 3.14159265f / 8;
                    Vec2 q{e.x + r * std::cos(a), e.y + r * std::sin(a)};
                    EXPECT_FALSE(bare(q)) << "eyeball from " << rest.x << ", " << rest.y << " towards " << finger.x
                                          << ", " << finger.y << " on bare face at " << q.x << ", " << q.y;
                }
            }
    }
}

}  // namespace
