// The care scenes: the Rhino and the Elephant as the care scene stands them
// (the Rhino sitting with its hands apart, the Elephant on its four legs with
// a face per mood), their mouths and teeth, the toenails, the tools panel
// and its four icons, the toothbrush and its paste, the foam, the nail
// cutter, the syringe in three parts with its grey outline, the bowl and
// the six fruits.
//
// Each piece is drawn in screen coordinates (768 x 1024, y down) through the
// place the scene gives it (care_layout.h), at the scale the scene shows it
// at, so pieces drawn apart compose: the mouths and teeth under the
// brushing regions, the nails on the toes where the zoomed nail regions
// lie, the syringe's outline on the Rhino's arm, the fruits in the bowl.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "care_layout.h"
#include "characters.h"
#include "images.h"

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;
using namespace care;

constexpr double down(double yUp) { return kCanvasH - yUp; }

// Draws in screen coordinates on a canvas that the scene centres on `at`
// and shows at `scale`.
void placed(Canvas& c, Point at, double scale = 1) {
    cairo_translate(c.cr(), c.width() / 2.0, c.height() / 2.0);
    cairo_scale(c.cr(), 1 / scale, 1 / scale);
    cairo_translate(c.cr(), -at.x, -down(at.y));
}
void onScreen(Canvas& c, const Frame& f) { placed(c, {f.x, f.y}); }

Style skinOf(Rgb fill, Rgb shade, double depth = 10, double width = line::large) {
    return {.fill = fill, .width = width, .shade = depth, .line = pal::characterLine, .shadeColor = shade};
}

// A thick limb from a to b (screen coordinates) with its outline.
void limb(cairo_t* cr, double ax, double ay, double cx, double cy, double bx, double by, double width, Rgb fill) {
    cairo_new_path(cr);
    cairo_move_to(cr, ax, ay);
    cairo_curve_to(cr, cx, cy, cx, cy, bx, by);
    outlinedStroke(cr, width, fill, line::large, pal::characterLine);
}

// --- the Rhino ----------------------------------------------------------------
// The head at scale 1 with white sockets where the blink sprite (the
// selection screen's lids) lays its eyes, over the eyeballs' rests.
HeadPlacement rhinoCareHead() {
    const FaceGeometry& g = faceOf(Character::Rhino);
    double half = g.eyeX * selectionEyeSpread(Character::Rhino);
    return headOnEyes(Character::Rhino, kRhinoEyes.x - half, down(kRhinoEyes.y), kRhinoEyes.x + half,
                      down(kRhinoEyes.y), 1.0);
}

void rhinoFace(Canvas& c) {
    onScreen(c, kRhinoFace);
    HeadPlacement h = rhinoCareHead();
    drawHead(c.cr(), Character::Rhino, h.cx, h.cy, h.scale,
             {.mood = Mood::Normal,
              .eyes = false,
              .sockets = true,
              .eyeSpread = h.eyeSpread,
              .mouth = false,
              .snout = kRhinoSnout,
              .hornOnSnout = false});
}

// The mouth's outline: a wide smile, flat along the top where the teeth hang.
void rhinoMouthPath(cairo_t* cr) {
    double top = down(kRhinoTeethCorner.y) - 2, l = kRhinoMouth.x - 62, r = kRhinoMouth.x + 62;
    cairo_new_path(cr);
    cairo_move_to(cr, l, top + 2);
    cairo_curve_to(cr, l + 40, top - 4, r - 40, top - 4, r, top + 2);
    cairo_curve_to(cr, r - 8, top + 48, l + 8, top + 48, l, top + 2);
    cairo_close_path(cr);
}

// Frame 1 open (the clean teeth along its top, where the yellow ones lie
// over them until brushed), frame 2 closed: a smile line where the flattened
// yellow teeth stay.
void rhinoMouth(Canvas& c, int frame) {
    cairo_t* cr = c.cr();
    onScreen(c, kRhinoMouth);
    double top = down(kRhinoTeethCorner.y);
    if (frame == 1) {
        rhinoMouthPath(cr);
        fillFlat(cr, pal::red.darker(0.45));
        cairo_save(cr);
        cairo_clip(cr);
        ellipsePath(cr, kRhinoMouth.x + 8, top + 44, 40, 18);
        setColor(cr, pal::pink.mix(pal::red, 0.3));
        cairo_fill(cr);
        teethRow(cr, kRhinoTeethCorner.x - kRhinoTeethW, top, kRhinoTeethW, kRhinoTeethH - 2, 5, pal::tooth, false);
        cairo_restore(cr);
        rhinoMouthPath(cr);
        setColor(cr, pal::characterLine);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
        double l = kRhinoMouth.x - 60, r = kRhinoMouth.x + 60;
        cairo_move_to(cr, l, top - 4);
        cairo_curve_to(cr, l + 40, top + 14, r - 40, top + 14, r, top - 4);
        setColor(cr, pal::characterLine);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
}

void rhinoYellowTeeth(Canvas& c) {
    cairo_t* cr = c.cr();
    placed(c, {kRhinoTeethCorner.x - kRhinoTeethW / 2.0, kRhinoTeethCorner.y - kRhinoTeethH / 2.0});
    teethRow(cr, kRhinoTeethCorner.x - kRhinoTeethW, down(kRhinoTeethCorner.y) + 1, kRhinoTeethW,
             kRhinoTeethH - 3, 5, pal::stainedTooth, true);
}

// The Rhino sitting: a round body, the pale belly, its two feet towards us
// with three toes each where the nails go.
void rhinoSittingBody(Canvas& c) {
    cairo_t* cr = c.cr();
    onScreen(c, kRhinoBody);
    const double cx = kRhinoBody.x;
    softShadow(cr, cx, down(150), 170, 26);
    ellipsePath(cr, cx, down(360), 152, 178);
    paintShape(cr, skinOf(pal::rhinoBody, pal::rhinoShade, 18));
    highlight(cr, cx - 80, down(470), 30, 16, 0.3);
    ellipsePath(cr, cx, down(340), 96, 122);
    paintShape(cr, {.fill = pal::rhinoBelly, .width = 0, .shade = 8, .outline = false});
    // The feet: soles towards us, toes along the bottom.
    for (double fx : {357.0, 445.0}) {
        ellipsePath(cr, fx, down(212), 56, 46);
        paintShape(cr, skinOf(pal::rhinoBody, pal::rhinoShade, 8));
        ellipsePath(cr, fx, down(222), 30, 22);
        paintShape(cr, {.fill = pal::rhinoBelly.mix(pal::pink, 0.25), .width = 0, .shade = 4, .outline = false});
    }
    for (const Point& n : kRhinoNail) {
        ellipsePath(cr, n.x, down(n.y + 22), 13, 12);
        paintShape(cr, {.fill = pal::rhinoBelly.mix(pal::pink, 0.25), .width = line::small, .shade = 0,
                        .line = pal::characterLine});
    }
}

// The arms reach out sideways from behind the body; the left one lies
// under the syringe's grey outline.
void rhinoHand(Canvas& c, bool left) {
    cairo_t* cr = c.cr();
    const Frame& f = left ? kRhinoLeftHand : kRhinoRightHand;
    onScreen(c, f);
    double sx = left ? 338 : 478, sy = down(left ? 442 : 455);
    double hx = left ? 140 : 640, hy = down(left ? 470 : 478);
    double mx = left ? 240 : 560, my = down(left ? 440 : 445);
    limb(cr, sx, sy, mx, my, hx, hy, 46, pal::rhinoBody);
    ellipsePath(cr, hx, hy, 30, 27);
    paintShape(cr, skinOf(pal::rhinoBody, pal::rhinoShade, 5));
    ellipsePath(cr, hx + (left ? -4 : 4), hy + 5, 14, 11);
    fillFlat(cr, pal::rhinoBelly);
    cairo_new_path(cr);
}

// A toenail on a toe, long or cut, drawn through its place and scale so it
// lands where the scene puts it. `top` is the nail's root (design y).
void toenail(cairo_t* cr, double x, double top, double w, double h, Rgb fill) {
    double y = down(top);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 2, y + h * 0.8, x - w * 0.2, y + h, x, y + h);
    cairo_curve_to(cr, x + w * 0.2, y + h, x + w / 2, y + h * 0.8, x + w / 2, y);
    cairo_curve_to(cr, x + w * 0.2, y - h * 0.12, x - w * 0.2, y - h * 0.12, x - w / 2, y);
    cairo_close_path(cr);
    paintShape(cr, {.fill = fill, .width = 1.6, .shade = h * 0.18, .line = pal::characterLine});
    highlight(cr, x - w * 0.15, y + h * 0.35, w * 0.1, h * 0.18, 0.7);
}
const Rgb kLongNail = pal::cream.mix(pal::wood, 0.35);
const Rgb kCutNail = pal::cream.lighter(0.3);

void rhinoNail(Canvas& c, int i, bool cut) {
    Point at = kRhinoNail[i];
    if (cut) at.y = kRhinoCutNailY;
    placed(c, at, kRhinoNailScale);
    // Every nail's root lies 14 above the long nail's centre.
    double root = kRhinoNail[i].y + 14;
    if (cut)
        toenail(c.cr(), kRhinoNail[i].x, root, 19, 12, kCutNail);
    else
        toenail(c.cr(), kRhinoNail[i].x, root, 20, 26, kLongNail);
}

// --- the Elephant ----------------------------------------------------------------
// Its body, legs, faces, eyeball and teeth are shared with its other scenes
// (elephant.cpp); its twelve nails are the care scene's own.
void elephantNail(Canvas& c, int i, bool cut) {
    const ElpNail& n = kElpNails[i];
    placed(c, cut ? n.cut : n.full, cut ? n.cutScale : n.fullScale);
    double root = n.full.y + kElpFullNailH / 2;
    toenail(c.cr(), n.full.x, root, kElpNailW, cut ? kElpCutNailH : kElpFullNailH, cut ? kCutNail : kLongNail);
}

// The canvas a nail needs at its scale: the nail and a little room.
int nailCanvas(double scale) { return static_cast<int>(std::ceil(40 / scale)); }

// --- the panel and its icons ------------------------------------------------------
void panel(Canvas& c) {
    cairo_t* cr = c.cr();
    onScreen(c, kPanel);
    roundedRectPath(cr, -20, down(100), kCanvasW + 40, 160, 36);
    paintShape(cr, {.fill = pal::sky.lighter(0.35), .width = line::large, .shade = 14});
    roundedRectPath(cr, 12, down(92), kCanvasW - 24, 22, 11);
    setColor(cr, pal::white, 0.45);
    cairo_fill(cr);
    // Four round trays for the tools.
    for (const Frame* f : {&kBrushIcon, &kCutterIcon, &kInjectionIcon, &kFoodIcon}) {
        ellipsePath(cr, f->x, down(28), 62, 16);
        setColor(cr, pal::deepWater, 0.18);
        cairo_fill(cr);
    }
}

void toothbrushShape(cairo_t* cr, double hx, double hy, double len, double angle, double s, Rgb handle) {
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    // Handle to the right of the head, bristles up.
    roundedRectPath(cr, 10, 8, len, 34, 17);
    paintShape(cr, {.fill = handle, .width = line::small / s, .shade = 8});
    roundedRectPath(cr, len - 90, 14, 60, 20, 10);
    setColor(cr, pal::white, 0.5);
    cairo_fill(cr);
    roundedRectPath(cr, -50, 10, 110, 36, 16);
    paintShape(cr, {.fill = handle, .width = line::small / s, .shade = 6});
    for (int i = 0; i < 7; ++i) {
        roundedRectPath(cr, -44 + i * 14.5, -24, 11, 38, 5);
        paintShape(cr, {.fill = i % 2 ? pal::white : pal::sky.lighter(0.4), .width = 2 / s, .shade = 0});
    }
    cairo_restore(cr);
}

void brushIcon(Canvas& c) {
    cairo_t* cr = c.cr();
    toothbrushShape(cr, 62, 44, 100, 0.45, 0.7, pal::sky);
    // A blob of paste on it.
    ellipsePath(cr, 58, 20, 22, 12);
    paintShape(cr, {.fill = pal::white, .width = line::small, .shade = 4, .line = pal::water.darker(0.4)});
    cairo_new_path(cr);
    cairo_move_to(cr, 42, 20);
    cairo_curve_to(cr, 52, 14, 64, 26, 76, 18);
    setColor(cr, pal::leaf);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// A nail clipper upright: the curved jaws at the top, the two steel plates
// narrowing down to the tail, the pink lever hinged over them near the jaws.
// `open` lifts the lever's end and parts the jaws.
void nailClipper(cairo_t* cr, double cx, double top, double s, bool open) {
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, s, s);
    Rgb metal = pal::stone.lighter(0.25);
    double gap = open ? 12 : 2;
    // The lower plate, then the upper one above the jaws' gap.
    for (double dy : {gap, 0.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, -48, 18 + dy);
        cairo_curve_to(cr, -30, 6 + dy, 30, 6 + dy, 48, 18 + dy);
        cairo_curve_to(cr, 50, 60, 34, 120, 30, 380);
        cairo_curve_to(cr, 28, 404, -28, 404, -30, 380);
        cairo_curve_to(cr, -34, 120, -50, 60, -48, 18 + dy);
        cairo_close_path(cr);
        paintShape(cr, {.fill = dy > 0 ? metal.darker(0.12) : metal, .width = line::large, .shade = 10});
    }
    // The cutting edge: a curved dark line across the jaws.
    cairo_new_path(cr);
    cairo_move_to(cr, -40, 20 + gap / 2);
    cairo_curve_to(cr, -20, 12 + gap / 2, 20, 12 + gap / 2, 40, 20 + gap / 2);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 3 + gap * 0.6);
    cairo_stroke(cr);
    highlight(cr, -18, 150, 5, 80, 0.5);
    // The lever, hinged on its pin 70 below the jaws.
    cairo_save(cr);
    cairo_translate(cr, 0, 70);
    cairo_rotate(cr, open ? -0.2 : 0);
    cairo_new_path(cr);
    cairo_move_to(cr, -20, -6);
    cairo_curve_to(cr, -26, 80, -30, 220, -24, 290);
    cairo_curve_to(cr, -20, 318, 20, 318, 24, 290);
    cairo_curve_to(cr, 30, 220, 26, 80, 20, -6);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::rose, .width = line::large, .shade = 8});
    highlight(cr, -8, 120, 5, 60, 0.5);
    // A dimple for the thumb.
    ellipsePath(cr, 0, 250, 12, 22);
    setColor(cr, pal::rose.darker(0.2), 0.6);
    cairo_fill(cr);
    ellipsePath(cr, 0, 0, 13, 13);
    paintShape(cr, {.fill = metal, .width = line::small, .shade = 3});
    cairo_restore(cr);
    cairo_restore(cr);
}

// The icon: a clipper lying on its side, jaws to the left, the pink lever
// arching over it.
void cutterIcon(Canvas& c) {
    cairo_t* cr = c.cr();
    Rgb metal = pal::stone.lighter(0.2);
    cairo_translate(cr, c.width() / 2.0, c.height() / 2.0);
    cairo_rotate(cr, -0.35);
    cairo_translate(cr, -c.width() / 2.0, -c.height() / 2.0);
    // Lower and upper plates meeting at the jaws.
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 66);
    cairo_curve_to(cr, 40, 84, 90, 80, 108, 70);
    cairo_line_to(cr, 108, 58);
    cairo_curve_to(cr, 80, 56, 40, 50, 14, 56);
    cairo_close_path(cr);
    paintShape(cr, {.fill = metal, .width = line::small, .shade = 5});
    roundedRectPath(cr, 8, 52, 18, 20, 6);
    paintShape(cr, {.fill = metal.darker(0.1), .width = line::small, .shade = 3});
    // The lever from its pin near the jaws, up and back over the plates.
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 50);
    cairo_curve_to(cr, 50, 30, 90, 26, 112, 40);
    cairo_curve_to(cr, 114, 48, 108, 52, 100, 48);
    cairo_curve_to(cr, 80, 38, 52, 42, 38, 56);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::rose, .width = line::small, .shade = 4});
    ellipsePath(cr, 34, 54, 7, 7);
    paintShape(cr, {.fill = metal, .width = 3, .shade = 0});
    highlight(cr, 70, 36, 12, 3, 0.6);
}

void cutterFrame(Canvas& c, int frame) {
    // Frame 1 open, frame 2 shut (the cutter rests shut).
    nailClipper(c.cr(), kCutterW / 2.0, kCutterH / 2.0 - kCutterReach - 16, 1.0, frame == 1);
}

// Strokes the current path dashed (`on` drawn, `off` left), slightly see-through.
void dashedStroke(cairo_t* cr, Rgb color, double width, double on, double off) {
    const double dash[] = {on, off};
    setColor(cr, color, 0.9);
    cairo_set_line_width(cr, width);
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// --- the syringe: three upright parts, needle at the top -------------------------------
// Layer x (along the syringe) of a point drawn at image row `py` of a part
// centred on layer x `cx` and `h` high: images are turned 90 degrees, so
// their top lies towards the needle.
const Rgb kGlass = pal::mist.mix(pal::sky, 0.25);
const Rgb kLiquid = pal::leaf.mix(pal::sky, 0.3);

// The barrel and needle, drawn in layer units along x (0 at the thumb end).
void barrelAlong(cairo_t* cr, double w, bool outlineOnly) {
    // Flange at x 114..124, barrel 120..244, nozzle 244..262, needle 262..330.
    auto along = [&](double x0, double x1, double half, double r, Rgb fill, double lw) {
        roundedRectPath(cr, x0, -half, x1 - x0, 2 * half, r);
        if (outlineOnly) return;
        paintShape(cr, {.fill = fill, .width = lw, .shade = 0});
    };
    along(262, 330, 3, 2, pal::mist, 2.5);
    along(240, 266, 10, 5, pal::stone, line::small);
    along(110, 126, w / 2 - 1, 6, pal::stone, line::small);
    along(120, 248, 24, 10, kGlass, line::small);
    if (outlineOnly) return;
    // Marks on the glass.
    setColor(cr, pal::deepWater, 0.6);
    cairo_set_line_width(cr, 2.5);
    for (int i = 0; i < 6; ++i) {
        double x = 150 + i * 16;
        cairo_move_to(cr, x, -24);
        cairo_line_to(cr, x, i % 2 ? -14 : -8);
    }
    cairo_stroke(cr);
    highlight(cr, 190, -14, 50, 4, 0.55);
}

// An upright part: its image's top towards the needle. The transform maps
// layer x to the image's y (down from the top) for a part centred on layer
// x `cx`, the image `h` high.
void alongSyringe(cairo_t* cr, double cx, double w, double h) {
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -kPi / 2);
    cairo_translate(cr, -cx, 0);
}

void syringeBarrel(Canvas& c) {
    cairo_t* cr = c.cr();
    alongSyringe(cr, 180, kBarrelW, kBarrelH);
    barrelAlong(cr, kBarrelW, false);
}

void syringeLiquid(Canvas& c) {
    cairo_t* cr = c.cr();
    // The liquid fills the image from its bottom to the anchor at 77 %.
    double fill = kLiquidH * 0.77;
    roundedRectPath(cr, 2, kLiquidH - fill, kLiquidW - 4, fill, 8);
    fillFlat(cr, kLiquid);
    cairo_new_path(cr);
    highlight(cr, kLiquidW * 0.35, kLiquidH - fill * 0.5, 5, fill * 0.35, 0.6);
}

void syringePlunger(Canvas& c) {
    cairo_t* cr = c.cr();
    // Image rows from the top: transparent to the stopper, then the rod to
    // the thumb rest at the bottom.
    double stopper = kPlungerStopperDepth;
    double cx = kPlungerW / 2.0;
    roundedRectPath(cr, cx - 8, stopper + 10, 16, kPlungerH - stopper - 24, 6);
    paintShape(cr, {.fill = pal::white, .width = line::small, .shade = 3, .line = pal::stone.darker(0.5)});
    roundedRectPath(cr, cx - 22, stopper, 44, 16, 6);
    paintShape(cr, {.fill = pal::ink.lighter(0.25), .width = line::small, .shade = 3});
    roundedRectPath(cr, 4, kPlungerH - 16, kPlungerW - 8, 12, 6);
    paintShape(cr, {.fill = pal::white, .width = line::small, .shade = 3, .line = pal::stone.darker(0.5)});
}

void syringeOutline(Canvas& c) {
    cairo_t* cr = c.cr();
    // The hint lies centred on the layer's centre (143.5, 40).
    alongSyringe(cr, kSyringeLayerW / 2, kGrayHintW, kGrayHintH);
    barrelAlong(cr, kBarrelW, true);
    roundedRectPath(cr, 56, -8, 60, 16, 6);
    roundedRectPath(cr, 46, -kPlungerW / 2.0 + 4, 12, kPlungerW - 8, 6);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, pal::stone.darker(0.15), 0.55);
    cairo_fill_preserve(cr);
    dashedStroke(cr, pal::stone.darker(0.45), 4, 10, 7);
}

void injectionIcon(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_translate(cr, c.width() / 2.0, c.height() / 2.0);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 0.42, 0.42);
    cairo_translate(cr, -190, 0);
    cairo_save(cr);
    roundedRectPath(cr, 60, -8, 80, 16, 6);
    paintShape(cr, {.fill = pal::white, .width = line::small / 0.42, .shade = 3, .line = pal::stone.darker(0.5)});
    roundedRectPath(cr, 48, -36, 14, 72, 6);
    paintShape(cr, {.fill = pal::white, .width = line::small / 0.42, .shade = 3, .line = pal::stone.darker(0.5)});
    barrelAlong(cr, kBarrelW, false);
    roundedRectPath(cr, 150, -18, 94, 36, 8);
    fillFlat(cr, kLiquid, 0.8);
    cairo_restore(cr);
}

// Where the syringe goes: a soft dashed glow around the arm.
void playArea(Canvas& c) {
    cairo_t* cr = c.cr();
    double cx = c.width() / 2.0, cy = c.height() / 2.0;
    ellipsePath(cr, cx, cy, kPlayArea.w / 2.0 - 6, kPlayArea.h / 2.0 - 6);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 10, cx, cy, kPlayArea.w / 2.0);
    cairo_pattern_add_color_stop_rgba(g, 0, pal::sun.r, pal::sun.g, pal::sun.b, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1, pal::sun.r, pal::sun.g, pal::sun.b, 0.35);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    dashedStroke(cr, pal::amber, 5, 16, 12);
}

// --- foam and paste ----------------------------------------------------------------------
void foamBubble(Canvas& c) {
    cairo_t* cr = c.cr();
    latherHeap(cr, kFoamW / 2.0, kFoamH / 2.0 + 4, kFoamH / 2.0 - 10);
    bubble(cr, kFoamW * 0.78, kFoamH * 0.25, 10, pal::leaf);
    bubble(cr, kFoamW * 0.2, kFoamH * 0.3, 8, pal::sky);
}

void paste(Canvas& c) {
    cairo_t* cr = c.cr();
    // A swirl of white and mint, its foot along the image's bottom.
    cairo_new_path(cr);
    cairo_move_to(cr, 6, kPasteH - 4);
    cairo_curve_to(cr, 4, kPasteH - 30, 30, kPasteH - 20, 36, 8);
    cairo_curve_to(cr, 46, kPasteH - 22, 72, kPasteH - 26, kPasteW - 6, kPasteH - 4);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::white, .width = line::small, .shade = 5, .line = pal::water.darker(0.45)});
    cairo_move_to(cr, 14, kPasteH - 10);
    cairo_curve_to(cr, 26, kPasteH - 22, 48, kPasteH - 6, 62, kPasteH - 14);
    setColor(cr, pal::leaf);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void toothbrush(Canvas& c) {
    // The bristles' top at (90, 200) from the lower left: the image's top.
    toothbrushShape(c.cr(), kPasteOnBrush.x, kBrushH - kPasteOnBrush.y + 24, kBrushW - 120, 0.16, 1.0, pal::sky);
}

// --- food ---------------------------------------------------------------------------------
void fruit(cairo_t* cr, int n, double cx, double cy, double r) {
    cairo_new_path(cr);
    switch (n) {
    case 1: {  // a red apple
        cairo_move_to(cr, cx, cy - r * 0.55);
        cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.9, cx + r * 1.05, cy - r * 0.4, cx + r * 0.85, cy + r * 0.3);
        cairo_curve_to(cr, cx + r * 0.7, cy + r * 0.8, cx + r * 0.3, cy + r * 0.9, cx, cy + r * 0.75);
        cairo_curve_to(cr, cx - r * 0.3, cy + r * 0.9, cx - r * 0.7, cy + r * 0.8, cx - r * 0.85, cy + r * 0.3);
        cairo_curve_to(cr, cx - r * 1.05, cy - r * 0.4, cx - r * 0.5, cy - r * 0.9, cx, cy - r * 0.55);
        cairo_close_path(cr);
        paintShape(cr, {.fill = pal::red, .width = line::small, .shade = 6});
        highlight(cr, cx - r * 0.4, cy - r * 0.25, r * 0.14, r * 0.22);
        break;
    }
    case 2: {  // a banana
        cairo_move_to(cr, cx - r * 0.9, cy - r * 0.5);
        cairo_curve_to(cr, cx - r * 0.6, cy + r * 0.9, cx + r * 0.6, cy + r * 0.9, cx + r * 0.95, cy - r * 0.4);
        cairo_curve_to(cr, cx + r * 0.5, cy + r * 0.35, cx - r * 0.5, cy + r * 0.3, cx - r * 0.9, cy - r * 0.5);
        cairo_close_path(cr);
        paintShape(cr, {.fill = pal::sun, .width = line::small, .shade = 5});
        break;
    }
    case 3: {  // an orange
        ellipsePath(cr, cx, cy + 2, r * 0.82, r * 0.8);
        paintShape(cr, {.fill = pal::amber.mix(pal::coral, 0.4), .width = line::small, .shade = 6});
        highlight(cr, cx - r * 0.3, cy - r * 0.25, r * 0.14, r * 0.2);
        break;
    }
    case 4: {  // grapes
        const double g[][2] = {{-0.4, -0.35}, {0, -0.4}, {0.4, -0.35}, {-0.2, 0.05}, {0.2, 0.05}, {0, 0.45}};
        for (auto& p : g) {
            ellipsePath(cr, cx + p[0] * r, cy + p[1] * r, r * 0.3, r * 0.3);
            paintShape(cr, {.fill = pal::purple, .width = line::small * 0.8, .shade = 3});
            highlight(cr, cx + p[0] * r - r * 0.1, cy + p[1] * r - r * 0.1, r * 0.06, r * 0.09);
        }
        break;
    }
    case 5: {  // a strawberry
        cairo_move_to(cr, cx - r * 0.75, cy - r * 0.45);
        cairo_curve_to(cr, cx - r * 0.7, cy + r * 0.4, cx - r * 0.15, cy + r * 0.85, cx, cy + r * 0.85);
        cairo_curve_to(cr, cx + r * 0.15, cy + r * 0.85, cx + r * 0.7, cy + r * 0.4, cx + r * 0.75, cy - r * 0.45);
        cairo_curve_to(cr, cx + r * 0.3, cy - r * 0.7, cx - r * 0.3, cy - r * 0.7, cx - r * 0.75, cy - r * 0.45);
        cairo_close_path(cr);
        paintShape(cr, {.fill = pal::rose.mix(pal::red, 0.5), .width = line::small, .shade = 6});
        setColor(cr, pal::sun);
        for (int i = 0; i < 7; ++i) {
            ellipsePath(cr, cx + r * (-0.4 + 0.27 * (i % 4)) + (i / 4) * r * 0.13, cy + r * (0.0 + 0.3 * (i / 4)),
                        2.2, 3);
            cairo_fill(cr);
        }
        break;
    }
    default: {  // a pear
        cairo_move_to(cr, cx, cy - r * 0.8);
        cairo_curve_to(cr, cx + r * 0.4, cy - r * 0.8, cx + r * 0.3, cy - r * 0.2, cx + r * 0.7, cy + r * 0.3);
        cairo_curve_to(cr, cx + r * 0.95, cy + r * 0.85, cx - r * 0.95, cy + r * 0.85, cx - r * 0.7, cy + r * 0.3);
        cairo_curve_to(cr, cx - r * 0.3, cy - r * 0.2, cx - r * 0.4, cy - r * 0.8, cx, cy - r * 0.8);
        cairo_close_path(cr);
        paintShape(cr, {.fill = pal::leaf, .width = line::small, .shade = 6});
        highlight(cr, cx - r * 0.3, cy + r * 0.1, r * 0.12, r * 0.2);
        break;
    }
    }
    // A stalk and a leaf on all but the grapes' and banana's.
    cairo_new_path(cr);
    double top = n == 2 ? cy - r * 0.5 : cy - r * 0.72;
    double sx = n == 2 ? cx - r * 0.9 : cx;
    cairo_move_to(cr, sx, top + 4);
    cairo_curve_to(cr, sx, top - 6, sx + 4, top - 10, sx + 6, top - 14);
    setColor(cr, pal::darkWood);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    if (n != 2 && n != 4) {
        petalPath(cr, sx + 4, top - 8, 18, 10, 1.1);
        paintShape(cr, {.fill = pal::grass, .width = 2.5, .shade = 2});
    }
}

void fruitImage(Canvas& c, int n) { fruit(c.cr(), n, kFruit / 2.0, kFruit / 2.0 + 6, kFruit / 2.0 - 6); }

void foodIcon(Canvas& c) {
    cairo_t* cr = c.cr();
    // A little bowl with three fruits.
    fruit(cr, 1, 44, 50, 24);
    fruit(cr, 3, 86, 48, 24);
    fruit(cr, 6, 64, 38, 22);
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 62);
    cairo_curve_to(cr, 16, 116, 114, 116, 120, 62);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::coral, .width = line::small, .shade = 8});
    highlight(cr, 34, 78, 10, 5);
}

void bowl(Canvas& c) {
    cairo_t* cr = c.cr();
    onScreen(c, kBowl);
    double cx = kBowl.x, rim = down(116), base = down(40);
    softShadow(cr, cx, base + 6, 96, 10);
    // The inside seen over the rim, then the front.
    ellipsePath(cr, cx, rim, 100, 18);
    paintShape(cr, {.fill = pal::coral.darker(0.25), .width = line::small, .shade = 0});
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 100, rim);
    cairo_curve_to(cr, cx - 96, base + 6, cx + 96, base + 6, cx + 100, rim);
    cairo_curve_to(cr, cx + 60, rim + 14, cx - 60, rim + 14, cx - 100, rim);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::coral, .width = line::small, .shade = 12});
    for (double x : {-50.0, 0.0, 50.0}) {
        ellipsePath(cr, cx + x, rim + 34, 8, 8);
        setColor(cr, pal::white, 0.6);
        cairo_fill(cr);
    }
    highlight(cr, cx - 60, rim + 24, 14, 6);
}

}  // namespace

std::vector<ImageSpec> careImages() {
    std::vector<ImageSpec> t = {
        {"Face_phase2.png", kRhinoFace.w, kRhinoFace.h, rhinoFace},
        {"mouth_animation-1.png", kRhinoMouth.w, kRhinoMouth.h, [](Canvas& c) { rhinoMouth(c, 1); }},
        {"mouth_animation-2.png", kRhinoMouth.w, kRhinoMouth.h, [](Canvas& c) { rhinoMouth(c, 2); }},
        {"yello-teeth.png", kRhinoTeethW, kRhinoTeethH, rhinoYellowTeeth},
        {"body_phase2.png", kRhinoBody.w, kRhinoBody.h, rhinoSittingBody},
        {"left_hand_phase2.png", kRhinoLeftHand.w, kRhinoLeftHand.h, [](Canvas& c) { rhinoHand(c, true); }},
        {"right_hand_phase2.png", kRhinoRightHand.w, kRhinoRightHand.h, [](Canvas& c) { rhinoHand(c, false); }},
        {"panel.png", kPanel.w, kPanel.h, panel},
        {"brush.png", kBrushIcon.w, kBrushIcon.h, brushIcon},
        {"nail-cutter.png", kCutterIcon.w, kCutterIcon.h, cutterIcon},
        {"injection.png", kInjectionIcon.w, kInjectionIcon.h, injectionIcon},
        {"food.png", kFoodIcon.w, kFoodIcon.h, foodIcon},
        {"tooth_brush1.png", kBrushW, kBrushH, toothbrush},
        {"pest.png", kPasteW, kPasteH, paste},
        {"pest_bubble1.png", kFoamW, kFoamH, foamBubble},
        {"Nail_Cutter_animation1.png", kCutterW, kCutterH, [](Canvas& c) { cutterFrame(c, 1); }},
        {"Nail_Cutter_animation2.png", kCutterW, kCutterH, [](Canvas& c) { cutterFrame(c, 2); }},
        {"playarea_indicate.png", kPlayArea.w, kPlayArea.h, playArea},
        {"injection_gray_hint.png", kGrayHintW, kGrayHintH, syringeOutline},
        {"injection_part1.png", kBarrelW, kBarrelH, syringeBarrel},
        {"injection_part2.png", kLiquidW, kLiquidH, syringeLiquid},
        {"injection_part3.png", kPlungerW, kPlungerH, syringePlunger},
        {"blank_Bowl_phase2.png", kBowl.w, kBowl.h, bowl},
    };
    for (int n = 1; n <= 6; ++n)
        t.push_back({numbered("FRUIT(%d).png", n), kFruit, kFruit, [n](Canvas& c) { fruitImage(c, n); }});
    const char* rhinoNails[6] = {"L1", "L2", "L3", "R1", "R2", "R3"};
    for (int i = 0; i < 6; ++i) {
        int side = nailCanvas(kRhinoNailScale);
        t.push_back({std::string("FN") + rhinoNails[i] + ".png", side, side,
                     [i](Canvas& c) { rhinoNail(c, i, false); }});
        t.push_back({std::string("CN") + rhinoNails[i] + ".png", side, side,
                     [i](Canvas& c) { rhinoNail(c, i, true); }});
    }
    for (int i = 0; i < 12; ++i) {
        int full = nailCanvas(kElpNails[i].fullScale), cut = nailCanvas(kElpNails[i].cutScale);
        t.push_back({numbered("elp_full_nail%d.png", i + 1), full, full, [i](Canvas& c) { elephantNail(c, i, false); }});
        t.push_back({numbered("elp_cut_nail%d.png", i + 1), cut, cut, [i](Canvas& c) { elephantNail(c, i, true); }});
    }
    return t;
}

}  // namespace assetgen
