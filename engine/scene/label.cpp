/*
 * Turns a string into a single texture of white text and draws it as a tinted quad. The text is
 * cleaned of invalid UTF-8, cut at line breaks, wrapped to the width, measured, then copied line
 * by line onto a canvas that becomes the texture. Labels share fonts through a process-wide cache
 * and hold only a borrowed pointer, together with the cache generation it came from. Rendering
 * compares that generation with the current one before it touches the font, because closing the
 * cache leaves older pointers stale.
 */
#include "engine/scene/label.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/base/engine.h"
#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"

namespace stage {

namespace {

// Opened fonts by (full path, point size).
std::map<std::pair<std::string, int>, TTF_Font*>& fontCache() {
    static std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    return fonts;
}

// Bumped whenever the cache is closed: labels holding an older font reopen it.
unsigned g_fontGeneration = 1;

// The default list is loaded on first use and stays until setFallbackFonts replaces it.
std::vector<std::string>& fallbacks() {
    static std::vector<std::string> paths = Label::defaultFallbackFonts();
    return paths;
}

// The cache keeps ownership, so callers must not close the result. A failed open is not stored,
// and the next request tries the file again.
TTF_Font* openCached(const std::string& path, int size) {
    auto key = std::make_pair(path, size);
    auto it = fontCache().find(key);
    if (it != fontCache().end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    // Closing twice is harmless, so this hook may sit beside an explicit
    // call in the engine's teardown.
    static bool hooked = false;
    if (!hooked) {
        Engine::addShutdownHook(&Label::closeAllFonts);
        hooked = true;
    }
    // A font is opened at one point size, hence the size in the key: the same file at 12 and at 24
    // makes two entries.
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (f) fontCache()[key] = f;
    return f;
}

// Gives 0 for empty text and also when measuring fails, so such text counts as fitting.
int textWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Byte length of the UTF-8 sequence starting at s[i] (input already valid).
size_t seqLength(unsigned char c) {
    // The high bits of the lead byte give the length: 0x41 is 1 byte, 0xC3 >> 5 is 6 so 2 bytes,
    // 0xE2 >> 4 is 0xE so 3 bytes.
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    return 4;
}

// Greedy word wrap of one paragraph; words longer than the width are split
// between characters.
void wrapParagraph(TTF_Font* font, const std::string& para, float width, std::vector<std::string>& out) {
    // A width of zero or less turns wrapping off. An empty paragraph also leaves here as one empty
    // line, which keeps blank lines in the layout.
    if (width <= 0 || textWidth(font, para) <= width) {
        out.push_back(para);
        return;
    }
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
        size_t sp = para.find(' ', i);
        std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        i = sp == std::string::npos ? para.size() : sp + 1;
        // Two spaces in a row produce an empty word, and joining it restores the second space. At
        // the start of a line there is nothing to join to, so the space disappears.
        std::string candidate = line.empty() ? word : line + " " + word;
        if (textWidth(font, candidate) <= width) {
            line = std::move(candidate);
            continue;
        }
        // The overflowing word goes through the character loop even if it fits a line by itself;
        // it then comes out whole as the new line.
        if (!line.empty()) out.push_back(line);
        line.clear();
        // The word alone: split it where it overflows.
        std::string piece;
        for (size_t k = 0; k < word.size();) {
            size_t n = seqLength(static_cast<unsigned char>(word[k]));
            std::string next = piece + word.substr(k, n);
            // Testing for an empty piece first puts at least one character on each line, even when
            // the width is narrower than a glyph.
            if (!piece.empty() && textWidth(font, next) > width) {
                out.push_back(piece);
                piece = word.substr(k, n);
            } else {
                piece = std::move(next);
            }
            k += n;
        }
        // The tail of a split word stays open, so the next word can still join it.
        line = piece;
    }
    out.push_back(line);
}

}  // namespace

std::string Label::sanitizeUtf8(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        size_t n = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            n = 1;
            cp = c;
        } else if (c >= 0xC2 && c <= 0xDF) {
            // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
            n = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            cp = c & 0x07;
        } else {
            ++i;  // stray continuation byte or invalid lead byte
            continue;
        }
        size_t k = 1;
        for (; k < n && i + k < in.size(); ++k) {
            unsigned char cc = static_cast<unsigned char>(in[i + k]);
            if ((cc & 0xC0) != 0x80) break;
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // A sequence cut short leaves k below n: E2 41 fails, and 41 is then kept as a plain
        // letter. NUL is dropped because the text is later passed on as a C string, which it would
        // end.
        bool ok = k == n && cp != 0;
        // Overlong forms, surrogates and code points past U+10FFFF.
        if (n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ok = false;
        if (ok) out.append(in, i, n);
        // A broken sequence drops its lead byte only; what follows is read
        // afresh.
        i += ok ? n : 1;
    }
    return out;
}

std::vector<std::string> Label::defaultFallbackFonts() {
    return {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
            "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
}

// Labels that already have a font keep it; the new list counts the next time a label looks for a
// missing one.
void Label::setFallbackFonts(std::vector<std::string> paths) { fallbacks() = std::move(paths); }

void Label::closeAllFonts() {
    for (auto& [key, font] : fontCache()) TTF_CloseFont(font);
    fontCache().clear();
    // Existing labels still hold pointers to the closed fonts. This change of number is what makes
    // render reopen them, so font_ must not be used without that comparison.
    ++g_fontGeneration;
}

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize) {
    return create(text, fontFile, fontSize, 0.f, TextAlignment::Center);
}

// The label is returned even when no font could be opened; it is then empty with zero size.
Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize, float wrapWidth,
                     TextAlignment align) {
    auto* l = new Label();
    l->initWithFont(text, fontFile, fontSize, wrapWidth, align);
    l->autorelease();
    return l;
}

Label::Label() = default;

Label::~Label() {
    if (texture_) texture_->release();
}

bool Label::initWithFont(const std::string& text, const std::string& fontFile, float fontSize, float wrapWidth,
                         TextAlignment align) {
    setAnchorPoint({0.5f, 0.5f});
    text_ = sanitizeUtf8(text);
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    wrapWidth_ = wrapWidth;
    align_ = align;
    openFont();
    render();
    return true;
}

void Label::openFont() {
    font_ = nullptr;
    // Recorded before the search, so a failed search is not repeated by each render, only after
    // the cache is closed or the size changes.
    fontGeneration_ = g_fontGeneration;
    // Rounds to whole points and keeps at least 1: 12.6 becomes 13 and 0.2 becomes 1.
    int size = std::max(1, static_cast<int>(std::lround(fontSize_)));
    std::string path = FileUtils::fullPath(fontFile_);
    if (path.empty()) path = FileUtils::fullPath(fontFile_ + ".ttf");
    if (!path.empty()) {
        font_ = openCached(path, size);
        if (!font_) reportMissingAsset(fontFile_, "cannot be opened as a font");
        return;
    }
    reportMissingAsset(fontFile_);
    for (const auto& fb : fallbacks()) {
        std::string p = FileUtils::fullPath(fb);
        // A fallback must both exist and open; otherwise the next is tried, and font_ ends null
        // when none does.
        if (!p.empty() && (font_ = openCached(p, size))) return;
    }
}

void Label::render() {
    if (texture_) {
        texture_->release();
        texture_ = nullptr;
    }
    lines_.clear();
    if (fontGeneration_ != g_fontGeneration) openFont();
    auto* font = static_cast<TTF_Font*>(font_);
    if (!font || text_.empty()) {
        setContentSize(Size());
        return;
    }
    size_t start = 0;
    while (true) {
        // "a\n\nb" gives three paragraphs, the middle one empty. Each adds at least one line, so
        // lines_.size() - 1 below cannot wrap around.
        size_t nl = text_.find('\n', start);
        wrapParagraph(font, text_.substr(start, nl == std::string::npos ? std::string::npos : nl - start),
                      wrapWidth_, lines_);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }

    int width = 0;
    for (const auto& l : lines_) width = std::max(width, textWidth(font, l));
    // The last line needs its height rather than a full skip: 3 lines with skip 20 and height 18
    // make 2 * 20 + 18 = 58.
    int skip = TTF_FontLineSkip(font);
    // A damaged font can claim any metrics: the text must fit one texture.
    int64_t tall = int64_t(skip) * int64_t(lines_.size() - 1) + int64_t(TTF_FontHeight(font));
    int64_t side = largestTextureSide();
    if (width > side || tall > side) {
        reportMissingAsset(fontFile_, "lays the text out larger than the largest texture");
        setContentSize(Size());
        return;
    }
    int height = int(tall);
    // Text made only of line breaks has no width and gets no texture.
    if (width <= 0 || height <= 0) {
        setContentSize(Size());
        return;
    }
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas) {
        setContentSize(Size());
        return;
    }
    // Transparent white, not black, so that filtering at glyph edges brings in no dark colour.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < lines_.size(); ++i) {
        // A blank line draws nothing but keeps its row, since the vertical offset comes from the
        // index.
        if (lines_[i].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines_[i].c_str(), white);
        if (!line) continue;
        // Copies the glyph pixels with their alpha instead of blending them into the canvas.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        int x = 0;
        // On a canvas 100 wide, a line of 60 starts at 20 when centred, 40 when right-aligned and
        // 0 when left-aligned.
        if (align_ == TextAlignment::Center) x = (width - line->w) / 2;
        if (align_ == TextAlignment::Right) x = width - line->w;
        SDL_Rect dst{x, int(i) * skip, line->w, line->h};
        SDL_BlitSurface(line, nullptr, canvas, &dst);
        SDL_FreeSurface(line);
    }
    texture_ = Texture2D::createWithSurface(canvas, "<label>");
    setContentSize(Size(float(width), float(height)));
}

void Label::setString(const std::string& text) {
    std::string clean = sanitizeUtf8(text);
    // Compared after cleaning, so a difference in invalid bytes alone costs no rendering.
    if (clean == text_) return;
    text_ = std::move(clean);
    render();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    // The size belongs to the opened font, and render reopens fonts only after a generation
    // change, so this call has to come first.
    openFont();
    render();
}

void Label::setWrapWidth(float width) {
    if (width == wrapWidth_) return;
    wrapWidth_ = width;
    render();
}

void Label::setHorizontalAlignment(TextAlignment a) {
    if (a == align_) return;
    align_ = a;
    render();
}

void Label::draw(const DrawContext& ctx) {
    if (!texture_ || !ctx.renderer) return;
    Color4B c{color_.r, color_.g, color_.b, static_cast<uint8_t>(opacity_ * ctx.parentOpacity)};
    drawQuad(ctx, texture_, Rect(0, 0, contentSize_.width, contentSize_.height), contentSize_, c, BlendFunc::normal());
}

}  // namespace stage
