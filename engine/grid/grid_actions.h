#pragma once
// Grid effects: actions that draw a node's whole subtree as a distorted
// sheet or as moving tiles.
//
// The drawing is redirected by a NodeGrid. Run on a NodeGrid, an effect
// draws the NodeGrid's children through its grid. Run on any other node
// that has a parent, the effect places a NodeGrid stand-in beside the node
// (same z-order) that draws the node, hidden meanwhile, through the grid.
// A node without a parent (a scene) shows no effect; the action still runs
// its time.
//
// Grid coordinates are canvas points (the picture is the canvas-sized
// drawing of the subtree), so centres and amplitudes are in canvas points.
// The last shape stays after an effect ends (a faded-out node stays faded);
// StopGrid returns the node to plain drawing.

#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/instant_actions.h"
#include "engine/grid/grid.h"

namespace stage {

class NodeGrid : public Node {
public:
    static NodeGrid* create();
    ~NodeGrid() override;
    const char* kind() const override { return "NodeGrid"; }

    // The grid the subtree is drawn through; null for plain drawing.
    void setGrid(Grid* grid);
    Grid* getGrid() const { return grid_; }
    // Stand-in mode: draws `node` (a sibling) in its place. The node is
    // hidden while it is stood in for and shown again on release.
    void standInFor(Node* node);
    Node* standingInFor() const { return node_; }
    // Ends the stand-in: the node is shown again and this leaves its parent.
    void releaseStandIn();

    // The stand-in for `node` among its siblings, if any.
    static NodeGrid* standInOf(Node* node);

    void visit(const DrawContext& ctx) override;

private:
    Grid* grid_ = nullptr;   // retained
    Node* node_ = nullptr;   // retained
    bool nodeWasVisible_ = true;
    RenderCapture capture_;
};

// The base of the effects: makes the grid when started and hands it to the
// target's NodeGrid.
class GridAction : public ActionInterval {
public:
    ~GridAction() override;
    void startWithTarget(Node* target) override;
    int gridX() const { return gx_; }
    int gridY() const { return gy_; }
    Grid* grid() const { return grid_; }

protected:
    bool initWithGrid(float duration, int gx, int gy);
    virtual Grid* makeGrid(Size area) = 0;
    // Initialisation that needs the grid (random tile orders, say).
    virtual void gridStarted() {}
    template <class T>
    static T* finish(T* action, bool ok);
    int gx_ = 1, gy_ = 1;
    Grid* grid_ = nullptr;  // retained
};

class Grid3DAction : public GridAction {
protected:
    Grid* makeGrid(Size area) override;
    Grid3D& sheet() { return *static_cast<Grid3D*>(grid_); }
};

class TiledGrid3DAction : public GridAction {
protected:
    Grid* makeGrid(Size area) override;
    TiledGrid3D& tiles() { return *static_cast<TiledGrid3D*>(grid_); }
};

// Returns the target to plain drawing (drops its grid, ends a stand-in).
class StopGrid : public ActionInstant {
public:
    static StopGrid* create();
    const char* kind() const override { return "StopGrid"; }
    Action* clone() const override { return create(); }
    void update(float t) override;
};

#define STAGE_GRID_ACTION_COMMON(Name)                       \
    const char* kind() const override { return #Name; }      \
    Action* clone() const override;                          \
    void update(float t) override;

// Every vertex jitters by up to `range` points each step (z too if asked).
class Shaky3D : public Grid3DAction {
public:
    static Shaky3D* create(float d, int gx, int gy, int range, bool shakeZ);
    STAGE_GRID_ACTION_COMMON(Shaky3D)
private:
    int range_ = 0;
    bool shakeZ_ = false;
};

// Waves in depth running diagonally over the sheet.
class Waves3D : public Grid3DAction {
public:
    static Waves3D* create(float d, int gx, int gy, int waves, float amplitude);
    STAGE_GRID_ACTION_COMMON(Waves3D)
private:
    int waves_ = 0;
    float amplitude_ = 0;
};

// The sheet turns over about its vertical (X) or horizontal (Y) middle line,
// showing its mirrored back at the end.
class FlipX3D : public Grid3DAction {
public:
    static FlipX3D* create(float d);
    STAGE_GRID_ACTION_COMMON(FlipX3D)
};
class FlipY3D : public Grid3DAction {
public:
    static FlipY3D* create(float d);
    STAGE_GRID_ACTION_COMMON(FlipY3D)
};

// A magnifying lens over a circle; the picture stays distorted for the
// whole duration.
class Lens3D : public Grid3DAction {
public:
    static Lens3D* create(float d, int gx, int gy, Vec2 centre, float radius);
    STAGE_GRID_ACTION_COMMON(Lens3D)
private:
    Vec2 centre_;
    float radius_ = 0;
};

// Rings in depth running out from a centre within a radius.
class Ripple3D : public Grid3DAction {
public:
    static Ripple3D* create(float d, int gx, int gy, Vec2 centre, float radius, int waves, float amplitude);
    STAGE_GRID_ACTION_COMMON(Ripple3D)
private:
    Vec2 centre_;
    float radius_ = 0;
    int waves_ = 0;
    float amplitude_ = 0;
};

// The inner vertices sway in the plane like a liquid surface.
class Liquid : public Grid3DAction {
public:
    static Liquid* create(float d, int gx, int gy, int waves, float amplitude);
    STAGE_GRID_ACTION_COMMON(Liquid)
private:
    int waves_ = 0;
    float amplitude_ = 0;
};

// Waves in the plane: horizontal waves move vertices up and down along x,
// vertical waves move them sideways along y.
class Waves : public Grid3DAction {
public:
    static Waves* create(float d, int gx, int gy, int waves, float amplitude, bool horizontal, bool vertical);
    STAGE_GRID_ACTION_COMMON(Waves)
private:
    int waves_ = 0;
    float amplitude_ = 0;
    bool horizontal_ = true, vertical_ = true;
};

// The picture twists about a centre, most at the centre.
class Twirl : public Grid3DAction {
public:
    static Twirl* create(float d, int gx, int gy, Vec2 centre, int twirls, float amplitude);
    STAGE_GRID_ACTION_COMMON(Twirl)
private:
    Vec2 centre_;
    int twirls_ = 0;
    float amplitude_ = 0;
};

// A page turned forward from the bottom-right corner.
class PageTurn3D : public Grid3DAction {
public:
    static PageTurn3D* create(float d, int gx, int gy);
    STAGE_GRID_ACTION_COMMON(PageTurn3D)
};

// Every tile jitters by up to `range` points each step.
class ShakyTiles3D : public TiledGrid3DAction {
public:
    static ShakyTiles3D* create(float d, int gx, int gy, int range, bool shakeZ);
    STAGE_GRID_ACTION_COMMON(ShakyTiles3D)
private:
    int range_ = 0;
    bool shakeZ_ = false;
};

// The tiles break apart once, each corner thrown up to `range` points, and
// stay so.
class ShatteredTiles3D : public TiledGrid3DAction {
public:
    static ShatteredTiles3D* create(float d, int gx, int gy, int range, bool shatterZ);
    STAGE_GRID_ACTION_COMMON(ShatteredTiles3D)
private:
    void gridStarted() override;
    int range_ = 0;
    bool shatterZ_ = false;
    std::vector<Vec3> throws_;
};

// The tiles travel to shuffled places (the order fixed by the seed).
class ShuffleTiles : public TiledGrid3DAction {
public:
    static ShuffleTiles* create(float d, int gx, int gy, unsigned seed);
    STAGE_GRID_ACTION_COMMON(ShuffleTiles)
private:
    void gridStarted() override;
    unsigned seed_ = 0;
    std::vector<int> places_;
};

// Tiles shrink and fade in a wave toward the named side.
class FadeOutTRTiles : public TiledGrid3DAction {
public:
    static FadeOutTRTiles* create(float d, int gx, int gy);
    STAGE_GRID_ACTION_COMMON(FadeOutTRTiles)
};
class FadeOutBLTiles : public TiledGrid3DAction {
public:
    static FadeOutBLTiles* create(float d, int gx, int gy);
    STAGE_GRID_ACTION_COMMON(FadeOutBLTiles)
};
class FadeOutUpTiles : public TiledGrid3DAction {
public:
    static FadeOutUpTiles* create(float d, int gx, int gy);
    STAGE_GRID_ACTION_COMMON(FadeOutUpTiles)
};
class FadeOutDownTiles : public TiledGrid3DAction {
public:
    static FadeOutDownTiles* create(float d, int gx, int gy);
    STAGE_GRID_ACTION_COMMON(FadeOutDownTiles)
};

// Tiles switch off one by one in a random order (the engine's random source).
class TurnOffTiles : public TiledGrid3DAction {
public:
    static TurnOffTiles* create(float d, int gx, int gy);
    STAGE_GRID_ACTION_COMMON(TurnOffTiles)
private:
    void gridStarted() override;
    std::vector<int> order_;
};

// Tiles ride waves in depth.
class WavesTiles3D : public TiledGrid3DAction {
public:
    static WavesTiles3D* create(float d, int gx, int gy, int waves, float amplitude);
    STAGE_GRID_ACTION_COMMON(WavesTiles3D)
private:
    int waves_ = 0;
    float amplitude_ = 0;
};

// Tiles jump toward and away from the viewer, neighbours in turn.
class JumpTiles3D : public TiledGrid3DAction {
public:
    static JumpTiles3D* create(float d, int gx, int gy, int jumps, float amplitude);
    STAGE_GRID_ACTION_COMMON(JumpTiles3D)
private:
    int jumps_ = 0;
    float amplitude_ = 0;
};

// Rows slide out alternately right and left.
class SplitRows : public TiledGrid3DAction {
public:
    static SplitRows* create(float d, int rows);
    STAGE_GRID_ACTION_COMMON(SplitRows)
};
// Columns slide out alternately up and down.
class SplitCols : public TiledGrid3DAction {
public:
    static SplitCols* create(float d, int columns);
    STAGE_GRID_ACTION_COMMON(SplitCols)
};

#undef STAGE_GRID_ACTION_COMMON

}  // namespace stage
