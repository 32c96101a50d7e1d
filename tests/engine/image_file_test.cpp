// Images are sized from their header before a pixel is decoded: a small
// file that claims a huge picture is refused as a missing asset with the
// reason, and only PNG, JPEG and TIFF are taken.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>

#include "engine/base/file_utils.h"
#include "engine/base/image_file.h"
#include "engine/render/texture_cache.h"
#include "fixture.h"
#include "png_bytes.h"

using namespace stage;

namespace {

// A clear w x h PNG.
std::string pngOf(int w, int h) {
    // SDL fills a new surface with zeros, which in this format means fully transparent pixels.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    std::string png = stagetest::pngBytes(s);
    SDL_FreeSurface(s);
    return png;
}

// The PNG with other width and height written into its header (its CRC no
// longer matches, as in a hostile file).
std::string claiming(std::string png, uint32_t w, uint32_t h) {
    // The width stands in bytes 16 to 19 and the height in bytes 20 to 23 of a PNG, so anything
    // shorter than 24 has no complete size to overwrite.
    if (png.size() < 24) return png;
    for (int i = 0; i < 4; ++i) {
        // PNG stores numbers with the highest byte first, so 30000, which is 0x7530, is written as
        // 00 00 75 30.
        png[16 + i] = char(w >> (24 - 8 * i));
        png[20 + i] = char(h >> (24 - 8 * i));
    }
    return png;
}

// width and height are compared only when known is true; the refused rows just carry zeros.
struct HeaderCase {
    const char* name;
    std::string bytes;
    bool known;
    int width, height;
};

// Works on bytes in memory alone, so it needs no engine fixture.
class ImageHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ImageHeaders, GiveTheSizeTheFileDeclares) {
    const HeaderCase& c = GetParam();
    std::string why;
    auto h = readImageHeader(c.bytes, why);
    ASSERT_EQ(h.has_value(), c.known) << c.name << ": " << why;
    // A refusal must come with a reason. The return is needed because h holds no value to read
    // below.
    if (!h) {
        EXPECT_FALSE(why.empty());
        return;
    }
    EXPECT_EQ(h->width, c.width) << c.name;
    EXPECT_EQ(h->height, c.height) << c.name;
}

// The length is given because the data contains zero bytes, at the first of which a plain C string
// would end.
const std::string kJpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x0B\x08\x01\x2C\x00\xC8\x01\x01\x11\x00", 21);
const std::string kTiffLittle("II*\0\x08\0\0\0\x02\0\x00\x01\x03\0\x01\0\0\0\x40\0\0\0\x01\x01\x04\0\x01\0\0\0\x20\0\0\0",
                              34);

// The refused rows sit close to valid ones: 20 bytes of a PNG still hold the width but not the
// height, and 0x80000000 is one more than a 32-bit int can hold.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageHeaders,
    ::testing::Values(HeaderCase{"png", pngOf(3, 5), true, 3, 5},
                      HeaderCase{"png claiming 30000 x 30000", claiming(pngOf(1, 1), 30000, 30000), true, 30000,
                                 30000},
                      HeaderCase{"jpeg with an app segment", kJpeg, true, 200, 300},
                      HeaderCase{"little-endian tiff", kTiffLittle, true, 64, 32},
                      HeaderCase{"png cut before its size", pngOf(2, 2).substr(0, 20), false, 0, 0},
                      HeaderCase{"png of no size", claiming(pngOf(1, 1), 0, 4), false, 0, 0},
                      HeaderCase{"png past int", claiming(pngOf(1, 1), 0x80000000u, 1), false, 0, 0},
                      HeaderCase{"jpeg without a frame", kJpeg.substr(0, 8), false, 0, 0},
                      HeaderCase{"tiff directory out of the file", std::string("MM\0*\x7f\0\0\0", 8), false, 0, 0},
                      HeaderCase{"a gif", "GIF89a\x01\0\x01\0", false, 0, 0},
                      HeaderCase{"empty", "", false, 0, 0}),
    [](const auto& info) {
        // gtest allows only letters, digits and underscores in these names, so "png of no size"
        // becomes png_of_no_size. The cast matters because isalnum is undefined for negative char
        // values.
        std::string n;
        for (char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

// Makes the temporary directory the only search path, so tests can write a file and load it by its
// bare name.
class ImageLimits : public stagetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = ::testing::TempDir();
        FileUtils::setSearchPaths({dir});
    }
    void TearDown() override {
        // The search paths are static and outlive the fixture, so they are emptied here for the
        // tests that follow.
        FileUtils::setSearchPaths({});
        EngineTest::TearDown();
    }
    void write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before anything loads it.
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    }
    // Returns the first captured event for exactly this file, or an empty string if there is none.
    std::string missing(const std::string& file) const {
        for (const auto& line : Trace::captured())
            if (line.find(R"("ev":"asset-missing","file":")" + file + "\"") != std::string::npos) return line;
        return {};
    }
    std::string dir;
};

TEST_F(ImageLimits, AnImageBeyondTheLargestTextureIsRefusedWithItsReason) {
    write("huge.png", claiming(pngOf(1, 1), 30000, 30000));
    // 8192 and 8193 lie on either side of the limit. A height of 1 keeps these real images small.
    write("fine.png", pngOf(8192, 1));
    write("wide.png", pngOf(8193, 1));
    EXPECT_EQ(TextureCache::instance().addImage("huge.png"), nullptr);
    EXPECT_NE(missing("huge.png").find(R"j("reason":"30000 x 30000 pixels, larger than the largest texture (8192)")j"),
              std::string::npos)
        << missing("huge.png");
    EXPECT_EQ(TextureCache::instance().addImage("wide.png"), nullptr);
    EXPECT_NE(missing("wide.png"), "");
    Texture2D* fine = TextureCache::instance().addImage("fine.png");
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->pixelsWide(), 8192);
}

TEST_F(ImageLimits, OnlyTheGamesFormatsAreDecoded) {
    // A BMP named .png: SDL_image would guess and decode it; ours is refused.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    // The file must be a valid BMP under a .png name, so that only its content can give it away.
    std::string bmp = dir + "/bmp.png";
    SDL_SaveBMP(s, bmp.c_str());
    SDL_FreeSurface(s);
    EXPECT_EQ(TextureCache::instance().addImage("bmp.png"), nullptr);
    EXPECT_NE(missing("bmp.png").find("not a PNG, JPEG or TIFF image"), std::string::npos);
    // A PNG that claims another size than it decodes to.
    write("liar.png", claiming(pngOf(4, 4), 2, 2));
    // The claimed 2 x 2 is far below the size limit, so this refusal can't come from the check
    // tested above.
    EXPECT_EQ(TextureCache::instance().addImage("liar.png"), nullptr);
    EXPECT_NE(missing("liar.png"), "");
}

}  // namespace
