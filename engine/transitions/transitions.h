#pragma once
// The scene transitions. Each draws the outgoing and the incoming scene as a
// function of its progress t in [0, 1]; both scenes keep running meanwhile
// (TransitionScene). Nothing is moved on the scenes themselves: every
// offset, scale, turn and wipe is applied while drawing, so a scene is left
// exactly as it was when the transition ends. Transitions that break, turn
// or curl a scene draw it into a canvas-sized render target first and draw
// the target as a grid (engine/grid).
//
// create(duration, scene) returns the transition autoreleased, or null when
// the scene is null or already running.

#include <vector>

#include "engine/grid/grid.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/scene.h"

namespace stage {

// Shared drawing helpers.
class ShapedTransition : public TransitionScene {
public:
    template <class T>
    static T* make(RefPtr<T> transition, float duration, Scene* scene) {
        if (!transition->initWithDuration(duration, scene)) return nullptr;
        static_cast<ShapedTransition*>(transition.get())->prepare();
        return transition.handToPool();
    }

protected:
    // Setup after the scenes are known.
    virtual void prepare() {}
    Size canvas() const { return getContentSize(); }
    // Draws a scene with an extra transform in canvas space.
    static void drawScene(Scene* scene, const DrawContext& ctx, const Affine& extra);
    // Scale `s` and clockwise rotation `degrees` about canvas point `about`,
    // then a shift.
    static Affine placement(Vec2 about, float s, float degrees, Vec2 shift);
    // Draws the part of a canvas picture given in unit coordinates (y up) as
    // triangles `indices` over `points`.
    void drawPicture(const DrawContext& ctx, Texture2D* picture, const std::vector<Vec2>& points,
                     const std::vector<int>& indices, float opacity);
    void drawWholePicture(const DrawContext& ctx, Texture2D* picture, float opacity);
    void drawFlat(const DrawContext& ctx, Color3B colour, float opacity);

    RenderCapture outCapture_, inCapture_;
    std::vector<Vertex> scratch_;
};

#define STAGE_TRANSITION_NAME(Name)                                     \
    const char* kind() const override { return #Name; }                 \
    const char* transitionName() const override { return #Name; }       \
    static Name* create(float duration, Scene* scene) { return make(RefPtr<Name>(new Name(), adoptRef), duration, scene); }

// The incoming scene fades in over the outgoing one.
class TransitionCrossFade : public ShapedTransition {
public:
    STAGE_TRANSITION_NAME(TransitionCrossFade)
protected:
    void drawTransition(const DrawContext& ctx, float t) override;
};

// Through a colour (black by default): the outgoing scene darkens into it in
// the first half, the incoming one comes out of it in the second.
class TransitionFade : public ShapedTransition {
public:
    STAGE_TRANSITION_NAME(TransitionFade)
    static TransitionFade* create(float duration, Scene* scene, Color3B colour);
protected:
    void drawTransition(const DrawContext& ctx, float t) override;
    Color3B colour_{0, 0, 0};
};

// The outgoing scene drawn as tiles over the incoming one.
class TiledTransition : public ShapedTransition {
protected:
    TiledTransition(int gx, int gy) : gx_(gx), gy_(gy) {}
    ~TiledTransition() override;
    void prepare() override;
    void drawTransition(const DrawContext& ctx, float t) override;
    virtual void shape(TiledGrid3D& grid, float t) = 0;
    int gx_, gy_;
    TiledGrid3D* grid_ = nullptr;  // owned
};

class TransitionFadeTiles : public TiledTransition {
protected:
    TransitionFadeTiles(int gx, int gy, int wave) : TiledTransition(gx, gy), wave_(wave) {}
    void shape(TiledGrid3D& grid, float t) override;
    int wave_;
};
// Tiles fade in a diagonal wave running toward the bottom-left corner.
class TransitionFadeBL : public TransitionFadeTiles {
public:
    STAGE_TRANSITION_NAME(TransitionFadeBL)
protected:
    TransitionFadeBL();
};
// Toward the top-right corner.
class TransitionFadeTR : public TransitionFadeTiles {
public:
    STAGE_TRANSITION_NAME(TransitionFadeTR)
protected:
    TransitionFadeTR();
};
// Horizontal strips fade, the top strip first.
class TransitionFadeDown : public TransitionFadeTiles {
public:
    STAGE_TRANSITION_NAME(TransitionFadeDown)
protected:
    TransitionFadeDown();
};
// The bottom strip first.
class TransitionFadeUp : public TransitionFadeTiles {
public:
    STAGE_TRANSITION_NAME(TransitionFadeUp)
protected:
    TransitionFadeUp();
};

// Tiles switch off one by one in a random order.
class TransitionTurnOffTiles : public TiledTransition {
public:
    STAGE_TRANSITION_NAME(TransitionTurnOffTiles)
protected:
    TransitionTurnOffTiles() : TiledTransition(12, 16) {}
    void prepare() override;
    void shape(TiledGrid3D& grid, float t) override;
    std::vector<int> order_;
};

// Vertical strips slide out alternately up and down.
class TransitionSplitCols : public TiledTransition {
public:
    STAGE_TRANSITION_NAME(TransitionSplitCols)
protected:
    TransitionSplitCols() : TiledTransition(3, 1) {}
    void shape(TiledGrid3D& grid, float t) override;
};
// Horizontal strips slide out alternately right and left.
class TransitionSplitRows : public TiledTransition {
public:
    STAGE_TRANSITION_NAME(TransitionSplitRows)
protected:
    TransitionSplitRows() : TiledTransition(1, 3) {}
    void shape(TiledGrid3D& grid, float t) override;
};

// The outgoing scene turns over about an axis in the canvas plane and the
// incoming scene is its back; the zooming kinds shrink to half size at the
// half-way turn and grow back.
class TransitionFlip : public ShapedTransition {
protected:
    TransitionFlip(Vec2 axis, bool zoom) : axis_(axis), zoom_(zoom) {}
    ~TransitionFlip() override;
    void prepare() override;
    void drawTransition(const DrawContext& ctx, float t) override;
    Vec2 axis_;
    bool zoom_;
    Grid3D* card_ = nullptr;  // owned
};
// Around the vertical axis.
class TransitionFlipX : public TransitionFlip {
public:
    STAGE_TRANSITION_NAME(TransitionFlipX)
protected:
    TransitionFlipX() : TransitionFlip({0, 1}, false) {}
};
// Around the horizontal axis.
class TransitionFlipY : public TransitionFlip {
public:
    STAGE_TRANSITION_NAME(TransitionFlipY)
protected:
    TransitionFlipY() : TransitionFlip({1, 0}, false) {}
};
// Around the canvas diagonal (bottom left to top right).
class TransitionFlipAngular : public TransitionFlip {
public:
    STAGE_TRANSITION_NAME(TransitionFlipAngular)
protected:
    TransitionFlipAngular() : TransitionFlip({768, 1024}, false) {}
};
class TransitionZoomFlipX : public TransitionFlip {
public:
    STAGE_TRANSITION_NAME(TransitionZoomFlipX)
protected:
    TransitionZoomFlipX() : TransitionFlip({0, 1}, true) {}
};
class TransitionZoomFlipY : public TransitionFlip {
public:
    STAGE_TRANSITION_NAME(TransitionZoomFlipY)
protected:
    TransitionZoomFlipY() : TransitionFlip({1, 0}, true) {}
};
class TransitionZoomFlipAngular : public TransitionFlip {
public:
    STAGE_TRANSITION_NAME(TransitionZoomFlipAngular)
protected:
    TransitionZoomFlipAngular() : TransitionFlip({768, 1024}, true) {}
};

// The outgoing scene shrinks and jumps out to the left; the incoming one
// jumps in from the right at half size and grows to full size.
class TransitionJumpZoom : public ShapedTransition {
public:
    STAGE_TRANSITION_NAME(TransitionJumpZoom)
protected:
    void drawTransition(const DrawContext& ctx, float t) override;
};

// The incoming scene moves in from an edge over the still outgoing one.
class TransitionMoveIn : public ShapedTransition {
protected:
    explicit TransitionMoveIn(Vec2 from) : from_(from) {}
    void drawTransition(const DrawContext& ctx, float t) override;
    Vec2 from_;  // start offset in canvas sizes
};
class TransitionMoveInB : public TransitionMoveIn {
public:
    STAGE_TRANSITION_NAME(TransitionMoveInB)
protected:
    TransitionMoveInB() : TransitionMoveIn({0, -1}) {}
};
class TransitionMoveInL : public TransitionMoveIn {
public:
    STAGE_TRANSITION_NAME(TransitionMoveInL)
protected:
    TransitionMoveInL() : TransitionMoveIn({-1, 0}) {}
};
class TransitionMoveInR : public TransitionMoveIn {
public:
    STAGE_TRANSITION_NAME(TransitionMoveInR)
protected:
    TransitionMoveInR() : TransitionMoveIn({1, 0}) {}
};
class TransitionMoveInT : public TransitionMoveIn {
public:
    STAGE_TRANSITION_NAME(TransitionMoveInT)
protected:
    TransitionMoveInT() : TransitionMoveIn({0, 1}) {}
};

// The incoming scene slides in from an edge and pushes the outgoing one out
// at the opposite edge.
class TransitionSlideIn : public ShapedTransition {
protected:
    explicit TransitionSlideIn(Vec2 from) : from_(from) {}
    void drawTransition(const DrawContext& ctx, float t) override;
    Vec2 from_;
};
class TransitionSlideInB : public TransitionSlideIn {
public:
    STAGE_TRANSITION_NAME(TransitionSlideInB)
protected:
    TransitionSlideInB() : TransitionSlideIn({0, -1}) {}
};
class TransitionSlideInL : public TransitionSlideIn {
public:
    STAGE_TRANSITION_NAME(TransitionSlideInL)
protected:
    TransitionSlideInL() : TransitionSlideIn({-1, 0}) {}
};
class TransitionSlideInR : public TransitionSlideIn {
public:
    STAGE_TRANSITION_NAME(TransitionSlideInR)
protected:
    TransitionSlideInR() : TransitionSlideIn({1, 0}) {}
};
class TransitionSlideInT : public TransitionSlideIn {
public:
    STAGE_TRANSITION_NAME(TransitionSlideInT)
protected:
    TransitionSlideInT() : TransitionSlideIn({0, 1}) {}
};

// The outgoing scene curls away like a page turned forward (from the
// bottom-right corner), uncovering the incoming one.
class TransitionPageTurn : public ShapedTransition {
public:
    STAGE_TRANSITION_NAME(TransitionPageTurn)
protected:
    ~TransitionPageTurn() override;
    void prepare() override;
    void drawTransition(const DrawContext& ctx, float t) override;
    Grid3D* page_ = nullptr;  // owned
};

// The old scene spins and shrinks away, the new one spins and grows in.
class TransitionRotoZoom : public ShapedTransition {
public:
    STAGE_TRANSITION_NAME(TransitionRotoZoom)
protected:
    void drawTransition(const DrawContext& ctx, float t) override;
};
// The old scene shrinks while the new one grows over it.
class TransitionShrinkGrow : public ShapedTransition {
public:
    STAGE_TRANSITION_NAME(TransitionShrinkGrow)
protected:
    void drawTransition(const DrawContext& ctx, float t) override;
};

// Progress wipes: one scene is drawn whole, the other only through a gauge
// shape (ProgressTimer's bar or radial shape) over it. The plain kind has no
// shape of its own: the scenes change over at half-time.
class TransitionProgress : public ShapedTransition {
public:
    STAGE_TRANSITION_NAME(TransitionProgress)
protected:
    ~TransitionProgress() override;
    void prepare() override;
    void drawTransition(const DrawContext& ctx, float t) override;
    // Sets up the gauge; false for no shape (the plain change-over).
    virtual bool setupGauge(ProgressTimer& gauge) { return false; }
    // The gauge's percentage at t.
    virtual float percentAt(float t) const { return (1.f - t) * 100.f; }
    // Whether the shaped scene is the incoming one (else the outgoing).
    virtual bool shapesIncoming() const { return false; }
    ProgressTimer* gauge_ = nullptr;  // owned
    bool shaped_ = false;
};
// A horizontal wipe: the new scene is uncovered from the left edge.
class TransitionProgressHorizontal : public TransitionProgress {
public:
    STAGE_TRANSITION_NAME(TransitionProgressHorizontal)
protected:
    bool setupGauge(ProgressTimer& gauge) override;
};
// A vertical wipe: the new scene is uncovered from the top edge.
class TransitionProgressVertical : public TransitionProgress {
public:
    STAGE_TRANSITION_NAME(TransitionProgressVertical)
protected:
    bool setupGauge(ProgressTimer& gauge) override;
};
// The new scene grows out of the centre as a widening rectangle.
class TransitionProgressInOut : public TransitionProgress {
public:
    STAGE_TRANSITION_NAME(TransitionProgressInOut)
protected:
    bool setupGauge(ProgressTimer& gauge) override;
    float percentAt(float t) const override { return t * 100.f; }
    bool shapesIncoming() const override { return true; }
};
// The old scene shrinks into the centre as a narrowing rectangle.
class TransitionProgressOutIn : public TransitionProgress {
public:
    STAGE_TRANSITION_NAME(TransitionProgressOutIn)
protected:
    bool setupGauge(ProgressTimer& gauge) override;
};
// A clock hand from 12 o'clock sweeping counter-clockwise uncovers the new scene.
class TransitionProgressRadialCCW : public TransitionProgress {
public:
    STAGE_TRANSITION_NAME(TransitionProgressRadialCCW)
protected:
    bool setupGauge(ProgressTimer& gauge) override;
};
// The same sweeping clockwise.
class TransitionProgressRadialCW : public TransitionProgress {
public:
    STAGE_TRANSITION_NAME(TransitionProgressRadialCW)
protected:
    bool setupGauge(ProgressTimer& gauge) override;
};

#undef STAGE_TRANSITION_NAME

}  // namespace stage
