#pragma once
// Text in a TrueType font. The text is UTF-8 (invalid byte sequences are
// dropped); it is laid out in lines (explicit line breaks, and word wrap when
// a wrap width is set), aligned left, centre or right against the widest
// line, and rendered into one texture whenever the text or its layout
// changes. The content size is the size of that texture. The glyphs are
// rendered white and drawn tinted with the node's colour, so setColor
// costs no new rendering.
//
// The font file is found through the search paths (also with ".ttf"
// appended). A missing font falls back to the first available fallback font
// (system fonts by default) after one asset-missing report; a corrupt font,
// or a missing one with no fallback, leaves the label empty.

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace stage {

enum class TextAlignment { Left, Center, Right };

class Label : public Node {
public:
    static Label* create(const std::string& text, const std::string& fontFile, float fontSize);
    // Wraps at `wrapWidth` points (0: no wrap).
    static Label* create(const std::string& text, const std::string& fontFile, float fontSize, float wrapWidth,
                         TextAlignment align);
    Label();
    ~Label() override;

    const char* kind() const override { return "Label"; }
    std::string describeFile() const override { return fontFile_; }
    std::string describeText() const override { return text_; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setWrapWidth(float width);
    float getWrapWidth() const { return wrapWidth_; }
    void setHorizontalAlignment(TextAlignment a);
    TextAlignment getHorizontalAlignment() const { return align_; }

    // The laid-out lines of the last rendering.
    const std::vector<std::string>& lines() const { return lines_; }
    // Whether a font was opened for the label.
    bool hasFont() const { return font_ != nullptr; }
    Texture2D* getTexture() const { return texture_; }

    void draw(const DrawContext& ctx) override;

    // Closes every cached font (engine shutdown).
    static void closeAllFonts();
    // Fonts tried, in order, when a named font file is missing.
    static void setFallbackFonts(std::vector<std::string> paths);
    static std::vector<std::string> defaultFallbackFonts();

    // The text with invalid UTF-8 sequences removed.
    static std::string sanitizeUtf8(const std::string& text);

private:
    bool initWithFont(const std::string& text, const std::string& fontFile, float fontSize, float wrapWidth,
                      TextAlignment align);
    void openFont();
    void render();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 12.f;
    float wrapWidth_ = 0.f;
    TextAlignment align_ = TextAlignment::Center;
    void* font_ = nullptr;  // TTF_Font, owned by the font cache
    unsigned fontGeneration_ = 0;
    Texture2D* texture_ = nullptr;
    std::vector<std::string> lines_;
};

}  // namespace stage
