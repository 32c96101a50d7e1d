/*
 * Forwards each call to the create function of the engine effect with the matching name and
 * returns what that gives, null included. No state is kept and no argument is checked or changed
 * on the way, except that a centre given as two floats is joined into one Vec2. Creating the
 * effect is all that happens here; applying it to a node is left to the caller.
 */
#include "game/toolkit/mox_grid.h"

using namespace stage;

Shaky3D* MoxShaky3D::applyShaky3D(float d, int gx, int gy, int range, bool shakeZ) {
    return Shaky3D::create(d, gx, gy, range, shakeZ);
}
// waves is an int and amplitude a float, and each converts silently to the other, so swapped
// arguments still compile: an amplitude of 0.5 in the place of waves would arrive as 0.
Waves3D* MoxWaves3D::applyWaves3D(float d, int gx, int gy, int waves, float amplitude) {
    return Waves3D::create(d, gx, gy, waves, amplitude);
}
FlipX3D* MoxFlipX3D::applyFlipX3D(float d) { return FlipX3D::create(d); }
FlipY3D* MoxFlipY3D::applyFlipY3D(float d) { return FlipY3D::create(d); }
// For example (2, 32, 24, 240, 160, 100, 4, 40) reaches the engine as 2, 32, 24, Vec2(240, 160),
// 100, 4, 40.
Ripple3D* MoxRipple3D::applyRipple3D(float d, int gx, int gy, float centreX, float centreY, float radius, int waves,
                                     float amplitude) {
    return Ripple3D::create(d, gx, gy, Vec2(centreX, centreY), radius, waves, amplitude);
}
Liquid* MoxLiquid::applyLiquid(float d, int gx, int gy, int waves, float amplitude) {
    return Liquid::create(d, gx, gy, waves, amplitude);
}
// The two flags are neighbours of the same type, so the compiler cannot catch them in the wrong
// order: horizontal comes first.
Waves* MoxWaves::applyWaves(float d, int gx, int gy, int waves, float amplitude, bool horizontal, bool vertical) {
    return Waves::create(d, gx, gy, waves, amplitude, horizontal, vertical);
}
Twirl* MoxTwirl::applyTwirl(float d, int gx, int gy, float centreX, float centreY, int twirls, float amplitude) {
    return Twirl::create(d, gx, gy, Vec2(centreX, centreY), twirls, amplitude);
}
ShakyTiles3D* MoxShakyTiles3D::applyShakyTiles3D(float d, int gx, int gy, int range, bool shakeZ) {
    return ShakyTiles3D::create(d, gx, gy, range, shakeZ);
}
ShatteredTiles3D* MoxShatteredTiles3D::applyShatteredTiles3D(float d, int gx, int gy, int range, bool shatterZ) {
    return ShatteredTiles3D::create(d, gx, gy, range, shatterZ);
}
// The seed is unsigned, so a negative int passed by a caller wraps to a large value before it gets
// here.
ShuffleTiles* MoxShuffleTiles::applyShuffleTiles(float d, int gx, int gy, unsigned seed) {
    return ShuffleTiles::create(d, gx, gy, seed);
}
FadeOutTRTiles* MoxFadeOutTRTiles::applyFadeOutTRTiles(float d, int gx, int gy) {
    return FadeOutTRTiles::create(d, gx, gy);
}
FadeOutBLTiles* MoxFadeOutBLTiles::applyFadeOutBLTiles(float d, int gx, int gy) {
    return FadeOutBLTiles::create(d, gx, gy);
}
FadeOutUpTiles* MoxFadeOutUpTiles::applyFadeOutUpTiles(float d, int gx, int gy) {
    return FadeOutUpTiles::create(d, gx, gy);
}
FadeOutDownTiles* MoxFadeOutDownTiles::applyFadeOutDownTiles(float d, int gx, int gy) {
    return FadeOutDownTiles::create(d, gx, gy);
}
TurnOffTiles* MoxTurnOffTiles::applyTurnOffTiles(float d, int gx, int gy) { return TurnOffTiles::create(d, gx, gy); }
WavesTiles3D* MoxWavesTiles3D::applyWavesTiles3D(float d, int gx, int gy, int waves, float amplitude) {
    return WavesTiles3D::create(d, gx, gy, waves, amplitude);
}
JumpTiles3D* MoxJumpTiles3D::applyJumpTiles3D(float d, int gx, int gy, int jumps, float amplitude) {
    return JumpTiles3D::create(d, gx, gy, jumps, amplitude);
}
// The splits take one count in place of a grid size, rows here and columns below.
SplitRows* MoxSplitRows::applySplitRows(float d, int rows) { return SplitRows::create(d, rows); }
SplitCols* MoxSplitCols::applySplitCols(float d, int columns) { return SplitCols::create(d, columns); }
Lens3D* MoxLens3D::applyLens3D(float d, int gx, int gy, float centreX, float centreY, float radius) {
    return Lens3D::create(d, gx, gy, Vec2(centreX, centreY), radius);
}
