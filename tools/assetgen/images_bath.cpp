// The Rhino's bath: the bathroom, the tub in two halves, the Rhino standing
// in it (body, four faces, eyeballs, lids, dirt, lather, hairs), the shower,
// the tap and its water, the tools of the three shelf pages, the toys, the
// hint hand and the sprites of the bath's particle files.
//
// Every piece is drawn in screen coordinates (768 x 1024, y down) through
// the frame of the place the scene gives it (its centre, y up, and its
// size), so pieces drawn apart compose exactly: the face's sockets lie
// under the eyeball rest points, the lids over them, the hairs on the head,
// the body between the tub halves, the water inside the tub's rim.

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bath_layout.h"
#include "characters.h"
#include "images.h"

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;
using namespace bath;

// Screen y (down) of a design y (up).
constexpr double down(double yUp) { return kCanvasH - yUp; }

// Draws in screen coordinates on a canvas that the scene centres on the
// frame's design point.
void onScreen(Canvas& c, const Frame& f) {
    // After this shift the screen point (f.x, down(f.y)) lies on the canvas's middle, whatever its
    // size, so a wrong size in the table crops a piece but does not move it. The shift stays on
    // the context: call this once, before anything is drawn in screen coordinates.
    cairo_translate(c.cr(), c.width() / 2.0 - f.x, c.height() / 2.0 - down(f.y));
}

// --- the Rhino's head, placed by the eyeball rest points ------------------------
HeadPlacement rhinoHead() {
    // The rest points are stored y up and flipped here. Body, face, lids and dirt all take their
    // placement from this one call, so moving an eye point or the scale moves them together.
    return headOnEyes(Character::Rhino, kLeftEye.x, down(kLeftEye.y), kRightEye.x, down(kRightEye.y),
                      kHeadScale);
}

// The lean is the sideways distance from the head's centre to the body's middle, divided by the
// scale to give it in head units. The body and the clip of its dirt must share this stance, or mud
// would show beside the skin.
Standing rhinoStance() {
    HeadPlacement h = rhinoHead();
    return {.below = 165, .lean = (kBodyMiddleX - h.cx) / h.scale};
}

// --- the tub ------------------------------------------------------------------
// The rim is an ellipse seen from a little above; the front wall hangs from
// its lower half. Screen coordinates.
constexpr double kRimX = 410, kRimY = down(330);
// The outer rim reaches from x 175 to 645 around a middle at y 694 (1024 - 330). With the inner
// radii below, the rim's band is 18 wide at the ends but only 10 at front and back, which gives
// the view from above. Back, front and water all use these numbers.
constexpr double kRimRx = 235, kRimRy = 34;
constexpr double kInnerRx = 217, kInnerRy = 24;
constexpr double kTubBottom = down(128);

// Leaves the wall's outline as the current path for the caller to paint. It runs from the rim's
// left end (175, 694) down to the flat bottom at y 896, up to the right end (645, 694), then back
// along the rim.
void tubWallPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, kRimX - kRimRx, kRimY);
    cairo_curve_to(cr, kRimX - kRimRx + 8, down(250), kRimX - 205, kTubBottom, kRimX - 130, kTubBottom);
    cairo_line_to(cr, kRimX + 130, kTubBottom);
    cairo_curve_to(cr, kRimX + 205, kTubBottom, kRimX + kRimRx - 8, down(250), kRimX + kRimRx, kRimY);
    // Back along the rim's lower half.
    cairo_save(cr);
    // A unit circle is stretched into the rim's ellipse. With y down, the angles 0 to pi pass
    // through the lower half, from right to left, and the arc starts exactly where the wall's
    // right side ended, so no stray line joins them.
    cairo_translate(cr, kRimX, kRimY);
    cairo_scale(cr, kRimRx, kRimRy);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    // The path survives the restore, but the stretch does not. Painting it with the stretch still
    // on would make the outline far thicker sideways than upright.
    cairo_restore(cr);
    cairo_close_path(cr);
}

// Expects screen coordinates, so onScreen must have run. It paints from back to front: feet, wall,
// decoration, then the rim, which has to cover the wall's upper edge.
void tubFront(cairo_t* cr) {
    // Ball feet under the wall.
    for (double x : {kRimX - 175, kRimX + 175}) {
        ellipsePath(cr, x, down(122), 22, 18);
        paintShape(cr, {.fill = pal::amber, .width = line::large, .shade = 6});
    }
    tubWallPath(cr);
    paintShape(cr, {.fill = pal::pink, .width = line::large, .shade = 22, .shadeColor = pal::rose});
    // A row of bubbles painted on the front, and the gloss.
    const double dots[][3] = {{262, 240, 13}, {318, 204, 9}, {380, 250, 11}, {452, 212, 14},
                              {520, 250, 10}, {566, 204, 8}};
    // Each row is x, height above the bottom edge and radius: the first bubble lands at (262, 784)
    // with radius 13.
    for (auto& d : dots) {
        ellipsePath(cr, d[0], down(d[1]), d[2], d[2]);
        setColor(cr, pal::white, 0.45);
        cairo_fill(cr);
    }
    highlight(cr, kRimX - 172, down(250), 14, 34, 0.45);
    // The rim's front half.
    cairo_save(cr);
    // Everything above the rim's middle is clipped away. Without this the far side of the rim
    // would be in the front image too and would cross whatever stands in the tub.
    cairo_rectangle(cr, 0, kRimY, kCanvasW, kCanvasH);
    cairo_clip(cr);
    ellipsePath(cr, kRimX, kRimY, kRimRx, kRimRy);
    ellipsePath(cr, kRimX, kRimY, kInnerRx, kInnerRy);
    // With both ellipses in one path, the even-odd rule counts the inner one as a hole, so only
    // the band between them is coloured.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cr, pal::mist);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Rgb edge = pal::outlineOf(pal::pink);
    setColor(cr, edge);
    cairo_set_line_width(cr, line::large);
    // The two edges are stroked apart because they differ in width, the outer one being the
    // heavier. The clip still holds, so only their lower halves appear.
    ellipsePath(cr, kRimX, kRimY, kRimRx, kRimRy);
    cairo_stroke(cr);
    cairo_set_line_width(cr, line::small);
    ellipsePath(cr, kRimX, kRimY, kInnerRx, kInnerRy);
    cairo_stroke(cr);
    // A gleam along the front of the rim.
    cairo_new_path(cr);
    cairo_save(cr);
    // The gleam follows the middle of the band, with radii 226 and 29. It spans 63 to 135 degrees;
    // the front lies at 90, so it sits mostly to the left of it. The scale is undone before the
    // stroke to keep the line an even 4 wide.
    cairo_translate(cr, kRimX, kRimY);
    cairo_scale(cr, (kRimRx + kInnerRx) / 2, (kRimRy + kInnerRy) / 2);
    cairo_arc(cr, 0, 0, 1, 0.35 * kPi, 0.75 * kPi);
    cairo_restore(cr);
    setColor(cr, pal::white, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Paints the far rim and the inside, and then the same front that tubFrontImage paints alone. Both
// go through the frame kTub, so the second image laid over the first matches it exactly, and a
// change in tubFront reaches both.
void tubBack(Canvas& c) {
    cairo_t* cr = c.cr();
    onScreen(c, kTub);
    // The whole tub: its inside seen over the rim, then the front.
    ellipsePath(cr, kRimX, kRimY, kRimRx, kRimRy);
    // The line colour is given because the fill is mist, while the rim's edge has to match the
    // pink of the wall.
    paintShape(cr, {.fill = pal::mist, .width = line::large, .shade = 0, .line = pal::outlineOf(pal::pink)});
    ellipsePath(cr, kRimX, kRimY, kInnerRx, kInnerRy);
    fillVertical(cr, pal::white.mix(pal::sky, 0.12), pal::mist.mix(pal::sky, 0.35), kRimY - kInnerRy,
                 kRimY + kInnerRy);
    cairo_save(cr);
    // The clip takes the inner ellipse as its area, so the gradient fill just before must leave
    // that path in place. An empty path here would hide the shadow altogether.
    cairo_clip(cr);
    // The inner back wall's shadow under the rim.
    ellipsePath(cr, kRimX + 10, kRimY - 8, kInnerRx, kInnerRy);
    // Inside the clip the ellipse grown by 2 covers everything. Even-odd therefore leaves colour
    // only where the shifted ellipse does not reach, a crescent on the side away from the shift.
    ellipsePath(cr, kRimX, kRimY, kInnerRx + 2, kInnerRy + 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cr, pal::sky, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    setColor(cr, pal::outlineOf(pal::pink));
    cairo_set_line_width(cr, line::small);
    // The inner edge is drawn after the clip is gone; under it, the outer half of the line would
    // be cut off.
    ellipsePath(cr, kRimX, kRimY, kInnerRx, kInnerRy);
    cairo_stroke(cr);
    tubFront(cr);
}

// Holds nothing of the tub's inside, so a figure placed between the two images seems to stand in
// the water behind this wall.
void tubFrontImage(Canvas& c) {
    onScreen(c, kTub);
    tubFront(c.cr());
}

// The water inside the rim, below a gently waving line; its front is
// hidden by the tub's front half.
void tubWater(Canvas& c, int frame) {
    cairo_t* cr = c.cr();
    onScreen(c, kTubWater);
    // Frames 1 to 3 give phases 2.1, 4.2 and 6.3. A full turn is about 6.28, so the three are
    // evenly spaced and frame 3 leads back to frame 1 without a visible jump.
    double phase = frame * 2.1;
    const double line = down(334);
    // Two sines of different length move in opposite directions as the phase grows, which keeps
    // the line from looking like a plain slide. Together they stray at most 4.5 from y 690.
    auto wave = [&](double x) { return line + 3 * std::sin(x / 38.0 + phase) + 1.5 * std::sin(x / 17.0 - phase); };
    cairo_save(cr);
    // One unit inside the inner rim, so the water does not spill over its line. The clip also
    // trims the straight sides and the bottom of the shape built below.
    ellipsePath(cr, kRimX, kRimY, kInnerRx - 1, kInnerRy - 1);
    cairo_clip(cr);
    cairo_new_path(cr);
    double x0 = kRimX - kInnerRx, x1 = kRimX + kInnerRx;
    // Samples the wave every 4 units from 193 to 625. The next line goes on to the right end at
    // 627, already outside the clip, so the short last step cannot be seen.
    for (double x = x0; x <= x1 + 0.5; x += 4) {
        if (x == x0)
            cairo_move_to(cr, x, wave(x));
        else
            cairo_line_to(cr, x, wave(x));
    }
    cairo_line_to(cr, x1, kRimY + kInnerRy + 4);
    cairo_line_to(cr, x0, kRimY + kInnerRy + 4);
    cairo_close_path(cr);
    fillVertical(cr, pal::sky.lighter(0.1), pal::water, line - 4, kRimY + kInnerRy);
    cairo_new_path(cr);
    // The surface is traced a second time as an open line. Stroking the closed shape from above
    // would also draw its sides and bottom.
    for (double x = x0; x <= x1 + 0.5; x += 4) {
        if (x == x0)
            cairo_move_to(cr, x, wave(x));
        else
            cairo_line_to(cr, x, wave(x));
    }
    setColor(cr, pal::white, 0.85);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Glints drifting along the surface.
    setColor(cr, pal::white, 0.7);
    cairo_set_line_width(cr, 2.5);
    for (int i = 0; i < 6; ++i) {
        // The glints are 73 apart and move 23 to the right per frame, wrapping within a span of
        // 354. In frame 1 the first starts at 233 + 23 = 256, while the last comes to 388, wraps
        // to 34 and starts at 267.
        double x = x0 + 40 + std::fmod(i * 73 + frame * 23, x1 - x0 - 80);
        // Every glint rides on the wave at its own x, 8 or 13 below the line by turns, so the
        // glints form two rows.
        double y = wave(x) + 8 + (i % 2) * 5;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 22, y);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// --- the tap ---------------------------------------------------------------------
constexpr double kPipeX = 157, kPipeW = 26;
// The spout stands at x 228, inside the rim's left end, with its mouth at y 604. The splash takes
// its place from kSpoutX as well, so moving the spout moves the place where the water lands.
constexpr double kSpoutX = 228, kSpoutMouth = down(420);

// One centre line is stroked three times, each time narrower: the dark outline, the metal, then a
// thin gloss. The plates at mouth and foot come last and hide the pipe's cut ends.
void tapPipe(cairo_t* cr) {
    // A bath filler standing on the floor: up, over in a gooseneck, down
    // over the tub's left end.
    cairo_new_path(cr);
    cairo_move_to(cr, kPipeX, down(150));
    cairo_line_to(cr, kPipeX, down(445));
    double r = (kSpoutX - kPipeX) / 2;
    // The arch has radius 35.5, half the distance from 157 to 228. From pi to two pi it passes
    // over the top, since y points down, and it ends straight above the spout.
    cairo_arc(cr, kPipeX + r, down(445), r, kPi, 2 * kPi);
    cairo_line_to(cr, kSpoutX, kSpoutMouth - 6);
    // A stroke uses up the current path, so a copy is kept and appended again for the later
    // passes. The copy belongs to this function and is freed after the last one.
    cairo_path_t* p = cairo_copy_path(cr);
    setColor(cr, pal::outlineOf(pal::stone));
    cairo_set_line_width(cr, kPipeW + 2 * line::small);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
    cairo_append_path(cr, p);
    setColor(cr, pal::mist);
    cairo_set_line_width(cr, kPipeW);
    cairo_stroke(cr);
    cairo_append_path(cr, p);
    cairo_save(cr);
    cairo_translate(cr, -6, 0);
    cairo_restore(cr);
    setColor(cr, pal::white, 0.8);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_path_destroy(p);
    // The cap style stays on the context, so round caps are put back for later strokes.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The spout's mouth and the foot.
    roundedRectPath(cr, kSpoutX - 18, kSpoutMouth - 14, 36, 16, 6);
    paintShape(cr, {.fill = pal::stone, .width = line::small, .shade = 3});
    roundedRectPath(cr, kPipeX - 30, down(150) - 6, 60, 24, 10);
    paintShape(cr, {.fill = pal::stone, .width = line::small, .shade = 5});
}

// Drawn around the middle of its own canvas, not in screen coordinates, so it can turn about its
// hub without wobbling.
void tapHandle(Canvas& c) {
    cairo_t* cr = c.cr();
    double cx = c.width() / 2.0, cy = c.height() / 2.0;
    // Three round-ended spokes around a hub: turning it reads at a glance.
    for (int i = 0; i < 3; ++i) {
        // The spokes point to -90, 30 and 150 degrees. The first therefore stands straight up, and
        // its knob is the red one.
        double a = -kPi / 2 + i * 2 * kPi / 3;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 26 * std::cos(a), cy + 26 * std::sin(a));
        setColor(cr, pal::outlineOf(pal::stone));
        cairo_set_line_width(cr, 16 + 2 * line::small);
        cairo_stroke(cr);
        ellipsePath(cr, cx + 28 * std::cos(a), cy + 28 * std::sin(a), 11, 11);
        paintShape(cr, {.fill = i == 0 ? pal::red : pal::water, .width = line::small, .shade = 3});
    }
    // The light bars need a loop of their own. Laid down together with the outlines, the dark edge
    // of the next spoke would cut across the bar before it; this way the three merge into one
    // shape.
    for (int i = 0; i < 3; ++i) {
        double a = -kPi / 2 + i * 2 * kPi / 3;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 22 * std::cos(a), cy + 22 * std::sin(a));
        setColor(cr, pal::mist);
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
    }
    // The hub covers the point where the bars meet, so it has to follow both loops.
    ellipsePath(cr, cx, cy, 17, 17);
    paintShape(cr, {.fill = pal::stone.lighter(0.3), .width = line::small, .shade = 4});
    dropPath(cr, cx, cy + 5, 6);
    paintShape(cr, {.fill = pal::water, .width = 2.5, .shade = 0});
    highlight(cr, cx - 6, cy - 7, 5, 3, 0.8);
}

// The stream steps by 2.1 per frame like the tub's water, so its three frames close into a loop
// too. It keeps 2 units clear at each side.
void tapStream(Canvas& c, int frame) {
    waterStream(c.cr(), 2, 0, c.width() - 4, c.height(), frame * 2.1);
}

// Where the stream hits the water: rings and jumping drops.
void tapSplash(Canvas& c, int frame) {
    cairo_t* cr = c.cr();
    onScreen(c, kTapSplash);
    const double cx = kSpoutX + 6, cy = down(336);
    // Frames 1 to 5 give t from 0.2 to 1.0. The remainder below turns 1.0 back into 0, so frame 5
    // is the start of the cycle and frame 1 follows it in an equal step.
    double t = frame / 5.0;
    for (int k = 0; k < 2; ++k) {
        // The two rings are half a cycle apart: in frame 2 one is at 0.4 and the other at 0.9.
        // Each widens from 16 to 50 and fades to nothing by the end, which hides its return to the
        // middle.
        double s = std::fmod(t + k * 0.5, 1.0);
        ellipsePath(cr, cx, cy, 16 + 34 * s, 5 + 9 * s);
        setColor(cr, pal::outlineOf(pal::water), 0.6 * (1 - s));
        cairo_set_line_width(cr, 5);
        // The path is kept so that the white line can run inside the wider blue one.
        cairo_stroke_preserve(cr);
        setColor(cr, pal::white, 0.95 * (1 - s));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 6; ++i) {
        // Six directions from about 22 to 157 degrees, so every drop flies upwards and to one
        // side. The offset of 0.37 puts each at another moment of its flight.
        double a = kPi * (0.12 + 0.15 * i);
        double s = std::fmod(t + i * 0.37, 1.0);
        double d = 16 + 34 * s;
        // The height factor shrinks as the distance grows, which bends the flight into an arc.
        // Straight up, a drop is about 21 high at s = 0, 26 at 0.5 and 19 at 0.9, before the
        // constant 6 is added.
        double x = cx - std::cos(a) * d * 1.3, y = cy - std::sin(a) * d * (1.3 - s) - 6;
        dropPath(cr, x, y, 5 - 2 * s);
        paintShape(cr, {.fill = pal::sky.lighter(0.3), .width = 2, .shade = 0,
                        .line = pal::outlineOf(pal::water)});
    }
    foam(cr, cx - 16, cx + 16, cy + 2, 7);
}

// --- the room --------------------------------------------------------------------
void background(Canvas& c) {
    // This canvas is the whole screen, so its coordinates are screen coordinates already and
    // onScreen is not needed.
    cairo_t* cr = c.cr();
    const double floorY = down(190);
    tiles(cr, 0, 0, kCanvasW, floorY, 64);
    // A band of blue tiles at shoulder height and a rail above the floor.
    tiles(cr, 0, down(720), kCanvasW, 64, 64, pal::sky.lighter(0.45), pal::wallGrout);
    cairo_rectangle(cr, 0, floorY - 18, kCanvasW, 18);
    paintShape(cr, {.fill = pal::sky.lighter(0.2), .width = line::small, .shade = 5});
    cairo_rectangle(cr, 0, floorY, kCanvasW, kCanvasH - floorY);
    fillVertical(cr, pal::floorBoard, pal::floorBoard.darker(0.08), floorY, kCanvasH);
    cairo_new_path(cr);
    setColor(cr, pal::floorBoard.darker(0.18));
    cairo_set_line_width(cr, 2.5);
    // Starting 34 below the floor's edge at y 834, the joints fall at 868, 908, 948 and 988.
    for (double y = floorY + 34; y < kCanvasH; y += 40) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kCanvasW, y);
        cairo_stroke(cr);
    }
    // The tub's shadow belongs to the room's image. It is centred on the tub's middle, x 410, at
    // the level of its feet, and has to be moved by hand if the tub moves.
    softShadow(cr, 410, down(112), 290, 26, 0.25);
    // A little window of sky over the tap, below the drawer's buttons.
    double wx = 24, wy = down(640), ww = 140, wh = 116;
    roundedRectPath(cr, wx, wy, ww, wh, 24);
    paintShape(cr, {.fill = pal::white, .width = line::large, .shade = 0, .line = pal::outlineOf(pal::wood)});
    roundedRectPath(cr, wx + 10, wy + 10, ww - 20, wh - 20, 16);
    fillVertical(cr, pal::skyHigh, pal::skyLow, wy, wy + wh);
    cairo_new_path(cr);
    cairo_save(cr);
    // The pane's outline is built again, this time as a clip that keeps the cloud and the sun's
    // glow off the frame. The bar across the window is drawn after the clip is lifted.
    roundedRectPath(cr, wx + 10, wy + 10, ww - 20, wh - 20, 16);
    cairo_clip(cr);
    cloudPath(cr, wx + 90, wy + 70, 70);
    setColor(cr, pal::white);
    cairo_fill(cr);
    glow(cr, wx + 36, wy + 36, 30, pal::sun, 0.8);
    cairo_restore(cr);
    cairo_new_path(cr);
    setColor(cr, pal::outlineOf(pal::wood));
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, wx + ww / 2, wy + 10);
    cairo_line_to(cr, wx + ww / 2, wy + wh - 10);
    cairo_stroke(cr);
    // A towel on a hook, right.
    double tx = 700, ty = down(560);
    ellipsePath(cr, tx, ty - 6, 9, 9);
    paintShape(cr, {.fill = pal::stone, .width = line::small, .shade = 2});
    cairo_new_path(cr);
    cairo_move_to(cr, tx - 40, ty + 8);
    cairo_curve_to(cr, tx - 20, ty - 6, tx + 20, ty - 6, tx + 40, ty + 8);
    cairo_line_to(cr, tx + 44, ty + 150);
    cairo_curve_to(cr, tx + 10, ty + 160, tx - 10, ty + 160, tx - 44, ty + 150);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::leaf.lighter(0.25), .width = line::small, .shade = 10});
    // The towel widens from 40 to 44 on each side of its middle, so stripes of 42 just stay within
    // it this far down.
    for (double y : {ty + 118.0, ty + 132.0}) {
        cairo_move_to(cr, tx - 42, y);
        cairo_line_to(cr, tx + 42, y);
        setColor(cr, pal::white, 0.8);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    // A few bubbles drifting over the wall.
    const double bubbles[][3] = {{300, 900, 14}, {640, 760, 11}, {90, 640, 12}, {610, 930, 8},
                                 {230, 760, 7}, {700, 420, 9}};
    for (auto& b : bubbles) bubble(cr, b[0], down(b[1]), b[2]);
    // The fixed part of the tap is painted into the room, while its handle, stream and splash are
    // images of their own.
    tapPipe(cr);
}

// The board runs 10 past both ends of the canvas. That puts the outlines of its short sides out of
// the picture, and the shelf seems to go on beyond the screen.
void shelfBoard(Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    // The top seen from above, then the front edge.
    cairo_rectangle(cr, -10, 2, w + 20, h - 16);
    fillVertical(cr, pal::wood.lighter(0.25), pal::wood, 2, h - 14);
    cairo_new_path(cr);
    setColor(cr, pal::wood.darker(0.12));
    cairo_set_line_width(cr, 2);
    // Each row is a start x, a y and a length. The line bends 4 up and then 4 down on its way, so
    // it reads as grain and not as a ruled line.
    const double grain[][3] = {{40, 18, 130}, {260, 30, 180}, {520, 14, 120}, {640, 38, 90}, {150, 42, 90}};
    for (auto& g : grain) {
        cairo_move_to(cr, g[0], g[1]);
        cairo_curve_to(cr, g[0] + g[2] * 0.3, g[1] - 4, g[0] + g[2] * 0.7, g[1] + 4, g[0] + g[2], g[1]);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, -10, h - 16, w + 20, 14);
    paintShape(cr, {.fill = pal::darkWood, .width = line::small, .shade = 4});
    cairo_move_to(cr, 0, 2);
    cairo_line_to(cr, w, 2);
    setColor(cr, pal::outlineOf(pal::wood));
    cairo_set_line_width(cr, line::small);
    cairo_stroke(cr);
}

// A round bath mat on the floor, under the tub's feet.
void bathMat(Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    // The margins leave room for the puffs, which reach 2 beyond these radii. Their outer edge
    // thus stays 6 inside the canvas sideways and 4 upright.
    double rx = w / 2 - 8, ry = h / 2 - 6;
    // A scalloped edge of little puffs, then the mat and its rings.
    const int puffs = 40;
    // A puff every 9 degrees. The mat is painted afterwards through the middles of the puffs, so
    // only their outer halves remain as the scalloped edge.
    for (int i = 0; i < puffs; ++i) {
        double a = 2 * kPi * i / puffs;
        ellipsePath(cr, cx + (rx - 8) * std::cos(a), cy + (ry - 4) * std::sin(a), 10, 6);
        setColor(cr, pal::white);
        cairo_fill_preserve(cr);
        setColor(cr, pal::outlineOf(pal::pink).lighter(0.4));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    ellipsePath(cr, cx, cy, rx - 8, ry - 5);
    paintShape(cr, {.fill = pal::pink.lighter(0.45), .width = 2.5, .shade = 4,
                    .line = pal::outlineOf(pal::pink).lighter(0.3)});
    for (double k : {0.72, 0.45}) {
        ellipsePath(cr, cx, cy, (rx - 8) * k, (ry - 5) * k);
        setColor(cr, pal::white, 0.6);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

// --- the Rhino ---------------------------------------------------------------------
void rhinoBody(Canvas& c) {
    // Body and face are separate images with different frames, yet both use the same head
    // placement in screen coordinates. That is what makes the neck meet the head.
    onScreen(c, kBody);
    HeadPlacement h = rhinoHead();
    drawStandingBody(c.cr(), Character::Rhino, h.cx, h.cy, h.scale, rhinoStance());
}

// Only the mood differs between the four faces. Eyes and tuft are left out because eyeballs, lids
// and hairs are images of their own, while the sockets stay to receive the eyeballs.
void rhinoFace(Canvas& c, Mood mood) {
    onScreen(c, kFace);
    HeadPlacement h = rhinoHead();
    drawHead(c.cr(), Character::Rhino, h.cx, h.cy, h.scale,
             {.mood = mood, .eyes = false, .sockets = true, .eyeSpread = h.eyeSpread, .tilt = h.tilt,
              .tuft = false});
}

// Centred on its own canvas, since its place is not fixed within a frame. Its radius comes from
// the same scale as the head, so it keeps fitting the sockets when that scale changes.
void rhinoEyeball(Canvas& c) {
    eyeball(c.cr(), c.width() / 2.0, c.height() / 2.0, eyeballRadius(Character::Rhino, kHeadScale));
}

void rhinoLids(Canvas& c, double lid) {
    onScreen(c, kEyeLids);
    drawEyeLids(c.cr(), Character::Rhino, rhinoHead(), lid);
}

// Mud splashes clipped to the body, and one on the chin.
void dirtMask(Canvas& c) {
    // The mud is drawn in two passes with different clips: eight splashes held to the body, then
    // one held to the muzzle. Its random shapes come from fixed seeds, so every run gives the same
    // image.
    cairo_t* cr = c.cr();
    onScreen(c, kDirt);
    HeadPlacement h = rhinoHead();
    Rgb mud = pal::darkWood.mix(pal::rhinoTuft, 0.5);
    auto splat = [&](double x, double y, double r, unsigned seed) {
        // A small generator whose unsigned arithmetic wraps around by rule, giving values from 0
        // to 1. Seed 11 becomes 3548745448, of which the middle 16 bits are 34190, or about 0.52.
        // It changes splat's own copy of the seed, so one splash cannot disturb the next.
        auto next = [&seed]() {
            seed = seed * 1103515245u + 12345u;
            return ((seed >> 8) & 0xffff) / 65535.0;
        };
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        for (int i = 0; i < 6; ++i) {
            // Lobes sit 60 degrees apart and are pushed on by at most 36, so neighbours keep at
            // least 24 between them and their order round the blob. Adding or moving a call to
            // next() changes all the shapes after it.
            double a = 2 * kPi * (i + next() * 0.6) / 6;
            double d = r * (0.7 + 0.35 * next());
            // Without a new sub-path, the arc would be joined to the previous one by a straight
            // line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + d * std::cos(a), y + d * std::sin(a), r * (0.32 + 0.2 * next()), 0, 2 * kPi);
        }
        setColor(cr, mud, 0.82);
        // Core and lobes are filled as one path. Filled one by one, the translucent mud would be
        // darker wherever they overlap.
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            // Three loose drops land outside the blob, between 1.5 and 2.1 radii from its middle.
            // For the largest splash, radius 21, that is 31 to 44 away.
            double a = 2 * kPi * next(), d = r * (1.5 + 0.6 * next());
            cairo_arc(cr, x + d * std::cos(a), y + d * std::sin(a), r * 0.16, 0, 2 * kPi);
            cairo_fill(cr);
        }
        highlight(cr, x - r * 0.3, y - r * 0.35, r * 0.25, r * 0.12, 0.3);
    };
    cairo_save(cr);
    // Head placement and stance are the same as in rhinoBody, so this clip is exactly the body's
    // outline.
    standingBodyPath(cr, Character::Rhino, h.cx, h.cy, h.scale, rhinoStance());
    cairo_clip(cr);
    const double spots[][3] = {{320, 455, 17}, {458, 438, 21}, {388, 392, 15}, {300, 372, 12},
                               {486, 366, 14}, {430, 476, 10}, {356, 350, 14}, {420, 340, 9}};
    unsigned seed = 11;
    // Rows are x, height above the bottom edge and radius. The seed goes up by one per splash,
    // from 11 to 18, to give each a different shape.
    for (auto& s : spots) splat(s[0], down(s[1]), s[2], seed++);
    cairo_restore(cr);
    // On the chin, beside the mouth, kept on the muzzle.
    double x, y;
    // Turns a point in the head's own units into screen coordinates, written to x and y. At 34
    // across, the muzzle's ellipse below ends at about 91, so a splash at 88 is inside but partly
    // trimmed.
    headPoint(h, 34, 88, x, y);
    cairo_save(cr);
    cairo_translate(cr, h.cx, h.cy);
    cairo_rotate(cr, h.tilt);
    cairo_scale(cr, h.scale, h.scale);
    ellipsePath(cr, 0, 50, 76, 46);
    // The order matters: the ellipse, already placed, outlives the restore, but a clip set before
    // it would be dropped. Set afterwards, the clip holds for the last splash, which is drawn in
    // plain screen units.
    cairo_restore(cr);
    cairo_clip(cr);
    splat(x, y, 7, 3);
}

// The heap is sized by the canvas's height alone, with 3 units kept free for its edge.
void latherSprite(Canvas& c) { latherHeap(c.cr(), c.width() / 2.0, c.height() / 2.0, c.height() / 2.0 - 3); }

// Shampoo gel on the head: a glossy puddle with drops, lying along the
// bottom of the sprite (the scene anchors it at its lower-left corner).
void shampooDrops(Canvas& c) {
    // The puddle's points count up from the bottom edge and its right end follows the width, but
    // the drops have fixed places. A larger sprite would stretch the gel and leave the drops in
    // the upper left.
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    Rgb gel = pal::purple.lighter(0.15);
    cairo_new_path(cr);
    cairo_move_to(cr, 6, h - 10);
    cairo_curve_to(cr, 6, h - 24, 22, h - 26, 28, h - 20);
    cairo_curve_to(cr, 36, h - 30, 54, h - 28, w - 6, h - 16);
    cairo_curve_to(cr, w - 2, h - 6, w - 20, h - 4, 30, h - 5);
    cairo_curve_to(cr, 18, h - 4, 6, h - 4, 6, h - 10);
    cairo_close_path(cr);
    paintShape(cr, {.fill = gel, .width = line::small, .shade = 3});
    highlight(cr, 20, h - 19, 7, 3, 0.8);
    const double drops[][3] = {{18, 10, 4.5}, {36, 5, 5.5}, {52, 12, 4}};
    for (auto& d : drops) {
        // The row's y is 14 above the drop's own point, so the first drop is placed at (18, 24).
        dropPath(cr, d[0], d[1] + 14, d[2]);
        paintShape(cr, {.fill = gel, .width = 3, .shade = 1.5});
        highlight(cr, d[0] - d[2] * 0.3, d[1] + 12, d[2] * 0.3, d[2] * 0.18, 0.8);
    }
    (void)h;
}

void hairLock(Canvas& c, int frame) {
    // Frame 1 stands up with a little lean, frame 2 flutters the other way.
    double angle = frame == 1 ? 0.12 : 0.42;
    // The root stays 3 above the bottom edge in both frames. It moves against the lean, 1 unit for
    // the small angle and 4 for the large one, to leave room on the side the tip bends to.
    drawHairLock(c.cr(), c.width() / 2.0 - (frame == 1 ? 1 : 4), c.height() - 3, c.height() - 8, 15, angle);
}

// The Elephant's tuft: thinner, wispier locks in the dark of its skin's hue,
// standing behind its head (the scene draws them under the face).
void elephantHairLock(Canvas& c, int frame) {
    // Works like hairLock on a canvas of the same size, but its first frame has a negative angle,
    // and so the root moves to the right there.
    double angle = frame == 1 ? -0.08 : 0.36;
    drawHairLock(c.cr(), c.width() / 2.0 - (frame == 1 ? -1 : 4), c.height() - 3, c.height() - 10, 11, angle,
                 pal::elephantTuft);
}

// --- shower ------------------------------------------------------------------------
void shower(Canvas& c) {
    // Painted from the far end inwards: hose, handle, rose. Each part covers the open end of the
    // one before it.
    cairo_t* cr = c.cr();
    onScreen(c, kShower);
    // The head is where the finger holds it, 100 left of the image's middle;
    // the hose goes from its handle up and out of the picture.
    const double hx = kShower.x - 100, hy = down(kShowerRoseY);
    Rgb chrome = pal::mist;
    cairo_new_path(cr);
    cairo_move_to(cr, hx + 70, hy - 70);
    cairo_curve_to(cr, kShower.x + 20, hy - 110, kShower.x, hy - 180, kShower.x, hy - 260);
    // The hose runs on to 10 beyond the image's top edge, so its end is never seen.
    cairo_line_to(cr, kShower.x, down(kShower.y + kShower.h / 2.0) - 10);
    cairo_path_t* hose = cairo_copy_path(cr);
    setColor(cr, pal::outlineOf(pal::stone));
    cairo_set_line_width(cr, 16 + 2 * line::small);
    cairo_stroke(cr);
    cairo_append_path(cr, hose);
    setColor(cr, pal::stone.lighter(0.2));
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    // Rings of the hose.
    cairo_append_path(cr, hose);
    // Dashes of 3 with gaps of 9 make the rings. They need flat caps: round ones would add 7 at
    // both ends of each dash and close the gaps. At 14 wide they stay inside the hose's 16.
    double dash[] = {3, 9};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, pal::stone.darker(0.15));
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
    // Dashes and caps stay on the context, so both are reset before the handle is outlined.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_path_destroy(hose);
    // The handle, from the head up to the right.
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    // About 46 degrees, turning the handle's length up to the right. Its far end comes to roughly
    // 74 right and 76 above the head's middle, over the hose's start at 70 and 70.
    cairo_rotate(cr, -0.8);
    roundedRectPath(cr, 20, -14, 86, 28, 14);
    paintShape(cr, {.fill = chrome, .width = line::small, .shade = 6, .line = pal::outlineOf(pal::stone)});
    highlight(cr, 56, -6, 24, 4, 0.8);
    cairo_restore(cr);
    // The rose: a round head tipped towards the Rhino, holes on its face.
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, 0.35);
    roundedRectPath(cr, -56, -30, 112, 44, 20);
    paintShape(cr, {.fill = chrome, .width = line::small, .shade = 8, .line = pal::outlineOf(pal::stone)});
    ellipsePath(cr, 0, 14, 54, 16);
    paintShape(cr, {.fill = pal::water, .width = line::small, .shade = 4});
    for (int i = -2; i <= 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // Two rows of five holes, the lower one moved by 8, about half the spacing of 17, so
            // that they interlock.
            cairo_new_path(cr);
            cairo_arc(cr, i * 17 + (j ? 8 : 0), 10 + j * 8, 3, 0, 2 * kPi);
            setColor(cr, pal::deepWater);
            cairo_fill(cr);
        }
    highlight(cr, -26, -18, 20, 6, 0.85);
    cairo_restore(cr);
}

// --- shelf tools -----------------------------------------------------------------
void soap(Canvas& c) {
    // The bar starts 30 below the top of the canvas, leaving that strip for the foam and bubbles
    // sitting on it.
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    roundedRectPath(cr, 8, 30, w - 16, h - 34, 24);
    paintShape(cr, {.fill = pal::pink, .width = line::small, .shade = 8, .shadeColor = pal::rose});
    roundedRectPath(cr, 18, 34, w - 36, 20, 10);
    setColor(cr, pal::white, 0.35);
    cairo_fill(cr);
    heart(cr, w / 2, 60, 30, pal::rose.lighter(0.35));
    foam(cr, 26, w - 30, 30, 12);
    bubble(cr, w - 22, 14, 10);
    bubble(cr, 20, 16, 7);
}

void shampooBottle(Canvas& c) {
    // Built from the top down with overlaps of 6: the cap hides the nozzle's foot and the bottle
    // hides the cap's, so no gap shows between the parts.
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height(), cx = w / 2;
    // The flip cap and its nozzle.
    roundedRectPath(cr, cx - 7, 4, 14, 22, 5);
    paintShape(cr, {.fill = pal::sun, .width = line::small, .shade = 2});
    roundedRectPath(cr, cx - 22, 20, 44, 30, 10);
    paintShape(cr, {.fill = pal::sun, .width = line::small, .shade = 5});
    roundedRectPath(cr, 8, 44, w - 16, h - 48, 26);
    paintShape(cr, {.fill = pal::purple, .width = line::small, .shade = 10});
    ellipsePath(cr, cx, 96, 26, 30);
    paintShape(cr, {.fill = pal::cream, .width = line::small, .shade = 0, .line = pal::outlineOf(pal::purple)});
    dropPath(cr, cx, 104, 10);
    paintShape(cr, {.fill = pal::water, .width = 3, .shade = 3});
    bubble(cr, cx + 14, 78, 6);
    highlight(cr, 24, 66, 7, 20, 0.55);
}

void dryer(Canvas& c) {
    // All coordinates here are fixed numbers, so the drawing does not follow a change of the
    // canvas size.
    cairo_t* cr = c.cr();
    // Nozzle to the left, handle down: the scene turns it a quarter to blow down.
    Rgb body = pal::coral;
    // The handle.
    cairo_save(cr);
    // The handle is turned about 10 degrees around a point within the barrel. The barrel is
    // painted later and covers its upper end.
    cairo_translate(cr, 112, 70);
    cairo_rotate(cr, 0.18);
    roundedRectPath(cr, -19, -6, 38, 80, 16);
    paintShape(cr, {.fill = body, .width = line::small, .shade = 6});
    for (int i = 0; i < 3; ++i) {
        roundedRectPath(cr, -12, 26 + i * 13, 24, 6, 3);
        setColor(cr, body.darker(0.2));
        cairo_fill(cr);
    }
    ellipsePath(cr, 0, 12, 8, 8);
    paintShape(cr, {.fill = pal::sun, .width = 3, .shade = 2});
    cairo_restore(cr);
    // The nozzle, then the barrel with its round back.
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 22);
    cairo_line_to(cr, 8, 30);
    cairo_curve_to(cr, 3, 31, 3, 55, 8, 56);
    cairo_line_to(cr, 44, 64);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::stone, .width = line::small, .shade = 4});
    // Starts 10 left of the nozzle's wide end, so it hides that edge and the two parts join
    // without a seam.
    roundedRectPath(cr, 34, 10, 120, 66, 33);
    paintShape(cr, {.fill = body, .width = line::small, .shade = 9});
    ellipsePath(cr, 150, 43, 22, 32);
    paintShape(cr, {.fill = body.darker(0.1), .width = line::small, .shade = 0});
    setColor(cr, pal::outlineOf(body));
    cairo_set_line_width(cr, 3);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, 142, 43 + i * 11 - 6);
        cairo_line_to(cr, 142, 43 + i * 11 + 6);
        cairo_stroke(cr);
    }
    highlight(cr, 70, 24, 26, 6, 0.6);
    // Puffs of warm air from the nozzle.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 6 - i * 0.5, 18 + i * 26, 4, 0, 2 * kPi);
        setColor(cr, pal::white, 0.7);
        cairo_fill(cr);
    }
}

void comb(Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    // Teeth up from the back; the scene turns it over to comb down.
    cairo_new_path(cr);
    const int teeth = 15;
    // Each tooth takes 62 percent of its share of the width and the gap the rest. A share of 10
    // would give a tooth of 6.2 and a gap of 3.8.
    double x0 = 18, x1 = w - 18, tw = (x1 - x0) / teeth;
    cairo_move_to(cr, x0, h - 26);
    // One outline runs through all the teeth, whose tips lie at slightly different heights by
    // turns. The floor of the gaps, at h - 28, falls behind the back drawn next, so it cannot be
    // seen.
    for (int i = 0; i < teeth; ++i) {
        double a = x0 + i * tw, b = a + tw * 0.62;
        double top = 10 + (i % 2) * 2;
        cairo_line_to(cr, a, top + 4);
        cairo_curve_to(cr, a, top - 1, b, top - 1, b, top + 4);
        cairo_line_to(cr, b, h - 28);
        cairo_line_to(cr, a + tw, h - 28);
    }
    cairo_line_to(cr, x1, h - 26);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::water, .width = line::small, .shade = 0});
    roundedRectPath(cr, 6, h - 34, w - 12, 28, 14);
    paintShape(cr, {.fill = pal::water, .width = line::small, .shade = 6});
    highlight(cr, 40, h - 26, 26, 4, 0.6);
    star(cr, w - 26, h - 20, 8, pal::sun, 0.2, 2.5);
}

void trimmer(Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    // The cutting head to the left: turned upright it reaches up to the hair.
    roundedRectPath(cr, 40, 10, w - 48, h - 20, (h - 20) / 2);
    paintShape(cr, {.fill = pal::leaf, .width = line::small, .shade = 7});
    roundedRectPath(cr, 14, 14, 40, h - 28, 8);
    paintShape(cr, {.fill = pal::stone, .width = line::small, .shade = 4});
    setColor(cr, pal::outlineOf(pal::stone));
    cairo_set_line_width(cr, 3);
    // The blade's teeth stick out 8 to the left of the head and reach 2 into it, so they look
    // attached.
    for (double y = 19; y < h - 16; y += 6) {
        cairo_move_to(cr, 6, y);
        cairo_line_to(cr, 16, y);
        cairo_stroke(cr);
    }
    roundedRectPath(cr, 96, h / 2 - 9, 40, 18, 9);
    paintShape(cr, {.fill = pal::sun, .width = 3, .shade = 3});
    ellipsePath(cr, w - 30, h / 2, 6, 6);
    setColor(cr, pal::red);
    cairo_fill(cr);
    highlight(cr, 90, 18, 30, 4, 0.6);
}

void bubbleBottle(Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height(), cx = w / 2;
    // A round bottle of pink bubble bath with a wand in its neck.
    roundedRectPath(cr, cx - 18, 20, 36, 34, 8);
    paintShape(cr, {.fill = pal::pink, .width = line::small, .shade = 3, .shadeColor = pal::rose});
    ellipsePath(cr, cx, h - 52, w / 2 - 6, 48);
    paintShape(cr, {.fill = pal::pink, .width = line::small, .shade = 12, .shadeColor = pal::rose});
    // The first entry names its type, from which the list's element type is deduced; the others
    // can then be plain braces. Each holds x, y and radius.
    for (auto [x, y, r] : {std::array<double, 3>{cx - 20, h - 64, 11}, {cx + 18, h - 46, 14},
                          {cx - 6, h - 26, 8}, {cx + 10, h - 80, 7}})
        bubble(cr, x, y, r, pal::white);
    roundedRectPath(cr, cx - 16, 12, 32, 12, 6);
    paintShape(cr, {.fill = pal::purple, .width = line::small, .shade = 2});
    // The wand's ring above the cap.
    ellipsePath(cr, cx + 10, 8, 7, 6);
    setColor(cr, pal::outlineOf(pal::sun));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    highlight(cr, cx - 26, h - 78, 8, 16, 0.7);
}

void flowerBowl(Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    // Flowers of the three colours heaped in a bowl.
    const Rgb petals[] = {pal::water, pal::leaf, pal::pink, pal::water, pal::pink, pal::leaf};
    const double at[][3] = {{42, 44, 20}, {78, 32, 22}, {118, 42, 20}, {60, 54, 16}, {100, 56, 17}, {136, 58, 14}};
    // Colours and places are two parallel lists of six, so a flower more or less means changing
    // both and the loop's limit.
    for (int i = 0; i < 6; ++i) flower(cr, at[i][0], at[i][1], at[i][2], petals[i]);
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 56);
    // The control points lie 4 below the canvas, but such a curve only goes three quarters of the
    // way towards them, so the bowl itself stays inside. It is painted over the lower parts of the
    // flowers.
    cairo_curve_to(cr, 10, h + 4, w - 10, h + 4, w - 6, 56);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::amber, .width = line::small, .shade = 9});
    roundedRectPath(cr, 2, 50, w - 4, 14, 7);
    paintShape(cr, {.fill = pal::sun, .width = line::small, .shade = 3});
    for (int i = 0; i < 4; ++i) {
        ellipsePath(cr, 40 + i * 30, 80, 6, 6);
        setColor(cr, pal::white, 0.6);
        cairo_fill(cr);
    }
    highlight(cr, 34, 70, 12, 5, 0.6);
}

// --- toys (they start sailing left, so they face left) -------------------------------
void toyDuck(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Shift and negative scale together turn x into width - x. The duck is mirrored to face left,
    // and its middle, given 6 left of centre, ends up 6 right of it.
    cairo_translate(cr, c.width(), 0);
    cairo_scale(cr, -1, 1);
    duck(cr, c.width() / 2.0 - 6, c.height() / 2.0 + 18, 96);
    cairo_restore(cr);
}

void toyBall(Canvas& c) {
    cairo_t* cr = c.cr();
    double bx = c.width() / 2.0, by = c.height() / 2.0;
    // The smaller half decides the radius, so the ball stays round and whole on a canvas that is
    // not square.
    beachBall(cr, bx, by, std::min(bx, by) - 6, line::small);
}

void toyWhale(Canvas& c) {
    // Heights are mostly measured from the bottom edge, and only the tail's tip depends on the
    // width. A wider canvas stretches the tail and leaves the rest as it is.
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    Rgb body = pal::water;
    // A spout on top.
    for (int s : {-1, 1}) {
        petalPath(cr, 40, 32, 20, 9, s * 0.5);
        paintShape(cr, {.fill = pal::sky.lighter(0.4), .width = 3, .shade = 0});
    }
    // Body facing left, tail up at the right.
    cairo_new_path(cr);
    cairo_move_to(cr, 10, h - 44);
    cairo_curve_to(cr, 10, 34, 70, 28, 92, h - 56);
    cairo_curve_to(cr, 98, h - 64, 104, h - 78, 106, h - 86);
    cairo_curve_to(cr, 116, h - 88, w - 2, h - 80, w - 6, h - 72);
    cairo_curve_to(cr, w - 16, h - 68, w - 20, h - 62, 104, h - 50);
    cairo_curve_to(cr, 98, h - 22, 50, h - 12, 30, h - 16);
    cairo_curve_to(cr, 16, h - 20, 10, h - 30, 10, h - 44);
    cairo_close_path(cr);
    paintShape(cr, {.fill = body, .width = line::small, .shade = 9});
    cairo_save(cr);
    // The pale belly is laid on the finished body without a clip, so its curve has to be kept
    // inside the body's outline by its own numbers. Eye, mouth and cheek come after it.
    cairo_new_path(cr);
    cairo_move_to(cr, 14, h - 34);
    cairo_curve_to(cr, 36, h - 26, 70, h - 28, 96, h - 40);
    cairo_curve_to(cr, 84, h - 16, 40, h - 14, 14, h - 34);
    cairo_close_path(cr);
    setColor(cr, pal::cream);
    cairo_fill(cr);
    cairo_restore(cr);
    eye(cr, 34, h - 54, {.rx = 7, .ry = 8, .skin = body, .lookX = -0.4, .lookY = 0.1, .width = 3});
    cairo_new_path(cr);
    cairo_move_to(cr, 14, h - 40);
    cairo_curve_to(cr, 22, h - 34, 34, h - 34, 42, h - 38);
    setColor(cr, pal::characterLine);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipsePath(cr, 50, h - 44, 7, 4);
    setColor(cr, pal::pink, 0.8);
    cairo_fill(cr);
    highlight(cr, 40, h - 74, 14, 6, 0.6);
}

// Leaves 3 units free below the hand and 3 above it.
void hintHand(Canvas& c) { pointingHand(c.cr(), c.width() / 2.0, c.height() - 3, c.height() - 6); }

// --- particle sprites (tinted by their files) ------------------------------------
// White, so the files' colours tint it: clearer in the middle, a strong rim.
void particleBubble(Canvas& c) {
    // The sprite is drawn with fixed numbers around (32, 32), which do not follow kParticleSprite.
    cairo_t* cr = c.cr();
    // The gradient's inner circle is off centre, up and to the left, so the clear spot lies there.
    // Opacity climbs from 0.3 to 0.45 over most of the way and then quickly to 0.9 at the rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(26, 26, 2, 32, 32, 28);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.9);
    cairo_set_source(cr, g);
    cairo_arc(cr, 32, 32, 28, 0, 2 * kPi);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern; this gives up the one from its creation,
    // which would otherwise leak.
    cairo_pattern_destroy(g);
    setColor(cr, pal::white);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    highlight(cr, 22, 20, 9, 5, 1);
    glow(cr, 44, 44, 4, pal::white, 0.9);
}

void particleDrop(Canvas& c) {
    cairo_t* cr = c.cr();
    // A faint wide halo goes under the solid drop, so its edge fades out softly.
    glow(cr, 32, 36, 26, pal::white, 0.35);
    dropPath(cr, 32, 40, 13);
    setColor(cr, pal::white);
    cairo_fill(cr);
    highlight(cr, 28, 36, 4, 7, 0.3);
}

// Here the petal's colour is part of the image, which is why the table has one row for each of the
// three colours.
void particleFlower(Canvas& c, Rgb petal) {
    flower(c.cr(), 32, 32, 27, petal);
    highlight(c.cr(), 24, 22, 6, 3, 0.6);
}

}  // namespace

// Nothing is drawn here: the rows only hold the functions for later. For pieces placed by a frame,
// the row's size and the frame given to onScreen must be the same one, or the piece is cropped.
std::vector<ImageSpec> bathImages() {
    std::vector<ImageSpec> t = {
        {"Phase1_BG.png", kCanvasW, kCanvasH, background},
        {"PHASE1_SHELF.png", kShelf.w, kShelf.h, shelfBoard},
        {"SHELF_DUMMY.png", kMat.w, kMat.h, bathMat},
        {"TUB-1.png", kTub.w, kTub.h, tubBack},
        {"TUB-2.png", kTub.w, kTub.h, tubFrontImage},
        {"PHASE1_BODY.png", kBody.w, kBody.h, rhinoBody},
        {"SAD_FACE.png", kFace.w, kFace.h, [](Canvas& c) { rhinoFace(c, Mood::Sad); }},
        {"NORMAL_FACE.png", kFace.w, kFace.h, [](Canvas& c) { rhinoFace(c, Mood::Normal); }},
        {"SMILE_FACE.png", kFace.w, kFace.h, [](Canvas& c) { rhinoFace(c, Mood::Happy); }},
        {"NORMAL-MOUTH-CLOSE_FACE.png", kFace.w, kFace.h, [](Canvas& c) { rhinoFace(c, Mood::Closed); }},
        {"Rhinoeyeball.png", kEyeball, kEyeball, rhinoEyeball},
        {"DIRTY-MASK.png", kDirt.w, kDirt.h, dirtMask},
        {"soap_bubble.png", kLatherW, kLatherH, latherSprite},
        {"drops.png", kDropsW, kDropsH, shampooDrops},
        {"SHOWER.png", kShower.w, kShower.h, shower},
        {"tab-1.png", kTapHandle, kTapHandle, tapHandle},
        {"Soap.png", kSoapW, kSoapH, soap},
        {"shempoo_button.png", kShampooW, kShampooH, shampooBottle},
        {"Dryer.1.png", kDryerW, kDryerH, dryer},
        {"Comb.png", kCombW, kCombH, comb},
        {"Treemar.png", kTrimmerW, kTrimmerH, trimmer},
        {"Bubble-Bottel Butten.png", kBubbleBottleW, kBubbleBottleH, bubbleBottle},
        {"Bowl1.png", kBowlW, kBowlH, flowerBowl},
        {"TOYS1.png", kToyW, kToyH, toyDuck},
        {"TOYS2.png", kToyW, kToyH, toyBall},
        {"TOYS3.png", kToyW, kToyH, toyWhale},
        {"indication_hand.png", kHandW, kHandH, hintHand},
        {"particle_bubble.png", kParticleSprite, kParticleSprite, particleBubble},
        {"particle_drop.png", kParticleSprite, kParticleSprite, particleDrop},
        {"particle_flower_blue.png", kParticleSprite, kParticleSprite,
         [](Canvas& c) { particleFlower(c, pal::water); }},
        {"particle_flower_green.png", kParticleSprite, kParticleSprite,
         [](Canvas& c) { particleFlower(c, pal::leaf); }},
        {"particle_flower_pink.png", kParticleSprite, kParticleSprite,
         [](Canvas& c) { particleFlower(c, pal::pink); }},
    };
    // File numbers start at 1 and kLids at 0, hence n - 1, and kLidFrames must not exceed the
    // entries of kLids. The number is captured by value because the function runs after this loop
    // has ended.
    for (int n = 1; n <= kLidFrames; ++n)
        t.push_back({numbered("EYE%d.png", n), kEyeLids.w, kEyeLids.h,
                     [n](Canvas& c) { rhinoLids(c, kLids[n - 1]); }});
    for (int n = 1; n <= 2; ++n) t.push_back({numbered("Hair%d.png", n), kHairW, kHairH, [n](Canvas& c) { hairLock(c, n); }});
    for (int n = 1; n <= 2; ++n)
        t.push_back({numbered("elp_hair%d.png", n), kHairW, kHairH, [n](Canvas& c) { elephantHairLock(c, n); }});
    // Three frames here and for the stream below fit the phase step of 2.1 in their drawing
    // functions. Another count needs another step, or the loop will jump.
    for (int n = 1; n <= 3; ++n)
        t.push_back({numbered("water%d.png", n), kTubWater.w, kTubWater.h, [n](Canvas& c) { tubWater(c, n); }});
    for (int n = 1; n <= 3; ++n)
        t.push_back({numbered("water_anim%d.png", n), kTapStream.w, kTapStream.h,
                     [n](Canvas& c) { tapStream(c, n); }});
    // The count of five is tied to the division by 5 in tapSplash, which makes these frames
    // exactly one cycle.
    for (int n = 1; n <= 5; ++n)
        t.push_back({numbered("water_punching%d.png", n), kTapSplash.w, kTapSplash.h,
                     [n](Canvas& c) { tapSplash(c, n); }});
    return t;
}

}  // namespace assetgen
