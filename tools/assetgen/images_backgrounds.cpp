// The backgrounds of the care and dress-up scenes: calm rooms, lighter
// and less saturated than what stands on them, with a soft floor line
// where the characters stand (about 250 units above the bottom, over the
// tool panels and shelves that scenes put along the bottom edge).
#include <array>

#include "images.h"

namespace assetgen {
namespace {

constexpr int kW = 768, kH = 1024;
// Where wall meets floor, in cairo's y (down).
constexpr double kFloorY = 790;

void wallAndFloor(cairo_t* cr, Rgb wallTop, Rgb wallBottom, Rgb floor) {
    cairo_rectangle(cr, 0, 0, kW, kFloorY);
    fillVertical(cr, wallTop, wallBottom, 0, kFloorY);
    cairo_new_path(cr);
    // Floor boards with their joints.
    cairo_rectangle(cr, 0, kFloorY, kW, kH - kFloorY);
    fillVertical(cr, floor.lighter(0.1), floor.darker(0.06), kFloorY, kH);
    cairo_new_path(cr);
    setColor(cr, floor.darker(0.18), 0.45);
    cairo_set_line_width(cr, 3);
    for (double y = kFloorY + 46; y < kH; y += 58) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    cairo_stroke(cr);
    // The skirting board.
    cairo_rectangle(cr, -10, kFloorY - 18, kW + 20, 22);
    paintShape(cr, {.fill = pal::cream, .width = line::small, .shade = 4});
}

void window(cairo_t* cr, double x, double y, double w, double h) {
    roundedRectPath(cr, x, y, w, h, 18);
    paintShape(cr, {.fill = pal::white, .width = line::large, .shade = 6});
    roundedRectPath(cr, x + 14, y + 14, w - 28, h - 28, 10);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillVertical(cr, pal::skyHigh, pal::skyLow, y, y + h);
    cairo_new_path(cr);
    setColor(cr, pal::white, 0.95);
    cloudPath(cr, x + w * 0.62, y + h * 0.55, w * 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_set_line_width(cr, 8);
    setColor(cr, pal::white);
    cairo_move_to(cr, x + w / 2, y + 14);
    cairo_line_to(cr, x + w / 2, y + h - 14);
    cairo_stroke(cr);
}

// Care: a warm, cosy room with hearts on the wallpaper and a rug.
void careBackground(Canvas& c) {
    cairo_t* cr = c.cr();
    wallAndFloor(cr, pal::cream.mix(pal::pink, 0.22), pal::cream.mix(pal::pink, 0.12), pal::floorBoard);
    // Soft polka dots on the wallpaper.
    setColor(cr, pal::pink.lighter(0.45), 0.7);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 8; ++col) {
            double x = 30 + col * 104 + (row % 2) * 52, y = 40 + row * 84;
            if (y > kFloorY - 50) continue;
            ellipsePath(cr, x, y, 9, 9);
            cairo_fill(cr);
        }
    // Clear of the chrome's buttons in the top corners.
    window(cr, 36, 420, 180, 210);
    // A shelf with a first-aid box and a plant.
    const double sy = 560;
    roundedRectPath(cr, 548, sy, 200, 22, 8);
    paintShape(cr, {.fill = pal::wood, .width = line::small, .shade = 5});
    roundedRectPath(cr, 570, sy - 72, 84, 72, 12);
    paintShape(cr, {.fill = pal::white, .width = line::small, .shade = 6});
    setColor(cr, pal::red);
    cairo_rectangle(cr, 604, sy - 60, 16, 48);
    cairo_rectangle(cr, 588, sy - 44, 48, 16);
    cairo_fill(cr);
    for (auto [dx, dy] : {std::array<double, 2>{-12, -22}, {6, -34}, {18, -18}}) {
        ellipsePath(cr, 702 + dx, sy - 38 + dy, 12, 20);
        paintShape(cr, {.fill = pal::leaf, .width = line::small, .shade = 4});
    }
    roundedRectPath(cr, 678, sy - 38, 48, 38, 8);
    paintShape(cr, {.fill = pal::coral, .width = line::small, .shade = 5});
    // The rug the character stands on.
    ellipsePath(cr, 384, kFloorY + 60, 330, 62);
    paintShape(cr, {.fill = pal::sky.lighter(0.55), .width = line::small, .shade = 6});
    ellipsePath(cr, 384, kFloorY + 60, 270, 44);
    cairo_set_line_width(cr, 5);
    setColor(cr, pal::white, 0.8);
    cairo_set_dash(cr, std::array<double, 2>{14, 10}.data(), 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Dress-up: a little boutique with striped wallpaper, curtains and a mirror.
void dressUpBackground(Canvas& c) {
    cairo_t* cr = c.cr();
    Rgb wall = pal::purple.lighter(0.72);
    wallAndFloor(cr, wall, wall.lighter(0.2), pal::floorBoard.mix(pal::rose, 0.12));
    setColor(cr, pal::purple.lighter(0.6), 0.8);
    for (double x = 0; x < kW; x += 64) {
        cairo_rectangle(cr, x, 0, 30, kFloorY - 18);
    }
    cairo_fill(cr);
    // A garland of little lights.
    cairo_set_line_width(cr, 3);
    setColor(cr, pal::ink, 0.6);
    cairo_move_to(cr, -10, 60);
    cairo_curve_to(cr, 200, 150, 560, 150, kW + 10, 60);
    cairo_stroke(cr);
    const Rgb lights[] = {pal::sun, pal::pink, pal::sky, pal::leaf, pal::coral};
    for (int i = 0; i < 11; ++i) {
        double t = (i + 0.5) / 11.0;
        double x = -10 + (kW + 20) * t;
        double y = 60 + 4 * 68 * t * (1 - t) + 8;
        ellipsePath(cr, x, y + 10, 10, 13);
        paintShape(cr, {.fill = lights[i % 5], .width = line::small * 0.8, .shade = 3});
    }
    // Curtains at both sides.
    for (int side = 0; side < 2; ++side) {
        double x0 = side == 0 ? -20 : kW - 130;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, 0);
        cairo_line_to(cr, x0 + 150, 0);
        cairo_curve_to(cr, x0 + (side ? 40 : 110), 300, x0 + (side ? 120 : 30), 520, x0 + 75, kFloorY);
        cairo_line_to(cr, x0, kFloorY);
        cairo_close_path(cr);
        paintShape(cr, {.fill = pal::rose.lighter(0.3), .width = line::large, .shade = 14});
    }
    // A tall mirror behind the character.
    ellipsePath(cr, 384, 430, 210, 300);
    paintShape(cr, {.fill = pal::amber.lighter(0.2), .width = line::large, .shade = 8});
    ellipsePath(cr, 384, 430, 186, 276);
    fillVertical(cr, pal::sky.lighter(0.7), pal::mist, 150, 710);
    cairo_new_path(cr);
    highlight(cr, 300, 290, 40, 110, 0.5);
}

}  // namespace

std::vector<ImageSpec> activityBackgrounds() {
    return {
        {"Main_BG_Phase2.png", kW, kH, careBackground},
        {"BackGround.png", kW, kH, dressUpBackground},
    };
}

}  // namespace assetgen
