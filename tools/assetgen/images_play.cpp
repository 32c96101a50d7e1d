// The play scene: the playroom, the ten toys (the roller's five frames and
// the helicopter's ten rotor frames), the railway and the sprite of the
// toys' particle file.
//
// The room is drawn in screen coordinates (768 x 1024, y down); each toy in
// its own image, facing the way its journey sets off, with the point where
// it touches the floor (or the rail) a few units above its bottom edge, so
// that at home it stands on the floor, the train on its track.

#include <array>
#include <cmath>
#include <vector>

#include "characters.h"
#include "elephant.h"
#include "elephant_layout.h"
#include "images.h"
#include "play_layout.h"
#include "wardrobe_layout.h"

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;
using namespace play;

// Screen y (down) of a design y (up).
constexpr double down(double yUp) { return kCanvasH - yUp; }

// A wheel: tyre, rim and hub with spokes turned by `turn` radians.
void wheel(cairo_t* cr, double cx, double cy, double r, Rgb rim, double turn = 0) {
    ellipsePath(cr, cx, cy, r, r);
    paintShape(cr, {.fill = pal::ink.lighter(0.15), .width = line::small, .shade = 0, .line = pal::ink});
    ellipsePath(cr, cx, cy, r * 0.62, r * 0.62);
    paintShape(cr, {.fill = rim, .width = 2.5, .shade = r * 0.12});
    setColor(cr, pal::outlineOf(rim));
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 3; ++i) {
        double a = turn + i * kPi / 3;
        cairo_move_to(cr, cx - std::cos(a) * r * 0.5, cy - std::sin(a) * r * 0.5);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5);
    }
    cairo_stroke(cr);
    ellipsePath(cr, cx, cy, r * 0.2, r * 0.2);
    paintShape(cr, {.fill = pal::white, .width = 2, .shade = 0, .line = pal::outlineOf(rim)});
}

// --- the room ------------------------------------------------------------------

// A string of little flags across the top of the wall.
void bunting(cairo_t* cr) {
    const double y0 = 34, sag = 54;
    auto at = [&](double t, double& x, double& y) {
        x = -10 + (kCanvasW + 20) * t;
        y = y0 + 4 * sag * t * (1 - t);
    };
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
        double x, y;
        at(i / 40.0, x, y);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    setColor(cr, pal::ink, 0.55);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const Rgb flags[] = {pal::red, pal::sun, pal::leaf, pal::sky, pal::purple, pal::pink};
    for (int i = 0; i < 13; ++i) {
        double t = (i + 0.5) / 13.0, x, y;
        at(t, x, y);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 17, y);
        cairo_line_to(cr, x + 17, y);
        cairo_line_to(cr, x, y + 34);
        cairo_close_path(cr);
        Rgb c = flags[i % 6].lighter(0.15);
        paintShape(cr, {.fill = c, .width = line::small * 0.75, .shade = 4});
    }
}

// A round-topped window with sky, a cloud and the sun.
void roomWindow(cairo_t* cr, double x, double y, double w, double h) {
    auto shape = [&](double inset) {
        double r = (w - 2 * inset) / 2;
        cairo_new_path(cr);
        cairo_move_to(cr, x + inset, y + h - inset);
        cairo_line_to(cr, x + inset, y + r + inset);
        cairo_arc(cr, x + w / 2, y + r + inset, r, kPi, 2 * kPi);
        cairo_line_to(cr, x + w - inset, y + h - inset);
        cairo_close_path(cr);
    };
    shape(0);
    paintShape(cr, {.fill = pal::white, .width = line::large, .shade = 6, .line = pal::outlineOf(pal::wood)});
    shape(14);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillVertical(cr, pal::skyHigh, pal::skyLow, y, y + h);
    cairo_new_path(cr);
    glow(cr, x + w * 0.7, y + h * 0.3, 36, pal::sun, 0.9);
    ellipsePath(cr, x + w * 0.7, y + h * 0.3, 18, 18);
    paintShape(cr, {.fill = pal::sun, .width = line::small, .shade = 3});
    setColor(cr, pal::white);
    cloudPath(cr, x + w * 0.38, y + h * 0.62, w * 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    setColor(cr, pal::white);
    cairo_set_line_width(cr, 8);
    cairo_move_to(cr, x + w / 2, y + 14);
    cairo_line_to(cr, x + w / 2, y + h - 14);
    cairo_move_to(cr, x + 14, y + h * 0.56);
    cairo_line_to(cr, x + w - 14, y + h * 0.56);
    cairo_stroke(cr);
    // The sill.
    roundedRectPath(cr, x - 12, y + h - 6, w + 24, 16, 6);
    paintShape(cr, {.fill = pal::cream, .width = line::small, .shade = 4});
}

// A little wall shelf with a teddy and a stack of letter blocks.
void wallShelf(cairo_t* cr, double x, double y, double w) {
    // Brackets, then the board.
    for (double bx : {x + 22, x + w - 22}) {
        cairo_new_path(cr);
        cairo_move_to(cr, bx - 6, y + 12);
        cairo_line_to(cr, bx + 6, y + 12);
        cairo_line_to(cr, bx, y + 36);
        cairo_close_path(cr);
        paintShape(cr, {.fill = pal::darkWood, .width = line::small * 0.75, .shade = 0});
    }
    // The teddy sitting on the left.
    Rgb fur = pal::amber.mix(pal::wood, 0.55);
    double tx = x + 44, ty = y;
    for (int s : {-1, 1}) {
        ellipsePath(cr, tx + s * 15, ty - 42, 8, 8);
        paintShape(cr, {.fill = fur, .width = line::small * 0.75, .shade = 2});
    }
    ellipsePath(cr, tx, ty - 16, 20, 17);
    paintShape(cr, {.fill = fur, .width = line::small * 0.75, .shade = 4});
    ellipsePath(cr, tx, ty - 12, 11, 9);
    setColor(cr, pal::cream);
    cairo_fill(cr);
    ellipsePath(cr, tx, ty - 36, 16, 14);
    paintShape(cr, {.fill = fur, .width = line::small * 0.75, .shade = 3});
    ellipsePath(cr, tx, ty - 32, 7, 5);
    setColor(cr, pal::cream);
    cairo_fill(cr);
    setColor(cr, pal::ink);
    for (int s : {-1, 1}) {
        ellipsePath(cr, tx + s * 6, ty - 39, 2.2, 2.2);
        cairo_fill(cr);
    }
    ellipsePath(cr, tx, ty - 33, 2.5, 2);
    cairo_fill(cr);
    // Letter blocks, two and one.
    const Rgb blocks[] = {pal::red, pal::leaf, pal::sky};
    const char* letters[] = {"A", "B", "C"};
    const double at[][2] = {{x + 84, y - 15}, {x + 114, y - 15}, {x + 99, y - 45}};
    for (int i = 0; i < 3; ++i) {
        roundedRectPath(cr, at[i][0] - 14, at[i][1] - 14, 28, 28, 5);
        paintShape(cr, {.fill = blocks[i].lighter(0.1), .width = line::small * 0.75, .shade = 3});
        text(cr, letters[i], at[i][0], at[i][1], {.size = 17, .fill = pal::white, .outline = 3, .shadow = false});
    }
    roundedRectPath(cr, x, y, w, 14, 5);
    paintShape(cr, {.fill = pal::wood, .width = line::small, .shade = 4});
}

void playroom(Canvas& c) {
    cairo_t* cr = c.cr();
    const double floorY = down(kFloorLine);
    // A sky-blue wall with soft clouds and little stars on it.
    Rgb wallTop = pal::sky.lighter(0.5), wallBottom = pal::sky.lighter(0.72).mix(pal::cream, 0.3);
    cairo_rectangle(cr, 0, 0, kCanvasW, floorY);
    fillVertical(cr, wallTop, wallBottom, 0, floorY);
    cairo_new_path(cr);
    const double clouds[][3] = {{190, 300, 130}, {560, 200, 110}, {420, 520, 120}, {90, 560, 90}, {700, 600, 80}};
    for (auto& cl : clouds) {
        cloudPath(cr, cl[0], cl[1], cl[2]);
        setColor(cr, pal::white, 0.55);
        cairo_fill(cr);
    }
    const double stars[][2] = {{260, 180}, {640, 330}, {330, 420}, {520, 120}, {60, 420}, {470, 600}, {210, 560}};
    for (auto& s : stars) star(cr, s[0], s[1], 9, pal::sun.lighter(0.35), 0.3, 2);
    bunting(cr);
    // Clear of the chrome: the window at the right under the previous
    // button, the shelf at the left under the open drawer.
    roomWindow(cr, 590, 262, 150, 200);
    wallShelf(cr, 20, 440, 160);
    // The floor: boards running back to the wall, a skirting board.
    cairo_rectangle(cr, 0, floorY, kCanvasW, kCanvasH - floorY);
    fillVertical(cr, pal::floorBoard.lighter(0.08), pal::floorBoard.darker(0.05), floorY, kCanvasH);
    cairo_new_path(cr);
    setColor(cr, pal::floorBoard.darker(0.16), 0.55);
    cairo_set_line_width(cr, 2.5);
    for (double y = floorY + 30, gap = 34; y < kCanvasH; y += gap, gap += 6) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kCanvasW, y);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, -10, floorY - 16, kCanvasW + 20, 20);
    paintShape(cr, {.fill = pal::cream, .width = line::small, .shade = 4});
    // The round rug the character stands on.
    double rx = kRugX, ry = down(kRugY);
    ellipsePath(cr, rx, ry, kRugRx, kRugRy);
    paintShape(cr, {.fill = pal::purple.lighter(0.45), .width = line::small, .shade = 7});
    ellipsePath(cr, rx, ry, kRugRx - 40, kRugRy - 14);
    setColor(cr, pal::white, 0.75);
    cairo_set_line_width(cr, 5);
    cairo_set_dash(cr, std::array<double, 2>{16, 11}.data(), 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    ellipsePath(cr, rx, ry, kRugRx - 110, kRugRy - 32);
    setColor(cr, pal::pink.lighter(0.35), 0.8);
    cairo_fill(cr);
}

// --- the railway and the train -------------------------------------------------

void railway(Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    const double railY = kRailway.y + h / 2.0 - kRailTop;  // the rail's top in the image
    // The gravel bed, the sleepers on it, the rail along them.
    roundedRectPath(cr, -12, railY + 6, w + 24, h - railY - 6 + 10, 8);
    paintShape(cr, {.fill = pal::stone.lighter(0.25), .width = line::small, .shade = 3});
    setColor(cr, pal::stone.darker(0.1), 0.6);
    for (int i = 0; i < 60; ++i) {
        double x = std::fmod(i * 53.0 + (i % 3) * 7, w), y = railY + 14 + (i * 7) % 14;
        ellipsePath(cr, x, y, 2.5, 1.8);
        cairo_fill(cr);
    }
    for (double x = 12; x < w; x += 48) {
        roundedRectPath(cr, x, railY + 2, 30, 12, 4);
        paintShape(cr, {.fill = pal::wood, .width = line::small * 0.75, .shade = 3});
    }
    cairo_rectangle(cr, -12, railY, w + 24, 7);
    paintShape(cr, {.fill = pal::stone, .width = line::small * 0.75, .shade = 2});
    cairo_move_to(cr, 0, railY + 2);
    cairo_line_to(cr, w, railY + 2);
    setColor(cr, pal::white, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A little steam engine, running to the right, its wheels on the rail.
void train(Canvas& c) {
    cairo_t* cr = c.cr();
    const double rail = kTrain.y + kTrain.h / 2.0 - kRailTop;  // image y of the rail's top
    // The chassis with the cow-catcher in front.
    cairo_new_path(cr);
    cairo_move_to(cr, 126, rail - 24);
    cairo_line_to(cr, 146, rail - 4);
    cairo_line_to(cr, 124, rail - 4);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::sun, .width = line::small, .shade = 2});
    roundedRectPath(cr, 8, rail - 30, 126, 12, 5);
    paintShape(cr, {.fill = pal::ink.lighter(0.3), .width = line::small, .shade = 0, .line = pal::ink});
    // The boiler, its bands, the smoke-box door, the dome and the funnel.
    roundedRectPath(cr, 52, rail - 58, 78, 32, 15);
    paintShape(cr, {.fill = pal::red, .width = line::small, .shade = 6});
    for (double x : {74.0, 100.0}) {
        cairo_rectangle(cr, x, rail - 57, 6, 30);
        setColor(cr, pal::sun);
        cairo_fill(cr);
    }
    ellipsePath(cr, 128, rail - 42, 7, 14);
    paintShape(cr, {.fill = pal::ink.lighter(0.25), .width = line::small * 0.75, .shade = 0, .line = pal::ink});
    ellipsePath(cr, 88, rail - 60, 9, 7);
    paintShape(cr, {.fill = pal::sun, .width = line::small * 0.75, .shade = 2});
    cairo_new_path(cr);
    cairo_move_to(cr, 108, rail - 56);
    cairo_line_to(cr, 105, rail - 70);
    cairo_line_to(cr, 123, rail - 70);
    cairo_line_to(cr, 120, rail - 56);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::ink.lighter(0.3), .width = line::small, .shade = 0, .line = pal::ink});
    roundedRectPath(cr, 102, rail - 75, 24, 7, 3);
    paintShape(cr, {.fill = pal::sun, .width = line::small * 0.75, .shade = 0});
    ellipsePath(cr, 136, rail - 50, 5, 5);
    paintShape(cr, {.fill = pal::sun.lighter(0.4), .width = 2.5, .shade = 0});
    highlight(cr, 76, rail - 51, 18, 4, 0.6);
    // The cab: its roof, the window and the driver's seat.
    roundedRectPath(cr, 12, rail - 64, 46, 38, 6);
    paintShape(cr, {.fill = pal::water, .width = line::small, .shade = 6});
    roundedRectPath(cr, 20, rail - 57, 28, 17, 6);
    fillVertical(cr, pal::white, pal::sky.lighter(0.4), rail - 57, rail - 40);
    setColor(cr, pal::outlineOf(pal::water));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRectPath(cr, 6, rail - 72, 58, 10, 5);
    paintShape(cr, {.fill = pal::sun, .width = line::small, .shade = 2});
    star(cr, 35, rail - 31, 6, pal::sun, 0, 2);
    // The wheels, a big one under the cab and two in front, with their rod.
    // Their outlines stand on the rail's top.
    const double o = line::small / 2;
    wheel(cr, 34, rail - 15 - o, 15, pal::red);
    wheel(cr, 84, rail - 11 - o, 11, pal::red);
    wheel(cr, 112, rail - 11 - o, 11, pal::red, 0.6);
    cairo_move_to(cr, 84, rail - 13 - o);
    cairo_line_to(cr, 112, rail - 13 - o);
    outlinedStroke(cr, 4, pal::stone, 1.5);
}

// --- the planes ----------------------------------------------------------------

struct PlanePaint {
    Rgb body, wing, tail;
};

// A round little propeller plane with its nose to the right, standing on
// its wheels.
void planeRight(cairo_t* cr, const PlanePaint& p, double w, double h) {
    const double feet = h - kToyFeet;
    // The far wing peeks out above the fuselage.
    ellipsePath(cr, 66, 34, 22, 6);
    paintShape(cr, {.fill = p.wing.darker(0.12), .width = line::small * 0.75, .shade = 0});
    // The tail fin and the stabiliser.
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 38);
    cairo_curve_to(cr, 8, 22, 8, 12, 14, 8);
    cairo_curve_to(cr, 22, 6, 30, 18, 42, 32);
    cairo_close_path(cr);
    paintShape(cr, {.fill = p.tail, .width = line::small, .shade = 3});
    star(cr, 20, 20, 6, pal::white, 0, 1.5);
    // The landing gear.
    cairo_move_to(cr, 62, 52);
    cairo_line_to(cr, 58, feet - 7);
    cairo_move_to(cr, 22, 46);
    cairo_line_to(cr, 20, feet - 4);
    outlinedStroke(cr, 4, pal::stone, 1.5);
    // The canopy, under the fuselage's top edge.
    ellipsePath(cr, 74, 28, 15, 12);
    fillVertical(cr, pal::white, pal::sky.lighter(0.3), 16, 40);
    setColor(cr, pal::outlineOf(pal::sky));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    highlight(cr, 70, 22, 5, 3, 0.9);
    // The fuselage.
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 36);
    cairo_curve_to(cr, 40, 26, 84, 26, 106, 34);
    cairo_curve_to(cr, 114, 38, 114, 50, 106, 54);
    cairo_curve_to(cr, 80, 60, 40, 56, 12, 44);
    cairo_curve_to(cr, 8, 42, 8, 38, 12, 36);
    cairo_close_path(cr);
    paintShape(cr, {.fill = p.body, .width = line::small, .shade = 6});
    cairo_rectangle(cr, 36, 30, 7, 26);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 36);
    cairo_curve_to(cr, 40, 26, 84, 26, 106, 34);
    cairo_curve_to(cr, 114, 38, 114, 50, 106, 54);
    cairo_curve_to(cr, 80, 60, 40, 56, 12, 44);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 36, 20, 7, 40);
    setColor(cr, p.wing);
    cairo_fill(cr);
    cairo_restore(cr);
    highlight(cr, 60, 34, 22, 4, 0.55);
    // The near wing, the stabiliser, the nose cone and the propeller.
    ellipsePath(cr, 62, 48, 30, 8);
    paintShape(cr, {.fill = p.wing, .width = line::small, .shade = 3});
    ellipsePath(cr, 22, 42, 12, 4);
    paintShape(cr, {.fill = p.tail, .width = line::small * 0.75, .shade = 0});
    ellipsePath(cr, 112, 44, 6, 7);
    paintShape(cr, {.fill = pal::stone, .width = line::small * 0.75, .shade = 0});
    ellipsePath(cr, 116, 44, 3, 26);
    setColor(cr, pal::white, 0.45);
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {
        petalPath(cr, 116, 44, 24, 8, s > 0 ? 0 : kPi);
        paintShape(cr, {.fill = pal::sun, .width = line::small * 0.75, .shade = 0});
    }
    ellipsePath(cr, 116, 44, 4, 4);
    paintShape(cr, {.fill = pal::red, .width = 2, .shade = 0});
    // The wheels.
    wheel(cr, 57, feet - 7, 7, pal::white);
    wheel(cr, 20, feet - 4, 4, pal::white);
    (void)w;
}

void planeOne(Canvas& c) { planeRight(c.cr(), {pal::sun, pal::red, pal::red}, c.width(), c.height()); }

// Plane two sets off to the left: the same plane mirrored, in its own colours.
void planeTwo(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_translate(cr, c.width(), 0);
    cairo_scale(cr, -1, 1);
    planeRight(cr, {pal::leaf, pal::water, pal::purple}, c.width(), c.height());
}

// --- the helicopter ---------------------------------------------------------------

// Nose to the left; the rotor of frame n (1 to 10) turned on by a tenth of
// a half turn each frame (four blades repeat every quarter turn, so the
// loop of ten frames runs on smoothly).
void helicopter(Canvas& c, int frame) {
    cairo_t* cr = c.cr();
    const double feet = c.height() - kToyFeet;
    const double cx = 68, cy = 66;
    Rgb body = pal::coral;
    // The skids and their struts.
    for (double x : {46.0, 92.0}) {
        cairo_move_to(cr, x, cy + 20);
        cairo_line_to(cr, x + 2, feet - 4);
    }
    outlinedStroke(cr, 4, pal::stone, 1.5);
    cairo_move_to(cr, 24, feet - 8);
    cairo_curve_to(cr, 26, feet - 3, 30, feet - 3, 36, feet - 3);
    cairo_line_to(cr, 112, feet - 3);
    outlinedStroke(cr, 5, pal::stone, 1.5);
    // The tail boom, its fin and the tail rotor.
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 20, cy - 14);
    cairo_line_to(cr, 140, cy - 22);
    cairo_line_to(cr, 140, cy - 12);
    cairo_line_to(cr, cx + 22, cy + 8);
    cairo_close_path(cr);
    paintShape(cr, {.fill = body, .width = line::small, .shade = 3});
    cairo_new_path(cr);
    cairo_move_to(cr, 132, cy - 18);
    cairo_curve_to(cr, 136, cy - 34, 146, cy - 40, 150, cy - 38);
    cairo_line_to(cr, 146, cy - 14);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::sun, .width = line::small * 0.75, .shade = 2});
    double tail = (frame - 1) * kPi / 5;
    for (int i = 0; i < 2; ++i) {
        double a = tail + i * kPi;
        cairo_move_to(cr, 140, cy - 26);
        cairo_line_to(cr, 140 + 13 * std::cos(a), cy - 26 + 13 * std::sin(a));
    }
    outlinedStroke(cr, 4, pal::white, 1.5, pal::outlineOf(pal::stone));
    ellipsePath(cr, 140, cy - 26, 3.5, 3.5);
    paintShape(cr, {.fill = pal::stone, .width = 2, .shade = 0});
    // The cabin, round as a bubble, the big window at the front.
    ellipsePath(cr, cx, cy, 42, 32);
    paintShape(cr, {.fill = body, .width = line::small, .shade = 8});
    cairo_save(cr);
    ellipsePath(cr, cx, cy, 42, 32);
    cairo_clip(cr);
    ellipsePath(cr, cx - 24, cy - 8, 28, 24);
    fillVertical(cr, pal::white, pal::sky.lighter(0.3), cy - 32, cy + 16);
    setColor(cr, pal::outlineOf(pal::sky));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 44, cy + 16, 90, 6);
    setColor(cr, pal::sun);
    cairo_fill(cr);
    cairo_restore(cr);
    highlight(cr, cx - 32, cy - 16, 8, 4, 0.9);
    highlight(cr, cx + 14, cy - 20, 14, 4, 0.5);
    ellipsePath(cr, cx + 16, cy + 2, 7, 7);
    paintShape(cr, {.fill = pal::white, .width = 2.5, .shade = 0});
    // The mast, then the rotor seen from a little above: a faint disc of
    // the turning blades and the four blades themselves, the far ones
    // behind the mast.
    roundedRectPath(cr, cx - 5, cy - 44, 10, 14, 3);
    paintShape(cr, {.fill = pal::stone, .width = line::small * 0.75, .shade = 0});
    const double rotorY = cy - 46, reach = 64, tilt = 0.14;
    ellipsePath(cr, cx, rotorY, reach, reach * tilt);
    setColor(cr, pal::white, 0.4);
    cairo_fill(cr);
    double turn = (frame - 1) * kPi / 20;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 4; ++i) {
            double a = turn + i * kPi / 2;
            bool far = std::sin(a) < 0;
            if (far != (pass == 0)) continue;
            cairo_move_to(cr, cx, rotorY);
            cairo_line_to(cr, cx + reach * std::cos(a), rotorY + reach * tilt * std::sin(a));
            outlinedStroke(cr, 5, far ? pal::stone : pal::mist, 1.5, pal::outlineOf(pal::stone));
        }
        if (pass == 0) {
            ellipsePath(cr, cx, rotorY, 6, 4);
            paintShape(cr, {.fill = pal::red, .width = 2, .shade = 0});
        }
    }
}

// --- the car -------------------------------------------------------------------

// A round toy car with its nose to the right.
void car(Canvas& c) {
    cairo_t* cr = c.cr();
    const double feet = c.height() - kToyFeet;
    const double r = 16, wy = feet - r;
    Rgb body = pal::water;
    // The cabin with its two windows.
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 46);
    cairo_curve_to(cr, 40, 24, 46, 14, 62, 14);
    cairo_line_to(cr, 92, 14);
    cairo_curve_to(cr, 104, 14, 112, 26, 122, 46);
    cairo_close_path(cr);
    paintShape(cr, {.fill = body.lighter(0.15), .width = line::small, .shade = 4});
    for (auto [x0, x1] : {std::array<double, 2>{46, 74}, {80, 110}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, 44);
        cairo_line_to(cr, x0 + (x0 < 60 ? 6 : 0), 22);
        cairo_line_to(cr, x1 - (x1 > 100 ? 10 : 0), 22);
        cairo_line_to(cr, x1, 44);
        cairo_close_path(cr);
        fillVertical(cr, pal::white, pal::sky.lighter(0.35), 22, 44);
        setColor(cr, pal::outlineOf(body));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    highlight(cr, 56, 28, 6, 3, 0.9);
    // The body, its stripe, lights and bumpers.
    roundedRectPath(cr, 8, 42, 134, 34, 17);
    paintShape(cr, {.fill = body, .width = line::small, .shade = 6});
    roundedRectPath(cr, 14, 52, 122, 8, 4);
    setColor(cr, pal::sun);
    cairo_fill(cr);
    ellipsePath(cr, 136, 50, 6, 5);
    paintShape(cr, {.fill = pal::sun.lighter(0.4), .width = 2.5, .shade = 0});
    ellipsePath(cr, 13, 50, 4, 5);
    paintShape(cr, {.fill = pal::red, .width = 2.5, .shade = 0});
    roundedRectPath(cr, 132, 64, 14, 9, 4);
    paintShape(cr, {.fill = pal::stone, .width = 2.5, .shade = 0});
    roundedRectPath(cr, 4, 64, 14, 9, 4);
    paintShape(cr, {.fill = pal::stone, .width = 2.5, .shade = 0});
    cairo_move_to(cr, 78, 46);
    cairo_line_to(cr, 78, 72);
    setColor(cr, pal::outlineOf(body), 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    highlight(cr, 40, 47, 18, 3, 0.6);
    wheel(cr, 38, wy, r, pal::sun);
    wheel(cr, 112, wy, r, pal::sun, 0.5);
}

// --- the roller ----------------------------------------------------------------

// A striped drum on a wooden stand; frame n turns it on by a fifth of the
// stripes' spacing, so frames 1 to 5 and back to 1 roll it evenly.
void roller(Canvas& c, int frame) {
    cairo_t* cr = c.cr();
    const double feet = c.height() - kToyFeet;
    const double cy = 48, ry = 34, x0 = 26, x1 = 102, capRx = 9;
    // The stand's legs and its foot board.
    for (double x : {14.0, 114.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 12, feet - 6);
        cairo_line_to(cr, x - 3, cy);
        cairo_line_to(cr, x + 3, cy);
        cairo_line_to(cr, x + 12, feet - 6);
        cairo_close_path(cr);
        paintShape(cr, {.fill = pal::wood, .width = line::small, .shade = 3});
    }
    roundedRectPath(cr, 2, feet - 12, c.width() - 4, 12, 5);
    paintShape(cr, {.fill = pal::darkWood.lighter(0.15), .width = line::small, .shade = 3});
    // The drum: three coloured rings along it.
    auto drum = [&]() {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, cy - ry);
        cairo_line_to(cr, x1, cy - ry);
        cairo_save(cr);
        cairo_translate(cr, x1, cy);
        cairo_scale(cr, capRx, ry);
        cairo_arc(cr, 0, 0, 1, -kPi / 2, kPi / 2);
        cairo_restore(cr);
        cairo_line_to(cr, x0, cy + ry);
        cairo_save(cr);
        cairo_translate(cr, x0, cy);
        cairo_scale(cr, capRx, ry);
        cairo_arc(cr, 0, 0, 1, kPi / 2, 3 * kPi / 2);
        cairo_restore(cr);
        cairo_close_path(cr);
    };
    drum();
    cairo_save(cr);
    cairo_clip(cr);
    const Rgb rings[] = {pal::red, pal::sun, pal::sky};
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, x0 - capRx + i * (x1 - x0 + 2 * capRx) / 3.0, cy - ry - 2,
                        (x1 - x0 + 2 * capRx) / 3.0 + 1, 2 * ry + 4);
        setColor(cr, rings[i]);
        cairo_fill(cr);
    }
    // White stripes along the drum, rolling round; the ones on the near
    // side are seen, squeezed towards the top and bottom edges.
    const int stripes = 6;
    const double spacing = 2 * kPi / stripes, turn = (frame - 1) * spacing / kRollerFrames;
    for (int i = 0; i < stripes; ++i) {
        double a = i * spacing + turn;
        double s = std::sin(a), k = std::cos(a);
        if (k <= 0.05) continue;
        double y = cy - ry * s, half = 5 * k;
        cairo_rectangle(cr, x0 - capRx, y - half, x1 - x0 + 2 * capRx, 2 * half);
        setColor(cr, pal::white, 0.85);
        cairo_fill(cr);
    }
    // The round shading of a cylinder: lighter on top, darker below.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.1, 0.2, 0.3);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    drum();
    setColor(cr, pal::characterLine);
    cairo_set_line_width(cr, line::small);
    cairo_stroke(cr);
    // The end caps and the axle's knobs.
    for (double x : {x0, x1}) {
        ellipsePath(cr, x, cy, capRx, ry);
        paintShape(cr, {.fill = pal::purple, .width = line::small, .shade = 0, .line = pal::characterLine});
        ellipsePath(cr, x + (x < 60 ? -6 : 6), cy, 7, 7);
        paintShape(cr, {.fill = pal::sun, .width = line::small * 0.75, .shade = 2});
    }
}

// --- the small toys ------------------------------------------------------------

// Toy one: rings stacked on a peg, a ball on top.
void ringStacker(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), feet = c.height() - kToyFeet, cx = w / 2;
    roundedRectPath(cr, cx - 6, 18, 12, feet - 24, 5);
    paintShape(cr, {.fill = pal::wood, .width = line::small * 0.75, .shade = 2});
    roundedRectPath(cr, 6, feet - 12, w - 12, 12, 6);
    paintShape(cr, {.fill = pal::wood, .width = line::small, .shade = 3});
    const Rgb rings[] = {pal::red, pal::amber, pal::leaf, pal::water};
    const double widths[] = {68, 58, 48, 38};
    double y = feet - 12;
    for (int i = 0; i < 4; ++i) {
        double h = 18;
        y -= h - 1;
        roundedRectPath(cr, cx - widths[i] / 2, y, widths[i], h, h / 2);
        paintShape(cr, {.fill = rings[i], .width = line::small, .shade = 4});
        highlight(cr, cx - widths[i] * 0.25, y + 5, widths[i] * 0.14, 2.5, 0.6);
    }
    ellipsePath(cr, cx, y - 13, 14, 14);
    paintShape(cr, {.fill = pal::purple, .width = line::small, .shade = 4});
    highlight(cr, cx - 5, y - 18, 4, 2.5, 0.8);
}

// Toy two: a tumbler that rocks on its round bottom.
void tumbler(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), feet = c.height() - kToyFeet, cx = w / 2;
    const double br = 30, by = feet - br;
    ellipsePath(cr, cx, by, br + 2, br);
    paintShape(cr, {.fill = pal::pink, .width = line::small, .shade = 6, .shadeColor = pal::rose});
    heart(cr, cx, by + 6, 22, pal::rose.lighter(0.2));
    const double hy = by - br - 10, hr = 20;
    ellipsePath(cr, cx, hy, hr, hr - 1);
    paintShape(cr, {.fill = pal::cream, .width = line::small, .shade = 3});
    for (int s : {-1, 1}) {
        ellipsePath(cr, cx + s * 7, hy - 2, 2.6, 3.2);
        setColor(cr, pal::ink);
        cairo_fill(cr);
        ellipsePath(cr, cx + s * 12, hy + 6, 4, 2.6);
        setColor(cr, pal::pink, 0.9);
        cairo_fill(cr);
    }
    mouth(cr, cx, hy + 7, 10, Mood::Happy);
    // A little pointed cap with a pompom.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 16, hy - 12);
    cairo_curve_to(cr, cx - 8, hy - 22, cx - 2, hy - 30, cx + 2, hy - 34);
    cairo_curve_to(cr, cx + 6, hy - 26, cx + 10, hy - 20, cx + 16, hy - 12);
    cairo_curve_to(cr, cx + 6, hy - 16, cx - 6, hy - 16, cx - 16, hy - 12);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::sky, .width = line::small * 0.75, .shade = 2});
    ellipsePath(cr, cx + 2, hy - 35, 5, 5);
    paintShape(cr, {.fill = pal::sun, .width = 2.5, .shade = 0});
    highlight(cr, cx - 14, by - 14, 8, 5, 0.6);
}

// The rocket, its nose at the top edge (the scene hangs it from there),
// standing on its fins with a felt flame between them.
void rocket(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), feet = c.height() - kToyFeet, cx = w / 2;
    const double bottom = feet - 30;
    // The felt flame.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 12, bottom);
    cairo_curve_to(cr, cx - 14, bottom + 12, cx - 4, bottom + 20, cx, feet - 2);
    cairo_curve_to(cr, cx + 4, bottom + 20, cx + 14, bottom + 12, cx + 12, bottom);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::amber, .width = line::small * 0.75, .shade = 2});
    ellipsePath(cr, cx, bottom + 8, 5, 8);
    setColor(cr, pal::sun.lighter(0.4));
    cairo_fill(cr);
    // The fins, out to the floor.
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * 20, bottom - 40);
        cairo_curve_to(cr, cx + s * 40, bottom - 26, cx + s * 42, feet - 14, cx + s * 40, feet);
        cairo_curve_to(cr, cx + s * 32, feet - 6, cx + s * 24, bottom - 2, cx + s * 18, bottom - 2);
        cairo_close_path(cr);
        paintShape(cr, {.fill = pal::red, .width = line::small, .shade = 3});
    }
    roundedRectPath(cr, cx - 13, bottom - 6, 26, 10, 4);
    paintShape(cr, {.fill = pal::stone, .width = line::small * 0.75, .shade = 0});
    // The body, its nose cone, a stripe, the round window.
    auto bodyPath = [&]() {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, 4);
        cairo_curve_to(cr, cx + 18, 16, cx + 26, 40, cx + 24, bottom - 30);
        cairo_curve_to(cr, cx + 22, bottom - 8, cx + 16, bottom, cx, bottom);
        cairo_curve_to(cr, cx - 16, bottom, cx - 22, bottom - 8, cx - 24, bottom - 30);
        cairo_curve_to(cr, cx - 26, 40, cx - 18, 16, cx, 4);
        cairo_close_path(cr);
    };
    bodyPath();
    paintShape(cr, {.fill = pal::cream, .width = line::small, .shade = 6});
    cairo_save(cr);
    bodyPath();
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, 34);
    setColor(cr, pal::red);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, bottom - 26, w, 8);
    setColor(cr, pal::water);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, cx - 22, 34);
    cairo_line_to(cr, cx + 22, 34);
    setColor(cr, pal::outlineOf(pal::cream));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    ellipsePath(cr, cx, 64, 13, 13);
    paintShape(cr, {.fill = pal::stone.lighter(0.3), .width = line::small, .shade = 0});
    ellipsePath(cr, cx, 64, 8, 8);
    fillVertical(cr, pal::white, pal::sky, 56, 72);
    cairo_new_path(cr);
    highlight(cr, cx - 3, 61, 3, 2, 0.9);
    highlight(cr, cx - 12, 50, 4, 12, 0.5);
    // Middle fin, seen edge on.
    ellipsePath(cr, cx, bottom - 8, 5, 14);
    paintShape(cr, {.fill = pal::red.darker(0.08), .width = line::small * 0.75, .shade = 0});
}

void ball(Canvas& c) {
    double r = c.width() / 2.0 - line::small;
    beachBall(c.cr(), c.width() / 2.0, c.height() / 2.0, r, line::small);
}

// --- the Elephant's faces ------------------------------------------------------

// Draws in screen coordinates on a canvas that the scene centres on the
// frame's design point.
void onScreen(Canvas& c, const Frame& f) {
    cairo_translate(c.cr(), c.width() / 2.0 - f.x, c.height() / 2.0 - down(f.y));
}

// The Elephant's face of its other scenes, its mouth where those put it
// for the mood below the eyes, and its own teeth in it.
void elephantFace(Canvas& c, Mood mood, const EyePair& eyes) {
    onScreen(c, kElpFace);
    const FaceGeometry& g = faceOf(Character::Elephant);
    const elephant::MoodPlace& m = mood == Mood::Sad    ? elephant::kSad
                                   : mood == Mood::Happy ? elephant::kHappy
                                                         : elephant::kNormal;
    double ex = (eyes.lx + eyes.rx) / 2, ey = eyes.ly;
    drawElephantFace(c.cr(), kElpHeadX, down(kElpHeadY),
                     {.mood = mood,
                      .shiftX = ex - kElpHeadX,
                      .shiftY = kElpHeadY - ey - g.eyeY,
                      .eyeSpread = (eyes.rx - eyes.lx) / (2 * g.eyeX),
                      .teethX = ex + (m.teeth.x - m.eyes.x) - kElpHeadX,
                      .teethY = kElpHeadY - (ey + (m.teeth.y - m.eyes.y))});
}

void elephantEyeball(Canvas& c) {
    eyeball(c.cr(), c.width() / 2.0, c.height() / 2.0, kElpEyeballRadius);
}

}  // namespace

std::vector<ImageSpec> playImages() {
    std::vector<ImageSpec> t = {
        {"PlayWithToyBG.png", kBackground.w, kBackground.h, playroom},
        {"RAILWAY_LINE.png", kRailway.w, kRailway.h, railway},
        {"TRIAN.png", kTrain.w, kTrain.h, train},
        {"PLANE1.png", kPlaneOne.w, kPlaneOne.h, planeOne},
        {"PLANE2.png", kPlaneTwo.w, kPlaneTwo.h, planeTwo},
        {"TOY-1.png", kToyOne.w, kToyOne.h, ringStacker},
        {"TOY-2.png", kToyTwo.w, kToyTwo.h, tumbler},
        {"ROCKET.png", kRocket.w, kRocket.h, rocket},
        {"BALL.png", kBall.w, kBall.h, ball},
        {"CAR.png", kCar.w, kCar.h, car},
        {"ElpPlayWithToySad.png", kElpFace.w, kElpFace.h,
         [](Canvas& c) { elephantFace(c, Mood::Sad, kElpEyesSad); }},
        {"ElpPlayWithToyHappy.png", kElpFace.w, kElpFace.h,
         [](Canvas& c) { elephantFace(c, Mood::Happy, kElpEyesHappy); }},
        {"ElpPlayWithToyNormal.png", kElpFace.w, kElpFace.h,
         [](Canvas& c) { elephantFace(c, Mood::Normal, kElpEyesNormal); }},
        {"ElpPlayWithToyEye_Ball.png", kElpEyeball, kElpEyeball, elephantEyeball},
        // The Rhino plays in its dress-up face and smiles in it.
        {"SMILE_FACE_PLAY_TOY.png", wardrobe::kRhinoFace.w, wardrobe::kRhinoFace.h,
         [](Canvas& c) { rhinoDressUpFace(c, Mood::Happy); }},
    };
    for (int n = 1; n <= kRollerFrames; ++n)
        t.push_back({numbered("Roller%d.png", n), kRoller.w, kRoller.h, [n](Canvas& c) { roller(c, n); }});
    for (int n = 1; n <= kRotorFrames; ++n)
        t.push_back({numbered("helicopter%d.png", n), kHelicopter.w, kHelicopter.h,
                     [n](Canvas& c) { helicopter(c, n); }});
    return t;
}

}  // namespace assetgen
