/*
 * Draws the frames of a scene change, working out positions, scales and opacities afresh from the
 * progress t. The simpler kinds visit the live scenes under an extra transform; the others capture
 * a scene as a picture and draw that as triangles or through a grid that is bent first. prepare()
 * has to run before drawTransition(), because it builds the grid, tile order or gauge that drawing
 * reads; make() in the header keeps that order. Where a capture yields no picture, the scene
 * concerned is left out of that frame.
 */
#include "engine/transitions/transitions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ease_actions.h"
#include "engine/grid/grid_shapes.h"

namespace stage {

namespace {
constexpr float kPi = 3.14159265358979323846f;

// Also keeps the opacity conversions below inside 0 to 255 before the cast to uint8_t.
float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
// Progress of a phase running from a to b.
float phase(float t, float a, float b) { return clamp01((t - a) / (b - a)); }
}  // namespace

// --- helpers ---------------------------------------------------------------------------

void ShapedTransition::drawScene(Scene* scene, const DrawContext& ctx, const Affine& extra) {
    DrawContext c = ctx;
    // extra is the right-hand factor, so it acts in canvas coordinates before the world transform
    // places the canvas.
    c.world = ctx.world * extra;
    scene->visit(c);
}

// The signs make positive degrees turn clockwise with y up: at 90 degrees and s = 1, (1, 0) goes
// to (0, -1). The translation is chosen so that about itself lands on about + shift: with about
// (100, 50), s = 0.5, no turn and no shift, tx is 50 and ty is 25, and (100, 50) maps to itself.
Affine ShapedTransition::placement(Vec2 about, float s, float degrees, Vec2 shift) {
    float th = degreesToRadians(degrees);
    float cs = std::cos(th) * s, sn = std::sin(th) * s;
    Affine m;
    m.a = cs;
    m.b = -sn;
    m.c = sn;
    m.d = cs;
    // about + shift + M * (p - about)
    m.tx = about.x + shift.x - (m.a * about.x + m.c * about.y);
    m.ty = about.y + shift.y - (m.b * about.x + m.d * about.y);
    return m;
}

void ShapedTransition::drawPicture(const DrawContext& ctx, Texture2D* picture, const std::vector<Vec2>& points,
                                   const std::vector<int>& indices, float opacity) {
    // Indices are not checked against points, so callers must keep them in range.
    if (!ctx.renderer || !picture || points.empty() || indices.empty()) return;
    Size c = canvas();
    // Adding 0.5 rounds to nearest instead of truncating: an opacity of 0.5 gives 128.
    uint8_t a = uint8_t(clamp01(opacity) * 255.f + 0.5f);
    scratch_.clear();
    for (Vec2 q : points) {
        Vec2 w = ctx.world.apply({q.x * c.width, q.y * c.height});
        // The same unit point serves as position and texture coordinate; v is flipped because
        // points count y upward while the picture's v runs downward.
        scratch_.push_back({w.x, w.y, Color4B{255, 255, 255, a}, q.x, 1.f - q.y});
    }
    ctx.renderer->drawTriangles(picture, scratch_.data(), int(scratch_.size()), indices.data(), int(indices.size()),
                                BlendFunc::normal());
}

void ShapedTransition::drawWholePicture(const DrawContext& ctx, Texture2D* picture, float opacity) {
    static const std::vector<Vec2> quad{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // The corners go bottom left, bottom right, top left, top right, so the two triangles share
    // the edge from corner 1 to corner 2.
    static const std::vector<int> idx{0, 1, 2, 2, 1, 3};
    drawPicture(ctx, picture, quad, idx, opacity);
}

void ShapedTransition::drawFlat(const DrawContext& ctx, Color3B colour, float opacity) {
    if (!ctx.renderer || opacity <= 0.f) return;
    Size c = canvas();
    Color4B k{colour.r, colour.g, colour.b, uint8_t(clamp01(opacity) * 255.f + 0.5f)};
    Vertex v[4];
    Vec2 corners[4] = {{0, 0}, {c.width, 0}, {0, c.height}, {c.width, c.height}};
    for (int i = 0; i < 4; ++i) {
        Vec2 w = ctx.world.apply(corners[i]);
        v[i] = {w.x, w.y, k, 0, 0};
    }
    static const int idx[6] = {0, 1, 2, 2, 1, 3};
    ctx.renderer->drawTriangles(nullptr, v, 4, idx, 6, BlendFunc::normal());
}

// --- fades --------------------------------------------------------------------------------

void TransitionCrossFade::drawTransition(const DrawContext& ctx, float t) {
    out_->visit(ctx);
    if (t <= 0.f) return;
    // The incoming scene is flattened into one picture first, so it fades as a whole; fading its
    // nodes singly would let overlapped ones show through.
    Texture2D* in = inCapture_.capture(in_, ctx);
    if (in) drawWholePicture(ctx, in, t);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B colour) {
    TransitionFade* t = create(duration, scene);
    // Setting the colour after make() has finished is fine, since it is read only while drawing.
    if (t) t->colour_ = colour;
    return t;
}

// The flat colour peaks exactly where the scenes swap, which hides the cut: its opacity is 0.5 at
// t = 0.25, 1 at t = 0.5 and 0.5 again at t = 0.75.
void TransitionFade::drawTransition(const DrawContext& ctx, float t) {
    if (t < 0.5f) {
        out_->visit(ctx);
        drawFlat(ctx, colour_, t * 2.f);
    } else {
        in_->visit(ctx);
        drawFlat(ctx, colour_, (1.f - t) * 2.f);
    }
}

// --- tiles ----------------------------------------------------------------------------------

TiledTransition::~TiledTransition() {
    // The grid is still null if initWithDuration() failed, because make() then returns before
    // prepare().
    if (grid_) grid_->release();
}

// The grid is sized from the canvas, so this cannot move into the constructor, which runs before
// initWithDuration().
void TiledTransition::prepare() { grid_ = new TiledGrid3D(gx_, gy_, canvas()); }

void TiledTransition::drawTransition(const DrawContext& ctx, float t) {
    in_->visit(ctx);
    Texture2D* out = outCapture_.capture(out_, ctx);
    if (!out || !grid_) return;
    shape(*grid_, t);
    grid_->draw(ctx.renderer, out, 1.f);
}

void TransitionFadeTiles::shape(TiledGrid3D& grid, float t) {
    // The wave is stored as an int; the constructors below cast it from Wave and this casts it
    // back.
    gridshape::fadeTiles(grid, t, gridshape::Wave(wave_));
}

TransitionFadeBL::TransitionFadeBL() : TransitionFadeTiles(12, 16, int(gridshape::Wave::TowardBottomLeft)) {}
TransitionFadeTR::TransitionFadeTR() : TransitionFadeTiles(12, 16, int(gridshape::Wave::TowardTopRight)) {}
// One column makes every tile a full-width strip.
TransitionFadeDown::TransitionFadeDown() : TransitionFadeTiles(1, 16, int(gridshape::Wave::Downward)) {}
TransitionFadeUp::TransitionFadeUp() : TransitionFadeTiles(1, 16, int(gridshape::Wave::Upward)) {}

void TransitionTurnOffTiles::prepare() {
    TiledTransition::prepare();
    // One entry for each of the 12 * 16 = 192 tiles, drawn once per transition; a new order on
    // each frame would make tiles flicker on and off.
    order_ = gridshape::randomOrder(gx_ * gy_);
}

void TransitionTurnOffTiles::shape(TiledGrid3D& grid, float t) { gridshape::turnOffTiles(grid, t, order_); }

void TransitionSplitCols::shape(TiledGrid3D& grid, float t) {
    // The last argument picks columns (true) or rows (false) and has to match the 3 by 1 grid set
    // in the constructor.
    gridshape::splitTiles(grid, ease::powerInOut(t, 2.f), true);
}

void TransitionSplitRows::shape(TiledGrid3D& grid, float t) {
    gridshape::splitTiles(grid, ease::powerInOut(t, 2.f), false);
}

// --- flips ------------------------------------------------------------------------------------

TransitionFlip::~TransitionFlip() {
    if (card_) card_->release();
}

void TransitionFlip::prepare() { card_ = new Grid3D(16, 16, canvas()); }

void TransitionFlip::drawTransition(const DrawContext& ctx, float t) {
    if (!card_) return;
    float angle = 180.f * t;
    // The sine is 0 at both ends and 1 half-way, so the scale goes from 1 to 0.5 and back to 1.
    float scale = zoom_ ? 1.f - 0.5f * std::sin(kPi * t) : 1.f;
    // The front is the outgoing scene until the card stands edge-on; then
    // its back, the incoming scene, turns the rest of the way to face us.
    bool front = angle < 90.f;
    Scene* shown = front ? out_ : in_;
    RenderCapture& capture = front ? outCapture_ : inCapture_;
    Texture2D* picture = capture.capture(shown, ctx);
    if (!picture) return;
    // Taking 180 from the angle keeps the incoming picture from appearing mirrored and lands it
    // flat at 0. At t = 0.5 it starts at -90, edge-on, so the swap is not seen; at t = 0.75 it
    // stands at -45.
    gridshape::turn(*card_, front ? angle : angle - 180.f, axis_, scale);
    card_->draw(ctx.renderer, picture, 1.f);
}

// --- moves and zooms ------------------------------------------------------------------------------

void TransitionJumpZoom::drawTransition(const DrawContext& ctx, float t) {
    Size c = canvas();
    Vec2 mid{c.width / 2.f, c.height / 2.f};
    // Both jumps are sine arcs a quarter of the canvas high, and they overlap from t = 0.4 to 0.6.
    // At t = 0.5 the outgoing scene is half a width left of the middle and the incoming one half a
    // width right, at equal height.
    float jumpHeight = c.height * 0.25f;
    // Outgoing: shrink to half, then jump out to the left.
    float shrink = phase(t, 0.f, 0.3f);
    float away = phase(t, 0.3f, 0.6f);
    if (away < 1.f) {
        // A shift of 0.75 widths just clears the canvas: the half-size scene is then centred at
        // -0.25 widths and spans -0.5 to 0.
        Vec2 shift{-0.75f * c.width * away, jumpHeight * std::sin(kPi * away)};
        drawScene(out_, ctx, placement(mid, 1.f - 0.5f * shrink, 0.f, shift));
    }
    // Incoming: jump in from the right at half size, then grow.
    float in = phase(t, 0.4f, 0.7f);
    float grow = phase(t, 0.7f, 1.f);
    if (in > 0.f) {
        Vec2 shift{0.75f * c.width * (1.f - in), jumpHeight * std::sin(kPi * in)};
        drawScene(in_, ctx, placement(mid, 0.5f + 0.5f * grow, 0.f, shift));
    }
}

void TransitionMoveIn::drawTransition(const DrawContext& ctx, float t) {
    Size c = canvas();
    float e = ease::powerOut(t, 2.f);
    out_->visit(ctx);
    // The offset shrinks to zero as e reaches 1, so the scene ends in its own place.
    drawScene(in_, ctx, Affine::translation(from_.x * c.width * (1.f - e), from_.y * c.height * (1.f - e)));
}

void TransitionSlideIn::drawTransition(const DrawContext& ctx, float t) {
    Size c = canvas();
    float e = ease::powerOut(t, 2.f);
    // Both offsets use the same e, which keeps the scenes edge to edge. With from_ (1, 0), a width
    // of 800 and e = 0.25, the outgoing one is at -200 and the incoming one at 600.
    drawScene(out_, ctx, Affine::translation(-from_.x * c.width * e, -from_.y * c.height * e));
    drawScene(in_, ctx, Affine::translation(from_.x * c.width * (1.f - e), from_.y * c.height * (1.f - e)));
}

void TransitionRotoZoom::drawTransition(const DrawContext& ctx, float t) {
    Size c = canvas();
    Vec2 mid{c.width / 2.f, c.height / 2.f};
    float away = phase(t, 0.f, 0.7f);
    float in = phase(t, 0.3f, 1.f);
    if (away < 1.f) drawScene(out_, ctx, placement(mid, 1.f - away, 360.f * away, {}));
    // The turn counts down to 0, so the new scene ends upright. At t = 0.5, in is about 0.29:
    // scale 0.29, turned about -257 degrees, while the old scene has the same scale and the
    // opposite turn.
    if (in > 0.f) drawScene(in_, ctx, placement(mid, in, -360.f * (1.f - in), {}));
}

void TransitionShrinkGrow::drawTransition(const DrawContext& ctx, float t) {
    Size c = canvas();
    float e = ease::powerOut(t, 2.f);
    // The scales add up to 1, about fixed points at one third and two thirds of the width; a scene
    // at scale 0 is skipped.
    if (e < 1.f) drawScene(out_, ctx, placement({c.width / 3.f, c.height / 2.f}, 1.f - e, 0.f, {}));
    if (e > 0.f) drawScene(in_, ctx, placement({c.width * 2.f / 3.f, c.height / 2.f}, e, 0.f, {}));
}

// --- page turn ---------------------------------------------------------------------------------------

TransitionPageTurn::~TransitionPageTurn() {
    if (page_) page_->release();
}

void TransitionPageTurn::prepare() {
    page_ = new Grid3D(24, 32, canvas());
    // The curled part lies over the rest of the same page, so the order in which the cells are
    // drawn matters.
    page_->setDepthSorted(true);
    // A far eye: the curl reads as depth without blowing the page up.
    page_->perspective().eye *= 4.f;
}

void TransitionPageTurn::drawTransition(const DrawContext& ctx, float t) {
    in_->visit(ctx);
    Texture2D* out = outCapture_.capture(out_, ctx);
    if (!out || !page_) return;
    gridshape::pageCurl(*page_, t);
    page_->draw(ctx.renderer, out, 1.f);
}

// --- progress wipes ------------------------------------------------------------------------------------

TransitionProgress::~TransitionProgress() {
    if (gauge_) gauge_->release();
}

void TransitionProgress::prepare() {
    gauge_ = new ProgressTimer();
    // setupGauge() is virtual and is called here because a call from the base constructor would
    // not reach the derived override.
    shaped_ = setupGauge(*gauge_);
}

void TransitionProgress::drawTransition(const DrawContext& ctx, float t) {
    if (!shaped_ || !gauge_) {
        (t < 0.5f ? out_ : in_)->visit(ctx);
        return;
    }
    bool incoming = shapesIncoming();
    Scene* whole = incoming ? out_ : in_;
    Scene* shapedScene = incoming ? in_ : out_;
    whole->visit(ctx);
    // The gauge is never drawn itself; it only supplies the outline, in the unit coordinates
    // drawPicture() takes.
    gauge_->setPercentage(percentAt(t));
    std::vector<Vec2> pts = gauge_->shownPolygon();
    // Nothing of the shaped scene shows, so the whole scene stands alone and the capture is saved.
    if (pts.empty()) return;
    RenderCapture& capture = incoming ? inCapture_ : outCapture_;
    Texture2D* picture = capture.capture(shapedScene, ctx);
    if (!picture) return;
    std::vector<int> idx;
    if (gauge_->getType() == ProgressTimer::Type::Bar) {
        // Relies on the bar outline having four points in the same zigzag order as
        // drawWholePicture().
        idx = {0, 1, 2, 2, 1, 3};
    } else {
        // A fan around point 0: five points give (0,1,2), (0,2,3), (0,3,4). Fewer than three give
        // no indices, and drawPicture() then draws nothing.
        for (int i = 1; i + 1 < int(pts.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    }
    drawPicture(ctx, picture, pts, idx, 1.f);
}

bool TransitionProgressHorizontal::setupGauge(ProgressTimer& gauge) {
    // What is left of the old scene shrinks toward the right edge.
    gauge.setType(ProgressTimer::Type::Bar);
    // The midpoint is the side the bar shrinks toward, and the change rate limits the change to
    // the width. At t = 0.25 the old scene keeps the right-hand 75 percent.
    gauge.setMidpoint({1, 0});
    gauge.setBarChangeRate({1, 0});
    return true;
}

bool TransitionProgressVertical::setupGauge(ProgressTimer& gauge) {
    // What is left of the old scene shrinks toward the bottom edge.
    gauge.setType(ProgressTimer::Type::Bar);
    // Only y counts in this midpoint, as the change rate leaves the width alone.
    gauge.setMidpoint({0, 0});
    gauge.setBarChangeRate({0, 1});
    return true;
}

bool TransitionProgressInOut::setupGauge(ProgressTimer& gauge) {
    gauge.setType(ProgressTimer::Type::Bar);
    gauge.setMidpoint({0.5f, 0.5f});
    gauge.setBarChangeRate({1, 1});
    return true;
}

// The gauge is the same as for TransitionProgressInOut. The effect differs because this class
// keeps the base percentAt() and shapesIncoming(), so the old scene is the shaped one and its
// percentage falls from 100 to 0.
bool TransitionProgressOutIn::setupGauge(ProgressTimer& gauge) {
    gauge.setType(ProgressTimer::Type::Bar);
    gauge.setMidpoint({0.5f, 0.5f});
    gauge.setBarChangeRate({1, 1});
    return true;
}

bool TransitionProgressRadialCCW::setupGauge(ProgressTimer& gauge) {
    // The old scene keeps the clockwise sector from 12 o'clock to the hand,
    // so the hand runs counter-clockwise.
    gauge.setType(ProgressTimer::Type::Radial);
    gauge.setReverseDirection(false);
    return true;
}

bool TransitionProgressRadialCW::setupGauge(ProgressTimer& gauge) {
    gauge.setType(ProgressTimer::Type::Radial);
    // Reversed, the old scene keeps the counter-clockwise sector instead, and the hand runs
    // clockwise as that sector shrinks.
    gauge.setReverseDirection(true);
    return true;
}

}  // namespace stage
