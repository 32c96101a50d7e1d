// The title screen, character and activity selection, the activity chrome,
// the alert view and the particle sprites they use.
//
// Sizes follow the layouts: the full-screen images are the canvas; the two
// character buttons are as wide as the eye positions inside them say (the
// eyes, children of the button, sit at the middle of the button's width);
// the chrome buttons fit the 130-unit steps of the open drawer.

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "characters.h"
#include "images.h"

namespace assetgen {

namespace {
// Every image is drawn by a function that takes a Canvas and paints on its cairo context, and
// screenImages() ties these functions to file names and sizes in one table; building the table
// draws nothing. The functions mostly lay a path and then fill or outline it, so what is painted
// later covers what came before, and the order of calls is the depth of the picture. The path,
// colour, clip and transform live in the context and are shared with the helpers, so clips and
// rotations sit between cairo_save and cairo_restore. Coordinates run from the top left with y
// downwards.
constexpr double kPi = 3.14159265358979323846;

// --- sizes (design units) -------------------------------------------------
constexpr int kScreenW = 768, kScreenH = 1024;
// titleArt() shrinks its word to fit 60 units less than this width, which is 560 here.
constexpr int kTitleW = 620, kTitleH = 230;
constexpr int kPlayW = 280, kPlayH = 132;
constexpr int kMoreW = 190, kMoreH = 100;
constexpr int kMainSound = 120;
// The title spaces the instruments 35 units apart: each is drawn narrower
// than that, so neighbours stand whole side by side.
constexpr int kInstrumentW = 32, kInstrumentH = 64;
constexpr int kBackSize = 100;
// Rhino eyes at (260, 343) and Elephant eyes at (273, 350) in their buttons.
constexpr int kRhinoCardW = 520, kElephantCardW = 546, kCardH = 440;
// The X values must stay half the card widths (520 / 2 = 260, 546 / 2 = 273). The YUp values count
// upwards from the bottom of the card; characterCard() turns them into 440 - 343 = 97 and 440 -
// 350 = 90 from the top.
constexpr double kRhinoEyeX = 260, kRhinoEyeYUp = 343;
constexpr double kElephantEyeX = 273, kElephantEyeYUp = 350;
// eyes() puts the eye line at the middle of these small canvases, so a sprite centred on the eye
// position of the card lines up with the eyes drawn there.
constexpr int kRhinoEyesW = 156, kElephantEyesW = 170, kEyesH = 88;
constexpr int kActivityW = 330, kActivityH = 350;
constexpr int kChrome = 110;
// The alert's dimming button sits at 1.5 canvas widths and heights from the
// canvas origin; to reach back over the whole canvas it must be at least
// three canvas sizes big.
constexpr int kDimW = 3 * kScreenW + 16, kDimH = 3 * kScreenH + 16;
constexpr int kAlertW = 560, kAlertH = 380;
constexpr int kAlertButtonW = 210, kAlertButtonH = 86;
// The two particle functions use 32 as their centre outright, so a change here has to be carried
// into them by hand.
constexpr int kParticle = 64;

// Blink frames: how far the lids are closed in each frame. The Rhino's
// close and open again; the Elephant's close, its last shut (its scenes
// play them from 6 back to 1, and the bath shows 6 as its shut eyes).
constexpr double kRhinoBlink[] = {0, 0.5, 1, 0.55, 0.15};
// The loops in screenImages() index both blink arrays with n - 1 and have their counts written
// out, 5 and 6; an array and its loop must change length together.
constexpr double kElephantBlink[] = {0, 0.3, 0.55, 0.8, 0.95, 1};

// --- icons ------------------------------------------------------------------
void arrow(cairo_t* cr, double cx, double cy, double size, int dir) {
    // dir is 1 for right and -1 for left and multiplies only the x offsets, so one outline serves
    // both ways. With size 60 and dir 1, s is 30: the tip lies 27 right of cx, the tail 24.6 left,
    // and the head reaches 23.4 above and below cy.
    double s = size / 2, d = dir;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + d * s * 0.9, cy);
    cairo_line_to(cr, cx + d * s * 0.05, cy - s * 0.78);
    cairo_line_to(cr, cx + d * s * 0.05, cy - s * 0.34);
    cairo_line_to(cr, cx - d * s * 0.82, cy - s * 0.34);
    cairo_line_to(cr, cx - d * s * 0.82, cy + s * 0.34);
    cairo_line_to(cr, cx + d * s * 0.05, cy + s * 0.34);
    cairo_line_to(cr, cx + d * s * 0.05, cy + s * 0.78);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::white, .width = line::small, .shade = 5, .line = pal::ink,
                    .shadeColor = pal::mist});
}

void speaker(cairo_t* cr, double cx, double cy, double size, bool on) {
    // The icon is laid out on a grid of 100 units, and u scales it to the wanted size.
    double u = size / 100;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 44 * u, cy - 16 * u);
    cairo_line_to(cr, cx - 22 * u, cy - 16 * u);
    cairo_line_to(cr, cx + 6 * u, cy - 40 * u);
    cairo_line_to(cr, cx + 6 * u, cy + 40 * u);
    cairo_line_to(cr, cx - 22 * u, cy + 16 * u);
    cairo_line_to(cr, cx - 44 * u, cy + 16 * u);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::white, .width = line::small, .shade = 5, .line = pal::ink,
                    .shadeColor = pal::mist});
    if (on) {
        for (int i = 0; i < 2; ++i) {
            // The two sound waves have radii of 22 and 40 grid units, each an arc of 0.8 radians
            // to either side of straight right.
            double r = (22 + 18 * i) * u;
            cairo_new_path(cr);
            cairo_arc(cr, cx + 8 * u, cy, r, -0.8, 0.8);
            setColor(cr, pal::ink);
            // The outline comes from stroking the same arc twice: wide in ink, then narrower in
            // white, which leaves half of line::small showing on each side. The first stroke must
            // preserve the path, since a plain cairo_stroke would clear it before the second.
            cairo_set_line_width(cr, 13 * u + line::small);
            cairo_stroke_preserve(cr);
            setColor(cr, pal::white);
            cairo_set_line_width(cr, 13 * u);
            cairo_stroke(cr);
        }
    } else {
        for (int i = 0; i < 2; ++i) {
            // The sign flips the bar: the first pass rises to the right, the second falls to the
            // right. Being painted later, the second bar lies over the first with its ink edge
            // unbroken at the crossing.
            double a = i ? 1 : -1;
            cairo_new_path(cr);
            cairo_move_to(cr, cx + 20 * u, cy - 18 * u * a);
            cairo_line_to(cr, cx + 50 * u, cy + 18 * u * a);
            setColor(cr, pal::ink);
            cairo_set_line_width(cr, 14 * u + line::small);
            cairo_stroke_preserve(cr);
            setColor(cr, pal::red);
            cairo_set_line_width(cr, 14 * u);
            cairo_stroke(cr);
        }
    }
}

void house(cairo_t* cr, double cx, double cy, double size) {
    double u = size / 100;
    roundedRectPath(cr, cx - 30 * u, cy - 8 * u, 60 * u, 48 * u, 6 * u);
    paintShape(cr, {.fill = pal::white, .width = line::small, .shade = 5, .line = pal::ink,
                    .shadeColor = pal::mist});
    roundedRectPath(cr, cx - 10 * u, cy + 12 * u, 20 * u, 28 * u, 5 * u);
    paintShape(cr, {.fill = pal::wood, .width = line::small * 0.8, .shade = 0, .line = pal::ink});
    // The roof is painted last because its lower edge, at cy - 2u, overlaps the top of the walls
    // at cy - 8u and has to hide it.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 46 * u, cy - 2 * u);
    cairo_line_to(cr, cx, cy - 44 * u);
    cairo_line_to(cr, cx + 46 * u, cy - 2 * u);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::red, .width = line::small, .shade = 5, .line = pal::ink});
}

void gear(cairo_t* cr, double cx, double cy, double size) {
    gearPath(cr, cx, cy, size / 2, 8);
    // The new sub-path keeps cairo from drawing a line from the gear's outline to the start of the
    // hole. The circle is run backwards because cairo's default winding rule leaves a hole only
    // where the inner outline turns against the outer one.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, size * 0.17, 2 * kPi, 0);
    paintShape(cr, {.fill = pal::white, .width = line::small, .shade = 5, .line = pal::ink,
                    .shadeColor = pal::mist});
}

// --- title screen -----------------------------------------------------------
void sun(cairo_t* cr, double cx, double cy, double r) {
    glow(cr, cx, cy, r * 2.6, pal::sun.lighter(0.3), 0.55);
    setColor(cr, pal::sun, 0.85);
    cairo_set_line_width(cr, r * 0.2);
    // Twelve rays stand pi / 6 apart, turned by 0.1 so that none is exactly level or upright. They
    // start at 1.3 r, clear of the disc: for r = 56 they run from 72.8 to about 90.7 from the
    // centre.
    for (int i = 0; i < 12; ++i) {
        double a = i * kPi / 6 + 0.1;
        cairo_move_to(cr, cx + r * 1.3 * std::cos(a), cy + r * 1.3 * std::sin(a));
        cairo_line_to(cr, cx + r * 1.62 * std::cos(a), cy + r * 1.62 * std::sin(a));
        cairo_stroke(cr);
    }
    ellipsePath(cr, cx, cy, r, r);
    paintShape(cr, {.fill = pal::sun, .width = line::small, .shade = r * 0.12,
                    .line = pal::outlineOf(pal::amber)});
    highlight(cr, cx - r * 0.38, cy - r * 0.4, r * 0.3, r * 0.16, 0.7);
}

void cloud(cairo_t* cr, double cx, double bottom, double width) {
    cloudPath(cr, cx, bottom, width);
    setColor(cr, pal::sky.darker(0.1), 0.55);
    cairo_set_line_width(cr, 9);
    // The fill that follows covers the inner half of this stroke, so only 4.5 of its 9 units
    // remain as a soft rim. Preserving the path lets both use the same outline.
    cairo_stroke_preserve(cr);
    setColor(cr, pal::white, 0.97);
    cairo_fill(cr);
    cloudPath(cr, cx + width * 0.04, bottom + 2, width * 0.9);
    cairo_save(cr);
    cloudPath(cr, cx, bottom, width);
    // The clip holds the mist rectangle inside the cloud, so it only tints the base. For a cloud
    // 210 wide the tint starts 27.3 above the bottom.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - width, bottom - width * 0.13, width * 2, width);
    setColor(cr, pal::mist);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

// The ridge moves between y - amp and y, because the sine is first brought into 0 to 1; y = 500
// with amp = 70 gives heights from 430 to 500. One full wave is 2 * pi * period long, about 565
// units for a period of 90.
void hills(cairo_t* cr, double y, double amp, double period, double phase, Rgb fill) {
    cairo_new_path(cr);
    // The shape runs 10 units past the sides and the bottom of the canvas, so its outline there
    // falls outside and only the ridge shows a line.
    cairo_move_to(cr, -10, kScreenH + 10);
    for (double x = -10; x <= kScreenW + 10; x += 4)
        cairo_line_to(cr, x, y - amp * (0.5 + 0.5 * std::sin(x / period + phase)));
    cairo_line_to(cr, kScreenW + 10, kScreenH + 10);
    cairo_close_path(cr);
    paintShape(cr, {.fill = fill, .width = line::small, .shade = 0});
}

void bgMain(Canvas& c) {
    cairo_t* cr = c.cr();
    // The sky covers the whole canvas and so has to come first. bgFrontMain() in contrast leaves
    // the area above its meadow unpainted around the tub; both images have the same size and share
    // one coordinate system, so they fit when laid at the same place.
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    fillVertical(cr, pal::skyHigh, pal::skyLow, 0, 620);
    cairo_new_path(cr);
    sun(cr, 104, 112, 56);
    cloud(cr, 560, 170, 210);
    cloud(cr, 330, 92, 130);
    cloud(cr, 712, 330, 110);
    cloud(cr, 60, 330, 100);
    // The farther ridge comes first, so the nearer one, reaching up to 530, covers its lower part.
    hills(cr, 500, 70, 90, 0.8, pal::hillFar);
    hills(cr, 590, 60, 120, 2.4, pal::hillNear);
    // Far-off flowers dotting the moor.
    const double dots[][2] = {{60, 560}, {150, 585}, {240, 548}, {610, 560}, {700, 578}, {470, 575}};
    for (auto& d : dots) {
        cairo_new_path(cr);
        cairo_arc(cr, d[0], d[1], 5, 0, 2 * kPi);
        setColor(cr, pal::pink.lighter(0.3));
        cairo_fill(cr);
    }
    const double bubbles[][3] = {{230, 200, 14}, {470, 260, 10}, {680, 460, 16}, {40, 440, 12}};
    for (auto& b : bubbles) bubble(cr, b[0], b[1], b[2]);
}

void bgFrontMain(Canvas& c) {
    cairo_t* cr = c.cr();
    // The meadow the buttons stand on.
    grassBand(cr, -10, kScreenW + 10, 612, kScreenH + 10, pal::leaf);
    // The plain gradient starts 28 units below the 612 given to the grass band, so the band's
    // upper edge stays visible above it.
    cairo_rectangle(cr, 0, 640, kScreenW, kScreenH - 640);
    fillVertical(cr, pal::leaf, pal::grass.lighter(0.1), 640, kScreenH);
    cairo_new_path(cr);
    const double flowers[][3] = {{44, 690, 0}, {722, 672, 1}, {30, 860, 2}, {560, 975, 3},
                                 {700, 925, 0}, {420, 990, 1}, {280, 640, 2}, {612, 650, 3}};
    const Rgb petals[] = {pal::pink, pal::sun, pal::purple, pal::coral};
    // The third number of a flower is an index into petals, kept as a double only to fit the
    // array. It must stay from 0 to 3.
    for (auto& f : flowers) flower(cr, f[0], f[1], 18, petals[int(f[2])]);

    softShadow(cr, 392, 602, 320, 26);
    // The two friends in the tub, behind its rim.
    drawBust(cr, Character::Rhino, 250, 214, 0.92, {.leftWaves = true});
    // Each head goes over its bust, and both friends are finished before the tub is painted, whose
    // front then hides their lower bodies. The two lookX values are equal and opposite, so the
    // pair is posed as mirror images.
    drawHead(cr, Character::Rhino, 250, 214, 0.92, {.mood = Mood::Happy, .lookX = 0.3});
    drawBust(cr, Character::Elephant, 530, 218, 0.9, {.rightWaves = true});
    drawHead(cr, Character::Elephant, 530, 218, 0.9, {.mood = Mood::Happy, .lookX = -0.3});
    // Feet, tub and rim.
    for (double x : {168.0, 616.0}) {
        ellipsePath(cr, x, 584, 26, 24);
        paintShape(cr, {.fill = pal::amber, .width = line::large, .shade = 6});
    }
    // The tub is symmetric about x = 392, not about the canvas middle of 384: its sides start at
    // 92 and 692, its feet are at 168 and 616 and the rim runs from 72 to 712. Moving one of them
    // means moving the rest by the same amount.
    cairo_new_path(cr);
    cairo_move_to(cr, 92, 330);
    cairo_curve_to(cr, 92, 470, 170, 566, 260, 572);
    cairo_line_to(cr, 524, 572);
    cairo_curve_to(cr, 614, 566, 692, 470, 692, 330);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::pink, .width = line::large, .shade = 22, .shadeColor = pal::rose});
    highlight(cr, 150, 400, 20, 46, 0.4);
    // The rim spans y 316 to 350 and so covers the straight top edge of the tub at 330. It has to
    // follow the tub, and the foam and the duck have to follow the rim to lie over it.
    roundedRectPath(cr, 72, 316, 640, 34, 17);
    paintShape(cr, {.fill = pal::mist, .width = line::large, .shade = 6, .line = pal::outlineOf(pal::pink)});
    foam(cr, 96, 690, 308, 26);
    duck(cr, 660, 282, 70);
    const double bubbles[][3] = {{70, 250, 20}, {722, 210, 16}, {392, 118, 14}, {150, 110, 11},
                                 {640, 92, 13}, {404, 212, 9}, {300, 60, 8}};
    for (auto& b : bubbles) bubble(cr, b[0], b[1], b[2]);
}

void titleArt(Canvas& c) {
    cairo_t* cr = c.cr();
    const std::string word = "Splishmoor";
    const Rgb colours[] = {pal::water, pal::sun, pal::coral, pal::leaf, pal::pink,
                           pal::amber, pal::purple, pal::water, pal::sun, pal::coral};
    double size = 132;
    double total = textWidth(cr, word, size);
    // Only a word that is too wide is scaled; a narrower one keeps size 132. A word 700 wide would
    // get 132 * 560 / 700 = 105.6. The width is then measured again for the centring below, as
    // glyph widths need not scale exactly with the font size.
    if (total > kTitleW - 60) {
        size *= (kTitleW - 60) / total;
        total = textWidth(cr, word, size);
    }
    // Splash drops and bubbles behind the letters.
    const double drops[][3] = {{46, 70, 10}, {20, 120, 7}, {580, 62, 9}, {604, 112, 6}, {300, 34, 7}};
    for (auto& d : drops) {
        dropPath(cr, d[0], d[1], d[2]);
        paintShape(cr, {.fill = pal::sky, .width = line::small, .shade = 3});
    }
    bubble(cr, 596, 190, 14);
    bubble(cr, 30, 186, 11);

    // x is the left edge of the current letter. It starts where the whole word would be centred
    // and moves on by each letter's own width.
    double x = (kTitleW - total) / 2;
    double baseline = 150;
    for (size_t i = 0; i < word.size(); ++i) {
        std::string ch(1, word[i]);
        double w = textWidth(cr, ch, size);
        double t = (x + w / 2) / kTitleW - 0.5;  // -0.5 .. 0.5 across
        // The lift is greatest at the middle and falls to nothing at the image's edges. A letter
        // centred at x = 310 has t = 0 and rises by 26; one centred at x = 30 has t of about -0.45
        // and rises by about 4.8.
        double lift = 26 * (1 - 4 * t * t);       // a gentle arch
        // Neighbouring letters lean opposite ways by about 3 degrees. In cairo's y-down space the
        // negative angle of the even letters turns them anticlockwise.
        double tilt = ((i % 2) ? 0.05 : -0.05);
        cairo_save(cr);
        // With the origin at the middle of the letter's baseline, the rotation turns the letter
        // about its own foot. The restore at the end of the pass undoes both steps, so shifts and
        // tilts do not add up from letter to letter.
        cairo_translate(cr, x + w / 2, baseline - lift);
        cairo_rotate(cr, tilt);
        // cairo_text_extents below measures with the context's current font size, and the restore
        // after the previous letter undid any size set there, so it has to be set anew in each
        // pass.
        cairo_set_font_size(cr, size);
        // The list holds ten colours, one for each letter of the present word; the modulo starts
        // it over if the word grows longer.
        TextStyle ts{.size = size, .fill = colours[i % 10], .line = pal::ink, .outline = 8};
        // text() centres on the capital height; place the baseline instead.
        cairo_text_extents_t cap;
        cairo_text_extents(cr, "H", &cap);
        // A centre half a capital above the origin puts the feet of the capitals on the baseline:
        // a capital 80 high is centred at -40.
        text(cr, ch, 0, -cap.height / 2, ts);
        // A glossy dab on each letter.
        highlight(cr, -w * 0.12, -cap.height * 0.7, w * 0.1, size * 0.04, 0.75);
        cairo_restore(cr);
        x += w;
    }
}

void playButton(Canvas& c) {
    cairo_t* cr = c.cr();
    // The triangle and the label are placed from the rectangle that buttonPlate() returns, not
    // from the canvas, so they follow the face of the button wherever the helper puts it.
    Plate p = buttonPlate(cr, 0, 0, kPlayW, kPlayH, 52, pal::grass);
    double cy = p.y + p.h / 2;
    cairo_new_path(cr);
    // tx lies close to the triangle's centre of mass, not the middle of its box: the corners are
    // at -18, -18 and +28, whose mean is about -2.7, while the middle of the box is at +5. This
    // makes the symbol look centred on tx.
    double tx = p.x + 64;
    cairo_move_to(cr, tx - 18, cy - 28);
    cairo_line_to(cr, tx + 28, cy);
    cairo_line_to(cr, tx - 18, cy + 28);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::sun, .width = line::small, .shade = 5, .line = pal::ink});
    // The label sits 28 right of the middle to leave room for the triangle.
    text(cr, "Play", p.x + p.w / 2 + 28, cy, {.size = 60, .outline = 6});
}

void moreButton(Canvas& c) {
    cairo_t* cr = c.cr();
    // The layout is that of playButton() at a smaller size: the symbol at the left, the label
    // pushed right of the middle by 20 to balance it.
    Plate p = buttonPlate(cr, 0, 0, kMoreW, kMoreH, 40, pal::purple);
    double cy = p.y + p.h / 2;
    star(cr, p.x + 38, cy, 22, pal::sun, 0.1);
    text(cr, "More", p.x + p.w / 2 + 20, cy, {.size = 40, .outline = 5});
}

void mainSoundButton(Canvas& c, bool on) {
    cairo_t* cr = c.cr();
    // The state shows twice, in the plate's colour and in the symbol, while the canvas and the
    // geometry stay the same, so swapping the two images moves nothing.
    Plate p = roundButton(cr, 0, 0, kMainSound, on ? pal::amber : pal::stone);
    speaker(cr, p.x + p.w / 2, p.y + p.h / 2, p.w * 0.68, on);
}

void instrument(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    // Half the width is 16.0; dividing by 2.0 keeps it a double, so an odd width would still be
    // centred exactly.
    const double cx = kInstrumentW / 2.0;
    // screenImages() passes 1 to 4; 4 and any other number end in the default branch, so a fifth
    // instrument needs its own case before the loop there is extended.
    switch (n) {
        case 1: {  // drum with two sticks
            setColor(cr, pal::darkWood);
            cairo_set_line_width(cr, 4);
            // The sticks cross, one from (5, 6) to (21, 30), the other from (27, 6) to (11, 30),
            // and one stroke paints both. They come first so that the drumhead, which spans y 26
            // to 36, covers their lower ends.
            cairo_move_to(cr, 5, 6);
            cairo_line_to(cr, cx + 5, 30);
            cairo_move_to(cr, kInstrumentW - 5, 6);
            cairo_line_to(cr, cx - 5, 30);
            cairo_stroke(cr);
            roundedRectPath(cr, 3, 30, kInstrumentW - 6, 30, 7);
            paintShape(cr, {.fill = pal::red, .width = line::small, .shade = 3});
            ellipsePath(cr, cx, 31, cx - 3, 5);
            paintShape(cr, {.fill = pal::cream, .width = line::small, .shade = 0,
                            .line = pal::outlineOf(pal::red)});
            setColor(cr, pal::sun);
            cairo_set_line_width(cr, 3);
            cairo_move_to(cr, 7, 40);
            cairo_line_to(cr, cx, 54);
            cairo_line_to(cr, kInstrumentW - 7, 40);
            cairo_stroke(cr);
            break;
        }
        case 2: {  // maraca
            roundedRectPath(cr, cx - 3.5, 34, 7, 26, 3.5);
            paintShape(cr, {.fill = pal::wood, .width = line::small, .shade = 2});
            ellipsePath(cr, cx, 21, cx - 3, 17);
            paintShape(cr, {.fill = pal::sun, .width = line::small, .shade = 4});
            // The angles are about 120 degrees apart, which spreads three dots evenly on a small
            // oval around the middle of the head at (16, 21).
            for (double a : {0.0, 2.1, 4.2}) {
                cairo_new_path(cr);
                cairo_arc(cr, cx + 6 * std::cos(a), 21 + 7 * std::sin(a), 2.5, 0, 2 * kPi);
                setColor(cr, pal::coral);
                cairo_fill(cr);
            }
            highlight(cr, cx - 5, 13, 4, 3, 0.8);
            break;
        }
        case 3: {  // bell with a bow
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 13, 50);
            // The two curves meet at the top in (16, 16) and mirror each other about cx. A change
            // to one side needs the same change on the other.
            cairo_curve_to(cr, cx - 10, 44, cx - 10, 18, cx, 16);
            cairo_curve_to(cr, cx + 10, 18, cx + 10, 44, cx + 13, 50);
            cairo_close_path(cr);
            paintShape(cr, {.fill = pal::amber, .width = line::small, .shade = 4});
            ellipsePath(cr, cx, 54, 5, 5);
            paintShape(cr, {.fill = pal::sun, .width = line::small, .shade = 0});
            // The sign of s mirrors one petal into the two halves of the bow. They are painted
            // after the bell and so lie over its top.
            for (int s : {-1, 1}) {
                petalPath(cr, cx, 14, 11, 9, s * 1.6);
                paintShape(cr, {.fill = pal::rose, .width = line::small * 0.8, .shade = 2});
            }
            highlight(cr, cx - 4, 30, 2.5, 7, 0.7);
            break;
        }
        default: {  // two joined notes
            const double left = 12.5, right = 27;  // the stems
            roundedRectPath(cr, left, 10, right - left, 7, 3);
            paintShape(cr, {.fill = pal::purple, .width = line::small, .shade = 0});
            for (double x : {left, right}) {
                roundedRectPath(cr, x - 2.5, 12, 5, 36, 2.5);
                paintShape(cr, {.fill = pal::purple, .width = line::small * 0.8, .shade = 0});
            }
            // Each note head sits 4.5 left of its stem, so its right side, at 1.5 past the stem's
            // middle, overlaps the stem and joins it. The heads span x 2 to 14 and 16.5 to 28.5,
            // which keeps them apart and inside the width of 32.
            for (double x : {left - 4.5, right - 4.5}) {
                ellipsePath(cr, x, 50, 6, 6);
                paintShape(cr, {.fill = pal::purple, .width = line::small, .shade = 3});
                highlight(cr, x - 2, 47.5, 2.5, 1.8, 0.7);
            }
            break;
        }
    }
}

// --- character selection ----------------------------------------------------
void sunburst(cairo_t* cr, double cx, double cy, Rgb a, Rgb b, int rays) {
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    setColor(cr, a);
    cairo_fill(cr);
    for (int i = 0; i < rays; ++i) {
        // Each wedge takes half of its step, so the two colours share the circle evenly: with 18
        // rays the step is 20 degrees and the wedge 10. The length of 1600 goes far beyond the
        // canvas corners, the farthest of which is about 674 from the centre used by both callers,
        // so the outer ends never show.
        double a0 = 2 * kPi * i / rays, a1 = a0 + kPi / rays;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 1600 * std::cos(a0), cy + 1600 * std::sin(a0));
        cairo_line_to(cr, cx + 1600 * std::cos(a1), cy + 1600 * std::sin(a1));
        cairo_close_path(cr);
    }
    setColor(cr, b);
    // All wedges are gathered in one path and filled together; they meet only at the centre, so
    // none covers another.
    cairo_fill(cr);
    // Soften towards the edges.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 80, cx, cy, 760);
    // The veil is strongest, 0.35, within 80 units of the centre and fades out at 760, past the
    // corners, so no ring shows where it stops.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the pattern once it is the source. This call gives up
    // the one from the creation, without which the pattern would leak.
    cairo_pattern_destroy(g);
}

void confetti(cairo_t* cr, unsigned seed, int count) {
    // A fixed little generator: the same confetti on every run.
    auto next = [&seed]() {
        // Unsigned arithmetic wraps around by definition, so overflow here is harmless and part of
        // the method. The result uses 16 bits from the middle of the seed and lies from 0 to 1,
        // both ends included.
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 8) & 0xffff) / 65535.0;
    };
    const Rgb colours[] = {pal::sun, pal::pink, pal::leaf, pal::purple, pal::white};
    for (int i = 0; i < count; ++i) {
        // The three values are drawn in the order written, and every star takes one more for its
        // turn. One draw more or less, or another order, would therefore rearrange all the pieces
        // after it.
        double x = next() * kScreenW, y = next() * kScreenH, r = 5 + next() * 7;
        Rgb col = colours[i % 5];
        // Every third piece, beginning with the first, is a star and the others are dots: 46
        // pieces give 16 stars and 30 dots.
        if (i % 3 == 0) {
            starPath(cr, x, y, r * 1.3, 0.5, next());
            setColor(cr, col, 0.55);
            cairo_fill(cr);
        } else {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, r * 0.6, 0, 2 * kPi);
            setColor(cr, col, 0.45);
            cairo_fill(cr);
        }
    }
}

void bgSelectCharacter(Canvas& c) {
    cairo_t* cr = c.cr();
    // sunburst() paints the whole canvas and would wipe out anything drawn before it, so it has to
    // be first. Its centre at y = 470 lies above the canvas middle of 512.
    sunburst(cr, 384, 470, pal::sky.lighter(0.55), pal::sky.lighter(0.42), 18);
    confetti(cr, 7, 46);
    cloud(cr, 90, 1000, 170);
    cloud(cr, 690, 1010, 190);
    cloud(cr, 700, 470, 120);
    cloud(cr, 70, 500, 100);
}

void backButton(Canvas& c) {
    cairo_t* cr = c.cr();
    Plate p = roundButton(cr, 0, 0, kBackSize, pal::coral);
    // The arrow is moved 2 units in the direction it points, as in prevIcon().
    arrow(cr, p.x + p.w / 2 - 2, p.y + p.h / 2, p.w * 0.62, -1);
}

// The head on a character's button, its eyes open with their pupils.
Look cardLook(Character who) { return {.mood = Mood::Happy, .eyeSpread = selectionEyeSpread(who)}; }

void characterCard(Canvas& c, Character who) {
    cairo_t* cr = c.cr();
    bool rhino = who == Character::Rhino;
    double w = c.width();
    double eyeX = rhino ? kRhinoEyeX : kElephantEyeX;
    // Everything about the character hangs on the eye position: the head is placed so that the
    // eyes land there, whatever their offset within the face. If g.eyeY were 20, the Rhino's head
    // would go to y = 97 - 20 = 77. Moving the head by itself would pull its eyes away from the
    // separate lid sprites.
    double eyeY = kCardH - (rhino ? kRhinoEyeYUp : kElephantEyeYUp);
    const FaceGeometry& g = faceOf(who);
    double scale = 1.0;
    double headY = eyeY - g.eyeY * scale;
    Rgb card = rhino ? pal::sun : pal::sky;

    // The plate starts 124 units down, which leaves the canvas above it clear for the head; the
    // eyes, at y 97 or 90, are already above the plate's top.
    Plate p = buttonPlate(cr, 12, 124, w - 24, kCardH - 124, 56, card, false, 10);
    cairo_save(cr);
    // The decoration is clipped 3 units inside the plate, with the corner radius reduced by the
    // same 3, from 56 to 53, so that the gap stays even round the corners and the plate's edge is
    // not painted over.
    roundedRectPath(cr, p.x + 3, p.y + 3, p.w - 6, p.h - 6, 53);
    cairo_clip(cr);
    for (int i = 0; i < 7; ++i) {
        // Seven wedges fan out about straight up, the one at i = 3. They are 0.42 radians apart
        // and 0.2 wide, and the clip trims their length of 700.
        double a = -kPi / 2 + (i - 3) * 0.42;
        cairo_move_to(cr, eyeX, headY + 40);
        cairo_line_to(cr, eyeX + 700 * std::cos(a - 0.1), headY + 40 + 700 * std::sin(a - 0.1));
        cairo_line_to(cr, eyeX + 700 * std::cos(a + 0.1), headY + 40 + 700 * std::sin(a + 0.1));
        cairo_close_path(cr);
    }
    setColor(cr, pal::white, 0.18);
    cairo_fill(cr);
    // Little sparkles in the corners.
    for (auto [x, y, r] : {std::array<double, 3>{p.x + 44, p.y + 50, 14}, {p.x + p.w - 44, p.y + 64, 11},
                          {p.x + 38, p.y + p.h - 110, 9}, {p.x + p.w - 40, p.y + p.h - 120, 13}})
        star(cr, x, y, r, pal::white, 0.2, 3);
    cairo_restore(cr);
    // The character stands in the card: cut off at its bottom, free to
    // reach out over its top.
    cairo_save(cr);
    // This clip has the sides and bottom of the inner face, but its top is moved up by 400, well
    // above the canvas. Its height is p.h + 400 - 3, so its bottom still ends 3 units above the
    // plate's.
    roundedRectPath(cr, p.x + 3, p.y - 400, p.w - 6, p.h + 400 - 3, 53);
    cairo_clip(cr);
    drawBust(cr, who, eyeX, headY, scale, {.leftWaves = !rhino, .rightWaves = rhino});
    cairo_restore(cr);
    cairo_save(cr);
    // The bust may have covered the plate's edge, so the outline is drawn again, but only in the
    // lower half: higher up the line would run across the character.
    cairo_rectangle(cr, 0, p.y + p.h / 2, w, kCardH);
    cairo_clip(cr);
    roundedRectPath(cr, p.x, p.y, p.w, p.h, 56);
    setColor(cr, pal::outlineOf(card));
    cairo_set_line_width(cr, line::small + 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Its own eyes: the blink sprite over them is only the lids.
    drawHead(cr, who, eyeX, headY, scale, cardLook(who));
    // The name plate.
    double nw = rhino ? 196 : 250, ny = p.y + p.h - 52;
    // The name plate comes after the bust, the card's outline and the head, so it stays whole and
    // readable over all of them.
    roundedRectPath(cr, eyeX - nw / 2, ny - 30, nw, 60, 30);
    paintShape(cr, {.fill = pal::cream, .width = line::small + 1, .shade = 6, .line = pal::ink});
    text(cr, rhino ? "Rhino" : "Elephant", eyeX, ny, {.size = 40, .fill = pal::coral, .outline = 4,
                                                      .shadow = false});
}

// The lids over a card's eyes, which the activity scenes lay over their
// own eyeballs too: open over clear sockets in the first frame, closing
// over them in the later ones. The Rhino's rim is its face itself, horn and
// all; the Elephant's plain skin, as its faces in the activity scenes move
// their trunks near it.
void eyes(Canvas& c, Character who, double lid) {
    const FaceGeometry& g = faceOf(who);
    // The head is placed so that its eye line falls at half the canvas height, 44 here. The scale
    // of 1.0 and the eye spread must match those of characterCard(), or the lids would not cover
    // the eyes on the card.
    HeadPlacement head{c.width() / 2.0, c.height() / 2.0 - g.eyeY, 1.0, selectionEyeSpread(who), 0};
    Look face = cardLook(who);
    // The pointer refers to a local and is good only until eyes() returns.
    drawEyeLids(c.cr(), who, head, lid, selectionLidRim(who), who == Character::Rhino ? &face : nullptr);
}

// --- activity selection -----------------------------------------------------
void bgSelectActivity(Canvas& c) {
    cairo_t* cr = c.cr();
    // The centre is that of the character selection's background, but the colours and the ray
    // count differ, and another confetti seed gives another scatter.
    sunburst(cr, 384, 470, pal::cream, pal::sun.lighter(0.72), 20);
    confetti(cr, 29, 50);
    cloud(cr, 110, 1010, 190);
    cloud(cr, 660, 1004, 160);
    grassBand(cr, -10, kScreenW + 10, 986, kScreenH + 10, pal::leaf);
}

void activityCard(Canvas& c, const char* label, Rgb fill, void (*icon)(cairo_t*, double, double)) {
    cairo_t* cr = c.cr();
    Plate p = buttonPlate(cr, 0, 0, kActivityW, kActivityH, 50, fill, false, 10);
    // A light disc behind the icon.
    double cx = p.x + p.w / 2, cy = p.y + 122;
    // The disc reaches 112 to each side and 104 up and down. The icon functions draw around the
    // same centre and rely on this room, so larger icons need a larger disc.
    ellipsePath(cr, cx, cy, 112, 104);
    setColor(cr, pal::white, 0.35);
    cairo_fill(cr);
    icon(cr, cx, cy);
    // The label keeps a distance of 50 from the plate's bottom, while the icon is set from its
    // top; a change of card height changes the gap between them.
    text(cr, label, cx, p.y + p.h - 50, {.size = 46, .outline = 6});
}

void bathIcon(cairo_t* cr, double cx, double cy) {
    for (auto [x, y, r] : {std::array<double, 3>{cx - 60, cy - 62, 16}, {cx + 8, cy - 84, 12},
                          {cx + 66, cy - 58, 18}, {cx - 20, cy - 40, 9}})
        bubble(cr, x, y, r);
    // The bubbles are already painted and the foam and duck come after the tub, so the bubbles
    // stay behind its edge and the others lie in front of it.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 92, cy - 8);
    cairo_curve_to(cr, cx - 90, cy + 56, cx - 50, cy + 74, cx - 20, cy + 74);
    cairo_line_to(cr, cx + 20, cy + 74);
    cairo_curve_to(cr, cx + 50, cy + 74, cx + 90, cy + 56, cx + 92, cy - 8);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::white, .width = line::large, .shade = 12, .line = pal::ink,
                    .shadeColor = pal::mist});
    foam(cr, cx - 86, cx + 86, cy - 12, 17);
    duck(cr, cx + 30, cy - 24, 60);
    // The feet span cy + 72 to cy + 92 and are painted last, so they overlap the tub's bottom at
    // cy + 74 from the front and still end inside the disc.
    for (double x : {cx - 58, cx + 58}) {
        ellipsePath(cr, x, cy + 82, 12, 10);
        paintShape(cr, {.fill = pal::amber, .width = line::small, .shade = 3, .line = pal::ink});
    }
}

void careIcon(cairo_t* cr, double cx, double cy) {
    heart(cr, cx + 46, cy - 38, 96, pal::red);
    // A toothbrush lying across.
    cairo_save(cr);
    // From here to the restore, x runs along the brush and y across it, with the turn of about 31
    // degrees lifting its bristle end on the right. The parts can thus be laid out as if the brush
    // were level, and the restore must come before the stars, which use plain card coordinates.
    cairo_translate(cr, cx - 24, cy + 44);
    cairo_rotate(cr, -0.55);
    roundedRectPath(cr, -90, -12, 130, 24, 12);
    paintShape(cr, {.fill = pal::water, .width = line::small + 1, .shade = 5, .line = pal::ink});
    // The head starts at 36 while the handle ends at 40, so they overlap and no gap opens between
    // them.
    roundedRectPath(cr, 36, -14, 58, 28, 10);
    paintShape(cr, {.fill = pal::water, .width = line::small + 1, .shade = 5, .line = pal::ink});
    for (int i = 0; i < 5; ++i) {
        // The bristles start at 40, 50.5, 61, 71.5 and 82 and end by 90, inside the head's 36 to
        // 94. Their feet at -12 reach 2 units into the head, whose top is at -14.
        roundedRectPath(cr, 40 + i * 10.5, -40, 8, 28, 4);
        paintShape(cr, {.fill = pal::white, .width = line::small * 0.8, .shade = 0, .line = pal::ink});
    }
    cairo_restore(cr);
    cairo_save(cr);
    star(cr, cx - 58, cy - 52, 20, pal::sun, 0.2);
    star(cr, cx + 76, cy + 40, 13, pal::white, -0.2, 3);
    cairo_restore(cr);
}

void dressIcon(cairo_t* cr, double cx, double cy) {
    // A dress with a bow.
    cairo_new_path(cr);
    // The outline mirrors about cx: shoulders at 30, waist at 36 and hem at 80 to either side. The
    // points are written out one by one, so a change on one side has to be repeated on the other.
    cairo_move_to(cr, cx - 30, cy - 52);
    cairo_curve_to(cr, cx - 14, cy - 40, cx + 14, cy - 40, cx + 30, cy - 52);
    cairo_line_to(cr, cx + 36, cy - 8);
    cairo_curve_to(cr, cx + 70, cy + 30, cx + 76, cy + 60, cx + 80, cy + 76);
    cairo_curve_to(cr, cx + 30, cy + 90, cx - 30, cy + 90, cx - 80, cy + 76);
    cairo_curve_to(cr, cx - 76, cy + 60, cx - 70, cy + 30, cx - 36, cy - 8);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::pink, .width = line::large, .shade = 12});
    for (int i = -2; i <= 2; ++i) {
        cairo_new_path(cr);
        // The dots rise by 3 for each step from the middle, from cy + 58 at the centre to cy + 52
        // at the ends, following the hem, which hangs lowest in the middle.
        cairo_arc(cr, cx + i * 26, cy + 58 - std::abs(i) * 3, 6, 0, 2 * kPi);
        setColor(cr, pal::white, 0.85);
        cairo_fill(cr);
    }
    for (int s : {-1, 1}) {
        petalPath(cr, cx, cy - 8, 30, 22, s * 1.7);
        paintShape(cr, {.fill = pal::sun, .width = line::small, .shade = 4});
    }
    // The knot is painted over both loops and hides the place where they meet.
    ellipsePath(cr, cx, cy - 8, 9, 9);
    paintShape(cr, {.fill = pal::amber, .width = line::small, .shade = 0});
    // A little hat on top.
    double hx = cx + 66, hy = cy - 26;
    // The brim goes first, so the crown, which ends at the brim's middle line, hides its back half
    // and seems to stand on it. The band then goes over the crown.
    ellipsePath(cr, hx, hy, 34, 10);
    paintShape(cr, {.fill = pal::purple.darker(0.2), .width = line::small + 1, .shade = 0});
    roundedRectPath(cr, hx - 19, hy - 44, 38, 44, 9);
    paintShape(cr, {.fill = pal::purple.darker(0.2), .width = line::small + 1, .shade = 6});
    roundedRectPath(cr, hx - 19, hy - 16, 38, 11, 2);
    paintShape(cr, {.fill = pal::coral, .width = line::small * 0.7, .shade = 0});
}

void playIcon(cairo_t* cr, double cx, double cy) {
    // A beach ball and a toy block.
    roundedRectPath(cr, cx + 14, cy + 2, 78, 78, 14);
    paintShape(cr, {.fill = pal::leaf, .width = line::large, .shade = 10});
    // The letter's centre is that of the block: 14 + 78 / 2 = 53 and 2 + 78 / 2 = 41.
    text(cr, "A", cx + 53, cy + 41, {.size = 50, .fill = pal::white, .outline = 4, .shadow = false});
    // Painted after the block, the ball stands in front where the two overlap.
    beachBall(cr, cx - 30, cy - 12, 64, line::large);
}

// --- activity chrome ------------------------------------------------------------
void chromeButton(Canvas& c, Rgb fill, void (*icon)(cairo_t*, double, double, double)) {
    cairo_t* cr = c.cr();
    Plate p = roundButton(cr, 0, 0, kChrome, fill);
    // The icon gets the plate's centre and width, so it scales with the button. The functions
    // below exist to fit this one signature: each adds the share of the width and the small shift
    // that suits its shape.
    icon(cr, p.x + p.w / 2, p.y + p.h / 2, p.w);
}

void nextIcon(cairo_t* cr, double cx, double cy, double d) { arrow(cr, cx + 2, cy, d * 0.6, 1); }
void prevIcon(cairo_t* cr, double cx, double cy, double d) { arrow(cr, cx - 2, cy, d * 0.6, -1); }
void homeIcon(cairo_t* cr, double cx, double cy, double d) { house(cr, cx, cy + 2, d * 0.66); }
void gearIcon(cairo_t* cr, double cx, double cy, double d) { gear(cr, cx, cy, d * 0.62); }
void soundOnIcon(cairo_t* cr, double cx, double cy, double d) { speaker(cr, cx, cy, d * 0.66, true); }
void soundOffIcon(cairo_t* cr, double cx, double cy, double d) { speaker(cr, cx, cy, d * 0.66, false); }
void friendsIcon(cairo_t* cr, double cx, double cy, double d) {
    // The heads are drawn at full scale for a plate 390 wide, so a plate 100 wide would give about
    // 0.26.
    double s = d / 390;
    cairo_save(cr);
    // The clip circle ends 2 units inside the plate's edge and cuts off whatever of the heads
    // would reach over the rim.
    ellipsePath(cr, cx, cy, d / 2 - 2, d / 2 - 2);
    cairo_clip(cr);
    drawHead(cr, Character::Elephant, cx + d * 0.2, cy + d * 0.04, s, {.mood = Mood::Happy});
    // The Rhino is drawn second and stands in front where the heads overlap.
    drawHead(cr, Character::Rhino, cx - d * 0.2, cy + d * 0.1, s, {.mood = Mood::Happy});
    cairo_restore(cr);
}

// --- alert ----------------------------------------------------------------------
void dim(Canvas& c) {
    // The image is solid white over its full 2320 by 3088; no darkness or transparency is drawn
    // into it.
    cairo_set_source_rgb(c.cr(), 1, 1, 1);
    cairo_paint(c.cr());
}

void alertBody(Canvas& c) {
    cairo_t* cr = c.cr();
    // A stroke lies half on each side of its path, so the inset of half the line width plus 1
    // keeps the outer outline on the canvas. The body is 8 shorter to leave room for the lip under
    // it: with a line of 6 the inset is 4, the body ends at 368 and the lip at 376 of 380.
    const double lw = line::large, in = lw / 2 + 1;
    double w = kAlertW - 2 * in, h = kAlertH - 2 * in - 8;
    softShadow(cr, kAlertW / 2.0, kAlertH - 10, kAlertW / 2.0 - 10, 12, 0.3);
    // The lip is the same shape set 8 lower in a darker colour. The body painted over it leaves
    // only a strip at the bottom, which gives the box its thickness.
    roundedRectPath(cr, in, in + 8, w, h, 44);
    setColor(cr, pal::deepWater.darker(0.25));
    cairo_fill(cr);
    roundedRectPath(cr, in, in, w, h, 44);
    fillVertical(cr, pal::water, pal::deepWater, in, in + h);
    cairo_new_path(cr);
    // The title band and a lighter inner frame.
    cairo_save(cr);
    // The clip gives the square title band the rounded upper corners of the body.
    roundedRectPath(cr, in, in, w, h, 44);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, kAlertW, 78);
    setColor(cr, pal::deepWater, 0.7);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 78);
    cairo_line_to(cr, kAlertW, 78);
    setColor(cr, pal::sky, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    roundedRectPath(cr, in + 12, in + 12, w - 24, h - 24, 34);
    setColor(cr, pal::sky.lighter(0.3), 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The frame is drawn after the band and the fills, so its line covers their edges. The path
    // has to be laid again, because the earlier fill and clip used it up.
    roundedRectPath(cr, in, in, w, h, 44);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    star(cr, 44, 40, 20, pal::sun, -0.2);
    // The stars mirror each other, 44 from either side, and sit near the middle of the band, which
    // is 78 high.
    star(cr, kAlertW - 44, 40, 20, pal::sun, 0.2);
    bubble(cr, 40, kAlertH - 90, 12, pal::white);
    bubble(cr, kAlertW - 36, kAlertH - 110, 9, pal::white);
}

void alertButton(Canvas& c, Rgb fill, bool pressed) {
    // The button carries no text. Both states use the same canvas and differ only in the pressed
    // flag, so one can replace the other in place.
    buttonPlate(c.cr(), 0, 0, kAlertButtonW, kAlertButtonH, 34, fill, pressed);
}

// --- particle sprites (white, tinted by the particle files) ---------------------
void particleStar(Canvas& c) {
    cairo_t* cr = c.cr();
    // The glow's radius of 31 stays within the 64-unit canvas, so the soft edge is not cut off
    // square.
    glow(cr, 32, 32, 31, pal::white, 0.45);
    starPath(cr, 32, 33, 25, 0.48);
    setColor(cr, pal::white);
    cairo_fill(cr);
}

void particleSparkle(Canvas& c) {
    cairo_t* cr = c.cr();
    glow(cr, 32, 32, 32, pal::white, 0.8);
    sparkle(cr, 32, 32, 30, pal::white);
    // The second, small glow at full strength goes over the sparkle and gives it a bright core
    // within the wide halo.
    glow(cr, 32, 32, 10, pal::white, 1);
}

}  // namespace

std::vector<ImageSpec> screenImages() {
    // The sizes are the same constants that the drawing functions compute with, so the canvas and
    // its contents agree. The lambdas settle the extra arguments, such as colour, state or
    // character, because an entry's function receives only the Canvas.
    std::vector<ImageSpec> t = {
        // Title screen.
        {"bg_main_screen.png", kScreenW, kScreenH, bgMain},
        {"bg-front_main_screen.png", kScreenW, kScreenH, bgFrontMain},
        {"splishmoor.png", kTitleW, kTitleH, titleArt},
        {"play_main_screen.png", kPlayW, kPlayH, playButton},
        {"more_main_screen.png", kMoreW, kMoreH, moreButton},
        {"sound-on_main_screen.png", kMainSound, kMainSound, [](Canvas& c) { mainSoundButton(c, true); }},
        {"sound-off_main_screen.png", kMainSound, kMainSound, [](Canvas& c) { mainSoundButton(c, false); }},
        // Character selection.
        {"bg_select_screen.png", kScreenW, kScreenH, bgSelectCharacter},
        {"back_select_character.png", kBackSize, kBackSize, backButton},
        {"rhino_select_screen.png", kRhinoCardW, kCardH, [](Canvas& c) { characterCard(c, Character::Rhino); }},
        {"elephant_select_screen.png", kElephantCardW, kCardH,
         [](Canvas& c) { characterCard(c, Character::Elephant); }},
        // Activity selection.
        {"bg_select_activity.png", kScreenW, kScreenH, bgSelectActivity},
        {"back_select_activity.png", kBackSize, kBackSize, backButton},
        {"bath_select_activity.png", kActivityW, kActivityH,
         [](Canvas& c) { activityCard(c, "Bath", pal::water, bathIcon); }},
        {"care_select_activity.png", kActivityW, kActivityH,
         [](Canvas& c) { activityCard(c, "Care", pal::rose, careIcon); }},
        {"dress-up_select_activity.png", kActivityW, kActivityH,
         [](Canvas& c) { activityCard(c, "Dress Up", pal::purple, dressIcon); }},
        {"play-area_select_activity.png", kActivityW, kActivityH,
         [](Canvas& c) { activityCard(c, "Play", pal::amber, playIcon); }},
        // Activity chrome.
        {"next_Screen.png", kChrome, kChrome, [](Canvas& c) { chromeButton(c, pal::grass, nextIcon); }},
        {"privios_Screen.png", kChrome, kChrome, [](Canvas& c) { chromeButton(c, pal::coral, prevIcon); }},
        {"MenuSelectCharacter.png", kChrome, kChrome, [](Canvas& c) { chromeButton(c, pal::purple, friendsIcon); }},
        {"HomeMainScreen.png", kChrome, kChrome, [](Canvas& c) { chromeButton(c, pal::rose, homeIcon); }},
        {"sound-on.png", kChrome, kChrome, [](Canvas& c) { chromeButton(c, pal::amber, soundOnIcon); }},
        {"sound-off.png", kChrome, kChrome, [](Canvas& c) { chromeButton(c, pal::stone, soundOffIcon); }},
        {"setting.png", kChrome, kChrome, [](Canvas& c) { chromeButton(c, pal::water, gearIcon); }},
        // Alert view.
        {"Background1.png", kDimW, kDimH, dim},
        {"alert_body.png", kAlertW, kAlertH, alertBody},
        {"alert_button1.png", kAlertButtonW, kAlertButtonH, [](Canvas& c) { alertButton(c, pal::grass, false); }},
        {"alert_button1_down.png", kAlertButtonW, kAlertButtonH,
         [](Canvas& c) { alertButton(c, pal::grass, true); }},
        {"alert_button2.png", kAlertButtonW, kAlertButtonH, [](Canvas& c) { alertButton(c, pal::coral, false); }},
        {"alert_button2_down.png", kAlertButtonW, kAlertButtonH,
         [](Canvas& c) { alertButton(c, pal::coral, true); }},
        // Particle sprites.
        {"particle_star.png", kParticle, kParticle, particleStar},
        {"particle_sparkle.png", kParticle, kParticle, particleSparkle},
    };
    // n is captured by value because the drawing runs after this loop is over; a reference would
    // then point to a variable that no longer exists.
    for (int n = 1; n <= 4; ++n)
        t.push_back({numbered("instrument%d.png", n), kInstrumentW, kInstrumentH,
                     [n](Canvas& c) { instrument(c, n); }});
    // The names count from 1 and the array from 0: frame 1 is open with a lid of 0, frame 3 is
    // shut with 1 and frame 5 is nearly open again with 0.15.
    for (int n = 1; n <= 5; ++n)
        t.push_back({numbered("rhn_eye-%d_select_screen.png", n), kRhinoEyesW, kEyesH,
                     [n](Canvas& c) { eyes(c, Character::Rhino, kRhinoBlink[n - 1]); }});
    // Frame 6 reads the last entry, 1, which is the shut eye.
    for (int n = 1; n <= 6; ++n)
        t.push_back({numbered("elp_eye-%d_select_screen.png", n), kElephantEyesW, kEyesH,
                     [n](Canvas& c) { eyes(c, Character::Elephant, kElephantBlink[n - 1]); }});
    return t;
}

}  // namespace assetgen
