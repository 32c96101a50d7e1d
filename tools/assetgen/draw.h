#pragma once
// The drawing vocabulary every image is made of. Coordinates are cairo's:
// one unit per design unit (one texture pixel), origin at the image's top
// left, y down. Light comes from the top left.

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "palette.h"

namespace assetgen {

// An ARGB image being drawn.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Writes a PNG with no time stamp (same pixels, same bytes), its
    // straight alpha's edges bled (see bleedEdges).
    bool writePng(const std::string& path) const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// --- writing -----------------------------------------------------------------
// The pack's PNGs are straight (not premultiplied) alpha, and the game
// samples them with linear filtering wherever a picture is scaled, turned
// or off the pixel grid, so a texel at a shape's edge is mixed with its
// transparent neighbours' colour. Unpremultiplied, those are black (and a
// nearly transparent pixel's colour is mostly rounding): dark rims round
// every moving shape. Bleeding gives them their opaque neighbours' colour.

// The surface's pixels as straight RGBA bytes (row after row, no padding);
// a fully transparent pixel is (0, 0, 0, 0).
std::vector<uint8_t> straightRgba(cairo_surface_t* surface);
// Below this alpha a pixel's colour is not trusted (8-bit premultiplied
// values leave it off by more than 16 levels), and it is bled over.
inline constexpr int kBleedTrustedAlpha = 8;
// Filtering reaches one texel past an edge; the second pass reaches past
// the faint, untrusted rim of an antialiased edge. Each pass costs the pack
// about 6% in size (bled colour compresses worse than black).
inline constexpr int kBleedPasses = 2;
// Gives every pixel of untrusted colour within kBleedPasses pixels of a
// trusted one the mean colour of its trusted (or already bled) 8-neighbours,
// pass by pass outwards; alpha is unchanged, pixels further out keep their
// colour. Deterministic.
void bleedEdges(std::vector<uint8_t>& rgba, int width, int height);
// Writes straight RGBA bytes as an 8-bit RGBA PNG with only the chunks it
// needs (IHDR, IDAT, IEND); false if the file cannot be written.
bool writeRgbaPng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);

// --- paths (they only build the path) ----------------------------------------
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A five-pointed star with rounded points; `inner` is the inner radius as a
// fraction of the outer one.
void starPath(cairo_t* cr, double cx, double cy, double radius, double inner = 0.5,
              double rotation = 0);
// A drop of water pointing up.
void dropPath(cairo_t* cr, double cx, double cy, double r);
// A petal from (cx, cy) outwards at `angle` (radians), `length` long.
void petalPath(cairo_t* cr, double cx, double cy, double length, double width, double angle);
// A round cloud made of overlapping circles, resting on its flat bottom.
void cloudPath(cairo_t* cr, double cx, double bottom, double width);
// A gear with rounded teeth.
void gearPath(cairo_t* cr, double cx, double cy, double radius, int teeth);

// --- paint -------------------------------------------------------------------
void setColor(cairo_t* cr, Rgb c, double alpha = 1);
// Fills the current path flat (the path is kept).
void fillFlat(cairo_t* cr, Rgb fill, double alpha = 1);
// Fills the current path with a vertical gradient from `top` to `bottom`
// between y0 and y1 (the path is kept).
void fillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1);
// The house style for a closed shape whose path is current: flat fill, the
// one shading step on the side away from the light (`shade` units deep),
// then the outline (`width` units; colour `outline`, by default the fill's
// darkened hue). Clears the path.
struct Style {
    Rgb fill;
    double width = line::large;
    double shade = 10;   // 0: no shading step
    bool outline = true;
    Rgb line = {-1, -1, -1};   // negative: pal::outlineOf(fill)
    Rgb shadeColor = {-1, -1, -1};  // negative: pal::shadeOf(fill)
};
void paintShape(cairo_t* cr, const Style& s);
// A thick stroke of the current path with an outline round it, `outline`
// wide on either side, in `line` (unset: the fill's darkened hue); the
// path is cleared. Limbs, rails, poles.
void outlinedStroke(cairo_t* cr, double width, Rgb fill, double outline, Rgb line = {-1, -1, -1});
// A glossy highlight: a soft white oval at (cx, cy) tilted towards the light.
void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);
// A soft drop shadow on the floor: a blurred dark ellipse.
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.22);
// A soft round glow (sparkles, particle sprites): `c` in the middle fading out.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1);

// --- things ------------------------------------------------------------------
// A star in the house style.
void star(cairo_t* cr, double cx, double cy, double radius, Rgb fill = pal::sun,
          double rotation = 0, double width = line::small);
// A soap bubble: clear body, rim tint and two catch-lights.
void bubble(cairo_t* cr, double cx, double cy, double r, Rgb tint = pal::sky);
// A flower of `petals` petals with a sunny middle.
void flower(cairo_t* cr, double cx, double cy, double r, Rgb petal, int petals = 5);
// A rubber duck facing right, `size` its body width.
void duck(cairo_t* cr, double cx, double cy, double size);
// A beach ball of six coloured slices with a soft shading crescent, a white
// hub and a glossy highlight; `outline` is the rim's line width.
void beachBall(cairo_t* cr, double cx, double cy, double r, double outline);
// A band of water between y and the bottom of the canvas, with a wavy top.
void waterBand(cairo_t* cr, double x0, double x1, double y, double bottom, double wave,
               Rgb top = pal::water, Rgb deep = pal::deepWater);
// A grass band with rounded blades along its top edge.
void grassBand(cairo_t* cr, double x0, double x1, double y, double bottom, Rgb fill = pal::grass);

// A heart in the house style, `size` wide.
void heart(cairo_t* cr, double cx, double cy, double size, Rgb fill);
// A four-pointed twinkle (no outline): sparkles and particle sprites.
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c = pal::white, double alpha = 1);
// Lather: a row of white puffs from x0 to x1 along y, outlined as one cloud.
void foam(cairo_t* cr, double x0, double x1, double y, double r);
// A round heap of lather puffs filling a circle of radius r around (cx, cy),
// outlined as one cloud, with a few small bubbles in it.
void latherHeap(cairo_t* cr, double cx, double cy, double r);
// A cartoon glove pointing down, its fingertip at (tipX, tipY), `size` tall.
void pointingHand(cairo_t* cr, double tipX, double tipY, double size);
// Water falling from the top of the box (x, y, w, h) to its bottom: a
// ribbon that wobbles by `phase`, lighter in the middle.
void waterStream(cairo_t* cr, double x, double y, double w, double h, double phase);
// A tiled wall filling (x, y, w, h): rounded tiles with grout between.
void tiles(cairo_t* cr, double x, double y, double w, double h, double size, Rgb tile = pal::wallTile,
           Rgb grout = pal::wallGrout);

// --- faces -------------------------------------------------------------------
enum class Mood { Sad, Normal, Happy, Closed };

// An eye: white ball with its outline, a pupil looking towards (lookX, lookY)
// (-1..1) and one catch-light. `lid` 0 open .. 1 closed; the lid is drawn
// in `skin`. A closed eye is a lash line over the skin.
struct EyeStyle {
    double rx = 22, ry = 26;
    Rgb skin = pal::rhinoBody;
    double lookX = 0.1, lookY = 0.15;
    double width = line::small + 0.5;
    bool pupil = true;  // false: an empty socket for a separate eyeball sprite
};
void eye(cairo_t* cr, double cx, double cy, const EyeStyle& e, double lid = 0);
// Just the eyeball (the moving pupil of the scenes): a dark disc and its catch-light.
void eyeball(cairo_t* cr, double cx, double cy, double r);
// What lies over a separate eyeball: a rim of skin around the socket
// (`rimSide`, `rimTop`, `rimBottom` units past it) so that an eyeball that
// looks far off is hidden at the edge, the lid closed to `lid` (1: a lash
// line over skin) and the socket's outline. Inside the socket, above the
// lid, it is transparent.
// `layer` draws the skin or the lines alone, so that something (a gloss)
// can go on the skin under the lines.
enum class EyeLidLayer { Both, Skin, Lines };
void eyeLid(cairo_t* cr, double cx, double cy, const EyeStyle& e, double lid, double rimSide,
            double rimTop, double rimBottom, EyeLidLayer layer = EyeLidLayer::Both);
// A brow over an eye at (cx, cy); `side` -1 left eye, +1 right eye.
void brow(cairo_t* cr, double cx, double cy, double size, int side, Mood mood);
// A mouth centred at (cx, cy), `size` wide, for the mood.
void mouth(cairo_t* cr, double cx, double cy, double size, Mood mood, Rgb inside = pal::red);
// A row of `n` rounded teeth filling the box (x, y, w, h) from its top, each
// with its outline; stained teeth carry brown spots, clean ones a catch-light.
void teethRow(cairo_t* cr, double x, double y, double w, double h, int n, Rgb fill, bool stains);
// The same teeth's shapes without their outlines, as the current path (a
// mouth cut open where teeth drawn by teethRow lie under it).
void teethRowPath(cairo_t* cr, double x, double y, double w, double h, int n);

// --- text --------------------------------------------------------------------
// Text in the bundled rounded font, centred on (cx, cy) (the middle of the
// capital height). With `outline` > 0 a rim of that width in `line` colour
// is drawn first.
struct TextStyle {
    double size = 40;
    Rgb fill = pal::white;
    Rgb line = pal::ink;
    double outline = 6;
    bool shadow = true;
};
void text(cairo_t* cr, const std::string& s, double cx, double cy, const TextStyle& t);
// The width the text takes at that size.
double textWidth(cairo_t* cr, const std::string& s, double size);
// Loads the rounded font (once); false if the file cannot be read.
bool loadFont(const std::string& path);
// Frees the font and cairo's caches (call once, at exit).
void unloadFont();

// --- buttons -----------------------------------------------------------------
// A pressable plate filling the canvas box (x, y, w, h): the plate on top of
// a darker rim `rim` units deep. Pressed: the plate 4 units down, no rim,
// slightly darker. The plate's face is returned so the caller can draw
// the icon on it (already moved down when pressed).
struct Plate {
    double x, y, w, h;  // the plate's face
};
Plate buttonPlate(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb fill,
                  bool pressed = false, double rim = 8);
// A round pressable button filling a square box.
Plate roundButton(cairo_t* cr, double x, double y, double size, Rgb fill, bool pressed = false,
                  double rim = 6);
// Pressing darkens the plate by this much.
inline constexpr double kPressedDarken = 0.14;
inline constexpr double kPressDepth = 4;

}  // namespace assetgen
