// The generated images, particle files and fonts, read back with the
// engine's own loaders, and the composition rules the layouts rely on.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>
#include <plist/plist.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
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
const fs::path kGenerator = fs::path(SPLISHMOOR_BINARY_DIR) / "tools/assetgen/assetgen";

std::vector<std::string> manifest(const fs::path& dir) {
    std::vector<std::string> names;
    std::ifstream in(dir / "manifest.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) names.push_back(line);
    return names;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool missingReported() {
    for (const std::string& line : stage::Trace::captured())
        if (line.find("\"asset-missing\"") != std::string::npos) return true;
    return false;
}

class AssetPack : public PackTest {
protected:
    // RGBA of one pixel, (x, y) from the top left.
    static uint32_t pixel(stage::Texture2D* t, int x, int y) {
        SDL_Surface* s = t->surface();
        return *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch +
                                                  x * 4);
    }
    static uint8_t alpha(stage::Texture2D* t, int x, int y) {
        uint8_t r, g, b, a;
        SDL_GetRGBA(pixel(t, x, y), t->surface()->format, &r, &g, &b, &a);
        return a;
    }
    static bool samePixels(stage::Texture2D* a, stage::Texture2D* b) {
        if (a->pixelsWide() != b->pixelsWide() || a->pixelsHigh() != b->pixelsHigh()) return false;
        for (int y = 0; y < a->pixelsHigh(); ++y)
            for (int x = 0; x < a->pixelsWide(); ++x)
                if (pixel(a, x, y) != pixel(b, x, y)) return false;
        return true;
    }
};

// Every image the title, selection screens, chrome and alert name.
const char* const kScreenImages[] = {
    "bg_main_screen.png", "bg-front_main_screen.png", "splishmoor.png", "play_main_screen.png",
    "more_main_screen.png", "sound-on_main_screen.png", "sound-off_main_screen.png",
    "instrument1.png", "instrument2.png", "instrument3.png", "instrument4.png",
    "bg_select_screen.png", "back_select_character.png", "rhino_select_screen.png",
    "elephant_select_screen.png", "rhn_eye-1_select_screen.png", "rhn_eye-2_select_screen.png",
    "rhn_eye-3_select_screen.png", "rhn_eye-4_select_screen.png", "rhn_eye-5_select_screen.png",
    "elp_eye-1_select_screen.png", "elp_eye-2_select_screen.png", "elp_eye-3_select_screen.png",
    "elp_eye-4_select_screen.png", "elp_eye-5_select_screen.png", "elp_eye-6_select_screen.png",
    "bg_select_activity.png", "back_select_activity.png", "bath_select_activity.png",
    "care_select_activity.png", "dress-up_select_activity.png", "play-area_select_activity.png",
    "next_Screen.png", "privios_Screen.png", "MenuSelectCharacter.png", "HomeMainScreen.png",
    "sound-on.png", "sound-off.png", "setting.png", "Background1.png", "alert_body.png",
    "alert_button1.png", "alert_button1_down.png", "alert_button2.png", "alert_button2_down.png",
    "starsExplosion.plist", "SelectCharacter.plist", "angrybirdsregular.ttf", "Arial.ttf",
};

TEST_F(AssetPack, ManifestListsEveryNamedFileAndEveryListedFileExists) {
    std::vector<std::string> names = manifest(kPack);
    ASSERT_FALSE(names.empty()) << "no manifest in " << kPack;
    std::set<std::string> listed(names.begin(), names.end());
    EXPECT_EQ(listed.size(), names.size()) << "a file is listed twice";
    for (const char* name : kScreenImages) EXPECT_TRUE(listed.count(name)) << name;
    for (const std::string& name : names) EXPECT_TRUE(fs::is_regular_file(kPack / name)) << name;
}

TEST_F(AssetPack, EveryImageLoadsThroughTheTextureCache) {
    int images = 0;
    for (const std::string& name : manifest(kPack)) {
        if (!endsWith(name, ".png")) continue;
        ++images;
        stage::Texture2D* t = texture(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_GT(t->pixelsWide(), 0) << name;
        EXPECT_GT(t->pixelsHigh(), 0) << name;
    }
    EXPECT_GT(images, 40);
    EXPECT_FALSE(missingReported());
}

// Sizes the layouts depend on, as (image, most width, most height):
// neighbours must not overlap where the layout tables put them.
struct Fit {
    const char* image;
    int maxW, maxH;
};
const Fit kFits[] = {
    {"bg_main_screen.png", 768, 1024},
    {"bg_select_screen.png", 768, 1024},
    {"bg_select_activity.png", 768, 1024},
    // Rhino at y 705 above the Elephant at y 235.
    {"rhino_select_screen.png", 768, 470},
    {"elephant_select_screen.png", 768, 470},
    // Activity buttons 365 apart across, 385 apart down.
    {"bath_select_activity.png", 365, 385},
    {"care_select_activity.png", 365, 385},
    {"dress-up_select_activity.png", 360, 385},
    {"play-area_select_activity.png", 360, 385},
    // The open drawer: home 130 right of menu, sound 140 below settings.
    {"MenuSelectCharacter.png", 130, 140},
    {"HomeMainScreen.png", 130, 140},
    {"sound-on.png", 130, 140},
    {"sound-off.png", 130, 140},
    {"setting.png", 130, 140},
    // Next above previous, 130 apart.
    {"next_Screen.png", 140, 130},
    {"privios_Screen.png", 140, 130},
    // Title: sound button at x 145, first instrument at x 230.
    {"sound-on_main_screen.png", 150, 200},
    {"sound-off_main_screen.png", 150, 200},
};

TEST_F(AssetPack, ImagesFitBetweenTheirNeighbours) {
    for (const Fit& f : kFits) {
        stage::Texture2D* t = texture(f.image);
        ASSERT_NE(t, nullptr) << f.image;
        EXPECT_LE(t->pixelsWide(), f.maxW) << f.image;
        EXPECT_LE(t->pixelsHigh(), f.maxH) << f.image;
    }
}

TEST_F(AssetPack, AlertDimmerCoversTheCanvasFromWhereTheAlertPutsIt) {
    // Centred at 1.5 canvas widths and heights: it must reach back to the origin.
    stage::Texture2D* t = texture("Background1.png");
    ASSERT_NE(t, nullptr);
    EXPECT_GE(t->pixelsWide() / 2, 768 + 384);
    EXPECT_GE(t->pixelsHigh() / 2, 1024 + 512);
    // Plain opaque white, so the menu's black tint and opacity do the dimming.
    uint8_t r, g, b, a;
    for (int y = 0; y < t->pixelsHigh(); y += 97)
        for (int x = 0; x < t->pixelsWide(); x += 89) {
            SDL_GetRGBA(pixel(t, x, y), t->surface()->format, &r, &g, &b, &a);
            ASSERT_TRUE(r == 255 && g == 255 && b == 255 && a == 255) << x << "," << y;
        }
}

// Eye sprites are children of their button at a point in the button's own
// space (y up); each sequence is one size, lies inside the button, and
// covers opaque face there. The eyes stand `half` either side of that point
// (the Rhino's 80 apart, near its care scene's eyeballs' 69).
struct EyeSequence {
    const char* button;
    const char* pattern;
    int frames;
    int x, yUp;
    int half;
    int shut;  // the frame with the lids shut
};
const EyeSequence kEyes[] = {
    {"rhino_select_screen.png", "rhn_eye-%d_select_screen.png", 5, 260, 343, 40, 3},
    {"elephant_select_screen.png", "elp_eye-%d_select_screen.png", 6, 273, 350, 44, 6},
};

TEST_F(AssetPack, BlinkFramesSitInTheirSocketsAndAnimate) {
    for (const EyeSequence& e : kEyes) {
        SCOPED_TRACE(e.button);
        stage::Texture2D* button = texture(e.button);
        ASSERT_NE(button, nullptr);
        int cx = e.x, cy = button->pixelsHigh() - e.yUp;  // top-left origin
        std::vector<stage::Texture2D*> frames;
        for (int n = 1; n <= e.frames; ++n) {
            char name[80];
            std::snprintf(name, sizeof name, e.pattern, n);
            stage::Texture2D* f = texture(name);
            ASSERT_NE(f, nullptr) << name;
            frames.push_back(f);
        }
        int w = frames[0]->pixelsWide(), h = frames[0]->pixelsHigh();
        for (auto* f : frames) {
            EXPECT_EQ(f->pixelsWide(), w) << f->key();
            EXPECT_EQ(f->pixelsHigh(), h) << f->key();
        }
        EXPECT_GE(cx - w / 2, 0);
        EXPECT_LE(cx + w / 2, button->pixelsWide());
        EXPECT_GE(cy - h / 2, 0);
        EXPECT_LE(cy + h / 2, button->pixelsHigh());
        // Where each eye is drawn opaque, the face below is opaque too.
        for (int y = 0; y < h; y += 3) {
            for (int x = 0; x < w; x += 3) {
                if (alpha(frames[0], x, y) == 255) {
                    ASSERT_EQ(alpha(button, cx - w / 2 + x, cy - h / 2 + y), 255) << x << "," << y;
                }
            }
        }
        // The blink moves: no two neighbouring frames are the same picture.
        for (size_t i = 1; i < frames.size(); ++i)
            EXPECT_FALSE(samePixels(frames[i - 1], frames[i])) << frames[i]->key();
        // The button has eyes of its own, white with a dark pupil, which the
        // first frame leaves clear and the shut one covers: the activity
        // scenes lay the same lids over eyeballs of their own.
        for (int side : {-1, 1}) {
            int ex = cx + side * e.half, ey = cy;
            int fx = w / 2 + side * e.half, fy = h / 2;
            EXPECT_EQ(alpha(frames[0], fx, fy), 0) << "open over the eye at " << side;
            EXPECT_EQ(alpha(frames[0], fx - 12, fy - 10), 0) << "open over the eye at " << side;
            EXPECT_EQ(alpha(frames[e.shut - 1], fx, fy), 255) << "shut over the eye at " << side;
            uint8_t r, g, b, a;
            SDL_GetRGBA(pixel(button, ex + 2, ey + 2), button->surface()->format, &r, &g, &b, &a);
            EXPECT_TRUE(a == 255 && r < 90 && g < 90 && b < 90) << "a pupil at " << side;
            SDL_GetRGBA(pixel(button, ex - 12, ey - 12), button->surface()->format, &r, &g, &b, &a);
            EXPECT_TRUE(a == 255 && r > 200 && g > 200 && b > 200) << "the white of the eye at " << side;
        }
    }
}

TEST_F(AssetPack, PressedButtonsMatchTheirButtonAndLookPressed) {
    const std::pair<const char*, const char*> pairs[] = {
        {"alert_button1.png", "alert_button1_down.png"},
        {"alert_button2.png", "alert_button2_down.png"},
    };
    for (auto [normal, pressed] : pairs) {
        stage::Texture2D* a = texture(normal);
        stage::Texture2D* b = texture(pressed);
        ASSERT_TRUE(a && b) << normal;
        EXPECT_EQ(a->pixelsWide(), b->pixelsWide()) << normal;
        EXPECT_EQ(a->pixelsHigh(), b->pixelsHigh()) << normal;
        EXPECT_FALSE(samePixels(a, b)) << normal;
        // The rim is gone: the bottom rows of the pressed image are empty.
        EXPECT_EQ(alpha(b, b->pixelsWide() / 2, b->pixelsHigh() - 2), 0) << pressed;
        EXPECT_EQ(alpha(a, a->pixelsWide() / 2, a->pixelsHigh() - 4), 255) << normal;
    }
}

// --- particle files --------------------------------------------------------------

const char* const kRequiredKeys[] = {
    "maxParticles", "duration", "emitterType", "angle", "angleVariance", "speed", "speedVariance",
    "gravityx", "gravityy", "particleLifespan", "particleLifespanVariance", "startParticleSize",
    "startParticleSizeVariance", "finishParticleSize", "finishParticleSizeVariance",
    "startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha",
    "startColorVarianceRed", "startColorVarianceGreen", "startColorVarianceBlue",
    "startColorVarianceAlpha", "finishColorRed", "finishColorGreen", "finishColorBlue",
    "finishColorAlpha", "finishColorVarianceRed", "finishColorVarianceGreen",
    "finishColorVarianceBlue", "finishColorVarianceAlpha", "blendFuncSource", "blendFuncDestination",
    "textureFileName", "sourcePositionVariancex", "sourcePositionVariancey",
};

TEST_F(AssetPack, ParticleFilesCarryTheLoadersKeysAndTheirTextures) {
    std::vector<std::string> names = manifest(kPack);
    std::set<std::string> listed(names.begin(), names.end());
    int files = 0;
    for (const std::string& name : names) {
        if (!endsWith(name, ".plist")) continue;
        ++files;
        SCOPED_TRACE(name);
        std::string xml = readFile(kPack / name);
        plist_t root = nullptr;
        plist_from_xml(xml.data(), uint32_t(xml.size()), &root);
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(plist_get_node_type(root), PLIST_DICT);
        for (const char* key : kRequiredKeys) {
            plist_t node = plist_dict_get_item(root, key);
            ASSERT_NE(node, nullptr) << key;
            plist_type type = plist_get_node_type(node);
            if (std::string(key) == "textureFileName") {
                ASSERT_EQ(type, PLIST_STRING);
                char* tex = nullptr;
                plist_get_string_val(node, &tex);
                EXPECT_TRUE(listed.count(tex)) << tex;
                std::free(tex);
            } else {
                EXPECT_TRUE(type == PLIST_REAL || type == PLIST_UINT) << key;
            }
        }
        plist_free(root);
        auto config = stage::ParticleConfig::fromPlist(xml);
        ASSERT_TRUE(config.has_value());
        EXPECT_GT(config->maxParticles, 0);
        EXPECT_GT(config->particleLifespan, 0);
    }
    EXPECT_GE(files, 2);
}

// Bursts added on a tap and never removed must end by themselves.
TEST_F(AssetPack, BurstsEmitForAboutASecondAndThenFallIdle) {
    stage::Layer* layer = runScene();
    for (const char* name : {"starsExplosion.plist", "SelectCharacter.plist"}) {
        SCOPED_TRACE(name);
        auto config = stage::ParticleConfig::fromPlist(readFile(kPack / name));
        ASSERT_TRUE(config.has_value());
        EXPECT_GT(config->duration, 0);
        EXPECT_LE(config->duration, 1.0f);
        stage::ParticleSystem* p = stage::ParticleSystem::create(name);
        ASSERT_NE(p, nullptr);
        p->setPosition(stage::Vec2(384, 512));
        layer->addChild(p);
        frames(6);
        EXPECT_GT(p->getParticleCount(), 0);
        seconds(config->duration + config->particleLifespan + config->particleLifespanVariance + 0.1);
        EXPECT_FALSE(p->isActive());
        EXPECT_EQ(p->getParticleCount(), 0);
    }
    EXPECT_FALSE(missingReported());
}

// --- fonts -----------------------------------------------------------------------

TEST_F(AssetPack, FontsOpenAndMeasureText) {
    ASSERT_TRUE(TTF_WasInit());
    for (const char* name : {"angrybirdsregular.ttf", "Arial.ttf"}) {
        TTF_Font* f = TTF_OpenFont((kPack / name).c_str(), 30);
        ASSERT_NE(f, nullptr) << name << ": " << TTF_GetError();
        int w = 0, h = 0;
        EXPECT_EQ(TTF_SizeUTF8(f, "Game Name", &w, &h), 0);
        EXPECT_GT(w, 60) << name;
        EXPECT_GT(h, 20) << name;
        TTF_CloseFont(f);
    }
}

// --- the generator ---------------------------------------------------------------

TEST(AssetGenerator, TwoRunsWriteTheSameBytes) {
    ASSERT_TRUE(fs::exists(kGenerator)) << kGenerator;
    fs::path base = fs::temp_directory_path() / ("assetgen-twice-" + std::to_string(getpid()));
    fs::remove_all(base);
    fs::path a = base / "a", b = base / "b";
    for (const fs::path& dir : {a, b}) {
        std::string cmd = "'" + kGenerator.string() + "' '" + dir.string() + "' > /dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    std::vector<std::string> names = manifest(a);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names, manifest(b));
    for (const std::string& name : names) EXPECT_EQ(readFile(a / name), readFile(b / name)) << name;
    // Nothing lands in the pack that the manifest does not list.
    size_t files = std::distance(fs::directory_iterator(a), fs::directory_iterator());
    EXPECT_EQ(files, names.size() + 1);  // + the manifest itself
    fs::remove_all(base);
}

}  // namespace
