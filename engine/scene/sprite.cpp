/*
 * Draws textured rectangles and keeps the references to the textures and frames behind them. A
 * frame pairs a retained texture with a rectangle; the cache holds frames by name and an animation
 * holds them in order. A sprite takes over a frame's texture, rectangle and file name, not the
 * frame itself. The sprite initialisers shown meet in initWithTexture(), and Sprite::draw() hands
 * the resulting state to drawQuad(), which builds one quad in world space.
 */
#include "engine/scene/sprite.h"

#include "engine/base/log.h"
#include "engine/render/texture_cache.h"

namespace stage {

// --- SpriteFrame ---------------------------------------------------------------

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    auto* f = makeAutoreleased<SpriteFrame>();
    f->texture_ = texture;
    if (texture) {
        texture->retain();
        f->file_ = texture->key();
    }
    f->rect_ = rect;
    return f;
}

SpriteFrame* SpriteFrame::createWithFile(const std::string& file) {
    Texture2D* t = TextureCache::instance().addImage(file);
    // A failed load still gives a frame, with no texture and an empty rectangle.
    SpriteFrame* f = create(t, t ? Rect(0, 0, float(t->pixelsWide()), float(t->pixelsHigh())) : Rect());
    // Replaces the texture's key with the requested name, which is thus known even when the load
    // failed.
    f->file_ = file;
    return f;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

namespace {
SpriteFrameCache* g_frames = nullptr;
}

SpriteFrameCache& SpriteFrameCache::instance() {
    if (!g_frames) g_frames = new SpriteFrameCache();
    return *g_frames;
}

// A later instance() call starts a new, empty cache; references obtained before this call must not
// be used again.
void SpriteFrameCache::destroy() {
    delete g_frames;
    g_frames = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeAll(); }

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the removal below: adding the same frame again under its own name could
    // otherwise drop its last reference.
    frame->retain();
    removeSpriteFrameByName(name);
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    // The pointer is borrowed: a caller that keeps it beyond the entry's removal must retain it.
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
}

void SpriteFrameCache::removeAll() {
    for (auto& [k, f] : frames_) f->release();
    frames_.clear();
}

// --- Sprite ------------------------------------------------------------------------

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    auto* s = new Sprite();
    s->initWithFile(file);
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* s = new Sprite();
    s->initWithTexture(texture, texture ? Rect(0, 0, float(texture->pixelsWide()), float(texture->pixelsHigh())) : Rect());
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto s = make<Sprite>();
    if (!s->initWithSpriteFrame(frame)) return nullptr;
    return s.handToPool();
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::instance().spriteFrameByName(name);
    // An unknown name gives null, whereas create(file) gives a sprite without texture for a
    // missing image.
    if (!f) return nullptr;
    return createWithSpriteFrame(f);
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

bool Sprite::initWithFile(const std::string& file) {
    // Set ahead of initWithTexture(), which falls back to the texture's key only while the name is
    // empty.
    file_ = file;
    // A missing image still makes a sprite: one without texture.
    Texture2D* t = TextureCache::instance().addImage(file);
    initWithTexture(t, t ? Rect(0, 0, float(t->pixelsWide()), float(t->pixelsHigh())) : Rect());
    file_ = file;
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    setAnchorPoint({0.5f, 0.5f});
    setTexture(texture);
    setTextureRect(rect);
    if (texture && file_.empty()) file_ = texture->key();
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    file_ = frame->file();
    return initWithTexture(frame->getTexture(), frame->getRect());
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    // The new texture is retained before the old one is released; the early return above leaves
    // the count alone when nothing changes.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void Sprite::changeImage(const std::string& file) {
    Texture2D* t = TextureCache::instance().addImage(file);
    // Only the texture and name change. The rectangle and content size stay, so the new image is
    // sampled through the old rectangle.
    setTexture(t);
    file_ = file;
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    // Overwrites a content size set earlier, so a custom size has to be set after the rectangle.
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
    file_ = frame->file();
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares by value, not identity: two separate frames with the same texture and rectangle
    // both count as displayed.
    return frame && frame->getTexture() == texture_ && frame->getRect() == rect_;
}

void Sprite::draw(const DrawContext& ctx) {
    if (!texture_ || !ctx.renderer) return;
    // The product is cut to a whole number: opacity 255 under a parent at 0.5 gives 127.
    Color4B c{color_.r, color_.g, color_.b, static_cast<uint8_t>(opacity_ * ctx.parentOpacity)};
    // The quad takes the content size, not the rectangle's, so setting another size stretches the
    // image.
    drawQuad(ctx, texture_, rect_, contentSize_, c, blend_, flipX_, flipY_);
}

void drawQuad(const DrawContext& ctx, Texture2D* texture, const Rect& texRect, Size size, Color4B color,
              BlendFunc blend, bool flipX, bool flipY) {
    if (!ctx.renderer || size.width <= 0 || size.height <= 0) return;
    // Without a usable texture the coordinates stay at the full 0..1 range, which avoids dividing
    // by a zero size.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture && texture->pixelsWide() > 0 && texture->pixelsHigh() > 0) {
        float tw = float(texture->pixelsWide()), th = float(texture->pixelsHigh());
        // Pixels become fractions of the texture: x 16 and width 32 in a 64-pixel texture give u
        // from 0.25 to 0.75.
        u0 = texRect.origin.x / tw;
        u1 = (texRect.origin.x + texRect.size.width) / tw;
        v0 = texRect.origin.y / th;
        v1 = (texRect.origin.y + texRect.size.height) / th;
    }
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const Affine& m = ctx.world;
    // Transforming each corner on its own lets rotation and skew carry through to the quad.
    Vec2 bl = m.apply({0, 0}), br = m.apply({size.width, 0});
    Vec2 tl = m.apply({0, size.height}), tr = m.apply({size.width, size.height});
    // Texture rows run top to bottom: v0 is the top edge.
    Vertex v[4] = {
        {bl.x, bl.y, color, u0, v1},
        {br.x, br.y, color, u1, v1},
        {tl.x, tl.y, color, u0, v0},
        {tr.x, tr.y, color, u1, v0},
    };
    // The triangles are bl-br-tl and tl-br-tr; they share a diagonal and wind the same way.
    static const int idx[6] = {0, 1, 2, 2, 1, 3};
    ctx.renderer->drawTriangles(texture, v, 4, idx, 6, blend);
}

// --- Animation --------------------------------------------------------------------------

Animation* Animation::create() { return makeAutoreleased<Animation>(); }

Animation::~Animation() {
    // Drops one reference per entry, matching addSpriteFrame(), so a frame listed twice is
    // released twice.
    for (auto* f : frames_) f->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame->retain();
    frames_.push_back(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    // An image that fails to load still adds a textureless frame, so the later frames keep their
    // positions.
    addSpriteFrame(SpriteFrame::createWithFile(file));
}

}  // namespace stage
