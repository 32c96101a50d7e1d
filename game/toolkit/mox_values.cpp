/*
 * Makes autoreleased strings and arrays, turns an array of file names into an animate action and
 * hands the cache controls on to the shared texture cache. Arrays built here are read back by
 * index in applyFrame, which takes the characters of each string element as the name of one frame.
 */
#include "game/toolkit/mox_values.h"

#include "engine/base/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"

// --- MoxString ------------------------------------------------------------------

MoxString* MoxString::stringWithFormat(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    // A null format gives an empty string and never reaches the formatter.
    std::string text = format ? stage::formatv(format, ap) : std::string();
    va_end(ap);
    return string(text);
}

MoxString* MoxString::string(const std::string& text) {
    auto* s = stage::makeAutoreleased<MoxString>();
    s->text_ = text;
    return s;
}

// --- MoxArray ---------------------------------------------------------------------

MoxArray* MoxArray::create() { return stage::makeAutoreleased<MoxArray>(); }

MoxArray* MoxArray::setObjects(stage::Ref* first, ...) {
    MoxArray* array = create();
    va_list ap;
    va_start(ap, first);
    // The first null ends the list, so setObjects(a, nullptr, b) holds a alone.
    for (stage::Ref* object = first; object; object = va_arg(ap, stage::Ref*)) array->setObject(object);
    va_end(ap);
    return array;
}

void MoxArray::setObject(stage::Ref* object) { objects_.emplace_back(object); }

stage::Ref* MoxArray::fetchObject(unsigned int index) const {
    // The index is unsigned, so a caller's -1 arrives as 4294967295 and is caught by this one test
    // as well.
    if (index >= objects_.size()) {
        stage::assertFailed(stage::format("MoxArray: index %u out of range (%u objects)", index, fetchObjectCount()));
        return nullptr;
    }
    return objects_[index].get();
}

// --- MoxFrameAnimation ---------------------------------------------------------------

stage::Animate* MoxFrameAnimation::applyFrame(float delay, MoxArray* names) {
    stage::Animation* animation = stage::Animation::create();
    animation->setDelayPerUnit(delay);
    // A null array counts as no names: the loop is skipped and the action wraps an animation
    // without frames.
    unsigned count = names ? names->fetchObjectCount() : 0;
    for (unsigned i = 0; i < count; ++i) {
        auto* name = dynamic_cast<MoxString*>(names->fetchObject(i));
        if (!name) {
            stage::assertFailed(stage::format("MoxFrameAnimation: element %u is not a MoxString", i));
            // A skipped element takes up no time: three elements at 0.1 s with one bad give two
            // frames and 0.2 s.
            continue;
        }
        animation->addSpriteFrameWithFileName(name->fetchstring());
    }
    return stage::Animate::create(animation);
}

// --- MoxMemoryManagement -------------------------------------------------------------

void MoxMemoryManagement::releaseAllImageCatch() { stage::TextureCache::instance().removeAllTextures(); }

void MoxMemoryManagement::releaseUnusedImageCatch() { stage::TextureCache::instance().removeUnusedTextures(); }

void MoxMemoryManagement::releaseImageCatchForName(const std::string& file) {
    stage::TextureCache::instance().removeTextureForKey(file);
}

void MoxMemoryManagement::fetchImageCatchMemory() { stage::TextureCache::instance().dumpCachedTextureInfo(); }
