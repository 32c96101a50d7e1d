#pragma once
// Shapes of the grids at progress t in [0, 1], shared by the grid actions
// and the scene transitions that break, turn or curl a scene.

#include <vector>

#include "engine/grid/grid.h"

namespace stage::gridshape {

// Where a wave of fading tiles runs to; the tiles farthest from that side
// go first.
enum class Wave { TowardTopRight, TowardBottomLeft, Upward, Downward };

// Each tile shrinks about its centre and fades as the wave passes it; at
// t = 1 every tile is gone.
void fadeTiles(TiledGrid3D& grid, float t, Wave wave);
// The first round(t * n) tiles of `order` are switched off (alpha 0).
void turnOffTiles(TiledGrid3D& grid, float t, const std::vector<int>& order);
// The tile numbers 0..n-1 in an order drawn from the engine's random source.
std::vector<int> randomOrder(int n);
// Rows slide out alternately right and left (columns: up and down) by t of
// the area's width (height); the first row (column) goes right (up).
void splitTiles(TiledGrid3D& grid, float t, bool columns);
// The flat sheet scaled about the area's centre, then turned by `degrees`
// about the axis through the centre along the unit vector `axis` (in the
// plane). Positive angles bring the part right of (above) the axis toward the
// viewer.
void turn(Grid3D& grid, float degrees, Vec2 axis, float scale);
// A page turned forward: the bottom-right corner lifts and the page rolls
// over a cylinder toward the top-left corner; t = 0 flat, t = 1 rolled off
// the area. The rolled part is shaded, its back darker.
void pageCurl(Grid3D& grid, float t);

}  // namespace stage::gridshape
