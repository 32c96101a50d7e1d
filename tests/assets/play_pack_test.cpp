// The play scene's art read back with the engine's loaders, and how it
// stands where the scene puts it: every toy on the floor at its home, the
// train's wheels on the rail, the rocket hanging from its nose; the frame
// sequences move; the toys' burst is soon spent.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "engine/base/file_utils.h"
#include "assets/pack_fixture.h"
#include "engine/fixture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/particle_system.h"

namespace {

using namespace packtest;

// A toy's image and its centre at home (design units, y up).
struct Home {
    const char* image;
    double x, y;
};
const Home kToys[] = {
    {"TRIAN.png", 70, 53},       {"PLANE1.png", 55, 130}, {"PLANE2.png", 680, 230}, {"Roller1.png", 185, 190},
    {"TOY-1.png", 410, 180},     {"TOY-2.png", 320, 145}, {"ROCKET.png", 500, 165}, {"helicopter1.png", 665, 140},
    {"BALL.png", 520, 300},      {"CAR.png", 150, 300},
};
constexpr double kFloorLine = 390, kRailTop = 16;

class PlayPack : public PackTest {
protected:
    SDL_Surface* surface(const std::string& name) {
        stage::Texture2D* t = stage::TextureCache::instance().addImage(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? t->surface() : nullptr;
    }
    static bool opaqueRow(SDL_Surface* s, int row) {
        for (int x = 0; x < s->w; ++x) {
            uint32_t v = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + row * s->pitch +
                                                            x * 4);
            uint8_t r, g, b, a;
            SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
            if (a > 128) return true;
        }
        return false;
    }
    // The design y of the lowest and highest opaque rows of an image
    // centred on (x, y).
    double lowest(const Home& h) {
        SDL_Surface* s = surface(h.image);
        int row = s->h - 1;
        while (row > 0 && !opaqueRow(s, row)) --row;
        return h.y + s->h / 2.0 - row - 1;
    }
    double highest(const Home& h) {
        SDL_Surface* s = surface(h.image);
        int row = 0;
        while (row < s->h - 1 && !opaqueRow(s, row)) ++row;
        return h.y + s->h / 2.0 - row;
    }
    bool differ(SDL_Surface* a, SDL_Surface* b) {
        if (a->w != b->w || a->h != b->h) return true;
        for (int y = 0; y < a->h; ++y)
            if (std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch,
                            static_cast<uint8_t*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
                return true;
        return false;
    }
};

TEST_F(PlayPack, EveryToyStandsOnTheFloorAtHomeAndTheTrainOnItsRail) {
    for (const Home& h : kToys) {
        SCOPED_TRACE(h.image);
        SDL_Surface* s = surface(h.image);
        ASSERT_NE(s, nullptr);
        double bottom = h.y - s->h / 2.0, feet = lowest(h);
        EXPECT_GE(feet - bottom, 2) << "not cut by its edge";
        EXPECT_LE(feet - bottom, 9) << "standing on what its box stands on";
        EXPECT_LT(feet, kFloorLine) << "on the floor, below the wall";
    }
    EXPECT_NEAR(lowest({"TRIAN.png", 70, 53}), kRailTop, 1);
    // The rail runs the whole width at that height.
    SDL_Surface* rail = surface("RAILWAY_LINE.png");
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(rail->w, 768);
    EXPECT_TRUE(opaqueRow(rail, static_cast<int>(20 + rail->h / 2.0 - kRailTop) + 1));
}

// Each face is drawn so that the eyeballs, at the rests the scene moves
// them to with the mood, lie in white sockets whichever way they look.
TEST_F(PlayPack, TheElephantsEyeballsRestInTheWhiteSocketsOfEachFace) {
    struct Face {
        const char* image;
        double lx, ly, rx, ry;
    };
    const Face faces[] = {{"ElpPlayWithToySad.png", 300, 640, 390, 640},
                          {"ElpPlayWithToyHappy.png", 310, 635, 400, 635},
                          {"ElpPlayWithToyNormal.png", 315, 650, 400, 650}};
    auto white = [&](SDL_Surface* s, double x, double y) {
        int px = int(x - 365 + s->w / 2.0), py = int(576 - y + s->h / 2.0);
        uint32_t v = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + py * s->pitch +
                                                        px * 4);
        uint8_t r, g, b, a;
        SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
        return a == 255 && r > 200 && g > 200 && b > 200;
    };
    for (const Face& f : faces) {
        SCOPED_TRACE(f.image);
        SDL_Surface* s = surface(f.image);
        ASSERT_NE(s, nullptr);
        for (auto [x, y] : {std::pair{f.lx, f.ly}, std::pair{f.rx, f.ry}})
            for (auto [dx, dy] : {std::pair{0, 0}, {-11, 0}, {11, 0}, {0, -14}, {0, 14}})
                EXPECT_TRUE(white(s, x + dx, y + dy)) << "at (" << x + dx << ", " << y + dy << ")";
    }
}

TEST_F(PlayPack, TheRocketHangsFromItsNose) {
    // The scene anchors it at its top middle, (500, 240).
    EXPECT_NEAR(highest({"ROCKET.png", 500, 165}), 240, 6);
}

TEST_F(PlayPack, FrameSequencesShareOneSizeAndMove) {
    struct Sequence {
        const char* pattern;
        int frames;
    };
    for (Sequence seq : {Sequence{"Roller%d.png", 5}, Sequence{"helicopter%d.png", 10}}) {
        SCOPED_TRACE(seq.pattern);
        SDL_Surface* previous = nullptr;
        for (int n = 1; n <= seq.frames; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, seq.pattern, n);
            SDL_Surface* s = surface(name);
            ASSERT_NE(s, nullptr);
            if (previous) {
                EXPECT_EQ(s->w, previous->w);
                EXPECT_EQ(s->h, previous->h);
                EXPECT_TRUE(differ(s, previous)) << name;
            }
            previous = s;
        }
    }
}

TEST_F(PlayPack, TheToysBurstIsShortAndUsesAPackedSprite) {
    stage::ParticleSystem* p = stage::ParticleSystem::create("ToyParticle.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_GT(p->config().duration, 0);
    EXPECT_LT(p->config().duration, 1) << "each start adds one, so it must be spent soon";
    EXPECT_NE(surface(p->config().textureFileName), nullptr);
    for (const std::string& line : stage::Trace::captured())
        EXPECT_EQ(line.find("\"asset-missing\""), std::string::npos) << line;
}

}  // namespace
