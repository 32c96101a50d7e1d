// The dress-up scenes: both characters' bodies, heads and eyes as the
// scenes stand them, the stand, the shelf, the Close button, the lock icon,
// and the wardrobe: five lists of fifteen thumbnails and every item's worn
// image for each character (the Elephant's shoes as a back and a front
// piece).
//
// Every piece is drawn in the scene's layer coordinates through its frame
// (wardrobe_layout.h), so the pieces compose: the hat on the head, the
// glasses on the eyes, the dress over the body, the shoes on the feet.
#include <cmath>
#include <utility>

#include "characters.h"
#include "elephant_layout.h"
#include "images.h"
#include "wardrobe_items.h"
#include "wardrobe_layout.h"

namespace assetgen {
namespace {

using namespace wardrobe;
constexpr double kPi = 3.14159265358979323846;
constexpr double kCanvasTop = 1024;

// Cairo set up so that a point (x, y) of the scene's layers (y up) is
// drawn at (x, sy(y)) and lands where the frame's image shows it.
double sy(double y) { return kCanvasTop - y; }
void intoFrame(Canvas& c, const Frame& f) {
    cairo_translate(c.cr(), c.width() / 2.0 - f.x, c.height() / 2.0 - sy(f.y));
}

Style skin(Rgb fill, Rgb shade, double depth) {
    return {.fill = fill, .width = line::large, .shade = depth, .line = pal::characterLine, .shadeColor = shade};
}

// An arm from the shoulder along a curve to a round hand with a pale palm.
void arm(cairo_t* cr, Rgb body, Rgb shade, Rgb palm, double sx, double sy0, double c1x, double c1y, double c2x,
         double c2y, double hx, double hy) {
    cairo_new_path(cr);
    cairo_move_to(cr, sx, sy0);
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, hx, hy - 10);
    cairo_path_t* path = cairo_copy_path(cr);
    setColor(cr, pal::characterLine);
    cairo_set_line_width(cr, 42 + 2 * line::large);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    setColor(cr, body);
    cairo_set_line_width(cr, 42);
    cairo_stroke(cr);
    cairo_path_destroy(path);
    ellipsePath(cr, hx, hy, 26, 24);
    paintShape(cr, skin(body, shade, 5));
    ellipsePath(cr, hx, hy + 6, 13, 10);
    setColor(cr, palm);
    cairo_fill(cr);
}

// --- the Rhino ---------------------------------------------------------------------

HeadPlacement rhinoHead() {
    return headOnEyes(Character::Rhino, kRhinoLeftSocket.x, sy(kRhinoLeftSocket.y), kRhinoRightSocket.x,
                      sy(kRhinoRightSocket.y), kRhinoHeadScale);
}
Look rhinoLook(Mood mood = Mood::Normal) {
    HeadPlacement p = rhinoHead();
    return {.mood = mood, .eyes = false, .sockets = true, .eyeSpread = p.eyeSpread, .tilt = p.tilt};
}

void rhinoFace(Canvas& c, Mood mood) {
    intoFrame(c, kRhinoFace);
    HeadPlacement p = rhinoHead();
    drawHead(c.cr(), Character::Rhino, p.cx, p.cy, p.scale, rhinoLook(mood));
}

// The lids over the sockets: inside each socket, above the lid's edge, it is
// clear; round the socket lies a ring of the face itself (the same head,
// drawn again), which hides an eyeball that follows a finger far off.
constexpr double kRingSide = 8, kRingTop = 3, kRingBottom = 13;

void lidsOver(cairo_t* cr, Character who, const HeadPlacement& p, const Look& look, double lid) {
    const FaceGeometry& g = faceOf(who);
    auto headSpace = [&] {
        cairo_translate(cr, p.cx, p.cy);
        cairo_rotate(cr, p.tilt);
        cairo_scale(cr, p.scale, p.scale);
    };
    double k = 1 / p.scale;
    cairo_save(cr);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    headSpace();
    cairo_new_path(cr);
    for (int side : {-1, 1}) {
        double ex = side * g.eyeX * p.eyeSpread, ey = g.eyeY;
        ellipsePath(cr, ex, ey + (kRingBottom - kRingTop) * k / 2, g.eyeRx + kRingSide * k,
                    g.eyeRy + (kRingTop + kRingBottom) * k / 2);
        ellipsePath(cr, ex, ey, g.eyeRx, g.eyeRy);
    }
    cairo_set_matrix(cr, &m);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    drawHead(cr, who, p.cx, p.cy, p.scale, look);
    cairo_restore(cr);
    // The lid closing over each socket, and the socket's outline.
    cairo_save(cr);
    headSpace();
    double lw = (p.scale < 0.6 ? line::small : line::large) * k;
    EyeStyle e{.rx = g.eyeRx, .ry = g.eyeRy, .skin = g.skin, .width = lw * 0.75, .pupil = false};
    for (int side : {-1, 1}) eyeLid(cr, side * g.eyeX * p.eyeSpread, g.eyeY, e, lid, 0, 0, 0);
    cairo_restore(cr);
}

void rhinoLids(Canvas& c, double lid) {
    intoFrame(c, kRhinoLids);
    lidsOver(c.cr(), Character::Rhino, rhinoHead(), rhinoLook(), lid);
}

// Body.png, in body units: the middle of the body at (0, 0), y down.
void rhinoTorsoPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 2, -226);
    cairo_curve_to(cr, 64, -226, 112, -204, 122, -160);
    cairo_curve_to(cr, 132, -116, 146, -50, 143, 0);
    cairo_curve_to(cr, 140, 60, 120, 114, 2, 116);
    cairo_curve_to(cr, -116, 114, -136, 60, -139, 0);
    cairo_curve_to(cr, -142, -50, -128, -116, -118, -160);
    cairo_curve_to(cr, -108, -204, -60, -226, 2, -226);
    cairo_close_path(cr);
}

void rhinoBody(Canvas& c) {
    cairo_t* cr = c.cr();
    intoFrame(c, kRhinoBody);
    cairo_translate(cr, kRhinoBody.x, sy(kRhinoBody.y));
    Style body = skin(pal::rhinoBody, pal::rhinoShade, 12);
    // The neck, reaching up under the head.
    roundedRectPath(cr, -34, -256, 72, 70, 30);
    paintShape(cr, body);
    // Legs and feet.
    for (double x : {-55.0, 59.0}) {
        roundedRectPath(cr, x - 35, 40, 70, 150, 30);
        paintShape(cr, body);
        ellipsePath(cr, x + (x < 0 ? -4 : 4), 188, 40, 17);
        paintShape(cr, skin(pal::rhinoBody, pal::rhinoShade, 5));
        for (double t : {-16.0, 0.0, 16.0}) {
            ellipsePath(cr, x + (x < 0 ? -4 : 4) + t, 196, 6, 4);
            setColor(cr, pal::rhinoHorn);
            cairo_fill(cr);
        }
    }
    rhinoTorsoPath(cr);
    paintShape(cr, {.fill = pal::rhinoBody, .width = line::large, .shade = 16, .line = pal::characterLine,
                    .shadeColor = pal::rhinoShade});
    ellipsePath(cr, 2, 20, 92, 96);
    paintShape(cr, {.fill = pal::rhinoBelly, .width = 0, .shade = 6, .outline = false});
    highlight(cr, -70, -120, 26, 12, 0.3);
}

void rhinoLeftArm(Canvas& c) {
    intoFrame(c, kRhinoLeftArm);
    double bx = kRhinoBody.x, by = sy(kRhinoBody.y);
    arm(c.cr(), pal::rhinoBody, pal::rhinoShade, pal::rhinoBelly, bx - 98, by - 150, bx - 130, by - 140, bx - 190,
        by - 110, bx - 210, by - 34);
}

void rhinoRightArm(Canvas& c) {
    intoFrame(c, kRhinoRightArm);
    double bx = kRhinoBody.x, by = sy(kRhinoBody.y);
    arm(c.cr(), pal::rhinoBody, pal::rhinoShade, pal::rhinoBelly, bx + 100, by - 158, bx + 135, by - 150, bx + 205,
        by - 112, bx + 228, by - 34);
}

// Where the Rhino's garments go (scene layers, y down).
Torso rhinoTorso() {
    return {.cx = 397, .neckY = 406, .neckW = 34, .shoulderY = 466, .shoulderW = 120, .armpitY = 520,
            .armpitW = 128, .waistY = 620, .waistW = 150, .hemY = 780, .hemW = 160};
}

// --- the Elephant ----------------------------------------------------------------------

HeadPlacement elephantHead() {
    const FaceGeometry& g = faceOf(Character::Elephant);
    double half = g.eyeX * kElephantHeadScale;
    return headOnEyes(Character::Elephant, kElephantEyes.x - half, sy(kElephantEyes.y), kElephantEyes.x + half,
                      sy(kElephantEyes.y), kElephantHeadScale);
}

// Where the Elephant's garments go (the dress-up's layers, y down): the
// neckline low under the chin and wide, clear of the mouth, which shows the
// teeth drawn on the body; the shoulders beside the cheeks, the sleeves
// over the roots of the arms held out.
Torso elephantTorso() {
    return {.cx = 398, .neckY = sy(452), .neckW = 98, .shoulderY = sy(505), .shoulderW = 120, .armpitY = sy(470),
            .armpitW = 118, .waistY = sy(400), .waistW = 126, .hemY = sy(296), .hemW = 150, .neckDip = 0.25};
}

// --- the worn images --------------------------------------------------------------------

// The hats sit on the head's crown, turned with the head.
void wornHat(Canvas& c, const Frame& f, Character who, const HeadPlacement& p, double size, int n) {
    cairo_t* cr = c.cr();
    intoFrame(c, f);
    double x, y;
    headPoint(p, 0, who == Character::Rhino ? -75 : -76, x, y);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, p.tilt);
    cairo_scale(cr, size, size);
    drawHat(cr, n);
}

// Glasses over the sockets. The scene turns the image by `rotation`
// degrees (clockwise), so the lenses are drawn where that turn takes them
// onto the sockets.
void wornGoggles(Canvas& c, const Frame& f, Point left, Point right, double rotation, double r, int n) {
    cairo_t* cr = c.cr();
    double a = -rotation * kPi / 180;  // undoes the scene's turn
    auto inImage = [&](Point s, double& x, double& y) {
        double dx = s.x - f.x, dy = -(s.y - f.y);
        x = c.width() / 2.0 + dx * std::cos(a) - dy * std::sin(a);
        y = c.height() / 2.0 + dx * std::sin(a) + dy * std::cos(a);
    };
    double lx, ly, rx, ry;
    inImage(left, lx, ly);
    inImage(right, rx, ry);
    cairo_translate(cr, (lx + rx) / 2, (ly + ry) / 2);
    cairo_rotate(cr, std::atan2(ry - ly, rx - lx));
    drawGoggles(cr, n, std::hypot(rx - lx, ry - ly) / 2, r);
}

// A pair of shoes, one on each of two feet: the middles of their soles'
// bottoms at `left` and `right` (scene, y up).
void wornShoePair(Canvas& c, const Frame& f, Point left, Point right, double w, int n) {
    cairo_t* cr = c.cr();
    intoFrame(c, f);
    for (auto [foot, side] : {std::pair{left, -1}, std::pair{right, 1}}) {
        cairo_save(cr);
        cairo_translate(cr, foot.x, sy(foot.y));
        drawShoe(cr, n, w, side);
        cairo_restore(cr);
    }
}

// The Elephant's pairs of shoes on its pairs of feet as the dress-up's
// layers stand them; the play scene puts the shoes 5 lower on the legs, so
// each sole sits 1 below the foot here and 6 there (wheels and blades
// further down).
void elephantShoes(Canvas& c, const Frame& f, const elephant::Foot (&feet)[2], int n) {
    double w = feet[0].w + 12;
    Point at[2];
    for (int i = 0; i < 2; ++i) {
        elephant::Point p = elephant::onBodyIn({feet[i].x, feet[i].sole}, elephant::kBodyInDressUp);
        at[i] = {p.x, p.y - 1 - shoeLift(n, w)};
    }
    wornShoePair(c, f, at[0], at[1], w, n);
}

void wornDress(Canvas& c, const Frame& f, const Torso& t, int n) {
    intoFrame(c, f);
    drawDress(c.cr(), n, t);
}

// The Elephant's garments leave its mouth free: there the face is open onto
// the body, which carries the teeth (the dress-up's sway of the head moves
// the mouth about 5 units either way over them).
void elephantDress(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    intoFrame(c, kElephantDress);
    elephant::Point t = elephant::onFaceIn(elephant::kNormal.teeth, elephant::kFaceInDressUp);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 2 * kCanvasTop, 2 * kCanvasTop);
    roundedRectPath(cr, t.x - elephant::kTeethW / 2.0 - 10, sy(t.y) - elephant::kTeethH / 2.0 - 10,
                    elephant::kTeethW + 20, elephant::kTeethH + 20, 12);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    drawDress(cr, n, elephantTorso());
}

// --- the lists ---------------------------------------------------------------------------

// A thumbnail's card: a rounded plate of the list's colour.
void card(Canvas& c, Rgb fill) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    roundedRectPath(cr, 3, 3, w - 6, h - 7, 14);
    setColor(cr, pal::outlineOf(fill), 0.35);
    cairo_fill(cr);
    roundedRectPath(cr, 3, 2, w - 6, h - 9, 14);
    paintShape(cr, {.fill = fill, .width = 2.5, .shade = 4});
    highlight(cr, w * 0.25, h * 0.2, w * 0.14, h * 0.08, 0.35);
}

// Draws `art` (given its box in its own units) scaled to fit inside the
// card with a margin, centred.
template <class Art>
void fitted(Canvas& c, double x0, double y0, double x1, double y1, double margin, Art art) {
    cairo_t* cr = c.cr();
    double s = std::min((c.width() - 2 * margin) / (x1 - x0), (c.height() - 2 * margin) / (y1 - y0));
    cairo_save(cr);
    cairo_translate(cr, c.width() / 2.0, c.height() / 2.0);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -(x0 + x1) / 2, -(y0 + y1) / 2);
    art(cr);
    cairo_restore(cr);
}

constexpr Rgb kClipArtCard = pal::cream;
constexpr Rgb kGogglesCard = pal::sky.lighter(0.55);
constexpr Rgb kHatCard = pal::pink.lighter(0.55);
constexpr Rgb kShoesCard = pal::leaf.lighter(0.5);
constexpr Rgb kDressCard = pal::purple.lighter(0.6);

void clipArtThumb(Canvas& c, int n) {
    card(c, kClipArtCard);
    cairo_translate(c.cr(), c.width() / 2.0, c.height() / 2.0 - 1);
    drawClipArt(c.cr(), n, c.width() / 2.0 - 9);
}

void gogglesThumb(Canvas& c, int n) {
    card(c, kGogglesCard);
    fitted(c, -95, -48, 95, 44, 6, [&](cairo_t* cr) { drawGoggles(cr, n, 40, 26); });
}

void hatThumb(Canvas& c, int n) {
    card(c, kHatCard);
    double x0, y0, x1, y1;
    hatExtent(n, x0, y0, x1, y1);
    fitted(c, std::min(x0, -70.0), y0, std::max(x1, 70.0), y1, 7, [&](cairo_t* cr) { drawHat(cr, n); });
}

void shoesThumb(Canvas& c, int n) {
    card(c, kShoesCard);
    double w = 40, h = shoeHeight(n, w);
    fitted(c, -50, -h - 2, 50, 6, 5, [&](cairo_t* cr) {
        for (int side : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, side * 23, 0);
            drawShoe(cr, n, w, side);
            cairo_restore(cr);
        }
    });
}

void dressThumb(Canvas& c, int n) {
    card(c, kDressCard);
    Torso t = rhinoTorso();
    fitted(c, t.cx - 190, t.neckY - 6, t.cx + 190, t.hemY + 16, 5, [&](cairo_t* cr) { drawDress(cr, n, t); });
}

// --- the shelf, the stand and the buttons ----------------------------------------------------

// A round stage: the drum, and its cushioned top deep enough that both
// characters stand on it, the Rhino's feet in its middle and the
// Elephant's two pairs of feet, one behind the other, towards its back.
void stand(Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), cx = w / 2;
    const double top = sy(kStandTopY) - (sy(kStand.y) - c.height() / 2.0), ry = 38, bottom = top + 125;
    softShadow(cr, cx, bottom + 8, 190, 12);
    // The drum of the stand, then its cushioned top.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 186, top);
    cairo_line_to(cr, cx - 176, bottom - 28);
    cairo_curve_to(cr, cx - 120, bottom, cx + 120, bottom, cx + 176, bottom - 28);
    cairo_line_to(cr, cx + 186, top);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::rose, .width = line::large, .shade = 14});
    double band = top + 58;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 180, band);
    cairo_curve_to(cr, cx - 120, band + 26, cx + 120, band + 26, cx + 180, band);
    setColor(cr, pal::amber.mix(pal::sun, 0.4));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    for (int i = 0; i < 7; ++i)
        star(cr, cx - 135 + 45 * i, band - 4 + 14 * std::sin(kPi * (i + 0.5) / 7), 8, pal::sun);
    ellipsePath(cr, cx, top, 190, ry);
    paintShape(cr, {.fill = pal::pink.lighter(0.25), .width = line::large, .shade = 6});
    ellipsePath(cr, cx, top - 2, 160, ry - 12);
    setColor(cr, pal::white, 0.25);
    cairo_fill(cr);
}

void shelf(Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    cairo_rectangle(cr, 0, 10, w, h - 10);
    fillVertical(cr, pal::wood, pal::darkWood, 10, h);
    cairo_new_path(cr);
    setColor(cr, pal::darkWood.darker(0.2), 0.4);
    cairo_set_line_width(cr, 2.5);
    for (double y : {34.0, 56.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_stroke(cr);
    roundedRectPath(cr, -8, 2, w + 16, 18, 8);
    paintShape(cr, {.fill = pal::wood.lighter(0.15), .width = line::small, .shade = 4});
}

void closeButton(Canvas& c) {
    cairo_t* cr = c.cr();
    Plate p = roundButton(cr, 0, 0, c.width(), pal::coral);
    double cx = p.x + p.w / 2, cy = p.y + p.h / 2, a = p.w * 0.2;
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - a, cy - a);
        cairo_line_to(cr, cx + a, cy + a);
        cairo_move_to(cr, cx + a, cy - a);
        cairo_line_to(cr, cx - a, cy + a);
        setColor(cr, pass == 0 ? pal::outlineOf(pal::coral) : pal::white);
        cairo_set_line_width(cr, pass == 0 ? 16 : 10);
        cairo_stroke(cr);
    }
}

void lockIcon(Canvas& c) {
    cairo_t* cr = c.cr();
    double cx = c.width() / 2.0;
    cairo_new_path(cr);
    cairo_arc(cr, cx, 30, 16, kPi, 2 * kPi);
    setColor(cr, pal::outlineOf(pal::stone));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_arc(cr, cx, 30, 16, kPi, 2 * kPi);
    setColor(cr, pal::stone);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    roundedRectPath(cr, cx - 25, 28, 50, 38, 9);
    paintShape(cr, {.fill = pal::amber, .width = line::small, .shade = 6});
    ellipsePath(cr, cx, 44, 6, 6);
    setColor(cr, pal::outlineOf(pal::amber));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 2.5, 46, 5, 11);
    cairo_fill(cr);
}

}  // namespace

void rhinoDressUpFace(Canvas& c, Mood mood) { rhinoFace(c, mood); }

std::vector<ImageSpec> dressUpImages() {
    std::vector<ImageSpec> t = {
        {"Hippo-Stend.png", kStand.w, kStand.h, stand},
        {"Self.png", kShelf.w, kShelf.h, shelf},
        {"Close.png", kCloseButton, kCloseButton, closeButton},
        {"Icon-72.png", kLockIcon, kLockIcon, lockIcon},
        {"Body.png", kRhinoBody.w, kRhinoBody.h, rhinoBody},
        {"Laft-Hand.png", kRhinoLeftArm.w, kRhinoLeftArm.h, rhinoLeftArm},
        {"Right-Hand.png", kRhinoRightArm.w, kRhinoRightArm.h, rhinoRightArm},
        {"Hippo-Face-.png", kRhinoFace.w, kRhinoFace.h, [](Canvas& c) { rhinoFace(c, Mood::Normal); }},
    };
    for (int f = 1; f <= kLidFrames; ++f)
        t.push_back({numbered("rhn_eye-%d_dress_up.png", f), kRhinoLids.w, kRhinoLids.h,
                     [f](Canvas& c) { rhinoLids(c, kLids[f - 1]); }});

    for (int n = 1; n <= kItems; ++n) {
        t.push_back({numbered("Clip-Arts_Thumb(%d).png", n), kClipArtThumb.w, kClipArtThumb.h,
                     [n](Canvas& c) { clipArtThumb(c, n); }});
        t.push_back({numbered("Goggles_Thumb (%d).png", n), kGogglesThumb.w, kGogglesThumb.h,
                     [n](Canvas& c) { gogglesThumb(c, n); }});
        t.push_back({numbered("Hat_Thumb (%d).png", n), kHatThumb.w, kHatThumb.h, [n](Canvas& c) { hatThumb(c, n); }});
        t.push_back({numbered("Shoes_Thumb (%d).png", n), kShoesThumb.w, kShoesThumb.h,
                     [n](Canvas& c) { shoesThumb(c, n); }});
        t.push_back({numbered("DressThambh (%d).png", n), kDressThumb.w, kDressThumb.h,
                     [n](Canvas& c) { dressThumb(c, n); }});

        // The Rhino's.
        t.push_back({numbered("Hat_%d.png", n), kRhinoHat.w, kRhinoHat.h, [n](Canvas& c) {
                         wornHat(c, kRhinoHat, Character::Rhino, rhinoHead(), 1.0, n);
                     }});
        t.push_back({numbered("Goggles_%d.png", n), kRhinoGoggles.w, kRhinoGoggles.h, [n](Canvas& c) {
                         wornGoggles(c, kRhinoGoggles, kRhinoLeftSocket, kRhinoRightSocket, kRhinoGogglesRotation, 25,
                                     n);
                     }});
        t.push_back({numbered("Clip-Arts_%d.png", n), kRhinoClipArt.w, kRhinoClipArt.h, [n](Canvas& c) {
                         cairo_translate(c.cr(), c.width() / 2.0, c.height() / 2.0);
                         drawClipArt(c.cr(), n, c.width() / 2.0 - 4);
                     }});
        t.push_back({numbered("Shoes_%d.png", n), kRhinoShoes.w, kRhinoShoes.h,
                     [n](Canvas& c) {
                         wornShoePair(c, kRhinoShoes, {kRhinoShoes.x - 56, 167.5}, {kRhinoShoes.x + 56, 167.5}, 96, n);
                     }});
        t.push_back({numbered("Dress-%d.png", n), kRhinoDress.w, kRhinoDress.h,
                     [n](Canvas& c) { wornDress(c, kRhinoDress, rhinoTorso(), n); }});

        // The Elephant's.
        t.push_back({numbered("Elp_Hat_%d.png", n), kElephantHat.w, kElephantHat.h, [n](Canvas& c) {
                         wornHat(c, kElephantHat, Character::Elephant, elephantHead(), 1.1, n);
                     }});
        t.push_back({numbered("Elp_Goggles_%d.png", n), kElephantGoggles.w, kElephantGoggles.h, [n](Canvas& c) {
                         wornGoggles(c, kElephantGoggles, {kElephantGoggles.x - 45.5, kElephantEyes.y},
                                     {kElephantGoggles.x + 43.5, kElephantEyes.y}, 0, 30, n);
                     }});
        // Low in its image, where the trunk's curl leaves the belly free.
        t.push_back({numbered("Elp_Clip-Arts_%d.png", n), kElephantClipArt.w, kElephantClipArt.h, [n](Canvas& c) {
                         cairo_translate(c.cr(), c.width() / 2.0, c.height() - c.width() / 2.0);
                         drawClipArt(c.cr(), n, c.width() / 2.0 - 4);
                     }});
        t.push_back({numbered("Elp_Back-Shoes_%d.png", n), kElephantBackShoes.w, kElephantBackShoes.h,
                     [n](Canvas& c) { elephantShoes(c, kElephantBackShoes, elephant::kBackFeet, n); }});
        t.push_back({numbered("Elp_Front-Shoes_%d.png", n), kElephantFrontShoes.w, kElephantFrontShoes.h,
                     [n](Canvas& c) { elephantShoes(c, kElephantFrontShoes, elephant::kFrontFeet, n); }});
        t.push_back({numbered("Elp_Dress_%d.png", n), kElephantDress.w, kElephantDress.h,
                     [n](Canvas& c) { elephantDress(c, n); }});
    }
    return t;
}

}  // namespace assetgen
