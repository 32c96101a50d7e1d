/*
 * Scales each axis on its own: a window size of 1536 x 1024 gives (2, 1), a uniform factor of 1.5,
 * and puts (384, 512) at (768, 512).
 */
#include "game/app/design_space.h"

#include "engine/director/director.h"

namespace splishmoor {

stage::Vec2 designScale() {
    stage::Size win = stage::Director::instance().getWinSize();
    return {win.width / kDesignWidth, win.height / kDesignHeight};
}

stage::Vec2 designPoint(float x, float y) {
    stage::Vec2 s = designScale();
    return {x * s.x, y * s.y};
}

float uniformDesignScale() {
    stage::Vec2 s = designScale();
    return (s.x + s.y) / 2.f;
}

}  // namespace splishmoor
