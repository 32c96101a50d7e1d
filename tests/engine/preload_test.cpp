// Pictures decoded ahead on the preloader's worker are exactly what the
// texture cache would have decoded itself (pixels, sizes, failures and
// their reasons), whatever the worker's timing; and the scenes' lists of
// pictures that say what to decode ahead.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/file_utils.h"
#include "engine/base/image_file.h"
#include "engine/render/image_preloader.h"
#include "engine/render/scene_pictures.h"
#include "engine/render/texture_cache.h"
#include "fixture.h"
#include "png_bytes.h"
#include "test_folder.h"

using namespace stage;
namespace fs = std::filesystem;

namespace {

// A w x h PNG whose every pixel tells where it is, so two decodes compare.
std::string patternPng(int w, int h, uint8_t seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < w; ++x) {
            // The values wrap at 256: in column 37 with seed 0, 259 becomes 3. Alpha depends on
            // the seed alone, so pictures made with different seeds differ in every pixel.
            row[4 * x] = uint8_t(x * 7 + seed);
            row[4 * x + 1] = uint8_t(y * 3);
            row[4 * x + 2] = uint8_t(x ^ y);
            row[4 * x + 3] = uint8_t(255 - seed);
        }
    }
    std::string png = stagetest::pngBytes(s);
    SDL_FreeSurface(s);
    return png;
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    // A null surface matches nothing, not even another null, so two failed decodes must be
    // compared in some other way.
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    // Rows are compared one by one, each surface with its own pitch, because the padding after a
    // row may differ between equal pictures. Four bytes a pixel are taken for granted.
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<uint8_t*>(a->pixels) + size_t(y) * size_t(a->pitch),
                        static_cast<uint8_t*>(b->pixels) + size_t(y) * size_t(b->pitch), size_t(a->w) * 4) != 0)
            return false;
    return true;
}

class Preload : public stagetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = testfolder::fresh("splishmoor-preload");
        FileUtils::setSearchPaths({dir.string()});
    }
    void TearDown() override {
        FileUtils::setSearchPaths({});
        EngineTest::TearDown();
        fs::remove_all(dir);
    }
    std::string write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
    // Requests carry the full path. The cache is given bare names, but the search path leads them
    // to the same files, so what was decoded ahead is found under the path.
    ImagePreloader::Request request(const std::string& name, int maxSide = kDefaultMaxTextureSize) {
        return {(dir / name).string(), maxSide};
    }
    std::vector<std::string> missing(const std::string& file) const {
        std::vector<std::string> lines;
        // Picks out the reports for one file, so that reports about others do not change the
        // counts.
        for (const auto& line : Trace::captured())
            if (line.find(R"("ev":"asset-missing","file":")" + file + "\"") != std::string::npos) lines.push_back(line);
        return lines;
    }
    fs::path dir;
};

// --- the preloader ---------------------------------------------------------------------

struct FileCase {
    const char* name;
    const char* file;
    std::string bytes;
    int maxSide;
};

class PreloadedFiles : public Preload, public ::testing::WithParamInterface<FileCase> {};

TEST_P(PreloadedFiles, GiveTheCacheWhatItWouldHaveDecodedItself) {
    const FileCase& c = GetParam();
    const std::string path = write(c.file, c.bytes);
    std::string whyHere;
    // Decoded here and now with the same limit, as the measure for what the worker produces.
    SDL_Surface* here = decodeImageFile(path, c.maxSide, whyHere);

    ImagePreloader::instance().want({request(c.file, c.maxSide)});
    ImagePreloader::instance().waitIdle();
    // A failed decode is held just like a picture, so the cache can learn the reason without
    // reading the file a second time.
    EXPECT_EQ(ImagePreloader::instance().heldCount(), 1u) << "decoded ahead, failure included";

    auto taken = ImagePreloader::instance().take(path, c.maxSide);
    ASSERT_TRUE(taken.has_value());
    // Both must succeed or both fail, and with the same reason, which is empty or not as the
    // direct decode left it.
    EXPECT_EQ(taken->rgba != nullptr, here != nullptr);
    EXPECT_EQ(taken->why, whyHere);
    if (here) {
        EXPECT_TRUE(samePixels(taken->rgba, here));
    }
    // A taken surface belongs to the taker, who has to free it.
    if (taken->rgba) SDL_FreeSurface(taken->rgba);
    if (here) SDL_FreeSurface(here);
    EXPECT_EQ(ImagePreloader::instance().heldCount(), 0u) << "taken once";
    EXPECT_FALSE(ImagePreloader::instance().take(path, c.maxSide).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Files, PreloadedFiles,
    ::testing::Values(FileCase{"a picture", "a.png", patternPng(37, 21, 1), kDefaultMaxTextureSize},
                      FileCase{"a picture cut short", "cut.png", patternPng(40, 40, 2).substr(0, 90),
                               kDefaultMaxTextureSize},
                      FileCase{"not a picture", "text.png", "not a picture at all", kDefaultMaxTextureSize},
                      FileCase{"wider than the largest texture", "wide.png", patternPng(65, 2, 3), 64}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "a picture
        // cut short" becomes a_picture_cut_short. The cast matters because isalnum is undefined
        // for negative values.
        std::string n;
        for (char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

TEST_F(Preload, TheCacheReportsAPreloadedFailureOnceAndOnlyWhenAskedFor) {
    write("bad.png", patternPng(30, 30, 5).substr(0, 100));
    write("good.png", patternPng(30, 20, 6));
    ImagePreloader::instance().want({request("bad.png"), request("good.png")});
    ImagePreloader::instance().waitIdle();
    // The worker already knows the file is bad, but a picture that the game may not ask for must
    // not show up as an error.
    EXPECT_TRUE(missing("bad.png").empty()) << "nothing is reported ahead";

    TextureCache& cache = TextureCache::instance();
    EXPECT_EQ(cache.addImage("bad.png"), nullptr);
    // The second request also gives null but must not add a second line.
    EXPECT_EQ(cache.addImage("bad.png"), nullptr);
    std::vector<std::string> lines = missing("bad.png");
    ASSERT_EQ(lines.size(), 1u);
    std::string why;
    // Decoding the file directly gives the reason the report has to quote, so its wording is not
    // fixed in this test.
    SDL_Surface* none = decodeImageFile((dir / "bad.png").string(), kDefaultMaxTextureSize, why);
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(lines[0].find(R"("reason":")" + why + "\""), std::string::npos) << lines[0];

    Texture2D* good = cache.addImage("good.png");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->pixelsWide(), 30);
    EXPECT_EQ(good->pixelsHigh(), 20);
    EXPECT_EQ(ImagePreloader::instance().heldCount(), 0u) << "both came from the preloader";
}

TEST_F(Preload, PicturesTakenAtOnceAreRightWhateverTheWorkerHasDone) {
    // Taken straight after asking: each one is waiting its turn, being
    // decoded or decoded; the cache gets the same pixels in every case.
    std::vector<ImagePreloader::Request> all;
    for (int k = 0; k < 6; ++k) {
        std::string name(1, 'p');
        name += std::to_string(k);
        name += ".png";
        // Widths and seeds differ, so a picture handed out under another's path would not pass the
        // comparison.
        write(name, patternPng(300 + 10 * k, 200, uint8_t(k)));
        all.push_back(request(name));
    }
    for (int round = 0; round < 8; ++round) {
        ImagePreloader::instance().want(all);
        // Even rounds take all six pictures in order, odd rounds only p1, p3 and p5. The ones left
        // over are still held or queued when the next round asks for the whole list again.
        for (size_t k = round % 2; k < all.size(); k += 1 + round % 2) {
            auto taken = ImagePreloader::instance().take(all[k].path, all[k].maxSide);
            std::string why;
            SDL_Surface* here = decodeImageFile(all[k].path, all[k].maxSide, why);
            // An empty answer is allowed here: the worker may not have come to this picture, and
            // the one who asked then decodes it itself.
            if (taken) {
                EXPECT_TRUE(samePixels(taken->rgba, here)) << all[k].path;
                SDL_FreeSurface(taken->rgba);
            }
            SDL_FreeSurface(here);
        }
    }
}

TEST_F(Preload, KeepsOnlyWhatIsWantedWithinItsBudget) {
    write("a.png", patternPng(64, 64, 1));
    write("b.png", patternPng(64, 64, 2));
    write("big.png", patternPng(256, 256, 3));
    // A TIFF (64 x 32 by its header) is left to the game thread.
    std::string tiff("II*\0\x08\0\0\0", 8);
    tiff += std::string("\x02\0", 2);
    tiff += std::string("\0\x01\x03\0\x01\0\0\0\x40\0\0\0", 12);
    tiff += std::string("\x01\x01\x03\0\x01\0\0\0\x20\0\0\0", 12);
    write("t.tif", tiff);
    ImagePreloader& p = ImagePreloader::instance();
    // A decoded picture of 64 by 64 takes 64 * 64 * 4 = 16384 bytes, so the budget of 32868 holds
    // a and b with 100 bytes to spare. The big one needs 262144.
    p.setBudget(2 * 64 * 64 * 4 + 100);
    p.want({request("a.png"), request("b.png"), request("big.png"), request("t.tif")});
    p.waitIdle();
    EXPECT_EQ(p.heldCount(), 2u) << "the big one does not fit, the TIFF is not decoded here";
    EXPECT_EQ(p.heldBytes(), size_t(2 * 64 * 64 * 4));
    EXPECT_FALSE(p.take(request("big.png").path, kDefaultMaxTextureSize).has_value());

    // A new list replaces the old one: what is not on it is freed at once, without waiting for the
    // worker, and b is kept from before.
    p.want({request("b.png")});
    EXPECT_EQ(p.heldCount(), 1u) << "a is not wanted any more";
    EXPECT_FALSE(p.take(request("a.png").path, kDefaultMaxTextureSize).has_value());
    // The largest side is part of what was asked for, since it decides whether a picture is
    // accepted. Taking with another value gives nothing and also drops the held copy, as the zero
    // bytes below show.
    EXPECT_FALSE(p.take(request("b.png").path, 32).has_value()) << "decoded for another largest side";
    EXPECT_EQ(p.heldBytes(), 0u);
}

TEST_F(Preload, StopsWithWorkLeft) {
    std::vector<ImagePreloader::Request> all;
    for (int k = 0; k < 8; ++k) {
        std::string name(1, 's');
        name += std::to_string(k);
        name += ".png";
        write(name, patternPng(512, 512, uint8_t(k)));
        all.push_back(request(name));
    }
    // Eight pictures of a megabyte each are queued and the preloader is destroyed straight away,
    // so it has to cope with work that is waiting, under way or done.
    ImagePreloader::instance().want(all);
    ImagePreloader::destroy();  // joins the worker, frees what it decoded
    EXPECT_FALSE(ImagePreloader::exists());
}

// --- the scenes' lists ------------------------------------------------------------------

TEST_F(Preload, ListsReadFromThePackFileKeepOnlyNamesInThePack) {
    ScenePictures& pictures = ScenePictures::instance();
    // The text mixes line endings and holds a comment, a name before the first section, a repeated
    // name, an absolute path and two paths that climb out of the pack. Sections with no names are
    // there too.
    pictures.load("# a survey\r\n"
                  "stray.png\n"
                  "[Title]\r\n"
                  "bg.png\r\n"
                  "\n"
                  "button one.png\n"
                  "bg.png\n"
                  "/etc/passwd\n"
                  "../outside.png\n"
                  "sub/../../x.png\n"
                  "[Empty]\n"
                  "[Bath]\n"
                  "sub/tub.png\n");
    // The repeated bg.png is listed once, and a name with a space in it stays whole.
    EXPECT_EQ(pictures.pictures("Title"), (std::vector<std::string>{"bg.png", "button one.png"}));
    // A folder inside the pack is fine; it is names leading out of it that are refused.
    EXPECT_EQ(pictures.pictures("Bath"), (std::vector<std::string>{"sub/tub.png"}));
    EXPECT_TRUE(pictures.pictures("Empty").empty());
    // An unknown scene gives an empty list, the same answer as a scene without pictures.
    EXPECT_TRUE(pictures.pictures("Nowhere").empty());
    // Written back, the sections are sorted by name while the pictures keep the order in which
    // they were first listed. Line ends are plain newlines.
    EXPECT_EQ(pictures.text(), "[Bath]\nsub/tub.png\n[Empty]\n[Title]\nbg.png\nbutton one.png\n");
}

TEST_F(Preload, ABuildNotesEveryPictureItAsksFor) {
    write("a.png", patternPng(4, 4, 1));
    write("b.png", patternPng(4, 4, 2));
    TextureCache& cache = TextureCache::instance();
    ScenePictures& pictures = ScenePictures::instance();
    cache.addImage("a.png");  // outside a build: noted nowhere
    pictures.beginBuild();
    cache.addImage("b.png");
    pictures.beginBuild();  // a build within it counts for the outer one
    cache.addImage("a.png");  // found in the cache: the scene asked for it all the same
    cache.addImage("missing.png");
    // Ending the inner build stores nothing under its own name; its pictures go to the build
    // around it.
    pictures.endBuild("Inner");
    cache.addImage("b.png");
    pictures.endBuild("Scene");
    // The order is that of the first request. The second b.png adds nothing, and a file that does
    // not exist is noted like any other.
    EXPECT_EQ(pictures.pictures("Scene"), (std::vector<std::string>{"b.png", "a.png", "missing.png"}));
    EXPECT_TRUE(pictures.pictures("Inner").empty());

    pictures.beginBuild();
    cache.addImage("a.png");
    // The new list replaces the old one and is not merged with it, so b.png and missing.png are
    // gone.
    pictures.endBuild("Scene");  // the latest build stands
    EXPECT_EQ(pictures.pictures("Scene"), (std::vector<std::string>{"a.png"}));
}

TEST_F(Preload, ARunningScenesNextScenesHaveWhatTheCacheDoesNotHoldDecodedAhead) {
    write("shared.png", patternPng(8, 8, 1));
    write("next.png", patternPng(8, 8, 2));
    write("other.png", patternPng(8, 8, 3));
    ScenePictures& pictures = ScenePictures::instance();
    ImagePreloader& preloader = ImagePreloader::instance();
    pictures.load("[Next]\nshared.png\nnext.png\nabsent.png\n[Other]\nother.png\nnext.png\n");
    // Loaded but used by no one: it counts as cached until unused textures are removed further
    // down.
    TextureCache::instance().addImage("shared.png");

    pictures.expect("Here", {"Next", "Other"});
    pictures.sceneStarted("Here");
    preloader.waitIdle();
    // The scene has started and its followers are known, yet nothing is decoded while preloading
    // is off.
    EXPECT_EQ(preloader.heldCount(), 0u) << "preloading is the host's to turn on";

    pictures.setPreloading(true);
    pictures.expect("Here", {"Next", "Other"});
    preloader.waitIdle();
    EXPECT_EQ(preloader.heldCount(), 0u) << "nothing before the scene runs";
    pictures.sceneStarted("Here");
    preloader.waitIdle();
    // next.png is in both lists but held once, and absent.png has no file to decode.
    EXPECT_EQ(preloader.heldCount(), 2u) << "next and other; shared is in the cache";

    // The scene left behind took shared.png with it: it is decoded too when
    // a scene that leads to Next runs.
    TextureCache::instance().removeUnusedTextures();
    pictures.expect("There", {"Other", "Next"});
    pictures.sceneStarted("There");
    preloader.waitIdle();
    // next and other are kept from before, and shared.png is now added because the cache no longer
    // holds it.
    EXPECT_EQ(preloader.heldCount(), 3u);

    pictures.expect("Elsewhere", {"Other"});
    pictures.sceneStarted("Elsewhere");
    // No wait is needed here: dropping shared.png happens within the call and the other two are
    // already decoded.
    EXPECT_EQ(preloader.heldCount(), 2u) << "other and next: only what the running scene leads to is held";
    pictures.sceneStarted("Unnamed");
    // Nothing was announced for this scene, so there is nothing to keep and all pictures are
    // released.
    EXPECT_EQ(preloader.heldCount(), 0u);
}

TEST_F(Preload, TheListsOfThePackFileAreReadWhenFirstNeeded) {
    write("a.png", patternPng(8, 8, 1));
    write(ScenePictures::kPackFile, "[Surveyed]\na.png\n[Built]\nb.png\n");
    ScenePictures& pictures = ScenePictures::instance();
    pictures.setPreloading(true);
    pictures.beginBuild();
    // An empty build is still a build: it records that this scene asked for no pictures.
    pictures.endBuild("Built");  // this run's build stands over the survey
    pictures.expect("Here", {"Surveyed"});
    pictures.sceneStarted("Here");
    ImagePreloader::instance().waitIdle();
    // Only a.png is decoded, on behalf of the scene expected next. No call to load was made, so
    // the list came from the file in the search path.
    EXPECT_EQ(ImagePreloader::instance().heldCount(), 1u);
    EXPECT_EQ(pictures.pictures("Surveyed"), (std::vector<std::string>{"a.png"}));
    // The file names b.png for this scene, but it was read after the build was noted and must not
    // overwrite what this run has seen.
    EXPECT_TRUE(pictures.pictures("Built").empty());
}

}  // namespace
