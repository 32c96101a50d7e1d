// TrueType labels: layout, alignment, hostile text and missing fonts.
#include <SDL2/SDL.h>

#include <fstream>

#include "engine/base/file_utils.h"
#include "engine/scene/label.h"
#include "fixture.h"

using namespace stage;

namespace {

const char* const kFont = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

using stagetest::assetMissingLines;

class LabelTest : public stagetest::EngineTest {
protected:
    // The fallback fonts belong to the Label class, not to one label, and a test below empties
    // them. Putting the defaults back after every test keeps that change from reaching the next
    // one.
    void TearDown() override {
        Label::setFallbackFonts(Label::defaultFallbackFonts());
        EngineTest::TearDown();
    }
};

TEST_F(LabelTest, SizeGrowsWithTheText) {
    Label* l = Label::create("A", kFont, 24);
    ASSERT_TRUE(l->hasFont());
    Size one = l->getContentSize();
    EXPECT_GT(one.width, 0);
    EXPECT_GT(one.height, 0);
    l->setString("AAA");
    Size three = l->getContentSize();
    // Three letters come to about three times one letter's width. Asking for more than twice
    // leaves room for rounding and for the blank space beside the glyphs.
    EXPECT_GT(three.width, one.width * 2);
    // The height of a single line depends on the font and not on how many letters it has.
    EXPECT_EQ(three.height, one.height);
    l->setString("AAA\nAAA");
    // Both lines hold the same text, so the widest line is exactly as wide as before and only the
    // height grows.
    EXPECT_EQ(l->getContentSize().width, three.width);
    EXPECT_GT(l->getContentSize().height, one.height * 1.5f);
    // The texture is the content size, one point per pixel.
    ASSERT_NE(l->getTexture(), nullptr);
    EXPECT_EQ(l->getTexture()->contentSize(), l->getContentSize());
    // An empty string drops the texture as well as the size, so callers of getTexture must be
    // ready for null even when the label has a font.
    l->setString("");
    EXPECT_EQ(l->getContentSize(), Size());
    EXPECT_EQ(l->getTexture(), nullptr);
}

TEST_F(LabelTest, WrapsAtTheWidth) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    Label* single = Label::create(text, kFont, 20);
    Label* wrapped = Label::create(text, kFont, 20, 120, TextAlignment::Center);
    EXPECT_EQ(single->lines().size(), 1u);
    EXPECT_GT(wrapped->lines().size(), 2u);
    EXPECT_LE(wrapped->getContentSize().width, 120);
    EXPECT_GT(wrapped->getContentSize().height, single->getContentSize().height * 2);
    // Nothing is lost: the words come back in order.
    std::string joined;
    // Joining with one space gives the text back only if the wrap drops the space it breaks at and
    // neither loses nor repeats a word.
    for (const auto& line : wrapped->lines()) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, text);
    // A word wider than the width is split between letters.
    Label* word = Label::create("abcdefghijklmnopqrstuvwxyz", kFont, 20, 60, TextAlignment::Left);
    // Twenty-six letters without a space offer no place to wrap, so more than two lines can only
    // come from splitting the word.
    EXPECT_GT(word->lines().size(), 2u);
    EXPECT_LE(word->getContentSize().width, 60);
}

// Mean column of the inked pixels of rows [y0, y1) of the label's texture.
float inkColumn(Label* l, int y0, int y1) {
    SDL_Surface* s = l->getTexture()->surface();
    double sum = 0, n = 0;
    for (int y = y0; y < y1 && y < s->h; ++y) {
        // Rows are stepped by pitch, because a surface may pad its rows beyond w * 4 bytes.
        auto* row = reinterpret_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        // The fourth byte of a pixel is its alpha. Only pixels more than half opaque count, which
        // keeps faint smoothed edges out of the mean.
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] > 128) {
                sum += x;
                ++n;
            }
    }
    // Means of real columns start at 0, so -1 can only stand for a strip without ink.
    return n > 0 ? float(sum / n) : -1.f;
}

TEST_F(LabelTest, ShortLinesFollowTheAlignment) {
    struct Case {
        TextAlignment align;
        float expected;  // where the short line's ink sits, as a fraction of the width
    };
    for (Case c : {Case{TextAlignment::Left, 0.05f}, Case{TextAlignment::Center, 0.5f},
                   Case{TextAlignment::Right, 0.95f}}) {
        Label* l = Label::create("WWWWWWWW\nI", kFont, 24, 0, c.align);
        ASSERT_EQ(l->lines().size(), 2u);
        float w = l->getContentSize().width;
        int h = int(l->getContentSize().height);
        // Starting two rows below the middle keeps the ink of the W line out of the mean: with a
        // height of 56, rows 30 to 55 are read.
        float col = inkColumn(l, h / 2 + 2, h);
        // The letter has a width of its own, so its middle cannot reach 0 or 1 at the edges. In a
        // label 200 wide the tolerance is 12 pixels.
        EXPECT_NEAR(col / w, c.expected, 0.06f) << int(c.align);
    }
}

TEST_F(LabelTest, InvalidUtf8IsDropped) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Some literals are cut in two because a hex escape swallows every hex digit after it: a b or
    // an A written straight after \xff or \x82 would become part of the escape.
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"\xe2\x82\xac 5", "\xe2\x82\xac 5"},
        {"a\xff" "b", "ab"},
        {"\x80x", "x"},              // stray continuation byte
        {"\xe2\x82" "A", "A"},       // cut-off sequence
        {"x\xe2\x82", "x"},          // cut off at the end
        {"\xc0\xaf", ""},            // overlong
        {"\xe0\x80\xaf", ""},        // overlong, three bytes
        {"\xed\xa0\x80", ""},        // surrogate
        {"\xf4\x90\x80\x80", ""},    // past U+10FFFF
        {"\xf0\x9f\x90\x98", "\xf0\x9f\x90\x98"},
    };
    for (const Case& c : cases) EXPECT_EQ(Label::sanitizeUtf8(c.in), c.out) << c.in;
    // The length is passed because a plain literal would end at the zero byte. Zero is valid UTF-8
    // but is dropped too.
    EXPECT_EQ(Label::sanitizeUtf8(std::string("a\0b", 3)), "ab");

    Layer* layer = runScene();
    Label* l = Label::create("ok\xff\xfe\xc3", kFont, 20);
    EXPECT_EQ(l->getString(), "ok");
    EXPECT_GT(l->getContentSize().width, 0);
    layer->addChild(l);
    frames(1);
    EXPECT_EQ(renderer->draws.size(), 1u);
}

TEST_F(LabelTest, RendersOncePerChange) {
    Layer* layer = runScene();
    Label* l = Label::create("Score", kFont, 20);
    layer->addChild(l);
    // Held, so that a new texture cannot be made at the old one's address.
    RefPtr<Texture2D> first = l->getTexture();
    frames(3);
    l->setString("Score");
    l->setColor({255, 0, 0});
    // Neither the same string nor a new colour may render the text again: the colour reaches the
    // screen through the vertices, as the draw below shows.
    EXPECT_EQ(l->getTexture(), first.get());
    frames(1);
    ASSERT_EQ(renderer->draws.size(), 1u);
    EXPECT_EQ(renderer->draws[0].first.color, (Color4B{255, 0, 0, 255}));
    l->setString("Scores");
    EXPECT_NE(l->getTexture(), first.get());
}

TEST_F(LabelTest, MissingFontIsReportedOnceAndFallsBack) {
    Label* a = Label::create("hello", "no-such-font.ttf", 20);
    Label* b = Label::create("hello", "no-such-font.ttf", 30);
    // Two sizes of one absent font make a single line, so the report goes by the font's name and
    // not by name and size.
    EXPECT_EQ(assetMissingLines(), 1);
    EXPECT_TRUE(a->hasFont());
    // The fallback is opened at the size each label asked for, 20 and 30 here.
    EXPECT_GT(b->getContentSize().width, a->getContentSize().width);
}

TEST_F(LabelTest, MissingFontWithoutFallbackGivesAnEmptyLabel) {
    Label::setFallbackFonts({});
    Layer* layer = runScene();
    Label* l = Label::create("hello", "no-such-font.ttf", 20);
    EXPECT_FALSE(l->hasFont());
    EXPECT_EQ(l->getContentSize(), Size());
    // Setting a string on a label without a font must neither fail nor report the font a second
    // time.
    l->setString("still nothing");
    EXPECT_EQ(assetMissingLines(), 1);
    layer->addChild(l);
    frames(1);
    EXPECT_TRUE(renderer->draws.empty());
}

TEST_F(LabelTest, CorruptFontGivesAnEmptyLabel) {
    std::string dir = ::testing::TempDir();
    std::ofstream(dir + "/broken.ttf") << "this is not a font";
    FileUtils::setSearchPaths({dir});
    Label* l = Label::create("hello", "broken.ttf", 20);
    FileUtils::setSearchPaths({});
    // The default fallbacks are in place here, yet the label stays empty: a font that is found but
    // cannot be opened is not replaced by a fallback, unlike one that is not found.
    EXPECT_FALSE(l->hasFont());
    EXPECT_EQ(l->getContentSize(), Size());
    EXPECT_EQ(assetMissingLines(), 1);
}

TEST_F(LabelTest, FontNamedWithoutExtensionIsFound) {
    FileUtils::setSearchPaths({"/usr/share/fonts/truetype/liberation"});
    Label* l = Label::create("hi", "LiberationSans-Regular", 20);
    FileUtils::setSearchPaths({});
    EXPECT_TRUE(l->hasFont());
    // A fallback font would also make hasFont true; it is the lack of a report that shows the
    // named file itself was found.
    EXPECT_EQ(assetMissingLines(), 0);
}

TEST_F(LabelTest, LabelsOutlivingTheFontCacheReopenTheirFont) {
    Label* l = Label::create("a", kFont, 20);
    float one = l->getContentSize().width;
    // The label was made before the cache was emptied, so its next change of text has to open the
    // font again instead of using a closed one.
    Label::closeAllFonts();
    l->setString("ab");
    EXPECT_GT(l->getContentSize().width, one);
    EXPECT_GT(Label::create("a", kFont, 20)->getContentSize().width, 0);
}

}  // namespace
