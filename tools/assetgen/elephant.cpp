// The Elephant as its four scenes share it: the two pairs of legs, the body,
// the three faces, the eyeball and the teeth.
//
// Each piece is drawn in screen coordinates (768 x 1024, y down) at the
// place the care scene gives it (elephant_layout.h), so the pieces compose
// there: the nails on the feet, the teeth in the mouth, the eyelids over the
// sockets. The other scenes put the legs and the body in the same places
// relative to each other and the face 25 higher on the body; the body
// reaches up under the head for both, and carries the teeth that those
// scenes see through the mouth.

#include "elephant.h"

#include <cmath>

#include "characters.h"
#include "elephant_layout.h"

namespace assetgen {

namespace {
using namespace elephant;

constexpr double kCanvasH = 1024;
constexpr double down(double yUp) { return kCanvasH - yUp; }

// Draws in screen coordinates on a canvas that the scene centres on `at`.
void placed(Canvas& c, Point at) { cairo_translate(c.cr(), c.width() / 2.0 - at.x, c.height() / 2.0 - down(at.y)); }
void onScreen(Canvas& c, const Frame& f) { placed(c, {f.x, f.y}); }

Style skin(Rgb fill, Rgb shade, double depth, double width = line::large) {
    return {.fill = fill, .width = width, .shade = depth, .line = pal::characterLine, .shadeColor = shade};
}

constexpr Rgb kBelly = pal::elephantBody.lighter(0.35);
constexpr Rgb kBackLegsTone = pal::elephantShade.lighter(0.35);
constexpr Rgb kMouthInside = pal::red.darker(0.45);
constexpr Rgb kTongue = pal::pink.mix(pal::red, 0.3);
constexpr Rgb kGum = pal::rose.lighter(0.2);


// --- the face ----------------------------------------------------------------------
// Head units (y down, from the head's centre). The head is a round crown
// with the ears and the eyes, full cheeks below it and a chin that carries
// the mouth under the trunk.
constexpr double kEarX = 100, kEarY = -2, kEarRx = 64, kEarRy = 74;

// A round crown (as wide as the head of the selection screen, so hats fit
// it), widening into full cheeks and a round chin.
void headPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -96);
    cairo_curve_to(cr, 78, -96, 96, -76, 96, -14);
    cairo_curve_to(cr, 96, 22, 104, 44, 106, 80);
    cairo_curve_to(cr, 108, 122, 70, 158, 0, 158);
    cairo_curve_to(cr, -70, 158, -108, 122, -106, 80);
    cairo_curve_to(cr, -104, 44, -96, 22, -96, -14);
    cairo_curve_to(cr, -96, -76, -78, -96, 0, -96);
    cairo_close_path(cr);
}

// The trunk from its root between the eyes: resting in a curl above the
// mouth, drooping left of it when sad (clear of where care's syringe
// points, between the two), reaching down beside the laugh with its tip
// curled up (where the care scene's fruit comes) when happy.
void trunkPath(cairo_t* cr, Mood mood) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -6);
    if (mood == Mood::Sad) {
        cairo_curve_to(cr, -2, 38, -14, 66, -32, 88);
        cairo_curve_to(cr, -46, 104, -52, 122, -50, 140);
    } else if (mood == Mood::Happy) {
        cairo_curve_to(cr, 16, 12, 38, 26, 46, 50);
        cairo_curve_to(cr, 54, 74, 54, 92, 44, 102);
        cairo_curve_to(cr, 36, 109, 27, 103, 31, 93);
    } else {
        cairo_curve_to(cr, 1, 30, 4, 56, 22, 70);
        cairo_curve_to(cr, 40, 84, 66, 76, 70, 54);
        cairo_curve_to(cr, 72, 42, 64, 36, 57, 42);
    }
}

// The mouth's opening round the upper teeth's middle (tx, ty): a wide smile,
// a small worried mouth right of the drooping trunk, a big laugh.
void mouthPath(cairo_t* cr, Mood mood, double tx, double ty) {
    cairo_new_path(cr);
    if (mood == Mood::Sad) {
        double l = tx + 2, r = tx + 52, top = ty - 13;
        cairo_move_to(cr, l, top + 4);
        cairo_curve_to(cr, l + 20, top - 2, r - 20, top - 2, r, top + 4);
        cairo_curve_to(cr, r + 4, top + 26, l - 4, top + 26, l, top + 4);
    } else if (mood == Mood::Happy) {
        double l = tx - 66, r = tx + 20, top = ty - 15;
        cairo_move_to(cr, l, top);
        cairo_curve_to(cr, l + 30, top - 4, r - 30, top - 4, r, top);
        cairo_curve_to(cr, r + 6, ty + 40, r - 20, ty + 82, tx - 26, ty + 82);
        cairo_curve_to(cr, l + 8, ty + 82, l - 6, ty + 40, l, top);
    } else {
        double l = tx - 64, r = tx + 62, top = ty - 14;
        cairo_move_to(cr, l, top - 2);
        cairo_curve_to(cr, tx - 30, top + 2, tx + 30, top + 2, r, top - 2);
        cairo_curve_to(cr, r - 4, ty + 34, l + 6, ty + 36, l, top - 2);
    }
    cairo_close_path(cr);
}

// The mouth: the dark inside, the tongue, the gum and the upper teeth (cut
// out where teeth sprites lie beneath), the lips' line.
void drawMouth(cairo_t* cr, const ElephantFace& f) {
    double tx = f.teethX, ty = f.teethY;
    double top = ty - kTeethH / 2.0;
    mouthPath(cr, f.mood, tx, ty);
    cairo_path_t* opening = cairo_copy_path(cr);
    setColor(cr, kMouthInside);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_append_path(cr, opening);
    cairo_clip(cr);
    double tongueY = f.mood == Mood::Happy ? ty + 64 : ty + 26;
    double tongueX = f.mood == Mood::Happy ? tx - 24 : f.mood == Mood::Sad ? tx + 27 : tx + 6;
    ellipsePath(cr, tongueX, tongueY, f.mood == Mood::Happy ? 40 : 34, 16);
    setColor(cr, kTongue);
    cairo_fill(cr);
    cairo_rectangle(cr, tx - kTeethW / 2.0, top - 4, kTeethW, 12);
    setColor(cr, kGum);
    cairo_fill(cr);
    // The teeth as the teeth sprites draw them (a gum 8 high, the row under it).
    double rowX = tx - kTeethW / 2.0 + 3, rowY = top + 6, rowW = kTeethW - 6, rowH = kTeethH - 8;
    if (f.teethBeneath) {
        teethRowPath(cr, rowX, rowY, rowW, rowH, 6);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    } else {
        teethRow(cr, rowX, rowY, rowW, rowH, 6, pal::tooth, false);
    }
    cairo_restore(cr);
    cairo_append_path(cr, opening);
    setColor(cr, pal::characterLine);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_path_destroy(opening);
}

}  // namespace

void drawElephantFace(cairo_t* cr, double cx, double cy, const ElephantFace& f) {
    const FaceGeometry& g = faceOf(Character::Elephant);
    const double lw = line::large;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int side : {-1, 1}) {
        ellipsePath(cr, side * kEarX, kEarY, kEarRx, kEarRy);
        paintShape(cr, skin(pal::elephantBody, pal::elephantShade, 12));
        ellipsePath(cr, side * (kEarX + 6), kEarY + 6, kEarRx - 22, kEarRy - 22);
        paintShape(cr, skin(pal::elephantPink, pal::elephantPink.darker(0.1), 6, lw * 0.6));
    }
    headPath(cr);
    paintShape(cr, skin(pal::elephantBody, pal::elephantShade, 14));
    // The sheen high on the crown, clear of the eyelid sprites.
    highlight(cr, -52, -76, 22, 11, 0.35);
    drawMouth(cr, f);

    cairo_save(cr);
    cairo_translate(cr, f.shiftX, f.shiftY);
    if (f.mood != Mood::Happy) {
        for (int side : {-1, 1}) {
            ellipsePath(cr, side * 70, 58, 18, 11);
            setColor(cr, pal::cheek, 0.9);
            cairo_fill(cr);
        }
    }
    trunkPath(cr, f.mood);
    drawTrunk(cr, 40, lw);
    // Where the trunk leaves the face (its round end hidden), and two
    // wrinkles across it.
    ellipsePath(cr, 0, -9, 27, 24);
    setColor(cr, pal::elephantBody);
    cairo_fill(cr);
    setColor(cr, pal::characterLine);
    cairo_set_line_width(cr, lw * 0.5);
    // (The laughing trunk turns aside at once, so it has none.)
    for (double y : {26.0, 40.0}) {
        if (f.mood == Mood::Happy) break;
        cairo_move_to(cr, -11, y);
        cairo_curve_to(cr, -4, y + 5, 5, y + 5, 12, y);
        cairo_stroke(cr);
    }
    for (int side : {-1, 1}) {
        double ex = side * g.eyeX * f.eyeSpread;
        eye(cr, ex, g.eyeY, {.rx = g.eyeRx, .ry = g.eyeRy, .skin = g.skin, .width = lw * 0.75, .pupil = false});
        brow(cr, ex, g.browY, 38, side, f.mood);
    }
    cairo_restore(cr);
    cairo_restore(cr);
}

namespace {

// --- the faces at care's place ------------------------------------------------------

ElephantFace faceFor(Mood mood) {
    const MoodPlace& m = mood == Mood::Sad ? kSad : mood == Mood::Happy ? kHappy : kNormal;
    return {.mood = mood,
            .shiftX = m.eyes.x - kNormal.eyes.x,
            .shiftY = kNormal.eyes.y - m.eyes.y,
            .teethX = m.teeth.x - kHead.x,
            .teethY = kHead.y - m.teeth.y,
            .teethBeneath = true};
}

void face(Canvas& c, Mood mood) {
    onScreen(c, kFace);
    drawElephantFace(c.cr(), kHead.x, down(kHead.y), faceFor(mood));
}

void teeth(Canvas& c, bool yellow) {
    placed(c, kNormal.teeth);
    double x = kNormal.teeth.x - kTeethW / 2.0, y = down(kNormal.teeth.y) - kTeethH / 2.0;
    cairo_t* cr = c.cr();
    // The gum along the top, the teeth under it.
    cairo_rectangle(cr, x, y, kTeethW, 8);
    setColor(cr, kGum);
    cairo_fill(cr);
    teethRow(cr, x + 3, y + 6, kTeethW - 6, kTeethH - 8, 6, yellow ? pal::stainedTooth : pal::tooth, yellow);
}

void eyeballImage(Canvas& c) {
    assetgen::eyeball(c.cr(), c.width() / 2.0, c.height() / 2.0, eyeballRadius(Character::Elephant, 1));
}

// --- the body --------------------------------------------------------------------------

// Where the bath and the dress-up, which put the face 25 higher on the body,
// see a point of the face (care's places) on the body.
Point faceOnBodyElsewhere(Point p) { return {p.x + kFaceHigherElsewhere.x, p.y + kFaceHigherElsewhere.y}; }

void torsoPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 400, down(600));
    cairo_curve_to(cr, 470, down(600), 515, down(560), 524, down(500));
    cairo_curve_to(cr, 533, down(440), 548, down(380), 536, down(335));
    cairo_curve_to(cr, 522, down(292), 462, down(288), 400, down(288));
    cairo_curve_to(cr, 338, down(288), 278, down(292), 264, down(335));
    cairo_curve_to(cr, 252, down(380), 267, down(440), 276, down(500));
    cairo_curve_to(cr, 285, down(560), 330, down(600), 400, down(600));
    cairo_close_path(cr);
}

// The torso with its arms held out a little (the care scene's syringe lies
// across the left one). `teethBehindMouth`: where the bath and the dress-up
// look through the face's mouth at the body, it is the teeth's white.
void body(Canvas& c, bool teethBehindMouth) {
    cairo_t* cr = c.cr();
    onScreen(c, kBody);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side : {-1, 1}) {
        double sx = 400 + side * 108, hx = 400 + side * 178;
        cairo_new_path(cr);
        cairo_move_to(cr, sx, down(492));
        cairo_curve_to(cr, sx + side * 40, down(486), hx - side * 36, down(470), hx, down(462));
        outlinedStroke(cr, 48, pal::elephantBody, line::large, pal::characterLine);
        ellipsePath(cr, hx + side * 4, down(460), 28, 26);
        paintShape(cr, skin(pal::elephantBody, pal::elephantShade, 5));
        ellipsePath(cr, hx + side * 8, down(458), 13, 11);
        setColor(cr, kBelly);
        cairo_fill(cr);
    }
    torsoPath(cr);
    paintShape(cr, skin(pal::elephantBody, pal::elephantShade, 18));
    ellipsePath(cr, 400, down(380), 96, 84);
    paintShape(cr, {.fill = kBelly, .width = 0, .shade = 8, .outline = false});
    if (teethBehindMouth) {
        // The teeth as wide as the mouth's teeth and far enough round them
        // for the dress-up's sway of the head (about 5 units either way).
        for (const MoodPlace* m : {&kNormal, &kHappy}) {
            Point t = faceOnBodyElsewhere(m->teeth);
            roundedRectPath(cr, t.x - kTeethW / 2.0 - 8, down(t.y) - kTeethH / 2.0 - 8, kTeethW + 16, kTeethH + 16, 8);
            setColor(cr, pal::tooth);
            cairo_fill(cr);
        }
    }
}

// --- the legs --------------------------------------------------------------------------

// A pair of pillar legs from under the body down to round feet; the nails
// are sprites of their own along the feet's fronts.
void legs(Canvas& c, bool front) {
    cairo_t* cr = c.cr();
    onScreen(c, front ? kFrontLegs : kBackLegs);
    const Foot* feet = front ? kFrontFeet : kBackFeet;
    double top = down(front ? kFrontLegsTop : kBackLegsTop);
    Rgb fill = front ? pal::elephantBody : kBackLegsTone;
    if (front) softShadow(cr, kFrontLegs.x + 6, down(150), kFrontLegs.w / 2.0 - 16, 14);
    for (int i = 0; i < 2; ++i) {
        const Foot& f = feet[i];
        double x = f.x, sole = down(f.sole), hw = f.w / 2;
        cairo_new_path(cr);
        cairo_move_to(cr, x - hw + 6, top);
        cairo_line_to(cr, x - hw, sole - 30);
        cairo_curve_to(cr, x - hw, sole - 8, x - hw / 2, sole, x, sole);
        cairo_curve_to(cr, x + hw / 2, sole, x + hw, sole - 8, x + hw, sole - 30);
        cairo_line_to(cr, x + hw - 6, top);
        cairo_close_path(cr);
        paintShape(cr, skin(fill, pal::elephantShade, 12));
        // Wrinkles at the knee and where the foot begins.
        setColor(cr, pal::characterLine, 0.6);
        cairo_set_line_width(cr, 3);
        double knee = (top + sole) / 2 - 10;
        for (double dy : {0.0, 10.0}) {
            cairo_move_to(cr, x - hw * 0.45, knee + dy);
            cairo_curve_to(cr, x - hw * 0.2, knee + dy + 5, x + hw * 0.2, knee + dy + 5, x + hw * 0.45, knee + dy);
            cairo_stroke(cr);
        }
    }
}

}  // namespace

std::vector<ImageSpec> elephantImages() {
    return {
        {"Elp_Back-Lag.png", kBackLegs.w, kBackLegs.h, [](Canvas& c) { legs(c, false); }},
        {"Elp_Front-Lag.png", kFrontLegs.w, kFrontLegs.h, [](Canvas& c) { legs(c, true); }},
        {"Body_dressup.png", kBody.w, kBody.h, [](Canvas& c) { body(c, true); }},
        // The play scene's faces have their own teeth.
        {"Elp_phs4_Body.png", kBody.w, kBody.h, [](Canvas& c) { body(c, false); }},
        {"Elp_Normal_dressup.png", kFace.w, kFace.h, [](Canvas& c) { face(c, Mood::Normal); }},
        {"Elp_Sad_dressup.png", kFace.w, kFace.h, [](Canvas& c) { face(c, Mood::Sad); }},
        {"Elp_Happy_dressup.png", kFace.w, kFace.h, [](Canvas& c) { face(c, Mood::Happy); }},
        {"elp_Eye_Ball.png", kEyeballSize, kEyeballSize, eyeballImage},
        {"elp_full-character-teeth.png", kTeethW, kTeethH, [](Canvas& c) { teeth(c, false); }},
        {"elp_full-character-yellow-teeth.png", kTeethW, kTeethH, [](Canvas& c) { teeth(c, true); }},
    };
}

}  // namespace assetgen
