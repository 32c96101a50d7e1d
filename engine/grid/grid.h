#pragma once
// Grids: a picture drawn again as a mesh of textured triangles whose vertices
// move in 3D. The picture is a subtree drawn into a canvas-sized render
// target (RenderCapture), so grid coordinates are canvas points (origin
// bottom left, y up) with z toward the viewer. A perspective eye on the axis
// through the canvas centre projects the vertices back onto the canvas.
//
// Two kinds of mesh:
// - Grid3D: one continuous sheet of gx x gy cells sharing their corners, for
//   the distortions (waves, lens, twirl, page curl, flips).
// - TiledGrid3D: gx x gy separate tiles of four corners each, for the
//   effects that break the picture apart (shaking, shuffling, fading tiles).

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace stage {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// The eye of the 3D-looking effects: on the axis through the centre of an
// area, at the distance where the area's height fills a 60-degree field.
struct Perspective {
    Vec2 centre;
    float eye = 1.f;
    static Perspective forArea(Size area);
    // A point at depth z seen by the eye, on the z = 0 plane. Points at or
    // behind the eye are held just in front of it.
    Vec2 project(const Vec3& p) const;
};

// A canvas-sized render target that a subtree is drawn into. The target is
// made on first use and made again when the canvas changes size.
class RenderCapture {
public:
    RenderCapture() = default;
    ~RenderCapture();
    RenderCapture(const RenderCapture&) = delete;
    RenderCapture& operator=(const RenderCapture&) = delete;

    // Draws node->visit(ctx) into the target and returns the target; null
    // without a renderer.
    Texture2D* capture(Node* node, const DrawContext& ctx);
    // For drawing of one's own: begin() pushes the target (null without a
    // renderer), end() pops it.
    Texture2D* begin(Renderer* renderer);
    void end(Renderer* renderer);
    Texture2D* texture() const { return target_; }

private:
    Texture2D* target_ = nullptr;  // owned
};

class Grid : public Ref {
public:
    // gx x gy cells over the rectangle (0, 0)-(area).
    Grid(int gx, int gy, Size area);
    int gridX() const { return gx_; }
    int gridY() const { return gy_; }
    const Size& area() const { return area_; }
    Perspective& perspective() { return perspective_; }

    // Back to the flat, whole picture.
    virtual void reset() = 0;
    // Draws the picture `texture` (covering the area) through the mesh.
    virtual void draw(Renderer* renderer, Texture2D* texture, float opacity) = 0;

protected:
    // Texture coordinates of a rest position.
    float uOf(float x) const { return x / area_.width; }
    float vOf(float y) const { return 1.f - y / area_.height; }

    int gx_, gy_;
    Size area_;
    Perspective perspective_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

class Grid3D : public Grid {
public:
    Grid3D(int gx, int gy, Size area);
    // Vertex (i, j): i = 0..gx across, j = 0..gy up.
    Vec3 original(int i, int j) const;
    Vec3& vertex(int i, int j) { return points_[index(i, j)]; }
    // Brightness of a vertex, 0..1 (1 = as drawn).
    float& shade(int i, int j) { return shades_[index(i, j)]; }
    // Cells are drawn back to front by their mean depth when set (a sheet
    // that folds over itself).
    void setDepthSorted(bool on) { depthSorted_ = on; }

    void reset() override;
    void draw(Renderer* renderer, Texture2D* texture, float opacity) override;

private:
    int index(int i, int j) const { return j * (gx_ + 1) + i; }
    std::vector<Vec3> points_;
    std::vector<float> shades_;
    bool depthSorted_ = false;
};

class TiledGrid3D : public Grid {
public:
    struct Tile {
        Vec3 corner[4];   // bottom left, bottom right, top left, top right
        float alpha = 1.f;
    };
    TiledGrid3D(int gx, int gy, Size area);
    // Tile (i, j): i = 0..gx-1 across, j = 0..gy-1 up.
    Tile& tile(int i, int j) { return tiles_[size_t(j * gx_ + i)]; }
    Tile original(int i, int j) const;
    // The centre of a tile at rest.
    Vec2 restCentre(int i, int j) const;
    int tileCount() const { return gx_ * gy_; }
    Tile& tileAt(int k) { return tiles_[size_t(k)]; }

    void reset() override;
    // Tiles are drawn back to front by mean depth; a tile of alpha 0 is
    // not drawn.
    void draw(Renderer* renderer, Texture2D* texture, float opacity) override;

private:
    std::vector<Tile> tiles_;
    std::vector<int> order_;
};

}  // namespace stage
