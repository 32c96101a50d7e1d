/*
 * Gives each grid effect a class of its own with one static factory and no data, so callers never
 * need an object of these classes. The factories return the engine's own effect types, not the
 * classes declared here, so what can be done with a result is defined by the engine header.
 * Parameters keep one order throughout: d, then the grid size, then centre and radius, then the
 * effect's own counts and amplitude, then flags, each group present only where the effect uses it.
 */
#pragma once
// Grid effects: whole-node distortions on a grid of gx by gy cells. Each
// factory hands its counts to the engine as a size (gx wide, gy high) and
// makes the effect of that name. Centres and radii are window coordinates.

#include "engine/grid/grid_actions.h"

class MoxShaky3D {
public:
    static stage::Shaky3D* applyShaky3D(float d, int gx, int gy, int range, bool shakeZ);
};
class MoxWaves3D {
public:
    static stage::Waves3D* applyWaves3D(float d, int gx, int gy, int waves, float amplitude);
};
// The two flips take no grid size, unlike the other effects, so the caller has no say in the cells
// used.
class MoxFlipX3D {
public:
    static stage::FlipX3D* applyFlipX3D(float d);
};
class MoxFlipY3D {
public:
    static stage::FlipY3D* applyFlipY3D(float d);
};
class MoxRipple3D {
public:
    // The radius stands between the centre and the wave count; applyTwirl has no radius, so there
    // the count follows the centre directly.
    static stage::Ripple3D* applyRipple3D(float d, int gx, int gy, float centreX, float centreY, float radius,
                                          int waves, float amplitude);
};
class MoxLiquid {
public:
    static stage::Liquid* applyLiquid(float d, int gx, int gy, int waves, float amplitude);
};
class MoxWaves {
public:
    static stage::Waves* applyWaves(float d, int gx, int gy, int waves, float amplitude, bool horizontal,
                                    bool vertical);
};
class MoxTwirl {
public:
    static stage::Twirl* applyTwirl(float d, int gx, int gy, float centreX, float centreY, int twirls,
                                    float amplitude);
};
class MoxShakyTiles3D {
public:
    static stage::ShakyTiles3D* applyShakyTiles3D(float d, int gx, int gy, int range, bool shakeZ);
};
class MoxShatteredTiles3D {
public:
    static stage::ShatteredTiles3D* applyShatteredTiles3D(float d, int gx, int gy, int range, bool shatterZ);
};
class MoxShuffleTiles {
public:
    // The seed is chosen by the caller, who can pass the same one again or vary it from call to
    // call.
    static stage::ShuffleTiles* applyShuffleTiles(float d, int gx, int gy, unsigned seed);
};
class MoxFadeOutTRTiles {
public:
    static stage::FadeOutTRTiles* applyFadeOutTRTiles(float d, int gx, int gy);
};
class MoxFadeOutBLTiles {
public:
    static stage::FadeOutBLTiles* applyFadeOutBLTiles(float d, int gx, int gy);
};
class MoxFadeOutUpTiles {
public:
    static stage::FadeOutUpTiles* applyFadeOutUpTiles(float d, int gx, int gy);
};
class MoxFadeOutDownTiles {
public:
    static stage::FadeOutDownTiles* applyFadeOutDownTiles(float d, int gx, int gy);
};
class MoxTurnOffTiles {
public:
    static stage::TurnOffTiles* applyTurnOffTiles(float d, int gx, int gy);
};
class MoxWavesTiles3D {
public:
    static stage::WavesTiles3D* applyWavesTiles3D(float d, int gx, int gy, int waves, float amplitude);
};
class MoxJumpTiles3D {
public:
    static stage::JumpTiles3D* applyJumpTiles3D(float d, int gx, int gy, int jumps, float amplitude);
};
class MoxSplitRows {
public:
    // Takes a number of rows, not gx and gy; applySplitCols does the same with columns.
    static stage::SplitRows* applySplitRows(float d, int rows);
};
class MoxSplitCols {
public:
    static stage::SplitCols* applySplitCols(float d, int columns);
};
class MoxLens3D {
public:
    static stage::Lens3D* applyLens3D(float d, int gx, int gy, float centreX, float centreY, float radius);
};
