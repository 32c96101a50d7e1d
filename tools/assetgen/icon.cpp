#include "icon.h"

#include <array>

#include "characters.h"

namespace assetgen {

void drawIcon(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // Drawn on a 256-unit square and scaled; the outlines thicken a little
    // at the small sizes so they still read.
    const double size = canvas.width();
    const double k = size / 256.0;
    const double thick = size < 64 ? 1.8 : size < 128 ? 1.3 : 1.0;
    cairo_save(cr);
    cairo_scale(cr, k, k);

    // The tile.
    roundedRectPath(cr, 8, 8, 240, 240, 56);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillVertical(cr, pal::skyHigh, pal::skyLow, 8, 248);
    cairo_new_path(cr);
    cloudPath(cr, 70, 92, 90);
    fillFlat(cr, pal::white, 0.85);
    cairo_new_path(cr);
    for (auto [x, y, r] : {std::array<double, 3>{196, 70, 16}, {214, 108, 9}, {46, 140, 10}})
        bubble(cr, x, y, r);
    cairo_restore(cr);
    roundedRectPath(cr, 8, 8, 240, 240, 56);
    cairo_set_line_width(cr, 5 * thick);
    setColor(cr, pal::outlineOf(pal::sky));
    cairo_stroke(cr);

    // The Rhino peeking over the tub's rim, the tub's front over its chin.
    cairo_save(cr);
    roundedRectPath(cr, 8, 8, 240, 240, 56);
    cairo_clip(cr);
    drawHead(cr, Character::Rhino, 128, 104, 0.74, {.mood = Mood::Happy, .lookX = 0.05, .lookY = 0.2});
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 198);
    cairo_line_to(cr, 234, 198);
    cairo_curve_to(cr, 230, 230, 200, 244, 128, 244);
    cairo_curve_to(cr, 56, 244, 26, 230, 22, 198);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::pink, .width = line::large * thick, .shade = 12});
    foam(cr, 30, 226, 196, 12);
    cairo_restore(cr);

    cairo_restore(cr);
}

}  // namespace assetgen
