/*
 * Works out where grid points sit, and how opaque or dark they are, at a given progress. The shape
 * functions keep no state: positions are computed from the grid's rest positions and not from the
 * last frame, so t may jump or run backwards without error building up. randomOrder() touches no
 * grid; its result is meant to be drawn once and handed to turnOffTiles() on each step, since a
 * fresh order per step would make tiles flicker.
 */
#include "engine/grid/grid_shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/random.h"

namespace stage::gridshape {

namespace {
constexpr float kPi = 3.14159265358979323846f;
// How much of the run a single tile's fade spans.
constexpr float kFadeSpread = 0.35f;
}  // namespace

void fadeTiles(TiledGrid3D& grid, float t, Wave wave) {
    const Size& a = grid.area();
    for (int j = 0; j < grid.gridY(); ++j) {
        for (int i = 0; i < grid.gridX(); ++i) {
            Vec2 c = grid.restCentre(i, j);
            float x = c.x / a.width, y = c.y / a.height;
            float when = 0;  // 0: goes first, 1: goes last
            switch (wave) {
                case Wave::TowardTopRight: when = (x + y) / 2.f; break;
                case Wave::TowardBottomLeft: when = 1.f - (x + y) / 2.f; break;
                case Wave::Upward: when = y; break;
                case Wave::Downward: when = 1.f - y; break;
            }
            // Stretching t by 1 + kFadeSpread lets the last tile finish exactly at t = 1: with
            // when = 1, p = (1.35 - 1) / 0.35 = 1. A tile with when = 0.5 starts at t = 0.5 /
            // 1.35, about 0.37, and is gone at about 0.63.
            float p = std::clamp((t * (1.f + kFadeSpread) - when) / kFadeSpread, 0.f, 1.f);
            TiledGrid3D::Tile rest = grid.original(i, j);
            TiledGrid3D::Tile& tile = grid.tile(i, j);
            float s = 1.f - p;
            for (int k = 0; k < 4; ++k) {
                tile.corner[k] = {c.x + (rest.corner[k].x - c.x) * s, c.y + (rest.corner[k].y - c.y) * s, 0.f};
            }
            tile.alpha = s;
        }
    }
}

void turnOffTiles(TiledGrid3D& grid, float t, const std::vector<int>& order) {
    int n = int(order.size());
    int off = std::clamp(int(std::lround(std::clamp(t, 0.f, 1.f) * float(n))), 0, n);
    // All tiles are lit again first, so a smaller t than last time brings tiles back.
    for (int k = 0; k < grid.tileCount(); ++k) grid.tileAt(k).alpha = 1.f;
    // Entries outside the grid are skipped, so an order made for a larger grid does not index past
    // the tiles.
    for (int k = 0; k < off; ++k)
        if (order[size_t(k)] >= 0 && order[size_t(k)] < grid.tileCount()) grid.tileAt(order[size_t(k)]).alpha = 0.f;
}

std::vector<int> randomOrder(int n) {
    std::vector<int> order(size_t(std::max(0, n)));
    std::iota(order.begin(), order.end(), 0);
    // Fisher-Yates shuffle: slot k swaps with one of the slots 0..k, itself included. For n of 1
    // or less the loop does not run.
    for (int k = n - 1; k > 0; --k) std::swap(order[size_t(k)], order[Random::next() % uint32_t(k + 1)]);
    return order;
}

void splitTiles(TiledGrid3D& grid, float t, bool columns) {
    const Size& a = grid.area();
    for (int j = 0; j < grid.gridY(); ++j) {
        for (int i = 0; i < grid.gridX(); ++i) {
            TiledGrid3D::Tile rest = grid.original(i, j);
            int strip = columns ? i : j;
            // Strip 0 takes the positive direction. With a width of 400 and t = 0.25, row 0 moves
            // 100 right and row 1 moves 100 left.
            float sign = strip % 2 == 0 ? 1.f : -1.f;
            float dx = columns ? 0.f : sign * t * a.width;
            float dy = columns ? sign * t * a.height : 0.f;
            TiledGrid3D::Tile& tile = grid.tile(i, j);
            for (int k = 0; k < 4; ++k) tile.corner[k] = {rest.corner[k].x + dx, rest.corner[k].y + dy, 0.f};
            tile.alpha = 1.f;
        }
    }
}

void turn(Grid3D& grid, float degrees, Vec2 axis, float scale) {
    const Size& a = grid.area();
    Vec2 c{a.width / 2.f, a.height / 2.f};
    float len = std::sqrt(axis.x * axis.x + axis.y * axis.y);
    // An axis of no length would divide by zero below, so the vertical axis is used instead.
    if (len <= 0.f) axis = {0.f, 1.f}, len = 1.f;
    float ax = axis.x / len, ay = axis.y / len;
    float th = degreesToRadians(degrees);
    float cs = std::cos(th), sn = std::sin(th);
    for (int j = 0; j <= grid.gridY(); ++j) {
        for (int i = 0; i <= grid.gridX(); ++i) {
            Vec3 r = grid.original(i, j);
            float x = (r.x - c.x) * scale, y = (r.y - c.y) * scale;
            // Rotation of (x, y, 0) about the unit axis (ax, ay, 0).
            float along = ax * x + ay * y;
            float across = ay * x - ax * y;  // positive right of the axis
            // The part along the axis stays, while the part across it shrinks by the cosine and
            // goes into depth by the sine. With a vertical axis and 90 degrees, a point 10 right
            // of the centre lands on the axis at z = 10.
            grid.vertex(i, j) = {c.x + x * cs + ax * along * (1.f - cs), c.y + y * cs + ay * along * (1.f - cs),
                                 across * sn};
        }
    }
}

void pageCurl(Grid3D& grid, float t) {
    const Size& a = grid.area();
    // The roll runs along n, from the top-left corner toward the bottom-right.
    float nx = 1.f, ny = -0.55f;
    float nl = std::sqrt(nx * nx + ny * ny);
    nx /= nl;
    ny /= nl;
    const Vec2 origin{0.f, a.height};
    const float radius = a.height * 0.11f;
    float uMax = (a.width - origin.x) * nx + (0.f - origin.y) * ny;  // the bottom-right corner
    // At t = 0 the line lies on the bottom-right corner, the largest u in the area, so nothing is
    // lifted. At t = 1 it is at -kPi * radius, so even the top-left corner (u = 0) has gone
    // through the full half turn.
    float line = uMax - std::clamp(t, 0.f, 1.f) * (uMax + kPi * radius);
    for (int j = 0; j <= grid.gridY(); ++j) {
        for (int i = 0; i <= grid.gridX(); ++i) {
            Vec3 r = grid.original(i, j);
            float u = (r.x - origin.x) * nx + (r.y - origin.y) * ny;
            float arc = u - line;
            float newU = u, z = 0.f, shade = 1.f;
            if (arc > 0.f) {
                float phi = arc / radius;
                // On the roll, arc length becomes angle: a quarter turn sits at line + radius with
                // z = radius, a half turn is back at the line with z = 2 * radius. The flat branch
                // below starts from those same values, so the sheet does not tear. The shade falls
                // to 0.65, drops to 0.5 where the back begins, and climbs to the 0.7 of the flat
                // back.
                if (phi <= kPi) {
                    newU = line + radius * std::sin(phi);
                    z = radius * (1.f - std::cos(phi));
                    shade = phi < kPi / 2.f ? 1.f - 0.35f * std::sin(phi) : 0.5f + 0.2f * -std::cos(phi);
                } else {
                    newU = line - (arc - kPi * radius);
                    z = 2.f * radius;
                    shade = 0.7f;
                }
            }
            // Only the position along n changes; the offset across it is kept.
            float d = newU - u;
            grid.vertex(i, j) = {r.x + d * nx, r.y + d * ny, z};
            grid.shade(i, j) = shade;
        }
    }
}

}  // namespace stage::gridshape
