#pragma once
// Sprites show (a rectangle of) a texture; sprite frames name such
// rectangles; animations are lists of frames.

#include <map>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace stage {

class SpriteFrame : public Ref {
public:
    // The whole texture, or a rectangle of it in pixels.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithFile(const std::string& file);
    ~SpriteFrame() override;
    bool init() { return true; }
    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    const std::string& file() const { return file_; }

private:
    Texture2D* texture_ = nullptr;  // retained
    Rect rect_;
    std::string file_;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    static void destroy();
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeAll();

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    std::map<std::string, SpriteFrame*> frames_;
};

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    const char* kind() const override { return "Sprite"; }
    std::string describeFile() const override { return file_; }

    // Swaps the texture; size and texture rectangle stay as they were.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    // Loads the file (or takes it from the cache) and swaps to it.
    void changeImage(const std::string& file);
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(const DrawContext& ctx) override;

protected:
    Texture2D* texture_ = nullptr;  // retained
    Rect rect_;
    std::string file_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_;
};

// Frames with a delay each.
class Animation : public Ref {
public:
    static Animation* create();
    bool init() { return true; }
    ~Animation() override;
    void addSpriteFrame(SpriteFrame* frame);
    void addSpriteFrameWithFileName(const std::string& file);
    void setDelayPerUnit(float d) { delay_ = d; }
    float getDelayPerUnit() const { return delay_; }
    const std::vector<SpriteFrame*>& frames() const { return frames_; }
    float duration() const { return delay_ * float(frames_.size()); }
    // Whether the sprite goes back to its original frame at the end.
    void setRestoreOriginalFrame(bool r) { restore_ = r; }
    bool restoreOriginalFrame() const { return restore_; }

private:
    std::vector<SpriteFrame*> frames_;  // retained
    float delay_ = 0;
    bool restore_ = false;
};

// Draws one textured quad of `rect` (pixels of `texture`, may be null) over
// the node-space rectangle (0, 0, w, h).
void drawQuad(const DrawContext& ctx, Texture2D* texture, const Rect& texRect, Size size, Color4B color,
              BlendFunc blend, bool flipX = false, bool flipY = false);

}  // namespace stage
