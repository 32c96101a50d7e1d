/*
 * Runs timed distortions of a node's picture. Starting an action finds or makes a NodeGrid host,
 * builds a mesh the size of the window and gives it to the host; update() then writes point
 * positions into that mesh, and the host's visit() captures the picture and draws it through the
 * mesh. Action and host share the mesh, each holding its own reference. The effects worked out
 * here compute positions from the rest shape, not from the previous frame, so frames don't build
 * on one another. StopGrid takes the mesh away again.
 */
#include "engine/grid/grid_actions.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/director/director.h"
#include "engine/grid/grid_shapes.h"

namespace stage {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kTwoPi = 2.f * kPi;
}  // namespace

// --- NodeGrid -----------------------------------------------------------------------

NodeGrid* NodeGrid::create() { return makeAutoreleased<NodeGrid>(); }

NodeGrid::~NodeGrid() {
    if (grid_) grid_->release();
    if (node_) node_->release();
}

// Retaining first matters when the same grid is passed again: releasing first could destroy it.
void NodeGrid::setGrid(Grid* grid) {
    if (grid) grid->retain();
    if (grid_) grid_->release();
    grid_ = grid;
}

void NodeGrid::standInFor(Node* node) {
    // A second call for the same node must do nothing: the node is hidden by then, and reading its
    // visibility again would record false as its own state.
    if (!node || node == node_) return;
    node->retain();
    if (node_) node_->release();
    node_ = node;
    nodeWasVisible_ = node->isVisible();
    node->setVisible(false);
}

// Gives the node back its visibility and leaves the tree. The extra retain keeps this object alive
// through removeFromParent(); the final release may destroy it, so callers mustn't use the pointer
// afterwards.
void NodeGrid::releaseStandIn() {
    if (!node_) return;
    Node* n = node_;
    node_ = nullptr;
    n->setVisible(nodeWasVisible_);
    n->release();
    retain();
    removeFromParent();
    release();
}

NodeGrid* NodeGrid::standInOf(Node* node) {
    if (!node || !node->getParent()) return nullptr;
    for (Node* sibling : node->getParent()->getChildren()) {
        auto* g = dynamic_cast<NodeGrid*>(sibling);
        if (g && g->node_ == node) return g;
    }
    return nullptr;
}

void NodeGrid::visit(const DrawContext& ctx) {
    if (!visible_) return;
    if (node_) {
        // Stand-in: the node draws where it stands, as long as it is our sibling.
        if (node_->getParent() != parent_ || !nodeWasVisible_) return;
        // Shown just for this drawing and hidden again below, so the node doesn't also appear
        // undistorted through its parent.
        node_->setVisible(true);
        if (grid_ && ctx.renderer) {
            Texture2D* tex = capture_.capture(node_, ctx);
            grid_->draw(ctx.renderer, tex, 1.f);
        } else {
            node_->visit(ctx);
        }
        node_->setVisible(false);
        return;
    }
    if (!grid_ || !ctx.renderer) {
        Node::visit(ctx);
        return;
    }
    Texture2D* tex = capture_.begin(ctx.renderer);
    Node::visit(ctx);
    capture_.end(ctx.renderer);
    grid_->draw(ctx.renderer, tex, ctx.parentOpacity);
}

// --- the base -------------------------------------------------------------------------

GridAction::~GridAction() {
    if (grid_) grid_->release();
}

// At least one cell each way, since the mesh formulas divide by these counts.
bool GridAction::initWithGrid(float duration, int gx, int gy) {
    gx_ = std::max(1, gx);
    gy_ = std::max(1, gy);
    return initWithDuration(duration);
}

template <class T>
T* GridAction::finish(T* action, bool ok) {
    // A failed init gives up the new object and yields null; on success the action is
    // autoreleased, so whoever keeps it must retain it.
    if (!ok) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

void GridAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    NodeGrid* host = dynamic_cast<NodeGrid*>(target);
    if (!host) host = NodeGrid::standInOf(target);
    if (!host && target && target->getParent()) {
        host = NodeGrid::create();
        target->getParent()->addChild(host, target->getZOrder());
        host->standInFor(target);
    }
    if (grid_) grid_->release();
    grid_ = makeGrid(Director::instance().getWinSize());
    // Runs once the mesh exists and before the first update(), so effects can prepare their random
    // tables here for the whole run.
    gridStarted();
    if (host) {
        host->setGrid(grid_);
    } else {
        log("%s: no parent to draw the effect in; it shows nothing", kind());
    }
}

Grid* Grid3DAction::makeGrid(Size area) { return new Grid3D(gx_, gy_, area); }
Grid* TiledGrid3DAction::makeGrid(Size area) { return new TiledGrid3D(gx_, gy_, area); }

StopGrid* StopGrid::create() {
    auto* a = new StopGrid();
    a->autorelease();
    return a;
}

void StopGrid::update(float) {
    if (!target_) return;
    if (auto* host = dynamic_cast<NodeGrid*>(target_)) {
        host->setGrid(nullptr);
    } else if (NodeGrid* standIn = NodeGrid::standInOf(target_)) {
        standIn->releaseStandIn();
    }
}

// --- the effects ------------------------------------------------------------------------

Shaky3D* Shaky3D::create(float d, int gx, int gy, int range, bool shakeZ) {
    auto* a = new Shaky3D();
    a->range_ = range;
    a->shakeZ_ = shakeZ;
    return finish(a, a->initWithGrid(d, gx, gy));
}
Action* Shaky3D::clone() const { return create(duration_, gx_, gy_, range_, shakeZ_); }
// Time plays no part: each update throws every vertex afresh around its rest position, so the
// shaking doesn't drift.
void Shaky3D::update(float) {
    float r = float(range_);
    for (int j = 0; j <= gy_; ++j) {
        for (int i = 0; i <= gx_; ++i) {
            Vec3 p = sheet().original(i, j);
            p.x += Random::minus1to1() * r;
            p.y += Random::minus1to1() * r;
            if (shakeZ_) p.z += Random::minus1to1() * r;
            sheet().vertex(i, j) = p;
        }
    }
}

Waves3D* Waves3D::create(float d, int gx, int gy, int waves, float amplitude) {
    auto* a = new Waves3D();
    a->waves_ = waves;
    a->amplitude_ = amplitude;
    return finish(a, a->initWithGrid(d, gx, gy));
}
Action* Waves3D::clone() const { return create(duration_, gx_, gy_, waves_, amplitude_); }
// Height depends on x + y, so the crests run diagonally, about 628 points of x + y apart (2 pi /
// 0.01). With waves_ = 2 the phase has made one full turn at t = 0.5.
void Waves3D::update(float t) {
    for (int j = 0; j <= gy_; ++j) {
        for (int i = 0; i <= gx_; ++i) {
            Vec3 p = sheet().original(i, j);
            p.z = std::sin(t * kTwoPi * float(waves_) + (p.x + p.y) * 0.01f) * amplitude_;
            sheet().vertex(i, j) = p;
        }
    }
}

FlipX3D* FlipX3D::create(float d) {
    auto* a = new FlipX3D();
    return finish(a, a->initWithGrid(d, 1, 1));
}
Action* FlipX3D::clone() const { return create(duration_); }
void FlipX3D::update(float t) { gridshape::turn(sheet(), 180.f * t, {0.f, 1.f}, 1.f); }

FlipY3D* FlipY3D::create(float d) {
    auto* a = new FlipY3D();
    return finish(a, a->initWithGrid(d, 1, 1));
}
Action* FlipY3D::clone() const { return create(duration_); }
void FlipY3D::update(float t) { gridshape::turn(sheet(), 180.f * t, {1.f, 0.f}, 1.f); }

Lens3D* Lens3D::create(float d, int gx, int gy, Vec2 centre, float radius) {
    auto* a = new Lens3D();
    a->centre_ = centre;
    a->radius_ = radius;
    return finish(a, a->initWithGrid(d, gx, gy));
}
Action* Lens3D::clone() const { return create(duration_, gx_, gy_, centre_, radius_); }
void Lens3D::update(float) {
    for (int j = 0; j <= gy_; ++j) {
        for (int i = 0; i <= gx_; ++i) {
            Vec3 p = sheet().original(i, j);
            float dx = p.x - centre_.x, dy = p.y - centre_.y;
            float d = std::sqrt(dx * dx + dy * dy);
            // The shape ignores the time. Testing d > 0 keeps the division by r defined for a
            // vertex exactly at the centre.
            if (radius_ > 0.f && d < radius_ && d > 0.f) {
                // Points move outward (the middle is magnified) and bulge toward the eye.
                float r = d / radius_;
                // With radius_ = 100 and d = 50, r is 0.5 and s about 1.32, so the vertex moves
                // out to 66 and rises by 18.75. At the rim s is 1 and the rise 0, so the lens
                // meets the flat sheet without a step.
                float s = std::pow(r, 0.6f) / r;
                p.x = centre_.x + dx * s;
                p.y = centre_.y + dy * s;
                p.z = (1.f - r * r) * radius_ * 0.25f;
            }
            sheet().vertex(i, j) = p;
        }
    }
}

Ripple3D* Ripple3D::create(float d, int gx, int gy, Vec2 centre, float radius, int waves, float amplitude) {
    auto* a = new Ripple3D();
    a->centre_ = centre;
    a->radius_ = radius;
    a->waves_ = waves;
    a->amplitude_ = amplitude;
    return finish(a, a->initWithGrid(d, gx, gy));
}
Action* Ripple3D::clone() const { return create(duration_, gx_, gy_, centre_, radius_, waves_, amplitude_); }
void Ripple3D::update(float t) {
    for (int j = 0; j <= gy_; ++j) {
        for (int i = 0; i <= gx_; ++i) {
            Vec3 p = sheet().original(i, j);
            float dx = p.x - centre_.x, dy = p.y - centre_.y;
            float d = std::sqrt(dx * dx + dy * dy);
            // With a radius of zero or less no vertex passes this test, so the division below
            // never meets zero.
            if (d < radius_) {
                float fall = (radius_ - d) / radius_;
                // Squaring fall makes the ripple die out gently: halfway to the rim it keeps a
                // quarter of amplitude_. The d term spaces the rings about 63 points apart.
                p.z = std::sin(t * kTwoPi * float(waves_) + d * 0.1f) * amplitude_ * fall * fall;
            }
            sheet().vertex(i, j) = p;
        }
    }
}

Liquid* Liquid::create(float d, int gx, int gy, int waves, float amplitude) {
    auto* a = new Liquid();
    a->waves_ = waves;
    a->amplitude_ = amplitude;
    return finish(a, a->initWithGrid(d, gx, gy));
}
Action* Liquid::clone() const { return create(duration_, gx_, gy_, waves_, amplitude_); }
void Liquid::update(float t) {
    for (int j = 0; j <= gy_; ++j) {
        for (int i = 0; i <= gx_; ++i) {
            Vec3 p = sheet().original(i, j);
            // Border vertices stay at rest so the picture keeps its outline. A grid one cell wide
            // or high has no inner vertices and doesn't move at all.
            if (i > 0 && j > 0 && i < gx_ && j < gy_) {
                p.x += std::sin(t * kTwoPi * float(waves_) + p.x * 0.01f) * amplitude_;
                p.y += std::sin(t * kTwoPi * float(waves_) + p.y * 0.01f) * amplitude_;
            }
            sheet().vertex(i, j) = p;
        }
    }
}

Waves* Waves::create(float d, int gx, int gy, int waves, float amplitude, bool horizontal, bool vertical) {
    auto* a = new Waves();
    a->waves_ = waves;
    a->amplitude_ = amplitude;
    a->horizontal_ = horizontal;
    a->vertical_ = vertical;
    return finish(a, a->initWithGrid(d, gx, gy));
}
Action* Waves::clone() const { return create(duration_, gx_, gy_, waves_, amplitude_, horizontal_, vertical_); }
void Waves::update(float t) {
    for (int j = 0; j <= gy_; ++j) {
        for (int i = 0; i <= gx_; ++i) {
            Vec3 p = sheet().original(i, j);
            // Both shifts read the rest position; otherwise the sideways shift would leak into the
            // phase of the upward one.
            Vec3 rest = p;
            if (vertical_) p.x += std::sin(t * kTwoPi * float(waves_) + rest.y * 0.01f) * amplitude_;
            if (horizontal_) p.y += std::sin(t * kTwoPi * float(waves_) + rest.x * 0.01f) * amplitude_;
            sheet().vertex(i, j) = p;
        }
    }
}

Twirl* Twirl::create(float d, int gx, int gy, Vec2 centre, int twirls, float amplitude) {
    auto* a = new Twirl();
    a->centre_ = centre;
    a->twirls_ = twirls;
    a->amplitude_ = amplitude;
    return finish(a, a->initWithGrid(d, gx, gy));
}
Action* Twirl::clone() const { return create(duration_, gx_, gy_, centre_, twirls_, amplitude_); }
void Twirl::update(float t) {
    const Size& area = sheet().area();
    // Half the diagonal, the distance from the middle to a corner: 500 for an area of 600 x 800.
    float reach = std::sqrt(area.width * area.width + area.height * area.height) / 2.f;
    for (int j = 0; j <= gy_; ++j) {
        for (int i = 0; i <= gx_; ++i) {
            Vec3 p = sheet().original(i, j);
            float dx = p.x - centre_.x, dy = p.y - centre_.y;
            float d = std::sqrt(dx * dx + dy * dy);
            float falloff = std::max(0.f, 1.f - d / reach);
            // In radians. Halfway to reach, the angle is a quarter of that at the centre. The sine
            // is zero at t = 0 and, for whole twirls_, at t = 1, so the picture ends unturned; one
            // twirl peaks at t = 0.5.
            float angle = amplitude_ * std::sin(t * kPi * float(twirls_)) * falloff * falloff;
            float cs = std::cos(angle), sn = std::sin(angle);
            p.x = centre_.x + dx * cs - dy * sn;
            p.y = centre_.y + dx * sn + dy * cs;
            sheet().vertex(i, j) = p;
        }
    }
}

PageTurn3D* PageTurn3D::create(float d, int gx, int gy) {
    auto* a = new PageTurn3D();
    return finish(a, a->initWithGrid(d, gx, gy));
}
Action* PageTurn3D::clone() const { return create(duration_, gx_, gy_); }
void PageTurn3D::update(float t) {
    // The flag lives in the mesh, and each start makes a new mesh, so it can't be set once at
    // creation.
    sheet().setDepthSorted(true);
    gridshape::pageCurl(sheet(), t);
}

ShakyTiles3D* ShakyTiles3D::create(float d, int gx, int gy, int range, bool shakeZ) {
    auto* a = new ShakyTiles3D();
    a->range_ = range;
    a->shakeZ_ = shakeZ;
    return finish(a, a->initWithGrid(d, gx, gy));
}
Action* ShakyTiles3D::clone() const { return create(duration_, gx_, gy_, range_, shakeZ_); }
// One offset serves all four corners, so a tile shifts whole, whereas Shaky3D moves each vertex by
// itself.
void ShakyTiles3D::update(float) {
    float r = float(range_);
    for (int j = 0; j < gy_; ++j) {
        for (int i = 0; i < gx_; ++i) {
            Vec3 off{Random::minus1to1() * r, Random::minus1to1() * r, shakeZ_ ? Random::minus1to1() * r : 0.f};
            TiledGrid3D::Tile rest = tiles().original(i, j);
            TiledGrid3D::Tile& tile = tiles().tile(i, j);
            for (int k = 0; k < 4; ++k)
                tile.corner[k] = {rest.corner[k].x + off.x, rest.corner[k].y + off.y, rest.corner[k].z + off.z};
        }
    }
}

ShatteredTiles3D* ShatteredTiles3D::create(float d, int gx, int gy, int range, bool shatterZ) {
    auto* a = new ShatteredTiles3D();
    a->range_ = range;
    a->shatterZ_ = shatterZ;
    return finish(a, a->initWithGrid(d, gx, gy));
}
Action* ShatteredTiles3D::clone() const { return create(duration_, gx_, gy_, range_, shatterZ_); }
// The offsets are drawn once per start, four per tile, so corners move separately and the tile is
// bent out of shape. Clearing first keeps a restarted action from reading its old throws.
void ShatteredTiles3D::gridStarted() {
    float r = float(range_);
    throws_.clear();
    for (int k = 0; k < gx_ * gy_ * 4; ++k)
        throws_.push_back({Random::minus1to1() * r, Random::minus1to1() * r, shatterZ_ ? Random::minus1to1() * r : 0.f});
}
// Every update writes the same positions: the picture breaks at the first one and then holds
// still. Corner 2 of tile 3 reads throws_[14].
void ShatteredTiles3D::update(float) {
    for (int k = 0; k < gx_ * gy_; ++k) {
        TiledGrid3D::Tile rest = tiles().original(k % gx_, k / gx_);
        TiledGrid3D::Tile& tile = tiles().tileAt(k);
        for (int c = 0; c < 4; ++c) {
            const Vec3& o = throws_[size_t(k * 4 + c)];
            tile.corner[c] = {rest.corner[c].x + o.x, rest.corner[c].y + o.y, o.z};
        }
    }
}

ShuffleTiles* ShuffleTiles::create(float d, int gx, int gy, unsigned seed) {
    auto* a = new ShuffleTiles();
    a->seed_ = seed;
    return finish(a, a->initWithGrid(d, gx, gy));
}
Action* ShuffleTiles::clone() const { return create(duration_, gx_, gy_, seed_); }
// places_[k] is the place tile k travels to. Swapping keeps it a permutation, so every place is
// filled once.
void ShuffleTiles::gridStarted() {
    int n = gx_ * gy_;
    places_.resize(size_t(n));
    std::iota(places_.begin(), places_.end(), 0);
    // A generator of its own, so the order follows from the seed alone.
    uint32_t s = seed_ * 2654435761u + 12345u;
    for (int k = n - 1; k > 0; --k) {
        // Unsigned arithmetic wraps, which this generator relies on. The shift drops the low bits,
        // which repeat after short periods in generators of this kind.
        s = s * 1664525u + 1013904223u;
        std::swap(places_[size_t(k)], places_[(s >> 8) % uint32_t(k + 1)]);
    }
}
// Each corner moves in a straight line from its own place to the new one. All places have the same
// size, so tiles slide without stretching. With gx_ = 4, a tile at k = 1 bound for 6 goes from
// column 1, row 0 to column 2, row 1.
void ShuffleTiles::update(float t) {
    for (int k = 0; k < gx_ * gy_; ++k) {
        int to = places_[size_t(k)];
        TiledGrid3D::Tile from = tiles().original(k % gx_, k / gx_);
        TiledGrid3D::Tile dest = tiles().original(to % gx_, to / gx_);
        TiledGrid3D::Tile& tile = tiles().tileAt(k);
        for (int c = 0; c < 4; ++c) {
            tile.corner[c] = {from.corner[c].x + (dest.corner[c].x - from.corner[c].x) * t,
                              from.corner[c].y + (dest.corner[c].y - from.corner[c].y) * t, 0.f};
        }
    }
}

// These effects differ only in the Wave value passed to fadeTiles(), so one macro writes their
// create(), clone() and update().
#define STAGE_FADE_TILES(Name, Direction)                                             \
    Name* Name::create(float d, int gx, int gy) {                                \
        auto* a = new Name();                                                    \
        return finish(a, a->initWithGrid(d, gx, gy));                            \
    }                                                                            \
    Action* Name::clone() const { return create(duration_, gx_, gy_); }          \
    void Name::update(float t) { gridshape::fadeTiles(tiles(), t, gridshape::Wave::Direction); }

STAGE_FADE_TILES(FadeOutTRTiles, TowardTopRight)
STAGE_FADE_TILES(FadeOutBLTiles, TowardBottomLeft)
STAGE_FADE_TILES(FadeOutUpTiles, Upward)
STAGE_FADE_TILES(FadeOutDownTiles, Downward)
#undef STAGE_FADE_TILES

TurnOffTiles* TurnOffTiles::create(float d, int gx, int gy) {
    auto* a = new TurnOffTiles();
    return finish(a, a->initWithGrid(d, gx, gy));
}
Action* TurnOffTiles::clone() const { return create(duration_, gx_, gy_); }
// Kept for the whole run; a new order on every update would make tiles switch at random from frame
// to frame.
void TurnOffTiles::gridStarted() { order_ = gridshape::randomOrder(gx_ * gy_); }
void TurnOffTiles::update(float t) { gridshape::turnOffTiles(tiles(), t, order_); }

WavesTiles3D* WavesTiles3D::create(float d, int gx, int gy, int waves, float amplitude) {
    auto* a = new WavesTiles3D();
    a->waves_ = waves;
    a->amplitude_ = amplitude;
    return finish(a, a->initWithGrid(d, gx, gy));
}
Action* WavesTiles3D::clone() const { return create(duration_, gx_, gy_, waves_, amplitude_); }
// The height is taken at the tile's centre and given to all four corners, so tiles stay level and
// step against their neighbours, where Waves3D slopes.
void WavesTiles3D::update(float t) {
    for (int j = 0; j < gy_; ++j) {
        for (int i = 0; i < gx_; ++i) {
            Vec2 c = tiles().restCentre(i, j);
            float z = std::sin(t * kTwoPi * float(waves_) + (c.x + c.y) * 0.01f) * amplitude_;
            TiledGrid3D::Tile rest = tiles().original(i, j);
            TiledGrid3D::Tile& tile = tiles().tile(i, j);
            for (int k = 0; k < 4; ++k) tile.corner[k] = {rest.corner[k].x, rest.corner[k].y, z};
        }
    }
}

JumpTiles3D* JumpTiles3D::create(float d, int gx, int gy, int jumps, float amplitude) {
    auto* a = new JumpTiles3D();
    a->jumps_ = jumps;
    a->amplitude_ = amplitude;
    return finish(a, a->initWithGrid(d, gx, gy));
}
Action* JumpTiles3D::clone() const { return create(duration_, gx_, gy_, jumps_, amplitude_); }
void JumpTiles3D::update(float t) {
    float z = std::sin(t * kTwoPi * float(jumps_)) * amplitude_;
    for (int j = 0; j < gy_; ++j) {
        for (int i = 0; i < gx_; ++i) {
            // Checkerboard: neighbours move in opposite directions. With jumps_ = 2, t = 0.125
            // puts even tiles at amplitude_ and odd ones at -amplitude_.
            float tz = (i + j) % 2 == 0 ? z : -z;
            TiledGrid3D::Tile rest = tiles().original(i, j);
            TiledGrid3D::Tile& tile = tiles().tile(i, j);
            for (int k = 0; k < 4; ++k) tile.corner[k] = {rest.corner[k].x, rest.corner[k].y, tz};
        }
    }
}

SplitRows* SplitRows::create(float d, int rows) {
    auto* a = new SplitRows();
    return finish(a, a->initWithGrid(d, 1, rows));
}
// The row count lives in gy_, already raised to at least 1; the single column needs no copying.
Action* SplitRows::clone() const { return create(duration_, gy_); }
void SplitRows::update(float t) { gridshape::splitTiles(tiles(), t, false); }

SplitCols* SplitCols::create(float d, int columns) {
    auto* a = new SplitCols();
    return finish(a, a->initWithGrid(d, columns, 1));
}
Action* SplitCols::clone() const { return create(duration_, gx_); }
void SplitCols::update(float t) { gridshape::splitTiles(tiles(), t, true); }


}  // namespace stage
