#pragma once
// The asset pack's pixels where a scene puts its images, for the tests of how
// a scene's pieces fit together. Needs an engine (stagetest::EngineTest)
// whose file search path is the pack.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/geometry.h"
#include "engine/render/texture_cache.h"

namespace packprobe {

// An image where the scene puts it: its anchor point (design units, y up),
// the anchor within the image, and its scale.
struct Placed {
    std::string image;
    stage::Vec2 at;
    stage::Vec2 anchor{0.5f, 0.5f};
    float scale = 1;
};

// The placed image's pixel over the design point (x, y); clear off the image.
inline SDL_Color pixelAt(const Placed& p, float x, float y) {
    stage::Texture2D* t = stage::TextureCache::instance().addImage(p.image);
    EXPECT_NE(t, nullptr) << p.image;
    if (!t) return {0, 0, 0, 0};
    int px = int(std::floor((x - p.at.x) / p.scale + t->pixelsWide() * p.anchor.x));
    int py = int(std::floor((p.at.y - y) / p.scale + t->pixelsHigh() * (1 - p.anchor.y)));
    if (px < 0 || py < 0 || px >= t->pixelsWide() || py >= t->pixelsHigh()) return {0, 0, 0, 0};
    SDL_Surface* s = t->surface();
    uint32_t v = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + py * s->pitch + px * 4);
    SDL_Color c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}
inline int alphaAt(const Placed& p, float x, float y) { return pixelAt(p, x, y).a; }
inline int alphaAt(const Placed& p, stage::Vec2 q) { return alphaAt(p, q.x, q.y); }
inline bool opaqueAt(const Placed& p, stage::Vec2 q) { return alphaAt(p, q) == 255; }
// Opaque and white (the white of an eye, a tooth).
inline bool whiteAt(const Placed& p, stage::Vec2 q) {
    SDL_Color c = pixelAt(p, q.x, q.y);
    return c.a == 255 && c.r > 200 && c.g > 200 && c.b > 200;
}
// Opaque and dark (an outline).
inline bool inkAt(const Placed& p, stage::Vec2 q) {
    SDL_Color c = pixelAt(p, q.x, q.y);
    return c.a == 255 && 0.3 * c.r + 0.59 * c.g + 0.11 * c.b < 100;
}

}  // namespace packprobe
