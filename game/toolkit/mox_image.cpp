/*
 * Makes sprites from a file or a sprite frame, by two routes that fail differently. The file route
 * always returns an object, while the frame routes return null on failure, so their callers must
 * check.
 */
#include "game/toolkit/mox_image.h"

#include "engine/base/log.h"

MoxImage* MoxImage::imageAdd(stage::Node* parent, const std::string& file, float x, float y) {
    MoxImage* image = imageAdd(file);
    // No null check is needed, because the one-argument imageAdd returns a sprite even when the
    // file fails to load.
    image->setPosition(x, y);
    if (parent) parent->addChild(image);
    return image;
}

MoxImage* MoxImage::imageAdd(stage::Node* parent, const std::string& file) {
    MoxImage* image = imageAdd(file);
    if (parent) parent->addChild(image);
    return image;
}

MoxImage* MoxImage::imageAdd(const std::string& file) {
    auto* image = new MoxImage();
    // The result is deliberately left unused here: returning null on failure would break both
    // overloads above, which use the pointer at once.
    image->initWithFile(file);
    image->autorelease();
    return image;
}

MoxImage* MoxImage::imageAddWithSpriteFrame(stage::SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto image = stage::make<MoxImage>();
    if (!image->initWithSpriteFrame(frame)) return nullptr;
    return image.handToPool();
}

MoxImage* MoxImage::imageAddWithSpriteFrameName(const std::string& name) {
    stage::SpriteFrame* frame = stage::SpriteFrameCache::instance().spriteFrameByName(name);
    if (!frame) {
        stage::assertFailed(stage::format("Invalid spriteFrameName: %s", name.c_str()));
        return nullptr;
    }
    return imageAddWithSpriteFrame(frame);
}

void MoxImage::applyColor(int r, int g, int b) {
    // Values wrap instead of clamping: 256 becomes 0 and -1 becomes 255.
    setColor(stage::Color3B{moxLowByte(r), moxLowByte(g), moxLowByte(b)});
}
