#include "characters.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr FaceGeometry kRhinoFace{48, -28, 21, 25, -62, pal::rhinoBody};
// The Elephant's brows stand high, clear of its eyelid sprites' rim.
constexpr FaceGeometry kElephantFace{44, -30, 20, 25, -68, pal::elephantBody};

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
    double ex = g.eyeX * look.eyeSpread;
    for (int side : {-1, 1}) {
        if (look.eyes || look.sockets) {
            EyeStyle e{.rx = g.eyeRx, .ry = g.eyeRy, .skin = g.skin, .lookX = look.lookX,
                       .lookY = look.lookY, .width = lw * 0.75, .pupil = look.eyes};
            eye(cr, side * ex, g.eyeY, e, look.eyes && look.mood == Mood::Closed ? 1 : 0);
        }
        brow(cr, side * ex, g.browY, 38, side, look.mood);
    }
}

// The horn between the Rhino's eyes, in head units.
void rhinoHornPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -22, 10);
    cairo_curve_to(cr, -20, -18, -8, -48, 8, -64);
    cairo_curve_to(cr, 10, -40, 20, -14, 22, 10);
    cairo_curve_to(cr, 8, 16, -8, 16, -22, 10);
    cairo_close_path(cr);
}

// The sheen on the top left of the Rhino's head.
void rhinoGloss(cairo_t* cr) { highlight(cr, -52, -52, 24, 12, 0.35); }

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
    rhinoGloss(cr);
    // The tuft of hair on top.
    if (look.tuft) {
        for (double a : {-0.6, 0.0, 0.6}) {
            petalPath(cr, a * 14, -84, a == 0 ? 40 : 32, 22, a);
            paintShape(cr, skin(pal::rhinoTuft, pal::rhinoTuft.darker(0.2), lw * 0.8, 4));
        }
    }
    for (int side : {-1, 1}) {
        ellipsePath(cr, side * 70, 20, 15, 9);
        setColor(cr, pal::cheek, 0.7);
        cairo_fill(cr);
    }
    // The muzzle; a longer one keeps the plain one's top, by the eyes, and
    // goes on down.
    const double snout = look.snout;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 50);
    cairo_scale(cr, 80, 50);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 50 + snout);
    cairo_scale(cr, 80 + snout * 0.1, 50);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    paintShape(cr, skin(pal::rhinoBelly, pal::rhinoBelly.darker(0.1), lw, 8));
    for (int side : {-1, 1}) {
        ellipsePath(cr, side * 26, 36 + snout * 0.55, 7, 5);
        setColor(cr, pal::rhinoShade.darker(0.35));
        cairo_fill(cr);
    }
    // The horn, rising from the top of the muzzle.
    const double hornDrop = look.hornOnSnout ? snout / 2 : 0;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, hornDrop);
    rhinoHornPath(cr);
    cairo_restore(cr);
    paintShape(cr, skin(pal::rhinoHorn, pal::rhinoHorn.darker(0.12), lw, 5));
    highlight(cr, -6, -12 + hornDrop, 4, 12, 0.6);
    if (look.mouth) mouth(cr, 0, 74 + snout, 52, look.mood);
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
    // The sheen high on the head, clear of the eyes' lid sprites.
    highlight(cr, -52, -76, 22, 11, 0.35);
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
    cairo_save(cr);
    cairo_translate(cr, look.featureShiftX, look.featureShiftY);
    if (!look.trunk) {
        face(cr, g, lw, look);
        cairo_restore(cr);
        return;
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
    drawTrunk(cr, 40, lw);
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
    cairo_restore(cr);
}
}  // namespace

void drawTrunk(cairo_t* cr, double tw, double lw) {
    cairo_path_t* trunk = cairo_copy_path(cr);
    setColor(cr, pal::characterLine);
    cairo_set_line_width(cr, tw + 2 * lw);
    cairo_stroke(cr);
    cairo_append_path(cr, trunk);
    setColor(cr, pal::elephantBody);
    cairo_set_line_width(cr, tw);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, tw * 0.15, tw * 0.05);
    cairo_append_path(cr, trunk);
    cairo_restore(cr);
    setColor(cr, pal::elephantShade, 0.55);
    cairo_set_line_width(cr, tw * 0.3);
    cairo_stroke(cr);
    cairo_path_destroy(trunk);
}

const FaceGeometry& faceOf(Character c) { return c == Character::Rhino ? kRhinoFace : kElephantFace; }

void drawHead(cairo_t* cr, Character c, double cx, double cy, double scale, const Look& look) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, look.tilt);
    cairo_scale(cr, scale, scale);
    if (c == Character::Rhino)
        rhinoHead(cr, lineFor(scale), look);
    else
        elephantHead(cr, lineFor(scale), look);
    cairo_restore(cr);
}

namespace {
struct Tones {
    Rgb body, shade, belly;
};
Tones tonesOf(Character c) {
    if (c == Character::Rhino) return {pal::rhinoBody, pal::rhinoShade, pal::rhinoBelly};
    return {pal::elephantBody, pal::elephantShade, pal::elephantBody.lighter(0.35)};
}

// An arm from the shoulder along a curve to the hand, a thick stroke with
// its outline, and the round hand with a pale palm.
void arm(cairo_t* cr, const Tones& t, double lw, double sx, double sy, double c1x, double c1y, double c2x,
         double c2y, double hx, double hy, bool palmUp) {
    cairo_new_path(cr);
    cairo_move_to(cr, sx, sy);
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, hx, hy - (palmUp ? -10 : 8));
    cairo_path_t* path = cairo_copy_path(cr);
    setColor(cr, pal::characterLine);
    cairo_set_line_width(cr, 44 + 2 * lw);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    setColor(cr, t.body);
    cairo_set_line_width(cr, 44);
    cairo_stroke(cr);
    cairo_path_destroy(path);
    ellipsePath(cr, hx, hy, 27, 25);
    paintShape(cr, skin(t.body, t.shade, lw, 5));
    ellipsePath(cr, hx, hy + (palmUp ? -6 : 6), 13, 10);
    setColor(cr, t.belly);
    cairo_fill(cr);
}

// The body's outline: the bust's round top, then straight on down `below`
// units to a rounded bottom. Head units, head centre at the origin.
// The bust's body, and the fuller body of the standing pose.
struct TorsoShape {
    double cy, rx, ry;
};
constexpr TorsoShape kBustTorso{190, 120, 110};
constexpr TorsoShape kStandingTorso{140, 150, 130};

void torsoPath(cairo_t* cr, double x, double below, const TorsoShape& s) {
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, s.cy);
    cairo_scale(cr, s.rx, s.ry);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_save(cr);
    if (below > 0) {
        cairo_translate(cr, x, s.cy + below);
        cairo_scale(cr, s.rx - 4, 70);
    } else {
        cairo_translate(cr, x, s.cy);
        cairo_scale(cr, s.rx, s.ry);
    }
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void torso(cairo_t* cr, const Tones& t, double lw, double x, double below, const TorsoShape& s) {
    torsoPath(cr, x, below, s);
    paintShape(cr, skin(t.body, t.shade, lw, 16));
    // The pale belly, the same share of the body in every pose.
    double by = s.cy + 18, brx = s.rx * 0.633, bry = s.ry * 0.673;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, by);
    cairo_scale(cr, brx, bry);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_save(cr);
    if (below > 0) {
        cairo_translate(cr, x, by + below * 0.85);
        cairo_scale(cr, brx - 2, 50);
    } else {
        cairo_translate(cr, x, by);
        cairo_scale(cr, brx, bry);
    }
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    paintShape(cr, {.fill = t.belly, .width = 0, .shade = 6, .outline = false});
}
}  // namespace

void drawBust(cairo_t* cr, Character c, double cx, double cy, double scale, Arms arms) {
    bool rhino = c == Character::Rhino;
    Tones t = tonesOf(c);
    double lw = lineFor(scale);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // Arms first, the body overlaps their shoulders.
    for (int side : {-1, 1}) {
        bool wave = side < 0 ? arms.leftWaves : arms.rightWaves;
        double reach = rhino ? 168 : 196;  // past the Elephant's big ears
        if (wave)
            arm(cr, t, lw, side * 80, 150, side * 140, 140, side * reach, 90, side * reach, 10, true);
        else
            arm(cr, t, lw, side * 80, 150, side * 120, 170, side * 135, 210, side * 135, 248, false);
    }
    torso(cr, t, lw, 0, 0, kBustTorso);
    cairo_restore(cr);
}

void drawStandingBody(cairo_t* cr, Character c, double cx, double cy, double scale, Standing pose) {
    Tones t = tonesOf(c);
    double lw = lineFor(scale);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    double x = pose.lean;
    for (int side : {-1, 1})
        arm(cr, t, lw, x + side * 112, 130, x + side * 158, 150, x + side * 170, 230, x + side * 160,
            140 + pose.below * 1.3, false);
    torso(cr, t, lw, x, pose.below, kStandingTorso);
    cairo_restore(cr);
}

void standingBodyPath(cairo_t* cr, Character, double cx, double cy, double scale, Standing pose) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_new_path(cr);
    torsoPath(cr, pose.lean, pose.below, kStandingTorso);
    cairo_restore(cr);
}

void drawHairLock(cairo_t* cr, double x, double y, double length, double width, double angle, Rgb colour) {
    double lw = std::max(line::small * 0.8, width * 0.18);
    // A lock: a petal with a curl at its tip.
    petalPath(cr, x, y, length, width, angle);
    paintShape(cr, skin(colour, colour.darker(0.2), lw, width * 0.16));
    double tx = x + std::sin(angle) * length * 0.72, ty = y - std::cos(angle) * length * 0.72;
    cairo_new_path(cr);
    cairo_arc(cr, tx + width * 0.1, ty, width * 0.22, kPi * 0.9, kPi * 2.2);
    setColor(cr, colour.lighter(0.3), 0.9);
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
}

HeadPlacement headOnEyes(Character c, double leftX, double leftY, double rightX, double rightY,
                         double scale) {
    const FaceGeometry& g = faceOf(c);
    double dx = rightX - leftX, dy = rightY - leftY;
    double tilt = std::atan2(dy, dx);
    double spread = std::hypot(dx, dy) / (2 * g.eyeX * scale);
    // The eyes' midpoint is at (0, eyeY) of the head, turned by the tilt.
    double mx = (leftX + rightX) / 2, my = (leftY + rightY) / 2;
    double ox = -std::sin(tilt) * g.eyeY * scale, oy = std::cos(tilt) * g.eyeY * scale;
    return {mx - ox, my - oy, scale, spread, tilt};
}

void headPoint(const HeadPlacement& p, double hx, double hy, double& x, double& y) {
    double c = std::cos(p.tilt), s = std::sin(p.tilt);
    x = p.cx + (hx * c - hy * s) * p.scale;
    y = p.cy + (hx * s + hy * c) * p.scale;
}

void drawEyeLids(cairo_t* cr, Character c, const HeadPlacement& head, double lid, LidRim rim, const Look* face) {
    const FaceGeometry& g = faceOf(c);
    double lw = lineFor(head.scale);
    EyeStyle e{.rx = g.eyeRx, .ry = g.eyeRy, .skin = g.skin, .width = lw * 0.75, .pupil = false};
    double k = 1 / head.scale;
    auto headSpace = [&] {
        cairo_translate(cr, head.cx, head.cy);
        cairo_rotate(cr, head.tilt);
        cairo_scale(cr, head.scale, head.scale);
    };
    // What covers the rim and the closing lid: the face itself drawn again
    // over them (horn, sheen and all), or plain skin with the head's sheen.
    auto skinOver = [&] {
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        if (face) {
            Look plain = *face;
            plain.eyes = plain.sockets = false;
            drawHead(cr, c, head.cx, head.cy, head.scale, plain);
        } else if (c == Character::Rhino) {
            cairo_save(cr);
            headSpace();
            rhinoGloss(cr);
            cairo_restore(cr);
        }
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    };
    cairo_save(cr);
    if (c == Character::Rhino && !face) {
        // The rim of skin stops short of the horn (and its outline), which
        // stands close between the eyes.
        cairo_save(cr);
        headSpace();
        cairo_new_path(cr);
        cairo_rectangle(cr, -400, -400, 800, 800);
        cairo_save(cr);
        cairo_translate(cr, 0, -20);
        cairo_scale(cr, 1.2, 1.1);
        cairo_translate(cr, 0, 20);
        rhinoHornPath(cr);
        cairo_restore(cr);
        cairo_restore(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    // A faint band of skin just past the rim: the renderer filters sprites
    // in straight alpha, so the rim's edge would mix with the black of the
    // clear pixels beyond it into a dark ring round the eye.
    cairo_push_group(cr);
    cairo_save(cr);
    headSpace();
    cairo_new_path(cr);
    for (int side : {-1, 1})
        for (double grow : {3 * k, 0.0})
            ellipsePath(cr, side * g.eyeX * head.eyeSpread, g.eyeY + (rim.bottom - rim.top) * k / 2,
                        g.eyeRx + rim.side * k + grow, g.eyeRy + (rim.top + rim.bottom) * k / 2 + grow);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cr, g.skin);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_restore(cr);
    skinOver();
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.06);
    // The skin, then the lines.
    auto lids = [&](EyeLidLayer layer) {
        for (int side : {-1, 1})
            eyeLid(cr, side * g.eyeX * head.eyeSpread, g.eyeY, e, lid, rim.side * k, rim.top * k, rim.bottom * k,
                   layer);
    };
    cairo_push_group(cr);
    cairo_save(cr);
    headSpace();
    lids(EyeLidLayer::Skin);
    cairo_restore(cr);
    skinOver();
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    headSpace();
    lids(EyeLidLayer::Lines);
    cairo_restore(cr);
}

double selectionEyeSpread(Character c) { return c == Character::Rhino ? 40.0 / 48 : 1; }

LidRim selectionLidRim(Character c) {
    // The Rhino's rim is its face itself (drawEyeLids with the face), the
    // same under the lids of the button and of the care scene, so it can
    // reach wide round the eyes, over the horn and the muzzle's top.
    if (c == Character::Rhino) return {.side = 12, .top = 2, .bottom = 13};
    // The Elephant's: its sad face in care lays the lids 15 left of the
    // resting eyeballs, and its scenes rest them up to 5 above or below the
    // lids; a wide rim keeps them under it, up to the brows.
    return {.side = 14, .top = 10, .bottom = 14};
}

double eyeballRadius(Character c, double scale) {
    const FaceGeometry& g = faceOf(c);
    return std::min(g.eyeRx, g.eyeRy) * 0.6 * scale;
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
