/*
 * Draws wardrobe items as cairo vector art: fifteen numbered hats, glasses, stickers, shoes and
 * garments. The entry points at the end clamp the number, save the cairo state, run the drawer a
 * table gives for it (shoes use a style table and two switches) and restore the state. Drawers
 * paint back to front, so step order decides what covers what. They share the context's current
 * path: path helpers leave an outline in it and paint helpers use it up, so an outline needed
 * twice is copied or rebuilt. Hats and shoes rise from about y = 0 into negative y.
 */
#include "wardrobe_items.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen::wardrobe {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLine = line::small;

// The current path in the house style for a small object.
void shape(cairo_t* cr, Rgb fill, double shade = 6, double lw = kLine) {
    // Callers count on the path being used up here. The crown's balls and gems, for example, add
    // the next ellipse right after this call without clearing first, and a leftover outline would
    // be painted again with the new colour.
    paintShape(cr, {.fill = fill, .width = lw, .shade = shade});
}
void flat(cairo_t* cr, Rgb fill, double alpha = 1) {
    // cairo_fill empties the path, so whoever needs the same outline afterwards has to copy it
    // before this call or build it again. The colour stays set on the context until something
    // replaces it.
    setColor(cr, fill, alpha);
    cairo_fill(cr);
}
void stroke(cairo_t* cr, Rgb c, double w, double alpha = 1) {
    // cairo_stroke centres the line on the path, half of the width falling on each side, and then
    // empties the path. Colour and width stay on the context afterwards; the save and restore in
    // the public draw functions keep them from leaking out to the caller.
    setColor(cr, c, alpha);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

// The part of the disc (0, 0, ra) outside the disc (bx, by, rb), which
// must cut it in two points.
void crescentPath(cairo_t* cr, double ra, double bx, double by, double rb) {
    // The law of cosines gives the two crossing points: onA is their angle off the line between
    // the centres as seen from the origin, onB the same seen from (bx, by). For ra = 10, centre
    // (5, -3) and rb = 8, d is about 5.83, onA about 53 degrees and onB about 91. If the circles
    // do not cross, the acos argument leaves -1..1 and the path fills with NaN; with d = 0 the
    // division itself fails.
    double d = std::hypot(bx, by), toB = std::atan2(by, bx);
    double onA = std::acos((ra * ra - rb * rb + d * d) / (2 * d * ra));
    double onB = std::acos((rb * rb - ra * ra + d * d) / (2 * d * rb));
    cairo_new_path(cr);
    // The first arc takes the long way round the main disc, away from the other centre. The second
    // runs backwards along the cutting disc, starting exactly where the first one ended, and forms
    // the hollow inner edge. Swapping either the direction or the signs of onA and onB would join
    // the wrong crossing points.
    cairo_arc(cr, 0, 0, ra, toB + onA, toB - onA + 2 * kPi);
    cairo_arc_negative(cr, bx, by, rb, toB + kPi + onB, toB + kPi - onB);
    cairo_close_path(cr);
}

// Dark tones mixed from the palette for the few black-ish things.
constexpr Rgb kNight = Rgb::hex(0x3B2A3F).lighter(0.12);  // top hats, tuxedos
constexpr Rgb kNavy = pal::deepWater.darker(0.35);
constexpr Rgb kGold = pal::amber.mix(pal::sun, 0.4);
constexpr Rgb kDenim = pal::water.mix(pal::deepWater, 0.45);

// ============================================================================
// Hats
// ============================================================================

void brimEllipse(cairo_t* cr, double cy, double rx, double ry, Rgb fill) {
    // The hats that use this draw it before their crown, so that the crown hides the middle of the
    // ellipse and leaves a brim showing at the front and sides.
    ellipsePath(cr, 0, cy, rx, ry);
    shape(cr, fill, 4);
}

// The hat is centred on x = 0 with its base near y = 0 and its top at negative y, since y points
// down. The ribbon comes after the crown and is a little wider (47 against about 46), so it covers
// the crown's own outline at the sides.
void topHat(cairo_t* cr) {
    brimEllipse(cr, -6, 74, 13, kNight);
    cairo_new_path(cr);
    cairo_move_to(cr, -46, -10);
    cairo_curve_to(cr, -48, -60, -46, -110, -44, -124);
    cairo_curve_to(cr, -20, -132, 20, -132, 44, -124);
    cairo_curve_to(cr, 46, -110, 48, -60, 46, -10);
    cairo_curve_to(cr, 20, -4, -20, -4, -46, -10);
    cairo_close_path(cr);
    shape(cr, kNight, 8);
    cairo_new_path(cr);
    cairo_move_to(cr, -47, -40);
    cairo_curve_to(cr, -20, -34, 20, -34, 47, -40);
    cairo_line_to(cr, 47, -22);
    cairo_curve_to(cr, 20, -16, -20, -16, -47, -22);
    cairo_close_path(cr);
    shape(cr, pal::rose, 3);
    highlight(cr, -26, -96, 6, 22, 0.35);
}

void crown(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -58, 0);
    cairo_line_to(cr, -64, -72);
    cairo_line_to(cr, -32, -40);
    cairo_line_to(cr, 0, -92);
    cairo_line_to(cr, 32, -40);
    cairo_line_to(cr, 64, -72);
    cairo_line_to(cr, 58, 0);
    cairo_curve_to(cr, 20, 6, -20, 6, -58, 0);
    cairo_close_path(cr);
    shape(cr, kGold, 8);
    // The first entry spells out std::array so that the braced pairs after it take the same type.
    // Each ball sits 4 units above its spike: the spikes end at y = -72, -92 and -72, the balls
    // are centred at -76, -96 and -76. Moving a spike means moving its ball as well.
    for (auto [x, y] : {std::array<double, 2>{-64, -76}, {0, -96}, {64, -76}}) {
        ellipsePath(cr, x, y, 9, 9);
        shape(cr, kGold.lighter(0.3), 2);
    }
    const Rgb gems[] = {pal::red, pal::water, pal::grass};
    for (int i = 0; i < 3; ++i) {
        // i runs over x = -30, 0 and 30. The middle gem gets radii 11 by 13 and its neighbours 8
        // by 9; the highlight sits 2 left and 4 above the gem's centre.
        ellipsePath(cr, -30 + 30 * i, -18, i == 1 ? 11 : 8, i == 1 ? 13 : 9);
        shape(cr, gems[i], 3);
        highlight(cr, -32 + 30 * i, -22, 3, 4, 0.7);
    }
}

void cowboyHat(cairo_t* cr) {
    Rgb hat = pal::wood;
    // The brim curls up at both sides.
    cairo_new_path(cr);
    // The outline runs from the left tip along the lower edge to the right tip and back along the
    // upper edge. The tips are at y = -30 while the middle lies between -12 and 6, which is what
    // makes the brim turn up. The crown follows and hides the brim's middle, then the band hides
    // the lower part of the crown.
    cairo_move_to(cr, -84, -30);
    cairo_curve_to(cr, -70, -6, -40, 6, 0, 6);
    cairo_curve_to(cr, 40, 6, 70, -6, 84, -30);
    cairo_curve_to(cr, 70, -14, 40, -12, 0, -12);
    cairo_curve_to(cr, -40, -12, -70, -14, -84, -30);
    cairo_close_path(cr);
    shape(cr, hat, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, -44, -8);
    cairo_curve_to(cr, -50, -60, -40, -96, -16, -92);
    cairo_curve_to(cr, -6, -84, 6, -84, 16, -92);
    cairo_curve_to(cr, 40, -96, 50, -60, 44, -8);
    cairo_curve_to(cr, 20, -4, -20, -4, -44, -8);
    cairo_close_path(cr);
    shape(cr, hat, 9);
    cairo_new_path(cr);
    cairo_move_to(cr, -46, -30);
    cairo_curve_to(cr, -20, -24, 20, -24, 46, -30);
    cairo_line_to(cr, 45, -16);
    cairo_curve_to(cr, 20, -10, -20, -10, -45, -16);
    cairo_close_path(cr);
    shape(cr, pal::darkWood, 3);
    star(cr, 0, -22, 11, pal::sun, 0, 3);
}

void baseballCap(cairo_t* cr) {
    // The visor to the right, then the dome over it.
    cairo_new_path(cr);
    cairo_move_to(cr, 20, -10);
    cairo_curve_to(cr, 60, -20, 96, -12, 100, 0);
    cairo_curve_to(cr, 90, 10, 50, 8, 20, 4);
    cairo_close_path(cr);
    shape(cr, pal::red.darker(0.12), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, -60, 0);
    cairo_curve_to(cr, -62, -60, -30, -84, 0, -84);
    cairo_curve_to(cr, 30, -84, 62, -60, 60, 0);
    cairo_curve_to(cr, 20, 6, -20, 6, -60, 0);
    cairo_close_path(cr);
    shape(cr, pal::red, 9);
    // Both seams are collected in one path and stroked once. At half opacity two separate strokes
    // would show a darker spot where the seams meet under the button at the top.
    setColor(cr, pal::outlineOf(pal::red), 0.5);
    cairo_set_line_width(cr, 2.5);
    for (double x : {-22.0, 22.0}) {
        cairo_move_to(cr, 0, -82);
        cairo_curve_to(cr, x * 1.2, -70, x * 1.6, -30, x * 1.7, 0);
    }
    cairo_stroke(cr);
    ellipsePath(cr, 0, -84, 8, 5);
    shape(cr, pal::red.lighter(0.2), 2);
    ellipsePath(cr, 0, -40, 22, 20);
    shape(cr, pal::white, 3);
    star(cr, 0, -40, 13, pal::sun, 0, 3);
}

void partyCone(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -46, 0);
    cairo_line_to(cr, -4, -118);
    cairo_curve_to(cr, -2, -122, 2, -122, 4, -118);
    cairo_line_to(cr, 46, 0);
    cairo_curve_to(cr, 20, 6, -20, 6, -46, 0);
    cairo_close_path(cr);
    // The outline is needed three times: for the fill, for the clip and for the final line.
    // Because painting empties the path, a copy is taken first; it belongs to this function and is
    // freed once the last stroke is done.
    cairo_path_t* cone = cairo_copy_path(cr);
    shape(cr, pal::sky, 8);
    // Stripes inside the cone.
    cairo_save(cr);
    cairo_append_path(cr, cone);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        // For i = 0, y is -18: the stripe spans -6 to -20 at the left and -28 to -42 at the right.
        // That makes it 14 thick and rising by 22, and with a step of 28 the gaps are as wide as
        // the stripes. The ends reach x = -60 and 60, past the cone, and rely on the clip to trim
        // them.
        double y = -18 - 28 * i;
        cairo_move_to(cr, -60, y + 12);
        cairo_line_to(cr, 60, y - 10);
        cairo_line_to(cr, 60, y - 24);
        cairo_line_to(cr, -60, y - 2);
        cairo_close_path(cr);
    }
    flat(cr, pal::sun);
    cairo_restore(cr);
    // The restore drops the clip, so the outline can be drawn at its full width. It is drawn again
    // because the stripes have covered the inner half of the first one.
    cairo_append_path(cr, cone);
    stroke(cr, pal::outlineOf(pal::sky), kLine);
    cairo_path_destroy(cone);
    // Zigzag trim and a pompom.
    cairo_new_path(cr);
    cairo_move_to(cr, -50, 2);
    // Eleven points from x = -50 to 50: the even ones lie at y = 4 and the odd ones at -10, which
    // gives five teeth pointing up. The curve that follows closes the trim underneath and hides
    // the cone's lower edge.
    for (int i = 0; i <= 10; ++i) cairo_line_to(cr, -50 + 10 * i, i % 2 ? -10 : 4);
    cairo_curve_to(cr, 20, 10, -20, 10, -50, 2);
    cairo_close_path(cr);
    shape(cr, pal::rose, 2);
    for (double a = 0; a < 2 * kPi; a += kPi / 4) {
        petalPath(cr, 0, -124, 20, 12, a);
        flat(cr, pal::pink);
    }
    ellipsePath(cr, 0, -124, 14, 14);
    shape(cr, pal::pink, 3);
}

void beanie(cairo_t* cr) {
    Rgb knit = pal::water;
    // The pompom is drawn before the dome. It reaches from y = -110 to -70 and the dome's top is
    // at -86, so the dome covers its lower part and the ball seems to be sewn on behind.
    ellipsePath(cr, 0, -90, 20, 20);
    shape(cr, pal::white, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, -56, -10);
    cairo_curve_to(cr, -60, -70, -30, -86, 0, -86);
    cairo_curve_to(cr, 30, -86, 60, -70, 56, -10);
    cairo_close_path(cr);
    shape(cr, knit, 8);
    // Knitted ribs of the fold.
    roundedRectPath(cr, -62, -24, 124, 30, 12);
    shape(cr, knit.darker(0.1), 3);
    setColor(cr, pal::outlineOf(knit), 0.5);
    cairo_set_line_width(cr, 3);
    for (double x = -48; x <= 48; x += 12) {
        cairo_move_to(cr, x, -18);
        cairo_line_to(cr, x, 0);
    }
    cairo_stroke(cr);
    // A white zigzag round the dome.
    cairo_new_path(cr);
    cairo_move_to(cr, -54, -44);
    // Twelve steps of 9 carry the line from x = -54 to 54, alternating between y = -52 and -44. An
    // even number of steps makes both ends finish at the same height.
    for (int i = 1; i <= 12; ++i) cairo_line_to(cr, -54 + 9 * i, i % 2 ? -52 : -44);
    stroke(cr, pal::white, 4);
}

void sunHat(cairo_t* cr) {
    Rgb straw = pal::sun.lighter(0.35).mix(pal::wood, 0.15);
    cairo_new_path(cr);
    cairo_move_to(cr, -90, -4);
    cairo_curve_to(cr, -80, -26, 80, -26, 90, -4);
    cairo_curve_to(cr, 80, 14, -80, 14, -90, -4);
    cairo_close_path(cr);
    shape(cr, straw, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, -48, -10);
    cairo_curve_to(cr, -50, -56, -26, -68, 0, -68);
    cairo_curve_to(cr, 26, -68, 50, -56, 48, -10);
    cairo_curve_to(cr, 20, -4, -20, -4, -48, -10);
    cairo_close_path(cr);
    shape(cr, straw, 7);
    cairo_new_path(cr);
    cairo_move_to(cr, -49, -26);
    cairo_curve_to(cr, -20, -20, 20, -20, 49, -26);
    cairo_line_to(cr, 49, -12);
    cairo_curve_to(cr, 20, -6, -20, -6, -49, -12);
    cairo_close_path(cr);
    shape(cr, pal::pink, 3);
    flower(cr, 34, -20, 17, pal::rose);
}

void chefHat(cairo_t* cr) {
    // The puffs are one cloth: the outline of all of them first, the white
    // over it, so only the outer rim shows.
    auto puffs = [&] {
        cairo_new_path(cr);
        for (auto [x, y, r] : {std::array<double, 3>{-34, -68, 32}, {34, -68, 32}, {0, -90, 38}}) {
            // Without a new sub-path, cairo_arc would join the end of the previous circle to the
            // start of this one with a straight line, and that line would show in the stroke.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
        }
        roundedRectPath(cr, -42, -70, 84, 50, 8);
    };
    puffs();
    // The line is twice the usual width because the white fill that follows covers its inner half,
    // leaving kLine visible outside. The fill also hides the arcs where the puffs overlap. puffs()
    // is called again since the stroke has emptied the path.
    stroke(cr, pal::outlineOf(pal::mist), 2 * kLine);
    puffs();
    flat(cr, pal::white);
    for (auto [x, y, r] : {std::array<double, 3>{-34, -60, 20}, {34, -60, 20}, {-6, -80, 24}}) {
        ellipsePath(cr, x + 8, y + 8, r, r * 0.8);
        flat(cr, pal::mist, 0.8);
    }
    roundedRectPath(cr, -48, -30, 96, 32, 8);
    shape(cr, pal::mist, 4);
    setColor(cr, pal::stone, 0.8);
    cairo_set_line_width(cr, 3);
    for (double x : {-24.0, 0.0, 24.0}) {
        cairo_move_to(cr, x, -64);
        cairo_line_to(cr, x * 0.9, -34);
    }
    cairo_stroke(cr);
}

void pirateHat(cairo_t* cr) {
    Rgb hat = kNight.lighter(0.1);
    cairo_new_path(cr);
    cairo_move_to(cr, -88, -24);
    cairo_curve_to(cr, -60, -10, -30, 4, 0, 4);
    cairo_curve_to(cr, 30, 4, 60, -10, 88, -24);
    cairo_curve_to(cr, 76, -60, 40, -92, 0, -96);
    cairo_curve_to(cr, -40, -92, -76, -60, -88, -24);
    cairo_close_path(cr);
    shape(cr, hat, 9);
    cairo_new_path(cr);
    // The gold trim follows the hat's lower edge a few units further in. It is left open, so the
    // stroke draws just this edge and no line across the hat.
    cairo_move_to(cr, -84, -26);
    cairo_curve_to(cr, -56, -14, -28, -4, 0, -4);
    cairo_curve_to(cr, 28, -4, 56, -14, 84, -26);
    stroke(cr, kGold, 5);
    // A friendly skull.
    ellipsePath(cr, 0, -52, 17, 15);
    shape(cr, pal::white, 3);
    roundedRectPath(cr, -9, -44, 18, 12, 4);
    shape(cr, pal::white, 0);
    for (double x : {-6.5, 6.5}) {
        ellipsePath(cr, x, -54, 4.5, 5);
        flat(cr, kNight);
    }
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, -26 * s, -26);
        cairo_line_to(cr, 26 * s, -76);
    }
    stroke(cr, pal::white, 5);
}

void wizardHat(cairo_t* cr) {
    Rgb hat = pal::purple.darker(0.15);
    brimEllipse(cr, -6, 82, 15, hat);
    cairo_new_path(cr);
    cairo_move_to(cr, -50, -10);
    cairo_curve_to(cr, -36, -60, -20, -100, 10, -128);
    cairo_curve_to(cr, 22, -138, 40, -132, 48, -118);
    cairo_curve_to(cr, 34, -120, 20, -110, 16, -96);
    cairo_curve_to(cr, 26, -60, 40, -36, 50, -10);
    cairo_curve_to(cr, 20, -2, -20, -2, -50, -10);
    cairo_close_path(cr);
    shape(cr, hat, 8);
    star(cr, -12, -46, 11, pal::sun, 0.2, 3);
    star(cr, 18, -76, 8, pal::sun, -0.3, 3);
    // A little moon.
    cairo_save(cr);
    // crescentPath builds its shape around the origin, so the context is moved to the place where
    // the moon belongs. The restore puts the origin back afterwards.
    cairo_translate(cr, 20, -32);
    crescentPath(cr, 10, 5, -3, 8);
    flat(cr, pal::cream);
    cairo_restore(cr);
}

void flowerCrown(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -64, -6);
    cairo_curve_to(cr, -40, -28, 40, -28, 64, -6);
    stroke(cr, pal::grass.darker(0.1), 9);
    for (int i = 0; i < 6; ++i) {
        // Leaves sit at the half steps (i + 0.5) / 6 and the seven flowers below at i / 6, so a
        // leaf peeks out between two neighbouring flowers. The term t * (1 - t) is 0 at the ends
        // and 0.25 in the middle: there the leaf curve rises by 15, from -8 to -23, close to the
        // band's own arch.
        double t = (i + 0.5) / 6.0;
        double x = -60 + 120 * t, y = -8 - 60 * t * (1 - t);
        petalPath(cr, x + 4, y + 2, 20, 11, 1.9 + 0.3 * i);
        shape(cr, pal::leaf, 2, 2.5);
    }
    const Rgb petals[] = {pal::pink, pal::sun, pal::purple, pal::white, pal::coral, pal::pink, pal::sky};
    for (int i = 0; i < 7; ++i) {
        double t = i / 6.0;
        // The same kind of parabola as for the leaves, but higher: the middle flower (i = 3) gets
        // y = -6 - 18 = -24 and is then lifted by 8 more. The petals array needs as many entries
        // as this loop has steps.
        double x = -64 + 128 * t, y = -6 - 72 * t * (1 - t);
        flower(cr, x, y - 8, i % 2 ? 16 : 19, petals[i]);
    }
}

void bowlerHat(cairo_t* cr) {
    Rgb hat = pal::grass.darker(0.2);
    brimEllipse(cr, -4, 70, 12, hat);
    cairo_new_path(cr);
    cairo_move_to(cr, -50, -8);
    cairo_curve_to(cr, -54, -70, -28, -88, 0, -88);
    cairo_curve_to(cr, 28, -88, 54, -70, 50, -8);
    cairo_curve_to(cr, 20, -2, -20, -2, -50, -8);
    cairo_close_path(cr);
    shape(cr, hat, 9);
    cairo_new_path(cr);
    cairo_move_to(cr, -51, -28);
    cairo_curve_to(cr, -20, -22, 20, -22, 51, -28);
    cairo_line_to(cr, 50, -14);
    cairo_curve_to(cr, 20, -8, -20, -8, -50, -14);
    cairo_close_path(cr);
    shape(cr, pal::sun, 3);
    highlight(cr, -22, -66, 10, 14, 0.4);
}

void santaHat(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -54, -10);
    cairo_curve_to(cr, -50, -80, -10, -110, 40, -110);
    cairo_curve_to(cr, 70, -108, 80, -90, 84, -70);
    cairo_curve_to(cr, 64, -80, 40, -78, 30, -60);
    cairo_curve_to(cr, 40, -40, 50, -20, 54, -10);
    cairo_close_path(cr);
    shape(cr, pal::red, 9);
    // The tip of the hat ends at (84, -70) and this ball is centred just below it, hiding the
    // point. The fur band comes last for the same reason: it covers the raw lower edge of the red
    // cloth.
    ellipsePath(cr, 84, -66, 18, 18);
    shape(cr, pal::white, 4);
    roundedRectPath(cr, -64, -30, 128, 34, 17);
    shape(cr, pal::white, 5);
}

void propellerCap(cairo_t* cr) {
    const Rgb slices[] = {pal::red, pal::sun, pal::leaf, pal::sky};
    cairo_new_path(cr);
    cairo_move_to(cr, -58, 0);
    cairo_curve_to(cr, -60, -62, -30, -80, 0, -80);
    cairo_curve_to(cr, 30, -80, 60, -62, 58, 0);
    cairo_curve_to(cr, 20, 6, -20, 6, -58, 0);
    cairo_close_path(cr);
    // The copy leaves the current path in place, so the clip below can still use the dome
    // directly. Four slices of 30 fill x = -60 to 60 and are cut to the dome. The outline is drawn
    // from the copy after the restore, when the slices can no longer cover it.
    cairo_path_t* dome = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, -60 + 30 * i, -90, 30, 100);
        flat(cr, slices[i]);
    }
    cairo_restore(cr);
    cairo_append_path(cr, dome);
    stroke(cr, pal::ink.lighter(0.2), kLine);
    cairo_path_destroy(dome);
    // The stalk and the propeller.
    cairo_rectangle(cr, -3, -100, 6, 22);
    shape(cr, pal::stone, 0);
    for (double s : {-1.0, 1.0}) {
        ellipsePath(cr, s * 26, -102, 26, 8);
        shape(cr, s < 0 ? pal::coral : pal::purple, 2);
    }
    ellipsePath(cr, 0, -102, 7, 7);
    shape(cr, pal::sun, 2);
}

void bunnyEars(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        // The origin moves to the foot of the ear before the rotation, so the ear tilts about its
        // foot and not about its middle. The sign of s mirrors the tilt and both ears lean
        // outwards. The hair band is drawn later and covers the feet.
        cairo_translate(cr, s * 26, -24);
        cairo_rotate(cr, s * 0.18);
        ellipsePath(cr, 0, -52, 20, 56);
        shape(cr, pal::white, 6);
        ellipsePath(cr, 0, -50, 10, 42);
        flat(cr, pal::pink);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -62, -2);
    cairo_curve_to(cr, -40, -34, 40, -34, 62, -2);
    // A band with an outline is made from two strokes of the same curve: 14 wide in the dark
    // colour, then 8 wide in rose, which leaves 3 units of dark on each side. The curve is entered
    // twice because the first stroke empties the path. Other narrow parts further down use the
    // same pattern.
    stroke(cr, pal::ink, 14);
    cairo_move_to(cr, -62, -2);
    cairo_curve_to(cr, -40, -34, 40, -34, 62, -2);
    stroke(cr, pal::rose, 8);
    // A bow on the band.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 40, -18);
        // Each half of the bow is a single curve that starts and ends at the knot (40, -18), with
        // the two control points pulling it out to one side into a loop.
        cairo_curve_to(cr, 40 + s * 22, -34, 40 + s * 24, -2, 40, -18);
        shape(cr, pal::sun, 2, 3);
    }
}

using Drawer = void (*)(cairo_t*);
// The position in this table is the item number minus one, so reordering the entries changes which
// hat a number stands for. The size matches the range of clampItem; with fewer entries the rest
// would be null pointers, and calling one would crash.
constexpr Drawer kHats[15] = {topHat, crown, cowboyHat, baseballCap, partyCone, beanie, sunHat, chefHat,
                              pirateHat, wizardHat, flowerCrown, bowlerHat, santaHat, propellerCap, bunnyEars};

// ============================================================================
// Glasses
// ============================================================================

struct Lens {
    // half is the distance from the middle of the nose to the centre of a lens, and r is the size
    // of the lens. The glasses drawers work around the origin between the lenses and derive their
    // shapes from these two values, while line widths stay fixed.
    double half, r;
};

// The bridge between the lenses, a bar over the nose.
void bridge(cairo_t* cr, const Lens& l, Rgb c, double w, double dyInRadii = -0.15) {
    // The height is given in lens radii, negative meaning above the lens centres. The bar starts
    // 0.8 r from each lens centre, inside the lens, so frames drawn later cover its ends. With
    // half = 40 and r = 30 it runs from x = -16 to 16 and arches up by about 8. The dark stroke is
    // 3 wider, giving a rim of 1.5 on each side.
    double dy = dyInRadii * l.r;
    cairo_new_path(cr);
    cairo_move_to(cr, -l.half + l.r * 0.8, dy);
    cairo_curve_to(cr, -l.r * 0.3, dy - l.r * 0.35, l.r * 0.3, dy - l.r * 0.35, l.half - l.r * 0.8, dy);
    stroke(cr, pal::outlineOf(c), w + 3);
    cairo_move_to(cr, -l.half + l.r * 0.8, dy);
    cairo_curve_to(cr, -l.r * 0.3, dy - l.r * 0.35, l.r * 0.3, dy - l.r * 0.35, l.half - l.r * 0.8, dy);
    stroke(cr, c, w);
}

// The arms going out to the sides (towards the ears).
void temples(cairo_t* cr, const Lens& l, Rgb c, double w, double reach = 22) {
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // The arm starts at 0.9 r from the lens centre, still under the frame, and ends reach
        // units beyond the lens. It has to be drawn before the lenses, otherwise its inner end
        // would lie on top of the rim.
        cairo_move_to(cr, s * (l.half + l.r * 0.9), -l.r * 0.3);
        cairo_line_to(cr, s * (l.half + l.r + reach), -l.r * 0.45);
        stroke(cr, pal::outlineOf(c), w + 3);
        cairo_move_to(cr, s * (l.half + l.r * 0.9), -l.r * 0.3);
        cairo_line_to(cr, s * (l.half + l.r + reach), -l.r * 0.45);
        stroke(cr, c, w);
    }
}

// A lens: the tinted glass and its glare, inside the current path.
void glass(cairo_t* cr, Rgb tint, double alpha, double cx, double r) {
    // The caller must have the lens outline in the current path. It is filled with the tint, then
    // used as a clip for the slanted glare, whose place and size follow cx and r. With alpha 0
    // just the glare is added, which is how the gradient lenses use it. The path is empty
    // afterwards, so callers build it again before drawing a rim.
    cairo_path_t* p = cairo_copy_path(cr);
    setColor(cr, tint, alpha);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_append_path(cr, p);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.7, -r * 0.2);
    cairo_line_to(cr, cx - r * 0.2, -r * 0.8);
    cairo_line_to(cr, cx + r * 0.05, -r * 0.6);
    cairo_line_to(cr, cx - r * 0.5, 0.05 * r);
    cairo_close_path(cr);
    flat(cr, pal::white, 0.45);
    cairo_restore(cr);
    cairo_path_destroy(p);
}

// A frame round the current path: a dark rim, then the colour.
void rim(cairo_t* cr, Rgb c, double w) {
    // Needs the outline in the current path and leaves it empty. The copy is there for the second
    // stroke: the first is 3 wider and shows as a dark edge of 1.5 on both sides of the coloured
    // frame.
    cairo_path_t* p = cairo_copy_path(cr);
    stroke(cr, pal::outlineOf(c), w + 3);
    cairo_append_path(cr, p);
    stroke(cr, c, w);
    cairo_path_destroy(p);
}

using LensPath = void (*)(cairo_t*, double cx, double r);
// The lens outlines sit around (cx, 0), scaled by r, and these functions do not clear the current
// path themselves. Callers therefore start with cairo_new_path or right after something has
// emptied the path, and masquerade makes use of it to add two eye holes to its mask.
void roundLens(cairo_t* cr, double cx, double r) { ellipsePath(cr, cx, 0, r, r); }
void heartLens(cairo_t* cr, double cx, double r) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, r * 0.95);
    cairo_curve_to(cr, cx - r * 1.3, r * 0.1, cx - r * 1.1, -r * 1.05, cx, -r * 0.45);
    cairo_curve_to(cr, cx + r * 1.1, -r * 1.05, cx + r * 1.3, r * 0.1, cx, r * 0.95);
    cairo_close_path(cr);
}
void starLens(cairo_t* cr, double cx, double r) { starPath(cr, cx, r * 0.08, r * 1.2, 0.55); }
void ovalLens(cairo_t* cr, double cx, double r) { ellipsePath(cr, cx, 0, r * 1.1, r * 0.8); }
void dropLens(cairo_t* cr, double cx, double r) {
    // s is the side the lens lies on, taken from the sign of cx. Multiplying the x offsets by it
    // mirrors the shape, so the fuller side points away from the nose. For cx = 40 and r = 30 the
    // inner corner is at 11.5, for cx = -40 it is at -11.5.
    double s = cx < 0 ? -1 : 1;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s * r * 0.95, -r * 0.7);
    cairo_curve_to(cr, cx - s * r * 0.2, -r * 0.85, cx + s * r * 0.8, -r * 0.85, cx + s * r * 1.0, -r * 0.55);
    cairo_curve_to(cr, cx + s * r * 1.15, r * 0.1, cx + s * r * 0.5, r * 1.0, cx, r * 0.95);
    cairo_curve_to(cr, cx - s * r * 0.8, r * 0.9, cx - s * r * 1.15, r * 0.1, cx - s * r * 0.95, -r * 0.7);
    cairo_close_path(cr);
}
void catLens(cairo_t* cr, double cx, double r) {
    // The same mirroring as in dropLens. Here the outer corner is pulled out to 1.35 r and up to
    // 1.05 r, beyond the nominal lens size, which forms the flick of the frame.
    double s = cx < 0 ? -1 : 1;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s * r * 0.9, -r * 0.5);
    cairo_curve_to(cr, cx - s * r * 0.2, -r * 0.8, cx + s * r * 0.6, -r * 0.9, cx + s * r * 1.35, -r * 1.05);
    cairo_curve_to(cr, cx + s * r * 1.1, -r * 0.5, cx + s * r * 1.0, r * 0.8, cx, r * 0.85);
    cairo_curve_to(cr, cx - s * r * 0.8, r * 0.8, cx - s * r * 1.05, r * 0.1, cx - s * r * 0.9, -r * 0.5);
    cairo_close_path(cr);
}
void squareLens(cairo_t* cr, double cx, double r) { roundedRectPath(cr, cx - r * 1.05, -r * 0.8, r * 2.1, r * 1.6, r * 0.3); }

void framedPair(cairo_t* cr, const Lens& l, LensPath path, Rgb frame, double width, Rgb tint, double alpha,
                double bridgeW = 5) {
    // Arms and bridge come first so that the lens frames cover their ends. For each side the
    // outline is then built twice, since glass uses up the first one and rim needs it again. Keep
    // this order when adding a new pair: a rim drawn before the glass would be partly tinted by
    // it.
    temples(cr, l, frame, bridgeW);
    bridge(cr, l, frame, bridgeW);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        path(cr, s * l.half, l.r);
        glass(cr, tint, alpha, s * l.half, l.r);
        path(cr, s * l.half, l.r);
        rim(cr, frame, width);
    }
}

void roundGlasses(cairo_t* cr, const Lens& l) { framedPair(cr, l, roundLens, pal::ink.lighter(0.15), 4, pal::sky, 0.25, 4); }
void heartGlasses(cairo_t* cr, const Lens& l) { framedPair(cr, l, heartLens, pal::rose, 6, pal::rose.darker(0.3), 0.8); }
void starGlasses(cairo_t* cr, const Lens& l) { framedPair(cr, l, starLens, pal::sun, 6, pal::amber.darker(0.25), 0.75); }

void swimGoggles(cairo_t* cr, const Lens& l) {
    // The strap runs out to both sides.
    cairo_new_path(cr);
    // The strap passes behind both lenses in one piece and is hidden by the solid lens cups that
    // follow, so it must stay first. Its ends go 30 units past the outer edges of the lenses.
    cairo_move_to(cr, -l.half - l.r - 30, -l.r * 0.1);
    cairo_line_to(cr, l.half + l.r + 30, -l.r * 0.1);
    stroke(cr, pal::deepWater, 12);
    cairo_move_to(cr, -l.half - l.r - 30, -l.r * 0.1);
    cairo_line_to(cr, l.half + l.r + 30, -l.r * 0.1);
    stroke(cr, pal::water, 7);
    bridge(cr, l, pal::water, 5, 0);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // The cup is a solid oval of 1.05 r, and the glass a smaller one of 0.82 r on top. Because
        // the glass is partly transparent, the cup's blue shines through it, and the ring between
        // the two sizes reads as the frame.
        ovalLens(cr, s * l.half, l.r * 1.05);
        shape(cr, pal::water, 4);
        cairo_new_path(cr);
        ovalLens(cr, s * l.half, l.r * 0.82);
        glass(cr, pal::sky.lighter(0.3), 0.55, s * l.half, l.r * 0.8);
        ovalLens(cr, s * l.half, l.r * 0.82);
        stroke(cr, pal::outlineOf(pal::water), 3);
    }
}

void aviators(cairo_t* cr, const Lens& l) {
    temples(cr, l, kGold, 3.5);
    // Two bars at different heights, 0.55 r and 0.15 r above the lens centres, make the double
    // bridge of this style.
    bridge(cr, l, kGold, 3.5, -0.55);
    bridge(cr, l, kGold, 3, -0.15);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        dropLens(cr, s * l.half, l.r);
        // One copy of the outline serves the clip of the glare and the gold rim after the gradient
        // fill has emptied the path. The gradient runs from the top to the bottom of the lens,
        // dark and nearly opaque first, lighter below. The glass call has alpha 0 and adds no tint
        // of its own.
        cairo_path_t* p = cairo_copy_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -l.r, 0, l.r);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.18, 0.14, 0.24, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.45, 0.38, 0.55, 0.85);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_append_path(cr, p);
        glass(cr, pal::white, 0, s * l.half, l.r);
        cairo_append_path(cr, p);
        rim(cr, kGold, 3.5);
        cairo_path_destroy(p);
    }
}

void catEyeGlasses(cairo_t* cr, const Lens& l) { framedPair(cr, l, catLens, pal::purple, 7, pal::pink, 0.3); }
void nerdGlasses(cairo_t* cr, const Lens& l) {
    framedPair(cr, l, squareLens, kNight, 9, pal::sky, 0.2, 7);
    // Tape mends the bridge.
    roundedRectPath(cr, -9, -l.r * 0.45, 18, l.r * 0.6, 3);
    shape(cr, pal::white, 0, 2.5);
}

void skiGoggles(cairo_t* cr, const Lens& l) {
    double w = l.half + l.r * 1.15, h = l.r * 1.0;
    cairo_new_path(cr);
    cairo_move_to(cr, -w - 26, -h * 0.1);
    cairo_line_to(cr, w + 26, -h * 0.1);
    stroke(cr, pal::ink.lighter(0.1), 14);
    cairo_move_to(cr, -w - 26, -h * 0.1);
    cairo_line_to(cr, w + 26, -h * 0.1);
    stroke(cr, pal::purple, 8);
    auto visor = [&](double grow) {
        // grow pushes the outline outwards by that many units: 7 gives the white frame, 0 the
        // glass inside it, both from the same curves. The lower edge drops to h on both sides but
        // to just 0.55 h in the middle, which leaves room for the nose.
        cairo_new_path(cr);
        cairo_move_to(cr, -w - grow, -h - grow);
        cairo_curve_to(cr, -w * 0.3, -h * 1.15 - grow, w * 0.3, -h * 1.15 - grow, w + grow, -h - grow);
        cairo_curve_to(cr, w * 1.08 + grow, 0, w + grow, h * 0.8 + grow, w * 0.7, h + grow);
        cairo_curve_to(cr, w * 0.3, h + grow, w * 0.15, h * 0.55 + grow, 0, h * 0.55 + grow);
        cairo_curve_to(cr, -w * 0.15, h * 0.55 + grow, -w * 0.3, h + grow, -w * 0.7, h + grow);
        cairo_curve_to(cr, -w - grow, h * 0.8 + grow, -w * 1.08 - grow, 0, -w - grow, -h - grow);
        cairo_close_path(cr);
    };
    visor(7);
    shape(cr, pal::white, 4);
    visor(0);
    cairo_pattern_t* g = cairo_pattern_create_linear(-w, -h, w, h);
    cairo_pattern_add_color_stop_rgba(g, 0, pal::sun.r, pal::sun.g, pal::sun.b, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.5, pal::coral.r, pal::coral.g, pal::coral.b, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, pal::rose.r, pal::rose.g, pal::rose.b, 0.9);
    cairo_set_source(cr, g);
    // The fill keeps the path because glass needs it as a clip for the glare. After that the path
    // is gone, so the visor is built once more for its outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    glass(cr, pal::white, 0, -l.half * 0.6, l.r * 1.3);
    visor(0);
    stroke(cr, pal::outlineOf(pal::coral), 3);
}

void flowerGlasses(cairo_t* cr, const Lens& l) {
    bridge(cr, l, pal::leaf, 5);
    temples(cr, l, pal::leaf, 5);
    for (double s : {-1.0, 1.0}) {
        double cx = s * l.half;
        for (int i = 0; i < 8; ++i) {
            // Eight dots, 45 degrees apart, on a circle of 1.05 r. With a radius of 0.36 r they
            // reach inside the lens, and the lens drawn afterwards covers those inner parts so
            // that they look like petals around it.
            double a = i * kPi / 4 + 0.2;
            ellipsePath(cr, cx + std::cos(a) * l.r * 1.05, std::sin(a) * l.r * 1.05, l.r * 0.36, l.r * 0.36);
            shape(cr, i % 2 ? pal::pink : pal::sun, 2, 3);
        }
        cairo_new_path(cr);
        roundLens(cr, cx, l.r * 0.92);
        glass(cr, pal::pink, 0.35, cx, l.r);
        roundLens(cr, cx, l.r * 0.92);
        rim(cr, pal::rose, 4);
    }
}

void glasses3d(cairo_t* cr, const Lens& l) {
    double w = l.half + l.r * 1.2, h = l.r * 0.95;
    temples(cr, l, pal::white, 5, 20);
    roundedRectPath(cr, -w, -h, 2 * w, 2 * h, 10);
    // With the even-odd rule a point inside the card and inside one opening is counted twice and
    // stays unpainted, so the face shows through the openings. The card leaves a margin of 0.25 r
    // around them. The openings must not overlap each other, as the overlap would count as solid
    // again; that holds while half is more than 0.95 r.
    for (double s : {-1.0, 1.0}) roundedRectPath(cr, s * l.half - l.r * 0.95, -l.r * 0.7, l.r * 1.9, l.r * 1.4, 6);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shape(cr, pal::white, 3);
    // The fill rule is part of the cairo state and would go on applying to later fills. Outlines
    // made of overlapping pieces need the winding rule, otherwise their overlaps turn into holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (double s : {-1.0, 1.0}) {
        roundedRectPath(cr, s * l.half - l.r * 0.95, -l.r * 0.7, l.r * 1.9, l.r * 1.4, 6);
        glass(cr, s < 0 ? pal::red : pal::water.lighter(0.2), 0.8, s * l.half, l.r);
    }
}

void masquerade(cairo_t* cr, const Lens& l) {
    double w = l.half + l.r * 1.3, h = l.r * 1.05;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -h * 0.55);
    cairo_curve_to(cr, -w * 0.4, -h * 1.3, -w * 0.9, -h * 1.2, -w * 1.05, -h * 0.9);
    cairo_curve_to(cr, -w * 1.05, h * 0.2, -w * 0.75, h * 1.05, -w * 0.4, h * 0.9);
    cairo_curve_to(cr, -w * 0.2, h * 0.8, -w * 0.1, h * 0.35, 0, h * 0.35);
    cairo_curve_to(cr, w * 0.1, h * 0.35, w * 0.2, h * 0.8, w * 0.4, h * 0.9);
    cairo_curve_to(cr, w * 0.75, h * 1.05, w * 1.05, h * 0.2, w * 1.05, -h * 0.9);
    cairo_curve_to(cr, w * 0.9, -h * 1.2, w * 0.4, -h * 1.3, 0, -h * 0.55);
    cairo_close_path(cr);
    // The eye openings join the mask's outline in one path and become holes under the even-odd
    // rule, as in glasses3d. They are built again below for the gold rims, because painting the
    // mask has used up the path.
    for (double s : {-1.0, 1.0}) catLens(cr, s * l.half, l.r * 0.78);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shape(cr, pal::purple.darker(0.1), 5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        catLens(cr, s * l.half, l.r * 0.78);
        rim(cr, kGold, 3);
        for (int i = 0; i < 3; ++i) {
            // Three gold beads climb outwards from the upper edge: x moves 8 units to the side and
            // y goes up by 4 with each bead, mirrored by s.
            double x = s * (w * 0.55 + 8 * i), y = -h * 1.05 - 4 * i;
            ellipsePath(cr, x, y, 3, 3);
            flat(cr, kGold);
        }
    }
    // A feather at the side.
    petalPath(cr, w * 0.9, -h * 0.8, l.r * 1.6, l.r * 0.5, 0.5);
    shape(cr, pal::pink, 3, 3);
}

void rainbowGlasses(cairo_t* cr, const Lens& l) {
    const Rgb bands[] = {pal::red, pal::amber, pal::sun, pal::leaf, pal::water, pal::purple};
    temples(cr, l, pal::purple, 5);
    bridge(cr, l, pal::red, 5);
    for (double s : {-1.0, 1.0}) {
        double cx = s * l.half;
        for (int i = 0; i < 6; ++i) {
            // Full discs from the largest to the smallest: radii 1.25 r, 1.20 r and so on down to
            // 1.00 r. Each covers all but the outer 0.05 r of the one before, which leaves rings
            // without gaps between them. Drawn in the opposite order, just the red disc would
            // remain visible.
            ellipsePath(cr, cx, 0, l.r * (1.25 - 0.05 * i), l.r * (1.25 - 0.05 * i));
            flat(cr, bands[i]);
        }
        ellipsePath(cr, cx, 0, l.r * 1.27, l.r * 1.27);
        stroke(cr, pal::outlineOf(pal::purple), 3);
        cairo_new_path(cr);
        roundLens(cr, cx, l.r * 0.93);
        // White goes under the lens first, as the pale tint is mostly transparent and the purple
        // disc would otherwise show through. The path is kept for glass, which takes it over.
        setColor(cr, pal::white);
        cairo_fill_preserve(cr);
        glass(cr, pal::sky, 0.3, cx, l.r);
        roundLens(cr, cx, l.r * 0.93);
        stroke(cr, pal::outlineOf(pal::purple), 3);
    }
}

void shutterShades(cairo_t* cr, const Lens& l) {
    Rgb c = pal::grass;
    temples(cr, l, c, 5);
    bridge(cr, l, c, 6);
    for (double s : {-1.0, 1.0}) {
        double cx = s * l.half;
        cairo_new_path(cr);
        squareLens(cr, cx, l.r);
        rim(cr, c, 6);
        for (int i = 0; i < 4; ++i) {
            // Four slats at -0.55 r, -0.18 r, 0.19 r and 0.56 r, all inside the square frame,
            // which reaches 0.8 r up and down. There is no glass in between, so whatever is behind
            // stays visible. The slats are gathered in one path and stroked together.
            double y = -l.r * 0.55 + i * l.r * 0.37;
            cairo_move_to(cr, cx - l.r, y);
            cairo_line_to(cr, cx + l.r, y);
        }
        stroke(cr, c, 4.5);
    }
}

void divingMask(cairo_t* cr, const Lens& l) {
    double w = l.half + l.r * 1.05, h = l.r * 0.95;
    cairo_new_path(cr);
    cairo_move_to(cr, -w - 28, -h * 0.2);
    cairo_line_to(cr, w + 28, -h * 0.2);
    stroke(cr, kNight, 12);
    // The rubber body is the window's rectangle grown by 8 units on every side. It has to come
    // after the strap, whose middle it hides, and before the window that is painted on top of it.
    roundedRectPath(cr, -w - 8, -h - 8, 2 * w + 16, 2 * h + 16, h * 0.9);
    shape(cr, kNight.lighter(0.2), 4);
    roundedRectPath(cr, -w, -h, 2 * w, 2 * h, h * 0.8);
    setColor(cr, pal::sky.mix(pal::leaf, 0.3), 0.5);
    cairo_fill_preserve(cr);
    glass(cr, pal::white, 0, -l.half, l.r * 1.2);
    roundedRectPath(cr, -w, -h, 2 * w, 2 * h, h * 0.8);
    stroke(cr, pal::sun, 3.5);
}

void ladybugGlasses(cairo_t* cr, const Lens& l) {
    Rgb c = pal::red;
    temples(cr, l, kNight, 4);
    bridge(cr, l, kNight, 5);
    for (double s : {-1.0, 1.0}) {
        double cx = s * l.half;
        ellipsePath(cr, cx, 0, l.r * 1.25, l.r * 1.25);
        shape(cr, c, 3);
        for (int i = 0; i < 5; ++i) {
            // Five spots, 72 degrees apart, starting near the top. They lie at 1.08 r, in the
            // middle of the red ring between the lens (0.9 r) and the wing's edge (1.25 r). The
            // turn of 0.3 changes sign with s, so the two sides mirror each other.
            double a = -kPi / 2 + i * 2 * kPi / 5 + 0.3 * s;
            ellipsePath(cr, cx + std::cos(a) * l.r * 1.08, std::sin(a) * l.r * 1.08, 3.2, 3.2);
            flat(cr, kNight);
        }
        cairo_new_path(cr);
        roundLens(cr, cx, l.r * 0.9);
        setColor(cr, pal::white);
        cairo_fill_preserve(cr);
        glass(cr, pal::pink, 0.2, cx, l.r);
        roundLens(cr, cx, l.r * 0.9);
        stroke(cr, kNight, 3);
        // Antennae.
        cairo_move_to(cr, cx - s * l.r * 0.3, -l.r * 1.2);
        cairo_curve_to(cr, cx - s * l.r * 0.3, -l.r * 1.6, cx + s * l.r * 0.1, -l.r * 1.75, cx + s * l.r * 0.3,
                       -l.r * 1.75);
        stroke(cr, kNight, 3);
        ellipsePath(cr, cx + s * l.r * 0.3, -l.r * 1.75, 4, 4);
        flat(cr, kNight);
    }
}

using GlassesDrawer = void (*)(cairo_t*, const Lens&);
// As with the hats, the index is the item number minus one and the order is therefore part of the
// interface. The entries must stay at fifteen to match clampItem.
constexpr GlassesDrawer kGoggles[15] = {roundGlasses,  heartGlasses,  starGlasses,   swimGoggles, aviators,
                                        catEyeGlasses, nerdGlasses,   skiGoggles,    flowerGlasses, glasses3d,
                                        masquerade,    rainbowGlasses, shutterShades, divingMask, ladybugGlasses};

// ============================================================================
// Clip-art stickers
// ============================================================================

// Fills the current path as a die-cut sticker: a white border round it, then
// the shape in the house style.
void sticker(cairo_t* cr, Rgb fill, double border) {
    // A stroke lies half inside its path, so widths are doubled: with border = 6 the grey stroke
    // is 15 wide and the white one 12, leaving 6 of white and a grey edge of 1.5 outside. The
    // inner halves are hidden by the fill, which must come last. Shapes made of several
    // overlapping pieces get one common border this way.
    cairo_path_t* p = cairo_copy_path(cr);
    setColor(cr, pal::outlineOf(pal::stone));
    cairo_set_line_width(cr, 2 * border + 3);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::white);
    cairo_set_line_width(cr, 2 * border);
    cairo_stroke(cr);
    cairo_append_path(cr, p);
    shape(cr, fill, 4, 3);
    cairo_path_destroy(p);
}

void heartPath(cairo_t* cr, double r) {
    // Unlike heartLens this clears the path first, so it cannot be used to add a heart to a larger
    // outline.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, r * 0.85);
    cairo_curve_to(cr, -r * 1.25, 0, -r * 0.95, -r * 1.05, 0, -r * 0.42);
    cairo_curve_to(cr, r * 0.95, -r * 1.05, r * 1.25, 0, 0, r * 0.85);
    cairo_close_path(cr);
}

void clipHeart(cairo_t* cr, double r, double b) {
    heartPath(cr, r * 0.9);
    sticker(cr, pal::red, b);
    highlight(cr, -r * 0.4, -r * 0.35, r * 0.16, r * 0.1, 0.7);
}

void clipSun(cairo_t* cr, double r, double b) {
    cairo_new_path(cr);
    for (int i = 0; i < 24; ++i) {
        // 24 points, 15 degrees apart, alternate between 0.95 r (even i) and 0.66 r (odd i), which
        // gives twelve rays. The face disc of 0.5 r lies inside the inner points.
        double a = i * kPi / 12, rr = i % 2 ? r * 0.66 : r * 0.95;
        if (i == 0)
            cairo_move_to(cr, std::cos(a) * rr, std::sin(a) * rr);
        else
            cairo_line_to(cr, std::cos(a) * rr, std::sin(a) * rr);
    }
    cairo_close_path(cr);
    sticker(cr, pal::amber, b);
    ellipsePath(cr, 0, 0, r * 0.5, r * 0.5);
    shape(cr, pal::sun, 4, 2.5);
    for (double x : {-0.18, 0.18}) {
        ellipsePath(cr, x * r, -r * 0.08, r * 0.05, r * 0.07);
        flat(cr, pal::ink);
    }
    // With y pointing down, the angles from 0.3 to pi - 0.3 pass through the bottom of the circle,
    // so the arc is a smile. The fill of the eyes has emptied the path, and no line leads from
    // them to the mouth.
    cairo_arc(cr, 0, r * 0.05, r * 0.2, 0.3, kPi - 0.3);
    stroke(cr, pal::ink, 2.5);
}

void clipFlower(cairo_t* cr, double r, double b) {
    cairo_new_path(cr);
    // The six petals are one path, so sticker draws its white border around the whole flower.
    // Called once per petal, it would paint borders across the neighbours.
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3;
        ellipsePath(cr, std::cos(a) * r * 0.5, std::sin(a) * r * 0.5, r * 0.38, r * 0.38);
    }
    sticker(cr, pal::pink, b);
    ellipsePath(cr, 0, 0, r * 0.34, r * 0.34);
    shape(cr, pal::sun, 3, 2.5);
}

void clipRainbow(cairo_t* cr, double r, double b) {
    const Rgb bands[] = {pal::red, pal::amber, pal::sun, pal::leaf, pal::water};
    cairo_new_path(cr);
    // The angles pi to 2 pi go over the top, because y points down. The path returns along the
    // inner radius of 0.3 r, in the opposite direction, to close the arch.
    cairo_arc(cr, 0, r * 0.35, r * 0.95, kPi, 2 * kPi);
    cairo_arc_negative(cr, 0, r * 0.35, r * 0.3, 2 * kPi, kPi);
    cairo_close_path(cr);
    sticker(cr, pal::red, b);
    for (int i = 1; i < 5; ++i) {
        // The sticker has already painted the whole arch red, so the loop starts at the second
        // colour. The outer radius shrinks by 0.13 r per band (0.82 r, 0.69 r, 0.56 r, 0.43 r)
        // while the inner one stays at 0.3 r. Each band overpaints the rest of the arch and leaves
        // a strip of 0.13 r of the one before.
        double ro = r * (0.95 - 0.13 * i);
        cairo_new_path(cr);
        cairo_arc(cr, 0, r * 0.35, ro, kPi, 2 * kPi);
        cairo_arc_negative(cr, 0, r * 0.35, r * 0.3, 2 * kPi, kPi);
        cairo_close_path(cr);
        flat(cr, bands[i]);
    }
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cloudPath(cr, s * r * 0.62, r * 0.52, r * 0.62);
        shape(cr, pal::white, 3, 2.5);
    }
}

void clipMoon(cairo_t* cr, double r, double b) {
    // The distances are fractions of r, so whether the circles cross does not depend on the size:
    // the centres are about 0.47 r apart, between the difference (0.21 r) and the sum (1.49 r) of
    // the radii.
    crescentPath(cr, r * 0.85, r * 0.4, -r * 0.25, r * 0.64);
    sticker(cr, pal::sun, b);
    star(cr, r * 0.45, r * 0.35, r * 0.24, pal::cream, 0.2, 2.5);
}

void clipBolt(cairo_t* cr, double r, double b) {
    cairo_new_path(cr);
    cairo_move_to(cr, r * 0.2, -r * 0.95);
    cairo_line_to(cr, -r * 0.55, r * 0.12);
    cairo_line_to(cr, -r * 0.02, r * 0.12);
    cairo_line_to(cr, -r * 0.25, r * 0.95);
    cairo_line_to(cr, r * 0.6, -r * 0.22);
    cairo_line_to(cr, r * 0.05, -r * 0.22);
    cairo_close_path(cr);
    sticker(cr, pal::amber, b);
}

void clipButterfly(cairo_t* cr, double r, double b) {
    cairo_new_path(cr);
    for (double s : {-1.0, 1.0}) {
        ellipsePath(cr, s * r * 0.48, -r * 0.3, r * 0.46, r * 0.42);
        ellipsePath(cr, s * r * 0.4, r * 0.38, r * 0.32, r * 0.3);
    }
    sticker(cr, pal::purple, b);
    for (double s : {-1.0, 1.0}) {
        ellipsePath(cr, s * r * 0.5, -r * 0.32, r * 0.18, r * 0.16);
        flat(cr, pal::pink);
        ellipsePath(cr, s * r * 0.4, r * 0.38, r * 0.12, r * 0.11);
        flat(cr, pal::sun);
    }
    roundedRectPath(cr, -r * 0.09, -r * 0.6, r * 0.18, r * 1.2, r * 0.09);
    shape(cr, kNight, 0, 2);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, 0, -r * 0.55);
        cairo_curve_to(cr, s * r * 0.1, -r * 0.8, s * r * 0.25, -r * 0.9, s * r * 0.3, -r * 0.92);
    }
    stroke(cr, kNight, 2.5);
}

void clipAnchor(cairo_t* cr, double r, double b) {
    cairo_new_path(cr);
    ellipsePath(cr, 0, -r * 0.66, r * 0.2, r * 0.2);
    cairo_new_sub_path(cr);
    // The small circle runs backwards. Under the winding rule it cancels the larger circle around
    // it and leaves the hole of the ring, provided ellipsePath runs forwards.
    cairo_arc_negative(cr, 0, -r * 0.66, r * 0.08, 2 * kPi, 0);
    roundedRectPath(cr, -r * 0.1, -r * 0.5, r * 0.2, r * 1.3, r * 0.08);
    roundedRectPath(cr, -r * 0.42, -r * 0.34, r * 0.84, r * 0.18, r * 0.09);
    cairo_new_sub_path(cr);
    // The hook is an arc of 0.7 r through the bottom and back along one of 0.5 r. The slightly
    // different end angles, 0.15 and 0.2, put both ends at about the same height (0.105 r and
    // 0.099 r below the centre), so the tips are cut off nearly level.
    cairo_arc(cr, 0, r * 0.2, r * 0.7, 0.15, kPi - 0.15);
    cairo_arc_negative(cr, 0, r * 0.2, r * 0.5, kPi - 0.2, 0.2);
    cairo_close_path(cr);
    sticker(cr, pal::water, b);
}

void clipPaw(cairo_t* cr, double r, double b) {
    cairo_new_path(cr);
    ellipsePath(cr, 0, r * 0.3, r * 0.42, r * 0.36);
    ellipsePath(cr, -r * 0.56, -r * 0.18, r * 0.17, r * 0.2);
    ellipsePath(cr, -r * 0.2, -r * 0.55, r * 0.18, r * 0.22);
    ellipsePath(cr, r * 0.2, -r * 0.55, r * 0.18, r * 0.22);
    ellipsePath(cr, r * 0.56, -r * 0.18, r * 0.17, r * 0.2);
    sticker(cr, pal::wood, b);
}

void clipNote(cairo_t* cr, double r, double b) {
    cairo_new_path(cr);
    ellipsePath(cr, -r * 0.45, r * 0.55, r * 0.3, r * 0.24);
    ellipsePath(cr, r * 0.45, r * 0.4, r * 0.3, r * 0.24);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -r * 0.25, r * 0.5);
    cairo_line_to(cr, -r * 0.25, -r * 0.6);
    cairo_line_to(cr, r * 0.68, -r * 0.85);
    cairo_line_to(cr, r * 0.68, r * 0.35);
    cairo_line_to(cr, r * 0.52, r * 0.35);
    cairo_line_to(cr, r * 0.52, -r * 0.5);
    cairo_line_to(cr, -r * 0.09, -r * 0.34);
    cairo_line_to(cr, -r * 0.09, r * 0.5);
    cairo_close_path(cr);
    sticker(cr, pal::purple, b);
}

void clipApple(cairo_t* cr, double r, double b) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -r * 0.5);
    cairo_curve_to(cr, -r * 0.5, -r * 0.9, -r * 1.05, -r * 0.45, -r * 0.8, r * 0.3);
    cairo_curve_to(cr, -r * 0.6, r * 0.95, -r * 0.2, r * 0.95, 0, r * 0.78);
    cairo_curve_to(cr, r * 0.2, r * 0.95, r * 0.6, r * 0.95, r * 0.8, r * 0.3);
    cairo_curve_to(cr, r * 1.05, -r * 0.45, r * 0.5, -r * 0.9, 0, -r * 0.5);
    cairo_close_path(cr);
    sticker(cr, pal::red, b);
    petalPath(cr, r * 0.05, -r * 0.55, r * 0.5, r * 0.3, 0.9);
    shape(cr, pal::leaf, 2, 2.5);
    highlight(cr, -r * 0.42, -r * 0.15, r * 0.12, r * 0.2, 0.6);
}

void clipSmiley(cairo_t* cr, double r, double b) {
    ellipsePath(cr, 0, 0, r * 0.85, r * 0.85);
    sticker(cr, pal::sun, b);
    for (double x : {-0.3, 0.3}) {
        ellipsePath(cr, x * r, -r * 0.2, r * 0.09, r * 0.14);
        flat(cr, pal::ink);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 0, r * 0.05, r * 0.45, 0.35, kPi - 0.35);
    stroke(cr, pal::ink, 3.5);
    for (double x : {-0.55, 0.55}) {
        ellipsePath(cr, x * r, r * 0.18, r * 0.13, r * 0.08);
        flat(cr, pal::coral, 0.6);
    }
}

void clipCloud(cairo_t* cr, double r, double b) {
    cairo_new_path(cr);
    cloudPath(cr, 0, r * 0.15, r * 1.7);
    // Cloud and drops form one path and share the sticker's border and colour. The middle drop
    // hangs 0.1 r lower than the others; the comparison with 0 is exact because x comes straight
    // from the list.
    for (double x : {-0.45, 0.0, 0.45}) dropPath(cr, x * r, r * 0.62 + (x == 0 ? r * 0.1 : 0), r * 0.13);
    sticker(cr, pal::sky, b);
}

void clipFish(cairo_t* cr, double r, double b) {
    cairo_new_path(cr);
    cairo_move_to(cr, r * 0.85, 0);
    cairo_curve_to(cr, r * 0.6, -r * 0.6, -r * 0.2, -r * 0.6, -r * 0.45, 0);
    cairo_line_to(cr, -r * 0.9, -r * 0.45);
    cairo_curve_to(cr, -r * 0.8, -r * 0.1, -r * 0.8, r * 0.1, -r * 0.9, r * 0.45);
    cairo_line_to(cr, -r * 0.45, 0);
    cairo_curve_to(cr, -r * 0.2, r * 0.6, r * 0.6, r * 0.6, r * 0.85, 0);
    cairo_close_path(cr);
    sticker(cr, pal::coral, b);
    ellipsePath(cr, r * 0.42, -r * 0.1, r * 0.1, r * 0.1);
    flat(cr, pal::ink);
    cairo_move_to(cr, r * 0.05, -r * 0.3);
    cairo_curve_to(cr, -r * 0.05, -r * 0.1, -r * 0.05, r * 0.1, r * 0.05, r * 0.3);
    stroke(cr, pal::outlineOf(pal::coral), 2.5);
}

void clipStar(cairo_t* cr, double r, double b) {
    cairo_new_path(cr);
    starPath(cr, 0, r * 0.08, r * 0.95, 0.5);
    sticker(cr, pal::sun, b);
    highlight(cr, -r * 0.2, -r * 0.25, r * 0.12, r * 0.2, 0.6);
}

using ClipDrawer = void (*)(cairo_t*, double, double);
// The index is the item number minus one, as in the other tables. These drawers also receive the
// border width and expect a radius that already leaves room for it.
constexpr ClipDrawer kClipArts[15] = {clipHeart, clipSun,   clipFlower, clipRainbow, clipMoon,
                                      clipBolt,  clipButterfly, clipAnchor, clipPaw, clipNote,
                                      clipApple, clipSmiley, clipCloud, clipFish,  clipStar};

// ============================================================================
// Shoes
// ============================================================================

enum class ShoeKind { Low, Boot, Flat, Skate, Blade, Fin, Clown, Slipper };

// What sole and trim colour depends on the kind: trim paints the wheels of a skate, the laces of a
// bladed boot and the ribs of a fin, and a fin's blade takes the sole colour. Check the branch in
// drawShoeStyled before changing a row.
struct ShoeStyle {
    ShoeKind kind;
    Rgb upper, sole, trim;
    double height;  // of the upper, in widths
};

// The row is the shoe number minus one. drawShoeStyled also switches on the number for details
// such as toe caps and eyes, so moving a row means changing those case labels too. Rows 6, 11, 12
// and 13 have kinds that are drawn completely in the first switch and have no label in the second.
const ShoeStyle kShoeStyles[15] = {
    {ShoeKind::Low, pal::red, pal::white, pal::white, 0.62},              // sneakers
    {ShoeKind::Boot, pal::sun, pal::amber.darker(0.1), pal::amber, 1.0},  // rain boots
    {ShoeKind::Flat, pal::pink, pal::rose, pal::rose, 0.6},               // ballet shoes
    {ShoeKind::Boot, pal::wood, pal::darkWood, pal::sun, 0.98},           // cowboy boots
    {ShoeKind::Low, pal::water, pal::white, pal::white, 0.8},             // high-tops
    {ShoeKind::Skate, pal::white, pal::coral, pal::sky, 0.8},             // roller skates
    {ShoeKind::Slipper, pal::pink.lighter(0.3), pal::rose, pal::white, 0.62},  // bunny slippers
    {ShoeKind::Low, pal::grass, kNight, pal::white, 0.62},                // football boots
    {ShoeKind::Boot, pal::purple, pal::purple.darker(0.3), pal::white, 0.9},  // snow boots
    {ShoeKind::Flat, kGold, kGold.darker(0.2), pal::red, 0.6},            // party shoes
    {ShoeKind::Fin, pal::water, pal::deepWater, pal::sky, 0.62},          // flippers
    {ShoeKind::Blade, pal::white, pal::stone, pal::sky, 0.9},             // ice skates
    {ShoeKind::Clown, pal::red, pal::sun, pal::sun, 0.62},                // clown shoes
    {ShoeKind::Boot, pal::leaf, pal::grass, pal::white, 0.85},            // frog wellies
    {ShoeKind::Low, pal::sky.mix(pal::leaf, 0.5), pal::cream, pal::white, 0.62},  // dotted slip-ons
};

// The upper of a shoe seen from the front, `w` wide and `h` tall above a
// sole `soleH` thick, on the current path. A boot's shaft rises straight.
void upperPath(cairo_t* cr, double w, double h, double soleH, bool shaft) {
    // The shoe stands on y = 0, the sole fills the lowest soleH and the upper rises by h from
    // there. With w = 100 a shaft narrows from 50 on either side at the sole to 36 at a height of
    // 50, then runs almost straight to the top. A shaft therefore needs h well above w / 2, or its
    // sides would fold back.
    double top = -soleH - h;
    cairo_new_path(cr);
    if (shaft) {
        double sw = w * 0.36;
        cairo_move_to(cr, -w / 2, -soleH);
        cairo_curve_to(cr, -w / 2, -soleH - w * 0.4, -sw * 1.1, -soleH - w * 0.45, -sw, -soleH - w * 0.5);
        cairo_line_to(cr, -sw * 1.08, top + 4);
        cairo_curve_to(cr, -sw * 0.5, top - 2, sw * 0.5, top - 2, sw * 1.08, top + 4);
        cairo_line_to(cr, sw, -soleH - w * 0.5);
        cairo_curve_to(cr, sw * 1.1, -soleH - w * 0.45, w / 2, -soleH - w * 0.4, w / 2, -soleH);
        cairo_close_path(cr);
    } else {
        cairo_move_to(cr, -w / 2, -soleH);
        cairo_curve_to(cr, -w / 2, top + h * 0.25, -w * 0.3, top, 0, top);
        cairo_curve_to(cr, w * 0.3, top, w / 2, top + h * 0.25, w / 2, -soleH);
        cairo_close_path(cr);
    }
}

void sole(cairo_t* cr, double w, double soleH, Rgb c, double grow = 0) {
    // The sole sticks out 3 units beyond the upper on each side, plus grow, and fills the space
    // from -soleH to 0, just where upperPath begins.
    roundedRectPath(cr, -w / 2 - 3 - grow, -soleH, w + 6 + 2 * grow, soleH, soleH * 0.5);
    shape(cr, c, 2, 3);
}

void laces(cairo_t* cr, double w, double y0, double y1, Rgb c) {
    cairo_new_path(cr);
    // Crosses are laid from the lower end y0 up towards y1, which must be the smaller number. Each
    // is 4 high and the step is 9: from -40 to -70 there are four, at -40, -49, -58 and -67. If y0
    // is not below y1 on the page, the path stays empty and nothing is drawn.
    for (double y = y0; y > y1; y -= 9) {
        cairo_move_to(cr, -w * 0.14, y);
        cairo_line_to(cr, w * 0.14, y - 4);
        cairo_move_to(cr, w * 0.14, y);
        cairo_line_to(cr, -w * 0.14, y - 4);
    }
    stroke(cr, c, 2.5);
}

void drawShoeStyled(cairo_t* cr, int n, double w, int side) {
    // n must already lie in 1 to 15, since it indexes the table directly; drawShoe takes care of
    // that.
    const ShoeStyle& s = kShoeStyles[n - 1];
    double h = s.height * w;
    double soleH = w * 0.12;
    switch (s.kind) {
        case ShoeKind::Skate: {
            // A boot on a plate with two wheels.
            double wheelR = w * 0.1;
            for (double x : {-0.3, 0.3}) {
                ellipsePath(cr, x * w, -wheelR, wheelR, wheelR);
                shape(cr, s.trim, 3, 3);
                ellipsePath(cr, x * w, -wheelR, wheelR * 0.35, wheelR * 0.35);
                flat(cr, pal::white);
            }
            cairo_save(cr);
            // The boot is lifted by 1.2 wheel radii, that is 0.12 w, and its upper is shortened by
            // the same amount so the skate keeps its total height. shoeLift returns the same 0.12
            // w and has to change together with this line.
            cairo_translate(cr, 0, -wheelR * 1.2);
            sole(cr, w * 0.96, soleH * 0.8, s.sole);
            upperPath(cr, w, h - wheelR * 1.2, soleH * 0.8, true);
            shape(cr, s.upper, 6);
            laces(cr, w, -soleH - w * 0.45, -h + wheelR * 2, pal::coral);
            cairo_restore(cr);
            return;
        }
        case ShoeKind::Blade: {
            cairo_new_path(cr);
            cairo_move_to(cr, -w * 0.5, -2);
            cairo_line_to(cr, w * 0.45, -2);
            cairo_curve_to(cr, w * 0.55, -2, w * 0.58, -w * 0.08, w * 0.5, -w * 0.1);
            cairo_line_to(cr, -w * 0.45, -w * 0.1);
            cairo_close_path(cr);
            shape(cr, pal::mist, 2, 3);
            for (double x : {-0.25, 0.25}) {
                // The two posts reach from -0.18 w to -0.08 w and so overlap both the top of the
                // blade at -0.1 w and the boot's sole, which is lifted to -0.14 w. The lift
                // matches the value in shoeLift, and the upper is again shortened by it.
                cairo_rectangle(cr, x * w - 4, -w * 0.18, 8, w * 0.1);
                shape(cr, pal::stone, 0, 2.5);
            }
            cairo_save(cr);
            cairo_translate(cr, 0, -w * 0.14);
            sole(cr, w * 0.96, soleH * 0.7, s.sole);
            upperPath(cr, w, h - w * 0.14, soleH * 0.7, true);
            shape(cr, s.upper, 6);
            laces(cr, w, -soleH - w * 0.45, -h + w * 0.25, s.trim);
            cairo_restore(cr);
            return;
        }
        case ShoeKind::Fin: {
            // The flipper spreads out below and to the side.
            double sx = side;
            cairo_new_path(cr);
            // The blade of the fin goes down to 0.05 w below y = 0, the line other soles stand on.
            // The foot is drawn after it and covers the ends of the ribs.
            cairo_move_to(cr, -w * 0.45, -soleH);
            cairo_curve_to(cr, -w * 0.6 + sx * w * 0.1, 0, -w * 0.65, w * 0.02, -w * 0.62, w * 0.05);
            cairo_line_to(cr, w * 0.62, w * 0.05);
            cairo_curve_to(cr, w * 0.65, w * 0.02, w * 0.6, 0, w * 0.45, -soleH);
            cairo_close_path(cr);
            shape(cr, s.sole, 3);
            setColor(cr, s.trim, 0.8);
            cairo_set_line_width(cr, 3);
            for (double x : {-0.3, 0.0, 0.3}) {
                cairo_move_to(cr, x * w * 0.6, -soleH);
                cairo_line_to(cr, x * w, w * 0.03);
            }
            cairo_stroke(cr);
            upperPath(cr, w, h, soleH, false);
            shape(cr, s.upper, 6);
            ellipsePath(cr, 0, -soleH - h * 0.45, w * 0.2, h * 0.2);
            flat(cr, pal::white, 0.4);
            return;
        }
        case ShoeKind::Clown: {
            // This shoe is 12 percent wider than the width asked for, so a pair placed by w comes
            // closer together than other shoes.
            double cw = w * 1.12;
            sole(cr, cw, soleH, s.sole);
            upperPath(cr, cw, h, soleH, false);
            shape(cr, s.upper, 7);
            highlight(cr, -cw * 0.2, -soleH - h * 0.62, cw * 0.12, h * 0.12, 0.6);
            // A big bow on top.
            for (double dx : {-1.0, 1.0}) {
                cairo_new_path(cr);
                cairo_move_to(cr, 0, -soleH - h * 0.85);
                cairo_curve_to(cr, dx * w * 0.3, -soleH - h * 1.15, dx * w * 0.32, -soleH - h * 0.55, 0,
                               -soleH - h * 0.85);
                shape(cr, pal::sky, 2, 3);
            }
            ellipsePath(cr, 0, -soleH - h * 0.85, 5, 5);
            shape(cr, pal::sky, 0, 3);
            return;
        }
        // The remaining kinds (Low, Boot, Flat and Slipper) share the plain sole and upper below
        // and get their details from the second switch.
        default: break;
    }
    bool shaft = s.kind == ShoeKind::Boot;
    sole(cr, w, soleH, s.sole);
    upperPath(cr, w, h, soleH, shaft);
    // Taken before shape uses up the path, for the cases that clip a decoration to the upper. It
    // is freed at the end of the function, so the cases below must leave with break; a return
    // would leak it.
    cairo_path_t* upper = cairo_copy_path(cr);
    shape(cr, s.upper, shaft ? 7 : 6);
    double top = -soleH - h;
    switch (n) {
        case 1:  // sneakers: a white toe cap and laces
        case 8:  // football boots: studs under a dark sole
        case 5: {
            cairo_save(cr);
            cairo_append_path(cr, upper);
            cairo_clip(cr);
            cairo_new_path(cr);
            // The toe cap is an ellipse centred on the top line of the sole. The clip keeps the
            // part that lies on the upper and cuts off the half that would cover the sole.
            ellipsePath(cr, 0, -soleH, w * 0.42, h * 0.32);
            flat(cr, s.trim);
            cairo_restore(cr);
            laces(cr, w, -soleH - h * 0.4, top + 6, n == 8 ? pal::white : pal::ink);
            // The star moves to one side by 0.25 w times side, so the two shoes of a pair can
            // mirror each other.
            if (n == 5) star(cr, side * w * 0.25, -soleH - h * 0.6, w * 0.12, pal::white, 0, 2.5);
            if (n == 8)
                for (double x : {-0.3, 0.0, 0.3}) {
                    roundedRectPath(cr, x * w - 4, -2, 8, 6, 2);
                    shape(cr, pal::stone, 0, 2);
                }
            break;
        }
        case 2:  // rain boots: a shine and a band
            highlight(cr, -w * 0.15, top + h * 0.35, w * 0.06, h * 0.2, 0.6);
            cairo_rectangle(cr, -w * 0.4, top + 4, w * 0.8, 10);
            flat(cr, s.trim);
            break;
        case 3:  // ballet shoes: a bow and straps
        case 10:  // party shoes
            for (double dx : {-1.0, 1.0}) {
                cairo_new_path(cr);
                cairo_move_to(cr, 0, -soleH - h * 0.62);
                cairo_curve_to(cr, dx * w * 0.22, -soleH - h * 0.95, dx * w * 0.24, -soleH - h * 0.3, 0,
                               -soleH - h * 0.62);
                shape(cr, s.trim, 2, 3);
            }
            ellipsePath(cr, 0, -soleH - h * 0.62, 4.5, 4.5);
            shape(cr, s.trim, 0, 2.5);
            if (n == 10) {
                sparkle(cr, -w * 0.28, -soleH - h * 0.3, 6);
                sparkle(cr, w * 0.3, -soleH - h * 0.45, 5);
            }
            break;
        case 4:  // cowboy boots: a star and stitching
            star(cr, 0, top + h * 0.35, w * 0.14, s.trim, 0, 2.5);
            cairo_move_to(cr, -w * 0.3, top + 8);
            cairo_line_to(cr, w * 0.3, top + 8);
            stroke(cr, pal::darkWood, 3);
            break;
        case 7: {  // bunny slippers: ears and a face
            for (double dx : {-1.0, 1.0}) {
                cairo_save(cr);
                cairo_translate(cr, dx * w * 0.18, top + 6);
                cairo_rotate(cr, dx * 0.35);
                ellipsePath(cr, 0, -h * 0.28, w * 0.09, h * 0.32);
                shape(cr, pal::white, 3, 3);
                ellipsePath(cr, 0, -h * 0.26, w * 0.045, h * 0.22);
                flat(cr, pal::pink);
                cairo_restore(cr);
            }
            // The upper is drawn a second time over the ears to hide their lower ends, which start
            // 6 units below its top edge. The face has to follow this, or it would be covered too.
            upperPath(cr, w, h, soleH, false);
            shape(cr, s.upper, 6);
            for (double dx : {-1.0, 1.0}) {
                ellipsePath(cr, dx * w * 0.14, top + h * 0.42, 3.5, 4);
                flat(cr, pal::ink);
            }
            ellipsePath(cr, 0, top + h * 0.6, 5, 4);
            flat(cr, pal::rose);
            break;
        }
        case 9:  // snow boots: fur round the top and the toe
            roundedRectPath(cr, -w * 0.45, top - 8, w * 0.9, 22, 11);
            shape(cr, s.trim, 3, 3);
            break;
        case 14:  // frog wellies: eyes on the toes
            for (double dx : {-1.0, 1.0}) {
                ellipsePath(cr, dx * w * 0.2, -soleH - w * 0.42, w * 0.12, w * 0.12);
                shape(cr, pal::white, 2, 3);
                ellipsePath(cr, dx * w * 0.2, -soleH - w * 0.4, w * 0.05, w * 0.06);
                flat(cr, pal::ink);
            }
            cairo_arc(cr, 0, -soleH - w * 0.3, w * 0.2, 0.4, kPi - 0.4);
            stroke(cr, pal::grass.darker(0.4), 3);
            break;
        case 15:  // dotted slip-ons
            cairo_save(cr);
            cairo_append_path(cr, upper);
            cairo_clip(cr);
            cairo_new_path(cr);
            for (int i = 0; i < 9; ++i) {
                // Nine dots in three rows: i % 3 is the column and i / 3 the row. The middle row
                // is shifted by 0.17 w, about half a column. For i = 4 that gives x = 0.17 w and a
                // height one row, 0.3 h, above the first.
                ellipsePath(cr, -w * 0.35 + (i % 3) * w * 0.35 + (i / 3 % 2) * w * 0.17, -soleH - 8 - (i / 3) * h * 0.3,
                            4.5, 4.5);
            }
            flat(cr, pal::white);
            cairo_restore(cr);
            break;
        default: break;
    }
    cairo_path_destroy(upper);
}

// ============================================================================
// Garments
// ============================================================================

enum class Cut { Dress, Top, Coat, Overalls, Tutu };

// The garment's outline: neckline, shoulders, short sleeves, sides, hem.
void garmentPath(cairo_t* cr, const Torso& t, double hemY, double hemW, double sleeve = 1, double neckDrop = 1) {
    // The widths in Torso are used as distances from the centre line, so the full width is twice
    // as much. Hem height and width are parameters because shirts and dresses share this outline.
    // sleeve scales how far the sleeves stick out, and neckDrop how deep the neckline hangs.
    double c = t.cx;
    double sw = t.shoulderW, sy = t.shoulderY;
    double ax = t.armpitW, ay = t.armpitY;
    cairo_new_path(cr);
    cairo_move_to(cr, c - t.neckW, t.neckY);
    cairo_curve_to(cr, c - t.neckW * 0.5, t.neckY + t.neckW * t.neckDip * neckDrop, c + t.neckW * 0.5,
                   t.neckY + t.neckW * t.neckDip * neckDrop, c + t.neckW, t.neckY);
    // From here the outline goes down the right side, along the hem and up the left side. The left
    // half repeats the right one with the signs turned and the points in reverse order, so a
    // change on one side has to be made on the other as well.
    cairo_curve_to(cr, c + sw * 0.7, sy - 8, c + sw * 0.95, sy - 4, c + sw, sy);
    // The sleeve, out and down.
    cairo_curve_to(cr, c + sw + 18 * sleeve, sy + 10, c + sw + 22 * sleeve, ay - 10, c + sw + 12 * sleeve, ay + 4);
    cairo_curve_to(cr, c + ax + 6, ay + 2, c + ax, ay, c + ax, ay);
    cairo_curve_to(cr, c + ax, ay + (t.waistY - ay) * 0.5, c + t.waistW, t.waistY - 20, c + t.waistW, t.waistY);
    cairo_curve_to(cr, c + t.waistW, t.waistY + 20, c + hemW, hemY - (hemY - t.waistY) * 0.4, c + hemW, hemY);
    // The control points lie 12 below hemY, so the hem sags by 9 units in the middle. Things
    // placed along the hem should allow for that.
    cairo_curve_to(cr, c + hemW * 0.5, hemY + 12, c - hemW * 0.5, hemY + 12, c - hemW, hemY);
    cairo_curve_to(cr, c - hemW, hemY - (hemY - t.waistY) * 0.4, c - t.waistW, t.waistY + 20, c - t.waistW,
                   t.waistY);
    cairo_curve_to(cr, c - t.waistW, t.waistY - 20, c - ax, ay + (t.waistY - ay) * 0.5, c - ax, ay);
    cairo_curve_to(cr, c - ax, ay, c - ax - 6, ay + 2, c - sw - 12 * sleeve, ay + 4);
    cairo_curve_to(cr, c - sw - 22 * sleeve, ay - 10, c - sw - 18 * sleeve, sy + 10, c - sw, sy);
    cairo_curve_to(cr, c - sw * 0.95, sy - 4, c - sw * 0.7, sy - 8, c - t.neckW, t.neckY);
    cairo_close_path(cr);
}

// A shirt reaches half way from the waist to a dress's hem.
double topHem(const Torso& t) { return t.waistY + (t.hemY - t.waistY) * 0.45; }

// Fills the current path with the garment's colour and shading, then runs
// `pattern` clipped to it, then the outline.
template <class Pattern>
void cloth(cairo_t* cr, Rgb fill, Pattern pattern) {
    // The fill is painted without an outline, then the pattern, and the line comes last so the
    // pattern cannot cover it. The pattern may draw far beyond the garment, as the clip cuts it
    // off. It starts with an empty path and should leave none behind: cairo_restore does not reset
    // the path, and leftovers would be stroked along with the outline.
    cairo_path_t* p = cairo_copy_path(cr);
    paintShape(cr, {.fill = fill, .width = 0, .shade = 12, .outline = false});
    cairo_save(cr);
    cairo_append_path(cr, p);
    cairo_clip(cr);
    cairo_new_path(cr);
    pattern();
    cairo_restore(cr);
    cairo_append_path(cr, p);
    stroke(cr, pal::outlineOf(fill), kLine + 1);
    cairo_path_destroy(p);
}
void plainCloth(cairo_t* cr, Rgb fill) {
    cloth(cr, fill, [] {});
}

void buttons(cairo_t* cr, double x, double y0, double y1, int n, Rgb c) {
    for (int i = 0; i < n; ++i) {
        // The first button sits at y0 and the last at y1, with equal gaps. max(1, n - 1) keeps a
        // single button at y0 instead of dividing zero by zero.
        double y = y0 + (y1 - y0) * i / std::max(1, n - 1);
        ellipsePath(cr, x, y, 5, 5);
        shape(cr, c, 0, 2.5);
    }
}

void collar(cairo_t* cr, const Torso& t, Rgb c, double size) {
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // Each half is a triangle that ends 4 units short of the centre line, which leaves a gap
        // of 8 for the opening at the front.
        cairo_move_to(cr, t.cx + s * t.neckW * 1.05, t.neckY - 2);
        cairo_line_to(cr, t.cx + s * (t.neckW + size * 0.9), t.neckY + size * 0.5);
        cairo_line_to(cr, t.cx + s * 4, t.neckY + size * 0.9);
        cairo_close_path(cr);
        shape(cr, c, 2, 3);
    }
}

void stripes(cairo_t* cr, const Torso& t, double y0, double y1, double step, double width, Rgb c) {
    // The bars are 800 wide and ignore the garment's shape, so this belongs inside the pattern of
    // cloth, where the clip trims them. Bars start at y0 and go on while their top is above y1.
    for (double y = y0; y < y1; y += step) cairo_rectangle(cr, t.cx - 400, y, 800, width);
    flat(cr, c);
}

void dots(cairo_t* cr, const Torso& t, double y0, double y1, double step, double r, Rgb c) {
    // Odd rows are shifted by half a step, so a dot sits between two of the row above: with a step
    // of 38 the shift is 19. Like stripes, this covers a wide area and needs the clip of cloth.
    int row = 0;
    for (double y = y0; y < y1; y += step, ++row)
        for (double x = t.cx - 300 + (row % 2) * step / 2; x < t.cx + 300; x += step) ellipsePath(cr, x, y, r, r);
    flat(cr, c);
}

void princessDress(cairo_t* cr, const Torso& t) {
    garmentPath(cr, t, t.hemY, t.hemW * 1.02);
    cloth(cr, pal::pink, [&] {
        // Frills along the hem.
        for (int i = -6; i <= 6; ++i) ellipsePath(cr, t.cx + i * t.hemW / 6, t.hemY + 2, t.hemW / 9, 14);
        // The thirteen frills stand hemW / 6 apart with a radius of hemW / 9, so neighbours
        // overlap into a continuous scalloped edge. They are filled as one path, otherwise the
        // overlaps would look denser at 0.9 opacity.
        flat(cr, pal::white, 0.9);
        cairo_rectangle(cr, t.cx - 300, t.waistY - 12, 600, 18);
        flat(cr, pal::rose);
    });
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // The bow is drawn after cloth, outside the clip, with its knot at waistY - 3, the middle
        // of the sash that runs from waistY - 12 to waistY + 6.
        cairo_move_to(cr, t.cx, t.waistY - 3);
        cairo_curve_to(cr, t.cx + s * 32, t.waistY - 30, t.cx + s * 36, t.waistY + 22, t.cx, t.waistY - 3);
        shape(cr, pal::rose, 2, 3);
    }
    ellipsePath(cr, t.cx, t.waistY - 3, 7, 7);
    shape(cr, pal::rose, 0, 3);
}

void dungarees(cairo_t* cr, const Torso& t) {
    double hem = topHem(t) + 10;
    // The yellow shirt is finished first and the denim goes over it, so the shirt shows at the
    // sleeves and beside the bib. Its hem lies above that of the trousers and is hidden by them.
    garmentPath(cr, t, hem, t.waistW + 4);
    plainCloth(cr, pal::sun);
    // The bib and the legs, with straps over the shoulders.
    double bibTop = t.armpitY + 20, bibW = t.waistW * 0.55;
    cairo_new_path(cr);
    cairo_move_to(cr, t.cx - bibW, bibTop);
    cairo_line_to(cr, t.cx + bibW, bibTop);
    cairo_line_to(cr, t.cx + bibW + 6, t.waistY - 10);
    cairo_curve_to(cr, t.cx + t.waistW + 2, t.waistY, t.cx + t.hemW + 2, t.hemY - 40, t.cx + t.hemW * 0.95, t.hemY);
    // The inner edges of the legs meet in a narrow notch: 20 units apart at the hem and 8 at the
    // crotch, which lies 35 percent of the way from waist to hem.
    cairo_line_to(cr, t.cx + 10, t.hemY);
    cairo_line_to(cr, t.cx + 4, t.waistY + (t.hemY - t.waistY) * 0.35);
    cairo_line_to(cr, t.cx - 4, t.waistY + (t.hemY - t.waistY) * 0.35);
    cairo_line_to(cr, t.cx - 10, t.hemY);
    cairo_line_to(cr, t.cx - t.hemW * 0.95, t.hemY);
    cairo_curve_to(cr, t.cx - t.hemW - 2, t.hemY - 40, t.cx - t.waistW - 2, t.waistY, t.cx - bibW - 6, t.waistY - 10);
    cairo_close_path(cr);
    cloth(cr, kDenim, [&] {
        roundedRectPath(cr, t.cx - 22, bibTop + 18, 44, 34, 6);
        setColor(cr, pal::white, 0.7);
        // cairo copies the dash lengths during the call, so the temporary array may go away at the
        // end of the statement. The dash is switched off again after the stroke so that it does
        // not reach later lines.
        cairo_set_dash(cr, std::array<double, 2>{5, 4}.data(), 2, 0);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    });
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, t.cx + s * (bibW - 10), bibTop + 4);
        cairo_line_to(cr, t.cx + s * (t.shoulderW * 0.62), t.shoulderY - 6);
        stroke(cr, pal::outlineOf(kDenim), 18);
        cairo_move_to(cr, t.cx + s * (bibW - 10), bibTop + 4);
        cairo_line_to(cr, t.cx + s * (t.shoulderW * 0.62), t.shoulderY - 6);
        stroke(cr, kDenim, 13);
        ellipsePath(cr, t.cx + s * (bibW - 10), bibTop + 8, 6, 6);
        shape(cr, kGold, 0, 2.5);
    }
}

void heroSuit(cairo_t* cr, const Torso& t) {
    // A cape behind, then the suit.
    cairo_new_path(cr);
    // The cape must come before the suit. It is wider than the hem at the bottom, so it shows on
    // both sides after the suit has covered its middle.
    cairo_move_to(cr, t.cx - t.shoulderW, t.shoulderY);
    cairo_curve_to(cr, t.cx - t.hemW - 10, t.waistY, t.cx - t.hemW - 20, t.hemY - 20, t.cx - t.hemW - 12, t.hemY + 6);
    cairo_line_to(cr, t.cx + t.hemW + 12, t.hemY + 6);
    cairo_curve_to(cr, t.cx + t.hemW + 20, t.hemY - 20, t.cx + t.hemW + 10, t.waistY, t.cx + t.shoulderW, t.shoulderY);
    cairo_close_path(cr);
    shape(cr, pal::sun, 10);
    garmentPath(cr, t, topHem(t) + 20, t.waistW + 2);
    cloth(cr, pal::red, [&] {
        cairo_rectangle(cr, t.cx - 300, t.waistY - 4, 600, 20);
        flat(cr, pal::sun);
    });
    roundedRectPath(cr, t.cx - 14, t.waistY - 8, 28, 28, 6);
    shape(cr, kGold, 0, 3);
    // A lightning emblem on the chest.
    cairo_save(cr);
    cairo_translate(cr, t.cx, t.armpitY + 22);
    ellipsePath(cr, 0, 0, 34, 30);
    shape(cr, pal::sun, 3, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 6, -22);
    cairo_line_to(cr, -14, 4);
    cairo_line_to(cr, -1, 4);
    cairo_line_to(cr, -7, 24);
    cairo_line_to(cr, 15, -4);
    cairo_line_to(cr, 2, -4);
    cairo_close_path(cr);
    shape(cr, pal::red, 0, 2.5);
    cairo_restore(cr);
}

void sailorTop(cairo_t* cr, const Torso& t) {
    // The last argument deepens the neckline by 1.6 to make room for the collar. The collar halves
    // are laid over the finished top, and the tie after them hides the point where they meet.
    garmentPath(cr, t, topHem(t), t.waistW + 8, 1, 1.6);
    cloth(cr, pal::white, [&] {
        cairo_rectangle(cr, t.cx - 300, topHem(t) - 22, 600, 10);
        flat(cr, kNavy);
    });
    // The big square collar and the tie.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, t.cx + s * t.neckW, t.neckY - 2);
        cairo_line_to(cr, t.cx + s * t.shoulderW * 0.92, t.shoulderY + 4);
        cairo_line_to(cr, t.cx + s * t.shoulderW * 0.8, t.armpitY - 6);
        cairo_line_to(cr, t.cx, t.armpitY + 28);
        cairo_line_to(cr, t.cx + s * 6, t.neckY + t.neckW * 0.9);
        cairo_close_path(cr);
        cloth(cr, kNavy, [&] {});
        cairo_new_path(cr);
        cairo_move_to(cr, t.cx + s * t.shoulderW * 0.78, t.shoulderY + 10);
        cairo_line_to(cr, t.cx + s * t.shoulderW * 0.68, t.armpitY - 12);
        stroke(cr, pal::white, 3);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, t.cx, t.armpitY + 20);
    cairo_line_to(cr, t.cx - 16, t.armpitY + 58);
    cairo_line_to(cr, t.cx, t.armpitY + 50);
    cairo_line_to(cr, t.cx + 16, t.armpitY + 58);
    cairo_close_path(cr);
    shape(cr, pal::red, 2, 3);
    ellipsePath(cr, t.cx, t.armpitY + 22, 10, 8);
    shape(cr, pal::red, 0, 3);
}

void stripedTee(cairo_t* cr, const Torso& t) {
    // The stripes are 15 thick with a step of 30, so red and white are equally wide. They are
    // asked for down to the dress hem, below the end of the shirt, and the clip ends them at the
    // right place.
    garmentPath(cr, t, topHem(t), t.waistW + 6);
    cloth(cr, pal::white, [&] { stripes(cr, t, t.neckY + 18, t.hemY, 30, 15, pal::red); });
}

void tutu(cairo_t* cr, const Torso& t) {
    double skirtY = t.waistY - 6;
    // The puffy skirt: layers of scallops.
    for (int layer = 0; layer < 2; ++layer) {
        // The first layer is 1.15 hemW to each side and ends at skirtY + 34; the second is
        // narrower at 1.03 hemW but hangs 20 lower and is painted over it. That leaves the lilac
        // layer showing at the sides and the pink one in front.
        double y = skirtY + 34 + layer * 20, w = t.hemW * (1.15 - 0.12 * layer);
        cairo_new_path(cr);
        cairo_move_to(cr, t.cx - t.waistW, skirtY);
        cairo_curve_to(cr, t.cx - w * 0.9, skirtY + 6, t.cx - w, y - 20, t.cx - w, y);
        for (int i = 0; i < 8; ++i) {
            // Eight scallops of w / 4 cover the full width of 2 w from left to right. A different
            // number of them needs a different divisor, or the last curve would not end at the
            // right edge where the next one starts.
            double x0 = t.cx - w + i * w / 4, x1 = x0 + w / 4;
            cairo_curve_to(cr, x0 + w / 16, y + 16, x1 - w / 16, y + 16, x1, y);
        }
        cairo_curve_to(cr, t.cx + w, y - 20, t.cx + w * 0.9, skirtY + 6, t.cx + t.waistW, skirtY);
        cairo_close_path(cr);
        shape(cr, layer == 0 ? pal::purple.lighter(0.35) : pal::pink, 6);
    }
    // The bodice is painted after the skirt so that its lower edge covers the straight top of both
    // layers.
    garmentPath(cr, t, skirtY + 4, t.waistW + 2, 0.4, 1.3);
    cloth(cr, pal::purple, [&] {
        for (int i = 0; i < 5; ++i) sparkle(cr, t.cx - 40 + 20 * i, t.armpitY + 20 + (i % 2) * 24, 6);
    });
}

void raincoat(cairo_t* cr, const Torso& t) {
    garmentPath(cr, t, t.hemY - 10, t.hemW * 0.9);
    cloth(cr, pal::sun, [&] {
        cairo_move_to(cr, t.cx + 3, t.neckY + 10);
        cairo_line_to(cr, t.cx + 3, t.hemY + 20);
        stroke(cr, pal::outlineOf(pal::sun), 3);
        for (double s : {-1.0, 1.0}) {
            // The pockets lie inside the pattern and are clipped to the coat. Collar and buttons
            // follow after cloth, because they should lie on top of the coat's outline.
            roundedRectPath(cr, t.cx + s * t.waistW * 0.55 - 24, t.waistY + 16, 48, 34, 8);
            shape(cr, pal::amber, 3, 3);
        }
    });
    collar(cr, t, pal::amber, 40);
    buttons(cr, t.cx + 18, t.armpitY + 6, t.waistY + 20, 4, kNavy);
}

void dotsDress(cairo_t* cr, const Torso& t) {
    garmentPath(cr, t, t.hemY - 6, t.hemW, 0.6);
    cloth(cr, pal::grass, [&] { dots(cr, t, t.neckY + 24, t.hemY + 20, 38, 8, pal::white); });
    cairo_new_path(cr);
    cairo_move_to(cr, t.cx - t.neckW * 1.05, t.neckY);
    cairo_curve_to(cr, t.cx - t.neckW * 0.5, t.neckY + t.neckW * 0.6, t.cx + t.neckW * 0.5, t.neckY + t.neckW * 0.6,
                   t.cx + t.neckW * 1.05, t.neckY);
    stroke(cr, pal::white, 7);
}

void tuxedo(cairo_t* cr, const Torso& t) {
    double hem = topHem(t) + 6;
    garmentPath(cr, t, hem, t.waistW + 6);
    plainCloth(cr, kNight);
    // The white shirt front and the lapels.
    cairo_new_path(cr);
    // The white front is drawn on the closed black jacket, then the lapels cover its slanted edges
    // and the bow tie covers the top. The buttons are placed before the lapels, on the centre
    // line, which the lapels leave free.
    cairo_move_to(cr, t.cx - t.neckW, t.neckY);
    cairo_line_to(cr, t.cx + t.neckW, t.neckY);
    cairo_line_to(cr, t.cx + 10, t.waistY + 6);
    cairo_line_to(cr, t.cx - 10, t.waistY + 6);
    cairo_close_path(cr);
    shape(cr, pal::white, 3, 3);
    buttons(cr, t.cx, t.armpitY + 6, t.waistY - 14, 3, kNight);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, t.cx + s * t.neckW, t.neckY);
        cairo_line_to(cr, t.cx + s * (t.neckW + 14), t.armpitY - 4);
        cairo_line_to(cr, t.cx + s * 12, t.waistY + 4);
        cairo_line_to(cr, t.cx + s * 8, t.waistY - 10);
        cairo_close_path(cr);
        shape(cr, kNight.lighter(0.25), 2, 3);
    }
    // The bow tie.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, t.cx, t.neckY + 16);
        cairo_line_to(cr, t.cx + s * 28, t.neckY + 2);
        cairo_line_to(cr, t.cx + s * 28, t.neckY + 30);
        cairo_close_path(cr);
        shape(cr, pal::red, 2, 3);
    }
    ellipsePath(cr, t.cx, t.neckY + 16, 8, 8);
    shape(cr, pal::red, 0, 3);
}

void jersey(cairo_t* cr, const Torso& t) {
    garmentPath(cr, t, topHem(t), t.waistW + 8, 1.2);
    cloth(cr, pal::coral, [&] {
        for (double s : {-1.0, 1.0}) {
            // The rectangles are 40 wide and centred just outside the shoulders, so after clipping
            // they colour the sleeves and leave the chest in coral.
            cairo_rectangle(cr, t.cx + s * (t.shoulderW + 2) - 20, t.shoulderY, 40, t.armpitY - t.shoulderY + 10);
        }
        flat(cr, pal::white);
    });
    cairo_new_path(cr);
    cairo_move_to(cr, t.cx - t.neckW, t.neckY);
    cairo_curve_to(cr, t.cx - t.neckW * 0.5, t.neckY + t.neckW * 0.55, t.cx + t.neckW * 0.5,
                   t.neckY + t.neckW * 0.55, t.cx + t.neckW, t.neckY);
    stroke(cr, pal::white, 8);
    text(cr, "10", t.cx, t.waistY - 24, {.size = 52, .fill = pal::white, .line = pal::outlineOf(pal::coral),
                                         .outline = 5, .shadow = false});
}

void hoodie(cairo_t* cr, const Torso& t) {
    Rgb c = pal::stone.lighter(0.15);
    garmentPath(cr, t, topHem(t) + 14, t.waistW + 8, 1.1);
    cloth(cr, c, [&] {
        cairo_rectangle(cr, t.cx - 300, topHem(t) - 2, 600, 20);
        flat(cr, c.darker(0.1));
    });
    // The pouch pocket and the hood's strings.
    cairo_new_path(cr);
    cairo_move_to(cr, t.cx - 50, t.waistY + 30);
    cairo_line_to(cr, t.cx - 36, t.waistY - 6);
    cairo_line_to(cr, t.cx + 36, t.waistY - 6);
    cairo_line_to(cr, t.cx + 50, t.waistY + 30);
    cairo_close_path(cr);
    shape(cr, c.darker(0.06), 3, 3);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, t.cx + s * 14, t.neckY + 8);
        cairo_line_to(cr, t.cx + s * 17, t.armpitY + 20);
        stroke(cr, pal::white, 4);
        ellipsePath(cr, t.cx + s * 17, t.armpitY + 22, 4, 5);
        flat(cr, pal::coral);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, t.cx - t.neckW - 8, t.neckY - 2);
    cairo_curve_to(cr, t.cx - t.neckW * 0.6, t.neckY + t.neckW * 0.9, t.cx + t.neckW * 0.6, t.neckY + t.neckW * 0.9,
                   t.cx + t.neckW + 8, t.neckY - 2);
    stroke(cr, c.darker(0.25), 10);
}

void hawaiianShirt(cairo_t* cr, const Torso& t) {
    garmentPath(cr, t, topHem(t), t.waistW + 8, 1.1, 1.8);
    cloth(cr, pal::sky, [&] {
        const Rgb petals[] = {pal::pink, pal::sun, pal::white};
        int i = 0;
        // The row number is (y - neckY) / 52 cut to an integer. Since y starts at neckY + 40, the
        // quotient is 0.77, 1.77 and so on, well away from whole numbers, and rounding errors
        // cannot change the row. Odd rows are shifted by 30. The counter i runs on across rows, so
        // with five flowers to a row the colours do not line up in columns.
        for (double y = t.neckY + 40; y < t.hemY; y += 52)
            for (double x = t.cx - 140 + (int((y - t.neckY) / 52) % 2) * 30; x < t.cx + 160; x += 62, ++i) {
                for (int k = 0; k < 2; ++k) {
                    petalPath(cr, x + 6, y + 4, 16, 9, 2.2 + k * 1.6);
                    flat(cr, pal::leaf);
                }
                flower(cr, x, y, 12, petals[i % 3]);
            }
    });
    collar(cr, t, pal::sky.darker(0.1), 38);
    buttons(cr, t.cx, t.armpitY + 16, topHem(t) - 20, 3, pal::white);
}

void pyjamas(cairo_t* cr, const Torso& t) {
    Rgb c = pal::purple.lighter(0.4);
    garmentPath(cr, t, topHem(t) + 6, t.waistW + 8, 1.1);
    cloth(cr, c, [&] {
        int i = 0;
        for (double y = t.neckY + 30; y < t.hemY; y += 44)
            for (double x = t.cx - 150 + (i % 2) * 22; x < t.cx + 160; x += 58, ++i) {
                // Every third motif is a moon and the others are stars, each turned 0.2 further
                // than the step before. crescentPath works around the origin, hence the
                // translation.
                if (i % 3 == 0) {
                    cairo_save(cr);
                    cairo_translate(cr, x, y);
                    crescentPath(cr, 9, 5, -3, 7);
                    flat(cr, pal::cream);
                    cairo_restore(cr);
                } else {
                    star(cr, x, y, 8, pal::sun, 0.2 * i, 2);
                }
            }
    });
    collar(cr, t, pal::white, 34);
    buttons(cr, t.cx, t.armpitY + 16, topHem(t) - 16, 3, pal::white);
}

void sweater(cairo_t* cr, const Torso& t) {
    garmentPath(cr, t, topHem(t) + 10, t.waistW + 6, 1.2);
    cloth(cr, pal::red.darker(0.05), [&] {
        // A zigzag band and a snowflake.
        cairo_new_path(cr);
        double y = t.armpitY + 4;
        cairo_move_to(cr, t.cx - 300, y);
        // Sixty points, 10 apart, zigzag between y and y + 12 far beyond both sides of the
        // sweater; the clip trims them.
        for (int i = 0; i < 60; ++i) cairo_line_to(cr, t.cx - 300 + 10 * i, y + (i % 2 ? 12 : 0));
        stroke(cr, pal::white, 5);
        cairo_rectangle(cr, t.cx - 300, topHem(t) - 8, 600, 22);
        flat(cr, pal::white, 0.9);
        for (int i = 0; i < 3; ++i) {
            // Three lines through the same centre, 60 degrees apart and 28 long to either side,
            // form the six arms of the snowflake.
            double a = i * kPi / 3;
            double cy = t.waistY - 14;
            cairo_move_to(cr, t.cx + std::cos(a) * 28, cy + std::sin(a) * 28);
            cairo_line_to(cr, t.cx - std::cos(a) * 28, cy - std::sin(a) * 28);
        }
        stroke(cr, pal::white, 5);
    });
}

void rainbowDress(cairo_t* cr, const Torso& t) {
    const Rgb bands[] = {pal::red, pal::amber, pal::sun, pal::leaf, pal::water, pal::purple};
    garmentPath(cr, t, t.hemY, t.hemW * 1.05, 0.5);
    cloth(cr, pal::red, [&] {
        // Six equal bands fill the space from 10 above the armpits to the hem. Each is made 1 unit
        // taller than its step so the next one overlaps it, which avoids thin seams where two
        // antialiased edges would meet.
        double top = t.armpitY - 10, step = (t.hemY - top) / 6;
        for (int i = 0; i < 6; ++i) {
            cairo_rectangle(cr, t.cx - 300, top + i * step, 600, step + 1);
            flat(cr, bands[i]);
        }
        // This part covers everything above the first band, down to exactly top, and forms the
        // white yoke on which the sparkles sit.
        cairo_rectangle(cr, t.cx - 300, t.neckY - 40, 600, top - t.neckY + 40);
        flat(cr, pal::white);
        for (int i = 0; i < 5; ++i) sparkle(cr, t.cx - 50 + 25 * i, t.armpitY - 16 + (i % 2) * 8, 5, pal::sun);
    });
}

using GarmentDrawer = void (*)(cairo_t*, const Torso&);
// The index is the item number minus one, and the count has to match the range of clampItem.
constexpr GarmentDrawer kGarments[15] = {princessDress, dungarees, heroSuit, sailorTop, stripedTee,
                                         tutu,          raincoat,  dotsDress, tuxedo,   jersey,
                                         hoodie,        hawaiianShirt, pyjamas, sweater, rainbowDress};

// Keeps table lookups in range: 0 and negative numbers give the first item, numbers above 15 the
// last. The upper limit must follow if the tables grow.
int clampItem(int n) { return std::clamp(n, 1, 15); }

}  // namespace

void drawHat(cairo_t* cr, int n) {
    // Save and restore protect the caller's colours, line widths, clip and transform, but the path
    // is not part of the saved state. Several drawers begin by adding to the current path, so the
    // caller should come with an empty one.
    cairo_save(cr);
    kHats[clampItem(n) - 1](cr);
    cairo_restore(cr);
}

void hatExtent(int n, double& x0, double& y0, double& x1, double& y1) {
    // Without given extents the recording surface is unbounded, so the hat is measured by drawing
    // it and asking for the inked area, outlines included. Round joins and caps are set because a
    // new context has others; the result fits a drawing made with the same settings. y0 is
    // negative, as hats rise above their origin.
    cairo_surface_t* s = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    drawHat(cr, n);
    cairo_destroy(cr);
    double w, h;
    cairo_recording_surface_ink_extents(s, &x0, &y0, &w, &h);
    x1 = x0 + w;
    y1 = y0 + h;
    cairo_surface_destroy(s);
}

void drawGoggles(cairo_t* cr, int n, double half, double r) {
    cairo_save(cr);
    // The braces build the Lens from half and r. The drawing is centred between the lenses, so the
    // caller moves the origin to the bridge of the nose first.
    kGoggles[clampItem(n) - 1](cr, {half, r});
    cairo_restore(cr);
}

void drawClipArt(cairo_t* cr, int n, double r) {
    cairo_save(cr);
    // The border is a tenth of the radius but at least 3, and the shape shrinks by it so that
    // border and shape stay close to r together. r = 60 gives a border of 6 and a shape of 54, r =
    // 20 gives 3 and 17. r has to be more than 3 to leave anything for the shape.
    double border = std::max(3.0, r * 0.1);
    kClipArts[clampItem(n) - 1](cr, r - border, border);
    cairo_restore(cr);
}

void drawShoe(cairo_t* cr, int n, double w, int side) {
    cairo_save(cr);
    // The number is clamped here because drawShoeStyled uses it unchecked, both as a table index
    // and as a case label.
    drawShoeStyled(cr, clampItem(n), w, side);
    cairo_restore(cr);
}

// The upper plus a sole of 0.12 widths, the same factor as soleH in drawShoeStyled: a rain boot of
// width 100 is 112 high. Skates and blades take their lift out of the upper, so they stay within
// this height. Decorations on top, such as the slipper's ears, are not counted.
double shoeHeight(int n, double w) { return w * (kShoeStyles[clampItem(n) - 1].height + 0.12); }

double shoeLift(int n, double w) {
    // How far the boot's sole is raised above the ground by wheels or blade. The factors repeat
    // the translations in drawShoeStyled and must be changed together with them; other kinds stand
    // directly on their sole.
    switch (kShoeStyles[clampItem(n) - 1].kind) {
        case ShoeKind::Skate: return w * 0.12;
        case ShoeKind::Blade: return w * 0.14;
        default: return 0;
    }
}

void drawDress(cairo_t* cr, int n, const Torso& t) {
    cairo_save(cr);
    // Garments are drawn at the absolute position held in t, not around the origin, so the context
    // should be in the same coordinates as the Torso.
    kGarments[clampItem(n) - 1](cr, t);
    cairo_restore(cr);
}

}  // namespace assetgen::wardrobe
