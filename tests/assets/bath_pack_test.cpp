// The bath's art and particle files read back with the engine's loaders,
// and the ways its pieces must fit together where the scene puts them:
// the body stands in the tub, the sockets lie under the eyeballs, the dirt
// and the lather lie on the body, the hairs on the head, the water in the
// tub, the tools in their shelf slots; for the Rhino and for the Elephant,
// whose bath puts its own pieces (shared with its other scenes) elsewhere.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/pack_fixture.h"
#include "engine/base/file_utils.h"
#include "engine/fixture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/particle_system.h"

namespace {

namespace fs = std::filesystem;
using namespace packtest;

class BathPack : public PackTest {
protected:
    // Alpha of the image placed at `p` over the design point (x, y); 0 off the image.
    int alphaAt(const Placed& p, double x, double y) {
        stage::Texture2D* t = texture(p.image);
        if (!t) return 0;
        int px = int(std::floor(x - p.x + t->pixelsWide() / 2.0));
        int py = int(std::floor(p.y - y + t->pixelsHigh() / 2.0));
        if (px < 0 || py < 0 || px >= t->pixelsWide() || py >= t->pixelsHigh()) return 0;
        SDL_Surface* s = t->surface();
        uint32_t v = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + py * s->pitch +
                                                        px * 4);
        uint8_t r, g, b, a;
        SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
        return a;
    }
    // The white of an eye (or a socket): near white and not warm, unlike the
    // pinkish sheen of the skin.
    bool scleraAt(const Placed& p, double x, double y) {
        stage::Texture2D* t = texture(p.image);
        int px = int(x - p.x + t->pixelsWide() / 2.0), py = int(p.y - y + t->pixelsHigh() / 2.0);
        if (px < 0 || py < 0 || px >= t->pixelsWide() || py >= t->pixelsHigh()) return false;
        SDL_Surface* s = t->surface();
        uint32_t v = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + py * s->pitch +
                                                        px * 4);
        uint8_t r, g, b, a;
        SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
        return a == 255 && std::min({r, g, b}) > 220 && b >= r;
    }
    bool whiteAt(const Placed& p, double x, double y) {
        stage::Texture2D* t = texture(p.image);
        int px = int(x - p.x + t->pixelsWide() / 2.0), py = int(p.y - y + t->pixelsHigh() / 2.0);
        SDL_Surface* s = t->surface();
        uint32_t v = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + py * s->pitch +
                                                        px * 4);
        uint8_t r, g, b, a;
        SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
        return a == 255 && r > 200 && g > 200 && b > 200;
    }
    // Over the Rhino's body or head (opaque).
    bool onCharacter(double x, double y);
    // Design points covered by the placed image (every `step` units).
    template <class F>
    void forEachOpaque(const Placed& p, int step, int minAlpha, F f) {
        stage::Texture2D* t = texture(p.image);
        if (!t) return;
        for (int py = 0; py < t->pixelsHigh(); py += step)
            for (int px = 0; px < t->pixelsWide(); px += step) {
                double x = p.x - t->pixelsWide() / 2.0 + px + 0.5, y = p.y + t->pixelsHigh() / 2.0 - py - 0.5;
                if (alphaAt(p, x, y) >= minAlpha) f(x, y);
            }
    }
};

// The scene's places for its pieces.
const Placed kTubBack{"TUB-1.png", 410, 260};
const Placed kTubFront{"TUB-2.png", 410, 260};
const Placed kBody{"PHASE1_BODY.png", 390, 295};
const Placed kDirt{"DIRTY-MASK.png", 390, 405};
const Placed kWater{"water1.png", 390, 325};
const char* const kFaces[] = {"SAD_FACE.png", "SMILE_FACE.png", "NORMAL_FACE.png", "NORMAL-MOUTH-CLOSE_FACE.png"};
constexpr double kFaceX = 375, kFaceY = 540;
constexpr double kLeftEye[2] = {340, 580}, kRightEye[2] = {405, 590};
constexpr double kLidsX = 376, kLidsY = 586;

bool BathPack::onCharacter(double x, double y) {
    return alphaAt(kBody, x, y) == 255 || alphaAt({"SAD_FACE.png", kFaceX, kFaceY}, x, y) == 255;
}

// --- the files ----------------------------------------------------------------------

std::vector<std::string> bathImages() {
    std::vector<std::string> names = {
        "Phase1_BG.png", "PHASE1_SHELF.png", "SHELF_DUMMY.png", "TUB-1.png", "TUB-2.png", "PHASE1_BODY.png",
        "SAD_FACE.png", "SMILE_FACE.png", "NORMAL_FACE.png", "NORMAL-MOUTH-CLOSE_FACE.png", "Rhinoeyeball.png",
        "DIRTY-MASK.png", "soap_bubble.png", "drops.png", "SHOWER.png", "tab-1.png", "Soap.png",
        "shempoo_button.png", "Dryer.1.png", "Comb.png", "Treemar.png", "Bubble-Bottel Butten.png", "Bowl1.png",
        "TOYS1.png", "TOYS2.png", "TOYS3.png", "indication_hand.png",
    };
    for (int n = 1; n <= 5; ++n) names.push_back(numbered("EYE%d.png", n));
    for (int n = 1; n <= 2; ++n) names.push_back(numbered("Hair%d.png", n));
    // The Elephant's: its own tuft, and the pieces it shares with its other scenes.
    for (const char* elp : {"Elp_Back-Lag.png", "Elp_Front-Lag.png", "Body_dressup.png", "Elp_Normal_dressup.png",
                            "Elp_Happy_dressup.png", "elp_Eye_Ball.png"})
        names.push_back(elp);
    for (int n = 1; n <= 2; ++n) names.push_back(numbered("elp_hair%d.png", n));
    for (int n = 1; n <= 6; ++n) names.push_back(numbered("elp_eye-%d_select_screen.png", n));
    for (int n = 1; n <= 3; ++n) names.push_back(numbered("water%d.png", n));
    for (int n = 1; n <= 3; ++n) names.push_back(numbered("water_anim%d.png", n));
    for (int n = 1; n <= 5; ++n) names.push_back(numbered("water_punching%d.png", n));
    return names;
}

const char* const kBathParticles[] = {
    "WaterShower.plist", "watershower_retina.plist", "BlueBubble.plist", "GreenBubble.plist",
    "PinkBubble.plist", "BlueFlower.plist", "GreenFlower.plist", "PinkFlower.plist",
    "BLUEBUBBLE_TUB.plist", "GREENBUBBLE_TUB.plist", "PINKBUBBLE_TUB.plist", "BLUEFLOWER_TUB.plist",
    "GREENFLOWER_TUB.plist", "PINKFLOWER_TUB.plist",
};

TEST_F(BathPack, EveryFileTheSceneNamesIsInThePackAndLoads) {
    std::set<std::string> names = listed();
    ASSERT_FALSE(names.empty()) << "no manifest in " << kPack;
    for (const std::string& image : bathImages()) {
        EXPECT_TRUE(names.count(image)) << image;
        stage::Texture2D* t = texture(image);
        ASSERT_NE(t, nullptr) << image;
        EXPECT_GT(t->pixelsWide(), 0) << image;
    }
    for (const char* file : kBathParticles) EXPECT_TRUE(names.count(file)) << file;
    for (const std::string& line : stage::Trace::captured())
        EXPECT_EQ(line.find("\"asset-missing\""), std::string::npos) << line;
}

// Frame animations swap whole images in one sprite: every frame the size
// of the first, and each frame a different picture from the one before.
TEST_F(BathPack, FrameSequencesShareOneSizeAndMove) {
    struct Sequence {
        const char* pattern;
        int frames;
    };
    const Sequence sequences[] = {
        {"EYE%d.png", 5}, {"Hair%d.png", 2}, {"water%d.png", 3}, {"water_anim%d.png", 3},
        {"water_punching%d.png", 5},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.pattern);
        std::vector<stage::Texture2D*> frames;
        for (int n = 1; n <= s.frames; ++n) frames.push_back(texture(numbered(s.pattern, n)));
        for (stage::Texture2D* f : frames) {
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->pixelsWide(), frames[0]->pixelsWide()) << f->key();
            EXPECT_EQ(f->pixelsHigh(), frames[0]->pixelsHigh()) << f->key();
        }
        for (size_t i = 1; i < frames.size(); ++i) {
            SDL_Surface* a = frames[i - 1]->surface();
            SDL_Surface* b = frames[i]->surface();
            bool same = a->h == b->h && a->pitch == b->pitch &&
                        std::memcmp(a->pixels, b->pixels, size_t(a->pitch) * a->h) == 0;
            EXPECT_FALSE(same) << frames[i]->key();
        }
    }
}

// A touch on the shelf picks the first tool whose box holds it: boxes of
// one page must not overlap, and stay on the screen.
TEST_F(BathPack, ShelfToolsStayInsideTheirSlots) {
    const std::vector<Placed> pages[] = {
        {{"Soap.png", 150, 60}, {"shempoo_button.png", 410, 90}, {"Dryer.1.png", 640, 90}},
        {{"Comb.png", 150, 40}, {"Treemar.png", 410, 40}, {"Bubble-Bottel Butten.png", 640, 90}},
        {{"Bowl1.png", 150, 70}, {"TOYS1.png", 410, 80}, {"TOYS2.png", 410, 80}, {"TOYS3.png", 410, 80}},
    };
    for (const auto& page : pages) {
        for (size_t i = 0; i < page.size(); ++i) {
            stage::Texture2D* a = texture(page[i].image);
            ASSERT_NE(a, nullptr);
            double ax0 = page[i].x - a->pixelsWide() / 2.0, ax1 = page[i].x + a->pixelsWide() / 2.0;
            EXPECT_GE(ax0, 0) << page[i].image;
            EXPECT_LE(ax1, 768) << page[i].image;
            EXPECT_GE(page[i].y - a->pixelsHigh() / 2.0, 0) << page[i].image;
            for (size_t j = i + 1; j < page.size(); ++j) {
                if (page[j].x == page[i].x) continue;  // the toys take turns in one slot
                stage::Texture2D* b = texture(page[j].image);
                double bx0 = page[j].x - b->pixelsWide() / 2.0, bx1 = page[j].x + b->pixelsWide() / 2.0;
                EXPECT_TRUE(ax1 <= bx0 || bx1 <= ax0) << page[i].image << " and " << page[j].image;
            }
        }
    }
}

// --- composition ---------------------------------------------------------------------

TEST_F(BathPack, EyeballsRestInWhiteSocketsUnderOpenLids) {
    stage::Texture2D* ball = texture("Rhinoeyeball.png");
    ASSERT_NE(ball, nullptr);
    double r = ball->pixelsWide() / 2.0 - 2;
    const Placed open{"EYE1.png", kLidsX, kLidsY}, shut{"EYE5.png", kLidsX, kLidsY};
    for (const double* eye : {kLeftEye, kRightEye}) {
        double outward = eye == kLeftEye ? -1 : 1;  // the horn stands between the eyes
        for (const char* face : kFaces) {
            const Placed f{face, kFaceX, kFaceY};
            // The whole eyeball at rest lies on the white of the socket.
            for (auto [dx, dy] : {std::pair{0.0, 0.0}, {-r, 0.0}, {r, 0.0}, {0.0, -r}, {0.0, r}})
                EXPECT_TRUE(whiteAt(f, eye[0] + dx, eye[1] + dy)) << face << " at " << eye[0] + dx << ","
                                                                  << eye[1] + dy;
        }
        // Open lids leave the eyeball seen; shut ones cover it.
        EXPECT_EQ(alphaAt(open, eye[0], eye[1]), 0) << eye[0];
        EXPECT_EQ(alphaAt(shut, eye[0], eye[1]), 255) << eye[0];
        // Looking well off to a side or down (a finger at the screen's edge
        // or on the shelf), the eyeball's edge goes under the lids' rim of skin.
        for (auto [dx, dy] : {std::pair{outward * (10.0 + r), 0.0}, {0.0, -14.0 - r}})
            EXPECT_EQ(alphaAt(open, eye[0] + dx, eye[1] + dy), 255) << eye[0] << " +" << dx << "," << dy;
    }
}

TEST_F(BathPack, BodyStandsBetweenTheTubHalves) {
    // Column by column, the front half's top edge is the rim: every body
    // pixel below it must be hidden by the front half, and the body shows
    // above it.
    int hidden = 0, shown = 0, leaks = 0;
    forEachOpaque(kBody, 2, 1, [&](double x, double y) {
        bool frontAbove = false;
        for (double yy = y; yy < 420; yy += 2)
            if (alphaAt(kTubFront, x, yy) == 255) frontAbove = true;
        if (!frontAbove) {
            ++shown;
        } else if (alphaAt(kTubFront, x, y) == 255) {
            ++hidden;
        } else if (alphaAt(kTubBack, x, y) == 0) {
            ++leaks;  // under the rim but outside the tub: it would show below or beside it
        }
    });
    EXPECT_GT(hidden, 1000);
    EXPECT_GT(shown, 5000);
    EXPECT_EQ(leaks, 0);
}

TEST_F(BathPack, DirtAndLatherLieOnTheBody) {
    int offBody = 0, dirt = 0;
    forEachOpaque(kDirt, 1, 1, [&](double x, double y) {
        ++dirt;
        if (!onCharacter(x, y)) ++offBody;
    });
    EXPECT_GT(dirt, 500);
    EXPECT_EQ(offBody, 0);
    // The lather grid places inside the soap's body rectangle.
    std::vector<std::pair<double, double>> grid;
    for (double x : {320.0, 370.0, 420.0, 470.0}) grid.push_back({x, 540});
    for (double y : {500.0, 460.0, 420.0, 380.0, 340.0})
        for (double x : {300.0, 350.0, 400.0, 450.0, 500.0}) grid.push_back({x, y});
    // Heaps on the 50 x 40 grid overlap their neighbours, so that they read
    // as one lather, without reaching two places away.
    stage::Texture2D* heap = texture("soap_bubble.png");
    ASSERT_NE(heap, nullptr);
    EXPECT_GT(heap->pixelsWide(), 50);
    EXPECT_LT(heap->pixelsWide(), 100);
    EXPECT_GT(heap->pixelsHigh(), 40);
    EXPECT_LT(heap->pixelsHigh(), 80);
    // A heap's middle puff (14 units round its place) lies on the character.
    for (auto [x, y] : grid) {
        bool touches = onCharacter(x, y);
        for (int i = 0; i < 8 && !touches; ++i)
            touches = onCharacter(x + 14 * std::cos(i * 0.785), y + 14 * std::sin(i * 0.785));
        EXPECT_TRUE(touches) << x << "," << y;
    }
}

TEST_F(BathPack, HairsGrowFromTheHeadWhereTheTrimmerCuts) {
    // Hair k stands at (10 + 15 (k - 1), 20) in a 100 x 30 layer at (305, 628)
    // turned -10 degrees (counter-clockwise) about its middle.
    stage::Texture2D* hair = texture("Hair1.png");
    ASSERT_NE(hair, nullptr);
    const double a = 10 * 3.14159265358979 / 180, mx = 355, my = 643;
    double lowest = 1e9, highest = -1e9;
    for (int k = 1; k <= 6; ++k) {
        double dx = 10 + 15 * (k - 1) - 50, dy = 20 - 15 - hair->pixelsHigh() / 2.0 + 2;  // the root
        double x = mx + dx * std::cos(a) - dy * std::sin(a), y = my + dx * std::sin(a) + dy * std::cos(a);
        EXPECT_TRUE(alphaAt({"SAD_FACE.png", kFaceX, kFaceY}, x, y - 3) == 255) << "hair " << k << " root " << x
                                                                                 << "," << y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y + hair->pixelsHigh() - 4);
    }
    // Upright (turned 90), a trimmer held in the cut zone reaches into the tuft.
    stage::Texture2D* trimmer = texture("Treemar.png");
    ASSERT_NE(trimmer, nullptr);
    for (double touchY : {550.0, 565.0, 580.0}) {
        double tip = touchY + trimmer->pixelsWide() / 2.0;
        EXPECT_GE(tip, lowest) << touchY;
        EXPECT_LE(tip - 20, highest) << touchY;
    }
}

// --- the Elephant's bath ----------------------------------------------------------------

const Placed kElpBody[] = {{"Elp_Back-Lag.png", 405, 270}, {"Elp_Front-Lag.png", 380, 240},
                           {"Body_dressup.png", 400, 440}};
constexpr double kElpFaceX = 390, kElpFaceY = 520;
constexpr double kElpLeftEye[2] = {345, 585}, kElpRightEye[2] = {430, 585};
constexpr double kElpLidsX = 388, kElpLidsY = 589;                  // and under the shower:
constexpr double kElpShowerLidsX = 387, kElpShowerLidsY = 579;

TEST_F(BathPack, TheElephantsEyeballsRestInItsSocketsUnderClearLids) {
    stage::Texture2D* ball = texture("elp_Eye_Ball.png");
    ASSERT_NE(ball, nullptr);
    double r = ball->pixelsWide() / 2.0 - 2;
    const Placed face{"Elp_Normal_dressup.png", kElpFaceX, kElpFaceY};
    const Placed open{"elp_eye-1_select_screen.png", kElpLidsX, kElpLidsY},
        shut{"elp_eye-6_select_screen.png", kElpLidsX, kElpLidsY};
    for (const double* eye : {kElpLeftEye, kElpRightEye}) {
        for (auto [dx, dy] : {std::pair{0.0, 0.0}, {-r, 0.0}, {r, 0.0}, {0.0, -r}, {0.0, r}}) {
            EXPECT_TRUE(whiteAt(face, eye[0] + dx, eye[1] + dy)) << eye[0] + dx << "," << eye[1] + dy;
            EXPECT_EQ(alphaAt(open, eye[0] + dx, eye[1] + dy), 0) << "the open lids let it be seen";
            EXPECT_EQ(alphaAt(shut, eye[0] + dx, eye[1] + dy), 255) << "the shut ones cover it";
        }
    }
}

// Under the shower the face turns happy and the lids go a little lower,
// shut: they cover the happy face's sockets whole.
TEST_F(BathPack, TheElephantsShutLidsCoverItsHappyFaceUnderTheShower) {
    const Placed happy{"Elp_Happy_dressup.png", kElpFaceX, kElpFaceY};
    const Placed shut{"elp_eye-6_select_screen.png", kElpShowerLidsX, kElpShowerLidsY};
    int socket = 0, seen = 0;
    for (double y = kElpShowerLidsY - 45; y <= kElpShowerLidsY + 45; y += 1)
        for (double x = kElpShowerLidsX - 80; x <= kElpShowerLidsX + 80; x += 1) {
            if (!scleraAt(happy, x, y)) continue;
            ++socket;
            if (alphaAt(shut, x, y) != 255) ++seen;
        }
    EXPECT_GT(socket, 300);
    EXPECT_EQ(seen, 0);
}

TEST_F(BathPack, TheElephantStandsInTheTubAndItsLatherLiesOnIt) {
    auto onElephant = [&](double x, double y) {
        for (const Placed& p : kElpBody)
            if (alphaAt(p, x, y) == 255) return true;
        return alphaAt({"Elp_Normal_dressup.png", kElpFaceX, kElpFaceY}, x, y) == 255;
    };
    // Below the rim, no part of the body shows outside the tub.
    int leaks = 0, shown = 0;
    for (const Placed& part : kElpBody)
        forEachOpaque(part, 2, 1, [&](double x, double y) {
            bool frontAbove = false;
            for (double yy = y; yy < 420; yy += 2)
                if (alphaAt(kTubFront, x, yy) == 255) frontAbove = true;
            if (!frontAbove) ++shown;
            else if (alphaAt(kTubFront, x, y) != 255 && alphaAt(kTubBack, x, y) == 0) ++leaks;
        });
    EXPECT_GT(shown, 5000);
    EXPECT_EQ(leaks, 0);
    // The lather grid's places above the tub's front lie on the elephant;
    // the head's rows stand on the top of its head, a cap of foam that rests
    // on it in the middle (where the rub over the drops makes it) and
    // overhangs it at the ends.
    std::vector<std::pair<double, double>> grid;
    for (double x : {305.0, 355.0, 405.0, 455.0}) grid.push_back({x, 520});
    for (double y : {480.0, 440.0, 400.0, 360.0})
        for (double x : {285.0, 335.0, 385.0, 435.0, 485.0}) grid.push_back({x, y});
    for (auto [x, y] : grid) EXPECT_TRUE(onElephant(x, y)) << x << "," << y;
    for (double x : {370.0, 410.0}) EXPECT_TRUE(onElephant(x, 665 - 24)) << "the head lather at " << x;
}

// Its tuft stands under the face (the layer is made first in the head), at
// (330, 640) unturned: the roots hide behind the head, the tips stand up
// over it, and the trimmer held in its cut zone reaches them.
TEST_F(BathPack, TheElephantsTuftStandsOnItsHeadWhereItsTrimmerCuts) {
    stage::Texture2D* hair = texture("elp_hair1.png");
    ASSERT_NE(hair, nullptr);
    const Placed face{"Elp_Normal_dressup.png", kElpFaceX, kElpFaceY};
    double h = hair->pixelsHigh();
    for (int k = 1; k <= 6; ++k) {
        double x = 330 + 10 + 15 * (k - 1), y = 640 + 20;  // the hair's centre
        EXPECT_EQ(alphaAt(face, x, y - h / 2 + 3), 255) << "hair " << k << ": the root behind the head";
        EXPECT_EQ(alphaAt(face, x, y + h / 2 - 6), 0) << "hair " << k << ": the tip over it";
    }
    stage::Texture2D* trimmer = texture("Treemar.png");
    ASSERT_NE(trimmer, nullptr);
    for (double touchY : {565.0, 572.0, 580.0}) {
        double tip = touchY + trimmer->pixelsWide() / 2.0;
        EXPECT_GE(tip, 660 - h / 2) << touchY;
        EXPECT_LE(tip, 660 + h / 2) << touchY;
    }
}

TEST_F(BathPack, WaterStaysInTheTubAndToysFloatAboveItsFront) {
    int water = 0, spilled = 0;
    forEachOpaque(kWater, 1, 1, [&](double x, double y) {
        ++water;
        if (alphaAt(kTubBack, x, y) != 255) ++spilled;
    });
    EXPECT_GT(water, 2000);
    EXPECT_EQ(spilled, 0);
    // A swimming toy shows most of itself over the front half.
    for (const char* toy : {"TOYS1.png", "TOYS2.png"}) {
        for (double x : {250.0, 400.0, 540.0}) {
            int seen = 0, all = 0;
            forEachOpaque({toy, x, 330}, 2, 128, [&](double px, double py) {
                ++all;
                if (alphaAt(kTubFront, px, py) == 0) ++seen;
            });
            EXPECT_GT(seen * 2, all) << toy << " at x " << x;
        }
    }
}

TEST_F(BathPack, TapShowerAndHandCanBeSeenAndReached) {
    // The tap button lies under the tub's front half (z 1 over the menu): it must not be covered.
    stage::Texture2D* tap = texture("tab-1.png");
    ASSERT_NE(tap, nullptr);
    double r = tap->pixelsWide() / 2.0 - 4;  // the handle is round
    for (int i = 0; i <= 8; ++i) {
        double dx = i < 8 ? r * std::cos(i * 0.785) : 0, dy = i < 8 ? r * std::sin(i * 0.785) : 0;
        EXPECT_EQ(alphaAt(kTubFront, 157 + dx, 212 + dy), 0) << dx << "," << dy;
    }
    // The shower is grabbed by its box outside the corner x >= 450, y >= 830,
    // so some of it must show there on screen.
    int grabbable = 0;
    forEachOpaque({"SHOWER.png", 515, 1215}, 2, 255, [&](double x, double y) {
        if (y <= 1024 && !(x >= 450 && y >= 830)) ++grabbable;
    });
    EXPECT_GT(grabbable, 400);
    // The spray starts at (380, 840), just under the rose's face.
    int rose = 0;
    for (double x = 360; x <= 420; x += 4)
        for (double y = 842; y <= 870; y += 4) rose += alphaAt({"SHOWER.png", 515, 1215}, x, y) == 255;
    EXPECT_GT(rose, 20);
    EXPECT_EQ(alphaAt({"SHOWER.png", 515, 1215}, 380, 820), 0) << "the rose hangs below the spray point";
    // The hint hand points down from its middle at rotation 0: its lowest
    // opaque pixels are at the bottom centre.
    stage::Texture2D* hand = texture("indication_hand.png");
    ASSERT_NE(hand, nullptr);
    const Placed h{"indication_hand.png", 0, 0};
    double bottom = -hand->pixelsHigh() / 2.0 + 4;
    EXPECT_EQ(alphaAt(h, 0, bottom), 255);
    EXPECT_EQ(alphaAt(h, -hand->pixelsWide() / 2.0 + 2, bottom), 0);
    EXPECT_EQ(alphaAt(h, hand->pixelsWide() / 2.0 - 2, bottom), 0);
}

// --- particle files ---------------------------------------------------------------------

// Records every vertex drawn with a texture, to see where particles went.
class VertexRecorder : public stage::RecordingRenderer {
public:
    using RecordingRenderer::RecordingRenderer;
    void drawTriangles(stage::Texture2D* t, const stage::Vertex* v, int n, const int* i, int ni,
                       stage::BlendFunc b) override {
        RecordingRenderer::drawTriangles(t, v, n, i, ni, b);
        if (t) vertices.insert(vertices.end(), v, v + n);
    }
    std::vector<stage::Vertex> vertices;
};

// All of the bath's systems run for as long as the scene shows them; the
// falling ones are turned 180 degrees by the scene and must then fall.
TEST_F(BathPack, BathParticlesRunForEverAndGoTheirWay) {
    struct Case {
        const char* file;
        float rotation;
        int direction;  // -1 down from the emitter, +1 up
    };
    const Case cases[] = {
        {"WaterShower.plist", 0, -1},       {"watershower_retina.plist", 0, -1},
        {"BlueBubble.plist", 180, -1},      {"GreenBubble.plist", 180, -1},
        {"PinkBubble.plist", 180, -1},      {"BlueFlower.plist", 180, -1},
        {"GreenFlower.plist", 180, -1},     {"PinkFlower.plist", 180, -1},
        {"BLUEBUBBLE_TUB.plist", 0, 1},     {"GREENBUBBLE_TUB.plist", 0, 1},
        {"PINKBUBBLE_TUB.plist", 0, 1},     {"BLUEFLOWER_TUB.plist", 0, 1},
        {"GREENFLOWER_TUB.plist", 0, 1},    {"PINKFLOWER_TUB.plist", 0, 1},
    };
    std::set<std::string> names = listed();
    auto recorder = std::make_unique<VertexRecorder>(stage::Size(768, 1024));
    VertexRecorder* rec = recorder.get();
    stage::Director::instance().setRenderer(std::move(recorder));
    stage::Layer* layer = runScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto config = stage::ParticleConfig::fromPlist(readFile(kPack / c.file));
        ASSERT_TRUE(config.has_value());
        EXPECT_LT(config->duration, 0) << "emits for ever";
        EXPECT_TRUE(names.count(config->textureFileName)) << config->textureFileName;
        stage::ParticleSystem* p = stage::ParticleSystem::create(c.file);
        ASSERT_NE(p, nullptr);
        p->setPosition(stage::Vec2(400, 500));
        p->setRotation(c.rotation);
        layer->addChild(p);
        seconds(3);
        EXPECT_TRUE(p->isActive());
        EXPECT_GT(p->getParticleCount(), 0);
        EXPECT_LE(p->getParticleCount(), p->getTotalParticles());
        rec->vertices.clear();
        frames(1);
        ASSERT_FALSE(rec->vertices.empty());
        double sum = 0;
        for (const stage::Vertex& v : rec->vertices) sum += v.y;
        double meanY = sum / rec->vertices.size();
        if (c.direction < 0)
            EXPECT_LT(meanY, 500 - 10);
        else
            EXPECT_GT(meanY, 500 + 10);
        p->removeFromParent();
    }
    for (const std::string& line : stage::Trace::captured())
        EXPECT_EQ(line.find("\"asset-missing\""), std::string::npos) << line;
}

}  // namespace
