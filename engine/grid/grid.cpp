/*
 * Draws a captured picture through a movable mesh. RenderCapture turns a subtree into a texture,
 * an effect moves the points of a sheet or tile grid, and draw() projects them and hands the
 * renderer one batch of triangles. Texture coordinates come from the rest positions and screen
 * coordinates from the moved ones, which is what bends the picture. A mesh keeps its shape between
 * draws until new points are written or reset() is called.
 */
#include "engine/grid/grid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/director/director.h"

namespace stage {

// --- perspective ----------------------------------------------------------------

Perspective Perspective::forArea(Size area) {
    // An area 640 high puts the eye about 554 from the picture: 320 / 0.577.
    Perspective p;
    p.centre = {area.width / 2.f, area.height / 2.f};
    // Half the height over tan(30 degrees).
    p.eye = (area.height / 2.f) / std::tan(degreesToRadians(30.f));
    return p;
}

Vec2 Perspective::project(const Vec3& p) const {
    // The floor on depth caps the magnification at 20 and keeps the division defined at the eye.
    // At z = 0 the scale is 1, so flat points stay where they are; at half the eye distance it is
    // 2.
    float depth = std::max(eye - p.z, eye * 0.05f);
    float s = eye / depth;
    return {centre.x + (p.x - centre.x) * s, centre.y + (p.y - centre.y) * s};
}

// --- capture ----------------------------------------------------------------------

RenderCapture::~RenderCapture() {
    if (target_) target_->release();
}

// A non-null result must be matched by end(), or the pushed target stays in place. After a null
// result nothing was pushed.
Texture2D* RenderCapture::begin(Renderer* renderer) {
    if (!renderer) return nullptr;
    Rect canvas = Director::instance().canvasRectInPixels();
    int w = std::max(1, int(std::lround(canvas.size.width)));
    int h = std::max(1, int(std::lround(canvas.size.height)));
    if (target_ && (target_->pixelsWide() != w || target_->pixelsHigh() != h)) {
        target_->release();
        target_ = nullptr;
    }
    if (!target_) target_ = renderer->createCanvasTarget();
    if (!target_) return nullptr;
    renderer->pushTarget(target_);
    return target_;
}

void RenderCapture::end(Renderer* renderer) {
    if (renderer) renderer->popTarget();
}

Texture2D* RenderCapture::capture(Node* node, const DrawContext& ctx) {
    Texture2D* t = begin(ctx.renderer);
    if (!t) return nullptr;
    if (node) node->visit(ctx);
    end(ctx.renderer);
    return t;
}

// --- grids --------------------------------------------------------------------------

Grid::Grid(int gx, int gy, Size area)
    : gx_(std::max(1, gx)), gy_(std::max(1, gy)), area_(area), perspective_(Perspective::forArea(area)) {
    // uOf() and vOf() divide by these sides, so neither may be zero.
    if (area_.width <= 0) area_.width = 1;
    if (area_.height <= 0) area_.height = 1;
}

Grid3D::Grid3D(int gx, int gy, Size area) : Grid(gx, gy, area) {
    // Cells share corners, so a 4 x 3 grid has 5 x 4 = 20 points. Both arrays need their size
    // before reset() fills them.
    points_.resize(size_t((gx_ + 1) * (gy_ + 1)));
    shades_.resize(points_.size());
    reset();
}

Vec3 Grid3D::original(int i, int j) const {
    return {area_.width * float(i) / float(gx_), area_.height * float(j) / float(gy_), 0.f};
}

void Grid3D::reset() {
    for (int j = 0; j <= gy_; ++j)
        for (int i = 0; i <= gx_; ++i) points_[size_t(index(i, j))] = original(i, j);
    std::fill(shades_.begin(), shades_.end(), 1.f);
}

void Grid3D::draw(Renderer* renderer, Texture2D* texture, float opacity) {
    if (!renderer || !texture) return;
    uint8_t alpha = uint8_t(std::clamp(opacity, 0.f, 1.f) * 255.f + 0.5f);
    vertices_.resize(points_.size());
    for (int j = 0; j <= gy_; ++j) {
        for (int i = 0; i <= gx_; ++i) {
            int k = index(i, j);
            Vec3 rest = original(i, j);
            Vec2 p = perspective_.project(points_[size_t(k)]);
            uint8_t s = uint8_t(std::clamp(shades_[size_t(k)], 0.f, 1.f) * 255.f + 0.5f);
            vertices_[size_t(k)] = {p.x, p.y, Color4B{s, s, s, alpha}, uOf(rest.x), vOf(rest.y)};
        }
    }
    std::vector<int> cells(size_t(gx_ * gy_));
    std::iota(cells.begin(), cells.end(), 0);
    if (depthSorted_) {
        auto depth = [&](int c) {
            int i = c % gx_, j = c / gx_;
            return points_[size_t(index(i, j))].z + points_[size_t(index(i + 1, j))].z +
                   points_[size_t(index(i, j + 1))].z + points_[size_t(index(i + 1, j + 1))].z;
        };
        // Larger z is nearer the viewer, so ascending order paints the far cells first. The sum
        // ranks cells as the mean would, and the stable sort keeps equal cells in row order.
        std::stable_sort(cells.begin(), cells.end(), [&](int a, int b) { return depth(a) < depth(b); });
    }
    indices_.clear();
    indices_.reserve(cells.size() * 6);
    for (int c : cells) {
        int i = c % gx_, j = c / gx_;
        // Vertex rows are one longer than cell rows. With gx_ = 4, cell 5 is column 1 of row 1 and
        // its corners are 6, 7, 11 and 12.
        int bl = index(i, j), br = index(i + 1, j), tl = index(i, j + 1), tr = index(i + 1, j + 1);
        indices_.insert(indices_.end(), {bl, br, tl, tl, br, tr});
    }
    renderer->drawTriangles(texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                            int(indices_.size()), BlendFunc::normal());
}

TiledGrid3D::TiledGrid3D(int gx, int gy, Size area) : Grid(gx, gy, area) {
    tiles_.resize(size_t(gx_ * gy_));
    reset();
}

// Neighbours compute their common edge from the same expression, so tiles at rest meet without a
// gap.
TiledGrid3D::Tile TiledGrid3D::original(int i, int j) const {
    float x0 = area_.width * float(i) / float(gx_), x1 = area_.width * float(i + 1) / float(gx_);
    float y0 = area_.height * float(j) / float(gy_), y1 = area_.height * float(j + 1) / float(gy_);
    Tile t;
    t.corner[0] = {x0, y0, 0};
    t.corner[1] = {x1, y0, 0};
    t.corner[2] = {x0, y1, 0};
    t.corner[3] = {x1, y1, 0};
    return t;
}

Vec2 TiledGrid3D::restCentre(int i, int j) const {
    return {area_.width * (float(i) + 0.5f) / float(gx_), area_.height * (float(j) + 0.5f) / float(gy_)};
}

// A fresh Tile has alpha 1, so this undoes fading as well as movement.
void TiledGrid3D::reset() {
    for (int j = 0; j < gy_; ++j)
        for (int i = 0; i < gx_; ++i) tile(i, j) = original(i, j);
}

void TiledGrid3D::draw(Renderer* renderer, Texture2D* texture, float opacity) {
    if (!renderer || !texture) return;
    order_.resize(tiles_.size());
    std::iota(order_.begin(), order_.end(), 0);
    auto depth = [&](int k) {
        const Tile& t = tiles_[size_t(k)];
        return t.corner[0].z + t.corner[1].z + t.corner[2].z + t.corner[3].z;
    };
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return depth(a) < depth(b); });
    vertices_.clear();
    indices_.clear();
    vertices_.reserve(tiles_.size() * 4);
    indices_.reserve(tiles_.size() * 6);
    for (int k : order_) {
        const Tile& t = tiles_[size_t(k)];
        float a = std::clamp(t.alpha * opacity, 0.f, 1.f);
        // Skipped tiles add no vertices, which is why the indices below start from the current
        // vertex count and not from k * 4.
        if (a <= 0.f) continue;
        uint8_t alpha = uint8_t(a * 255.f + 0.5f);
        // The tile's own rest place picks its piece of the picture, so it carries that piece
        // wherever it moves.
        Tile rest = original(k % gx_, k / gx_);
        int base = int(vertices_.size());
        for (int c = 0; c < 4; ++c) {
            Vec2 p = perspective_.project(t.corner[c]);
            vertices_.push_back({p.x, p.y, Color4B{255, 255, 255, alpha}, uOf(rest.corner[c].x), vOf(rest.corner[c].y)});
        }
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    if (indices_.empty()) return;
    renderer->drawTriangles(texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                            int(indices_.size()), BlendFunc::normal());
}

}  // namespace stage
