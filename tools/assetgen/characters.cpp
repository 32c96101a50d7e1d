#include "characters.h"

#include <cmath>

namespace assetgen {

namespace {
constexpr FaceGeometry kRhinoFace{48, -28, 21, 25, -62, pal::rhinoBody};
constexpr FaceGeometry kElephantFace{44, -30, 20, 25, -64, pal::elephantBody};

// Outline widths stay in design units whatever the scale; tiny heads
// (icons) take the small width.
double lineFor(double scale) {
    double w = scale < 0.35 ? line::small * 0.7 : scale < 0.6 ? line::small : line::large;
    return w / scale;
}

Style skin(Rgb fill, Rgb shade, double lw, double depth) {
    return {.fill = fill, .width = lw, .shade = depth, .line = pal::characterLine, .shadeColor = shade};
}

void face(cairo_t* cr, const FaceGeometry& g, double lw, const Look& look) {
    for (int side : {-1, 1}) {
        if (look.eyes) {
            EyeStyle e{.rx = g.eyeRx, .ry = g.eyeRy, .skin = g.skin, .lookX = look.lookX,
                       .lookY = look.lookY, .width = lw * 0.75};
            eye(cr, side * g.eyeX, g.eyeY, e, look.mood == Mood::Closed ? 1 : 0);
        }
        brow(cr, side * g.eyeX, g.browY, 38, side, look.mood);
    }
}

void rhinoHead(cairo_t* cr, double lw, const Look& look) {
    const FaceGeometry& g = kRhinoFace;
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * 72, -68);
        cairo_rotate(cr, side * 0.45);
        ellipsePath(cr, 0, 0, 24, 36);
        paintShape(cr, skin(pal::rhinoBody, pal::rhinoShade, lw, 6));
        ellipsePath(cr, 0, 5, 12, 22);
        setColor(cr, pal::rhinoBelly.mix(pal::pink, 0.35));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    ellipsePath(cr, 0, -5, 100, 88);
    paintShape(cr, skin(pal::rhinoBody, pal::rhinoShade, lw, 14));
    highlight(cr, -52, -52, 24, 12, 0.35);
    // The tuft of hair on top.
    for (double a : {-0.6, 0.0, 0.6}) {
        petalPath(cr, a * 14, -84, a == 0 ? 40 : 32, 22, a);
        paintShape(cr, skin(pal::rhinoTuft, pal::rhinoTuft.darker(0.2), lw * 0.8, 4));
    }
    for (int side : {-1, 1}) {
        ellipsePath(cr, side * 70, 20, 15, 9);
        setColor(cr, pal::cheek, 0.7);
        cairo_fill(cr);
    }
    ellipsePath(cr, 0, 50, 80, 50);
    paintShape(cr, skin(pal::rhinoBelly, pal::rhinoBelly.darker(0.1), lw, 8));
    for (int side : {-1, 1}) {
        ellipsePath(cr, side * 26, 36, 7, 5);
        setColor(cr, pal::rhinoShade.darker(0.35));
        cairo_fill(cr);
    }
    // The horn, rising from the top of the muzzle.
    cairo_new_path(cr);
    cairo_move_to(cr, -22, 10);
    cairo_curve_to(cr, -20, -18, -8, -48, 8, -64);
    cairo_curve_to(cr, 10, -40, 20, -14, 22, 10);
    cairo_curve_to(cr, 8, 16, -8, 16, -22, 10);
    cairo_close_path(cr);
    paintShape(cr, skin(pal::rhinoHorn, pal::rhinoHorn.darker(0.12), lw, 5));
    highlight(cr, -6, -12, 4, 12, 0.6);
    mouth(cr, 0, 74, 52, look.mood);
    face(cr, g, lw, look);
}

void elephantHead(cairo_t* cr, double lw, const Look& look) {
    const FaceGeometry& g = kElephantFace;
    for (int side : {-1, 1}) {
        ellipsePath(cr, side * 100, -2, 64, 74);
        paintShape(cr, skin(pal::elephantBody, pal::elephantShade, lw, 12));
        ellipsePath(cr, side * 106, 4, 42, 52);
        paintShape(cr, skin(pal::elephantPink, pal::elephantPink.darker(0.1), lw * 0.6, 6));
    }
    ellipsePath(cr, 0, -10, 92, 86);
    paintShape(cr, skin(pal::elephantBody, pal::elephantShade, lw, 14));
    highlight(cr, -46, -60, 22, 11, 0.35);
    // Three little hairs on top.
    setColor(cr, pal::characterLine);
    cairo_set_line_width(cr, lw * 0.6);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * 7, -92);
        cairo_curve_to(cr, i * 9, -104, i * 16 + 4, -110, i * 18 + 6, -112);
        cairo_stroke(cr);
    }
    for (int side : {-1, 1}) {
        ellipsePath(cr, side * 58, 26, 18, 11);
        setColor(cr, pal::cheek, 0.9);
        cairo_fill(cr);
    }
    // The mouth peeks out beside the trunk, tilted up towards the cheek.
    cairo_save(cr);
    cairo_translate(cr, -44, 42);
    cairo_rotate(cr, look.mood == Mood::Sad ? 0.25 : -0.3);
    mouth(cr, 0, 0, look.mood == Mood::Happy ? 40 : 36, look.mood);
    cairo_restore(cr);
    // The trunk: curled up when happy, hanging when sad.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    if (look.mood == Mood::Sad) {
        cairo_curve_to(cr, 0, 50, 4, 90, -2, 116);
    } else if (look.mood == Mood::Happy) {
        cairo_curve_to(cr, 0, 44, -8, 76, 8, 96);
        cairo_curve_to(cr, 22, 112, 50, 104, 52, 82);
    } else {
        cairo_curve_to(cr, 0, 50, -4, 84, 8, 102);
        cairo_curve_to(cr, 16, 114, 34, 112, 38, 100);
    }
    cairo_path_t* trunk = cairo_copy_path(cr);
    const double tw = 40;
    setColor(cr, pal::characterLine);
    cairo_set_line_width(cr, tw + 2 * lw);
    cairo_stroke(cr);
    cairo_append_path(cr, trunk);
    setColor(cr, pal::elephantBody);
    cairo_set_line_width(cr, tw);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 6, 2);
    cairo_append_path(cr, trunk);
    cairo_restore(cr);
    setColor(cr, pal::elephantShade, 0.55);
    cairo_set_line_width(cr, tw * 0.3);
    cairo_stroke(cr);
    cairo_path_destroy(trunk);
    // Where the trunk leaves the face.
    ellipsePath(cr, 0, 4, 26, 22);
    setColor(cr, pal::elephantBody);
    cairo_fill(cr);
    setColor(cr, pal::characterLine);
    cairo_set_line_width(cr, lw * 0.5);
    for (double y : {48.0, 64.0}) {
        cairo_move_to(cr, -12, y);
        cairo_curve_to(cr, -4, y + 5, 4, y + 5, 12, y);
        cairo_stroke(cr);
    }
    face(cr, g, lw, look);
}
}  // namespace

const FaceGeometry& faceOf(Character c) { return c == Character::Rhino ? kRhinoFace : kElephantFace; }

void drawHead(cairo_t* cr, Character c, double cx, double cy, double scale, const Look& look) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    if (c == Character::Rhino)
        rhinoHead(cr, lineFor(scale), look);
    else
        elephantHead(cr, lineFor(scale), look);
    cairo_restore(cr);
}

void drawBust(cairo_t* cr, Character c, double cx, double cy, double scale, Arms arms) {
    bool rhino = c == Character::Rhino;
    Rgb body = rhino ? pal::rhinoBody : pal::elephantBody;
    Rgb shade = rhino ? pal::rhinoShade : pal::elephantShade;
    Rgb belly = rhino ? pal::rhinoBelly : pal::elephantBody.lighter(0.35);
    double lw = lineFor(scale);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // Arms first, the body overlaps their shoulders.
    for (int side : {-1, 1}) {
        bool wave = side < 0 ? arms.leftWaves : arms.rightWaves;
        cairo_new_path(cr);
        cairo_move_to(cr, side * 80, 150);
        if (wave)
            cairo_curve_to(cr, side * 140, 140, side * (rhino ? 168 : 196), 90,
                           side * (rhino ? 168 : 196), 20);
        else
            cairo_curve_to(cr, side * 120, 170, side * 135, 210, side * 135, 240);
        cairo_path_t* arm = cairo_copy_path(cr);
        setColor(cr, pal::characterLine);
        cairo_set_line_width(cr, 44 + 2 * lw);
        cairo_stroke(cr);
        cairo_append_path(cr, arm);
        setColor(cr, body);
        cairo_set_line_width(cr, 44);
        cairo_stroke(cr);
        cairo_path_destroy(arm);
        double reach = rhino ? 168 : 196;  // past the Elephant's big ears
        double hx = side * (wave ? reach : 135), hy = wave ? 10 : 248;
        ellipsePath(cr, hx, hy, 27, 25);
        paintShape(cr, skin(body, shade, lw, 5));
        ellipsePath(cr, hx, hy + (wave ? -6 : 6), 13, 10);
        setColor(cr, belly);
        cairo_fill(cr);
    }
    ellipsePath(cr, 0, 190, 120, 110);
    paintShape(cr, skin(body, shade, lw, 16));
    ellipsePath(cr, 0, 208, 76, 74);
    paintShape(cr, {.fill = belly, .width = 0, .shade = 6, .outline = false});
    cairo_restore(cr);
}

void drawEyePair(cairo_t* cr, Character c, double cx, double cy, double scale, double lid, double lookX,
                 double lookY) {
    const FaceGeometry& g = faceOf(c);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    EyeStyle e{.rx = g.eyeRx, .ry = g.eyeRy, .skin = g.skin, .lookX = lookX, .lookY = lookY,
               .width = lineFor(scale) * 0.75};
    for (int side : {-1, 1}) eye(cr, side * g.eyeX, 0, e, lid);
    cairo_restore(cr);
}

}  // namespace assetgen
