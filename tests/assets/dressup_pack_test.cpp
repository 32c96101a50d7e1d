// The dress-up's art read back with the engine's loaders, and how the
// worn items fit the characters where the dress-up and the play scenes put
// them: glasses on the eyes, hats on the head, dresses on the body, shoes
// on the feet, clip-art on the belly, sockets under the eyeballs.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/pack_fixture.h"
#include "engine/base/file_utils.h"
#include "engine/fixture.h"
#include "engine/render/texture_cache.h"

namespace {

namespace fs = std::filesystem;
using namespace packtest;
constexpr double kPi = 3.14159265358979323846;

struct Pt {
    double x, y;
};

class DressUpPack : public PackTest {
protected:
    // The pixel of the placed image over the design point (x, y); alpha 0 off it.
    SDL_Color pixelAt(const Placed& p, double x, double y) {
        stage::Texture2D* t = texture(p.image);
        if (!t) return {0, 0, 0, 0};
        // Undo the turn: the screen's clockwise is y-up's negative angle.
        double a = p.rotation * kPi / 180, dx = x - p.x, dy = y - p.y;
        double ux = dx * std::cos(a) - dy * std::sin(a), uy = dx * std::sin(a) + dy * std::cos(a);
        int px = int(std::floor(ux + t->pixelsWide() / 2.0));
        int py = int(std::floor(t->pixelsHigh() / 2.0 - uy));
        if (px < 0 || py < 0 || px >= t->pixelsWide() || py >= t->pixelsHigh()) return {0, 0, 0, 0};
        SDL_Surface* s = t->surface();
        uint32_t v = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + py * s->pitch +
                                                        px * 4);
        SDL_Color c;
        SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    int alphaAt(const Placed& p, double x, double y) { return pixelAt(p, x, y).a; }
    bool opaque(const Placed& p, double x, double y) { return alphaAt(p, x, y) == 255; }
    // The lowest design y at which the image covers anything, over x0..x1.
    double lowestCovered(const Placed& p, double x0, double x1) {
        stage::Texture2D* t = texture(p.image);
        double bottom = p.y - t->pixelsHigh() / 2.0 - 10, top = p.y + t->pixelsHigh() / 2.0 + 10;
        for (double y = bottom; y < top; y += 1)
            for (double x = x0; x <= x1; x += 2)
                if (alphaAt(p, x, y) > 128) return y;
        return top;
    }
    double highestCovered(const Placed& p, double x0, double x1) {
        stage::Texture2D* t = texture(p.image);
        double bottom = p.y - t->pixelsHigh() / 2.0 - 10, top = p.y + t->pixelsHigh() / 2.0 + 10;
        for (double y = top; y > bottom; y -= 1)
            for (double x = x0; x <= x1; x += 2)
                if (alphaAt(p, x, y) > 128) return y;
        return bottom;
    }
    // The middle of what the image covers within `reach` of c, and the share covered.
    Pt coveredMiddle(const Placed& p, Pt c, double reach, double& share) {
        double sx = 0, sy = 0, n = 0, all = 0;
        for (double y = c.y - reach; y <= c.y + reach; y += 2)
            for (double x = c.x - reach; x <= c.x + reach; x += 2) {
                ++all;
                if (alphaAt(p, x, y) == 0) continue;
                sx += x;
                sy += y;
                ++n;
            }
        share = n / all;
        return n > 0 ? Pt{sx / n, sy / n} : c;
    }
};

// --- the files --------------------------------------------------------------------

TEST_F(DressUpPack, EveryCategoryHasFifteenItemsOfOneSizeEach) {
    const char* const patterns[] = {
        "Clip-Arts_Thumb(%d).png", "Goggles_Thumb (%d).png", "Hat_Thumb (%d).png", "Shoes_Thumb (%d).png",
        "DressThambh (%d).png",    "Clip-Arts_%d.png",       "Goggles_%d.png",     "Hat_%d.png",
        "Shoes_%d.png",            "Dress-%d.png",           "Elp_Clip-Arts_%d.png", "Elp_Goggles_%d.png",
        "Elp_Hat_%d.png",          "Elp_Back-Shoes_%d.png",  "Elp_Front-Shoes_%d.png", "Elp_Dress_%d.png"};
    for (const char* pattern : patterns) {
        stage::Texture2D* first = texture(numbered(pattern, 1));
        ASSERT_NE(first, nullptr) << pattern;
        for (int n = 2; n <= 15; ++n) {
            stage::Texture2D* t = texture(numbered(pattern, n));
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->pixelsWide(), first->pixelsWide()) << numbered(pattern, n);
            EXPECT_EQ(t->pixelsHigh(), first->pixelsHigh()) << numbered(pattern, n);
        }
    }
    for (const char* name : {"Hippo-Stend.png", "Self.png", "Close.png", "Icon-72.png", "Body.png", "Laft-Hand.png",
                             "Right-Hand.png", "Hippo-Face-.png", "Body_dressup.png", "Elp_Back-Lag.png",
                             "Elp_Front-Lag.png", "Elp_Normal_dressup.png", "elp_Eye_Ball.png"})
        EXPECT_NE(texture(name), nullptr) << name;
    for (int f = 1; f <= 5; ++f) EXPECT_NE(texture(numbered("rhn_eye-%d_dress_up.png", f)), nullptr);
}

// --- the Rhino --------------------------------------------------------------------

// One scene's places for the Rhino, in a common frame: the dress-up's body
// and head layers stand 10 above the scene, the play scene's at 0.
struct RhinoScene {
    const char* name;
    Pt face, body, leftEye, rightEye, lids;
    Pt hat, goggles, clipArt, shoes, dress;
};
const RhinoScene kRhinoScenes[] = {
    {"dress-up", {365, 670}, {395, 400}, {325, 720}, {400, 735}, {364, 723},
     {345, 835}, {368, 725}, {405, 455}, {398, 220}, {394, 420}},
    {"dress-up restored", {365, 670}, {395, 400}, {325, 720}, {400, 735}, {364, 723},
     {345, 840}, {363, 725}, {405, 455}, {398, 220}, {392, 415}},
    {"play", {340, 645}, {370, 385}, {300, 700}, {380, 710}, {339, 697},
     {320, 815}, {342, 695}, {385, 425}, {370, 190}, {367, 395}},
};

TEST_F(DressUpPack, TheRhinosSocketsLieUnderItsEyeballsAndTheLidsOpenOverThem) {
    for (const RhinoScene& s : kRhinoScenes) {
        Placed face{"Hippo-Face-.png", s.face.x, s.face.y};
        Placed open{"rhn_eye-1_dress_up.png", s.lids.x, s.lids.y};
        Placed shut{"rhn_eye-5_dress_up.png", s.lids.x, s.lids.y};
        for (Pt e : {s.leftEye, s.rightEye}) {
            // The eyeball (radius 10) lies on white, and the open lids leave it clear.
            for (auto [dx, dy] : {Pt{0, 0}, Pt{-9, 0}, Pt{9, 0}, Pt{0, -9}, Pt{0, 9}}) {
                SDL_Color c = pixelAt(face, e.x + dx, e.y + dy);
                EXPECT_TRUE(c.a == 255 && c.r > 200 && c.g > 200 && c.b > 200) << s.name << " " << e.x + dx;
                EXPECT_EQ(alphaAt(open, e.x + dx, e.y + dy), 0) << s.name;
            }
            EXPECT_EQ(alphaAt(shut, e.x, e.y), 255) << s.name;
            // Looking far down (a finger on the shelf) it hides under the lids' rim.
            EXPECT_EQ(alphaAt(open, e.x, e.y - 28), 255) << s.name;
        }
    }
}

TEST_F(DressUpPack, TheRhinosGlassesSitOnItsEyes) {
    for (const RhinoScene& s : kRhinoScenes)
        for (int n = 1; n <= 15; ++n) {
            Placed g{numbered("Goggles_%d.png", n), s.goggles.x, s.goggles.y, -5};
            for (Pt e : {s.leftEye, s.rightEye}) {
                double share;
                Pt m = coveredMiddle(g, e, 22, share);
                EXPECT_GT(share, 0.5) << g.image << " " << s.name;
                EXPECT_LT(std::hypot(m.x - e.x, m.y - e.y), 9) << g.image << " " << s.name;
            }
        }
}

TEST_F(DressUpPack, TheRhinosHatsSitOnItsHeadAboveTheEyes) {
    for (const RhinoScene& s : kRhinoScenes) {
        Placed face{"Hippo-Face-.png", s.face.x, s.face.y};
        double crown = highestCovered(face, s.face.x - 30, s.face.x + 10);
        for (int n = 1; n <= 15; ++n) {
            Placed hat{numbered("Hat_%d.png", n), s.hat.x, s.hat.y};
            EXPECT_LT(lowestCovered(hat, s.face.x - 30, s.face.x + 10), crown - 4)
                << hat.image << " " << s.name << ": it sits on the head";
            // Above each eyeball (radius 10) looking up a little.
            for (Pt e : {s.leftEye, s.rightEye})
                EXPECT_GT(lowestCovered(hat, e.x - 12, e.x + 12), e.y + 18)
                    << hat.image << " " << s.name << ": it leaves the eyes free";
        }
    }
}

TEST_F(DressUpPack, TheRhinosDressesCoverItsBodyAndItsClipArtLiesOnIt) {
    for (const RhinoScene& s : kRhinoScenes) {
        Placed body{"Body.png", s.body.x, s.body.y};
        for (int n = 1; n <= 15; ++n) {
            Placed dress{numbered("Dress-%d.png", n), s.dress.x, s.dress.y};
            // The chest, the shoulders and the sides under the arms.
            for (Pt d : {Pt{0, 110}, Pt{-95, 150}, Pt{95, 150}, Pt{-125, 80}, Pt{125, 80}, Pt{0, 40}})
                EXPECT_TRUE(opaque(dress, s.body.x + d.x, s.body.y + d.y))
                    << dress.image << " " << s.name << " at " << d.x << ", " << d.y;
            Placed clip{numbered("Clip-Arts_%d.png", n), s.clipArt.x, s.clipArt.y};
            for (auto [dx, dy] : {Pt{-50, -50}, Pt{50, -50}, Pt{-50, 50}, Pt{50, 50}})
                EXPECT_TRUE(opaque(body, s.clipArt.x + dx, s.clipArt.y + dy)) << clip.image << " " << s.name;
        }
    }
}

TEST_F(DressUpPack, TheRhinosShoesCoverItsFeet) {
    for (const RhinoScene& s : kRhinoScenes) {
        Placed body{"Body.png", s.body.x, s.body.y};
        for (double side : {-1.0, 1.0}) {
            double fx = s.body.x + 2 + side * 61;
            double sole = lowestCovered(body, fx - 4, fx + 4);
            for (int n = 1; n <= 15; ++n) {
                Placed shoes{numbered("Shoes_%d.png", n), s.shoes.x, s.shoes.y};
                // The foot from its sole up to its top, and its toes at the sides.
                for (Pt p : {Pt{fx, sole + 2}, Pt{fx, sole + 30}, Pt{fx - 34, sole + 12}, Pt{fx + 34, sole + 12}})
                    EXPECT_TRUE(opaque(shoes, p.x, p.y)) << shoes.image << " " << s.name << " at " << p.x << ", "
                                                         << p.y;
            }
        }
    }
}

// --- the Elephant ---------------------------------------------------------------------

struct ElephantScene {
    const char* name;
    Pt backLeg, frontLeg, backShoe, frontShoe, eyesMiddle, goggles, hat, dress;
};
const ElephantScene kElephantScenes[] = {
    {"dress-up", {405, 310}, {380, 280}, {400, 240}, {378, 210}, {390, 635}, {385, 630}, {385, 725}, {383, 445}},
    {"play", {380, 320}, {355, 290}, {375, 245}, {350, 215}, {345, 640}, {350, 640}, {350, 745}, {356, 456}},
};

// Each legs image is a pair of legs, each shoes image a pair of shoes: the
// feet are found in the legs image (the two runs of leg just above its
// lowest point), and each shoe covers its foot from the sole up, side to side.
TEST_F(DressUpPack, TheElephantsShoesCoverItsFeet) {
    for (const ElephantScene& s : kElephantScenes)
        for (auto [leg, shoe, legFile, shoeFile] :
             {std::tuple{s.backLeg, s.backShoe, "Elp_Back-Lag.png", "Elp_Back-Shoes_%d.png"},
              std::tuple{s.frontLeg, s.frontShoe, "Elp_Front-Lag.png", "Elp_Front-Shoes_%d.png"}}) {
            Placed legs{legFile, leg.x, leg.y};
            stage::Texture2D* t = texture(legFile);
            ASSERT_NE(t, nullptr);
            double x0 = leg.x - t->pixelsWide() / 2.0, x1 = leg.x + t->pixelsWide() / 2.0;
            double row = lowestCovered(legs, x0, x1) + 20;
            std::vector<std::pair<double, double>> feet;  // left and right edges on that row
            for (double x = x0; x < x1; x += 1) {
                bool on = opaque(legs, x, row);
                if (on && (feet.empty() || feet.back().second < x - 1)) feet.push_back({x, x});
                if (on) feet.back().second = x;
            }
            ASSERT_EQ(feet.size(), 2u) << legFile << " " << s.name << ": a pair of feet";
            for (auto [left, right] : feet) {
                double fx = (left + right) / 2, sole = lowestCovered(legs, fx - 4, fx + 4);
                double l = fx, r = fx;  // the foot's sides a little above the sole
                while (opaque(legs, l - 1, sole + 16)) --l;
                while (opaque(legs, r + 1, sole + 16)) ++r;
                for (int n = 1; n <= 15; ++n) {
                    Placed shoes{numbered(shoeFile, n), shoe.x, shoe.y};
                    for (Pt p : {Pt{fx, sole + 2}, Pt{fx, sole + 30}, Pt{l + 3, sole + 16}, Pt{r - 3, sole + 16}})
                        EXPECT_TRUE(opaque(shoes, p.x, p.y))
                            << shoes.image << " " << s.name << " at " << p.x << ", " << p.y;
                }
            }
        }
}

TEST_F(DressUpPack, TheElephantsGlassesSitOnItsEyes) {
    // The dress-up's eyes stand 88 apart, the play scene's 90 and 5 off the glasses' middle.
    for (const ElephantScene& s : kElephantScenes)
        for (int n = 1; n <= 15; ++n) {
            Placed g{numbered("Elp_Goggles_%d.png", n), s.goggles.x, s.goggles.y};
            double half = s.name[0] == 'd' ? 44 : 45;
            for (double side : {-1.0, 1.0}) {
                Pt e{s.eyesMiddle.x + side * half, s.eyesMiddle.y};
                double share;
                Pt m = coveredMiddle(g, e, 24, share);
                EXPECT_GT(share, 0.5) << g.image << " " << s.name;
                EXPECT_LT(std::hypot(m.x - e.x, m.y - e.y), 10) << g.image << " " << s.name;
            }
        }
}

// In the dress-up's places (its layers 10 above the scene): the hats on the
// head above the eyes, the dresses over the chest below the chin, the
// shoulders and the sides, and never over the mouth, where the face shows
// the teeth drawn on the body; the sticker on the chest below the chin.
TEST_F(DressUpPack, TheElephantsHatsDressesAndStickersSitOnItInTheDressUp) {
    const ElephantScene& s = kElephantScenes[0];
    Placed face{"Elp_Normal_dressup.png", 390, 560};
    Placed body{"Body_dressup.png", 400, 480};
    double crown = highestCovered(face, 370, 410);
    // The teeth seen through the mouth.
    std::vector<Pt> mouth;
    for (double x = 330; x <= 400; x += 10) {
        Pt p{x, 482};
        if (alphaAt(face, p.x, p.y) != 0) continue;
        mouth.push_back(p);
        SDL_Color c = pixelAt(body, p.x, p.y);
        EXPECT_TRUE(c.a == 255 && c.r > 200 && c.g > 200 && c.b > 200) << "white teeth at " << p.x;
    }
    EXPECT_GE(mouth.size(), 5u) << "the mouth shows its teeth";
    for (int n = 1; n <= 15; ++n) {
        Placed hat{numbered("Elp_Hat_%d.png", n), s.hat.x, s.hat.y};
        double bottom = lowestCovered(hat, 360, 420);
        EXPECT_LT(bottom, crown - 4) << hat.image;
        EXPECT_GT(bottom, s.eyesMiddle.y + 26) << hat.image;
        Placed dress{numbered("Elp_Dress_%d.png", n), s.dress.x, s.dress.y};
        for (Pt d : {Pt{395, 430}, Pt{400, 380}, Pt{290, 470}, Pt{510, 470}, Pt{280, 400}, Pt{520, 400}})
            EXPECT_TRUE(opaque(dress, d.x, d.y)) << dress.image << " at " << d.x << ", " << d.y;
        for (Pt m : mouth)
            for (double dy : {-6.0, 0.0, 6.0})
                EXPECT_EQ(alphaAt(dress, m.x, m.y + dy), 0) << dress.image << " over the mouth at " << m.x;
        // The sticker itself is opaque there, on the body, below the chin.
        Placed clip{numbered("Elp_Clip-Arts_%d.png", n), 380, 460};
        double share;
        Pt m = coveredMiddle(clip, {380, 402}, 36, share);
        EXPECT_GT(share, 0.25) << clip.image;
        EXPECT_LT(std::hypot(m.x - 380, m.y - 402), 12) << clip.image;
        for (Pt d : {Pt{350, 372}, Pt{410, 372}, Pt{350, 425}, Pt{410, 425}}) {
            EXPECT_TRUE(opaque(body, d.x, d.y)) << clip.image;
            EXPECT_EQ(alphaAt(face, d.x, d.y), 0) << clip.image << ": under the chin";
        }
    }
}

}  // namespace
